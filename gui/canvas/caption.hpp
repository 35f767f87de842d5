#pragma once
// The caption line in the canvas's top-left corner, the marker of a shifted grid origin and the
// canvas's two small number texts.

#include "gui/shell/theme.hpp"
#include "gui/state/view_state.hpp"

#include <string>
#include <string_view>

namespace qv::gui::viewport::canvas {

// One piece per line of `text`; blank lines are dropped, the rest joined with "  ·  ".
std::string join_caption_lines(std::string_view text);

void paint_caption_line(Painter& painter, Rect rect, std::string_view text, const CanvasPalette& palette);

// A cross, a ring and "0'" at a grid origin away from (0, 0) that lies on the canvas.
void paint_grid_origin_marker(Painter& painter, const CanvasTransform& view, const CanvasPalette& palette,
                              WorldPoint origin);

// Three significant digits below 0.001, no decimals from 10 on, else up to three decimals.
std::string format_caption_number(double x);

// Two decimals with trailing zeros and a trailing point removed; a signed zero gives "0".
std::string format_trimmed(double x);

}  // namespace qv::gui::viewport::canvas
