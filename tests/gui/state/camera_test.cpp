/*
 * Checks the orbit camera of the 3D view with numbers worked out by hand: projection to the
 * screen, clipping near the eye, zoom, orbit, pan and fitting a box. The camera turns a point into
 * a screen position and a depth along its line of sight, and its movements are tested mostly by
 * projecting known points before and after. The last tests cover the layer above, where requests
 * wait in the view state until they are applied in a fixed order, and where pointer gestures
 * become camera moves. Bad numbers must leave the camera as it was throughout.
 */
#include "gui/state/camera.hpp"
#include "core/numbers.hpp"
#include "gui/state/view_state3d.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace qv::viewport3d {
namespace camera_test {

constexpr double kPi = std::numbers::pi;
// The rectangle does not start at the origin, so a projection that forgot to add its corner would
// miss the expected centre.
const ViewRect kRect{100.0f, 50.0f, 900.0f, 650.0f};  // 800 × 600, centre (500, 350)

// With both angles at zero, world x points right on the screen, y points up and the eye sits on
// the positive z axis, 20 from the target. Expected values can then be written down directly.
OrbitCamera front() {
    OrbitCamera c;
    c.yaw = 0.0;
    c.pitch = 0.0;
    return c;
}

// The yaw is a quarter of pi and the pitch is atan(1/√2), about 35.26 degrees, the angles at which
// the three axes look equally long.
TEST(OrbitCamera, DefaultsAreTheIsometricOrthographicView) {
    const OrbitCamera c;
    EXPECT_EQ(c.yaw, 0.7853981633974483);
    EXPECT_EQ(c.pitch, 0.6154797086703875);
    EXPECT_EQ(c.distance, 20.0);
    EXPECT_EQ(c.target, (Vec3{0, 0, 0}));
    EXPECT_FALSE(c.perspective);
    const ViewState3d v;
    // A new view starts with a fit waiting, so the first time requests are applied the camera
    // frames the model.
    EXPECT_TRUE(v.fit_pending);
    EXPECT_TRUE(v.ghost);
    EXPECT_EQ(v.profile_scale, 1.0);
    EXPECT_EQ(v.style, DrawStyle::ShadedEdges);
    EXPECT_EQ(v.joints, JointStyle::Auto);
    EXPECT_FALSE(v.pending_zoom);
    EXPECT_FALSE(v.pending_target);
}

TEST(OrbitCamera, DefaultProjectionIsSymmetricAboutTheVerticalCentreLine) {
    for (bool perspective : {false, true}) {
        OrbitCamera c;
        c.perspective = perspective;
        const auto x = c.project({1, 0, 0}, kRect);
        const auto z = c.project({0, 0, 1}, kRect);
        ASSERT_TRUE(x && z);
        const float cx = kRect.center().x;
        EXPECT_GT(x->point.x - cx, 0.0f);
        // At a yaw of 45 degrees the x and z axes mirror each other, so their offsets from the
        // centre line are equal and opposite, and both points have the same height.
        EXPECT_NEAR(x->point.x - cx, -(z->point.x - cx), 1e-4) << perspective;
        EXPECT_FLOAT_EQ(x->point.y, z->point.y);
    }
}

TEST(OrbitCamera, FrontViewProjectsLikeTheEditor) {
    OrbitCamera c = front();
    c.target = {2, 1, 0};
    const double s0 = c.ortho_scale(kRect);
    // Half the height, 300 pixels, covers tan(20°) times the distance, 0.364 × 20 = 7.28 units, so
    // one unit is about 41.2 pixels. The point (5, 1) lies 3 units right of the target and lands
    // near x = 623.6.
    EXPECT_DOUBLE_EQ(s0, 600.0 * 0.5 / (0.36397023426620234 * 20.0));
    struct Case {
        double x, y;
    };
    for (const Case k : {Case{2, 1}, Case{5, 1}, Case{2, -3}, Case{-4.5, 7.25}}) {
        const auto p = c.project({k.x, k.y, 0}, kRect);
        ASSERT_TRUE(p);
        EXPECT_FLOAT_EQ(p->point.x, static_cast<float>(500.0 + s0 * (k.x - 2)));
        // Screen y grows downwards, hence the minus sign: the point at y = -3 is 4 units below the
        // target and lands near 514.8.
        EXPECT_FLOAT_EQ(p->point.y, static_cast<float>(350.0 - s0 * (k.y - 1)));
        EXPECT_DOUBLE_EQ(p->depth, 20.0);
    }
    // Perspective and orthographic agree on the target plane.
    c.perspective = true;
    const auto p = c.project({5, 1, 0}, kRect);
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->point.x, static_cast<float>(500.0 + s0 * 3));
}

