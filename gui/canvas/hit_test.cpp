/*
 * Finds what lies under a screen point, snaps the pointer to nodes or the grid, and places a
 * pointer on a member. The hit tests measure px distances from the projected node points and keep
 * the nearest candidate; hover_at and snap_point build on them with a fixed priority between
 * kinds. The overloads taking a CanvasTransform project the nodes into a NodePoints first and pass
 * it on, so one NodePoints can serve several queries on the same view. The functions in the tools
 * namespace work in world units instead: a point is projected onto the member, the station is
 * snapped, and the station is turned back into a point.
 */
#include "gui/canvas/hit_test.hpp"

#include "gui/canvas/member_loads.hpp"
#include "gui/canvas/support_symbols.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::viewport::canvas {
namespace {

float length(Vec2 v) { return std::hypot(v.x, v.y); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Keeps the nearest candidate; a later one must be strictly nearer.
template <class T>
struct Nearest {
    std::optional<T> best;
    // Has a meaning once `best` is set.
    float distance = 0.0f;
    void offer(const T& value, float d) {
        // A NaN accepted as the first candidate could not be replaced, since no distance compares
        // less than NaN.
        if (!std::isfinite(d)) return;
        if (!best || d < distance) {
            best = value;
            distance = d;
        }
    }
};

// Even-odd test: counts the edges crossed by a ray from p towards +x. An edge counts when its ends
// lie on different sides of p.y, which also keeps b.y - a.y from being zero in the division and
// makes a corner shared by two edges count correctly.
bool inside_polygon(Vec2 p, std::span<const Vec2> poly) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i];
        const Vec2 b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

// Distance to the segment, not to its infinite line. For a (0, 0) and b (10, 0), the point (5, 3)
// gives t = 0.5 and distance 3, while (13, 4) gives 1.3, clamped to 1, and distance 5 from b.
float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 u = b - a;
    const float uu = dot(u, u);
    // A segment shorter than about 0.0003 px is taken as the point a, which avoids dividing by
    // zero or nearly zero.
    if (uu <= 1.1920929e-7f) return length(p - a);
    const float t = std::clamp(dot(p - a, u) / uu, 0.0f, 1.0f);
    return length(p - (a + u * t));
}

std::optional<NodeId> hit_node(const NodePoints& points, Vec2 point, float radius) {
    Nearest<NodeId> nearest;
    for (const NodePoint& n : points.all()) {
        if (!n.drawable) continue;
        const float d = length(point - n.screen);
        if (d <= radius) nearest.offer(n.id, d);
    }
    return nearest.best;
}

std::optional<NodeId> hit_node(const Model& model, const CanvasTransform& view, Vec2 point, float radius) {
    return hit_node(NodePoints(model, view), point, radius);
}

// Both end nodes need a drawable screen point; a member with one missing cannot be hit. Members at
// equal distance resolve to the first in the model's order.
std::optional<MemberId> hit_member(const Model& model, const NodePoints& points, Vec2 point, float radius) {
    Nearest<MemberId> nearest;
    for (const auto& [id, member] : model.members()) {
        const auto a = points.drawable(member.start_node);
        const auto b = points.drawable(member.end_node);
        if (!a || !b) continue;
        const float d = segment_distance(point, *a, *b);
        if (d <= radius) nearest.offer(id, d);
    }
    return nearest.best;
}

std::optional<MemberId> hit_member(const Model& model, const CanvasTransform& view, Vec2 point,
                                   float radius) {
    return hit_member(model, NodePoints(model, view), point, radius);
}

