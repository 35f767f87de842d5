/*
 * Adjusts an equilibrium check for the moments that axial forces make over the transverse end
 * displacements of the parts, and finds the largest rotation among the parts. Both functions read
 * parallel lists in which one index stands for one part.
 */
#include "analysis/second_order_checks.hpp"

#include "fem/recovery.hpp"

#include <algorithm>
#include <cmath>

namespace qv::analysis {

EquilibriumCheck corrected_equilibrium(EquilibriumCheck check, std::span<const ElementEndForces> records,
                                       std::span<const double> axial_forces,
                                       std::span<const second_order_members::PartElement> elements) {
    const std::size_t n = std::min({records.size(), axial_forces.size(), elements.size()});
    double sum = 0.0;
    double absolute = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& d = records[i].end_displacements;
        const auto& w = elements[i].initial;
        const double initial = elements[i].truss ? 0.0 : w[4] - w[1];
        // Entries 1 and 4 are the transverse displacements at start and end: -100000 N over 0.002
        // m elastic plus 0.003 m initial gives t = -500, so sum takes -500 and absolute 500.
        const double t = axial_forces[i] * ((d[4] - d[1]) + initial);
        sum += t;
        absolute += std::abs(t);
    }
    check.residual_moment -= sum;
    check.second_order_moment = sum;
    check.moment_scale += absolute;
    // Without a moment to scale by, the plain residual stands in, which avoids dividing by zero.
    check.relative_moment = check.moment_scale > 0.0 ? std::abs(check.residual_moment) / check.moment_scale
                                                     : std::abs(check.residual_moment);
    return check;
}

LargestRotation largest_rotation(std::span<const ElementEndForces> records,
                                 std::span<const second_order_members::PartElement> elements) {
    LargestRotation out;
    const std::size_t n = std::min(records.size(), elements.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto& d = records[i].end_displacements;
        // Magnitudes compete: end rotations 0.01 and -0.04 with a chord of 0.06 m over 2 m (0.03)
        // give 0.04.
        const double candidates[] = {std::abs(d[2]), std::abs(d[5]),
                                     std::abs((d[4] - d[1]) / elements[i].length)};
        for (const double c : candidates) {
            if (c > out.value) {
                out = {c, elements[i].member};
            }
        }
    }
    return out;
}

}  // namespace qv::analysis
