/*
 * Shows the analysis results at the point of the hovered member nearest to the pointer, as a dot
 * on the member and a text box beside the pointer. The pointer is taken to world coordinates and
 * projected onto the member, and the station found there selects the values. If any step yields
 * nothing usable, nothing is drawn.
 */
#include "gui/canvas/member_probe.hpp"

#include "core/units/format.hpp"
#include "gui/state/member_station.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::viewport::canvas {

void paint_member_probe(const CanvasResponse& response, const analysis::CaseResults& results,
                        const Model& model, const DisplayUnits& units) {
    if (response.hover.kind != HoverKind::Member || !response.pointer_pos || !response.painter) return;
    const Vec2 pointer = *response.pointer_pos;
    if (!response.rect.contains(pointer) || response.primary_down) return;
    const MemberId id{response.hover.id};
    const auto diagrams = results.member_diagrams.find(id);
    if (diagrams == results.member_diagrams.end()) return;
    const auto ends = model.member_end_points(id);
    if (!ends) return;
    const CanvasTransform view = response.transform();
    const WorldPoint p = view.to_world(pointer);
    const qv::Vec2 a = ends->start;
    const qv::Vec2 b = ends->end;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    if (!std::isfinite(l2) || !(l2 > 0.0)) return;
    // Clamping keeps the foot on the member: for one from (0, 0) to (4, 0) and a pointer at (5,
    // 1), 20 / 16 = 1.25 becomes 1 and the foot is (4, 0).
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    const WorldPoint foot{a.x + t * dx, a.y + t * dy};
    if (!std::isfinite(foot.x) || !std::isfinite(foot.y)) return;
    const auto deflection = results.member_deflections.find(id);
    const analysis::MemberDeflection* d =
        deflection == results.member_deflections.end() ? nullptr : &deflection->second;
    // The station is a distance from the start node, so t = 0.5 on a length of 4 asks for 2.
    // Without deflections `d` is null.
    const auto value = result_at_station(diagrams->second, d, std::sqrt(l2) * t);
    if (!value) return;

    const CanvasPalette& palette = response.palette;
    Painter& painter = *response.painter;
    painter.circle_filled(view.to_screen(foot), 3.5f, palette.hover);
    std::string text =
        model.member_display_name(id) + "   x = " + units::format_fixed(units.length, 3, value->x);
    text += "\nN  " + units::format_fixed(units.force, 2, value->n);
    text += "\nV  " + units::format_fixed(units.force, 2, value->v_force);
    text += "\nM  " + units::format_fixed(units.moment, 2, value->m);
    // Displacements are optional and their lines are left out when absent.
    if (value->u) text += "\nu  " + units::format_fixed(units.displacement, 3, *value->u);
    if (value->v) text += "\nv  " + units::format_fixed(units.displacement, 3, *value->v);
    constexpr float kSize = 11.0f;
    const Vec2 text_size = painter.measure_text(text, kSize, 0.0f);
    const Vec2 box{text_size.x + 14.0f, text_size.y + 10.0f};
    Vec2 corner = pointer + Vec2{16.0f, 16.0f};
    // Flips the box to the pointer's other side: with the edge at 800, the pointer at 700 and a
    // width of 120, 716 + 120 is too far and the corner moves to 564.
    if (corner.x + box.x > response.rect.max.x) corner.x = pointer.x - 16.0f - box.x;
    if (corner.y + box.y > response.rect.max.y) corner.y = pointer.y - 16.0f - box.y;
    painter.rect(Rect::from_min_size(corner, box), 4.0f, palette.label_background,
                 Stroke{1.0f, palette.hover});
    painter.text(corner + Vec2{7.0f, 5.0f}, text, TextStyle{kSize, palette.caption, {0, 0}});
}

}  // namespace qv::gui::viewport::canvas
