#pragma once
// What the pointer is over in the 3D view: nodes first (within 11 points), then members by
// their centerline and drawn section radius.

#include "core/model/ids.hpp"
#include "gui/state/camera.hpp"
#include "gui/viewport3d/scene.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace qv::viewport3d {

struct PickHit {
    std::uint64_t id = 0;  // node or member id
    double depth = 0.0;
    float distance = 0.0f;  // points from the pointer
    bool inside = false;    // members: the pointer lies within the drawn section
};

enum class HoverKind : std::uint8_t { Nothing, Node, Member };

struct Hover {
    HoverKind kind = HoverKind::Nothing;
    std::uint64_t id = 0;

    friend constexpr bool operator==(Hover, Hover) = default;
};

// The point a node is drawn and picked at this frame (deformed when the deformed shape is).
struct NodePoint {
    NodeId id;
    Vec3 point;
};

inline constexpr float kNodePickRadius = 11.0f;
inline constexpr float kLinePickRadius = 6.0f;

// Whether `candidate` beats `best`: within 1 point of each other the nearer (smaller depth)
// wins, otherwise the smaller distance; ties keep the best. IEEE total order.
bool beats(const PickHit& candidate, const PickHit& best);

// The best segment hit of one centerline; `radius` is the drawn section radius in metres.
std::optional<PickHit> pick_polyline(const OrbitCamera& camera, const ViewRect& rect, ScreenPoint pointer,
                                     std::span<const Vec3> centerline, std::uint64_t member_id,
                                     double radius);

// Walks `remaining` node points against `best` (nodes within 11 points only).
std::optional<PickHit> pick_node(std::span<const NodePoint> remaining, const OrbitCamera& camera,
                                 const ViewRect& rect, ScreenPoint pointer, std::optional<PickHit> best);

// The whole pick; Nothing unless the view is hovered, the pointer has a position and the view
// is not being dragged.
Hover pick(const Scene3d& scene, std::span<const NodePoint> nodes, const OrbitCamera& camera,
           const ViewRect& rect, std::optional<ScreenPoint> pointer, bool hovered, bool dragging);

}  // namespace qv::viewport3d
