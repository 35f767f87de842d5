#pragma once
// The sparse Cholesky factor P·K·Pᵀ = L·Lᵀ computed by the sparse linear-algebra package
// (approximate minimum degree ordering, simplicial or supernodal kernel). This header keeps the
// package out of sight; no state is shared between factors, so factors can be built and used on
// several threads at once.

#include "fem/assembly/sparse.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Choice of the numeric kernel.
enum class SparseCholeskyKernel : std::uint8_t {
    Auto = 0,        // supernodal when the ordering's flop estimate per non-zero of L exceeds 40
    Simplicial = 1,  // column by column, always
    Supernodal = 2,  // dense blocks, always
};

std::string_view to_string(SparseCholeskyKernel kernel);

// Where the symbolic analysis takes its large work blocks, which it frees before it returns.
enum class AnalysisBlocks : std::uint8_t {
    // Mappings of their own, handed back when freed: no holes are left in the heap below the
    // blocks allocated next (the factor of a single solve, which then sets the peak).
    Mapped = 0,
    // The heap, where the next allocations take their memory again: fewer fresh pages for a
    // run whose peak comes later (an iteration that refactorises over the analysis).
    Heap = 1,
};

// While one is alive on a thread, the factors that thread builds or refactorises take their
// blocks of 256 KiB and more from mappings of their own, handed back when freed, as the symbolic
// analysis always does; otherwise the numeric factor lives on the heap, where the results built
// after it reuse its memory. For a run on a heap just emptied of other data (release_free_heap):
// the factor, one block of tens of megabytes, would find no hole its size there, grow the heap
// past the freed holes, and stay resident beside them once freed. Values are the same either way.
class MappedFactorBlocks {
public:
    MappedFactorBlocks() noexcept;
    ~MappedFactorBlocks();
    MappedFactorBlocks(const MappedFactorBlocks&) = delete;
    MappedFactorBlocks& operator=(const MappedFactorBlocks&) = delete;

private:
    bool outer_;
};

// Why the package could not build a factor.
struct CholeskyFactorFailure {
    enum class Kind : std::uint8_t {
        Symbolic,          // ordering or symbolic analysis failed; name says why
        NumericWorkspace,  // no memory for the numeric factorization
        NotPositive,       // a pivot that is not positive stopped the elimination
    };
    Kind kind = Kind::Symbolic;
    std::string_view name;     // Symbolic: "IndexOverflow", "OutOfMemory" or the package's status
    std::size_t position = 0;  // NotPositive: elimination position of the pivot (0-based)
    std::size_t index = 0;     // NotPositive: the index in K eliminated at that position
};

class CholeskyFactor {
public:
    // Orders the pattern of k by approximate minimum degree and factorizes it as an LL^T factor,
    // with no shifting or regularization of small pivots. Reads the upper triangle of k only.
    // Precondition: k is square.
    static std::expected<CholeskyFactor, CholeskyFactorFailure> factorize(const SparseMatrix& k,
                                                                          SparseCholeskyKernel kernel);

    // The ordering and symbolic analysis factorize makes of a matrix of this pattern, without
    // values, from the column starts and row indices of a square compressed-column pattern with n
    // columns (only the upper triangle is read): permutation() is the order of elimination, and
    // the factor is a start for factorize_in_order only. Empty when the package fails.
    static std::optional<CholeskyFactor> analyse_pattern(std::size_t n,
                                                         std::span<const std::size_t> col_starts,
                                                         std::span<const std::size_t> rows,
                                                         SparseCholeskyKernel kernel,
                                                         AnalysisBlocks blocks = AnalysisBlocks::Mapped);
    // The analysis analyse_pattern gives, over the identity permutation, for a k already laid out
    // as factorize_in_order takes it (its lower triangle read). Empty when the package fails.
    static std::optional<CholeskyFactor> analyse_in_order(const SparseMatrix& k, SparseCholeskyKernel kernel);
    // factorize for k = A(p, p), A a matrix of the analysed pattern and p the analysis'
    // permutation, with A's upper triangle stored in k's lower triangle: no new ordering or
    // analysis, and that triangle read in place, so that the package makes no copy of k. The
    // factor is factorize(A, kernel)'s, over the identity permutation. Consumes the analysis.
    static std::expected<CholeskyFactor, CholeskyFactorFailure> factorize_in_order(const SparseMatrix& k,
                                                                                   CholeskyFactor analysis);

    // The numeric factorization of k over this factor's ordering and symbolic analysis, in place
    // of the present values: the factor factorize(k, kernel) would give, without ordering the
    // pattern again or allocating a new factor. Precondition: k has the pattern this factor was
    // analysed for. After a failure the factor holds no usable values.
    std::expected<void, CholeskyFactorFailure> refactorize(const SparseMatrix& k);

    CholeskyFactor(CholeskyFactor&&) noexcept;
    CholeskyFactor& operator=(CholeskyFactor&&) noexcept;
    ~CholeskyFactor();

    std::size_t dimension() const;
    // True when the supernodal kernel built the factor.
    bool supernodal() const;
    // The index in K eliminated at each position: P's forward permutation.
    std::span<const std::int64_t> permutation() const;
    // l(p), the diagonal of L at every elimination position p.
    std::vector<double> diagonal() const;
    // Number of values stored for L.
    std::size_t factor_entries() const;

    // x = Pᵀ·L⁻ᵀ·L⁻¹·P·b. Only reads the factor, so solves may run on several threads at once.
    // Empty when the workspace cannot be allocated. Precondition: b has dimension() entries.
    std::optional<std::vector<double>> solve(std::span<const double> b) const;
    // The same for the k right-hand sides of the n × k column-major block b, in one pass over the
    // factor; the solutions in the same layout. Precondition: b has dimension()·k entries.
    std::optional<std::vector<double>> solve_block(std::span<const double> b, std::size_t k) const;
    // The same into x (n·k values); false where solve_block gives nothing.
    bool solve_block_into(std::span<const double> b, std::size_t k, std::span<double> x) const;

    // For example "symbolic: { n: 3, kernel: Supernodal, ... }, values: { entries: 6 }".
    std::string debug_text() const;

private:
    struct Impl;
    explicit CholeskyFactor(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
