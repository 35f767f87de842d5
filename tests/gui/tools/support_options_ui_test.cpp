// The Supports strip's options in the headless harness: what shows at start, Custom and its boxes,
// the angle field and buttons, Remove support, applying to the selection and the 3D view.

#include "support/harness.hpp"
#include "support/model_builder.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/support_options.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace qv::gui::tools {
namespace support_options_ui_test {

using gui::testing::UiHarness;

// Rebuilds the label under which the harness finds a preset's picture button, from the number of
// its enum value. It has to follow the same pattern as the strip.
std::string preset_id(SupportPresetKind kind) {
    return "support_preset_" + std::to_string(static_cast<int>(kind));
}

// Holds the state behind the options; as the callback reads it again in every frame, a direct
// change shows after the next frame.
struct SupportOptionsUi : ::testing::Test {
    UiHarness ui;
    ToolState tools;
    ViewState view;
    // Node 2 is already fixed while 1 and 3 are free, which the test of applying to all three
    // nodes depends on.
    Model model = qv::testing::ModelBuilder().node(1, 0, 0).node(2, 4, 0).node(3, 8, 0).fixed(2).model;
    Selection selection;
    Messages messages;

    SupportOptionsUi() {
        ui.set_ui(gui::testing::in_window(
            [this] { stage_support_options(tools, view, model, selection, messages); }, {1200.0f, 200.0f}));
        ui.run_frames(2);
    }
    // Builds the caption through the translation lookup as the count is part of it; a button
    // showing another count is not found by this label.
    std::string apply_caption(std::size_t count) {
        return icons::with_icon(Icon::Check, i18n::tr_args("tool-apply-to-nodes", {{"count", count}}));
    }
};

TEST_F(SupportOptionsUi, AtStartFixedAndZeroDegreesAreHighlightedAndNothingToApply) {
    EXPECT_TRUE(ui.widget(preset_id(SupportPresetKind::Fixed)).selected);
    EXPECT_EQ(ui.widget(preset_id(SupportPresetKind::Fixed)).tooltip, "Fixed");
    EXPECT_EQ(ui.widget(preset_id(SupportPresetKind::RollerY)).tooltip, "Roller (slides along Y)");
    EXPECT_FALSE(ui.widget(preset_id(SupportPresetKind::Pinned)).selected);
    EXPECT_TRUE(ui.widget("0\u00b0").selected);
    EXPECT_FALSE(ui.widget("90\u00b0").selected);
    EXPECT_NE(ui.find("support_angle"), nullptr);
    // The restraint boxes belong to Custom, so they are absent while Fixed is chosen, and without
    // a selected node there is no apply button either.
    EXPECT_EQ(ui.find("Ux"), nullptr);
    EXPECT_EQ(ui.find(apply_caption(1)), nullptr);
    EXPECT_EQ(ui.widget(icons::with_icon(Icon::Trash2, "Remove support")).tooltip,
              "Click nodes to remove their support");
}

TEST_F(SupportOptionsUi, CustomShowsItsBoxesWhoseTicksLeaveTheToolAlone) {
    ASSERT_TRUE(ui.click("Custom"));
    EXPECT_EQ(tools.tool.kind, ToolKind::Support);
    EXPECT_TRUE(ui.widget("Ux").selected);
    EXPECT_TRUE(ui.widget("Uy").selected);
    EXPECT_FALSE(ui.widget("Rz").selected);
    // Puts Select back by hand, because clicking Custom activated the support tool and would hide
    // whether the tick does so too.
    tools.tool = Tool::of(ToolKind::Select);
    ASSERT_TRUE(ui.click("Rz"));
    EXPECT_TRUE(tools.support_mode.custom.rz);
    EXPECT_EQ(tools.tool.kind, ToolKind::Select);
    // Unlike the tick, choosing a preset activates the tool again, and leaving Custom takes its
    // boxes away.
    ASSERT_TRUE(ui.click(preset_id(SupportPresetKind::Pinned)));
    EXPECT_EQ(tools.support_mode.kind, SupportPresetKind::Pinned);
    EXPECT_EQ(tools.tool.kind, ToolKind::Support);
    EXPECT_EQ(ui.find("Ux"), nullptr);
}

TEST_F(SupportOptionsUi, AngleButtonsAndTypedDegrees) {
    ASSERT_TRUE(ui.click("90\u00b0"));
    EXPECT_EQ(tools.support_angle, std::numbers::pi / 2);
    ui.frame();
    EXPECT_TRUE(ui.widget("90\u00b0").selected);
    EXPECT_FALSE(ui.widget("0\u00b0").selected);

    // Typed into the field: a double click opens the toolkit's text entry; the pause keeps it
    // from pairing with the clicks before.
    const auto type_angle = [&](std::string_view text) {
        ui.run_frames(30);
        ASSERT_TRUE(ui.double_click("support_angle"));
        ui.run_frames(2);
        // Selects and deletes the old number first, so the new text replaces it instead of being
        // added to it.
        ui.tap_key(Key::A, {.ctrl = true});
        ui.tap_key(Key::Backspace);
        ui.type_text(text);
        ui.frame();
        // Enter ends the text entry, and the frame after it lets the strip show the new angle.
        ui.tap_key(Key::Enter);
        ui.frame();
    };
    type_angle("180.0");
    EXPECT_TRUE(ui.widget("180\u00b0").selected);
    type_angle("abc");
    EXPECT_TRUE(ui.widget("180\u00b0").selected);  // not a number: unchanged
    // 720 degrees is limited to 360, which is 2 pi; it is not wrapped round to 0.
    type_angle("720");
    EXPECT_DOUBLE_EQ(tools.support_angle, 2 * std::numbers::pi);  // kept within a full turn
}

TEST_F(SupportOptionsUi, RemoveHidesTheAngleAndApplyingCountsOnlyChangedNodes) {
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Trash2, "Remove support")));
    EXPECT_EQ(tools.support_mode.kind, SupportPresetKind::Remove);
    EXPECT_EQ(tools.tool.kind, ToolKind::Support);
    ui.frame();
    // Removing a support needs no direction, so the angle field and its buttons are left out while
    // Remove is chosen.
    EXPECT_EQ(ui.find("support_angle"), nullptr);
    EXPECT_EQ(ui.find("90\u00b0"), nullptr);

    // Leaves Remove again, so that applying puts fixed supports on the nodes.
    ASSERT_TRUE(ui.click(preset_id(SupportPresetKind::Fixed)));
    for (std::uint64_t n : {1, 2, 3}) selection.insert(SelectionItem::node(NodeId{n}));
    ui.frame();
    // The caption counts the three selected nodes, but node 2 is already fixed, so the message
    // counts the two that changed. Together with the existing support the model ends with three.
    ASSERT_TRUE(ui.click(apply_caption(3)));
    EXPECT_EQ(messages.entries().back().text, "Support updated on 2 nodes.");
    EXPECT_EQ(model.supports().size(), 3u);
}

TEST_F(SupportOptionsUi, TheThreeDViewGreysEverythingAndIgnoresClicks) {
    // A selected node is needed for the apply button to be drawn at all, so that its disabled
    // state can be checked.
    selection.insert(SelectionItem::node(NodeId{1}));
    view.view_3d = true;
    ui.frame();
    // These options stay in place and are greyed, so each label must still be found.
    for (const std::string& label : {preset_id(SupportPresetKind::Pinned), std::string("Custom"),
                                     std::string("support_angle"), std::string("90\u00b0"), apply_caption(1)})
        EXPECT_FALSE(ui.widget(label).enabled) << label;
    // The clicks' results are not checked, since the widgets are disabled. The state must still be
    // the starting one: Fixed, the Select tool and no message.
    ui.click(preset_id(SupportPresetKind::Pinned));
    ui.click(apply_caption(1));
    EXPECT_EQ(tools.support_mode.kind, SupportPresetKind::Fixed);
    EXPECT_EQ(tools.tool.kind, ToolKind::Select);
    EXPECT_TRUE(messages.entries().empty());
}

}  // namespace support_options_ui_test
}  // namespace qv::gui::tools
