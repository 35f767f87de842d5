// The built-up section builder on the section editor's record: placing, turning, copying and
// removing parts, labels and materials, the part draft and the composite readout.

#include "gui/editors/section_builder.hpp"

#include "core/model/section_properties.hpp"
#include "core/numbers.hpp"

#include "editor_fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::editors {
namespace section_builder_test {

using test::check;
using SectionBuilderTest = test::EditorTest;

SectionPart plate(double width, double height, double x = 0.0, double y = 0.0) {
    SectionPart part;
    part.shape = shape::Rectangular{width, height};
    part.offset_x = x;
    part.offset_y = y;
    return part;
}

SectionEditor built_up(std::vector<SectionPart> parts = {}) {
    SectionEditor editor = SectionEditor::new_default(LengthUnit::Mm);
    editor.kind = ShapeKind::BuiltUp;
    editor.parts = std::move(parts);
    return editor;
}

// A draft of a plate width × height (m) in the shared dimension fields.
void draft_plate(SectionEditor& editor, double width, double height) {
    editor.part_kind = ShapeKind::Rectangular;
    editor.width = width;
    editor.height = height;
}

struct Offsets {
    double x;
    double y;
};

void expect_offsets(const SectionPart& part, Offsets expected) {
    EXPECT_NEAR(part.offset_x, expected.x, 1e-12);
    EXPECT_NEAR(part.offset_y, expected.y, 1e-12);
}

TEST_F(SectionBuilderTest, AddedPartsStackOnTopAndPlacementsTouchTheOthers) {
    SectionEditor editor = built_up();
    draft_plate(editor, 0.2, 0.02);
    add_draft_part(editor);
    expect_offsets(editor.parts[0], {0.0, 0.0});
    add_draft_part(editor);
    ASSERT_EQ(editor.parts.size(), 2u);
    EXPECT_EQ(editor.selected_part, 1u);
    expect_offsets(editor.parts[1], {0.0, 0.02});  // boxes touching, centred on the first

    // Left of the lower part and centred on it, then back to its horizontal centre at that height.
    apply_part_action(editor, PartAction::Left);
    expect_offsets(editor.parts[1], {-0.2, 0.0});
    apply_part_action(editor, PartAction::Center);
    expect_offsets(editor.parts[1], {0.0, 0.0});

    // Three parts: a 100 × 40 mm block against the box of a 200 × 20 plate on a 100 × 100 block.
    const std::vector<SectionPart> base = {plate(0.1, 0.1, 0.0, 0.0), plate(0.2, 0.02, 0.0, 0.06),
                                           plate(0.1, 0.04, 3.0, 3.0)};
    const struct {
        PartAction action;
        Offsets expected;
    } cases[] = {
        {PartAction::Top, {0.0, 0.09}},     {PartAction::Bottom, {0.0, -0.07}},
        {PartAction::Left, {-0.15, 0.010}}, {PartAction::Right, {0.15, 0.010}},
        {PartAction::Center, {0.0, 3.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        SectionEditor three = built_up(base);
        three.selected_part = 2;
        apply_part_action(three, c.action);
        expect_offsets(three.parts[2], c.expected);
        expect_offsets(three.parts[0], {0.0, 0.0});  // the others stay
        expect_offsets(three.parts[1], {0.0, 0.06});
    }

    // A single part goes to the origin; without a selection nothing moves.
    SectionEditor single = built_up({plate(0.2, 0.02, 0.5, 0.5)});
    apply_part_action(single, PartAction::Top);
    expect_offsets(single.parts[0], {0.5, 0.5});
    single.selected_part = 0;
    apply_part_action(single, PartAction::Right);
    expect_offsets(single.parts[0], {0.0, 0.0});
}

TEST_F(SectionBuilderTest, TurningAndMirroringKeepTheBoxCentre) {
    Model model;
    SectionEditor editor = built_up({plate(0.2, 0.2), plate(0.2, 0.02, 0.0, 0.11)});
    editor.selected_part = 1;
    const std::string line = part_line(editor.parts[1], 1, model, LengthUnit::Mm);
    EXPECT_EQ(line, "2. Rect 200×20 mm · dx 0 · dy 110 mm");
    apply_part_action(editor, PartAction::Rotate);
    EXPECT_TRUE(editor.parts[1].rotated_90);
    EXPECT_EQ(part_line(editor.parts[1], 1, model, LengthUnit::Mm), line);
    const qv::SectionBounds box = sections::part_extent(editor.parts[1]);
    EXPECT_NEAR(box.max_x - box.min_x, 0.02, 1e-12);
    EXPECT_NEAR(box.max_y - box.min_y, 0.2, 1e-12);
    // Top now stacks it with its new height.
    apply_part_action(editor, PartAction::Top);
    expect_offsets(editor.parts[1], {0.0, 0.2});

    apply_part_action(editor, PartAction::FlipVertically);
    apply_part_action(editor, PartAction::FlipHorizontally);
    EXPECT_TRUE(editor.parts[1].flipped_y);
    EXPECT_TRUE(editor.parts[1].flipped_x);
    expect_offsets(editor.parts[1], {0.0, 0.2});
    apply_part_action(editor, PartAction::FlipVertically);
    EXPECT_FALSE(editor.parts[1].flipped_y);
}

TEST_F(SectionBuilderTest, DuplicateAndRemoveMoveTheSelection) {
    SectionPart labelled = plate(0.2, 0.02);
    labelled.label = "flange";
    labelled.material_id = MaterialId{2};
    labelled.rotated_90 = true;

    // Duplicate copies everything and stacks the copy on the whole stack, the original included.
    SectionEditor editor = built_up({labelled, plate(0.1, 0.1, 0.0, 0.15)});
    editor.selected_part = 0;
    apply_part_action(editor, PartAction::Duplicate);
    ASSERT_EQ(editor.parts.size(), 3u);
    EXPECT_EQ(editor.selected_part, 2u);
    EXPECT_EQ(editor.parts[2].label, labelled.label);
    EXPECT_EQ(editor.parts[2].material_id, labelled.material_id);
    EXPECT_TRUE(editor.parts[2].rotated_90);
    expect_offsets(editor.parts[2], {0.0, 0.2 + 0.1});  // top of the 100 mm block, own height 200 mm

    const struct {
        std::size_t parts;
        std::size_t selected;
        std::optional<std::size_t> after;
    } cases[] = {
        {3, 2, 1},             // the last of three: the new last part
        {3, 0, 0},             // the first: its follower takes the index
        {3, 1, 1},             // a middle one likewise
        {1, 0, std::nullopt},  // the only part: no selection
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        std::vector<SectionPart> parts;
        for (std::size_t i = 0; i < c.parts; ++i) parts.push_back(plate(0.1 + 0.01 * i, 0.02));
        SectionEditor removing = built_up(parts);
        removing.selected_part = c.selected;
        apply_part_action(removing, PartAction::Remove);
        ASSERT_EQ(removing.parts.size(), c.parts - 1);
        EXPECT_EQ(removing.selected_part, c.after);
        for (std::size_t i = 0, k = 0; i < c.parts; ++i) {
            if (i == c.selected) continue;
            EXPECT_EQ(removing.parts[k++].shape, parts[i].shape);  // the others keep their order
        }
    }

    // A selection past the end counts as none: the buttons do nothing.
    SectionEditor stale = built_up({plate(0.1, 0.02)});
    stale.selected_part = 4;
    EXPECT_FALSE(selected_part_index(stale));
    apply_part_action(stale, PartAction::Remove);
    EXPECT_EQ(stale.parts.size(), 1u);
}

TEST_F(SectionBuilderTest, ListLinesLabelsAndMaterials) {
    Model model;
    check(model.add_material(test::material(2, "Timber C24")));
    check(model.add_material(test::material(1, "S355")));
    SectionPart part = plate(0.2, 0.02, 0.0125, -0.1);

    set_part_label(part, "  top plate ");
    EXPECT_EQ(part.label, "  top plate ");  // as typed
    EXPECT_EQ(part_line(part, 0, model, LengthUnit::Mm), "1.   top plate  · dx 12.5 · dy -100 mm");
    set_part_label(part, " \t ");
    EXPECT_EQ(part.label, std::nullopt);
    EXPECT_EQ(part_line(part, 2, model, LengthUnit::Cm), "3. Rect 20×2 cm · dx 1.25 · dy -10 cm");

    const std::vector<PartMaterialChoice> choices = part_material_choices(model);
    const std::vector<PartMaterialChoice> expected = {
        {std::nullopt, "Member's material"}, {MaterialId{1}, "S355"}, {MaterialId{2}, "Timber C24"}};
    EXPECT_EQ(choices, expected);

    EXPECT_EQ(part_material_text(part, model), "Member's material");
    part.material_id = MaterialId{2};
    EXPECT_EQ(part_material_text(part, model), "Timber C24");
    EXPECT_EQ(part_line(part, 0, model, LengthUnit::Mm),
              "1. Rect 200×20 mm · dx 12.5 · dy -100 mm · Timber C24");
    // A material deleted while the window is open: its entity name, and no name in the line.
    part.material_id = MaterialId{7};
    EXPECT_EQ(part_material_text(part, model), "material 7");
    EXPECT_EQ(part_line(part, 0, model, LengthUnit::Mm), "1. Rect 200×20 mm · dx 12.5 · dy -100 mm");
}

TEST_F(SectionBuilderTest, TheDraftAddsOrReplacesOnlyValidShapes) {
    const struct {
        const char* what;
        ShapeKind kind;
        void (*edit)(SectionEditor&);
        bool valid;
    } cases[] = {
        {"plate", ShapeKind::Rectangular, [](SectionEditor&) {}, true},
        {"I profile defaults", ShapeKind::IProfile, [](SectionEditor&) {}, true},
        {"width 0", ShapeKind::Rectangular, [](SectionEditor& e) { e.width = 0.0; }, false},
        {"height NaN", ShapeKind::Rectangular, [](SectionEditor& e) { e.height = kNaN; }, false},
        {"flanges overlap", ShapeKind::IProfile, [](SectionEditor& e) { e.flange_thickness = 0.2; }, false},
        {"wall too thick", ShapeKind::HollowCircular, [](SectionEditor& e) { e.thickness = 0.06; }, false},
        {"generic", ShapeKind::Generic, [](SectionEditor&) {}, false},
        {"built up", ShapeKind::BuiltUp, [](SectionEditor&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SectionPart kept = plate(0.1, 0.1, 0.3, 0.4);
        kept.label = "kept";
        kept.material_id = MaterialId{3};
        kept.flipped_x = true;
        SectionEditor editor = built_up({kept});
        editor.part_kind = c.kind;
        c.edit(editor);
        EXPECT_EQ(draft_valid(editor), c.valid);

        // Apply to selected part needs a selection; it keeps everything but the shape.
        apply_draft_to_part(editor);
        EXPECT_EQ(editor.parts[0], kept);
        editor.selected_part = 0;
        apply_draft_to_part(editor);
        SectionPart replaced = kept;
        if (c.valid) replaced.shape = draft_shape(editor);
        EXPECT_EQ(editor.parts[0], replaced);

        add_draft_part(editor);
        EXPECT_EQ(editor.parts.size(), c.valid ? 2u : 1u);
        if (c.valid) {
            const SectionPart& added = editor.parts[1];
            EXPECT_EQ(added.shape, draft_shape(editor));
            EXPECT_EQ(added.label, std::nullopt);
            EXPECT_EQ(added.material_id, std::nullopt);
            EXPECT_FALSE(added.rotated_90 || added.flipped_x || added.flipped_y);
            EXPECT_EQ(editor.selected_part, 1u);
        }
    }
}

TEST_F(SectionBuilderTest, APartCataloguePickFillsTheDraftAndKeepsTheKind) {
    const std::vector<CatalogEntry> found = sections::catalogue(std::nullopt, "IPE 200");
    ASSERT_FALSE(found.empty());
    SectionEditor editor = built_up({plate(0.2, 0.02)});
    editor.part_kind = ShapeKind::Rectangular;
    pick_part(editor, found.front());
    EXPECT_EQ(editor.kind, ShapeKind::BuiltUp);
    EXPECT_EQ(editor.part_kind, ShapeKind::IProfile);
    EXPECT_EQ(editor.parts.size(), 1u);
    EXPECT_EQ(draft_shape(editor), found.front().shape);
    add_draft_part(editor);
    Model model;
    EXPECT_EQ(part_line(editor.parts[1], 1, model, LengthUnit::Mm), "2. IPE 200 · dx 0 · dy 110 mm");
    // The draft shares the fields of the section's own kinds.
    editor.kind = ShapeKind::IProfile;
    EXPECT_EQ(editor.to_section(SectionId{1}).shape, found.front().shape);
}

TEST_F(SectionBuilderTest, ChecksNumberTheParts) {
    using V = std::vector<std::string>;
    const struct {
        const char* what;
        std::vector<SectionPart> parts;
        V problems;
    } cases[] = {
        {"no parts", {}, V{"a built-up section needs at least one part"}},
        {"infinite offset of the second",
         {plate(0.2, 0.02), plate(0.2, 0.02, kInf, 0.0)},
         V{"part 2 has an offset that is not a finite number"}},
        {"NaN offset and a bad shape",
         {plate(0.2, 0.02, 0.0, kNaN), plate(-0.2, 0.02)},
         V{"part 1 has an offset that is not a finite number",
           "part 2 has dimensions that do not describe a valid shape"}},
        {"valid", {plate(0.2, 0.02), plate(0.1, 0.1, 0.0, 0.06)}, V{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(built_up(c.parts).validate(), c.problems);
    }
}

TEST_F(SectionBuilderTest, TheCompositeReadoutNeedsAPartOfItsOwnMaterial) {
    Model model;
    Material steel = test::material(1, "S235");
    Material timber = test::material(2, "Timber");
    timber.young_modulus = 11e9;
    timber.density = 420.0;
    check(model.add_material(steel));
    check(model.add_material(timber));
    DisplayUnits units;  // kN, mm

    // A steel plate 200 × 20 mm below a timber block 100 × 100 mm.
    SectionPart lower = plate(0.2, 0.02);
    SectionPart upper = plate(0.1, 0.1, 0.0, 0.06);
    SectionEditor editor = built_up({lower, upper});
    Section section = editor.to_section(SectionId{0});
    EXPECT_FALSE(shows_composite(section));
    EXPECT_EQ(composite_base_material(editor, section, model), std::nullopt);

    editor.parts[1].material_id = MaterialId{2};
    section = editor.to_section(SectionId{0});
    EXPECT_TRUE(shows_composite(section));
    ASSERT_EQ(composite_base_material(editor, section, model), MaterialId{1});  // the first material
    const std::optional<std::string> readout = composite_readout(section, steel, model, units);
    // EA = 210e9·0.004 + 11e9·0.01 = 950 000 kN; y0 = (840e6·0.01 + 110e6·0.07) / 950e6 m above the
    // bottom fibre, below the geometric centroid (0.004·0.01 + 0.01·0.07) / 0.014 m.
    const double y0 = (840e6 * 0.01 + 110e6 * 0.07) / 950e6;
    const double d_steel = 0.01 - y0;
    const double d_timber = 0.07 - y0;
    const double ei = 210e9 * (d_steel * d_steel * 0.004 + 0.2 * 0.02 * 0.02 * 0.02 / 12.0) +
                      11e9 * (d_timber * d_timber * 0.01 + 0.1 * 0.1 * 0.1 * 0.1 / 12.0);
    EXPECT_LT(y0, (0.004 * 0.01 + 0.01 * 0.07) / 0.014);
    EXPECT_EQ(readout, "EA = 950000 kN   EI = " + units::format_significant(ei / 1000.0, 4) +
                           " kN·m²\nρA = 35.6 kg/m   y_E = " + units::format_significant(y0 * 1000.0, 4) +
                           " mm");

    // A chosen base stays while it exists; a deleted one falls back to the first material.
    editor.composite_base = MaterialId{2};
    EXPECT_EQ(composite_base_material(editor, section, model), MaterialId{2});
    EXPECT_NE(composite_readout(section, timber, model, units), readout);
    editor.composite_base = MaterialId{9};
    EXPECT_EQ(composite_base_material(editor, section, model), MaterialId{1});

    // A part's own material deleted: no readout line.
    editor.parts[1].material_id = MaterialId{5};
    section = editor.to_section(SectionId{0});
    EXPECT_EQ(composite_readout(section, steel, model, units), std::nullopt);
    // Without any material there is no base.
    EXPECT_EQ(composite_base_material(editor, section, Model{}), std::nullopt);
}

}  // namespace section_builder_test
}  // namespace qv::gui::editors
