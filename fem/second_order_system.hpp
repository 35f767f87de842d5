#pragma once
// What stays the same over the passes of a second-order iteration of one load case: the dofs of
// every element, where each of its stiffness entries lands in the blocks, the nodal loads, the
// element load records and their integrals. From them each later pass assembles its tangent
// system without building a pattern, looking up a dof or integrating a load again, with the
// same sums in the same order as the first pass's general path.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/assembly/element_loads.hpp"
#include "fem/constraints/blocks.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/errors.hpp"
#include "fem/member_loads.hpp"

namespace qv {

class Model;
struct ElementData;

namespace second_order {

class PassCache {
public:
    // From the first pass: its tangent elements, the blocks BlockPartition::build made of them
    // with the places of their entries, and the element load records global::load_vector gave.
    // Empty when the model is outside what the cache serves (turned support axes, a partition
    // that is not a permutation of the map, places that build left empty or that do not fit the
    // elements, a member with two elements); the passes then take the general path.
    static std::optional<PassCache> from_first_pass(const Model& model, LoadCaseId load_case,
                                                    std::span<const ElementData> elements, const DofMap& map,
                                                    const DofPartition& partition,
                                                    const BlockPartition& blocks,
                                                    std::span<const ElementLoad> element_loads,
                                                    BlockPartition::EntryPlaces places);

    // The blocks of the tangent elements (same members, dofs and releases as the first pass's),
    // filled into the arrays of `previous`, which has the first pass's pattern.
    std::expected<BlockPartition, FemError> stiffness(std::span<const ElementData> elements,
                                                      BlockPartition previous) const;

    // The global load vector of the case for the tangent elements: what global::load_vector gives.
    std::expected<std::vector<double>, FemError> load_vector(std::span<const ElementData> elements) const;

    const std::vector<ElementLoad>& element_loads() const { return element_loads_; }
    // Per element, the integral of its loads over its length (for recovery::recover).
    std::vector<const MemberLoadIntegral*> element_integrals() const;

    // The mean axial force of every element, as prepare_members gives it for a solution of these
    // elements whose records are one per element in element order.
    std::expected<std::vector<double>, FemError> mean_axial_forces(
        std::span<const ElementData> elements, std::span<const ElementEndForces> records) const;

private:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    std::vector<std::array<std::size_t, 6>> dofs_;  // global index per element end dof; none at a released Rz
    // Block and stored position of every element entry in assembly order, then of every spring
    // on a free dof (BlockPartition::EntryPlaces).
    std::vector<std::uint32_t> slots_;
    std::array<std::size_t, 4> nnz_{};
    std::vector<SpringRecord> springs_;  // those on free dofs
    std::vector<double> nodal_;          // the nodal loads of the case in global axes
    std::vector<ElementLoad> element_loads_;
    // One integral per distinct length and list of pieces (most elements share theirs).
    std::vector<MemberLoadIntegral> integrals_;
    std::vector<std::size_t> integral_of_;  // per element: its entry in integrals_
    std::vector<std::uint8_t> loaded_;      // per element: whether it has pieces
    std::vector<double> axial_load_mean_;   // per element: ∫N_load dx / L
};

}  // namespace second_order
}  // namespace qv
