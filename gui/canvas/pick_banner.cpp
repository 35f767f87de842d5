/*
 * Paints the two hints shown while a point is awaited: a text banner at the top of the canvas and
 * a ghost of the copied objects moved to the pointer. Both use the preview colour, read the frame
 * from the CanvasResponse and do nothing without a painter.
 */
#include "gui/canvas/pick_banner.hpp"

#include "gui/canvas/support_symbols.hpp"
#include "gui/canvas/tool_preview.hpp"

#include <cmath>
#include <map>

namespace qv::gui::viewport::canvas {

void paint_pick_banner(const CanvasResponse& response, std::string_view text) {
    if (!response.painter) return;
    Painter& painter = *response.painter;
    const Color color = preview_color(response.palette);
    constexpr float kSize = 13.0f;
    const Vec2 size = painter.measure_text(text, kSize, 0.0f);
    // Centred across the canvas with the text 12 px below its top edge; the 5 px padding puts the
    // box at 7 px.
    const Vec2 corner{response.rect.center().x - size.x / 2.0f, response.rect.min.y + 12.0f};
    const Rect pill{corner - Vec2{10.0f, 5.0f}, corner + size + Vec2{10.0f, 5.0f}};
    painter.rect(pill, 5.0f, response.palette.label_background, Stroke{1.0f, color});
    painter.text(corner, text, TextStyle{kSize, color, {0, 0}});
}

void paint_paste_preview(const CanvasResponse& response, const CopySet& clipboard, WorldPoint target) {
    if (!response.painter) return;
    const qv::Vec2 d{target.x - clipboard.base_point.x, target.y - clipboard.base_point.y};
    if (!std::isfinite(d.x) || !std::isfinite(d.y)) return;
    Painter& painter = *response.painter;
    const CanvasTransform view = response.transform();
    const Color color = preview_color(response.palette);
    // Shifted screen points under the clipboard's own node ids. Nodes without a drawable point are
    // left out, and members and supports that refer to them drop out with them.
    std::map<NodeId, Vec2> mapped;
    for (const Node& node : clipboard.nodes) {
        const Vec2 s = view.to_screen({node.x + d.x, node.y + d.y});
        if (is_drawable(s)) mapped.emplace(node.id, s);
    }
    for (const Member& member : clipboard.members) {
        const auto a = mapped.find(member.start_node);
        const auto b = mapped.find(member.end_node);
        if (a != mapped.end() && b != mapped.end()) painter.line(a->second, b->second, Stroke{2.0f, color});
    }
    ShapeList shapes;
    for (const auto& [node, support] : clipboard.supports) {
        const auto at = mapped.find(node);
        if (at == mapped.end()) continue;
        shapes.clear();
        append_support_spring_shapes(shapes, support, color, at->second);
        if (const auto glyph = SupportGlyph::of(support))
            append_support_glyph_shapes(shapes, *glyph, color, at->second, support.angle);
        paint_shapes(painter, shapes);
    }
    // Dots come last so that they cover the line ends and the support symbols.
    for (const auto& [id, s] : mapped) painter.circle_filled(s, 3.5f, color);
}

}  // namespace qv::gui::viewport::canvas