// Tests the support's glyph box in the glyph's own rotated frame, then, if that misses, the areas
// of its springs. The distance offered is the one to the node rather than to the glyph, so where
// the glyphs of two supports overlap, the support whose node is closer wins.
std::optional<NodeId> hit_support_glyph(const Model& model, const NodePoints& points, Vec2 point) {
    Nearest<NodeId> nearest;
    for (const auto& [node, support] : model.supports()) {
        const auto s = points.drawable(node);
        if (!s) continue;
        const Vec2 d = point - *s;
        bool hit = false;
        if (const auto glyph = SupportGlyph::of(support)) {
            const SymbolFrame f = symbol_frame(glyph->kind, support.angle);
            // The boxes are symmetric along the glyph, hence the absolute value, but `down` keeps
            // its sign because the Fixed and default boxes extend mostly to one side of the node.
            const float along = std::abs(dot(d, f.along));
            const float down = dot(d, f.down);
            switch (glyph->kind) {
                case SupportGlyph::Kind::Generic: hit = along <= 10.0f && std::abs(down) <= 10.0f; break;
                case SupportGlyph::Kind::Fixed: hit = along <= 18.0f && down >= -3.0f && down <= 14.0f; break;
                default: hit = along <= 18.0f && down >= -2.0f && down <= 30.0f; break;
            }
        }
        if (!hit) {
            // Reached also by supports for which SupportGlyph::of gives nothing. With sc = (0, 1),
            // the kx strip runs to the left of the node and the ky strip downwards, 4 to 36 px out
            // and 20 px wide; krz answers within a 14 px circle.
            const Vec2 sc = support_sin_cos(support.angle);
            const Vec2 x_dir{-sc.y, sc.x};
            const Vec2 y_dir{sc.x, sc.y};
            const float dx = dot(d, x_dir);
            const float dy = dot(d, y_dir);
            hit = (support.kx > 0.0 && dx >= 4.0f && dx <= 36.0f && std::abs(dy) <= 10.0f) ||
                  (support.ky > 0.0 && dy >= 4.0f && dy <= 36.0f && std::abs(dx) <= 10.0f) ||
                  (support.krz > 0.0 && length(d) <= 14.0f);
        }
        if (hit) nearest.offer(node, length(d));
    }
    return nearest.best;
}

std::optional<NodeId> hit_support_glyph(const Model& model, const CanvasTransform& view, Vec2 point) {
    return hit_support_glyph(model, NodePoints(model, view), point);
}

std::optional<Vec2> node_screen_point(const Model& model, const CanvasTransform& view, NodeId id) {
    const auto node = model.node_by_id(id);
    if (!node) return std::nullopt;
    if (!std::isfinite((*node)->x) || !std::isfinite((*node)->y)) return std::nullopt;
    const Vec2 s = view.to_screen({(*node)->x, (*node)->y});
    if (!is_drawable(s)) return std::nullopt;
    return s;
}

// Rounds each coordinate to the nearest grid line, then to nine decimals. With step 0.1 and origin
// 0, 0.34 first becomes 0.30000000000000004 and then 0.3. Overflow or a zero step ends in a
// non-finite coordinate and so in no result.
std::optional<WorldPoint> grid_snap(WorldPoint w, double step, WorldPoint origin) {
    auto axis = [&](double v, double o) {
        double g = std::round((v - o) / step) * step + o;
        g = std::round(g * 1e9) / 1e9;
        // Turns -0 into +0.
        return g == 0.0 ? 0.0 : g;
    };
    const WorldPoint g{axis(w.x, origin.x), axis(w.y, origin.y)};
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) return std::nullopt;
    return g;
}

// A node within the radius wins even if a grid point is closer, and the result takes the node's
// stored world position, not the pointer converted back. Without a usable grid step or a finite
// position, the pointer's own world point is returned as Free, even when it is not finite.
SnapResult snap_point(const NodePoints& points, const CanvasTransform& view, const SnapSettings& settings,
                      Vec2 pointer, std::optional<double> grid_step, WorldPoint grid_origin) {
    if (settings.to_nodes) {
        if (const auto id = hit_node(points, pointer, settings.radius_px)) {
            // The id was just found among these same points, so it is looked up without a check
            // for a missing node.
            const NodePoint* n = points.find(*id);
            return SnapResult{SnapResult::Kind::Node, n->world, *id};
        }
    }
    const WorldPoint w = view.to_world(pointer);
    if (grid_step && settings.to_grid && std::isfinite(*grid_step) && *grid_step > 0.0) {
        if (std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(grid_origin.x) &&
            std::isfinite(grid_origin.y)) {
            if (const auto g = grid_snap(w, *grid_step, grid_origin))
                return SnapResult{SnapResult::Kind::Grid, *g, {}};
        }
    }
    return SnapResult{SnapResult::Kind::Free, w, {}};
}

SnapResult snap_point(const Model& model, const CanvasTransform& view, const SnapSettings& settings,
                      Vec2 pointer, std::optional<double> grid_step, WorldPoint grid_origin) {
    return snap_point(NodePoints(model, view), view, settings, pointer, grid_step, grid_origin);
}

