// The cross-section editor's kinds, fields, automatic names, checks, readout and Apply.

#include "gui/editors/section_editor.hpp"

#include "core/numbers.hpp"
#include "editor_fixtures.hpp"
#include "gui/i18n/language_guard.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::editors {
namespace section_editor_test {

using test::check;
using test::last;
using SectionEditorTest = test::EditorTest;

// Drives the section editor as a plain state object, with no window drawn: a test sets fields
// directly, then calls auto_name, validate, to_section or apply and compares the result. Lengths
// in the fields are metres whatever the display unit, so a diameter of 0.25 reads "Ø250 mm"; the
// unit passed in shapes the text. The name is not recomputed when a field changes, so auto_name
// has to run after the edits whose effect on the name is checked. Only apply reaches outside the
// editor, into the model, the colour map and the messages.
SectionEditor with_kind(ShapeKind kind) {
    SectionEditor editor = SectionEditor::new_default(LengthUnit::Mm);
    editor.kind = kind;
    editor.auto_name(LengthUnit::Mm);
    return editor;
}

// Returns the first catalogue match for the name. EXPECT is used because the ASSERT macros need a
// void function, so an empty result must still return something: a default entry, which avoids
// calling front() on an empty vector.
CatalogEntry catalogue_entry(std::string_view name) {
    const std::vector<CatalogEntry> found = sections::catalogue(std::nullopt, name);
    EXPECT_FALSE(found.empty()) << name;
    return found.empty() ? CatalogEntry{} : found.front();
}

// Walks two parallel tables and checks both directions for each kind: shape to kind, and section
// to editor fields and back without loss.
TEST_F(SectionEditorTest, KindsMapToShapesByKindNotByNumber) {
    // One shape of every kind; channel and plate girder are numbered apart from the model's order.
    const SectionShape shapes[] = {
        shape::Rectangular{0.1, 0.2},
        shape::Circular{0.1},
        shape::Generic{0.01, 1e-5},
        shape::IProfile{0.3, 0.15, 0.0071, 0.0107, 0.015},
        shape::TaperedI{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14},
        shape::AsymmetricI{0.8, 0.3, 0.02, 0.4, 0.025, 0.012},
        shape::Channel{0.2, 0.08, 0.006, 0.011, 0.013},
        shape::TSection{0.1, 0.1, 0.011, 0.011},
        shape::Angle{0.1, 0.06, 0.008, 0.01},
        shape::HollowRectangular{0.1, 0.2, 0.006},
        shape::HollowCircular{0.1143, 0.004},
        shape::BuiltUp{{SectionPart{std::nullopt, shape::Rectangular{0.2, 0.02}, std::nullopt}}},
    };
    // Keep this list in the same order and length as shapes: the loop runs to the size of shapes
    // and uses the same index here.
    const ShapeKind kinds[] = {
        ShapeKind::Rectangular, ShapeKind::Circular,          ShapeKind::Generic,        ShapeKind::IProfile,
        ShapeKind::TaperedI,    ShapeKind::AsymmetricI,       ShapeKind::Channel,        ShapeKind::TSection,
        ShapeKind::Angle,       ShapeKind::HollowRectangular, ShapeKind::HollowCircular, ShapeKind::BuiltUp};
    // Pins the numbers themselves. The loop below compares enumerators by name and would still
    // pass if the enum were reordered.
    EXPECT_EQ(static_cast<int>(ShapeKind::Channel), 6);
    EXPECT_EQ(static_cast<int>(ShapeKind::AsymmetricI), 5);
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shape_kind_of(shapes[i]), kinds[i]);
        // Opening a section and storing it unchanged gives the same section back.
        const Section section{shapes[i], "S", SectionId{7}, false};
        const SectionEditor editor = SectionEditor::from_section(section);
        EXPECT_EQ(editor.kind, kinds[i]);
        // The id comes from the argument, not from the editor, so the comparison holds only
        // because the same 7 is passed in.
        EXPECT_EQ(editor.to_section(SectionId{7}), section);
        // The baseline is the section as it was opened, held apart from the editable fields.
        EXPECT_EQ(editor.baseline, section);
    }
}

