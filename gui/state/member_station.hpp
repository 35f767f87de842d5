#pragma once
// A member's internal forces and local displacements at one station of its result records.

#include "analysis/results.hpp"

#include <optional>

namespace qv::gui {

struct MemberStationResult {
    double x = 0.0;           // m, within [0, length]
    double n = 0.0;           // N; NaN where the diagram has no segment at x
    double v_force = 0.0;     // N; likewise
    double m = 0.0;           // N·m; likewise
    std::optional<double> u;  // m, member axes; with a deflection record
    std::optional<double> v;  // m, likewise
};

// The values at x clamped to [0, length]. A diagram record whose length is NaN or negative
// gives none.
std::optional<MemberStationResult> result_at_station(const analysis::MemberDiagrams& diagrams,
                                                     const analysis::MemberDeflection* deflection, double x);

}  // namespace qv::gui