// Depth here is 20 - z and perspective needs at least 0.02 of it. So z = 19.97 with depth 0.03 is
// visible, while 19.99 with depth 0.01 is not. Perspective divides by depth, which orthographic
// projection does not, so the latter accepts even points behind the eye.
TEST(OrbitCamera, NearLimitOnlyInPerspective) {
    OrbitCamera c = front();  // eye at z = 20 looking along −z
    struct Case {
        double z;
        bool ortho_visible, persp_visible;
    };
    for (const Case k : {Case{0, true, true}, Case{19.97, true, true}, Case{19.99, true, false},
                         Case{20, true, false}, Case{25, true, false}}) {
        c.perspective = false;
        EXPECT_EQ(c.project({0, 0, k.z}, kRect).has_value(), k.ortho_visible) << k.z;
        c.perspective = true;
        EXPECT_EQ(c.project({0, 0, k.z}, kRect).has_value(), k.persp_visible) << k.z;
    }
    c.perspective = false;
    const auto behind = c.project({0, 0, 25}, kRect);
    ASSERT_TRUE(behind);
    EXPECT_DOUBLE_EQ(behind->depth, -5.0);
    // Coordinates that are not finite give no point even in orthographic mode, where depth alone
    // rejects nothing.
    EXPECT_FALSE(c.project({kNaN, 0, 0}, kRect));
    EXPECT_FALSE(c.project({kInf, 0, 0}, kRect));
}

TEST(OrbitCamera, SegmentsAreClippedAtTheNearLimit) {
    OrbitCamera c = front();
    c.perspective = true;
    // One end behind the eye: cut where depth = 0.02 and keep the visible part.
    const auto cut = c.project_segment({1, 0, 0}, {1, 0, 30}, kRect);
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(cut->first.depth, 20.0);
    // The segment runs from depth 20 to depth -10 and is cut at z = 19.98, where the depth is
    // 0.02.
    EXPECT_DOUBLE_EQ(cut->second.depth, 0.02);
    const auto reversed = c.project_segment({1, 0, 30}, {1, 0, 0}, kRect);
    ASSERT_TRUE(reversed);
    // Clipping keeps the direction of the segment: given the other way round, the cut end comes
    // first and lies on the same screen point.
    EXPECT_DOUBLE_EQ(reversed->first.depth, 0.02);
    EXPECT_EQ(reversed->first.point, cut->second.point);
    // Both behind: none. Orthographic: never clipped.
    EXPECT_FALSE(c.project_segment({0, 0, 21}, {1, 0, 30}, kRect));
    c.perspective = false;
    const auto whole = c.project_segment({1, 0, 0}, {1, 0, 30}, kRect);
    ASSERT_TRUE(whole);
    EXPECT_DOUBLE_EQ(whole->second.depth, -10.0);
}

TEST(OrbitCamera, SegmentsWithANonFiniteCoordinateAreNone) {
    for (bool perspective : {false, true}) {
        OrbitCamera c;
        c.perspective = perspective;
        EXPECT_FALSE(c.project_segment({kNaN, 0, 0}, {1, 1, 0}, kRect));
        EXPECT_FALSE(c.project_segment({0, 0, 0}, {1, kNaN, 0}, kRect));
        EXPECT_FALSE(c.project_segment({0, 0, -kInf}, {1, 1, 0}, kRect));
        // The finite segment is the control; it shows that the rejections above come from the bad
        // coordinate and not from the camera set-up.
        EXPECT_TRUE(c.project_segment({0, 0, 0}, {1, 1, 0}, kRect));
    }
}

