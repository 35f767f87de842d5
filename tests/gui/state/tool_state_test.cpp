/*
 * Checks the editing state behind the tools: their texts, what one cancel undoes, what survives a
 * new project, and how a selection sheds what the model lacks. The tests build their states as
 * local values and pass them to free functions that change them in place, so they share nothing
 * and may run in any order.
 */
#include "gui/state/tool_state.hpp"

#include "support/model_builder.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace tool_state_test {

TEST(ToolTexts, TooltipIsTitleLineBreakHint) {
    EXPECT_EQ(tool_kind::tooltip(ToolKind::Node),
              "Node (N)\nClick the canvas to place a node, or enter exact coordinates.");
    EXPECT_EQ(
        tool_kind::tooltip(ToolKind::Select),
        "Select (Esc)\nClick to select, Shift+click to add or remove, drag a box to select. Del deletes.");
    // Listed in the order of the enumerators, as the loop casts the index 0 to 5 to a ToolKind.
    const char* shortcuts[] = {"Esc", "N", "M", "S", "L", "Q"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(tool_kind::shortcut(static_cast<ToolKind>(k)), shortcuts[k]);
    EXPECT_EQ(tool_kind::label(ToolKind::NodalLoad), "Nodal load");
    EXPECT_EQ(workflow_stage::label(WorkflowStage::Supports), "Supports");
    EXPECT_EQ(workflow_stage::hint(WorkflowStage::Results),
              "Inspect deformed shape, N/V/M diagrams, reactions and tables (4)");
}

TEST(CancelPending, StepsBackOneLevel) {
    struct Case {
        Tool before;
        Tool after;
        bool selection_cleared;
    };
    // Cancelling a half-drawn member takes three steps: the first drops the start node, the second
    // returns to Select, and the third clears the selection. The selection must survive the first
    // two.
    const Case cases[] = {
        {Tool::member_from(NodeId{1}), Tool::of(ToolKind::Member), false},
        {Tool::of(ToolKind::Member), Tool::of(ToolKind::Select), false},
        {Tool::of(ToolKind::MemberLoad), Tool::of(ToolKind::Select), false},
        {Tool::of(ToolKind::Select), Tool::of(ToolKind::Select), true},
    };
    for (const Case& c : cases) {
        ToolState tools;
        tools.tool = c.before;
        Selection selection;
        // Focusing a load also selects its member, so items is not empty before the cancel and the
        // check below can tell cleared from kept.
        selection.focus_member_load(MemberId{2}, MemberLoadId{3});
        tool_state::cancel_pending(tools, selection);
        EXPECT_EQ(tools.tool, c.after);
        EXPECT_EQ(selection.items.empty(), c.selection_cleared);
        EXPECT_EQ(!selection.focused_member_load, c.selection_cleared);
    }
}

TEST(ResetForNewProject, KeepsTheKindOnly) {
    ToolState tools;
    tools.tool = Tool::member_from(qv::Vec2{1, 2});
    tools.nodal_load.fy = 3.0;
    tools.member_profile = MemberProfileId{4};
    tools.load_drag = LoadDrag{};
    tool_state::reset_for_new_project(tools);
    ToolState fresh;
    fresh.tool = Tool::of(ToolKind::Member);
    EXPECT_EQ(tools.tool, fresh.tool);
    EXPECT_EQ(tools.nodal_load, fresh.nodal_load);
    EXPECT_FALSE(tools.member_profile);
    EXPECT_FALSE(tools.load_drag);
}

TEST(SelectionPruning, KeepsItemsWhenOnlyTheFocusedLoadIsGone) {
    // The model has member 2 but neither load 3 nor node 9, so pruning must drop the focus and the
    // node while the member stays selected.
    const Model model = qv::testing::ModelBuilder().node(1, 0, 0).node(2, 1, 0).member(2, 1, 2).model;
    Selection selection;
    selection.focus_member_load(MemberId{2}, MemberLoadId{3});
    selection.insert(SelectionItem::node(NodeId{9}));
    selection::prune_missing(selection, model);
    EXPECT_EQ(selection.items, (std::set{SelectionItem::member(MemberId{2})}));
    EXPECT_FALSE(selection.focused_member_load);
}

}  // namespace tool_state_test
}  // namespace qv::gui
