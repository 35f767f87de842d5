// The central view inside the whole frame: switching to 3D ends picks and a member start, and a
// double click on a member opens its member window only with the select tool.

#include "support/harness.hpp"

#include "gui/app/app_fixture.hpp"
#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"

#include <gtest/gtest.h>

namespace qv::gui::testing {
namespace central_view_ui_test {

class CentralViewFrames : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        state = std::make_unique<AppState>(AppState::create(options()));
        state->settings.auto_solve = false;
        document_actions::open_project_path(*state, frame_project());
        ui.set_ui([this] { run_frame(*state, window, false); });
        ui.run_frames(3);
    }
    // The screen point of a model point, from two pointer positions over the canvas.
    Vec2 screen_of(WorldPoint w) {
        const Vec2 p1{600.0f, 400.0f}, p2{700.0f, 450.0f};
        ui.move_pointer(p1);
        ui.frame();
        const WorldPoint w1 = *state->view.pointer_world;
        ui.move_pointer(p2);
        ui.frame();
        const WorldPoint w2 = *state->view.pointer_world;
        const double sx = (p2.x - p1.x) / (w2.x - w1.x);
        const double sy = (p2.y - p1.y) / (w2.y - w1.y);
        return {static_cast<float>(p1.x + (w.x - w1.x) * sx), static_cast<float>(p1.y + (w.y - w1.y) * sy)};
    }
    void double_click_at(Vec2 p) {
        ui.move_pointer(p);
        ui.frame();
        for (int i = 0; i < 2; ++i) {
            ui.press();
            ui.frame();
            ui.release();
            ui.frame();
        }
    }

    UiHarness ui;
    FakeWindow window;
    std::unique_ptr<AppState> state;
};

TEST_F(CentralViewFrames, TheThreeDViewDropsPicksAndAMemberStart) {
    state->pending_pick = CopyBasePick{};
    state->tools.tool = Tool{ToolKind::Member, MemberStart{NodeId{1}}};
    ui.frame();
    EXPECT_TRUE(state->pending_pick);
    state->view.view_3d = true;
    ui.run_frames(2);
    EXPECT_FALSE(state->pending_pick);
    EXPECT_EQ(state->tools.tool, Tool::of(ToolKind::Member));
}

TEST_F(CentralViewFrames, ADoubleClickOpensTheMemberWindowOnlyWithSelect) {
    const Vec2 beam = screen_of({2.0, 3.0});  // the middle of member 2
    const std::uint64_t revision = state->model().revision();
    state->tools.tool = Tool::of(ToolKind::Support);  // a tool whose clicks off a node change nothing
    double_click_at(beam);
    ASSERT_EQ(state->model().revision(), revision);
    EXPECT_FALSE(state->panels.member_window.member);
    ui.run_frames(40);  // past the double-click time: the next clicks count afresh
    state->tools.tool = Tool::of(ToolKind::Select);
    double_click_at(beam);
    EXPECT_EQ(state->panels.member_window.member, MemberId{2});
}

}  // namespace central_view_ui_test
}  // namespace qv::gui::testing
