#pragma once
// The member result probe: the point of the hovered member nearest the pointer and a box beside
// the pointer with the member, the station and its forces and displacements there.

#include "analysis/results.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/canvas_frame.hpp"

#include <optional>
#include <string>

namespace qv::gui::viewport::canvas {

// Paints nothing unless a member is hovered with the pointer on the canvas, no primary drag runs
// and the member has a diagram in `results`.
void paint_member_probe(const CanvasResponse& response, const analysis::CaseResults& results,
                        const Model& model, const DisplayUnits& units);

}  // namespace qv::gui::viewport::canvas
