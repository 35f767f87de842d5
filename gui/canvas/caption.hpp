#pragma once
// The caption line in the canvas's top-left corner, the marker of a shifted grid origin and the
// canvas's two small number texts.

#include "gui/shell/label_placement.hpp"
#include "gui/shell/theme.hpp"
#include "gui/state/view_state.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace qv::gui::viewport::canvas {

// One piece per line of `text`; blank lines are dropped, the rest joined with "  ·  ".
std::string join_caption_lines(std::string_view text);

// The caption line as drawn: the joined pieces on one line, shortened with "…" to the canvas's
// width less 20 px, its top-left corner at the canvas's min + (10, 8), over a box 6 px wider and
// 4 px taller on each side. None for a caption with no piece.
struct CaptionLine {
    std::string text;
    Vec2 at;
    float width = 0.0f;  // the width it is laid out in
    Rect box;
};
std::optional<CaptionLine> caption_line(Painter& painter, Rect rect, std::string_view text);

// Draws the caption line of `text`; returns its box, when drawn.
std::optional<Rect> paint_caption_line(Painter& painter, Rect rect, std::string_view text,
                                       const CanvasPalette& palette);

// A cross, a ring and "0'" at a grid origin away from (0, 0) that lies on the canvas. With
// `labels`, the "0'" is proposed there (giving way to every other label) instead of drawn.
void paint_grid_origin_marker(Painter& painter, const CanvasTransform& view, const CanvasPalette& palette,
                              WorldPoint origin, LabelBoard* labels = nullptr);

// Three significant digits below 0.001, no decimals from 10 on, else up to three decimals.
std::string format_caption_number(double x);

// Two decimals with trailing zeros and a trailing point removed; a signed zero gives "0".
std::string format_trimmed(double x);

}  // namespace qv::gui::viewport::canvas
