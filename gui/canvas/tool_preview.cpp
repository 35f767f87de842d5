/*
 * Paints what the active tool would do at the pointer, working on temporary loads and supports
 * while the model stays const. paint_tool_preview is the entry and stops when the response has no
 * painter, so the helpers for the single tools dereference it unchecked. For Select it draws just
 * the drag box; for the other tools it draws the coloured frame first and then the preview
 * belonging to the tool. Positions come from the response's snap, hover and view transform, and
 * missing ones make a helper draw less or nothing.
 */
#include "gui/canvas/tool_preview.hpp"

#include "core/units/format.hpp"
#include "gui/canvas/canvas_pen.hpp"
#include "gui/canvas/hit_test.hpp"
#include "gui/canvas/loads_layer.hpp"
#include "gui/canvas/member_loads.hpp"
#include "gui/canvas/support_symbols.hpp"
#include "gui/shell/labels.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::viewport::canvas {
namespace {

// Judges by the red channel alone, which is enough for a background close to grey.
bool light(const CanvasPalette& palette) { return palette.background.r >= 128; }

// Scales a colour channel with rounding and keeps it within a byte: 255 × 0.75 = 191.25 gives 191.
std::uint8_t times(std::uint8_t v, double f) {
    return static_cast<std::uint8_t>(std::clamp(std::round(static_cast<double>(v) * f), 0.0, 255.0));
}

// None for an id that the model does not have and for a point that is_drawable rejects, so callers
// can paint at the result without further checks.
std::optional<Vec2> node_point(const Model& model, const CanvasTransform& view, NodeId id) {
    const auto node = model.node_by_id(id);
    if (!node) return std::nullopt;
    const Vec2 s = view.to_screen({(*node)->x, (*node)->y});
    if (!is_drawable(s)) return std::nullopt;
    return s;
}

// The snapped node, else the hovered node.
std::optional<NodeId> target_node(const CanvasResponse& response) {
    // A snapped node wins over the hovered one. The hover counts when the snap found something
    // other than a node.
    if (response.snap && response.snap->kind == SnapResult::Kind::Node) return response.snap->node;
    if (response.hover.kind == HoverKind::Node) return NodeId{response.hover.id};
    return std::nullopt;
}

void snap_marker(const CanvasResponse& response) {
    if (response.snap)
        paint_snap_marker(*response.painter, response.transform(), response.palette, *response.snap);
}

// Draws the line from the member's chosen start to the snap point with its length. Without a
// usable start, as before the first click, just the snap marker appears.
void paint_member_rubber_band(const ToolState& tools, const CanvasResponse& response, const Model& model,
                              const DisplayUnits& units) {
    if (!response.snap) return;
    Painter& painter = *response.painter;
    const CanvasTransform view = response.transform();
    std::optional<WorldPoint> start;
    if (tools.tool.start) {
        if (const auto* node = std::get_if<NodeId>(&*tools.tool.start)) {
            // The start node is looked up on each paint, so the band begins at its present
            // position; if the node is gone, `start` stays empty and no band is drawn.
            if (const auto found = model.node_by_id(*node)) start = WorldPoint{(*found)->x, (*found)->y};
        } else {
            start = std::get<qv::Vec2>(*tools.tool.start);
        }
    }
    if (start && std::isfinite(start->x) && std::isfinite(start->y)) {
        const WorldPoint end = response.snap->point;
        const Vec2 a = view.to_screen(*start);
        const Vec2 b = view.to_screen(end);
        if (is_drawable(a) && is_drawable(b)) {
            painter.dashed_line(a, b, Stroke{1.5f, response.palette.hover}, 6.0f, 4.0f);
            // Measured between the world points, not on screen, so the zoom does not affect it:
            // offsets of 3 and 4 give 5.
            const double length = std::hypot(end.x - start->x, end.y - start->y);
            const Vec2 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
            const std::string text = "L = " + units::format_fixed(units.length, 3, length);
            // Clear of the labels the canvas drew (a short line puts it on those of its nodes),
            // moving up; where nothing is clear it stands where it belongs, over them.
            const Vec2 own = mid - Vec2{0.0f, 10.0f};
            CanvasLabel label;
            label.text = text;
            label.anchor = own;
            label.align = {1, 2};
            // The box must be measured with the same text size and alignment as the painting
            // below, or the search for a clear place would test the wrong area.
            label.box =
                aligned_text_rect(own, painter.measure_text(text, kLabelTextSize, 0.0f), {1, 2}, false);
            label.step = {0.0f, -kLabelStep};
            label.steps = kValueLabelSteps;
            label.rank = LabelRank::Emphasised;
            label.look = LabelLook::Plain;
            label.target = mid;
            // A label without a clear place has no move, and the zero vector then leaves it at
            // `own`.
            const auto moves = place_labels(std::span(&label, 1), painter.clip_rect(), response.drawn_labels);
            painter.text(own + moves.front().value_or(Vec2{}), text,
                         TextStyle{kLabelTextSize, response.palette.hover, {1, 2}});
        }
    }
    // Painted last so that the marker lies over the end of the band.
    snap_marker(response);
}

// Shows the support the preset would put on the target node, or a cross over an existing support
// that it would take away.
void paint_support_preview(const ToolState& tools, const CanvasResponse& response, const Model& model) {
    if (!response.snap) return;
    const std::optional<NodeId> node = target_node(response);
    const std::optional<Vec2> s = node ? node_point(model, response.transform(), *node) : std::nullopt;
    const bool remove = tools.support_mode.kind == SupportPresetKind::Remove;
    if (s) {
        Painter& painter = *response.painter;
        const Color color = preview_color(response.palette);
        std::optional<Support> support = preset_support(tools.support_mode);
        // False for Remove, which has no preset support, and also for a Custom preset with neither
        // restraint nor spring. Both then lead to the cross, provided that the node has a support.
        const bool anything = support && (support->ux || support->uy || support->rz || support->kx != 0.0 ||
                                          support->ky != 0.0 || support->krz != 0.0);
        if (anything) {
            // The angle comes from the tool, replacing any angle stored in the preset. It has to
            // be set before the springs are built, since they read it from the support, while the
            // symbol receives it as an argument.
            support->angle = tools.support_angle;
            ShapeList shapes;
            append_support_spring_shapes(shapes, *support, color, *s);
            // None for a support that has just springs; these are already in `shapes` and are
            // painted without a symbol.
            const auto glyph = SupportGlyph::of(*support);
            if (glyph) append_support_glyph_shapes(shapes, *glyph, color, *s, tools.support_angle);
            paint_shapes(painter, shapes);
            if (glyph && glyph->kind == SupportGlyph::Kind::Generic) {
                if (const auto text = support_restraints_label(*glyph))
                    painter.text(*s + Vec2{10.0f, 7.0f}, *text,
                                 TextStyle{.size = 10.0f, .color = color, .align = {0, 0}});
            }
        } else if (model.support_at(*node)) {
            const Stroke stroke{2.5f, color};
            painter.line(*s + Vec2{-10.0f, -10.0f}, *s + Vec2{10.0f, 10.0f}, stroke);
            painter.line(*s + Vec2{-10.0f, 10.0f}, *s + Vec2{10.0f, -10.0f}, stroke);
        }
    }
    // Remove shows no snap marker, just the cross.
    if (!remove) snap_marker(response);
}

// Fills a temporary load with the tool's values and hands it to the painter used for nodal loads,
// so the preview follows the same display mode. The node is the snapped or hovered one; without it
// just the snap marker is drawn.
void paint_nodal_load_preview(const ToolState& tools, const CanvasResponse& response, const Model& model,
                              const DisplayUnits& units, NodalLoadDisplay display) {
    if (!response.snap) return;
    if (const std::optional<NodeId> node = target_node(response)) {
        if (const auto s = node_point(model, response.transform(), *node)) {
            NodalLoad load;
            load.node_id = *node;
            load.fx = tools.nodal_load.fx;
            load.fy = tools.nodal_load.fy;
            load.mz = tools.nodal_load.mz;
            const CanvasPen pen{response.painter.get(), preview_color(response.palette),
                                response.palette.label_background};
            paint_nodal_load(pen, load, units, display == NodalLoadDisplay::Components, *s);
        }
    }
    snap_marker(response);
}

// The tool's load case counts while the model still has it; otherwise the first case in the
// model's order is taken, and none when there are no cases.
std::optional<LoadCaseId> tool_load_case(const ToolState& tools, const Model& model) {
    if (tools.load_case && model.load_case_by_id(*tools.load_case)) return tools.load_case;
    if (!model.load_cases().empty()) return model.load_cases().begin()->first;
    return std::nullopt;
}

// Previews the tool's load on the hovered member. Unlike the other previews it needs no snap and
// draws no snap marker.
void paint_member_load_preview(const ToolState& tools, const CanvasResponse& response, const Model& model,
                               const DisplayUnits& units) {
    if (response.hover.kind != HoverKind::Member) return;
    const MemberId member{response.hover.id};
    const auto length = model.member_length(member);
    if (!length) return;
    const CanvasTransform view = response.transform();
    MemberLoad load;
    load.member_id = member;
    load.coordinate_system = tools.member_load_axes;
    load.kind = tools.member_load;
    std::optional<double> station;
    // Returns the station under the pointer, or the load's own position when there is no pointer
    // or no station is found. It also records the station in `station`, which later decides
    // whether the "x =" label is drawn.
    auto at_pointer = [&](double own) {
        if (response.pointer_pos) {
            // Eight screen pixels converted to a model length, so the catch range looks the same
            // at any zoom: at a zoom of 40 it is 0.2. It is 0 without grid snapping or while Alt
            // is held.
            const double tolerance =
                response.snap_grid_step && !response.alt_held ? 8.0 / response.zoom : 0.0;
            if (const auto found =
                    tools::member_station_at_pointer(model, member, response.snap_grid_step,
                                                     view.to_world(*response.pointer_pos), tolerance)) {
                station = std::clamp(found->station, 0.0, *length);
                return *station;
            }
        }
        return own;
    };
    const double span = tools.member_load_length;
    // A load that covers the whole length set in the tool is stretched to the hovered member. With
    // a tool length of 5, a load from 0 to 5 becomes 0 to 7.2 on a member of length 7.2, while one
    // from 1 to 3 keeps its ends.
    auto whole = [&](double& start, double& end) {
        if (std::fabs(start) <= 1e-9 && std::fabs(end - span) <= 1e-9) {
            start = 0.0;
            end = *length;
        }
    };
    // Changes the copy inside `load`, not the tool's settings, so the next member again starts
    // from the values entered. Kinds not named here are previewed as they are.
    std::visit(
        [&](auto& kind) {
            using T = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<T, member_load::PartialUniform> ||
                          std::is_same_v<T, member_load::LinearlyVarying>)
                whole(kind.start, kind.end);
            else if constexpr (std::is_same_v<T, member_load::ConcentratedForce> ||
                               std::is_same_v<T, member_load::ConcentratedMoment>)
                kind.position = at_pointer(kind.position);
        },
        load.kind);
    // Number of loads already on this member in the same load case and of the same group, thermal
    // or distributed. With two distributed loads present the preview gets 2, the index after
    // theirs. It stays 0 for concentrated loads and when there is no load case.
    unsigned k = 0;
    const bool thermal = std::holds_alternative<member_load::Thermal>(load.kind);
    const bool distributed = member_loads::is_distributed(load.kind);
    if (thermal || distributed) {
        if (const auto lc = tool_load_case(tools, model)) {
            load.load_case_id = *lc;
            for (const auto& [id, other] : model.member_loads()) {
                if (other.member_id != member || other.load_case_id != *lc) continue;
                if (thermal ? std::holds_alternative<member_load::Thermal>(other.kind)
                            : member_loads::is_distributed(other.kind))
                    ++k;
            }
        }
    }
    const CanvasPen pen{response.painter.get(), preview_color(response.palette),
                        response.palette.label_background};
    member_loads::paint_member_load(pen, model, view, load, k, units);
    if (station) {
        const auto ends = model.member_end_points(member);
        // The length test guards the division below.
        if (ends && *length > 0.0) {
            // The station as a fraction of the member, used to interpolate between its ends: 1.5
            // on a length of 6 gives 0.25, a quarter of the way from the start.
            const double f = *station / *length;
            const Vec2 s = view.to_screen({ends->start.x + f * (ends->end.x - ends->start.x),
                                           ends->start.y + f * (ends->end.y - ends->start.y)});
            if (is_drawable(s))
                paint_label_box(pen, {0, 0}, "x = " + units::format_fixed(units.length, 2, *station),
                                s + Vec2{10.0f, 10.0f});
        }
    }
}

}  // namespace

