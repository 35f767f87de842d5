#pragma once
// From solved free displacements to the complete solution of one system: displacements in
// global axes, support reactions, element end forces and the residual of the solve.

#include <expected>
#include <span>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/assembly/element_loads.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/dof.hpp"
#include "fem/elements/small_matrix.hpp"
#include "fem/errors.hpp"

namespace qv {

struct BlockPartition;
struct ElementData;
struct MemberLoadIntegral;

// The force or moment a support or spring exerts on the structure, global axes (N or N·m).
struct ReactionEntry {
    double value = 0.0;
    NodeId node;
    Dof dof = Dof::Ux;
    friend bool operator==(const ReactionEntry&, const ReactionEntry&) = default;
};

struct ElementEndForces {
    // N, V, M at the start, then at the end, member axes; what the nodes exert on the element.
    Vector6 end_forces{};
    // Section forces at x = 0 and x = L, tension positive: (−N1, V1, −M1, N2, −V2, M2).
    Vector6 internal_forces{};
    // u, v, rotation at both ends in member axes; the element's own rotation at a released end.
    Vector6 end_displacements{};
    MemberId member;
    friend bool operator==(const ElementEndForces&, const ElementEndForces&) = default;
};

// Largest applied or settlement-induced force (N) and moment (N·m).
struct LoadScale {
    double force = 0.0;
    double moment = 0.0;
    friend bool operator==(const LoadScale&, const LoadScale&) = default;
};

struct CaseSolution {
    DofMap dof_map;                     // the vectors below are indexed by it
    std::vector<double> displacements;  // global axes (m, rad)
    std::vector<ReactionEntry> reactions;
    std::vector<ElementEndForces> element_results;  // one per element, in element order
    std::vector<ElementLoad> element_loads;         // the solved loads
    LoadScale load_scale;
    double residual = 0.0;  // relative algebraic residual
    friend bool operator==(const CaseSolution&, const CaseSolution&) = default;
};

namespace recovery {

// Consumes the element loads. split holds F_f, F_c, u_c in support axes. integrals, when not
// empty, holds for every element the member_loads::integrate_loads of its pieces of the element
// loads and its length, which the caller has at hand; otherwise they are integrated here.
std::expected<CaseSolution, FemError> recover(const DofMap& map, std::span<const ElementData> elements,
                                              std::vector<ElementLoad> element_loads,
                                              const DofPartition& partition, const BlockPartition& blocks,
                                              const SplitLoad& split, std::span<const double> u_free,
                                              std::span<const MemberLoadIntegral* const> integrals = {});

std::expected<LoadScale, FemError> load_scale(const DofMap& map, const DofPartition& partition,
                                              const BlockPartition& blocks, const SplitLoad& split);

// ‖K_ff·u_f − (F_f − K_fc·u_c)‖ / max(floor, ‖F_f − K_fc·u_c‖ + ‖K_ff‖_F·‖u_f‖).
std::expected<double, FemError> relative_residual(const BlockPartition& blocks, const SplitLoad& split,
                                                  std::span<const double> u_free, double floor);

// Reactions at turned supports from support axes to global axes, then sorted by dof.
std::expected<std::vector<ReactionEntry>, FemError> rotate_reactions(
    const DofMap& map, std::span<const RotationRecord> rotations, std::vector<ReactionEntry> reactions);

}  // namespace recovery
}  // namespace qv
