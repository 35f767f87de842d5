#pragma once
// While a copy or paste waits for its point: the banner saying what to click, and a ghost of the
// internal clipboard at the pointer when pasting.

#include "gui/canvas/canvas_frame.hpp"
#include "gui/state/document_types.hpp"

#include <string_view>

namespace qv::gui::viewport::canvas {

void paint_pick_banner(const CanvasResponse& response, std::string_view text);

// The clipboard shifted so that its base point lies at `target` (m); nothing for a non-finite
// offset.
void paint_paste_preview(const CanvasResponse& response, const CopySet& clipboard, WorldPoint target);

}  // namespace qv::gui::viewport::canvas
