/*
 * Runs the dragging of load glyphs on the canvas, one step per frame. load_drag_step starts a drag
 * from the hit, keeping a copy of the load in the tool state, then moves the load until the button
 * is released and draws a label near the pointer. Nodal loads jump from node to node. Member loads
 * get new stations computed from the copy and the current pointer, so rounding and clamping do not
 * build up over the frames. The model is written only when a value differs.
 */
#include "gui/tools/load_drag.hpp"

#include "gui/canvas/hit_test.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::tools {
namespace {

namespace canvas = viewport::canvas;
namespace ml = member_load;

std::optional<LoadHandle> handle_of(canvas::LoadHitKind kind) {
    switch (kind) {
        case canvas::LoadHitKind::Nodal: return LoadHandle::NodalArrow;
        case canvas::LoadHitKind::Point: return LoadHandle::PointMarker;
        case canvas::LoadHitKind::Start: return LoadHandle::StartHandle;
        case canvas::LoadHitKind::End: return LoadHandle::EndHandle;
        case canvas::LoadHitKind::Body: return LoadHandle::Body;
        case canvas::LoadHitKind::ClickOnly: break;
    }
    return std::nullopt;
}

double snapped(double station, double length, std::optional<double> grid_step, double tolerance) {
    // A tolerance of 0 turns snapping off.
    return tolerance > 0.0 ? snap_station(grid_step, station, length, tolerance) : station;
}

// Start and end of an interval load after a handle move; the rest of the load stays.
template <class Interval>
void move_interval(Interval& load, const Interval& from, LoadHandle handle, double s, double c, double length,
                   const LoadDrag& drag, std::optional<double> grid_step, double tolerance) {
    // The handles cannot cross or meet: at least a thousandth of the member stays between them. On
    // a 10 m member that is 0.01 m, so the start of a load from 2 to 6 dragged to 7 stops at 5.99.
    const double min_span = std::max(0.001 * length, 1e-8);
    switch (handle) {
        case LoadHandle::StartHandle: load.start = std::max(0.0, std::min(c, from.end - min_span)); break;
        case LoadHandle::EndHandle: load.end = std::min(length, std::max(c, from.start + min_span)); break;
        case LoadHandle::Body: {
            // Subtracting the grab station keeps the load from jumping to the pointer, and the
            // start is the end that snaps. A load from 2 to 5 grabbed at 3 with the pointer at 4.5
            // gives 3.5 without snapping, so it moves to 3.5 … 6.5.
            const double candidate =
                snapped(s + from.start - drag.grab_station, length, grid_step, tolerance);
            // The shift is limited rather than each end, so the span is kept: for 2 to 5 on a 10 m
            // member it lies between -2 and 5, and the load stops at 7 … 10.
            const double lo = -from.start;
            const double hi = length - from.end;
            if (!(lo <= hi)) break;  // the load is longer than its member: it stays
            const double d = std::clamp(candidate - from.start, lo, hi);
            load.start = from.start + d;
            load.end = from.end + d;
            break;
        }
        default: break;
    }
}

std::string drag_label(const MemberLoadKind& kind, LengthUnit unit) {
    const auto length = [&](double v) { return units::format_fixed(unit, 2, v); };
    if (const auto* p = std::get_if<ml::PartialUniform>(&kind))
        return length(p->start) + " \u2026 " + length(p->end);
    if (const auto* l = std::get_if<ml::LinearlyVarying>(&kind))
        return length(l->start) + " \u2026 " + length(l->end);
    if (const auto* f = std::get_if<ml::ConcentratedForce>(&kind)) return "x = " + length(f->position);
    if (const auto* m = std::get_if<ml::ConcentratedMoment>(&kind)) return "x = " + length(m->position);
    return std::string(DisplayUnit::label(unit));
}

double station_tolerance(const canvas::CanvasResponse& response) {
    // Zero, meaning no snapping, without a grid step, while Alt is held, or when the zoom is not
    // positive, which also avoids dividing by zero. At a zoom of 40 the 8 px become 0.2 m.
    if (!response.snap_grid_step || response.alt_held || !(response.zoom > 0.0)) return 0.0;
    return kStationSnapPixels / response.zoom;
}

// Whether the stored load still is the one the drag grabbed.
bool matches_snapshot(const LoadDrag& drag, const Model& model) {
    if (const auto* snapshot = std::get_if<MemberLoad>(&drag.snapshot)) {
        const auto stored = model.member_load_by_id(snapshot->id);
        if (!stored) return true;  // a vanished load only stops the moves
        // Each move writes the snapshot's kind back, so going on after the kind was changed
        // elsewhere would undo that change; on another member the grab station would have no
        // meaning.
        return (*stored)->member_id == snapshot->member_id &&
               (*stored)->kind.index() == snapshot->kind.index();
    }
    return true;
}

}  // namespace