void paint_snap_marker(Painter& painter, const CanvasTransform& view, const CanvasPalette& palette,
                       const SnapResult& snap) {
    const Vec2 p = view.to_screen(snap.point);
    if (!is_drawable(p)) return;
    const Stroke stroke{1.5f, palette.hover};
    switch (snap.kind) {
        case SnapResult::Kind::Node:
            painter.rect({p - Vec2{7.0f, 7.0f}, p + Vec2{7.0f, 7.0f}}, 0.0f, Color::transparent(), stroke);
            break;
        case SnapResult::Kind::Grid:
            painter.line(p - Vec2{7.0f, 0.0f}, p + Vec2{7.0f, 0.0f}, stroke);
            painter.line(p - Vec2{0.0f, 7.0f}, p + Vec2{0.0f, 7.0f}, stroke);
            break;
        case SnapResult::Kind::Free:
            // The diagonal arms reach 4.2 px on both axes, about 5.9 px from the centre.
            painter.line(p - Vec2{4.2f, 4.2f}, p + Vec2{4.2f, 4.2f}, stroke);
            painter.line(p - Vec2{4.2f, -4.2f}, p + Vec2{4.2f, -4.2f}, stroke);
            break;
    }
}

// The order of the tests is the priority. Nodes come before members because a member's line runs
// right up to its end nodes and would compete with them there. A hit on a support glyph is
// reported as a hover on its node.
Hover hover_at(const Model& model, const NodePoints& points, HoverMode mode,
               const std::optional<SnapResult>& snap, Vec2 point) {
    auto node_hover = [](NodeId id) { return Hover{HoverKind::Node, id.value}; };
    const bool snapped_node = snap && snap->kind == SnapResult::Kind::Node;
    switch (mode) {
        case HoverMode::Select:
            if (const auto n = hit_node(points, point, kNodeHitRadius)) return node_hover(*n);
            if (const auto m = hit_member(model, points, point, kMemberHitRadius))
                return Hover{HoverKind::Member, m->value};
            if (const auto s = hit_support_glyph(model, points, point)) return node_hover(*s);
            return {};
        case HoverMode::Supports:
        case HoverMode::Points:
            // The snapped node goes first, so the hover agrees with the snap even where the snap
            // radius differs from kNodeHitRadius.
            if (snapped_node) return node_hover(snap->node);
            if (const auto n = hit_node(points, point, kNodeHitRadius)) return node_hover(*n);
            if (mode == HoverMode::Supports) {
                if (const auto s = hit_support_glyph(model, points, point)) return node_hover(*s);
            }
            return {};
        case HoverMode::Members:
            if (const auto m = hit_member(model, points, point, kMemberHitRadius))
                return Hover{HoverKind::Member, m->value};
            return {};
        default: return {};
    }
}

