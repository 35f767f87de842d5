#pragma once
// The stiffness split into the four blocks of the partition, assembled entry by entry.
//
// Rows and columns of a block are positions in the free or constrained list. Entries at
// nodes with turned support axes are transformed into those axes (Tᵀ·K·T) on the way; springs
// go on the diagonal of K_ff in support axes. No dense global matrix is ever formed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "fem/assembly/sparse.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/errors.hpp"

namespace qv {

struct ElementData;

// Receives stiffness entries (global row, global column, value); repeated positions add up.
class StiffnessSink {
public:
    virtual ~StiffnessSink() = default;
    // Precondition: row and column are below the partition's size.
    virtual void add(std::size_t row, std::size_t column, double value) = 0;
};

struct BlockPartition {
    SparseMatrix k_ff;  // nf × nf
    SparseMatrix k_fc;  // nf × nc
    SparseMatrix k_cf;  // nc × nf
    SparseMatrix k_cc;  // nc × nc

    using AssemblyRoutine = std::function<std::expected<void, FemError>(StiffnessSink&)>;

    // The elastic blocks of the elements with the springs. Fails with DimensionMismatch
    // ("partition size") when the partition does not cover the map, or the assembly's error.
    static std::expected<BlockPartition, FemError> build(std::span<const ElementData> elements,
                                                         const DofMap& map, const DofPartition& partition);

    // Where build put what it assembled: for an iteration over the same elements, whose later
    // passes refill the same pattern without looking up a dof or searching a column again.
    struct EntryPlaces {
        static constexpr unsigned block_shift = 30;
        // Per element, the global index of each of its dofs (start Ux, Uy, Rz, end Ux, Uy, Rz; a
        // truss element the first four); DofLookup::none for the rotation of a moment-released end.
        std::vector<std::array<std::size_t, 6>> element_dofs;
        // Per value added, in the order build adds them (element after element row by row, each
        // row's columns in dof order, then the springs on free dofs): its block (0 K_ff, 1 K_fc,
        // 2 K_cf, 3 K_cc) above block_shift and its position among the block's stored values below.
        std::vector<std::uint32_t> slots;
    };
    // build, with its places in `places`. They stay empty where build does not assemble
    // directly (see build_in_order) or a block stores 2^30 values or more.
    static std::expected<BlockPartition, FemError> build(std::span<const ElementData> elements,
                                                         const DofMap& map, const DofPartition& partition,
                                                         EntryPlaces& places);

    // The compressed-column pattern of the upper triangle of K_ff as build makes it (column
    // starts, rows): all that the ordering reads of the symmetric pattern.
    struct Pattern {
        std::vector<std::size_t> col_starts, rows;
    };
    // The order of elimination of K_ff from that pattern: order[k] is the position in the
    // ascending free list of the k-th dof eliminated; empty for none.
    using FreeOrdering = std::function<std::optional<std::vector<std::size_t>>(const Pattern&)>;

    // build with the free list of `partition` put in the order `ordering` gives, laid out for a
    // factor that reads K_ff's lower triangle: the upper triangle of K_ff in ascending dof order
    // (what the factor reads of an ascending partition's K_ff) lands in the lower triangle, which
    // is all that K_ff stores (SparseMatrix::lower_triangle). Each stored value is the sum build
    // forms for its position.
    // Empty, with `partition` unchanged, where build would not assemble directly (turned support
    // axes, a partition that is not a permutation of the map's indices, a missing dof), where it
    // fails, or where the ordering gives no permutation of the free positions.
    static std::optional<std::expected<BlockPartition, FemError>> build_in_order(
        std::span<const ElementData> elements, const DofMap& map, DofPartition& partition,
        const FreeOrdering& ordering);

    // What build gives, filled into the arrays of `previous` (consumed) when its pattern is the
    // one build would make, as for the tangent stiffness of every pass of an iteration over the
    // same elements: no pattern is built and no memory is allocated for the blocks. Otherwise,
    // or when the direct path does not apply, build.
    static std::expected<BlockPartition, FemError> rebuild(std::span<const ElementData> elements,
                                                           const DofMap& map, const DofPartition& partition,
                                                           BlockPartition previous);

    // The same builder with another assembly routine, without the size check; springs are
    // added to K_ff only when add_springs is set. expected_entries (a hint, may be 0) is the
    // number of entries the routine is likely to send.
    static std::expected<BlockPartition, FemError> build_with(const DofPartition& partition,
                                                              const AssemblyRoutine& assemble,
                                                              bool add_springs,
                                                              std::size_t expected_entries = 0);

    // F_f − K_fc · u_c. Fails with DimensionMismatch ("free load vector F_f") or the product's error.
    static std::expected<std::vector<double>, FemError> effective_free_load(const BlockPartition& blocks,
                                                                            std::span<const double> f_free,
                                                                            std::span<const double> u_c);

    friend bool operator==(const BlockPartition&, const BlockPartition&) = default;
};

}  // namespace qv
