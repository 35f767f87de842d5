#pragma once
// The state of the 3D view kept for the run (never saved): camera, drawing style, profile
// scale, joints mode, ghost switch and the one-shot camera requests; and the camera steps the
// view applies once per frame before it paints.

#include "gui/state/camera.hpp"
#include "gui/viewport3d/joints.hpp"

#include <cstdint>
#include <optional>

namespace qv::viewport3d {

enum class DrawStyle : std::uint8_t { Wireframe = 0, Shaded = 1, ShadedEdges = 2 };

struct ViewState3d {
    std::optional<double> pending_zoom;  // applied once about the view centre
    std::optional<Vec3> pending_target;  // applied once
    OrbitCamera camera;
    double profile_scale = 1.0;  // multiplies section dimensions only
    bool ghost = true;           // the undeformed wireframe behind a deformed shape
    bool fit_pending = true;     // the first frame of the view fits
    DrawStyle style = DrawStyle::ShadedEdges;
    JointStyle joints = JointStyle::Auto;
};

inline constexpr double kZoomInStep = 1.25;
inline constexpr double kZoomOutStep = 0.8;
// ImGui reports the wheel in notches; one notch counts as this many points of scrolling.
inline constexpr double kPointsPerWheelNotch = 50.0;

// Zoom request of the View menu: multiplies a factor already pending.
void request_zoom(ViewState3d& view, double factor);
// Focus request: (x, y, 0) becomes the pending target when both are finite; returns whether it
// was taken.
bool request_target(ViewState3d& view, double x, double y);

// Fit (when pending), pending target, pending zoom, in that order; every request is cleared,
// a request with non-finite values is dropped without moving the camera.
void apply_camera_requests(ViewState3d& view, const ViewBox& box, const ViewRect& rect);

// The pointer over the view this frame.
struct PointerGesture {
    bool dragging = false;  // the view is being dragged
    float dx = 0.0f;        // pointer movement of this frame, points
    float dy = 0.0f;
    bool primary = false;  // buttons down
    bool secondary = false;
    bool middle = false;
    bool shift = false;
    bool hovered = false;
    std::optional<ScreenPoint> pointer;  // hover position
    float wheel_notches = 0.0f;          // positive = away from the user
};

enum class GestureKind : std::uint8_t { None, Orbit, Pan };

// exp(0.0015 · scroll in points); ImGui 1.86 has no pinch, so its factor is 1.
double wheel_zoom_factor(float wheel_notches);

// Drag (pan with the middle or secondary button or Shift + primary, else orbit with primary),
// then wheel zoom about the pointer while hovered. Returns the drag kind for the cursor.
GestureKind apply_gestures(OrbitCamera& camera, const PointerGesture& gesture, const ViewRect& rect);

}  // namespace qv::viewport3d
