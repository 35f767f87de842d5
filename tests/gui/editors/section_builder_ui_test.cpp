// The built-up section builder in the headless harness: drafting parts from typed dimensions and
// the catalogue, moving the selected part, the part's material and the composite readout's base,
// and a draft typed before a change of the display units.

#include "support/harness.hpp"

#include "gui/editors/editor_common.hpp"
#include "gui/editors/editor_windows_ui.hpp"
#include "gui/shell/icons.hpp"

#include "editor_fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::gui::editors {
namespace section_builder_ui_test {

using gui::testing::UiHarness;
using test::check;
using test::last;

struct SectionBuilderUi : test::EditorTest {
    // Tall enough for the whole window with the draft open.
    UiHarness ui{UiHarness::Options{.display = {1280.0f, 1200.0f}}};
    Model model;
    SectionColors colors;
    DisplayUnits units;  // mm, kN
    Messages messages;
    EditorWindows windows;

    SectionBuilderUi() {
        ui.set_ui([this] { show_editor_windows(windows, model, colors, units, messages); });
    }
    SectionEditor& editor() { return *windows.section; }
    void type(std::string_view field, std::string_view text) {
        ASSERT_TRUE(ui.enter_text(field, text)) << field;
    }
    // A click, then a frame for the layout it changed.
    void click(std::string_view label) {
        ASSERT_TRUE(ui.click(label)) << label;
        ui.frame();
    }
    // Opens a combo box by its closed text and picks an entry among the first eight (the list
    // scrolls beyond).
    void choose(std::string_view shown, std::string_view entry) {
        click(shown);
        ui.frame();
        const auto all = ui.recorder().find_all(entry);
        ASSERT_FALSE(all.empty()) << entry;
        ASSERT_TRUE(ui.click_at(all.back()->rect.center())) << entry;  // the open list is drawn last
        ui.frame();
    }
    void open_built_up() {
        windows.section = SectionEditor::new_default(units.section_dimension);
        ui.run_frames(3);
        editor().kind = ShapeKind::BuiltUp;  // the kind's entry lies in the scrolled part of its list
        ui.run_frames(2);
    }
    static std::string add_part() { return icons::with_icon(Icon::Plus, "Add part on top"); }
};

TEST_F(SectionBuilderUi, TwoPlatesAndAnIpeStackedAndApplied) {
    open_built_up();
    EXPECT_TRUE(ui.widget("Part to add").selected);  // open while there are no parts
    choose("I / H profile", "Rectangular");
    ASSERT_EQ(editor().part_kind, ShapeKind::Rectangular);
    type("part_section-width", "200");
    type("part_section-height", "0");
    EXPECT_FALSE(ui.widget(add_part()).enabled);
    EXPECT_FALSE(ui.widget("Apply to selected part").enabled);
    click(add_part());  // disabled: nothing
    EXPECT_TRUE(editor().parts.empty());
    type("part_section-height", "20");
    EXPECT_TRUE(ui.widget(add_part()).enabled);
    click(add_part());
    click(add_part());
    type("Search…", "ipe 200");
    click("IPE 200");
    EXPECT_EQ(editor().part_kind, ShapeKind::IProfile);
    EXPECT_EQ(editor().kind, ShapeKind::BuiltUp);
    ui.frame();
    click(add_part());
    ui.frame();
    ASSERT_EQ(editor().parts.size(), 3u);
    EXPECT_EQ(editor().selected_part, 2u);
    EXPECT_NE(ui.find("3. IPE 200 · dx 0 · dy 130 mm"), nullptr);
    EXPECT_EQ(editor().name, "2× Rect 200×20 mm + IPE 200");

    ASSERT_TRUE(ui.click(apply_caption()));
    ASSERT_TRUE(model.sections().contains(SectionId{1}));
    const Section& stored = model.sections().at(SectionId{1});
    const auto* built = std::get_if<shape::BuiltUp>(&stored.shape);
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->parts.size(), 3u);
    EXPECT_EQ(built->parts[0].shape, (SectionShape{shape::Rectangular{0.2, 0.02}}));
    EXPECT_DOUBLE_EQ(built->parts[1].offset_y, 0.02);
    EXPECT_DOUBLE_EQ(built->parts[2].offset_y, 0.13);
    EXPECT_EQ(last(messages), (Message{"Section 1 \"2× Rect 200×20 mm + IPE 200\" saved.", Severity::Info}));
    EXPECT_FALSE(windows.section);
}

TEST_F(SectionBuilderUi, TheSelectedPartMovesAndTakesAMaterial) {
    check(model.add_material(test::material(1, "S235")));
    check(model.add_material(test::material(2, "Timber")));
    open_built_up();
    choose("I / H profile", "Rectangular");
    type("part_section-height", "20");  // 200 × 20 mm
    click(add_part());
    click(add_part());
    ui.frame();
    click("1. Rect 200×20 mm · dx 0 · dy 0 mm");
    EXPECT_EQ(editor().selected_part, 0u);
    click(icons::with_icon(Icon::ArrowRight, "Right"));
    EXPECT_DOUBLE_EQ(editor().parts[0].offset_x, 0.2);
    EXPECT_DOUBLE_EQ(editor().parts[0].offset_y, 0.02);
    type("section_offset_y", "-15");
    EXPECT_DOUBLE_EQ(editor().parts[0].offset_y, -0.015);
    type("Label", "web");
    EXPECT_EQ(editor().parts[0].label, "web");

    // No readout base until a part has its own material; then the first material.
    ui.frame();
    EXPECT_EQ(editor().composite_base, std::nullopt);
    choose("Member's material", "Timber");
    EXPECT_EQ(editor().parts[0].material_id, MaterialId{2});
    ui.frame();
    EXPECT_EQ(editor().composite_base, MaterialId{1});
    EXPECT_NE(ui.find("1. web · dx 200 · dy -15 mm · Timber"), nullptr);

    // Remove the first part: the other one takes its place in the selection.
    click(icons::with_icon(Icon::Trash2, "Remove"));
    ASSERT_EQ(editor().parts.size(), 1u);
    EXPECT_EQ(editor().selected_part, 0u);
    EXPECT_EQ(editor().parts[0].label, std::nullopt);
}

TEST_F(SectionBuilderUi, ADraftTypedInMillimetresKeepsItsSizeInMetres) {
    open_built_up();
    choose("I / H profile", "Rectangular");
    type("part_section-width", "150");
    type("part_section-height", "12");
    units.section_dimension = LengthUnit::M;
    ui.run_frames(2);
    click(add_part());
    ASSERT_EQ(editor().parts.size(), 1u);
    EXPECT_EQ(editor().parts[0].shape, (SectionShape{shape::Rectangular{0.15, 0.012}}));
    ui.frame();
    EXPECT_NE(ui.find("1. Rect 0.15×0.012 m · dx 0 · dy 0 m"), nullptr);
}

}  // namespace section_builder_ui_test
}  // namespace qv::gui::editors
