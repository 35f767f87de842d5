#pragma once
// What lies under a screen point: the nearest node, member, support symbol or load glyph, and
// the point the pointer snaps to. Distances are screen points; searches visit ids in ascending
// order and replace the best only on a strictly smaller distance, so the lowest id wins a tie.

#include "core/model/model.hpp"
#include "gui/canvas/canvas_types.hpp"
#include "gui/canvas/node_points.hpp"
#include "gui/shell/appearance.hpp"
#include "gui/shell/theme.hpp"
#include "gui/state/view_state.hpp"

#include <optional>

namespace qv::gui::viewport::canvas {

inline constexpr float kNodeHitRadius = 11.0f;
inline constexpr float kMemberHitRadius = 6.0f;

// Each test has a form on the node points of a frame (the canvas builds them once) and one that
// maps the model itself.
std::optional<NodeId> hit_node(const NodePoints& points, Vec2 point, float radius);
std::optional<NodeId> hit_node(const Model& model, const CanvasTransform& view, Vec2 point, float radius);
std::optional<MemberId> hit_member(const Model& model, const NodePoints& points, Vec2 point, float radius);
std::optional<MemberId> hit_member(const Model& model, const CanvasTransform& view, Vec2 point, float radius);
std::optional<NodeId> hit_support_glyph(const Model& model, const NodePoints& points, Vec2 point);
std::optional<NodeId> hit_support_glyph(const Model& model, const CanvasTransform& view, Vec2 point);
std::optional<Vec2> node_screen_point(const Model& model, const CanvasTransform& view, NodeId id);

// The distance from p to the segment a–b.
float segment_distance(Vec2 p, Vec2 a, Vec2 b);

// Node, grid point or the free pointer position; `grid_step` is the step drawn this frame.
SnapResult snap_point(const NodePoints& points, const CanvasTransform& view, const SnapSettings& settings,
                      Vec2 pointer, std::optional<double> grid_step, WorldPoint grid_origin);
SnapResult snap_point(const Model& model, const CanvasTransform& view, const SnapSettings& settings,
                      Vec2 pointer, std::optional<double> grid_step, WorldPoint grid_origin);

// The grid point nearest to w, rounded to 1e-9 m; none when it is not finite.
std::optional<WorldPoint> grid_snap(WorldPoint w, double step, WorldPoint origin);

void paint_snap_marker(Painter& painter, const CanvasTransform& view, const CanvasPalette& palette,
                       const SnapResult& snap);

// The hovered object for a hover mode.
Hover hover_at(const Model& model, const NodePoints& points, HoverMode mode,
               const std::optional<SnapResult>& snap, Vec2 point);

// The load glyph of one load case under a point; nodal loads first, the nearest hit wins.
std::optional<LoadHit> load_glyph_at(const Model& model, LoadCaseId load_case, const NodePoints& points,
                                     Rect rect, NodalLoadDisplay display, Vec2 point);
std::optional<LoadHit> load_glyph_at(const Model& model, LoadCaseId load_case, const CanvasTransform& view,
                                     NodalLoadDisplay display, Vec2 point);

}  // namespace qv::gui::viewport::canvas

namespace qv::gui::tools {

struct StationProjection {
    double station = 0.0;   // m from the start node, within [0, L]
    double distance = 0.0;  // m from the member's line
};
// The pointer's foot on the member; a zero-length member gives station 0 and the distance to its
// start.
std::optional<StationProjection> project_onto_member(const Model& model, MemberId member, WorldPoint p);

// The nearest of the quarter points and (for at most 1000 steps) the grid multiples within the
// tolerance; the station itself when none is that close.
double snap_station(std::optional<double> grid_step, double station, double length, double tolerance);

struct MemberStation {
    double station = 0.0;  // m
    WorldPoint point;      // on the member
};
std::optional<MemberStation> member_station_at_pointer(const Model& model, MemberId member,
                                                       std::optional<double> grid_step, WorldPoint p,
                                                       double tolerance);

}  // namespace qv::gui::tools