// None means that the tool has no frame, which is the case for Select. Tools of one group share a
// colour, in a darker variant for light backgrounds and a brighter one for dark.
std::optional<Color> tool_color(ToolKind tool, const CanvasPalette& palette) {
    const bool l = light(palette);
    switch (tool) {
        case ToolKind::Select: return std::nullopt;
        case ToolKind::Node:
        case ToolKind::Member: return l ? Color::rgb(35, 100, 200) : Color::rgb(95, 165, 255);
        case ToolKind::NodalLoad:
        case ToolKind::MemberLoad: return l ? Color::rgb(210, 95, 25) : Color::rgb(245, 145, 70);
        case ToolKind::Support: return l ? Color::rgb(20, 145, 105) : Color::rgb(65, 205, 160);
    }
    return std::nullopt;
}

Color preview_color(const CanvasPalette& palette) {
    return light(palette) ? Color::rgb(202, 138, 4) : Color::rgb(250, 204, 21);
}

// The roller presets and the glyph kinds use their names crosswise: RollerX here restrains uy,
// which SupportGlyph::of classifies as Kind::RollerY, and the other way round. Convert between
// them through the restraints, not by name.
std::optional<Support> preset_support(const SupportPreset& preset) {
    Support s;
    switch (preset.kind) {
        case SupportPresetKind::Fixed: s.ux = s.uy = s.rz = true; return s;
        case SupportPresetKind::Pinned: s.ux = s.uy = true; return s;
        case SupportPresetKind::RollerX: s.uy = true; return s;
        case SupportPresetKind::RollerY: s.ux = true; return s;
        case SupportPresetKind::Custom: return preset.custom;
        case SupportPresetKind::Remove: return std::nullopt;
    }
    return std::nullopt;
}

