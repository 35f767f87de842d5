/*
 * Turns yaw, pitch, target and distance into a view basis, projects world points and segments with
 * it, and applies zoom, fit, orbit and pan. The eye is derived from the target, so gestures change
 * only the stored values. Zoom and pan convert screen offsets to metres through the scale on the
 * target plane, which depends on the distance.
 */
#include "gui/state/camera.hpp"

#include <algorithm>
#include <cmath>

namespace qv::viewport3d {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2.0;

// The target-plane point under the screen offset `o` from the view centre.
Vec3 plane_point(const OrbitCamera& c, double ox, double oy, double s0) {
    // Screen y runs down and `up` runs up, hence the minus. At 50 points per metre, an offset of
    // (100, 50) lies 2 m right and 1 m below the target.
    return c.target + (ox / s0) * c.right() - (oy / s0) * c.up();
}

}  // namespace

Vec3 OrbitCamera::forward() const {
    const double sy = std::sin(yaw), cy = std::cos(yaw), sp = std::sin(pitch), cp = std::cos(pitch);
    return {sy * cp, sp, cy * cp};
}

Vec3 OrbitCamera::right() const { return {std::cos(yaw), 0.0, -std::sin(yaw)}; }

Vec3 OrbitCamera::up() const {
    const double sy = std::sin(yaw), cy = std::cos(yaw), sp = std::sin(pitch), cp = std::cos(pitch);
    return {-sy * sp, cp, -cy * sp};
}

Vec3 OrbitCamera::eye() const { return target + distance * forward(); }

double OrbitCamera::ortho_scale(const ViewRect& rect) const {
    // At least one point of height keeps the scale above zero for a collapsed view, as callers
    // divide by it. A height of 728 at distance 20 gives about 50 points per metre.
    const double h = static_cast<double>(std::max(rect.height(), 1.0f));
    return h * 0.5 / (kTan20 * distance);
}

Projector::Projector(const OrbitCamera& camera, const ViewRect& rect)
    : f_(camera.forward()),
      r_(camera.right()),
      u_(camera.up()),
      eye_(camera.eye()),
      s0_(camera.ortho_scale(rect)),
      distance_(camera.distance),
      centre_(rect.center()),
      perspective_(camera.perspective) {}

std::optional<std::pair<Projected, Projected>> Projector::project_segment(Vec3 a, Vec3 b) const {
    if (!is_finite(a) || !is_finite(b)) return std::nullopt;
    // `f_` points towards the eye, so the minus makes depth positive in front of it.
    double da = -dot(f_, a - eye_);
    double db = -dot(f_, b - eye_);
    if (perspective_) {
        const double near = kMinDistance * distance_;
        if (da < near && db < near) return std::nullopt;
        if (da < near) {
            // With the limit at 0.02 and depths -1 and 3, the end moves 1.02 / 4 = 0.255 along the
            // segment. The divisor is above zero because the other end is at or beyond the limit.
            a = a + ((near - da) / (db - da)) * (b - a);
            da = near;
        } else if (db < near) {
            b = b + ((near - db) / (da - db)) * (a - b);
            db = near;
        }
    }
    const auto pa = place(a - eye_, da);
    const auto pb = place(b - eye_, db);
    if (!pa || !pb) return std::nullopt;
    return std::pair{*pa, *pb};
}

std::optional<Projected> OrbitCamera::project(Vec3 point, const ViewRect& rect) const {
    return Projector(*this, rect).project(point);
}

std::optional<std::pair<Projected, Projected>> OrbitCamera::project_segment(Vec3 a, Vec3 b,
                                                                            const ViewRect& rect) const {
    return Projector(*this, rect).project_segment(a, b);
}

void OrbitCamera::zoom_at(std::optional<ScreenPoint> pointer, const ViewRect& rect, double factor) {
    if (!(std::isfinite(factor) && factor > 0.0)) return;
    const ScreenPoint centre = rect.center();
    const double ox = pointer ? static_cast<double>(pointer->x - centre.x) : 0.0;
    const double oy = pointer ? static_cast<double>(pointer->y - centre.y) : 0.0;
    // Must be read before the distance changes. If a factor of 2 raises the scale from 50 to 100,
    // a pointer 100 points right of centre goes from 2 m to 1 m, so the target moves 1 m right.
    const Vec3 w_old = plane_point(*this, ox, oy, ortho_scale(rect));
    distance = std::clamp(distance / factor, kMinDistance, kMaxDistance);
    if (!pointer) return;
    const Vec3 w_new = plane_point(*this, ox, oy, ortho_scale(rect));
    const Vec3 moved = target + (w_old - w_new);
    // A pointer far outside any sensible range must not leave a non-finite target behind.
    if (is_finite(moved)) target = moved;
}

bool OrbitCamera::fit(const ViewBox& box, const ViewRect& rect) {
    if (!is_finite(box.min) || !is_finite(box.max)) return false;
    const double radius = length(box.max - box.min) / 2.0;
    const double w = static_cast<double>(std::max(rect.width(), 1.0f));
    const double h = static_cast<double>(std::max(rect.height(), 1.0f));
    // The narrower half-angle decides: a view half as wide as high gives about 10.3° instead of
    // 20°.
    const double half = std::min(std::atan(w / h * kTan20), kHalfAngle);
    const double r = radius > 1e-9 ? radius * 1.1 : 1.1;
    target = 0.5 * (box.min + box.max);
    // At r / sin(half) the view's edges just touch a sphere of radius r around the box, with the
    // 10% margin included.
    distance = std::clamp(r / std::sin(half), kMinDistance, kMaxDistance);
    return true;
}

void OrbitCamera::orbit(float dx, float dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    // `fmod` keeps the sign of its first argument, so a negative remainder is lifted by one turn.
    double y = std::fmod(yaw - static_cast<double>(dx) * kOrbitPerPoint, kTwoPi);
    if (y < 0.0) y += kTwoPi;
    // A tiny negative remainder plus 2π rounds to 2π itself, which is outside the range.
    if (!(y < kTwoPi)) y = 0.0;
    yaw = y;
    pitch = std::clamp(pitch + static_cast<double>(dy) * kOrbitPerPoint, -kHalfPi, kHalfPi);
}

void OrbitCamera::pan(float dx, float dy, const ViewRect& rect) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    const double s0 = ortho_scale(rect);
    // The target moves against the drag, so the target plane follows the pointer.
    target = target - (static_cast<double>(dx) / s0) * right() + (static_cast<double>(dy) / s0) * up();
}

}  // namespace qv::viewport3d
