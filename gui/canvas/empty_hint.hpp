#pragma once
// The quick-start card in the middle of an empty canvas.

#include "gui/shell/painter.hpp"

namespace qv::gui::viewport::canvas {

// The card with its title and three keyboard hints; nothing on a canvas narrower than 21 px or
// lower than 88 px.
void paint_empty_hint(Painter& painter, Rect rect, Color text, Color background);

}  // namespace qv::gui::viewport::canvas