// Nodal and member loads compete in one Nearest, so the closest glyph wins whatever its kind, and
// on a tie the one offered first. The glyph shapes are rebuilt here from the load values and fixed
// px sizes.
std::optional<LoadHit> load_glyph_at(const Model& model, LoadCaseId load_case, const NodePoints& points,
                                     Rect rect, NodalLoadDisplay display, Vec2 p) {
    Nearest<LoadHit> nearest;
    for (const auto& [id, load] : model.nodal_loads()) {
        if (load.load_case_id != load_case) continue;
        const auto s = points.drawable(load.node_id);
        if (!s) continue;
        // This close to the node its own loads give no hit, which leaves the area to the node,
        // tested with the same radius.
        if (length(p - *s) <= kNodeHitRadius) continue;
        auto arrow = [&](double fx, double fy) {
            const double f = std::hypot(fx, fy);
            if (!std::isfinite(f) || f == 0.0) return;
            // World y points up and screen y down, hence the minus. For fx 0 and fy -10, u is (0,
            // 1): the tip lies 4 px above the node and the tail 46 px above it, whatever the
            // force's size.
            const Vec2 u{static_cast<float>(fx / f), static_cast<float>(-fy / f)};
            const Vec2 tip = *s - u * 4.0f;
            const Vec2 tail = tip - u * 42.0f;
            const float d = segment_distance(p, tail, tip);
            if (d <= 8.0f) nearest.offer({LoadHitKind::Nodal, id.value}, d);
        };
        if (display == NodalLoadDisplay::Components) {
            arrow(load.fx, 0.0);
            arrow(0.0, load.fy);
        } else {
            arrow(load.fx, load.fy);
        }
        if (load.mz != 0.0) {  // NaN too
            // The moment is hit on a ring of radius 18 px, give or take 8.
            const float d = std::abs(length(p - *s) - 18.0f);
            if (d <= 8.0f) nearest.offer({LoadHitKind::Nodal, id.value}, d);
        }
    }
    member_loads::StackCounter distributed_count(model.member_loads().size());
    member_loads::StackCounter thermal_count;
    MemberFinder members(model.members());
    for (const auto& [id, load] : model.member_loads()) {
        if (load.load_case_id != load_case) continue;
        // The index is taken before the checks below, so a load skipped by them still uses up its
        // place in the member's stack and the indices of later loads do not shift. Distributed and
        // thermal loads are counted separately; other kinds keep 0.
        unsigned k = 0;
        if (member_loads::is_distributed(load.kind))
            k = distributed_count.take(load.member_id);
        else if (std::holds_alternative<member_load::Thermal>(load.kind))
            k = thermal_count.take(load.member_id);
        const Member* member = members.find(load.member_id);
        if (!member) continue;
        const auto geometry = member_loads::member_geometry(*member, points);
        if (!geometry || !member_loads::all_finite(load.kind)) continue;
        const Vec2 A = geometry->start;
        const Vec2 B = geometry->end;
        // No glyph of stack index k reaches further from its member than this, so loads of
        // members far from the point are skipped before any glyph is placed.
        const float reach = 36.0f * static_cast<float>(k) + 100.0f;
        if (p.x < std::min(A.x, B.x) - reach || p.x > std::max(A.x, B.x) + reach ||
            p.y < std::min(A.y, B.y) - reach || p.y > std::max(A.y, B.y) + reach)
            continue;
        const GlobalMemberLoad form =
            load.to_global(geometry->length, geometry->direction.x, geometry->direction.y);
        if (const auto* f = std::get_if<global_member_load::Force>(&form)) {
            const double F = std::hypot(f->force.x, f->force.y);
            if (!(F > 0.0) || !std::isfinite(F)) continue;
            const Vec2 P = A + (B - A) * static_cast<float>(f->position_fraction);
            const Vec2 u{static_cast<float>(f->force.x / F), static_cast<float>(-f->force.y / F)};
            const Vec2 tip = P - u * 4.0f;
            const Vec2 tail = tip - u * 42.0f;
            const float d = segment_distance(p, tail, tip);
            // The last 2 px around the tip, next to the member's line, are left out.
            if (d <= 8.0f && length(p - tip) > 2.0f) nearest.offer({LoadHitKind::Point, id.value}, d);
        } else if (const auto* m = std::get_if<global_member_load::Moment>(&form)) {
            if (m->mz == 0.0) continue;
            const Vec2 P = A + (B - A) * static_cast<float>(m->position_fraction);
            const float d = std::abs(length(p - P) - 18.0f);
            if (d <= 8.0f) nearest.offer({LoadHitKind::Point, id.value}, d);
        } else if (std::holds_alternative<global_member_load::Thermal>(form)) {
            const Vec2 c = member_loads::thermal_label_center(A, B, k);
            if (std::abs(p.x - c.x) <= 24.0f && std::abs(p.y - c.y) <= 10.0f)
                nearest.offer({LoadHitKind::ClickOnly, id.value}, length(p - c));
        } else if (const auto* dist = std::get_if<global_member_load::Distributed>(&form)) {
            const auto glyph = member_loads::place_distributed(*dist, load.coordinate_system, A, B, k, rect);
            if (!glyph || glyph->envelope_count == 0) continue;
            // Loads other than Uniform have separate Start and End handles at the ends of the
            // envelope; a Uniform one is hit as a whole and reported as ClickOnly.
            const bool whole = std::holds_alternative<member_load::Uniform>(load.kind);
            const Vec2 e0 = glyph->envelope[0];
            const Vec2 e1 = glyph->envelope[glyph->envelope_count - 1];
            const LoadHitKind body = whole ? LoadHitKind::ClickOnly : LoadHitKind::Body;
            if (!whole) {
                const float d0 = length(p - e0);
                const float d1 = length(p - e1);
                // A handle in reach excludes the body of the same load, even if the envelope line
                // is closer. With both in reach the nearer one wins, and Start on a tie.
                if (d0 <= 8.0f || d1 <= 8.0f) {
                    if (d0 <= 8.0f) nearest.offer({LoadHitKind::Start, id.value}, d0);
                    if (d1 <= 8.0f) nearest.offer({LoadHitKind::End, id.value}, d1);
                    continue;
                }
            }
            const float d = segment_distance(p, e0, e1);
            if (d <= 8.0f) {
                // The extra 0.5 lets another load's arrow or handle win at an equal distance.
                nearest.offer({body, id.value}, d + 0.5f);
                continue;
            }
            const Vec2 S = glyph->loaded_start;
            const Vec2 E = glyph->loaded_end;
            // Listed in order around the outline: along the member, then back along the envelope.
            const Vec2 quad[4] = {S, E, e1, e0};
            // Points within 6 px of the loaded stretch are left out, so the member's own line
            // stays free of the load's area. The fixed 8 ranks the interior behind anything hit
            // closer than 8 px.
            if (segment_distance(p, S, E) > 6.0f && inside_polygon(p, quad))
                nearest.offer({body, id.value}, 8.0f);
        }
    }
    return nearest.best;
}

