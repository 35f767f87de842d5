/*
 * Reads a member's forces, and its displacements when a deflection record is given, at one
 * position, marking a diagram gap as NaN and a lacking deflection record as empty optionals.
 */
#include "gui/state/member_station.hpp"

#include <algorithm>
#include <limits>

namespace qv::gui {

std::optional<MemberStationResult> result_at_station(const analysis::MemberDiagrams& diagrams,
                                                     const analysis::MemberDeflection* deflection, double x) {
    // Written as a negation so that a NaN length also returns here; clamp needs ordered bounds.
    if (!(diagrams.length >= 0.0)) return std::nullopt;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    MemberStationResult out;
    out.x = std::clamp(x, 0.0, diagrams.length);
    out.n = diagrams.axial.value_at(out.x).value_or(kNaN);
    out.v_force = diagrams.shear.value_at(out.x).value_or(kNaN);
    out.m = diagrams.moment.value_at(out.x).value_or(kNaN);
    if (deflection) {
        const auto [u, v] = deflection->local_displacement_at(out.x);
        out.u = u;
        out.v = v;
    }
    return out;
}

}  // namespace qv::gui
