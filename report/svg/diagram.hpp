#pragma once
// The internal-force diagram layer: N, V or M of every member drawn beside it, filled by sign,
// outlined, and labelled at its extremes and ends without overlapping labels.

#include "report/svg/results.hpp"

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

// Writes <g id="diagram"> and returns true, or writes nothing and returns false when the diagram
// counts as zero. `height` is the drawn height of the largest value, m.
bool diagram_group(SvgWriter& writer, const analysis::CaseResults& result, DiagramKind kind,
                   const PageTransform& transform, const DisplayUnits& units, const DrawingPalette& palette,
                   double height, const ReferenceMagnitudes& references);

}  // namespace qv::svg
