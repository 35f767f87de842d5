#pragma once
// The unreleased system: every released end degree of freedom of a frame element becomes an
// unknown of its own (a hinge degree of freedom), so that elements keep their full local
// matrices and elastic and geometric stiffness can be assembled apart, without condensation.
//
// Extended numbering: 0 … n−1 are the global indices of the DofMap, n … n+m−1 the hinge
// degrees of freedom in hinge-list order. A hinge unknown is the element's own end
// displacement or rotation in its local axes. Springs and turned supports keep their global
// indices and act as in the ordinary system.

#include <cstddef>
#include <expected>
#include <span>
#include <vector>

#include "fem/constraints/blocks.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/elements/small_matrix.hpp"
#include "fem/errors.hpp"

namespace qv {

class DofLookup;

struct ElementData;

// One released end degree of freedom of a frame element.
struct HingeDof {
    std::size_t element = 0;  // position in the element list
    std::size_t local = 0;    // local dof 0 … 5: u1, v1, θ1, u2, v2, θ2
    friend bool operator==(const HingeDof&, const HingeDof&) = default;
};

// Local end displacements of one element = a · (extended vector at columns).
// a has 6 rows for a frame element, 4 for a truss element, and one column per entry of columns.
struct ElementMap {
    DenseMatrix a;
    std::vector<std::size_t> columns;  // extended indices
};

struct UnreleasedSystem {
    DofPartition partition;        // the structure's partition, hinge unknowns appended to free
    std::vector<HingeDof> hinges;  // element order, ascending local index; position k ↔ index n + k
    std::size_t n = 0;             // dofs of the structure (length of the DofMap)

    // Fails with DimensionMismatch ("partition size") when the partition does not cover the map.
    static std::expected<UnreleasedSystem, FemError> build(std::span<const ElementData> elements,
                                                           const DofMap& map, const DofPartition& partition);

    // The map of element `index` (which is `element`): node columns for the slots its kept local
    // dofs see through the transformation, then its own hinge columns. Slots only released
    // directions would see are skipped without a lookup. DofMissing for a needed slot the map
    // lacks.
    static std::expected<ElementMap, FemError> element_map(const UnreleasedSystem& system, std::size_t index,
                                                           const ElementData& element, const DofMap& map);

    // Send Aᵀ · k · A of every element, rows outer, columns inner: k_E (elastic), or k_G of the
    // given axial forces (N, tension positive, one per element; the elements' own axial forces
    // are not used). The geometric routine refuses a wrong count ("axial force count").
    static std::expected<void, FemError> assemble_elastic(const UnreleasedSystem& system,
                                                          std::span<const ElementData> elements,
                                                          const DofMap& map, StiffnessSink& sink);
    static std::expected<void, FemError> assemble_geometric(const UnreleasedSystem& system,
                                                            std::span<const ElementData> elements,
                                                            const DofMap& map, StiffnessSink& sink,
                                                            std::span<const double> axial_forces);

    // Elastic blocks over the extended partition, springs added.
    static std::expected<BlockPartition, FemError> elastic_blocks(const UnreleasedSystem& system,
                                                                  std::span<const ElementData> elements,
                                                                  const DofMap& map);
    // Geometric blocks, no springs. DimensionMismatch ("axial force count") for a wrong count;
    // Element (NonFiniteAxialForce) for the first element whose force is not finite.
    static std::expected<BlockPartition, FemError> geometric_blocks(const UnreleasedSystem& system,
                                                                    std::span<const ElementData> elements,
                                                                    const DofMap& map,
                                                                    std::span<const double> axial_forces);

    // The free-free blocks of elastic_blocks and geometric_blocks, bit for bit and with their
    // errors in that order. Both are added in place on one pattern (the element maps serve both)
    // instead of through entry lists; the entry lists are used where that does not apply (turned
    // support axes, a partition that is not a permutation, a spring off the element pattern).
    struct FreeBlocks {
        SparseMatrix k_e;
        SparseMatrix k_g;
    };
    static std::expected<FreeBlocks, FemError> free_blocks(const UnreleasedSystem& system,
                                                           std::span<const ElementData> elements,
                                                           const DofMap& map,
                                                           std::span<const double> axial_forces);

    // Local end displacements u, v, θ at the start, then the end, of element `index` from an
    // extended vector (n + m entries, global axes); a truss element has rotations 0.
    // DimensionMismatch ("extended displacement vector", "element index") or the map's error.
    static std::expected<Vector6, FemError> element_end_displacements(const UnreleasedSystem& system,
                                                                      std::span<const ElementData> elements,
                                                                      std::size_t index, const DofMap& map,
                                                                      std::span<const double> extended);
    // The same through a lookup built from the map, for a loop over many elements.
    static std::expected<Vector6, FemError> element_end_displacements(const UnreleasedSystem& system,
                                                                      std::span<const ElementData> elements,
                                                                      std::size_t index, const DofLookup& map,
                                                                      std::span<const double> extended);
    // The same for each of several extended vectors in turn (the element's map found once), into
    // out (one entry per vector, each bit for bit the single call's); out is unchanged on an error.
    static std::expected<void, FemError> element_end_displacements(
        const UnreleasedSystem& system, std::span<const ElementData> elements, std::size_t index,
        const DofLookup& map, std::span<const std::span<const double>> extended, std::span<Vector6> out);

    // n + m: the length of an extended vector.
    std::size_t extended_size() const { return partition.free.size() + partition.constrained.size(); }
};

}  // namespace qv
