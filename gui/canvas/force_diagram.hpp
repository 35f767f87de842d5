#pragma once
// The axial-force, shear-force and bending-moment diagrams along the members: fills split at zero
// crossings, the curve and value labels at the ends and interior extremes.

#include "gui/canvas/results_overlay.hpp"

namespace qv::gui::viewport::canvas {

// The drawn height of the largest value is diagram size × 50 px.
inline constexpr float kDiagramPixelsPerSize = 50.0f;

// False (nothing drawn) when the diagram is zero everywhere or not finite. While `previous` is
// set, the scale and the values are blended from it by t.
bool paint_force_diagram(const ResultOverlayContext& context, const ResultCopy& results, DiagramKind kind,
                         const ResultCopy* previous, float diagram_size, double t);

// A colour at 35 % opacity: every channel × 0.35, rounded.
Color diagram_fill(Color color);

}  // namespace qv::gui::viewport::canvas
