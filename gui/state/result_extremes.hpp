#pragma once
// The reference force and moment of one result: what counts as negligible in its views.

#include "analysis/results.hpp"

#include <vector>

namespace qv {

struct ResultScales {
    double force = 0.0;   // N
    double moment = 0.0;  // N·m
    friend bool operator==(const ResultScales&, const ResultScales&) = default;
};

// The minimum and maximum of one member diagram's curve.
struct DiagramExtremes {
    PolynomialPoint min;
    PolynomialPoint max;
    friend bool operator==(const DiagramExtremes&, const DiagramExtremes&) = default;
};

// F: the largest finite |value| among the reactions Fx, Fy and the extremes of the N and V
// diagrams; M: the same among the reaction moments and the extremes of the M diagrams; L: the
// larger side of the bounding box of the members' end points (from the member deflections, 0
// without them). Force = max(F, M / L) when L > 0, else F; moment = max(M, F · L).
ResultScales result_extremes(const analysis::CaseResults& result);
// The same from the extremes of the N, V and M diagrams, each in ascending member id.
ResultScales result_extremes(const analysis::CaseResults& result, const std::vector<DiagramExtremes>& axial,
                             const std::vector<DiagramExtremes>& shear,
                             const std::vector<DiagramExtremes>& moment);

}  // namespace qv