// The factor divides the distance, so 2 gives 10 and 0.5 gives 40. A factor of 1e9 would give 2e-8
// and stops at 0.001; 1e-12 would give 2e13 and stops at 1e7. Factors that are zero, negative or
// not finite change nothing.
TEST(OrbitCamera, ZoomIgnoresBadFactorsAndStopsAtTheLimits) {
    struct Case {
        double factor;
        double distance;
    };
    for (const Case k :
         {Case{0.0, 20.0}, Case{-2.0, 20.0}, Case{kNaN, 20.0}, Case{kInf, 20.0}, Case{-kInf, 20.0},
          Case{2.0, 10.0}, Case{0.5, 40.0}, Case{1e9, 0.001}, Case{1e-12, 1e7}}) {
        OrbitCamera c;
        c.target = {1, 2, 3};
        // The pointer is off centre, so an accepted zoom would shift the target; the check below
        // shows that a refused one does not.
        c.zoom_at(ScreenPoint{200, 100}, kRect, k.factor);
        EXPECT_DOUBLE_EQ(c.distance, k.distance) << k.factor;
        EXPECT_TRUE(is_finite(c.target));
        if (k.distance == 20.0) {
            EXPECT_EQ(c.target, (Vec3{1, 2, 3}));
        }
    }
}

TEST(OrbitCamera, ZoomKeepsThePointUnderThePointer) {
    for (bool perspective : {false, true}) {
        OrbitCamera c;
        c.perspective = perspective;
        c.target = {3, 2, 0};
        // The target-plane point under the pointer before the zoom...
        const ScreenPoint pointer{640, 270};
        const double s0 = c.ortho_scale(kRect);
        // Undoes the projection for a point on the target plane. The pointer is 140 pixels right
        // of the centre and 80 above it, which at 41.2 pixels per unit is about 3.40 units right
        // and 1.94 up.
        const Vec3 under = c.target + ((640.0 - 500.0) / s0) * c.right() - ((270.0 - 350.0) / s0) * c.up();
        c.zoom_at(pointer, kRect, 1.7);
        const auto p = c.project(under, kRect);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->point.x, pointer.x, 1e-3);
        EXPECT_NEAR(p->point.y, pointer.y, 1e-3);
    }
    OrbitCamera centred;
    centred.target = {3, 2, 0};
    // At the centre there is no offset to make up for, so the target must stay exactly the same,
    // not just nearly.
    centred.zoom_at(kRect.center(), kRect, 3.0);
    EXPECT_EQ(centred.target, (Vec3{3, 2, 0}));
    OrbitCamera no_pointer;
    // Without a pointer the zoom is about the centre: the target stays and the distance becomes 20
    // / 4 = 5.
    no_pointer.zoom_at(std::nullopt, kRect, 4.0);
    EXPECT_EQ(no_pointer.target, (Vec3{0, 0, 0}));
    EXPECT_DOUBLE_EQ(no_pointer.distance, 5.0);
}