// Each expected name is built from the fields' default values. The generic defaults equal the
// default rectangle: 20 × 30 cm gives A = 600 cm² and I = 20·30³/12 = 45000 cm⁴.
TEST_F(SectionEditorTest, EveryKindKeepsItsOwnDefaultsAndNames) {
    const struct {
        ShapeKind kind;
        const char* name;
    } cases[] = {
        {ShapeKind::Rectangular, "Rect 200×300 mm"},
        {ShapeKind::Circular, "Round Ø100 mm"},
        {ShapeKind::IProfile, "IPE 300"},  // the defaults are that catalogue shape
        {ShapeKind::TaperedI, "I taper 300×150×7.1×10.7 mm"},
        {ShapeKind::Channel, "U 300×150×7.1×10.7 mm"},
        {ShapeKind::TSection, "T 300×150×7.1×10.7 mm"},
        {ShapeKind::AsymmetricI, "Girder 300, top 150×10.7, bottom 150×10.7, web 7.1 mm"},
        {ShapeKind::Angle, "L 300×200×8 mm"},
        {ShapeKind::HollowRectangular, "RHS 300×200×8 mm"},
        {ShapeKind::HollowCircular, "Pipe Ø100×8 mm"},
        {ShapeKind::Generic, "Generic A 600 cm², I 45000 cm⁴"},
        {ShapeKind::BuiltUp, "Built-up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(with_kind(c.kind).name, c.name);
    }
    // What was typed for one kind survives a switch to another and back.
    SectionEditor editor = with_kind(ShapeKind::Circular);
    editor.diameter = 0.25;
    editor.kind = ShapeKind::IProfile;
    editor.height = 0.4;
    editor.kind = ShapeKind::Circular;
    editor.auto_name(LengthUnit::Mm);
    EXPECT_EQ(editor.name, "Round Ø250 mm");
    editor.kind = ShapeKind::Rectangular;
    editor.auto_name(LengthUnit::Cm);
    EXPECT_EQ(editor.name, "Rect 20×40 cm");
    EXPECT_EQ(editor.shape_from_fields(ShapeKind::TaperedI),
              (SectionShape{shape::TaperedI{0.4, 0.15, 0.0071, 0.0107, 0.015, 0.004, 0.14}}));
}

// Follows one editor through its naming rule: auto_name rewrites the name while name_edited is
// false and leaves it alone while it is true. The steps build on each other, so their order
// matters.
TEST_F(SectionEditorTest, NamesFollowTheShapeUntilTyped) {
    SectionEditor editor = SectionEditor::new_default(LengthUnit::Mm);
    EXPECT_EQ(editor.name, "Rect 200×300 mm");
    editor.rotated_90 = true;
    editor.auto_name(LengthUnit::Mm);
    EXPECT_EQ(editor.name, "Rect 200×300 mm (minor axis)");
    // Generic sections are never turned.
    editor.kind = ShapeKind::Generic;
    // The flag is dropped in the section handed out, not in the editor. The field stays true,
    // which is why the rectangle's name further down still ends in "(minor axis)".
    EXPECT_FALSE(editor.to_section(SectionId{1}).rotated_90);
    editor.kind = ShapeKind::Rectangular;

    editor.name = "Beam";
    editor.name_edited = true;
    editor.width = 0.25;
    editor.auto_name(LengthUnit::Mm);
    EXPECT_EQ(editor.name, "Beam");
    // Clearing the flag does not change the name; the next auto_name does, and it picks up the
    // width of 0.25 m that was set while "Beam" was held.
    editor.name_edited = false;  // Auto-name
    editor.auto_name(LengthUnit::Mm);
    EXPECT_EQ(editor.name, "Rect 250×300 mm (minor axis)");

    // An opened section keeps its stored name.
    SectionEditor opened = SectionEditor::from_section(test::rectangle(3, "Column"));
    // Opening a section counts its name as typed, so the change of width below cannot rename a
    // section that is already stored.
    EXPECT_TRUE(opened.name_edited);
    opened.width = 0.3;
    opened.auto_name(LengthUnit::Mm);
    EXPECT_EQ(opened.name, "Column");

    // The words are those of the current language.
    const qv::test::LanguageGuard language(i18n::Language::De);
    // The name is stored text, so it takes the new language only when it is built again. This
    // works because name_edited was cleared above.
    editor.auto_name(LengthUnit::Mm);
    EXPECT_NE(editor.name.find(i18n::tr("name-minor-axis")), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this means "begins with
    // the translated word".
    EXPECT_EQ(editor.name.rfind(i18n::tr("name-rect"), 0), 0u);
}

// The catalogue name is not locked in as a typed one: it holds while the dimensions are still
// those of the entry and gives way to a built name once one of them differs.
TEST_F(SectionEditorTest, APickedCatalogueShapeKeepsItsNameUntilAFieldIsEdited) {
    const CatalogEntry ipe = catalogue_entry("IPE 200");
    const CatalogEntry chs = catalogue_entry("CHS 48.3×3.2");
    // Repeated for each unit because neither the catalogue name nor the stored shape may depend on
    // the display unit. The shape is compared exactly, so any rounding to displayed digits would
    // show.
    for (const LengthUnit unit : {LengthUnit::M, LengthUnit::Cm, LengthUnit::Mm}) {
        SCOPED_TRACE(static_cast<int>(unit));
        SectionEditor editor = SectionEditor::new_default(unit);
        editor.rotated_90 = true;
        editor.pick(ipe, unit);
        EXPECT_EQ(editor.kind, ShapeKind::IProfile);
        EXPECT_EQ(editor.name, "IPE 200 (minor axis)");
        EXPECT_EQ(editor.to_section(SectionId{1}).shape, ipe.shape);
        // Reset by hand because a pick keeps the orientation, as the first pick has just shown.
        // Without this the second name would carry "(minor axis)" too.
        editor.rotated_90 = false;
        editor.pick(chs, unit);
        EXPECT_EQ(editor.kind, ShapeKind::HollowCircular);
        EXPECT_EQ(editor.name, "CHS 48.3×3.2");
    }
    // A typed value that is not the catalogue's gives the built designation.
    SectionEditor editor = SectionEditor::new_default(LengthUnit::Mm);
    editor.pick(ipe, LengthUnit::Mm);
    // A flange of 9 mm does not match the picked entry, so the name falls back to height × width ×
    // web × flange.
    editor.flange_thickness = 0.009;
    editor.auto_name(LengthUnit::Mm);
    EXPECT_EQ(editor.name, "I 200×100×5.6×9 mm");
    // A typed name stays through a pick; the orientation and the colour too.
    editor.name = "Mine";
    editor.name_edited = true;
    editor.display_color = Rgb{1, 2, 3};
    editor.pick(chs, LengthUnit::Mm);
    EXPECT_EQ(editor.name, "Mine");
    EXPECT_EQ(editor.display_color, (Rgb{1, 2, 3}));
}

// Each case starts from a valid default editor and makes one edit. The problem list is compared
// whole, so the wording, the number of messages and their order all count.
TEST_F(SectionEditorTest, ProblemsByKind) {
    const std::string name = "a name is required";
    const std::string rect = "width and height must be finite and positive";
    const std::string circle = "diameter must be finite and positive";
    const std::string area = "area A must be finite and positive";
    const std::string inertia = "inertia I must be finite and non-negative";
    const std::string profile =
        "dimensions must be positive, and the flanges, web, walls and fillets must fit inside the outline";
    using V = std::vector<std::string>;
    const struct {
        const char* what;
        ShapeKind kind;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*edit)(SectionEditor&);
        V problems;
    } cases[] = {
        {"defaults", ShapeKind::Rectangular, [](SectionEditor&) {}, V{}},
        {"blank name", ShapeKind::Rectangular, [](SectionEditor& e) { e.name = "  "; }, V{name}},
        {"width 0", ShapeKind::Rectangular, [](SectionEditor& e) { e.width = 0.0; }, V{rect}},
        {"negative height", ShapeKind::Rectangular, [](SectionEditor& e) { e.height = -0.1; }, V{rect}},
        {"diameter NaN", ShapeKind::Circular, [](SectionEditor& e) { e.diameter = kNaN; }, V{circle}},
        {"generic I 0", ShapeKind::Generic, [](SectionEditor& e) { e.inertia = 0.0; }, V{}},
        {"generic A 0", ShapeKind::Generic, [](SectionEditor& e) { e.area = 0.0; }, V{area}},
        {"generic both", ShapeKind::Generic,
         [](SectionEditor& e) {
             // Both values are bad, so both messages are expected, area first. The limits differ:
             // an inertia of exactly 0 is accepted in the case above, an area of 0 is not.
             e.area = -1.0;
             e.inertia = -1e-9;
         },
         V{area, inertia}},
        {"I defaults", ShapeKind::IProfile, [](SectionEditor&) {}, V{}},
        {"flanges overlap", ShapeKind::IProfile, [](SectionEditor& e) { e.flange_thickness = 0.2; },
         V{profile}},
        {"wall too thick", ShapeKind::HollowCircular, [](SectionEditor& e) { e.thickness = 0.06; },
         V{profile}},
        {"angle leg 0", ShapeKind::Angle, [](SectionEditor& e) { e.width = 0.0; }, V{profile}},
        {"no parts", ShapeKind::BuiltUp, [](SectionEditor&) {},
         V{"a built-up section needs at least one part"}},
        {"bad parts", ShapeKind::BuiltUp,
         [](SectionEditor& e) {
             // The second part is wrong twice, with a zero width and an offset that is not a
             // number. Both are reported, the offset first, and parts are counted from 1 in the
             // text.
             e.parts = {SectionPart{std::nullopt, shape::Rectangular{0.2, 0.02}, std::nullopt},
                        SectionPart{std::nullopt, shape::Rectangular{0.0, 0.02}, std::nullopt, kNaN}};
         },
         V{"part 2 has an offset that is not a finite number",
           "part 2 has dimensions that do not describe a valid shape"}},
        {"good parts", ShapeKind::BuiltUp,
         [](SectionEditor& e) {
             e.parts = {SectionPart{std::nullopt, shape::Rectangular{0.2, 0.02}, std::nullopt}};
         },
         V{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SectionEditor editor = with_kind(c.kind);
        // The edit runs after with_kind has set the automatic name, and auto_name is not called
        // again, so the blank name reaches validate as it is.
        c.edit(editor);
        EXPECT_EQ(editor.validate(), c.problems);
        Model model;
        SectionColors colors;
        Messages messages;
        // A new model for each case makes its section count a direct answer: 1 if this apply
        // stored something, 0 if it refused.
        const auto outcome = editor.apply(model, colors, messages);
        // Ties apply to validate: it saves exactly when the problem list is empty.
        EXPECT_EQ(outcome.kind == EditorOutcome<SectionId>::Kind::Saved, c.problems.empty());
        EXPECT_EQ(model.sections().size(), c.problems.empty() ? 1u : 0u);
    }
}

// One model and one colour map run through all the applies below, so the expected ids and
// revisions depend on the order of the steps.
TEST_F(SectionEditorTest, ApplyStoresTheSectionAndItsColour) {
    Model model;
    check(model.add_section(test::rectangle(2, "Old")));
    // Section 2 starts with a colour so that its removal from the map can be seen later.
    SectionColors colors{{SectionId{2}, Rgb{9, 9, 9}}};
    Messages messages;

    SectionEditor fresh = SectionEditor::new_default(LengthUnit::Mm);
    fresh.name = "  Post ";
    fresh.display_color = Rgb{90, 120, 160};
    // The new id follows the existing 2 and does not fill the free 1. The name is stored without
    // its surrounding blanks.
    EXPECT_EQ(fresh.apply(model, colors, messages), EditorOutcome<SectionId>::saved(SectionId{3}));
    EXPECT_EQ(model.sections().at(SectionId{3}).name, "Post");
    EXPECT_EQ(colors.at(SectionId{3}), (Rgb{90, 120, 160}));
    EXPECT_EQ(last(messages), (Message{"Section 3 \"Post\" saved.", Severity::Info}));

    // Unchanged: no revision, but a cleared colour still leaves the map.
    SectionEditor opened = SectionEditor::from_section(model.sections().at(SectionId{2}));
    const std::uint64_t revision = model.revision();
    EXPECT_EQ(opened.apply(model, colors, messages), EditorOutcome<SectionId>::saved(SectionId{2}));
    EXPECT_EQ(model.revision(), revision);
    EXPECT_FALSE(colors.contains(SectionId{2}));
    EXPECT_EQ(last(messages).text, "Section 2 \"Old\" saved.");

    // A real difference from the opened section this time, so the revision must rise by exactly
    // one.
    opened.rotated_90 = true;
    EXPECT_EQ(opened.apply(model, colors, messages), EditorOutcome<SectionId>::saved(SectionId{2}));
    EXPECT_EQ(model.revision(), revision + 1);
    EXPECT_TRUE(model.sections().at(SectionId{2}).rotated_90);

    // A section deleted while the window is open is refused, even unchanged; colours stay.
    check(model.add_section(test::rectangle(5, "Doomed")));
    const SectionEditor doomed = SectionEditor::from_section(model.sections().at(SectionId{5}));
    // Removed directly in the model, so the open editor still refers to an id that no longer
    // exists.
    ASSERT_TRUE(model.remove_section(SectionId{5}));
    EXPECT_TRUE(doomed.is_orphan(model));
    // A copy taken before the refused apply, to show that the refusal changes no colour at all.
    const SectionColors before = colors;
    EXPECT_EQ(doomed.apply(model, colors, messages), EditorOutcome<SectionId>::open());
    EXPECT_EQ(last(messages), (Message{"Section not saved: section 5 does not exist.", Severity::Error}));
    EXPECT_EQ(colors, before);
}

TEST_F(SectionEditorTest, TheReadoutShowsAreaInertiaAndShearArea) {
    const DisplayUnits units;  // cm², cm⁴
    // For 20 × 30 cm: A = 600 cm², I = 20·30³/12 = 45000 cm⁴, and the shear area is 5/6 of A, 500
    // cm².
    EXPECT_EQ(properties_readout(test::rectangle(0, ""), units),
              "A = 600 cm²   I = 45000 cm⁴   A_s = 500 cm²");
    Section turned = test::rectangle(0, "");
    // Turning swaps the sides in the inertia only: 30·20³/12 = 20000 cm⁴. Both areas stay the
    // same.
    turned.rotated_90 = true;
    EXPECT_EQ(properties_readout(turned, units), "A = 600 cm²   I = 20000 cm⁴   A_s = 500 cm²");
    // A generic shape carries just an area and an inertia, so the shear area shows a dash. One m⁴
    // is 10⁸ cm⁴, which makes 2e-5 m⁴ read 2000 cm⁴.
    const Section generic{shape::Generic{0.01, 2e-5}, "", SectionId{0}, false};
    EXPECT_EQ(properties_readout(generic, units), "A = 100 cm²   I = 2000 cm⁴   A_s = \u2014");
    // A zero width gives no readout at all, not a line of zeros.
    EXPECT_EQ(properties_readout(test::rectangle(0, "", 0.0, 0.3), units), std::nullopt);
}

TEST_F(SectionEditorTest, LengthFieldsFollowTheUnit) {
    EXPECT_EQ(unit_field::display_text(0.2, length_format(LengthUnit::Mm)), "200.00 mm");
    EXPECT_EQ(unit_field::display_text(0.2, length_format(LengthUnit::Cm)), "20.00 cm");
    EXPECT_EQ(unit_field::display_text(0.2, length_format(LengthUnit::M)), "0.2000 m");
    // The drag speed is in the displayed unit: 0.001 m and 1 mm are the same step.
    EXPECT_EQ(length_format(LengthUnit::M).speed, 0.001);
    EXPECT_EQ(length_format(LengthUnit::Mm).speed, 1.0);
    // The slope is held as a fraction and shown in percent, so 0.14 reads 14.00 %.
    EXPECT_EQ(unit_field::display_text(0.14, slope_format()), "14.00 %");
    // Parsing stays in the displayed unit and yields 12.5, not the fraction 0.125.
    EXPECT_EQ(slope_format().parse("12.5 %"), 12.5);
    // The tapered I's rows carry the slope and the flange thickness hint.
    const std::vector<DimensionRow> rows = dimension_rows(ShapeKind::TaperedI);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[3].tooltip_id, "section-tapered-flange-thickness-hint");
    EXPECT_TRUE(rows[6].slope);
    // A row refers to its value by pointer to member, so this checks which editor field the row
    // edits.
    EXPECT_EQ(rows[6].field, &SectionEditor::flange_slope);
    // Area and inertia are not lengths, so the generic kind has no dimension rows.
    EXPECT_TRUE(dimension_rows(ShapeKind::Generic).empty());
    EXPECT_EQ(dimension_rows(ShapeKind::AsymmetricI)[1].label_id, "section-top-flange-width");
}

}  // namespace section_editor_test
}  // namespace qv::gui::editors