std::optional<LoadHit> load_glyph_at(const Model& model, LoadCaseId load_case, const CanvasTransform& view,
                                     NodalLoadDisplay display, Vec2 point) {
    return load_glyph_at(model, load_case, NodePoints(model, view), view.rect, display, point);
}

}  // namespace qv::gui::viewport::canvas

namespace qv::gui::tools {

// The station is clamped to the member, but the distance is measured square to its infinite line.
// For a member from (0, 0) to (10, 0), the point (12, 3) gives station 10 and distance 3. A member
// of zero length gives station 0 and the distance to its start.
std::optional<StationProjection> project_onto_member(const Model& model, MemberId member, WorldPoint p) {
    const auto ends = model.member_end_points(member);
    const auto length = model.member_length(member);
    if (!ends || !length) return std::nullopt;
    const double L = *length;
    if (!std::isfinite(L) || L < 0.0) return std::nullopt;
    const WorldPoint a = ends->start;
    const WorldPoint b = ends->end;
    if (L == 0.0) return StationProjection{0.0, std::hypot(p.x - a.x, p.y - a.y)};
    const double fx = (b.x - a.x) / L;
    const double fy = (b.y - a.y) / L;
    const double along = (p.x - a.x) * fx + (p.y - a.y) * fy;
    const double station = std::isnan(along) ? along : std::clamp(along, 0.0, L);
    const double distance = std::abs((p.x - a.x) * fy - (p.y - a.y) * fx);
    return StationProjection{station, distance};
}

// Picks the nearest of the ends, quarter points, middle and grid stations within `tolerance`, or
// returns the station unchanged. Grid stations count from the member's start, not from the grid
// origin. For length 6, step 1, station 1.4 and tolerance 0.3, the quarter point 1.5 is taken, as
// 1 is too far.
double snap_station(std::optional<double> grid_step, double station, double length, double tolerance) {
    std::optional<double> best;
    double best_distance = 0.0;
    auto offer = [&](double c) {
        const double d = std::abs(c - station);
        // Written as a negation so that a NaN candidate is refused too.
        if (!(d <= tolerance)) return;
        if (!best || d < best_distance) {
            best = c;
            best_distance = d;
        }
    };
    offer(length * 0.0);
    offer(length / 4.0);
    offer(length / 2.0);
    offer(3.0 * length / 4.0);
    offer(length);
    // Bounds the loop and keeps the cast to int in range; on a longer or finer division the fixed
    // points alone are offered.
    if (grid_step && *grid_step > 0.0 && length / *grid_step <= 1000.0) {
        const double count = std::floor(length / *grid_step);  // at most 1000, never NaN here
        for (int i = 0; i <= static_cast<int>(count); ++i) offer(i * *grid_step);
    }
    return best.value_or(station);
}

std::optional<MemberStation> member_station_at_pointer(const Model& model, MemberId member,
                                                       std::optional<double> grid_step, WorldPoint p,
                                                       double tolerance) {
    const auto projection = project_onto_member(model, member, p);
    if (!projection) return std::nullopt;
    // The projection succeeded, so the member has a length and end points; both are read without
    // another check.
    const double L = *model.member_length(member);
    double station = projection->station;
    // A tolerance of zero or less turns snapping off.
    if (tolerance > 0.0) station = snap_station(grid_step, station, L, tolerance);
    // Rounding can put the last grid station slightly past L.
    if (!std::isnan(station)) station = std::clamp(station, 0.0, L);
    const auto ends = model.member_end_points(member);
    const WorldPoint a = ends->start;
    const WorldPoint b = ends->end;
    // A member of zero length divides 0 by 0 here, and the NaN is turned into no result below. For
    // a member from (0, 0) to (3, 4), station 2.5 of 5 gives (1.5, 2).
    const WorldPoint point{a.x + (station / L) * (b.x - a.x), a.y + (station / L) * (b.y - a.y)};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return MemberStation{station, point};
}

}  // namespace qv::gui::tools
