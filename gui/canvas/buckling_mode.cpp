#include "gui/canvas/buckling_mode.hpp"

#include "core/units/format.hpp"
#include "gui/canvas/results_overlay.hpp"
#include "gui/i18n/i18n.hpp"
#include "report/svg/results.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::gui::viewport::canvas {

std::optional<std::string> paint_buckling_mode(Painter& painter, const Model& model,
                                               const CanvasTransform& view, const CanvasPalette& palette,
                                               const buckling::BucklingResults& results, std::uint32_t mode) {
    if (mode >= results.modes.size()) return std::nullopt;
    const buckling::BucklingMode& shape = results.modes[mode];
    double amplitude = 0.08;
    if (const std::optional<BoundingBox> box = model.bounding_box())
        amplitude = 0.08 * std::max(std::max(box->max.x - box->min.x, box->max.y - box->min.y), 1e-6);
    const double largest = svg::largest_displacement(shape.member_deflections, 0.0);
    const double scale = largest > 0.0 ? amplitude / largest : amplitude;
    const Stroke stroke{2.0f, palette.deformed};
    std::vector<Vec2> points;
    for (const auto& [id, d] : shape.member_deflections) {
        points.clear();
        for (const analysis::DeflectionStation& s : d.sample(kDeflectionParts)) {
            const Vec2 p =
                view.to_screen({s.point.x + scale * s.displacement.x, s.point.y + scale * s.displacement.y});
            if (is_drawable(p)) points.push_back(p);
        }
        if (points.size() > 1) painter.dashed_polyline(points, stroke, 8.0f, 4.0f);
    }
    return i18n::tr_args("canvas-buckling-mode", {{"mode", static_cast<std::uint64_t>(mode) + 1},
                                                  {"source", target_text(results.target)},
                                                  {"alpha", units::format_significant(shape.alpha_cr, 4)}});
}

}  // namespace qv::gui::viewport::canvas
