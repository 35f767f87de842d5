#pragma once
// Checks of a converged second-order solution: the equilibrium check corrected for the moments
// of the axial forces on the deformed structure, and the largest rotation of any part.

#include "analysis/results.hpp"
#include "analysis/second_order_members.hpp"

#include <span>

namespace qv {
struct ElementEndForces;
}  // namespace qv

namespace qv::analysis {

// Over the parts in order, as far as the shortest list reaches: t = N·Δ with Δ the elastic plus
// initial transverse chord difference; the check's residual moment loses S = Σt, its moment
// scale gains Σ|t|, and its relative moment is recomputed. `axial_forces` is one mean axial force
// per element (N).
EquilibriumCheck corrected_equilibrium(EquilibriumCheck check, std::span<const ElementEndForces> records,
                                       std::span<const double> axial_forces,
                                       std::span<const second_order_members::PartElement> elements);

struct LargestRotation {
    double value = 0.0;  // rad, not negative
    MemberId part;       // the first part reaching it; invalid when there is none
};

// The largest of |θ_start|, |θ_end| and the chord rotation |(v_end − v_start)/l| over the parts,
// as far as the shorter list reaches; the first part reaching it wins.
LargestRotation largest_rotation(std::span<const ElementEndForces> records,
                                 std::span<const second_order_members::PartElement> elements);

}  // namespace qv::analysis
