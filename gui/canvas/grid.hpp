#pragma once
// The drafting grid: lines through the grid origin at the drawn step, every fifth one stronger.

#include "gui/state/view_state.hpp"

#include <vector>

namespace qv::gui::viewport::canvas {

// Lines at most per direction; a range that needs more draws none.
inline constexpr double kMaxGridLines = 2000.0;

// origin + k × step for every whole k with the position within [lo, hi], ascending; empty for
// non-finite input, lo > hi, a step that is not positive, or 2000 or more lines.
std::vector<double> grid_positions(double lo, double hi, double step, double origin);

// The step drawn: spacing × {1, 2, 5} × 10^n, the first at least 10 px apart; none for a zoom or
// spacing that is not finite and positive, or on overflow.
std::optional<double> drawn_step(double zoom, double spacing);

// Draws the grid and records the step in `view.drawn_grid_step`.
void paint_grid(Painter& painter, ViewState& view, Rect rect, Color grid_minor, Color grid);

}  // namespace qv::gui::viewport::canvas
