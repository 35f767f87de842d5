/*
 * Drives the switch to the Results stage in two ways, directly through the state and through the
 * F5 command, and reads the outcome from the state's stage, tool, message log and bottom tab. A
 * solve is not observed directly: growth of the message log stands for it. Models come from the
 * builders in test_models.hpp.
 */
#include "gui/app/app_fixture.hpp"
#include "gui/app/shortcuts.hpp"
#include "test_models.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace stage_test {

using StageSwitch = testing::AppTest;

// Entering Results solves only for missing or out-of-date results and with nothing modal open.
TEST_F(StageSwitch, EnteringResultsSolvesOnlyWhenMissingOrStaleAndNothingModal) {
    const struct {
        const char* name;
        bool solve_first;
        bool break_model;
        bool edit_after;
        bool settings_open;
        bool solves;
    } cases[] = {
        {"not run", false, false, false, false, true},
        {"current", true, false, false, false, false},
        {"stale", true, false, true, false, true},
        {"failed for the live revision", true, true, false, false, false},
        {"failed, then edited", true, true, true, false, true},
        {"settings window open", false, false, false, true, false},
    };
    for (const auto& c : cases) {
        AppState state = AppState::create(options());
        state.model() = testing::cantilever();
        if (c.break_model) {
            // The cantilever holds just material 1, so material 9 leaves the member pointing at
            // nothing and the solve fails.
            Member m = **state.model().member_by_id(MemberId{1});
            m.material_id = MaterialId{9};
            ASSERT_TRUE(state.model().replace_member(m));
        }
        // The solve must come before the edit: the added node then raises the model's revision
        // past the one the result belongs to, which makes it stale.
        if (c.solve_first) state.run_analysis();
        if (c.edit_after) testing::add_node(state.model(), 7.0, 7.0);
        state.windows.settings_window_open = c.settings_open;
        // Counted after the first solve, so its messages are not taken for those of the stage
        // switch.
        const std::size_t before = state.messages.size();
        state.set_workflow_stage(WorkflowStage::Results);
        EXPECT_EQ(state.messages.size() > before, c.solves) << c.name;
        EXPECT_EQ(state.stage, WorkflowStage::Results) << c.name;
        EXPECT_EQ(state.tools.tool.kind, ToolKind::Select) << c.name;
    }
}

TEST_F(StageSwitch, F5SolvesAndThenGoesToResultsWithSelect) {
    AppState state = AppState::create(options());
    testing::FakeWindow window;
    const Command f5{ShortcutCommand::Solve};
    // Starting from Node proves that Select at the end comes from the stage switch.
    state.tools.tool = Tool::of(ToolKind::Node);
    run_shortcut_commands(state, std::span(&f5, 1), window, 0.0);
    EXPECT_EQ(state.stage, WorkflowStage::Geometry);  // nothing to run: no stage change
    EXPECT_EQ(state.panels.bottom_tab, BottomTab::Messages);

    state.model() = testing::cantilever();
    run_shortcut_commands(state, std::span(&f5, 1), window, 0.0);
    EXPECT_EQ(state.stage, WorkflowStage::Results);
    EXPECT_EQ(state.tools.tool.kind, ToolKind::Select);
    EXPECT_EQ(state.panels.bottom_tab, BottomTab::Results);
}

}  // namespace stage_test
}  // namespace qv::gui
