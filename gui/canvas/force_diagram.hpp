#pragma once
// The axial-force, shear-force and bending-moment diagrams along the members: fills split at zero
// crossings, the curve and value labels at the ends and interior extremes.

#include "gui/canvas/results_overlay.hpp"

#include <vector>

namespace qv::gui::viewport::canvas {

// The drawn height of the largest value is diagram size × 50 px.
inline constexpr float kDiagramPixelsPerSize = 50.0f;

// False (nothing drawn) when the diagram is zero everywhere or not finite. While `previous` is
// set, the scale and the values are blended from it by t.
bool paint_force_diagram(const ResultOverlayContext& context, const ResultCopy& results, DiagramKind kind,
                         const ResultCopy* previous, float diagram_size, double t);

// A diagram is crowded where its outlines have more points than the canvas has cells of
// kDiagramPointRoom × kDiagramPointRoom px: there each member's samples are thinned out to those
// its fill and outline need within kThinningTolerance px, and the outlines are drawn for their
// look only (Painter::crowded_polyline).
inline constexpr float kDiagramPointRoom = 4.0f;
bool diagram_crowded(std::size_t outline_points, Rect canvas);

// Drops the samples whose screen points (`screen`, one per sample) lie within `tolerance` px of
// the chord between the samples kept on either side; both samples of a joint (equal x), the
// first and the last sample and any with a non-finite screen point stay.
void thin_out_samples(std::vector<PolynomialPoint>& samples, std::vector<Vec2>& screen, float tolerance);

// A colour at 35 % opacity: every channel × 0.35, rounded.
Color diagram_fill(Color color);

}  // namespace qv::gui::viewport::canvas
