/*
 * Runs one frame of the 2D canvas from gathered input to a response. Pan and zoom change the view
 * first; the transform and node points are then taken from it and shared by snapping, hit tests
 * and painting, so that what is picked matches what is drawn. The painters work from the
 * background up to the loads and propose labels to one board, which is placed after the last of
 * them. Clicks are handled after painting, so a newly picked grid origin is painted from the next
 * frame. The view state carries the drag box, grid origin and kept layers between frames.
 */
#include "gui/canvas/canvas_frame.hpp"

#include "gui/canvas/caption.hpp"
#include "gui/canvas/dimensions.hpp"
#include "gui/canvas/empty_hint.hpp"
#include "gui/canvas/grid.hpp"
#include "gui/canvas/hit_test.hpp"
#include "gui/canvas/kept_layer.hpp"
#include "gui/canvas/loads_layer.hpp"
#include "gui/canvas/model_painter.hpp"
#include "gui/canvas/node_points.hpp"
#include "gui/canvas/results_overlay.hpp"
#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qv::gui::viewport::canvas {

std::string model_summary(const Model& model, std::size_t undrawn_nodes, std::size_t undrawn_members) {
    const std::size_t nodes = model.nodes().size();
    const std::size_t members = model.members().size();
    if (nodes == 0 && members == 0) return i18n::tr("canvas-empty-model");
    if (undrawn_nodes == 0 && undrawn_members == 0)
        return i18n::tr_args("canvas-model-summary", {{"nodes", nodes}, {"members", members}});
    return i18n::tr_args("canvas-model-summary-undrawn", {{"nodes", nodes},
                                                          {"members", members},
                                                          {"undrawn_nodes", undrawn_nodes},
                                                          {"undrawn_members", undrawn_members}});
}

namespace {

// The placed labels: the decorations into the painter's underlay, drawn afresh (a few texts);
// the others, and the left-out ones the pointer shows, over everything, drawn again from `kept`
// while each label, its place and what it looks like are those it was drawn with. `drawn` gets
// the boxes of the placed ones.
void paint_labels_layer(Painter& painter, std::span<const CanvasLabel> labels,
                        std::span<const std::optional<Vec2>> moves, Rect area, std::optional<Vec2> pointer,
                        KeptLayer& kept, std::uint64_t document, std::vector<Rect>& drawn) {
    painter.begin_underlay();
    paint_placed_labels(painter, labels, moves, area, std::nullopt, LabelLayer::Beneath);
    painter.end_underlay();
    // Whatever alters the picture of the upper labels has to enter the key; a property left out
    // would let an old drawing stand.
    LayerKey key(kept.next_key);
    key.add(document);
    key.add(area);
    drawn.clear();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const CanvasLabel& l = labels[i];
        // `moves` runs parallel to `labels`: a value is the offset of a placed label, none means
        // it was left out.
        if (moves[i]) {
            drawn.push_back({l.box.min + *moves[i], l.box.max + *moves[i]});
            // Decorations were painted into the underlay above, so they count as drawn but stay
            // out of the key.
            if (drawn_beneath(l)) continue;
            key.add(*moves[i]);
        } else if (pointer && revealed_by(l, *pointer)) {
            // Adds a fixed mark, not the pointer's position, so moving the pointer while the same
            // labels are revealed leaves the key as it is.
            key.add(std::uint64_t{1});
        } else {
            continue;  // not drawn
        }
        key.add(std::uint64_t{i});
        key.add(l.box);
        key.add(l.anchor);
        key.add(l.color);
        key.add(l.background);
        // Packs three small values into one word: with look 2 and both alignments 1 it is 2 * 2^32
        // + 65536 + 1.
        key.add(std::uint64_t{static_cast<std::uint8_t>(l.look)} << 32 | std::uint64_t{l.align.h} << 16 |
                l.align.v);
        key.add(static_cast<double>(l.size));
        // The length tells apart texts that differ just in trailing zero bytes, which the padding
        // below would make equal.
        key.add(std::uint64_t{l.text.size()});
        // Eight bytes at a time: 10 bytes of text give two words, the second with 2 bytes of text
        // and six zeros. The min keeps memcpy within the text.
        for (std::size_t at = 0; at < l.text.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, l.text.data() + at, std::min<std::size_t>(8, l.text.size() - at));
            key.add(word);
        }
    }
    draw_kept_layer(painter, kept, nullptr,
                    [&] { paint_placed_labels(painter, labels, moves, area, pointer, LabelLayer::Over); });
}

}  // namespace

