/*
 * Collects camera requests for the 3D view and turns pointer input into camera moves. Requests
 * wait in ViewState3d until apply_camera_requests consumes them, whereas apply_gestures acts on
 * the camera at once.
 */
#include "gui/state/view_state3d.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace qv::viewport3d {

void request_zoom(ViewState3d& view, double factor) {
    // Requests made before the next frame compound: two steps of 1.25 give 1.5625.
    view.pending_zoom = view.pending_zoom ? *view.pending_zoom * factor : factor;
}

bool request_target(ViewState3d& view, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    view.pending_target = Vec3{x, y, 0.0};
    return true;
}

void apply_camera_requests(ViewState3d& view, const ViewBox& box, const ViewRect& rect) {
    if (view.fit_pending) {
        view.fit_pending = false;
        view.camera.fit(box, rect);
    }
    // The target follows the fit so that a focus request made in the same frame still holds. The
    // exchange empties the request even if its value is then dropped.
    if (const auto target = std::exchange(view.pending_target, std::nullopt)) {
        if (is_finite(*target)) view.camera.target = *target;
    }
    if (const auto zoom = std::exchange(view.pending_zoom, std::nullopt)) {
        view.camera.zoom_at(std::nullopt, rect, *zoom);
    }
}

double wheel_zoom_factor(float wheel_notches) {
    // One notch is 50 points, so the factor is exp(0.075), about 1.078.
    return std::exp(0.0015 * static_cast<double>(wheel_notches) * kPointsPerWheelNotch);
}

GestureKind apply_gestures(OrbitCamera& camera, const PointerGesture& g, const ViewRect& rect) {
    GestureKind kind = GestureKind::None;
    if (g.dragging) {
        if (g.middle || g.secondary || (g.shift && g.primary)) {
            camera.pan(g.dx, g.dy, rect);
            kind = GestureKind::Pan;
        } else if (g.primary) {
            camera.orbit(g.dx, g.dy);
            kind = GestureKind::Orbit;
        }
    }
    // Tested apart from the drag, so one frame can both orbit and zoom.
    if (g.hovered && g.pointer) {
        const double factor = wheel_zoom_factor(g.wheel_notches);
        if (std::abs(factor - 1.0) > std::numeric_limits<double>::epsilon())
            camera.zoom_at(g.pointer, rect, factor);
    }
    return kind;
}

}  // namespace qv::viewport3d
