/*
 * Turns the current zoom into a grid step, lists the multiples of that step inside the visible
 * world range and draws them as lines across the canvas. paint_grid drives the rest: drawn_step
 * picks the step, grid_positions serves one axis at a time, and is_strong chooses between the two
 * colours.
 */
#include "gui/canvas/grid.hpp"

#include <cmath>

namespace qv::gui::viewport::canvas {
namespace {

bool is_strong(double position, double origin, double step) {
    // Positions computed as origin + k × step carry rounding error, so the ratio may miss a whole
    // number slightly.
    const double ratio = (position - origin) / (5.0 * step);
    return std::abs(ratio - std::round(ratio)) <= 1e-6;
}

}  // namespace

std::vector<double> grid_positions(double lo, double hi, double step, double origin) {
    std::vector<double> out;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(step) || !std::isfinite(origin))
        return out;
    if (!(lo <= hi) || !(step > 0.0)) return out;
    // For lo -3, hi 12, step 5 and origin 0, k0 is 0 and n is 2, giving 0, 5 and 10. A range lying
    // between two lines gives n = -1 and so no positions.
    const double k0 = std::ceil((lo - origin) / step);
    const double n = std::floor((hi - origin) / step) - k0;
    if (!std::isfinite(n) || !(n >= 0.0) || !(n < kMaxGridLines)) return out;
    const auto count = static_cast<int>(n);
    out.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) out.push_back(origin + (k0 + i) * step);
    return out;
}

std::optional<double> drawn_step(double zoom, double spacing) {
    if (!std::isfinite(zoom) || !(zoom > 0.0) || !std::isfinite(spacing) || !(spacing > 0.0))
        return std::nullopt;
    // With zoom 3 and spacing 1 the gaps tried are 3, 6 and 15 px, so the step is 5.
    for (double e = 1.0; std::isfinite(e); e *= 10.0)
        for (const double m : {1.0, 2.0, 5.0})
            if (zoom * (spacing * m * e) >= 10.0) return spacing * m * e;
    return std::nullopt;
}

void paint_grid(Painter& painter, ViewState& view, Rect rect, Color grid_minor, Color grid) {
    const auto step = drawn_step(view.zoom, view.grid_spacing);
    if (!step) return;
    const double zoom = view.zoom;
    const Vec2 c = rect.center();
    const double left = view.center.x + (rect.min.x - c.x) / zoom;
    const double right = view.center.x + (rect.max.x - c.x) / zoom;
    // Screen y grows downwards and world y upwards, so the lower world edge comes from rect.max.y.
    const double bottom = view.center.y - (rect.max.y - c.y) / zoom;
    const double top = view.center.y - (rect.min.y - c.y) / zoom;
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(bottom) || !std::isfinite(top))
        return;
    view.drawn_grid_step = *step;
    const auto origin = view.grid_origin;
    for (const double x : grid_positions(left, right, *step, origin.x)) {
        const auto sx = static_cast<float>(c.x + (x - view.center.x) * zoom);
        painter.line({sx, rect.min.y}, {sx, rect.max.y},
                     Stroke{1.0f, is_strong(x, origin.x, *step) ? grid : grid_minor});
    }
    for (const double y : grid_positions(bottom, top, *step, origin.y)) {
        const auto sy = static_cast<float>(c.y - (y - view.center.y) * zoom);
        painter.line({rect.min.x, sy}, {rect.max.x, sy},
                     Stroke{1.0f, is_strong(y, origin.y, *step) ? grid : grid_minor});
    }
}

}  // namespace qv::gui::viewport::canvas
