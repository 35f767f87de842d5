#pragma once
// Support reactions at their nodes: an arrow per non-negligible force component (along the
// support axes when they are turned), a curved arrow for the moment, each with its magnitude.

#include "gui/canvas/results_overlay.hpp"

namespace qv::gui::viewport::canvas {

void paint_reactions(const ResultOverlayContext& context, const analysis::CaseResults& results);

}  // namespace qv::gui::viewport::canvas