void paint_tool_frame(ToolKind tool, const CanvasResponse& response) {
    const std::optional<Color> color = tool_color(tool, response.palette);
    if (!color || !response.painter) return;
    Painter& painter = *response.painter;
    // Cut to the visible part first, so that the whole frame and the label in its corner stay in
    // view when the canvas is partly clipped.
    Rect inner = response.rect.intersect(painter.clip_rect());
    inner.min = inner.min + Vec2{5.0f, 5.0f};
    inner.max = inner.max - Vec2{5.0f, 5.0f};
    if (inner.is_empty()) return;
    const Color frame =
        Color::premultiplied(times(color->r, 0.75), times(color->g, 0.75), times(color->b, 0.75), 191);
    painter.rect(inner, 4.0f, Color::transparent(), Stroke{2.0f, frame});
    const std::string text = tool_label(tool) + "  (Esc)";
    const Vec2 size = painter.measure_text(text, kLabelTextSize, 0.0f);
    // The text's top left corner, placed so that its right edge ends 8 px inside the frame. The
    // background then extends 7 px to the sides and 3 px above and below.
    const Vec2 corner{inner.max.x - 8.0f - size.x, inner.min.y + 8.0f};
    const Color chip =
        Color::premultiplied(times(color->r, 0.85), times(color->g, 0.85), times(color->b, 0.85), 217);
    painter.rect(Rect{corner - Vec2{7.0f, 3.0f}, corner + size + Vec2{7.0f, 3.0f}}, 4.0f, chip,
                 Stroke{0.0f, Color::transparent()});
    painter.text(corner, text, TextStyle{kLabelTextSize, Color::rgb(255, 255, 255), {0, 0}});
}

