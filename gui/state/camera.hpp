#pragma once
// The orbit camera of the 3D view and the mapping of world points to screen points.
//
// World: metres, the structure in z = 0, x right, y up, z towards the viewer of the 2D editor.
// Screen: the toolkit's points (float), x right, y down. The view's vertical half-angle is 20°.

#include "gui/shell/painter.hpp"
#include "gui/viewport3d/vec3.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace qv::viewport3d {

// Screen points and the 3D view's own rectangle, in the toolkit's points.
using ScreenPoint = gui::Vec2;
using ViewRect = gui::Rect;

// A projected point: where it lands on screen and how far in front of the eye it lies (m).
struct Projected {
    ScreenPoint point;
    double depth = 0.0;
};

// Box of everything the view shows.
struct ViewBox {
    Vec3 min;
    Vec3 max;

    friend constexpr bool operator==(const ViewBox&, const ViewBox&) = default;
};

// atan(1/√2): the isometric elevation.
inline constexpr double kIsoPitch = 0.6154797086703875;
inline constexpr double kTan20 = 0.36397023426620234;
inline constexpr double kHalfAngle = 0.3490658503988659;  // 20° in rad
inline constexpr double kMinDistance = 0.001;
inline constexpr double kMaxDistance = 1e7;
inline constexpr double kOrbitPerPoint = 0.008;  // rad per point of drag

struct OrbitCamera {
    double yaw = std::numbers::pi / 4.0;  // about world y, in [0, 2π)
    double pitch = kIsoPitch;             // in [−π/2, π/2]
    Vec3 target;
    double distance = 20.0;  // m, in [0.001, 1e7]
    bool perspective = false;

    // Unit vector from the target towards the eye.
    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    Vec3 eye() const;

    // Points per metre on the target plane: max(h, 1)·0.5 / (tan 20°·distance).
    double ortho_scale(const ViewRect& rect) const;

    // None behind the perspective near limit (0.001·distance) and for a non-finite result.
    // Orthographic points are returned at any depth.
    std::optional<Projected> project(Vec3 point, const ViewRect& rect) const;
    // None for a non-finite end; in perspective, an end behind the near limit is moved along
    // the segment onto it, and a segment wholly behind it is none.
    std::optional<std::pair<Projected, Projected>> project_segment(Vec3 a, Vec3 b,
                                                                   const ViewRect& rect) const;

    // Divides the distance by `factor` (clamped), keeping the target-plane point under the
    // pointer in place; only the distance changes without a pointer. A factor that is not
    // finite and positive is ignored.
    void zoom_at(std::optional<ScreenPoint> pointer, const ViewRect& rect, double factor);
    // Centres the box and sets the distance so that it fits the view; yaw, pitch and projection
    // stay. Returns false, changing nothing, for a box with a non-finite coordinate.
    bool fit(const ViewBox& box, const ViewRect& rect);
    // Drag gestures; `dx`, `dy` are this frame's pointer movement in points. Non-finite deltas
    // are ignored.
    void orbit(float dx, float dy);
    void pan(float dx, float dy, const ViewRect& rect);
};

// The camera's basis and scale for one view rectangle, computed once: projects exactly like
// `OrbitCamera::project` and `OrbitCamera::project_segment` without recomputing them per point.
class Projector {
public:
    Projector(const OrbitCamera& camera, const ViewRect& rect);

    std::optional<Projected> project(Vec3 point) const;
    std::optional<std::pair<Projected, Projected>> project_segment(Vec3 a, Vec3 b) const;
    double ortho_scale() const { return s0_; }
    double distance() const { return distance_; }
    bool perspective() const { return perspective_; }
    Vec3 eye() const { return eye_; }
    Vec3 forward() const { return f_; }

private:
    std::optional<Projected> place(Vec3 d, double depth) const;

    Vec3 f_, r_, u_, eye_;
    double s0_ = 1.0;
    double distance_ = 1.0;
    ScreenPoint centre_;
    bool perspective_ = false;
};

// Inline: the 3D view projects every point of its solids each frame the camera moves.
inline std::optional<Projected> Projector::place(Vec3 d, double depth) const {
    if (!std::isfinite(depth)) return std::nullopt;
    const double s = perspective_ ? s0_ * distance_ / depth : s0_;
    const ScreenPoint p{static_cast<float>(centre_.x + s * dot(r_, d)),
                        static_cast<float>(centre_.y - s * dot(u_, d))};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return Projected{p, depth};
}

inline std::optional<Projected> Projector::project(Vec3 point) const {
    const Vec3 d = point - eye_;
    const double depth = -dot(f_, d);
    if (perspective_ && depth < kMinDistance * distance_) return std::nullopt;
    return place(d, depth);
}

}  // namespace qv::viewport3d
