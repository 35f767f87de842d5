#pragma once
// The reference force and moment of one result: what counts as negligible in its views.

#include "analysis/results.hpp"

namespace qv {

struct ResultScales {
    double force = 0.0;   // N
    double moment = 0.0;  // N·m
};

// F: the largest finite |value| among the reactions Fx, Fy and the extremes of the N and V
// diagrams; M: the same among the reaction moments and the extremes of the M diagrams; L: the
// larger side of the bounding box of the members' end points (from the member deflections, 0
// without them). Force = max(F, M / L) when L > 0, else F; moment = max(M, F · L).
ResultScales result_extremes(const analysis::CaseResults& result);

}  // namespace qv
