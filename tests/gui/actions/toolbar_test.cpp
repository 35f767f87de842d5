// The toolbar's texts, stage colours, spacing rule and stage clicks.

#include "gui/actions/toolbar.hpp"

#include "gui/i18n/i18n.hpp"

#include <gtest/gtest.h>

namespace qv::gui::toolbar {
namespace toolbar_test {

// Sets English before a test runs, because the expected names and tooltips are compared with
// English text.
class Toolbar : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_language(i18n::Language::En); }
    ViewState view;
    bool auto_solve = false;
};

// The limit itself belongs to the wide side: 1040 keeps the theme's 6 and 8, while 1039.9 already
// gives 4 and 5, so the width is not rounded before the comparison. The vertical padding stays at
// the theme's 4 in both.
TEST_F(Toolbar, TheRowNarrowsBelow1040AvailablePixels) {
    const RowSpacing theme{6.0f, {8.0f, 4.0f}};
    const struct {
        float width;
        float item;
        float pad_x;
    } cases[] = {{1039.0f, 4.0f, 5.0f}, {1039.9f, 4.0f, 5.0f}, {1040.0f, 6.0f, 8.0f}, {1600.0f, 6.0f, 8.0f}};
    for (const auto& c : cases) {
        const RowSpacing s = row_spacing(c.width, theme);
        EXPECT_EQ(s.item_spacing_x, c.item) << c.width;
        EXPECT_EQ(s.frame_padding.x, c.pad_x) << c.width;
        EXPECT_EQ(s.frame_padding.y, 4.0f);
    }
}

// The second argument of stage_color picks the dark palette. For the outline, 0x23 is 35 and 35 ×
// 0.45 = 15.75 gives 16, while the opaque alpha 255 × 0.45 = 114.75 gives 115. Alpha is scaled
// with the colours, so the result is a premultiplied colour.
TEST_F(Toolbar, StageButtonsTakeTheStageColoursAndTheOthersAFadedOutline) {
    const struct {
        WorkflowStage stage;
        std::uint32_t light, dark;
        Icon icon;
    } cases[] = {
        {WorkflowStage::Geometry, 0x2364c8, 0x5fa5ff, Icon::Spline},
        {WorkflowStage::Supports, 0x149169, 0x41cda0, Icon::Triangle},
        {WorkflowStage::Loads, 0xd25f19, 0xf59146, Icon::ArrowDownToLine},
        {WorkflowStage::Results, 0x8246cd, 0xaf7dff, Icon::Table},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stage_color(c.stage, false), Color::hex(c.light));
        EXPECT_EQ(stage_color(c.stage, true), Color::hex(c.dark));
        EXPECT_EQ(stage_icon(c.stage), c.icon);
    }
    // 0.45 of every channel, rounded: #2364c8 → (16, 45, 90, 115).
    EXPECT_EQ(stage_outline(Color::hex(0x2364c8)), Color::premultiplied(16, 45, 90, 115));

    const ToolbarContext context{std::nullopt, std::nullopt, view, auto_solve, WorkflowStage::Loads};
    const ToolbarModel m = toolbar_model(context, false);
    // Checks both directions: the Loads button is marked as current and the other stages are not.
    for (const StageButton& b : m.stages) EXPECT_EQ(b.current, b.stage == WorkflowStage::Loads);
    EXPECT_EQ(m.stages[2].name, "Loads");
    EXPECT_EQ(m.stages[2].glyph, icons::glyph_text(Icon::ArrowDownToLine));
    // A click on the stage already shown asks for nothing, so it cannot trigger the work of a
    // stage switch again.
    EXPECT_EQ(stage_click(WorkflowStage::Loads, WorkflowStage::Loads), ToolbarAction::None);
    EXPECT_EQ(stage_click(WorkflowStage::Results, WorkflowStage::Loads), ToolbarAction::Results);
}

TEST_F(Toolbar, TooltipsNameTheirKeysAndTheHistorySteps) {
    // Without history labels both buttons are disabled and their tooltips fall back to the bare
    // verb and key.
    ToolbarContext context{std::nullopt, std::nullopt, view, auto_solve, WorkflowStage::Geometry};
    ToolbarModel m = toolbar_model(context, false);
    EXPECT_FALSE(m.undo.enabled);
    EXPECT_EQ(m.undo.tooltip, "Undo (Ctrl+Z)");
    EXPECT_FALSE(m.redo.enabled);
    EXPECT_EQ(m.redo.tooltip, "Redo (Ctrl+Y)");
    // Hints looked up through tr follow the translation file, so these lines pin down just the key
    // added at the end.
    EXPECT_EQ(m.solve_hint, i18n::tr("toolbar-solve-hint") + " (F5)");
    EXPECT_EQ(m.fit.tooltip, i18n::tr("toolbar-fit-hint") + " (Home)");
    EXPECT_EQ(m.view_hint, i18n::tr("toolbar-view-mode-hint") + " (V)");
    EXPECT_EQ(m.zoom_in.tooltip, "Zoom in");
    EXPECT_EQ(m.view_2d, icons::glyph_text(Icon::Square) + "  2D");
    EXPECT_EQ(m.solve, icons::glyph_text(Icon::Play) + "  Solve");

    // A label enables its button and goes between the verb and the key, as in "Undo", "add node
    // 3", "(Ctrl+Z)".
    context.undo_label = "add node 3";
    context.redo_label = "move node 1";
    m = toolbar_model(context, false);
    EXPECT_TRUE(m.undo.enabled);
    EXPECT_EQ(m.undo.tooltip, "Undo add node 3 (Ctrl+Z)");
    EXPECT_EQ(m.redo.tooltip, "Redo move node 1 (Ctrl+Y)");
}

TEST_F(Toolbar, TheShowPopupHoldsSixToggles) {
    const auto list = view_toggle_list();
    std::vector<std::string> ids;
    for (const ViewToggle& t : list) ids.push_back(t.label_id);
    // The order counts too, since the vectors are compared element by element.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"menu-view-grid", "menu-view-node-labels", "menu-view-member-labels",
                                        "menu-view-dimensions", "menu-view-callouts", "toolbar-show-loads"}));
    // The flag is a pointer to a member of ViewState, so this ties the last entry to the field it
    // switches.
    EXPECT_EQ(list[5].flag, &ViewState::show_loads);
}

}  // namespace toolbar_test
}  // namespace qv::gui::toolbar