void paint_tool_preview(const ToolState& tools, const CanvasResponse& response, const Model& model,
                        const DisplayUnits& units, NodalLoadDisplay nodal_load_display) {
    if (!response.painter) return;
    const ToolKind tool = tools.tool.kind;
    if (tool == ToolKind::Select) {
        // An ended drag is no longer drawn, although the response still reports it.
        if (response.drag_box && !response.drag_box->ended) {
            const Vec2 a = response.drag_box->start, b = response.drag_box->end;
            // The drag may run in any direction, so the corners are sorted; a drag from (50, 80)
            // to (20, 10) gives the box (20, 10) to (50, 80).
            const Rect box{{std::min(a.x, b.x), std::min(a.y, b.y)},
                           {std::max(a.x, b.x), std::max(a.y, b.y)}};
            const Color h = response.palette.hover;
            // All four channels are scaled, alpha included, which keeps the premultiplied fill
            // consistent: a channel of 200 becomes 24.
            const double f = 30.0 / 255.0;
            response.painter->rect(
                box, 0.0f, Color::premultiplied(times(h.r, f), times(h.g, f), times(h.b, f), times(h.a, f)),
                Stroke{1.0f, h});
        }
        return;
    }
    // Drawn before the tool's own preview, which therefore lies over the frame and its label.
    paint_tool_frame(tool, response);
    switch (tool) {
        case ToolKind::Node: snap_marker(response); break;
        case ToolKind::Member: paint_member_rubber_band(tools, response, model, units); break;
        case ToolKind::Support: paint_support_preview(tools, response, model); break;
        case ToolKind::NodalLoad:
            paint_nodal_load_preview(tools, response, model, units, nodal_load_display);
            break;
        case ToolKind::MemberLoad: paint_member_load_preview(tools, response, model, units); break;
        case ToolKind::Select: break;
    }
}

}  // namespace qv::gui::viewport::canvas
