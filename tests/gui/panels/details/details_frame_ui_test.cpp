// The inspector inside whole frames of the application: its Solve request and the notice's
// clearing by undo and by a new project.

#include "../../app/app_fixture.hpp"
#include "support/harness.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/app/frame.hpp"
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace details_frame_ui_test {

using testing::FakeWindow;
using testing::UiHarness;

class InspectorFrames : public testing::AppTest {
protected:
    void start() {
        state = AppState::create(options());
        document_actions::open_project_path(state, frame_project());
        ui.set_ui([this] { run_frame(state, window, false); });
        ui.run_frames(2);
    }
    UiHarness ui;
    FakeWindow window;
    AppState state;
};

TEST_F(InspectorFrames, SolveIsDroppedWhileABlockingWindowIsOpen) {
    start();
    state.settings.auto_solve = false;  // only the button solves
    LoadCase dead;
    dead.id = LoadCaseId{1};
    dead.name = "Dead";
    ASSERT_TRUE(state.model().add_load_case(dead));
    state.stage = WorkflowStage::Results;
    ui.run_frames(2);
    const std::string solve = icons::with_icon(Icon::Play, "Solve");
    // The modal window covers the button, so its request is made as the frame makes it.
    state.windows.settings_window_open = true;
    perform_inspector_request(state, true);
    EXPECT_EQ(state.results_status(), AnalysisStatus::None);
    state.windows.settings_window_open = false;
    ASSERT_TRUE(ui.click(solve));
    EXPECT_EQ(state.results_status(), AnalysisStatus::Current);
}

TEST_F(InspectorFrames, UndoAndANewProjectClearTheNotice) {
    start();
    state.selection.select_only(SelectionItem::node(NodeId{3}));
    ui.run_frames(2);
    ASSERT_TRUE(ui.enter_text("X", "0"));  // onto node 2 at (0, 3)
    ASSERT_TRUE(state.inspector.notice);
    EXPECT_EQ(state.inspector.notice->text, "Not moved: node 2 is already at that position.");
    ASSERT_TRUE(ui.enter_text("X", "5"));  // a good move clears it
    EXPECT_FALSE(state.inspector.notice);
    EXPECT_EQ(state.model().nodes().at(NodeId{3}).x, 5.0);

    ASSERT_TRUE(ui.enter_text("X", "0"));
    ASSERT_TRUE(state.inspector.notice);
    ui.tap_key(Key::Z, {.ctrl = true});
    EXPECT_FALSE(state.inspector.notice);
    EXPECT_EQ(state.model().nodes().at(NodeId{3}).x, 4.0);

    state.inspector.notice = InspectorNotice{SelectionItem::node(NodeId{3}), "x"};
    document_actions::replace_project(state, Document(Project("Untitled")));
    EXPECT_FALSE(state.inspector.notice);
}

}  // namespace details_frame_ui_test
}  // namespace qv::gui
