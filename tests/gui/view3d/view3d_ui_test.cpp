// The 3D view in the headless harness: toolbar clicks, orbit drags, clicks on nodes and the
// toolbar area swallowing presses.

#include "support/harness.hpp"

#include "core/model/model.hpp"
#include "gui/view3d/view3d.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <numbers>

namespace qv::viewport3d {
namespace view3d_ui_test {

// Runs the real paint function in a headless ImGui window on a small model. The constructor builds
// the model, installs the window code and runs the first frames; each test then sends pointer
// input and reads the view state, the last response and the click count.
class View3dUiTest : public ::testing::Test {
protected:
    View3dUiTest() {
        Section rect;
        rect.id = SectionId{1};
        rect.name = "R";
        rect.shape = shape::Rectangular{0.2, 0.3};
        EXPECT_TRUE(model.add_section(rect).has_value());
        // Three nodes along x; the middle one sits at the centre of the box.
        for (std::uint64_t i = 1; i <= 3; ++i) {
            Node n;
            n.id = NodeId{i};
            // The nodes stand at x = 0, 4 and 8, so node 2 is at the centre of the box, and the
            // two members below meet there.
            n.x = 4.0 * static_cast<double>(i - 1);
            n.y = 2.0;
            EXPECT_TRUE(model.add_node(n).has_value());
        }
        for (std::uint64_t i = 1; i <= 2; ++i) {
            Member m;
            m.id = MemberId{i};
            m.start_node = NodeId{i};
            m.end_node = NodeId{i + 1};
            m.material_id = MaterialId{1};
            m.section_id = SectionId{1};
            EXPECT_TRUE(model.add_member(m).has_value());
        }
        // The lambda reads the fixture's fields anew in each frame, so a test can change them
        // between frames and see the effect in the next one.
        ui.set_ui([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({1280, 800});
            // Without decoration there is no title bar or scrollbar, so the view's rectangle is
            // the window less its padding; view_rect relies on this.
            ImGui::Begin("central", nullptr, ImGuiWindowFlags_NoDecoration);
            const View3dInput input{model,
                                    {},
                                    true,
                                    selected_nodes,
                                    selected_members,
                                    colors_by_section,
                                    through,
                                    default_colors(false),
                                    true,
                                    true};
            response = paint(view, input, cache);
            // The response is overwritten in each frame, so a click would be lost once further
            // frames run. The counter keeps it.
            if (response.clicked) ++clicks;
            ImGui::End();
        });
        // The view must have been fitted and the toolbar drawn before a test projects points or
        // looks for a button.
        ui.run_frames(3);
    }
    // Where a world point lands with the current camera and the view's rectangle.
    gui::Vec2 screen_of(Vec3 p) const {
        const auto projected = view.camera.project(p, view_rect());
        // EXPECT does not end the function, so a failed projection is reported here and a zero
        // point is returned in place of reading an empty optional.
        EXPECT_TRUE(projected);
        return projected ? projected->point : gui::Vec2{};
    }
    // Has to agree with the window position and size set in the constructor: 1280 − 8 = 1272 and
    // 800 − 8 = 792. If they drift apart, screen_of aims at the wrong pixels.
    ViewRect view_rect() const { return {{8, 8}, {1272, 792}}; }  // the window padding

