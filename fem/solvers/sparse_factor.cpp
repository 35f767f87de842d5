// The only file that talks to CHOLMOD.
#include "fem/solvers/sparse_factor.hpp"

#include "core/assert.hpp"

#include <cholmod.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "fem/mapped_block.hpp"

// Thread controls of the OpenMP runtime and of OpenBLAS, which CHOLMOD's supernodal kernel uses.
extern "C" void omp_set_max_active_levels(int levels);
extern "C" void openblas_set_num_threads(int threads);

// The entry of every `#pragma omp parallel` region compiled by GCC, CHOLMOD's included. The
// runtime's own version builds and frees a team and wakes the team's barrier through a futex
// system call even for a team of one thread, which the regions here always are (see below); the
// supernodal kernel opens a region per supernode and per update, tens of thousands per
// factorization, so that this overhead took a quarter of it. Defined in the executable, this
// runs every region's body on the calling thread: a team of one, exactly what the runtime
// would run, without the team. Inside it omp_get_num_threads() is 1 and omp_get_thread_num()
// is 0, as in a team of one.
extern "C" void GOMP_parallel(void (*body)(void*), void* data, unsigned /*threads*/, unsigned /*flags*/) {
    body(data);
}

// The package's clock, read for its timing statistics only (a few per supernode: a system call
// each, several percent of a factorization). Nothing here reads those statistics, so defined in
// the executable it returns 0 and they stay 0.
extern "C" double SuiteSparse_time() { return 0.0; }

namespace qv {

namespace {

// The supernodal kernel opens OpenMP teams of a fixed size (4) per large supernode and calls a
// BLAS that starts a thread per core. Both spin-wait between calls, so on a busy or small
// machine, or with two analyses at once, the threads compete with each other and a factorization
// takes ten to fifty times longer. Run both serially, once for the process, before the first use;
// this is library configuration, not solver state.
//
// The ordering and symbolic analysis free their work arrays (tens of megabytes) while the symbolic
// factor and K live on above them: on the heap that left holes too small for the factor, which
// then grew the process past them. So the analysis' blocks of 256 KiB and more get mappings of
// their own (memory::map_block), handed back when freed; the numeric factorization stays on the
// heap, where the results reuse the factor's memory once it is freed. Each block starts after a
// header that tells its size and kind, for free and realloc. The package's allocations keep
// their sizes and contents (and so every result).
constexpr std::size_t mapped_allocation = std::size_t{256} << 10;

struct alignas(16) BlockHeader {
    std::size_t bytes;  // asked for, without the header
    bool mapped;
};

void* block_data(BlockHeader* header) { return header + 1; }
BlockHeader* header_of(void* data) { return static_cast<BlockHeader*>(data) - 1; }

// Set on this thread while it runs the symbolic analysis (MappedAnalysis), and while a
// MappedFactorBlocks is alive on it.
thread_local bool in_analysis = false;
thread_local bool factor_mapped = false;

bool maps(std::size_t bytes) { return (in_analysis || factor_mapped) && bytes >= mapped_allocation; }

// For its scope, the blocks of 256 KiB and more that this thread asks for are mapped: around
// the package's symbolic analysis. Per thread, so that analyses on other threads are not
// affected.
class MappedAnalysis {
public:
    MappedAnalysis() : outer_(std::exchange(in_analysis, true)) {}
    ~MappedAnalysis() { in_analysis = outer_; }
    MappedAnalysis(const MappedAnalysis&) = delete;
    MappedAnalysis& operator=(const MappedAnalysis&) = delete;

private:
    bool outer_;
};

// A block of the package; `zeroed` asks a mapped one to come zeroed (calloc).
void* package_block(std::size_t bytes, bool zeroed) {
    if (bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
    const bool mapped = maps(bytes);
    void* raw = mapped ? memory::map_block(sizeof(BlockHeader) + bytes, zeroed)
                       : std::malloc(sizeof(BlockHeader) + bytes);
    if (raw == nullptr) return nullptr;
    auto* header = static_cast<BlockHeader*>(raw);
    *header = {bytes, mapped};
    return block_data(header);
}

void* package_malloc(std::size_t bytes) { return package_block(bytes, false); }

void package_free(void* data) {
    if (data == nullptr) return;
    BlockHeader* header = header_of(data);
    if (header->mapped)
        memory::unmap_block(header, sizeof(BlockHeader) + header->bytes);
    else
        std::free(header);
}

void* package_calloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > (SIZE_MAX - sizeof(BlockHeader)) / size) return nullptr;
    const std::size_t bytes = count * size;
    void* data = package_block(bytes, true);
    // A mapping comes zeroed.
    if (data != nullptr && !header_of(data)->mapped) std::memset(data, 0, bytes);
    return data;
}

void* package_realloc(void* old, std::size_t bytes) {
    if (old == nullptr) return package_malloc(bytes);
    BlockHeader* header = header_of(old);
    if (!header->mapped && !maps(bytes)) {
        if (bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
        void* raw = std::realloc(header, sizeof(BlockHeader) + bytes);
        if (raw == nullptr) return nullptr;
        static_cast<BlockHeader*>(raw)->bytes = bytes;
        return block_data(static_cast<BlockHeader*>(raw));
    }
    void* data = package_malloc(bytes);
    if (data == nullptr) return nullptr;  // the old block stays, as realloc leaves it
    std::memcpy(data, old, std::min(bytes, header->bytes));
    package_free(old);
    return data;
}

void serialize_numeric_libraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        omp_set_max_active_levels(0);
        openblas_set_num_threads(1);
        SuiteSparse_config.malloc_func = package_malloc;
        SuiteSparse_config.calloc_func = package_calloc;
        SuiteSparse_config.realloc_func = package_realloc;
        SuiteSparse_config.free_func = package_free;
    });
}

