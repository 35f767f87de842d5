#pragma once
// The internal-force diagram layer: N, V or M of every member drawn beside it, filled by sign,
// outlined, and labelled at its extremes and ends without overlapping labels.

#include "report/svg/results.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qv::svg {

// The largest |value| of the diagram over all members (non-finite member peaks ignored); 0 when
// there is none.
double diagram_peak(const analysis::CaseResults& result, DiagramKind kind);

// A stretch of samples of one sign, closed at the zero crossings.
struct DiagramRun {
    bool positive = true;  // values ≥ 0
    std::vector<PolynomialPoint> points;
};

// Runs of one sign from the samples; non-finite samples split runs; runs of fewer than two points
// or only zero values are dropped.
std::vector<DiagramRun> diagram_runs(const std::vector<PolynomialPoint>& samples);

// A value label of the diagram, queued to be written above everything the structure draws.
struct DiagramLabel {
    Point at;  // anchor x and baseline, px
    std::string text;
    LabelRole role;  // its rank (the diagram's extremes and each member's peak first) and places
};

// Writes <g id="diagram"> with the fills and outlines and returns the value labels (in the order
// to write them; the drawing's placement keeps them apart), or writes nothing and returns nothing
// when the diagram counts as zero. Each member's outline is added to the writer's curves. `height`
// is the drawn height of the largest value, m.
std::optional<std::vector<DiagramLabel>> diagram_group(SvgWriter& writer, const analysis::CaseResults& result,
                                                       DiagramKind kind, const PageTransform& transform,
                                                       const DisplayUnits& units,
                                                       const DrawingPalette& palette, double height,
                                                       const ReferenceMagnitudes& references);

// Writes the labels as <g id="diagram-labels">, in order, as labels the drawing then places;
// nothing when there are none. The drawing writes them after the structure so that no member,
// node or hinge covers a value or its sign.
void diagram_labels_group(SvgWriter& writer, const std::vector<DiagramLabel>& labels,
                          const DrawingPalette& palette);

}  // namespace qv::svg