std::optional<LoadDrag> load_drag_target(canvas::LoadHit hit, const canvas::CanvasResponse& response,
                                         const Model& model) {
    const std::optional<LoadHandle> handle = handle_of(hit.kind);
    if (!handle) return std::nullopt;
    if (*handle == LoadHandle::NodalArrow) {
        const auto load = model.nodal_load_by_id(NodalLoadId{hit.id});
        if (!load) return std::nullopt;
        // The load is copied into the record, so later writes to the model do not alter the
        // snapshot.
        return LoadDrag{*handle, (*load)->id, **load, 0.0};
    }
    const auto load = model.member_load_by_id(MemberLoadId{hit.id});
    if (!load) return std::nullopt;
    double grab = 0.0;
    if (response.pointer_pos) {
        const WorldPoint p = response.transform().to_world(*response.pointer_pos);
        if (const auto projection = project_onto_member(model, (*load)->member_id, p))
            grab = projection->station;
    }
    return LoadDrag{*handle, (*load)->id, **load, grab};
}

std::optional<std::string> drag_nodal_load_to_node(NodalLoadId id, const canvas::CanvasResponse& response,
                                                   Model& model, Vec2 pointer) {
    // With no node in reach the load stays on its latest node; it does not go back to the one
    // where the drag began.
    const std::optional<NodeId> hit = canvas::hit_node(model, response.transform(), pointer, kDragNodeRadius);
    const auto found = model.nodal_load_by_id(id);
    if (!found) return std::nullopt;
    NodalLoad load = **found;
    if (hit && *hit != load.node_id) {
        load.node_id = *hit;
        (void)model.replace_nodal_load(load);
    }
    return model.node_display_name(load.node_id);
}

MemberLoadKind dragged_member_load_kind(const LoadDrag& drag, double s, double length,
                                        std::optional<double> grid_step, double tolerance) {
    // The drag has to hold a member load; std::get throws for a nodal one.
    const MemberLoad& snapshot = std::get<MemberLoad>(drag.snapshot);
    MemberLoadKind kind = snapshot.kind;
    // Clamped after snapping, so a snapped station beyond either end still lands on the member.
    const double c = std::clamp(snapped(s, length, grid_step, tolerance), 0.0, length);
    std::visit(
        [&](auto& load) {
            using T = std::decay_t<decltype(load)>;
            // Cannot fail, because kind is a copy of the snapshot's kind and so holds the same
            // alternative.
            const T& from = std::get<T>(snapshot.kind);
            if constexpr (std::is_same_v<T, ml::ConcentratedForce> ||
                          std::is_same_v<T, ml::ConcentratedMoment>) {
                if (drag.handle == LoadHandle::PointMarker) load.position = c;
            } else if constexpr (std::is_same_v<T, ml::PartialUniform> ||
                                 std::is_same_v<T, ml::LinearlyVarying>) {
                move_interval(load, from, drag.handle, s, c, length, drag, grid_step, tolerance);
            }
        },
        kind);
    return kind;
}

std::optional<std::string> drag_member_load(const LoadDrag& drag, const canvas::CanvasResponse& response,
                                            Model& model, LengthUnit unit, Vec2 pointer) {
    const MemberLoadId id = std::get<MemberLoad>(drag.snapshot).id;
    const auto found = model.member_load_by_id(id);
    if (!found) return std::nullopt;
    MemberLoad load = **found;
    const WorldPoint p = response.transform().to_world(pointer);
    const auto projection = project_onto_member(model, load.member_id, p);
    const auto length = model.member_length(load.member_id);
    // Without a projection or a length there is no station to compute, so this frame changes
    // nothing and shows no label.
    if (!projection || !length) return std::nullopt;
    const MemberLoadKind kind = dragged_member_load_kind(
        drag, projection->station, *length, response.snap_grid_step, station_tolerance(response));
    // A pointer at rest, or one moving within the same snapped station, causes no write to the
    // model.
    if (!(kind == load.kind)) {
        load.kind = kind;
        (void)model.replace_member_load(load);
    }
    return drag_label(kind, unit);
}

bool load_drag_step(ToolState& tools, canvas::CanvasResponse& response, Model& model,
                    const DisplayUnits& units) {
    // Runs before the move below, so the frame that grabs a load can already move it. The Select
    // tool is required only here; a running drag does not check the tool again.
    if (response.load_drag && tools.tool.kind == ToolKind::Select)
        tools.load_drag = load_drag_target(*response.load_drag, response, model);
    if (!tools.load_drag) return false;
    // The frame that reports the end of the drag makes no further move; the load stays where the
    // previous frame put it.
    const bool continues = response.primary_down && !response.primary_drag_ended;
    if (!continues || !matches_snapshot(*tools.load_drag, model)) {
        tools.load_drag.reset();
        return false;
    }
    // Without a pointer position the drag stays alive and waits, and the load keeps its place.
    if (!response.pointer_pos) return true;
    const Vec2 pointer = *response.pointer_pos;
    response.cursor = CursorShape::ClosedHand;
    std::optional<std::string> label;
    if (tools.load_drag->handle == LoadHandle::NodalArrow)
        label =
            drag_nodal_load_to_node(std::get<NodalLoadId>(tools.load_drag->load), response, model, pointer);
    else
        label = drag_member_load(*tools.load_drag, response, model, units.length, pointer);
    if (label && response.painter) {
        TextStyle style;
        style.size = 12.0f;
        style.color = response.palette.labels;
        style.align = Align{0, 2};
        response.painter->text({pointer.x + 14.0f, pointer.y - 14.0f}, *label, style);
    }
    return true;
}

}  // namespace qv::gui::tools