// Every cholmod_common gets the same settings. Printing is off so that the package never writes
// to stderr (a not-positive-definite warning or an error would otherwise be printed), and no
// error handler is installed: failures are read from the status.
void start(cholmod_common& c) {
    serialize_numeric_libraries();
    cholmod_l_start(&c);
    c.print = 0;
    c.error_handler = nullptr;
}

void configure_factorization(cholmod_common& c, SparseCholeskyKernel kernel, bool natural = false) {
    start(c);
    // AMD only (no METIS, no trying of several orderings); postordering keeps the elimination
    // tree compact and does not change the fill.
    c.nmethods = 1;
    c.method[0].ordering = CHOLMOD_AMD;
    c.postorder = 1;
    if (natural) {
        // A matrix numbered in the order the settings above give: nothing to reorder.
        c.method[0].ordering = CHOLMOD_NATURAL;
        c.postorder = 0;
    }
    // LL^T, so that a pivot that is not positive stops the factorization; no shifting.
    c.final_ll = 1;
    c.final_asis = 1;
    c.quick_return_if_not_posdef = 0;
    c.dbound = 0.0;
    c.supernodal_switch = 40.0;
    switch (kernel) {
        case SparseCholeskyKernel::Auto: c.supernodal = CHOLMOD_AUTO; break;
        case SparseCholeskyKernel::Simplicial: c.supernodal = CHOLMOD_SIMPLICIAL; break;
        case SparseCholeskyKernel::Supernodal: c.supernodal = CHOLMOD_SUPERNODAL; break;
    }
}

std::string_view status_name(int status) {
    switch (status) {
        case CHOLMOD_TOO_LARGE: return "IndexOverflow";
        case CHOLMOD_OUT_OF_MEMORY: return "OutOfMemory";
        case CHOLMOD_INVALID: return "Invalid";
        case CHOLMOD_NOT_INSTALLED: return "NotInstalled";
        default: return "Unknown";
    }
}

}  // namespace

MappedFactorBlocks::MappedFactorBlocks() noexcept : outer_(std::exchange(factor_mapped, true)) {}

MappedFactorBlocks::~MappedFactorBlocks() { factor_mapped = outer_; }

std::string_view to_string(SparseCholeskyKernel kernel) {
    switch (kernel) {
        case SparseCholeskyKernel::Auto: return "Auto";
        case SparseCholeskyKernel::Simplicial: return "Simplicial";
        case SparseCholeskyKernel::Supernodal: return "Supernodal";
    }
    return "?";
}