    Model model;
    std::set<NodeId> selected_nodes;
    std::set<MemberId> selected_members;
    std::map<SectionId, gui::Color> colors_by_section;
    std::map<NodeId, MemberId> through;
    ViewState3d view;
    View3dCache cache;
    View3dResponse response;
    int clicks = 0;
    // Declared last, so it is destroyed first, while the fields that its lambda uses through this
    // are still alive.
    gui::testing::UiHarness ui;
};

TEST_F(View3dUiTest, FirstFrameFitsAndTheToolbarShows) {
    EXPECT_FALSE(view.fit_pending);
    // The nodes span x from 0 to 8 at y = 2, so the fit aims at (4, 2, 0).
    EXPECT_EQ(view.camera.target, (Vec3{4, 2, 0}));
    for (const char* label : {"Wireframe", "Shaded", "Shaded + edges", "Real 1×", "2×", "10×", "Auto",
                              "Miter", "Overlap", "Iso", "Front", "Top", "Side", "Ortho"})
        EXPECT_NE(ui.find(label), nullptr) << label;
    EXPECT_EQ(ui.find("Undeformed"), nullptr);  // only while a deformed shape is shown
    EXPECT_TRUE(ui.widget("Shaded + edges").selected);
    EXPECT_TRUE(ui.widget("Real 1×").selected);
}

TEST_F(View3dUiTest, ToolbarControlsAreImmediate) {
    ASSERT_TRUE(ui.click("Top"));
    EXPECT_EQ(view.camera.yaw, 0.0);
    EXPECT_EQ(view.camera.pitch, std::numbers::pi / 2);
    // The button shows the current projection and a click switches to the other one, so the label
    // reads Persp only after another frame has been drawn.
    ASSERT_TRUE(ui.click("Ortho"));
    EXPECT_TRUE(view.camera.perspective);
    ui.frame();
    EXPECT_NE(ui.find("Persp"), nullptr);
    ASSERT_TRUE(ui.click("Persp"));
    EXPECT_FALSE(view.camera.perspective);
    ASSERT_TRUE(ui.click("Wireframe"));
    EXPECT_EQ(view.style, DrawStyle::Wireframe);
    ASSERT_TRUE(ui.click("5×"));
    EXPECT_EQ(view.profile_scale, 5.0);
    ASSERT_TRUE(ui.click("Miter"));
    EXPECT_EQ(view.joints, JointStyle::Miter);
    // Clicks on the toolbar never reach the view.
    EXPECT_EQ(clicks, 0);
}

TEST_F(View3dUiTest, ClickOnTheMiddleNodeAndDragOrbits) {
    const gui::Vec2 middle = screen_of({4, 2, 0});
    ASSERT_TRUE(ui.click_at(middle));
    EXPECT_EQ(clicks, 1);
    // Both members also pass through this point, yet the node is the one hovered.
    EXPECT_EQ(response.hover, (Hover{HoverKind::Node, 2}));

    const double yaw = view.camera.yaw;
    // The drag starts 100 points below the node, and the frame before the press lets the view see
    // the pointer there first.
    ui.move_pointer({middle.x, middle.y + 100});
    ui.frame();
    ui.press();
    ui.frame();
    for (int i = 1; i <= 5; ++i) {
        // The pointer moves sideways only, 20 points a frame up to 100, which has to turn the yaw.
        ui.move_pointer({middle.x + 20.0f * i, middle.y + 100});
        ui.frame();
        EXPECT_EQ(response.hover, Hover{}) << "nothing is hovered while orbiting";
    }
    ui.release();
    // A click would be reported in the frame that sees the release, so that frame must run before
    // the count is checked. The 1 comes from the click on the node.
    ui.frame();
    EXPECT_NE(view.camera.yaw, yaw);
    EXPECT_EQ(clicks, 1);  // a drag is no click
}

TEST_F(View3dUiTest, PressesOverTheToolbarBackgroundDoNotOrbit) {
    const gui::RecordedWidget& top = ui.widget("Top");
    // The gap right of the last preset button, still inside the toolbar.
    const gui::Vec2 gap{top.rect.max.x + 2.0f, (top.rect.min.y + top.rect.max.y) / 2};
    const double yaw = view.camera.yaw;
    ui.move_pointer(gap);
    ui.frame();
    ui.press();
    ui.frame();
    // The pointer leaves the toolbar with the button held and ends far inside the view. What
    // counts is where the press began, so even this long movement must leave the yaw exactly as it
    // was.
    ui.move_pointer({gap.x + 150, gap.y + 200});
    ui.frame();
    ui.release();
    ui.frame();
    EXPECT_EQ(view.camera.yaw, yaw);
    EXPECT_EQ(clicks, 0);
}

}  // namespace view3d_ui_test
}  // namespace qv::viewport3d