CanvasResponse run_canvas_frame(std::shared_ptr<Painter> painter_ptr, ViewState& view, const Model& model,
                                const Selection& selection, HoverMode hover_mode,
                                const CanvasContext& context, const CanvasInput& in) {
    Painter& painter = *painter_ptr;
    CanvasResponse out;
    out.input = in;
    const Rect rect = in.rect;

    // 2: fit, pending requests, pan with the middle or secondary button, wheel zoom.
    begin_canvas_frame(view, model, rect);
    view.canvas_rect = rect;
    // A primary drag does not pan; it is left for loads and the selection box.
    const bool panning = in.dragged && (in.middle_down || in.secondary_down);
    if (panning) pan_by(view, in.delta.x, in.delta.y);
    if (in.hovered && in.hover_pos) {
        if (const auto factor = wheel_zoom_factor(in.scroll_y, in.zoom_delta))
            zoom_about(view, rect, *in.hover_pos, *factor);
    }
    // Taken after pan and zoom; built earlier, picking and painting would use the previous view.
    const CanvasTransform transform = CanvasTransform::of(view, rect);
    const NodePoints points(model, transform);

    // 3, 4: grid step, pointer, snap and hover.
    const std::optional<double> step = grid_step(view);
    // While a grid origin is being picked, points are what can be hovered, whatever mode the
    // caller asked for.
    const HoverMode mode = view.picking_grid_origin ? HoverMode::Points : hover_mode;
    if (in.hovered && in.hover_pos) {
        view.pointer_world = transform.to_world(*in.hover_pos);
        view.last_snap = snap_point(points, transform, view.snap, *in.hover_pos, step, view.grid_origin);
        out.hover = hover_at(model, points, mode, view.last_snap, *in.hover_pos);
    } else {
        // Clearing the snap keeps a later click from using a point the pointer has left.
        view.pointer_world.reset();
        view.last_snap.reset();
    }

    // 5: cursor.
    if (panning)
        out.cursor = CursorShape::ClosedHand;
    else if (in.hovered && mode == HoverMode::Points)
        out.cursor = CursorShape::Crosshair;
    else if (in.hovered && out.hover.kind != HoverKind::Nothing)
        out.cursor = CursorShape::PointingHand;

    // 6, 7: load hover and load drag (select tool only).
    const DisplayUnits fallback_units;
    const DisplayUnits& units = context.units ? *context.units : fallback_units;
    if (hover_mode == HoverMode::Select && context.load_case && in.hovered && in.hover_pos)
        out.load_hover = load_glyph_at(model, context.load_case->id, points, rect, context.nodal_load_display,
                                       *in.hover_pos);
    if (in.drag_started && in.primary_down && hover_mode == HoverMode::Select && context.load_case &&
        in.press_origin) {
        // Hit-tested at the press origin, because the pointer has already moved on by the time the
        // drag is recognised.
        out.load_drag = load_glyph_at(model, context.load_case->id, points, rect, context.nodal_load_display,
                                      *in.press_origin);
        // A click-only load cannot be dragged; dropping it lets the same drag start a selection
        // box below.
        if (out.load_drag && out.load_drag->kind == LoadHitKind::ClickOnly) out.load_drag.reset();
    }

    // 8: drag-select box.
    if (in.drag_started && in.primary_down && !out.load_drag && in.press_origin)
        view.box_start = in.press_origin;
    if (view.box_start) {
        const std::optional<Vec2> end = in.interact_pos ? in.interact_pos : in.latest_pos;
        // The box is reported before its start is cleared, so the final frame still delivers it
        // with `ended` set.
        if (end) out.drag_box = DragBox{*view.box_start, *end, in.primary_drag_ended};
        // The start is also dropped when the drag stops or the primary button is up without an end
        // being reported, so no stale box carries on.
        if (in.primary_drag_ended || (in.dragged && !in.primary_down) || !in.dragged) view.box_start.reset();
    }

    // 9: cursor over loads.
    if (out.load_hover)
        out.cursor = out.load_hover->kind == LoadHitKind::ClickOnly ? CursorShape::PointingHand
                                                                    : CursorShape::OpenHand;
    // Repeated because a hovered load may just have overwritten the panning hand.
    if (panning) out.cursor = CursorShape::ClosedHand;

    // 10, 11: palette and background.
    const CanvasPalette palette = CanvasPalette::with_overrides(
        CanvasPalette::base(in.dark), in.dark ? view.appearance_dark : view.appearance_light);
    painter.rect(rect, 0.0f, palette.background, Stroke{0.0f, Color::transparent()});
    // With the grid hidden, no step of an earlier frame may reach the response in step 20.
    view.drawn_grid_step.reset();

    // 12, 13: grid, axes, grid-origin marker.
    if (view.show_grid) paint_grid(painter, view, rect, palette.grid_minor, palette.grid);
    // The labels of every layer are proposed here and placed together once all are in.
    LabelBoard labels;
    paint_axes(painter, transform, palette, &labels);
    // The axis letters and the grid-origin mark's text are drawn here once placed (18): over the
    // axes, under the model and the mark's cross (which the text lies beside).
    painter.reserve_underlay();
    paint_grid_origin_marker(painter, transform, palette, view.grid_origin, &labels);

    // 14: the model.
    const ModelPaintInput model_in{model,
                                   transform,
                                   palette,
                                   selection,
                                   out.hover,
                                   context.section_colors,
                                   view.show_node_labels,
                                   view.show_member_labels,
                                   &labels};
    const UndrawnCounts undrawn = paint_model(painter, model_in, points, view.kept_model, view.document);
    out.undrawn_nodes = undrawn.nodes;
    out.undrawn_members = undrawn.members;

    // 15: dimension lines. 16: the results overlay.
    if (view.show_dimensions)
        paint_dimension_lines(painter, model, transform, palette, units, view.kept_dimensions, view.document,
                              &labels);
    const results::DisplayedResult nothing = results::NoResults{};
    const OverlayOutcome overlay = paint_results_overlay(
        painter, model, transform, palette, in.time,
        context.displayed_result ? *context.displayed_result : nothing, view.result_transition, &labels);
    out.animating = overlay.animating;

    // 17: loads.
    paint_loads(painter,
                LoadsPaintInput{model, transform, palette, context.load_case, out.load_hover, units,
                                context.nodal_load_display, &labels},
                points, view.kept_loads, view.document);

    // 18: the labels, each where it is clear of the caption and the labels placed before it, and
    // of the axis arrows where it can, the decorations under the model; then the hint on an
    // empty model and the caption line.
    out.caption = model_summary(model, undrawn.nodes, undrawn.members);
    // The pieces are joined in a fixed order, model, loads, results; an absent one leaves no blank
    // line.
    if (const auto loads = loads_caption(context.load_case)) out.caption += "\n" + *loads;
    if (overlay.caption) out.caption += "\n" + *overlay.caption;
    // Laid out well before it is painted, since its box must be known as an obstacle when the
    // labels are placed.
    const std::optional<CaptionLine> caption = caption_line(painter, rect, out.caption);
    std::vector<Rect> obstacles;
    if (caption) obstacles.push_back(caption->box);
    std::vector<Rect> arrows;
    axes_boxes(arrows, transform);
    // Limits the labels to the part of the canvas that the clip rectangle leaves visible.
    const Rect area = rect.intersect(painter.clip_rect());
    const std::vector<std::optional<Vec2>> moves =
        place_labels(labels.labels(), area, obstacles, arrows, &labels.curves());
    // Clears and refills view.drawn_labels, so the caption's box has to be appended afterwards and
    // the copy for the response made last.
    paint_labels_layer(painter, labels.labels(), moves, area, in.hover_pos, view.kept_labels, view.document,
                       view.drawn_labels);
    if (!context.tool_places_points && model.nodes().empty() && model.members().empty())
        paint_empty_hint(painter, rect, palette.caption, palette.background);
    if (const auto box = paint_caption_line(painter, rect, out.caption, palette))
        view.drawn_labels.push_back(*box);
    out.drawn_labels = view.drawn_labels;

    // 19: the canvas's own clicks.
    if (in.clicked) {
        out.primary_clicked = in.primary_clicked;
        out.primary_double_clicked = in.primary_double_clicked;
        out.secondary_clicked = in.secondary_clicked;
        if (view.picking_grid_origin) {
            // Without a finite snap point a primary click sets nothing and picking goes on; a
            // secondary click cancels it.
            if (in.primary_clicked && view.last_snap && std::isfinite(view.last_snap->point.x) &&
                std::isfinite(view.last_snap->point.y)) {
                view.grid_origin = view.last_snap->point;
                view.picking_grid_origin = false;
            } else if (in.secondary_clicked) {
                view.picking_grid_origin = false;
            }
            // Picking swallows the click, the one that ends it included, so that the response
            // reports none for others to act on.
            out.primary_clicked = out.primary_double_clicked = out.secondary_clicked = false;
            out.context_node.reset();
        } else if (in.secondary_clicked) {
            const std::optional<Vec2> at = in.interact_pos ? in.interact_pos : in.hover_pos;
            if (at) out.context_node = hit_node(points, *at, kNodeHitRadius);
        }
    }

    // 20: the response.
    out.snap_grid_step = view.snap.to_grid ? view.drawn_grid_step : std::nullopt;
    out.snap = view.last_snap;
    // Moving the pointer leaves the `painter` reference valid: the response now holds the same
    // object.
    out.painter = std::move(painter_ptr);
    out.rect = rect;
    out.center = view.center;
    out.zoom = view.zoom;
    out.palette = palette;
    out.pointer_pos = in.interact_pos ? in.interact_pos : in.latest_pos;
    // True during a primary drag, not for a mere press.
    out.primary_down = in.dragged && in.primary_down;
    out.primary_drag_ended = in.primary_drag_ended;
    out.alt_held = in.alt;
    out.shift_held = in.shift;
    return out;
}

}  // namespace qv::gui::viewport::canvas
