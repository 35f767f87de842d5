#pragma once
// The active tool's frame and chip around the canvas, and the preview of what its click would
// do: the member rubber band, the support, the nodal load or the member load at the pointer, and
// the drag-select box of the select tool.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/shell/appearance.hpp"
#include "gui/state/tool_state.hpp"

namespace qv::gui::viewport::canvas {

// The tool family's colour (none for Select) and the preview colour of supports and loads,
// by the palette's background.
std::optional<Color> tool_color(ToolKind tool, const CanvasPalette& palette);
Color preview_color(const CanvasPalette& palette);

void paint_tool_frame(ToolKind tool, const CanvasResponse& response);

void paint_tool_preview(const ToolState& tools, const CanvasResponse& response, const Model& model,
                        const DisplayUnits& units, NodalLoadDisplay nodal_load_display);

// The support a preset assigns (Custom: its own; Remove: none).
std::optional<Support> preset_support(const SupportPreset& preset);

}  // namespace qv::gui::viewport::canvas
