/*
 * Turns one buckling mode into a dashed, exaggerated shape over the model and returns its caption.
 * The world-space points and one bounding box per member can be kept by the caller; a later paint
 * reuses them while results, mode and model match, so panning and zooming cost just the mapping to
 * the screen. The boxes let members off the canvas be skipped before their points are mapped.
 */
#include "gui/canvas/buckling_mode.hpp"

#include "core/units/format.hpp"
#include "gui/canvas/results_overlay.hpp"
#include "gui/i18n/i18n.hpp"
#include "report/svg/results.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qv::gui::viewport::canvas {

namespace {

// Compares addresses and revision numbers together: the address tells which object the shape came
// from, the revision whether that object has changed since. One mismatch is enough to have the
// shape computed again.
bool holds(const BucklingShape& shape, const Model& model, const buckling::BucklingResults& results,
           std::uint32_t mode) {
    return shape.results == &results && shape.target == results.target &&
           shape.revision == results.model_revision && shape.mode == mode && shape.model == &model &&
           shape.model_revision == model.revision();
}

// The displaced points of every member deflection of the mode.
BucklingShape shape_of(const Model& model, const buckling::BucklingResults& results, std::uint32_t mode) {
    const buckling::BucklingMode& shape = results.modes[mode];
    double amplitude = 0.08;
    // Without a bounding box the amplitude stays 0.08; the 1e-6 floor keeps a model of no extent
    // from scaling everything to zero. For a box 10 by 4 and a largest displacement of 0.5, the
    // amplitude is 0.8 and the scale 1.6.
    if (const std::optional<BoundingBox> box = model.bounding_box())
        amplitude = 0.08 * std::max(std::max(box->max.x - box->min.x, box->max.y - box->min.y), 1e-6);
    const double largest = svg::largest_displacement(shape.member_deflections, 0.0);
    const double scale = largest > 0.0 ? amplitude / largest : amplitude;
    BucklingShape out{&results, results.target, results.model_revision, mode, &model, model.revision(), {},
                      {}};
    // Members share one flat list: member k's points start at k * kDeflectionStations, so sampling
    // must yield exactly that many points per member.
    out.points.reserve(shape.member_deflections.size() * kDeflectionStations);
    out.boxes.reserve(shape.member_deflections.size());
    for (const auto& [id, d] : shape.member_deflections) {
        BucklingShape::Box box{
            {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()},
            {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
            true};
        for (const analysis::DeflectionStation& s : d.sample(kDeflectionParts)) {
            const qv::Vec2 p{s.point.x + scale * s.displacement.x, s.point.y + scale * s.displacement.y};
            out.points.push_back(p);
            // The min and max below pass over a NaN coordinate, so the box could still look
            // usable; the flag keeps it from being used to skip the member.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) box.finite = false;
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
        out.boxes.push_back(box);
    }
    return out;
}

}  // namespace

std::optional<std::string> paint_buckling_mode(Painter& painter, const Model& model,
                                               const CanvasTransform& view, const CanvasPalette& palette,
                                               const buckling::BucklingResults& results, std::uint32_t mode,
                                               std::optional<BucklingShape>* kept) {
    if (mode >= results.modes.size()) return std::nullopt;
    const buckling::BucklingMode& shape = results.modes[mode];
    std::optional<BucklingShape> own;
    // Without `kept` the shape lives in `own` and is computed anew at each call.
    std::optional<BucklingShape>& memo = kept ? *kept : own;
    if (!memo || !holds(*memo, model, results, mode)) memo = shape_of(model, results, mode);
    const ScreenMap to_screen = ScreenMap::of(view);
    // A dash of the 2 px stroke reaches at most a pixel beyond its points.
    constexpr float kMargin = 2.0f;
    const Rect rect = view.rect;
    const Stroke stroke{2.0f, palette.deformed};
    std::vector<Vec2> points;
    for (std::size_t k = 0; k < memo->boxes.size(); ++k) {
        const BucklingShape::Box& box = memo->boxes[k];
        if (box.finite) {
            // Screen y grows downward, so `a` is the bottom left corner and `b` the top right one;
            // hence a.y is tested against the top edge.
            const Vec2 a = to_screen(box.min);
            const Vec2 b = to_screen(box.max);
            if (finite_point(a) && finite_point(b) &&
                (b.x < rect.min.x - kMargin || a.x > rect.max.x + kMargin || a.y < rect.min.y - kMargin ||
                 b.y > rect.max.y + kMargin))
                continue;
        }
        points.clear();
        for (std::size_t i = 0; i < kDeflectionStations; ++i) {
            const Vec2 p = to_screen(memo->points[k * kDeflectionStations + i]);
            if (is_drawable(p)) points.push_back(p);
        }
        if (points.size() > 1) painter.dashed_polyline(points, stroke, 8.0f, 4.0f);
    }
    // Modes count from 0 in the results and from 1 in the caption.
    return i18n::tr_args("canvas-buckling-mode", {{"mode", static_cast<std::uint64_t>(mode) + 1},
                                                  {"source", target_text(results.target)},
                                                  {"alpha", units::format_significant(shape.alpha_cr, 4)}});
}

}  // namespace qv::gui::viewport::canvas
