// The editor windows in the headless harness: typing, picking, Apply and Cancel, units changed
// while a window is open, and a profile editor asking for a new section.

#include "support/harness.hpp"

#include "gui/editors/editor_common.hpp"
#include "gui/editors/editor_windows_ui.hpp"

#include "editor_fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::gui::editors {
namespace editor_windows_ui_test {

using gui::testing::UiHarness;
using test::check;
using test::last;

// Owns what the windows work on. A test opens a window by assigning its editor to windows and sees
// it closed when that member is empty again.
struct EditorWindowsUi : test::EditorTest {
    UiHarness ui;
    Model model;
    SectionColors colors;
    DisplayUnits units;  // MPa, mm, cm², cm⁴, kN
    Messages messages;
    EditorWindows windows;

    EditorWindowsUi() {
        // Reads the members through this on each frame, so tests can switch units or replace an
        // editor between frames.
        ui.set_ui([this] { show_editor_windows(windows, model, colors, units, messages); });
    }
    void type(std::string_view field, std::string_view text) {
        ASSERT_TRUE(ui.enter_text(field, text)) << field;
    }
    // True means that the button was found and clicked, not that anything was saved. With two
    // windows open the click goes to the Apply drawn first.
    bool apply() { return ui.click(apply_caption()); }
};

TEST_F(EditorWindowsUi, ANewMaterialTypedAndApplied) {
    windows.material = MaterialEditor::new_default();
    ui.run_frames(3);
    type("Name", "  S420 ");
    // A typed unit wins over the display unit, MPa: 205 GPa is stored as 205e9 Pa.
    type("material_young_modulus", "205 GPa");
    // A bare number is taken in the field's own unit, µm/(m·K), so 11 becomes 1.1e-5.
    type("material_thermal_expansion", "11");
    ASSERT_TRUE(apply());
    ASSERT_EQ(model.materials().size(), 1u);
    const Material& stored = model.materials().at(MaterialId{1});
    EXPECT_EQ(stored.name, "S420");
    EXPECT_EQ(stored.young_modulus, 205e9);
    EXPECT_DOUBLE_EQ(stored.thermal_expansion, 1.1e-5);
    EXPECT_EQ(last(messages).text, "Material 1 \"S420\" saved.");
    EXPECT_FALSE(windows.material);
}

TEST_F(EditorWindowsUi, ProblemsDisableApplyAndCancelWritesNothing) {
    windows.material = MaterialEditor::new_default();
    ui.run_frames(3);
    EXPECT_TRUE(ui.widget(apply_caption()).enabled);
    type("Name", "   ");
    EXPECT_FALSE(ui.widget(apply_caption()).enabled);
    EXPECT_TRUE(apply());  // clicked while disabled: nothing happens
    EXPECT_TRUE(model.materials().empty());
    EXPECT_TRUE(windows.material);
    // With a valid name again, the Poisson's ratio typed next is the one problem left; 0.5 itself
    // lies outside the permitted range.
    type("Name", "S235");
    type("material_poisson_ratio", "0.5");
    EXPECT_FALSE(ui.widget(apply_caption()).enabled);
    ASSERT_TRUE(ui.click(cancel_caption()));
    EXPECT_FALSE(windows.material);
    EXPECT_TRUE(model.materials().empty());
    // Neither the disabled Apply nor Cancel logs a message.
    EXPECT_EQ(messages.size(), 0u);
}

TEST_F(EditorWindowsUi, AUnitsChangeWhileOpenLeavesTheTypedValues) {
    check(model.add_material(test::material(1, "S235")));
    windows.material = MaterialEditor::from_material(model.materials().at(MaterialId{1}));
    ui.run_frames(3);
    // 205000 MPa is 205e9 Pa, the value the editor holds from here on.
    type("material_young_modulus", "205000");  // MPa
    units.stress = StressUnit::GPa;
    ui.run_frames(2);
    // The editor keeps Pa, and a switch of unit changes only the text. Reading the old text 205000
    // as GPa would make the value a thousand times too large.
    EXPECT_EQ(windows.material->young_modulus, 205e9);
    ASSERT_TRUE(apply());
    EXPECT_EQ(model.materials().at(MaterialId{1}).young_modulus, 205e9);

    // The same for section dimensions: typed in mm, stored after a switch to cm.
    windows.section = SectionEditor::new_default(units.section_dimension);
    ui.run_frames(3);
    // Only the height is typed; the width stays at the default 200 mm, which gives 0.2 × 0.25 m.
    type("section_section-height", "250");
    units.section_dimension = LengthUnit::Cm;
    ui.run_frames(2);
    EXPECT_EQ(windows.section->name, "Rect 20×25 cm");  // the automatic name follows the unit
    // The material window closed with its own Apply, so this click reaches the section's.
    ASSERT_TRUE(apply());
    const Section& stored = model.sections().at(SectionId{1});
    EXPECT_EQ(stored.shape, (SectionShape{shape::Rectangular{0.2, 0.25}}));
    EXPECT_EQ(stored.name, "Rect 20×25 cm");
}

TEST_F(EditorWindowsUi, AnUnchangedMaterialAppliesWithoutARevision) {
    check(model.add_material(test::material(3, "S235")));
    windows.material = MaterialEditor::from_material(model.materials().at(MaterialId{3}));
    ui.run_frames(3);
    units.stress = StressUnit::Pa;  // only what is shown changes
    ui.run_frames(2);
    // Read after the switch of unit and the redraw, so the comparison covers Apply alone.
    const std::uint64_t revision = model.revision();
    ASSERT_TRUE(apply());
    EXPECT_EQ(model.revision(), revision);
    EXPECT_EQ(last(messages), (Message{"Material 3 \"S235\" saved.", Severity::Info}));
    EXPECT_FALSE(windows.material);
}

TEST_F(EditorWindowsUi, TheCatalogueStartsOpenForANewObjectUntilTheUserToggles) {
    check(model.add_material(test::material(1, "S235")));
    windows.material = MaterialEditor::new_default();
    ui.run_frames(2);
    // For a collapsible header, selected means open.
    EXPECT_TRUE(ui.widget("Material catalog").selected);
    // Replacing the editor while its window is open switches from a new to an existing material.
    // The untouched header follows the mode and closes.
    windows.material = MaterialEditor::from_material(model.materials().at(MaterialId{1}));
    ui.run_frames(2);
    EXPECT_FALSE(ui.widget("Material catalog").selected);
    // A closed catalogue does not draw its search field.
    EXPECT_EQ(ui.find("Search…"), nullptr);
    ASSERT_TRUE(ui.click("Material catalog"));
    ui.frame();
    EXPECT_TRUE(ui.widget("Material catalog").selected);
    // A pick fills the fields; the editor's filter stays as typed.
    type("Search…", "c30");
    ASSERT_TRUE(ui.click("C30"));
    EXPECT_EQ(windows.material->name, "C30");
    // A pick replaces the values but not the target: Apply would still write to material 1.
    EXPECT_EQ(windows.material->mode, EditorMode<MaterialId>::edit(MaterialId{1}));
    EXPECT_EQ(windows.material->catalogue.search, "c30");
    ui.frame();
    EXPECT_NE(ui.find("C30/37"), nullptr);
    // Once toggled, the state is the user's whatever the mode.
    ASSERT_TRUE(ui.click("Material catalog"));
    windows.material = MaterialEditor::new_default();
    ui.run_frames(2);
    // A new material would start with the catalogue open, but the user has just closed it, and
    // that choice outlasts the change of editor.
    EXPECT_FALSE(ui.widget("Material catalog").selected);
}

TEST_F(EditorWindowsUi, ASectionPickedFromTheCatalogue) {
    windows.section = SectionEditor::new_default(units.section_dimension);
    ui.run_frames(3);
    // Narrows the list so that the wanted row is drawn and can be clicked.
    type("Search…", "ipe 200");
    ASSERT_TRUE(ui.click("IPE 200"));
    // The pick also changes the kind, which was a rectangle in the new editor.
    EXPECT_EQ(windows.section->kind, ShapeKind::IProfile);
    EXPECT_EQ(windows.section->name, "IPE 200");
    ui.frame();  // the form of the picked kind has more rows
    ASSERT_TRUE(ui.click("Rotated 90° (minor axis)"));
    // The generated name follows the rotation, because nobody has typed a name.
    EXPECT_EQ(windows.section->name, "IPE 200 (minor axis)");
    ASSERT_TRUE(ui.click("custom"));
    ASSERT_TRUE(apply());
    const Section& stored = model.sections().at(SectionId{1});
    // Exact equality: the stored shape is the catalogue's, not one read back from rounded field
    // texts.
    EXPECT_EQ(stored.shape, sections::catalogue(ProfileFamily::Ipe, "200").front().shape);
    EXPECT_EQ(stored.name, "IPE 200 (minor axis)");
    EXPECT_TRUE(stored.rotated_90);
    // The color is kept in colors under the section's id, not in the Section itself.
    EXPECT_EQ(colors.at(SectionId{1}), (Rgb{0x5a, 0x78, 0xa0}));
    EXPECT_EQ(last(messages).text, "Section 1 \"IPE 200 (minor axis)\" saved.");
}

TEST_F(EditorWindowsUi, TypingANameShowsAutoNameWhichBringsTheGeneratedNameBack) {
    windows.section = SectionEditor::new_default(units.section_dimension);
    ui.run_frames(3);
    // The button has no use while the name is still the generated one, so it is not drawn.
    EXPECT_EQ(ui.find(i18n::tr("section-auto-name")), nullptr);
    // A typed name ends the automatic naming and brings up the button.
    type("Name", "Beam");
    EXPECT_EQ(windows.section->name, "Beam");
    ASSERT_TRUE(ui.click("Auto-name"));
    // The name is built from the current shape, here still the default 200 × 300 mm.
    EXPECT_EQ(windows.section->name, "Rect 200×300 mm");
    // The button is gone only once the window has been drawn again.
    ui.frame();
    EXPECT_EQ(ui.find("Auto-name"), nullptr);
}

TEST_F(EditorWindowsUi, AProfileAsksForANewSectionAndGetsIt) {
    check(model.add_material(test::material(2, "S355")));
    windows.profile = ProfileEditor::new_profile(model, colors);
    ui.run_frames(3);
    // Without a section the name consists of the one material in the model.
    EXPECT_EQ(windows.profile->name, "S355");
    EXPECT_FALSE(ui.widget(apply_caption()).enabled);  // no section yet
    ASSERT_TRUE(ui.click("New…"));                     // the section's, drawn first
    ASSERT_TRUE(windows.section);
    // The request opens a second window beside the profile's, which stays open and waits for the
    // result.
    EXPECT_TRUE(windows.section->mode.is_new());
    EXPECT_FALSE(windows.material);
    // The section window must be drawn before its Apply can be found.
    ui.run_frames(2);
    ASSERT_TRUE(apply());  // the section editor's Apply, drawn before the profile's
    ASSERT_TRUE(model.sections().contains(SectionId{1}));
    EXPECT_FALSE(windows.section);
    // Saving the section hands its id back to the profile that asked for it.
    EXPECT_EQ(windows.profile->section, SectionId{1});
    // With both parts known the generated name joins section and material.
    EXPECT_EQ(windows.profile->name, "Rect 200×300 mm · S355");
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(i18n::tr("inspector-timoshenko")));
    // The section window is closed by now, so the same helper reaches the profile's Apply.
    ASSERT_TRUE(apply());
    EXPECT_EQ(model.member_profiles().at(MemberProfileId{1}),
              (MemberProfile{MemberProfileId{1}, "Rect 200×300 mm · S355", SectionId{1}, MaterialId{2},
                             BeamTheory::Timoshenko}));
    EXPECT_FALSE(windows.profile);
    EXPECT_EQ(last(messages).text, "Member profile 1 \"Rect 200×300 mm · S355\" saved.");
}

}  // namespace editor_windows_ui_test
}  // namespace qv::gui::editors
