/*
 * Finds the object under the pointer by projecting candidates to the screen and comparing
 * distances in points. A node hit ends the search before members are looked at. Otherwise each
 * member offers the best hit among its segments, and a hit inside a drawn section outranks one
 * that is merely near the line.
 */
#include "gui/view3d/pick.hpp"

#include <algorithm>
#include <cmath>

namespace qv::viewport3d {
namespace {

bool total_less(float a, float b) { return total_order_less(static_cast<double>(a), static_cast<double>(b)); }

}  // namespace

bool beats(const PickHit& candidate, const PickHit& best) {
    // Distances of 3.0 and 3.8 count as equal and the depths decide; 3.0 against 4.5 is decided by
    // distance. This tolerance is not transitive, so the order in which hits are compared can
    // matter.
    if (std::abs(candidate.distance - best.distance) <= 1.0f)
        return total_order_less(candidate.depth, best.depth);
    return total_less(candidate.distance, best.distance);
}

std::optional<PickHit> pick_polyline(const OrbitCamera& camera, const ViewRect& rect, ScreenPoint pointer,
                                     std::span<const Vec3> centerline, std::uint64_t member_id,
                                     double radius) {
    std::optional<PickHit> best;
    const Projector projector(camera, rect);
    const double s0 = projector.ortho_scale();
    for (std::size_t i = 0; i + 1 < centerline.size(); ++i) {
        const auto seg = projector.project_segment(centerline[i], centerline[i + 1]);
        if (!seg) continue;
        const ScreenPoint a = seg->first.point;
        const ScreenPoint b = seg->second.point;
        const ScreenPoint ab = b - a;
        const float w = ab.x * ab.x + ab.y * ab.y;
        const ScreenPoint ap = pointer - a;
        // A segment shorter than float precision counts as its first end; its depth still
        // follows the parameter whenever the length is not exactly zero.
        const float t = w > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / w, 0.0f, 1.0f) : 0.0f;
        const ScreenPoint closest = w > 1.1920929e-7f ? a + ab * t : a;
        const float distance = std::hypot(pointer.x - closest.x, pointer.y - closest.y);
        const double depth =
            seg->first.depth + (seg->second.depth - seg->first.depth) * static_cast<double>(t);
        // In perspective the scale falls with depth: at twice the camera distance a section is
        // drawn half as wide as at the distance itself.
        const double scale = camera.perspective ? s0 * camera.distance / depth : s0;
        const auto radius_points = static_cast<float>(radius * scale);
        const bool inside = distance <= radius_points;
        // Either limit is enough: with a drawn radius of 20 points a distance of 15 is a hit, and
        // with a radius of 2 the line radius still accepts up to 6. The negated comparison also
        // rejects a NaN distance.
        if (!inside && !(distance <= kLinePickRadius)) continue;
        const PickHit hit{member_id, depth, distance, inside};
        if (!best || beats(hit, *best)) best = hit;
    }
    return best;
}

std::optional<PickHit> pick_node(std::span<const NodePoint> remaining, const OrbitCamera& camera,
                                 const ViewRect& rect, ScreenPoint pointer, std::optional<PickHit> best) {
    const Projector projector(camera, rect);
    for (const NodePoint& node : remaining) {
        const auto p = projector.project(node.point);
        if (!p) continue;
        const float distance = std::hypot(p->point.x - pointer.x, p->point.y - pointer.y);
        if (!(distance <= kNodePickRadius)) continue;
        const PickHit hit{node.id.value, p->depth, distance, false};
        if (!best || beats(hit, *best)) best = hit;
    }
    return best;
}

Hover pick(const Scene3d& scene, std::span<const NodePoint> nodes, const OrbitCamera& camera,
           const ViewRect& rect, std::optional<ScreenPoint> pointer, bool hovered, bool dragging) {
    if (!hovered || !pointer || dragging) return {};
    if (const auto node = pick_node(nodes, camera, rect, *pointer, std::nullopt))
        return {HoverKind::Node, node->id};
    std::optional<PickHit> best;
    for (const SceneMember& member : scene.members) {
        const auto hit =
            pick_polyline(camera, rect, *pointer, member.centerline, member.member_id.value, member.radius);
        if (!hit) continue;
        if (!best) {
            best = hit;
        } else if (best->inside) {
            // Between two sections that both contain the pointer only depth counts, however close
            // either centerline is. A hit outside never replaces one inside.
            if (hit->inside && total_order_less(hit->depth, best->depth)) best = hit;
        } else if (hit->inside || beats(*hit, *best)) {
            best = hit;
        }
    }
    if (best) return {HoverKind::Member, best->id};
    return {};
}

}  // namespace qv::viewport3d