TEST(OrbitCamera, OrbitWrapsYawAndClampsPitch) {
    struct Case {
        double yaw, pitch;
        float dx, dy;
    };
    // The tiny 1e-18 drag is the awkward case: it makes the yaw a hair below zero, and adding a
    // full turn rounds to exactly 2π, which lies outside the half-open range. The other rows cover
    // many turns and both pitch stops.
    for (const Case k :
         {Case{0.0, 0.0, 100000.0f, 0.0f}, Case{0.0, 0.0, -123456.0f, 0.0f}, Case{0.0, 0.0, 1e-18f, 0.0f},
          Case{6.28, 0.0, -1.0f, 1e6f}, Case{1.0, 1.0, 0.0f, -1e6f}}) {
        OrbitCamera c;
        c.yaw = k.yaw;
        c.pitch = k.pitch;
        c.orbit(k.dx, k.dy);
        EXPECT_GE(c.yaw, 0.0);
        EXPECT_LT(c.yaw, 2 * kPi);
        EXPECT_GE(c.pitch, -kPi / 2);
        EXPECT_LE(c.pitch, kPi / 2);
    }
    OrbitCamera c;
    c.orbit(0.0f, 1e6f);
    EXPECT_EQ(c.pitch, 1.5707963267948966);
    c.orbit(0.0f, -1e7f);
    EXPECT_EQ(c.pitch, -1.5707963267948966);
    OrbitCamera r;
    r.yaw = 1.0;
    r.orbit(10.0f, 5.0f);  // dragging right turns the model right, dragging down raises the eye
    // One pixel turns the camera by 0.008 radians, so 10 pixels give 0.08 and 5 pixels give 0.04.
    // Yaw falls as the pointer goes right, while pitch rises as it goes down.
    EXPECT_DOUBLE_EQ(r.yaw, 1.0 - 0.08);
    EXPECT_DOUBLE_EQ(r.pitch, 0.6154797086703875 + 0.04);
    // A drag that is not a number is dropped; otherwise it would spoil the angles for good, since
    // later drags add to them.
    r.orbit(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_DOUBLE_EQ(r.yaw, 1.0 - 0.08);
}

TEST(OrbitCamera, PanMovesTargetPlanePointsWithThePointer) {
    for (bool perspective : {false, true}) {
        OrbitCamera c;
        c.perspective = perspective;
        c.target = {1, 2, 0};
        // Points of the target plane: the target and a point off to its right and up.
        const Vec3 on_plane = c.target + 2.0 * c.right() - 1.5 * c.up();
        const auto t0 = c.project(c.target, kRect);
        const auto p0 = c.project(on_plane, kRect);
        c.pan(30.0f, -12.0f, kRect);
        // Projects the old target position as a fixed world point. The camera's own target has
        // moved with the pan and would still show at the centre.
        const auto t1 = c.project({1, 2, 0}, kRect);
        const auto p1 = c.project(on_plane, kRect);
        ASSERT_TRUE(t0 && p0 && t1 && p1);
        EXPECT_NEAR(t1->point.x - t0->point.x, 30.0f, 1e-3) << perspective;
        EXPECT_NEAR(t1->point.y - t0->point.y, -12.0f, 1e-3) << perspective;
        EXPECT_NEAR(p1->point.x - p0->point.x, 30.0f, 1e-3) << perspective;
        EXPECT_NEAR(p1->point.y - p0->point.y, -12.0f, 1e-3) << perspective;
    }
}

// The distance is the radius of the box's bounding sphere, enlarged by 1.1, over the sine of the
// smaller half angle. For the 11 by 7 box that is 7.17, which gives about 21 in the wide view,
// where the vertical 20 degrees are smaller, and about 89 in the tall one, where the horizontal
// angle is.
TEST(OrbitCamera, FitUsesTheSmallerHalfAngle) {
    const double sin20 = std::sin(0.3490658503988659);
    struct Case {
        ViewBox box;
        ViewRect rect;
        Vec3 target;
        double distance;
    };
    const ViewBox empty{{-1, -1, 0}, {10, 6, 0}};
    const double r_empty = std::hypot(11.0, 7.0) / 2 * 1.1;
    const ViewRect wide{0, 0, 4000, 300};
    const ViewRect tall{0, 0, 200, 900};
    const double half_tall = std::atan(200.0 / 900.0 * 0.36397023426620234);
    // The remaining rows are limits. A point or a box of 1e-10 is treated as having radius 1, the
    // huge box stops at distance 1e7, and a rectangle of no size is taken as square.
    for (const Case& k : {Case{empty, wide, {4.5, 2.5, 0}, r_empty / sin20},
                          Case{empty, tall, {4.5, 2.5, 0}, r_empty / std::sin(half_tall)},
                          Case{{{2, 3, 0}, {2, 3, 0}}, wide, {2, 3, 0}, 1.1 / sin20},
                          Case{{{0, 0, 0}, {1e-10, 0, 0}}, wide, {5e-11, 0, 0}, 1.1 / sin20},
                          Case{{{0, 0, 0}, {1e9, 1e9, 1e9}}, wide, {5e8, 5e8, 5e8}, 1e7},
                          Case{{{0, 0, 0}, {0, 0, 0}},
                               ViewRect{0, 0, 0, 0},
                               {0, 0, 0},
                               1.1 / std::sin(std::atan(0.36397023426620234))}}) {
        OrbitCamera c;
        c.yaw = 1.0;
        c.perspective = true;
        ASSERT_TRUE(c.fit(k.box, k.rect));
        EXPECT_EQ(c.target, k.target);
        EXPECT_DOUBLE_EQ(c.distance, k.distance);
        // Fitting moves and scales only; the viewing direction and the projection mode stay as the
        // user set them.
        EXPECT_EQ(c.yaw, 1.0);
        EXPECT_TRUE(c.perspective);
    }
}

TEST(ViewState3d, RequestsApplyInOrderAndBadOnesAreDropped) {
    const ViewBox box{{-1, -1, 0}, {10, 6, 0}};
    {  // fit, then the target, then the zoom about the centre
        ViewState3d v;
        // Zoom requests made before the next apply multiply: two steps of 1.25 wait as 1.5625.
        request_zoom(v, kZoomInStep);
        request_zoom(v, kZoomInStep);
        EXPECT_DOUBLE_EQ(*v.pending_zoom, 1.5625);
        ASSERT_TRUE(request_target(v, 7, 8));
        apply_camera_requests(v, box, kRect);
        EXPECT_FALSE(v.fit_pending);
        EXPECT_FALSE(v.pending_zoom);
        EXPECT_FALSE(v.pending_target);
        // The requests were queued as zoom then target, with the fit already waiting, yet the fit
        // goes first. Had it come last, the target would be the box centre (4.5, 2.5, 0).
        EXPECT_EQ(v.camera.target, (Vec3{7, 8, 0}));
        OrbitCamera fitted;
        fitted.fit(box, kRect);
        EXPECT_DOUBLE_EQ(v.camera.distance, fitted.distance / 1.5625);
    }
    {  // a non-finite box clears the request without moving the camera
        ViewState3d v;
        apply_camera_requests(v, ViewBox{{0, kNaN, 0}, {1, 1, 0}}, kRect);
        EXPECT_FALSE(v.fit_pending);
        EXPECT_EQ(v.camera.distance, 20.0);
        EXPECT_EQ(v.camera.target, (Vec3{0, 0, 0}));
    }
    {  // non-finite targets and bad zoom factors are taken and ignored
        ViewState3d v;
        // The waiting fit is switched off first, because it would move the camera and hide whether
        // the bad requests did.
        v.fit_pending = false;
        EXPECT_FALSE(request_target(v, kNaN, 1));
        EXPECT_FALSE(request_target(v, 1, kInf));
        EXPECT_FALSE(v.pending_target);
        // request_target refuses such values, so this one is written straight into the state to
        // show that applying checks again. The first pass of the loop takes it.
        v.pending_target = Vec3{1, 2, kNaN};
        for (double bad : {0.0, -1.0, kNaN, kInf}) {
            v.pending_zoom = bad;
            apply_camera_requests(v, box, kRect);
            EXPECT_FALSE(v.pending_zoom);
            EXPECT_FALSE(v.pending_target);
            EXPECT_EQ(v.camera.distance, 20.0);
            EXPECT_EQ(v.camera.target, (Vec3{0, 0, 0}));
        }
    }
}

// The primary button orbits, or pans with shift held; the secondary and middle buttons pan. Shift
// without a button does nothing, even while dragging is set.
TEST(ViewState3d, GesturesPickPanOrOrbitAndWheelZoomsAboutThePointer) {
    struct Case {
        bool primary, secondary, middle, shift;
        GestureKind kind;
    };
    for (const Case k :
         {Case{true, false, false, false, GestureKind::Orbit},
          Case{true, false, false, true, GestureKind::Pan}, Case{false, true, false, false, GestureKind::Pan},
          Case{false, false, true, false, GestureKind::Pan},
          Case{false, false, false, true, GestureKind::None}}) {
        OrbitCamera c;
        PointerGesture g;
        g.dragging = true;
        g.dx = 5.0f;
        g.dy = 3.0f;
        g.primary = k.primary;
        g.secondary = k.secondary;
        g.middle = k.middle;
        g.shift = k.shift;
        EXPECT_EQ(apply_gestures(c, g, kRect), k.kind);
        const OrbitCamera untouched;
        // Each kind must leave the other's state alone: an orbit changes the yaw and not the
        // target, a pan the target and not the yaw.
        EXPECT_EQ(c.yaw != untouched.yaw, k.kind == GestureKind::Orbit);
        EXPECT_EQ(!(c.target == untouched.target), k.kind == GestureKind::Pan);
    }
    OrbitCamera c;
    PointerGesture wheel;
    wheel.hovered = true;
    wheel.pointer = kRect.center();
    wheel.wheel_notches = 1.0f;
    // The wheel zooms, yet the returned kind is None, as it names the drag and no button is held.
    EXPECT_EQ(apply_gestures(c, wheel, kRect), GestureKind::None);
    EXPECT_DOUBLE_EQ(c.distance, 20.0 / std::exp(0.0015 * kPointsPerWheelNotch));
    // This differs from zoom_at, which falls back to the centre when it has no pointer: here the
    // wheel is ignored, so the distance stays at the value from the first notch.
    wheel.pointer = std::nullopt;  // no position: no zoom
    apply_gestures(c, wheel, kRect);
    EXPECT_DOUBLE_EQ(c.distance, 20.0 / std::exp(0.0015 * kPointsPerWheelNotch));
    // No movement must give exactly 1, so that an idle wheel cannot make the distance drift.
    EXPECT_EQ(wheel_zoom_factor(0.0f), 1.0);
}

}  // namespace camera_test
}  // namespace qv::viewport3d
