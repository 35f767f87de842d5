// The 3D view inside the whole frame: V switches to it, F5 shows the deformed shape with its
// ghost and badge, a click on the middle node selects it, Shift+click removes it, Home fits.

#include "support/harness.hpp"

#include "gui/app/app_fixture.hpp"
#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/shell/fonts.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::testing {
namespace central_ui_test {

class CentralView3dTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        state = std::make_unique<AppState>(AppState::create(options()));
        // Results come from F5 alone: no worker analysis moves the drawn shape under the pointer.
        state->settings.auto_solve = false;
        document_actions::open_project_path(*state, QV_TEST_DATA_DIR "/view3d_x_frame.json");
        ASSERT_EQ(state->model().nodes().size(), 5u);
        ui.set_ui([this] { run_frame(*state, window, false); });
        ui.run_frames(2);
        ui.tap_key(Key::V);
        ui.run_frames(2);
        ASSERT_TRUE(state->view.view_3d);
        ASSERT_TRUE(state->view3d_cache.last_rect);
    }
    Vec2 screen_of(viewport3d::Vec3 p) const {
        const auto projected = state->view.view3d.camera.project(p, *state->view3d_cache.last_rect);
        EXPECT_TRUE(projected);
        return projected ? projected->point : Vec2{};
    }

    UiHarness ui;
    FakeWindow window;
    std::unique_ptr<AppState> state;
};

TEST_F(CentralView3dTest, TheMiddleNodeSitsAtTheViewCentreAndClicksSelectIt) {
    const viewport3d::ViewRect rect = *state->view3d_cache.last_rect;
    const Vec2 middle = screen_of({4, 2, 0});
    EXPECT_NEAR(middle.x, rect.center().x, 0.01);
    EXPECT_NEAR(middle.y, rect.center().y, 0.01);
    EXPECT_NE(ui.find("Shaded + edges"), nullptr);

    ASSERT_TRUE(ui.click_at(middle));
    EXPECT_EQ(state->selection.items, (std::set<SelectionItem>{SelectionItem::node(NodeId{2})}));
    ui.set_modifiers({.shift = true});
    ASSERT_TRUE(ui.click_at(middle));
    ui.set_modifiers({});
    EXPECT_TRUE(state->selection.items.empty());

    // A drag orbits; Home fits again.
    const double yaw = state->view.view3d.camera.yaw;
    ui.move_pointer({middle.x + 50, middle.y + 60});
    ui.frame();
    ui.press();
    ui.frame();
    for (int i = 1; i <= 4; ++i) {
        ui.move_pointer({middle.x + 50 + 25.0f * i, middle.y + 60});
        ui.frame();
    }
    ui.release();
    ui.frame();
    EXPECT_NE(state->view.view3d.camera.yaw, yaw);
    EXPECT_TRUE(state->selection.items.empty());
    state->view.view3d.camera.distance *= 3;
    ui.tap_key(Key::Home);
    EXPECT_FALSE(state->view.view3d.fit_pending);
    EXPECT_EQ(state->view.view3d.camera.target, (viewport3d::Vec3{4, 2, 0}));
}

TEST_F(CentralView3dTest, SolveShowsTheDeformedShapeWithGhostAndBadge) {
    EXPECT_EQ(ui.find("Undeformed"), nullptr);
    ui.tap_key(Key::F5);
    ui.run_frames(2);
    ASSERT_EQ(state->results_status(), ResultsStatus::Current);
    // The ghost toggle appears with the deformed shape.
    ASSERT_NE(ui.find("Undeformed"), nullptr);
    EXPECT_TRUE(ui.widget("Undeformed").selected);
    ASSERT_TRUE(ui.click("Undeformed"));
    EXPECT_FALSE(state->view.view3d.ghost);
    // Replacing the project asks for a fit.
    state->view.view3d.fit_pending = false;
    document_actions::open_project_path(*state, QV_TEST_DATA_DIR "/view3d_x_frame.json");
    EXPECT_TRUE(state->view.view3d.fit_pending);
}

}  // namespace central_ui_test
}  // namespace qv::gui::testing
