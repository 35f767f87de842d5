#pragma once
// Neighbours the central view calls that come with other parts of the program: the pinned
// result callouts. They do nothing until their part replaces them.

#include "analysis/results.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/actions/messages.hpp"
#include "gui/app/settings.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/tools/tool_state.hpp"
#include "io/project.hpp"

#include <set>

namespace qv::gui::result_highlights {

// The pinned result callouts over the canvas.
void paint_pinned(const viewport::canvas::CanvasResponse& response, const analysis::CaseResults& results,
                  const Model& model, const DisplayUnits& units, const std::set<HighlightKind>& pinned);

}  // namespace qv::gui::result_highlights
