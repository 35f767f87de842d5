// The canvas in a real ImGui frame: scripted pointer input reaches the frame as pans, clicks,
// wheel zoom and load drags.

#include "support/harness.hpp"

#include "gui/canvas/canvas_frame.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>

namespace qv::gui::testing {
namespace canvas_ui_test {

using viewport::canvas::CanvasContext;
using viewport::canvas::CanvasResponse;
using viewport::canvas::LoadHit;
using viewport::canvas::LoadHitKind;

struct CanvasScene {
    Model model;
    ViewState view;
    DisplayUnits units;
    CanvasResponse last;
    std::optional<NodeId> context_node;
    std::optional<LoadHit> load_drag;
    bool box_seen = false;

    CanvasScene() {
        for (std::uint64_t id : {1u, 2u}) {
            Node n;
            n.id = NodeId{id};
            n.x = id == 1 ? -5.0 : 5.0;
            (void)model.add_node(n);
        }
        LoadCase lc;
        lc.id = LoadCaseId{1};
        lc.name = "L";
        (void)model.add_load_case(lc);
        NodalLoad load;
        load.id = NodalLoadId{1};
        load.load_case_id = lc.id;
        load.node_id = NodeId{1};
        load.fy = -1000.0;
        (void)model.add_nodal_load(load);
        view.fit_pending = false;
        view.center = {0.0, 0.0};
        view.zoom = 10.0;
    }

    // A 200 × 200 canvas at (100, 100): (x, y) m is (200 + 10x, 200 − 10y) on the screen.
    void draw() {
        ImGui::SetNextWindowPos({100, 100});
        ImGui::SetNextWindowSize({200, 200});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
        ImGui::Begin("canvas_test", nullptr, ImGuiWindowFlags_NoDecoration);
        const CanvasContext context{&units, *model.load_case_by_id(LoadCaseId{1}),
                                    NodalLoadDisplay::Resultant, nullptr, false};
        last = viewport::canvas::show(view, model, Selection{}, viewport::canvas::HoverMode::Select, context);
        if (last.context_node) context_node = last.context_node;
        if (last.load_drag) load_drag = last.load_drag;
        if (last.drag_box) box_seen = true;
        last.painter.reset();
        ImGui::End();
        ImGui::PopStyleVar();
    }
};

TEST(CanvasUi, SecondaryDragPansAndSecondaryClickSetsTheContextNode) {
    UiHarness ui;
    CanvasScene scene;
    ui.set_ui([&] { scene.draw(); });
    ui.move_pointer({250, 250});
    ui.run_frames(2);
    ui.press(1);
    ui.frame();
    for (int i = 1; i <= 4; ++i) {
        ui.move_pointer({250.0f - 5.0f * static_cast<float>(i), 250.0f});
        ui.frame();
    }
    ui.release(1);
    ui.frame();
    // The pan starts once the press moved past the drag threshold: the last 15 px of the 20 px
    // to the left move the view 1.5 m to the right.
    EXPECT_NEAR(scene.view.center.x, 1.5, 1e-9);
    EXPECT_FALSE(scene.context_node);
    EXPECT_EQ(scene.last.cursor, CursorShape::Default);

    CanvasScene fresh;
    ui.set_ui([&] { fresh.draw(); });
    ui.move_pointer({152, 201});  // 2.2 px from node 1 at (150, 200)
    ui.frame();
    ui.press(1);
    ui.frame();
    ui.release(1);
    ui.frame();
    EXPECT_EQ(fresh.context_node, NodeId{1});
    EXPECT_EQ(fresh.view.center, (WorldPoint{0.0, 0.0}));
}

TEST(CanvasUi, WheelZoomsAboutThePointer) {
    UiHarness ui;
    CanvasScene scene;
    ui.set_ui([&] { scene.draw(); });
    ui.move_pointer({250, 150});
    ui.run_frames(2);
    ui.wheel(2.0f);
    ui.frame();
    EXPECT_NEAR(scene.view.zoom, 10.0 * std::exp(0.0015 * 100.0), 1e-9);  // two notches of 50 points
    // The model point (5, 5) m stays under the pointer.
    const WorldPoint under = CanvasTransform::of(scene.view, scene.last.rect).to_world({250, 150});
    EXPECT_NEAR(under.x, 5.0, 1e-9);
    EXPECT_NEAR(under.y, 5.0, 1e-9);
}

TEST(CanvasUi, PrimaryDragOnANodalLoadGrabsItInsteadOfABox) {
    UiHarness ui;
    CanvasScene scene;
    ui.set_ui([&] { scene.draw(); });
    ui.move_pointer({150, 175});  // on the arrow above node 1 (from (150, 154) to (150, 196))
    ui.run_frames(2);
    EXPECT_EQ(scene.last.cursor, CursorShape::OpenHand);
    ui.press(0);
    ui.frame();
    for (int i = 1; i <= 3; ++i) {
        ui.move_pointer({150.0f + 5.0f * static_cast<float>(i), 175.0f});
        ui.frame();
    }
    EXPECT_EQ(scene.load_drag, (LoadHit{LoadHitKind::Nodal, 1}));
    EXPECT_FALSE(scene.box_seen);
    ui.release(0);
    ui.frame();

    CanvasScene empty_spot;
    ui.set_ui([&] { empty_spot.draw(); });
    ui.move_pointer({260, 260});
    ui.run_frames(2);
    ui.press(0);
    ui.frame();
    for (int i = 1; i <= 3; ++i) {
        ui.move_pointer({260.0f + 6.0f * static_cast<float>(i), 262.0f});
        ui.frame();
    }
    EXPECT_FALSE(empty_spot.load_drag);
    EXPECT_TRUE(empty_spot.box_seen);
    ui.release(0);
    ui.frame();
}

}  // namespace canvas_ui_test
}  // namespace qv::gui::testing