struct CholeskyFactor::Impl {
    cholmod_common common;  // owned by this factor alone; never moved after start
    cholmod_factor* factor = nullptr;
    std::size_t n = 0;
    int stype = 1;  // the triangle of K read: 1 upper, -1 lower (factorize_in_order)

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        if (factor != nullptr) cholmod_l_free_factor(&factor, &common);
        cholmod_l_finish(&common);
    }
};

CholeskyFactor::CholeskyFactor(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
CholeskyFactor::CholeskyFactor(CholeskyFactor&&) noexcept = default;
CholeskyFactor& CholeskyFactor::operator=(CholeskyFactor&&) noexcept = default;
CholeskyFactor::~CholeskyFactor() = default;

namespace {

// K as the package sees it: CHOLMOD's long interface indexes with SuiteSparse_long (the same
// width as std::size_t here, so the index arrays are used as they are); the values are only read.
struct PackageView {
    cholmod_sparse a{};
    double no_value = 0.0;

    explicit PackageView(const SparseMatrix& k, int stype = 1) {
        static_assert(sizeof(SuiteSparse_long) == sizeof(std::size_t));
        const std::size_t n = k.ncols();
        a.nrow = n;
        a.ncol = n;
        a.nzmax = k.nnz();
        a.p = const_cast<std::size_t*>(k.col_starts().data());
        a.i = k.row_indices().empty() ? nullptr : const_cast<std::size_t*>(k.row_indices().data());
        a.nz = nullptr;
        a.x = k.nnz() == 0 ? &no_value : const_cast<double*>(k.values().data());
        a.z = nullptr;
        // Symmetric: 1 the upper triangle read, -1 the lower (the only one a lower triangle has).
        a.stype = k.lower_triangle() ? -1 : stype;
        a.itype = CHOLMOD_LONG;
        a.xtype = CHOLMOD_REAL;
        a.dtype = CHOLMOD_DOUBLE;
        a.sorted = 1;
        a.packed = 1;
    }
    PackageView(const PackageView&) = delete;
    PackageView& operator=(const PackageView&) = delete;
};

// The numeric factorization of a over the symbolic factor l.
std::expected<void, CholeskyFactorFailure> numeric(cholmod_sparse& a, cholmod_factor* l, cholmod_common& c,
                                                   std::size_t n) {
    const int ok = cholmod_l_factorize(&a, l, &c);
    if (!ok || c.status < CHOLMOD_OK) {
        return std::unexpected(CholeskyFactorFailure{CholeskyFactorFailure::Kind::NumericWorkspace,
                                                     status_name(c.status), 0, 0});
    }
    if (c.status == CHOLMOD_NOT_POSDEF || l->minor < n) {
        const std::size_t p = l->minor;
        QV_ASSERT(p < n, "the failed pivot lies inside the matrix");
        const auto* perm = static_cast<const SuiteSparse_long*>(l->Perm);
        return std::unexpected(CholeskyFactorFailure{
            CholeskyFactorFailure::Kind::NotPositive, {}, p, static_cast<std::size_t>(perm[p])});
    }
    // final_ll makes both kernels produce L·Lᵀ; the diagonal read relies on it.
    QV_ASSERT(l->is_ll, "the factor holds L·Lᵀ");
    return {};
}

}  // namespace

std::expected<CholeskyFactor, CholeskyFactorFailure> CholeskyFactor::factorize(const SparseMatrix& k,
                                                                               SparseCholeskyKernel kernel) {
    QV_ASSERT(k.nrows() == k.ncols(), "factorisation of a matrix that is not square");
    auto impl = std::make_unique<Impl>();
    configure_factorization(impl->common, kernel);
    cholmod_common& c = impl->common;
    const std::size_t n = k.ncols();
    impl->n = n;

    PackageView view(k);
    cholmod_sparse& a = view.a;
    {
        const MappedAnalysis mapped;
        impl->factor = cholmod_l_analyze(&a, &c);
    }
    if (impl->factor == nullptr) {
        return std::unexpected(
            CholeskyFactorFailure{CholeskyFactorFailure::Kind::Symbolic, status_name(c.status), 0, 0});
    }
    if (auto done = numeric(a, impl->factor, c, n); !done) return std::unexpected(done.error());
    return CholeskyFactor(std::move(impl));
}

std::optional<CholeskyFactor> CholeskyFactor::analyse_pattern(std::size_t n,
                                                              std::span<const std::size_t> col_starts,
                                                              std::span<const std::size_t> rows,
                                                              SparseCholeskyKernel kernel,
                                                              AnalysisBlocks blocks) {
    QV_ASSERT(col_starts.size() == n + 1 && col_starts[n] == rows.size(), "a compressed-column pattern");
    auto impl = std::make_unique<Impl>();
    configure_factorization(impl->common, kernel);
    impl->n = n;
    cholmod_sparse a{};
    a.nrow = n;
    a.ncol = n;
    a.nzmax = rows.size();
    a.p = const_cast<std::size_t*>(col_starts.data());
    a.i = rows.empty() ? nullptr : const_cast<std::size_t*>(rows.data());
    a.stype = 1;
    a.itype = CHOLMOD_LONG;
    a.xtype = CHOLMOD_PATTERN;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    if (blocks == AnalysisBlocks::Mapped) {
        const MappedAnalysis mapped;
        impl->factor = cholmod_l_analyze(&a, &impl->common);
    } else {
        impl->factor = cholmod_l_analyze(&a, &impl->common);
    }
    if (impl->factor == nullptr) return std::nullopt;
    // The ordering's workspace is larger than the numeric factorization's, which makes its own.
    cholmod_l_free_work(&impl->common);
    return CholeskyFactor(std::move(impl));
}

std::optional<CholeskyFactor> CholeskyFactor::analyse_in_order(const SparseMatrix& k,
                                                               SparseCholeskyKernel kernel) {
    QV_ASSERT(k.nrows() == k.ncols(), "analysis of a matrix that is not square");
    auto impl = std::make_unique<Impl>();
    configure_factorization(impl->common, kernel, true);
    impl->n = k.ncols();
    PackageView view(k, -1);
    {
        const MappedAnalysis mapped;
        impl->factor = cholmod_l_analyze(&view.a, &impl->common);
    }
    if (impl->factor == nullptr) return std::nullopt;
    return CholeskyFactor(std::move(impl));
}

std::expected<CholeskyFactor, CholeskyFactorFailure> CholeskyFactor::factorize_in_order(
    const SparseMatrix& k, CholeskyFactor analysis) {
    std::unique_ptr<Impl> impl = std::move(analysis.impl_);
    QV_ASSERT(impl != nullptr && impl->factor != nullptr, "an analysis to factorise over");
    const std::size_t n = impl->n;
    QV_ASSERT(k.nrows() == n && k.ncols() == n, "a matrix of the analysed size");
    // k is numbered in the order of elimination already: the identity permutation, which the
    // package also takes as the sign that the matrix needs no permuting (it reads the lower
    // triangle of the supernodal kernel's input where it is stored).
    cholmod_factor* l = impl->factor;
    auto* perm = static_cast<SuiteSparse_long*>(l->Perm);
    for (std::size_t i = 0; i < n; ++i) perm[i] = static_cast<SuiteSparse_long>(i);
    l->ordering = CHOLMOD_NATURAL;
    impl->stype = -1;
    PackageView view(k, impl->stype);
    if (auto done = numeric(view.a, l, impl->common, n); !done) return std::unexpected(done.error());
    // Solves bring their own workspace.
    cholmod_l_free_work(&impl->common);
    return CholeskyFactor(std::move(impl));
}

std::expected<void, CholeskyFactorFailure> CholeskyFactor::refactorize(const SparseMatrix& k) {
    QV_ASSERT(k.nrows() == impl_->n && k.ncols() == impl_->n, "a refactorisation of the same size");
    PackageView view(k, impl_->stype);
    return numeric(view.a, impl_->factor, impl_->common, impl_->n);
}

std::size_t CholeskyFactor::dimension() const { return impl_->n; }

bool CholeskyFactor::supernodal() const { return impl_->factor->is_super != 0; }

std::span<const std::int64_t> CholeskyFactor::permutation() const {
    static_assert(sizeof(SuiteSparse_long) == sizeof(std::int64_t));
    const auto* perm = static_cast<const std::int64_t*>(impl_->factor->Perm);
    return {perm, impl_->n};
}

std::vector<double> CholeskyFactor::diagonal() const {
    const cholmod_factor* l = impl_->factor;
    const auto* x = static_cast<const double*>(l->x);
    std::vector<double> d(impl_->n);
    if (l->is_super) {
        // Supernode s holds columns super[s] .. super[s+1]-1 as a dense column-major block of
        // pi[s+1]-pi[s] rows starting at px[s]; the diagonal of its column jj is at (jj, jj).
        const auto* super = static_cast<const SuiteSparse_long*>(l->super);
        const auto* pi = static_cast<const SuiteSparse_long*>(l->pi);
        const auto* px = static_cast<const SuiteSparse_long*>(l->px);
        for (std::size_t s = 0; s < l->nsuper; ++s) {
            const auto k1 = super[s];
            const auto nscol = super[s + 1] - k1;
            const auto nsrow = pi[s + 1] - pi[s];
            for (SuiteSparse_long jj = 0; jj < nscol; ++jj) {
                d[static_cast<std::size_t>(k1 + jj)] = x[px[s] + jj * nsrow + jj];
            }
        }
    } else {
        // Simplicial: the diagonal is the first stored value of each column.
        const auto* lp = static_cast<const SuiteSparse_long*>(l->p);
        for (std::size_t j = 0; j < impl_->n; ++j) d[j] = x[lp[j]];
    }
    return d;
}

std::size_t CholeskyFactor::factor_entries() const {
    const cholmod_factor* l = impl_->factor;
    if (l->is_super) return l->xsize;
    const auto* nz = static_cast<const SuiteSparse_long*>(l->nz);
    std::size_t total = 0;
    for (std::size_t j = 0; j < impl_->n; ++j) total += static_cast<std::size_t>(nz[j]);
    return total;
}

std::optional<std::vector<double>> CholeskyFactor::solve(std::span<const double> b) const {
    return solve_block(b, 1);
}

std::optional<std::vector<double>> CholeskyFactor::solve_block(std::span<const double> b,
                                                               std::size_t k) const {
    std::vector<double> x(b.size());
    if (!solve_block_into(b, k, x)) return std::nullopt;
    return x;
}

bool CholeskyFactor::solve_block_into(std::span<const double> b, std::size_t k, std::span<double> out) const {
    QV_ASSERT(b.size() == impl_->n * k && out.size() == b.size(), "a block of k right-hand sides");
    if (impl_->n == 0 || k == 0) return true;
    // A common of its own per solve: the factor is only read, so concurrent solves share nothing.
    cholmod_common c;
    start(c);
    cholmod_dense rhs{};
    rhs.nrow = impl_->n;
    rhs.ncol = k;
    rhs.nzmax = impl_->n * k;
    rhs.d = impl_->n;
    rhs.x = const_cast<double*>(b.data());
    rhs.z = nullptr;
    rhs.xtype = CHOLMOD_REAL;
    rhs.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* x = cholmod_l_solve(CHOLMOD_A, impl_->factor, &rhs, &c);
    const bool solved = x != nullptr;
    if (solved) {
        const auto* values = static_cast<const double*>(x->x);
        std::copy(values, values + impl_->n * k, out.begin());
        cholmod_l_free_dense(&x, &c);
    }
    cholmod_l_finish(&c);
    return solved;
}

std::string CholeskyFactor::debug_text() const {
    const cholmod_factor* l = impl_->factor;
    return "symbolic: { n: " + std::to_string(impl_->n) +
           ", ordering: AMD, kernel: " + (l->is_super ? "Supernodal" : "Simplicial") +
           ", supernodes: " + std::to_string(l->is_super ? l->nsuper : 0) +
           " }, values: { entries: " + std::to_string(factor_entries()) + " }";
}

}  // namespace qv
