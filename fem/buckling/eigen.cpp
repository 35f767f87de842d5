#include "fem/buckling/eigen.hpp"

#include "core/assert.hpp"

#include <Eigen/Cholesky>
#include <Eigen/Dense>
#include <Eigen/Eigenvalues>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

#include "fem/solvers/block_product.hpp"

// The BLAS the sparse factor already uses (serial OpenBLAS): its matrix product runs several
// times faster than Eigen's on the tall, thin shapes of the Lanczos basis.
extern "C" void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                       const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
                       const double* beta, double* c, const int* ldc);

namespace qv::buckling::eigen {

namespace {

namespace sp = assembly::sparse;
using Vector = std::vector<double>;
// Work arrays of n × k values kept through a solve.
using WorkArray = std::vector<double>;

constexpr double dependence_ratio = 1e-10;
constexpr double positive_ratio = 1e-10;
constexpr double converged_residual = 1e-10;
constexpr int stall_cycles = 8;
// From this many basis entries (8 MiB, beyond the caches) the rows of a block share their sweep
// over the basis with the next block's first Gram–Schmidt product. Below it the sweep costs
// little, and BLAS may sum small products in another order than it sums one of their columns.
constexpr std::size_t fused_sweep_entries = std::size_t{1} << 20;

using ConstVectorMap = Eigen::Map<const Eigen::VectorXd>;
using ConstMatrixMap = Eigen::Map<const Eigen::MatrixXd>;

ConstVectorMap as_eigen(std::span<const double> a) { return {a.data(), static_cast<Eigen::Index>(a.size())}; }

// The first k vectors of a list as an n × k matrix.
ConstMatrixMap as_matrix(std::span<const double> block, std::size_t n, std::size_t k) {
    QV_ASSERT(block.size() >= n * k, "a block holding k vectors of length n");
    return {block.data(), static_cast<Eigen::Index>(n), static_cast<Eigen::Index>(k)};
}

double dot(std::span<const double> a, std::span<const double> b) { return as_eigen(a).dot(as_eigen(b)); }

// The kernels of modified Gram–Schmidt. Dot products are summed in four interleaved partial sums
// in a fixed order: reproducible, and the compiler keeps them in vector registers.
double dot_product(std::span<const double> a, std::span<const double> b) {
    QV_ASSERT(a.size() == b.size(), "dot product of vectors of one length");
    const std::size_t n = a.size();
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i) s0 += a[i] * b[i];
    return (s0 + s2) + (s1 + s3);
}

// c ← c − s·v.
void subtract(std::span<double> c, double s, std::span<const double> v) {
    QV_ASSERT(c.size() == v.size(), "vectors of one length");
    for (std::size_t i = 0; i < c.size(); ++i) c[i] -= s * v[i];
}

// c ← c − s·v, then next·c (summed exactly as dot_product sums) in the same sweep over c: the
// subtraction of one step of modified Gram–Schmidt fused with the coefficient of the next.
double subtract_then_dot(std::span<double> c, double s, std::span<const double> v,
                         std::span<const double> next) {
    QV_ASSERT(c.size() == v.size() && c.size() == next.size(), "vectors of one length");
    const std::size_t n = c.size();
    double* __restrict cp = c.data();
    const double* __restrict vp = v.data();
    const double* __restrict np = next.data();
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const double c0 = cp[i] - s * vp[i], c1 = cp[i + 1] - s * vp[i + 1];
        const double c2 = cp[i + 2] - s * vp[i + 2], c3 = cp[i + 3] - s * vp[i + 3];
        cp[i] = c0;
        cp[i + 1] = c1;
        cp[i + 2] = c2;
        cp[i + 3] = c3;
        s0 += np[i] * c0;
        s1 += np[i + 1] * c1;
        s2 += np[i + 2] * c2;
        s3 += np[i + 3] * c3;
    }
    for (; i < n; ++i) {
        cp[i] -= s * vp[i];
        s0 += np[i] * cp[i];
    }
    return (s0 + s2) + (s1 + s3);
}

// For j = from .. to − 1 in order: c ← c − ((K_E·V_j)·c)·V_j with the current c.
void gram_schmidt(std::span<double> c, const KrylovBasis& basis, std::size_t from, std::size_t to) {
    if (from >= to) return;
    double s = dot_product(basis.ke_v(from), c);
    for (std::size_t j = from; j + 1 < to; ++j) s = subtract_then_dot(c, s, basis.v(j), basis.ke_v(j + 1));
    subtract(c, s, basis.v(to - 1));
}

std::int64_t total_order_key(double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits ^ static_cast<std::int64_t>(static_cast<std::uint64_t>(bits >> 63) >> 1);
}

// Indices i with theta[i] > 1e-10 · max |theta|, ascending, then stably by θ descending.
std::vector<std::size_t> positive_descending(const Eigen::VectorXd& theta) {
    double scale = 0.0;
    for (Eigen::Index i = 0; i < theta.size(); ++i) scale = std::max(scale, std::abs(theta[i]));
    std::vector<std::size_t> selected;
    for (Eigen::Index i = 0; i < theta.size(); ++i) {
        if (theta[i] > positive_ratio * scale) selected.push_back(static_cast<std::size_t>(i));
    }
    std::stable_sort(selected.begin(), selected.end(), [&](std::size_t a, std::size_t b) {
        return total_order_key(theta[static_cast<Eigen::Index>(a)]) >
               total_order_key(theta[static_cast<Eigen::Index>(b)]);
    });
    return selected;
}

FemError operator_failure(const SolverError& e) { return FemError::NumericalFailure{e, std::nullopt}; }

FemError independence_lost() {
    return FemError::NumericalFailure{SolverError::Backend{std::string(lost_independence)}, std::nullopt};
}

FemError not_positive_definite() { return FemError::Singular{{}, not_positive_definite_reason, false}; }

std::expected<Vector, FemError> negated_product(const SparseMatrix& kg, std::span<const double> v) {
    auto p = sp::multiply(kg, v);
    if (!p) return std::unexpected(p.error());
    for (double& x : *p) x = -x;
    return p;
}

// L·Lᵀ of a symmetric matrix, failing on a pivot that is not positive (or not finite).
std::optional<Eigen::MatrixXd> cholesky(const Eigen::MatrixXd& a) {
    const Eigen::LLT<Eigen::MatrixXd> llt(a);
    if (llt.info() != Eigen::Success) return std::nullopt;
    Eigen::MatrixXd l = llt.matrixL();
    for (Eigen::Index i = 0; i < l.rows(); ++i) {
        if (!(l(i, i) > 0.0) || !std::isfinite(l(i, i))) return std::nullopt;
    }
    return l;
}

// S = L⁻¹·M·L⁻ᵀ, symmetrised.
Eigen::MatrixXd congruence(const Eigen::MatrixXd& l, const Eigen::MatrixXd& m) {
    const Eigen::MatrixXd x = l.triangularView<Eigen::Lower>().solve(m);
    Eigen::MatrixXd s = l.triangularView<Eigen::Lower>().solve(x.transpose());
    return 0.5 * (s + s.transpose());
}

std::expected<std::vector<EigenPair>, FemError> dense_method(const SparseMatrix& ke, const SparseMatrix& kg,
                                                             std::size_t m) {
    const auto n = static_cast<Eigen::Index>(ke.nrows());
    const ColumnMajorMatrix ke_d = sp::to_dense(ke);
    const ColumnMajorMatrix kg_d = sp::to_dense(kg);
    const Eigen::Map<const Eigen::MatrixXd> a(ke_d.values.data(), n, n);
    const Eigen::Map<const Eigen::MatrixXd> g(kg_d.values.data(), n, n);
    const auto l = cholesky(a);
    if (!l) return std::unexpected(not_positive_definite());
    const Eigen::MatrixXd s = congruence(*l, -g);
    if (!s.allFinite())
        return std::unexpected(FemError::NumericalFailure{SolverError::NonFiniteSolution{0}, std::nullopt});

    // Eigen's tridiagonal QR converges to machine precision (2⁻⁵² relative).
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(s);
    if (eig.info() != Eigen::Success)
        return std::unexpected(FemError::NumericalFailure{SolverError::NonFiniteSolution{0}, std::nullopt});
    const Eigen::VectorXd& theta = eig.eigenvalues();
    std::vector<EigenPair> out;
    for (std::size_t i : positive_descending(theta)) {
        if (out.size() == m) break;
        const Eigen::VectorXd y = l->transpose().triangularView<Eigen::Upper>().solve(
            eig.eigenvectors().col(static_cast<Eigen::Index>(i)));
        out.push_back({theta[static_cast<Eigen::Index>(i)], Vector(y.data(), y.data() + y.size())});
    }
    return out;
}

// C ← beta·C + op(A)·B with op(A) = Aᵀ when `transpose`, all column-major and contiguous:
// op(A) is rows × inner, B inner × cols, C rows × cols.
void multiply_dense(bool transpose, std::size_t rows, std::size_t cols, std::size_t inner, const double* a,
                    const double* b, double beta, double* c) {
    if (rows == 0 || cols == 0) return;
    constexpr auto limit = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (rows <= limit && cols <= limit && inner <= limit && inner > 0) {
        const int m = static_cast<int>(rows), n = static_cast<int>(cols), k = static_cast<int>(inner);
        const int lda = transpose ? k : m;
        const double one = 1.0;
        if (transpose && beta == 0.0) {
            // As Cᵀ = Bᵀ·A, the long operand A (the basis) on the wide side of the kernel's tiles:
            // 10–20 % faster on the Lanczos shapes (k × n times n × 10 or 20).
            Eigen::MatrixXd ct(n, m);
            dgemm_("T", "N", &n, &m, &k, &one, b, &k, a, &k, &beta, ct.data(), &n);
            Eigen::Map<Eigen::MatrixXd>(c, m, n) = ct.transpose();
            return;
        }
        dgemm_(transpose ? "T" : "N", "N", &m, &n, &k, &one, a, &lda, b, &k, &beta, c, &m);
        return;
    }
    const auto r = static_cast<Eigen::Index>(rows), q = static_cast<Eigen::Index>(cols),
               i = static_cast<Eigen::Index>(inner);
    Eigen::Map<Eigen::MatrixXd> cm(c, r, q);
    if (beta == 0.0)
        cm.setZero();
    else
        cm *= beta;
    if (transpose)
        cm.noalias() += ConstMatrixMap(a, i, r).transpose() * ConstMatrixMap(b, i, q);
    else
        cm.noalias() += ConstMatrixMap(a, r, i) * ConstMatrixMap(b, i, q);
}

// The row-major copies block_product works in, kept between calls so that their memory is
// touched once.
struct ProductScratch {
    WorkArray& xr;
    WorkArray& yr;
};

// Y = sign·A·X for the n × k column-major block X, reading A once: each column of Y is summed as
// assembly::sparse::multiply sums it. Precondition: A is square of order n; y holds n·k values.
// mirrored: solvers::mirrored_bit_for_bit(a), found by the caller.
void block_product(const SparseMatrix& a, bool mirrored, std::span<const double> x, std::size_t k,
                   double sign, ProductScratch& scratch, std::span<double> y) {
    solvers::multiply_block(a, x, k, sign, scratch.xr, scratch.yr, y, mirrored);
}

WorkArray reserved_buffer(std::size_t size) {
    WorkArray v;
    v.reserve(size);
    return v;
}

// The Rayleigh–Ritz problem on the first k basis vectors: the kept Ritz values, θ descending, and
// the coefficients Y of their vectors x = V·Y (K_E-normalised in exact arithmetic).
struct ProjectedRitz {
    std::vector<double> theta;
    Eigen::MatrixXd y;    // k × theta.size()
    bool enough = false;  // at least m positive Ritz values exist
};

template <class Basis>
std::expected<ProjectedRitz, FemError> project(const Basis& basis, std::size_t size, std::size_t m) {
    ProjectedRitz out;
    if (size == 0) {
        out.enough = m == 0;
        return out;
    }
    const auto k = static_cast<Eigen::Index>(size);
    Eigen::MatrixXd bk(k, k), ak(k, k);
    for (Eigen::Index i = 0; i < k; ++i) {
        for (Eigen::Index l = 0; l <= i; ++l) {
            const auto row = static_cast<std::size_t>(i), col = static_cast<std::size_t>(l);
            bk(i, l) = bk(l, i) = basis.b_row(row, col);
            ak(i, l) = ak(l, i) = basis.a_row(row, col);
        }
    }
    const auto l = cholesky(ak);
    if (!l) return std::unexpected(independence_lost());
    const Eigen::MatrixXd s = congruence(*l, bk);
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(s);
    if (eig.info() != Eigen::Success) return std::unexpected(independence_lost());
    const Eigen::VectorXd& theta = eig.eigenvalues();

    const std::vector<std::size_t> selected = positive_descending(theta);
    out.enough = m <= selected.size();
    const std::size_t count = std::min(m, selected.size());
    const auto ci = static_cast<Eigen::Index>(count);
    // Y = L⁻ᵀ·Z, solved only for the columns that are used (the triangular solve cannot fail:
    // the Cholesky factor has a positive diagonal).
    out.y.resize(k, ci);
    for (Eigen::Index c = 0; c < ci; ++c) {
        const auto i = static_cast<Eigen::Index>(selected[static_cast<std::size_t>(c)]);
        out.y.col(c) = eig.eigenvectors().col(i);
        out.theta.push_back(theta[i]);
    }
    if (count > 0) l->transpose().triangularView<Eigen::Upper>().solveInPlace(out.y);
    return out;
}

// The K_E-orthonormal basis of the block Lanczos method: the vectors only (K_E·V and B·V are
// formed for a block when needed instead of kept, a third of the memory and of its first-touch
// faults) with the lower triangles of Vᵀ·B·V and Vᵀ·K_E·V. A block of candidates is
// orthogonalised against the basis by classical Gram–Schmidt twice, as matrix products, then
// among itself by modified Gram–Schmidt twice; a candidate whose energy norm drops below 1e-10
// of its initial value is dropped. The candidates are written right after the basis vectors and
// orthogonalised there, so that the accepted ones need no copy; every array is kept between
// blocks, so that its memory is touched once.
class BlockBasis {
public:
    // scratch: the row-major copies of the block products (shared with the operator's).
    BlockBasis(const SparseMatrix& ke, const SparseMatrix& kg, ProductScratch scratch)
        : ke_(ke),
          kg_(kg),
          ke_mirrored_(solvers::mirrored_bit_for_bit(ke)),
          kg_mirrored_(solvers::mirrored_bit_for_bit(kg)),
          n_(ke.nrows()),
          scratch_(scratch) {}
    BlockBasis(const BlockBasis&) = delete;
    BlockBasis& operator=(const BlockBasis&) = delete;
    ~BlockBasis() {
        if (v_ != nullptr) std::allocator<double>{}.deallocate(v_, capacity_ * n_);
    }

    std::size_t size() const { return size_; }
    std::span<const double> v_block() const { return {v_, size_ * n_}; }
    bool ke_mirrored() const { return ke_mirrored_; }
    bool kg_mirrored() const { return kg_mirrored_; }
    double b_row(std::size_t i, std::size_t j) const { return b_rows_[i * (i + 1) / 2 + j]; }
    double a_row(std::size_t i, std::size_t j) const { return a_rows_[i * (i + 1) / 2 + j]; }

    // Room for `vectors` vectors (basis and candidates together) without moving the basis; nothing
    // happens when that much memory cannot be had.
    void reserve(std::size_t vectors) {
        if (vectors <= capacity_) return;
        if (vectors != 0 && n_ > std::numeric_limits<std::size_t>::max() / 2 / vectors) return;
        try {
            grow(vectors);
            b_rows_.reserve(vectors * (vectors + 1) / 2);
            a_rows_.reserve(vectors * (vectors + 1) / 2);
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {
        }
    }

    // The n × k column-major room after the basis where the next candidates are written.
    std::span<double> candidates(std::size_t k) {
        if (size_ + k > capacity_) grow(std::max(size_ + k, 2 * capacity_));
        return {v_ + size_ * n_, k * n_};
    }

    // Adds the k candidates written into candidates(k); the basis indices of those added,
    // consecutive. products is sized for [K_E·Q, B·Q] of the added vectors Q (n × 2·added) and
    // receives K_E·Q; complete adds B·Q. kw is a work array for K_E·W; with kw_ready it holds
    // K_E·W of the candidates already (as block_product gives it). The rows of the block that
    // complete left waiting are formed first, from last (its products, as complete left them),
    // in the sweep over the basis of the first Gram–Schmidt product where there is one.
    std::expected<std::vector<std::size_t>, FemError> extend(std::size_t k, WorkArray& products,
                                                             WorkArray& kw, bool kw_ready, WorkArray& last) {
        const auto ni = static_cast<Eigen::Index>(n_);
        const auto k0 = static_cast<Eigen::Index>(size_);
        const std::span<double> w = candidates(k);
        // Initial energy norms; the candidates without a usable one take no part.
        if (!kw_ready || kw.size() != n_ * k) {
            kw.resize(n_ * k);
            block_product(ke_, ke_mirrored_, w, k, 1.0, scratch_, kw);
        }
        std::vector<double> n0(k, 0.0);
        std::vector<std::size_t> live;
        for (std::size_t q = 0; q < k; ++q) {
            const double e = dot(w.subspan(q * n_, n_), std::span<const double>(kw).subspan(q * n_, n_));
            const double norm = std::sqrt(std::max(e, 0.0));
            if (!(norm > 0.0) || !std::isfinite(norm)) continue;
            n0[q] = norm;
            live.push_back(q);
        }
        Eigen::Map<Eigen::MatrixXd> wm(w.data(), ni, static_cast<Eigen::Index>(k));
        if (k0 > 0 && !live.empty()) {
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1) block_product(ke_, ke_mirrored_, w, k, 1.0, scratch_, kw);
                // C = Vᵀ·(K_E·W), W ← W − V·C.
                Eigen::MatrixXd c(k0, static_cast<Eigen::Index>(k));
                if (pass == 0 && waiting_ > 0 && size_ * n_ >= fused_sweep_entries) {
                    // Vᵀ·[K_E·Q, B·Q, K_E·W] in one sweep: each entry is the sum the separate
                    // products form, the inner dimension being the same.
                    const std::size_t columns = 2 * waiting_ + k;
                    last.resize(columns * n_);
                    std::copy(kw.begin(), kw.end(),
                              last.begin() + static_cast<std::ptrdiff_t>(2 * waiting_ * n_));
                    Eigen::MatrixXd all(k0, static_cast<Eigen::Index>(columns));
                    multiply_dense(true, size_, columns, n_, v_, last.data(), 0.0, all.data());
                    last.resize(2 * waiting_ * n_);
                    add_rows(all);
                    c = all.rightCols(static_cast<Eigen::Index>(k));
                } else {
                    multiply_dense(true, size_, k, n_, v_, kw.data(), 0.0, c.data());
                }
                const Eigen::MatrixXd minus_c = -c;
                multiply_dense(false, n_, k, size_, v_, minus_c.data(), 1.0, wm.data());
            }
        }
        form_rows(last);
        // Accepted vector a moves to column a of w, its K_E·q to column a of products; the
        // candidates after it have not been read yet, so nothing is overwritten that is needed.
        products.resize(2 * k * n_);
        const auto column = [&](std::span<double> block, std::size_t j) { return block.subspan(j * n_, n_); };
        std::size_t fresh = 0;
        for (std::size_t q : live) {
            const std::span<double> c = column(w, q);
            for (int pass = 0; pass < 2 && fresh > 0; ++pass) {
                double s = dot_product(column(products, 0), c);
                for (std::size_t a = 0; a + 1 < fresh; ++a)
                    s = subtract_then_dot(c, s, column(w, a), column(products, a + 1));
                subtract(c, s, column(w, fresh - 1));
            }
            const std::span<double> kc = column(products, fresh);
            if (ke_mirrored_)
                multiply_mirrored_into(ke_, c, kc);
            else
                sp::multiply_into(ke_, c, kc);
            const double n1 = std::sqrt(std::max(dot(c, kc), 0.0));
            if (!(n1 > dependence_ratio * n0[q])) continue;
            for (double& x : c) x /= n1;
            for (double& x : kc) x /= n1;
            if (q != fresh) std::copy(c.begin(), c.end(), column(w, fresh).begin());
            ++fresh;
        }
        std::vector<std::size_t> added(fresh);
        std::iota(added.begin(), added.end(), size_);
        products.resize(2 * fresh * n_);
        size_ += fresh;
        pending_ = fresh;
        return added;
    }

    // True between an extend that added vectors and its complete: B·Q and their rows are missing.
    bool pending() const { return pending_ > 0; }

    // B·Q of the vectors Q the last extend added, into the second half of the products it filled;
    // their rows of the projected matrices wait for the next extend or form_rows, which are given
    // these products. Apart from extend, so that the block the iteration stops at (which the stop
    // test reads only through K_E·Q) costs neither.
    void complete(WorkArray& products) {
        if (pending_ == 0) return;
        const std::size_t fresh = std::exchange(pending_, 0), k0 = size_ - fresh;
        QV_ASSERT(products.size() == 2 * fresh * n_, "the products of the added vectors");
        block_product(kg_, kg_mirrored_, {v_ + k0 * n_, fresh * n_}, fresh, -1.0, scratch_,
                      std::span(products).subspan(fresh * n_, fresh * n_));
        waiting_ = fresh;
    }

    // The rows complete left waiting, from its products: Vᵀ·[K_E·Q, B·Q] over the whole basis in
    // one sweep. Nothing when none wait.
    void form_rows(const WorkArray& products) {
        if (waiting_ == 0) return;
        QV_ASSERT(products.size() == 2 * waiting_ * n_, "the products of the waiting vectors");
        Eigen::MatrixXd rows(static_cast<Eigen::Index>(size_), 2 * static_cast<Eigen::Index>(waiting_));
        multiply_dense(true, size_, 2 * waiting_, n_, v_, products.data(), 0.0, rows.data());
        add_rows(rows);
    }

private:
    // The waiting rows from the first 2·waiting columns of Vᵀ·[K_E·Q, B·Q, ...].
    void add_rows(const Eigen::MatrixXd& rows) {
        const std::size_t fresh = std::exchange(waiting_, 0), k0 = size_ - pending_ - fresh;
        const auto fi = static_cast<Eigen::Index>(fresh);
        for (Eigen::Index q = 0; q < fi; ++q) {
            const Eigen::Index i = static_cast<Eigen::Index>(k0) + q;
            for (Eigen::Index j = 0; j <= i; ++j) {
                a_rows_.push_back(rows(j, q));
                b_rows_.push_back(rows(j, fi + q));
            }
        }
    }

    // Room for `vectors` vectors, the basis kept; the memory is not initialised.
    void grow(std::size_t vectors) {
        std::allocator<double> allocator;
        double* bigger = allocator.allocate(vectors * n_);
        if (v_ != nullptr) {
            std::copy(v_, v_ + size_ * n_, bigger);
            allocator.deallocate(v_, capacity_ * n_);
        }
        v_ = bigger;
        capacity_ = vectors;
    }

    const SparseMatrix& ke_;
    const SparseMatrix& kg_;
    bool ke_mirrored_;  // K_E·q of the modified Gram–Schmidt and K_E·W row by row
    bool kg_mirrored_;  // B·Q row by row
    std::size_t n_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t pending_ = 0;  // vectors added by the last extend, waiting for complete
    std::size_t waiting_ = 0;  // vectors before those, waiting for their rows
    double* v_ = nullptr;      // capacity_ vectors, the first size_ of them the basis
    std::vector<double> b_rows_;
    std::vector<double> a_rows_;
    ProductScratch scratch_;
};

// The normalised Ritz pairs of a projected problem on the first `size` basis vectors; with
// `residuals` also the residual estimate of each (one block solve for all of them). work holds
// their products with K_E and B (kept memory that the caller no longer needs).
std::expected<std::vector<RitzPair>, FemError> block_ritz_pairs(
    const SparseMatrix& ke, const SparseMatrix& kg, const BlockBasis& basis, std::size_t size,
    const ProjectedRitz& projected, const Factorization& op, bool residuals,
    Factorization::BlockSolution& solution, WorkArray& work) {
    const std::size_t count = projected.theta.size();
    std::vector<RitzPair> out;
    if (count == 0) return out;
    const std::size_t n = ke.nrows();
    Eigen::MatrixXd xs(static_cast<Eigen::Index>(n), static_cast<Eigen::Index>(count));
    multiply_dense(false, n, count, size, basis.v_block().data(), projected.y.data(), 0.0, xs.data());
    work.resize(2 * n * count);
    const std::span<double> kxs = std::span(work).first(n * count), bxs = std::span(work).subspan(n * count);
    // K_E·x of every pair, each normalised x, then B·x: block products, each column summed as the
    // single product sums it.
    const std::span<double> all(xs.data(), n * count);
    ProductScratch scratch{solution.rows, solution.row_products};
    block_product(ke, basis.ke_mirrored(), all, count, 1.0, scratch, kxs);
    for (std::size_t c = 0; c < count; ++c) {
        const std::span<double> x = all.subspan(c * n, n), kx = kxs.subspan(c * n, n);
        const double s_norm = std::sqrt(std::max(dot(x, kx), std::numeric_limits<double>::min()));
        for (double& v : x) v /= s_norm;
        for (double& v : kx) v /= s_norm;
    }
    block_product(kg, basis.kg_mirrored(), all, count, -1.0, scratch, bxs);
    std::span<const double> ws;
    if (residuals) {
        if (auto w = op.solve_block_with_product(bxs, count, solution); !w)
            return std::unexpected(operator_failure(w.error()));
        ws = solution.x;
    }
    out.reserve(count);
    for (std::size_t c = 0; c < count; ++c) {
        const double t = projected.theta[c];
        const auto x = xs.col(static_cast<Eigen::Index>(c));
        double estimate = 0.0;
        if (residuals) {
            double e = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                const double r1 = ws[c * n + i] - t * x[static_cast<Eigen::Index>(i)];
                const double r2 = bxs[c * n + i] - t * kxs[c * n + i];
                e += r1 * r2;
            }
            estimate = std::sqrt(std::max(e, 0.0)) / std::abs(t);
        }
        out.push_back({Vector(x.data(), x.data() + n), t, estimate});
    }
    return out;
}

// Block Lanczos on A = K_E⁻¹·B with full re-orthogonalisation. The candidates W = A·V_last of a
// block are one block solve. As A maps every earlier block into the basis, the residual
// A·x − θ·x of a Ritz pair x = V·y is the part of W·y_last that the basis does not hold: its energy
// norm is |N·y_last| with N = (K_E·Q)ᵀ·W over the vectors Q that W adds. These estimates decide
// when to form the Ritz vectors; the residuals of the formed pairs decide convergence.
std::expected<std::vector<EigenPair>, FemError> lanczos_method(const SparseMatrix& ke, const SparseMatrix& kg,
                                                               const Factorization& op, std::size_t m) {
    const std::size_t n = ke.nrows();
    std::uint64_t state = seed;
    // The operator's arrays, kept: they serve every block solve, and their work arrays the block
    // products, and their K·X array holds K_E·W for extend.
    Factorization::BlockSolution solution;
    BlockBasis basis(ke, kg, ProductScratch{solution.rows, solution.row_products});
    std::vector<std::size_t> block;

    const std::size_t p = std::min(n, std::max<std::size_t>(m, 3));
    // Growing the list copies it into fresh memory; room for three times the least basis the
    // stall test waits for covers most runs. The space is only reserved, not touched; at most
    // 512 MiB, beyond that the list grows as needed.
    constexpr std::size_t reserved_entries = std::size_t{1} << 26;
    basis.reserve(std::min({n, 30 * p, std::max<std::size_t>(reserved_entries / n, 1)}));
    // [K_E·Q, B·Q] of the last block and of the next one: kept between blocks (swapped, not
    // reallocated), with room for K_E·W after them (see extend). W of the last block stays in
    // solution.x until the next solve.
    WorkArray products = reserved_buffer(3 * n * p), next_products = reserved_buffer(3 * n * p);
    {
        const std::span<double> start = basis.candidates(p);
        for (std::size_t i = 0; i < p; ++i) {
            const Vector r = random_vector(state, n);
            std::copy(r.begin(), r.end(), start.begin() + static_cast<std::ptrdiff_t>(i * n));
        }
        auto added = basis.extend(p, products, solution.kx, false, next_products);
        if (!added) return std::unexpected(added.error());
        basis.complete(products);
        block = std::move(*added);
    }
    const std::size_t r_min = std::min(10 * p, n);
    int stall = 0;
    std::size_t previous_count = 0;

    auto as_pairs = [](std::vector<RitzPair>&& ritz) {
        std::vector<EigenPair> out;
        out.reserve(ritz.size());
        for (RitzPair& r : ritz) out.push_back({r.theta, std::move(r.x)});
        return out;
    };
    auto final_pairs =
        [&](std::size_t size,
            const ProjectedRitz& projected) -> std::expected<std::vector<EigenPair>, FemError> {
        auto pairs = block_ritz_pairs(ke, kg, basis, size, projected, op, false, solution, products);
        if (!pairs) return std::unexpected(pairs.error());
        return as_pairs(std::move(*pairs));
    };

    // The operator's residual check forms K·W of every block it solves; where K is K_E bit for
    // bit, that product is the first one extend needs.
    const SparseMatrix* product_matrix = nullptr;
    bool product_is_ke = false;
    auto solve = [&](std::span<const double> b, std::size_t kb) -> std::expected<void, FemError> {
        if (auto w = op.solve_block_with_product(b, kb, solution); !w)
            return std::unexpected(operator_failure(w.error()));
        if (solution.matrix != nullptr && solution.matrix != product_matrix) {
            product_matrix = solution.matrix;
            product_is_ke = same_bits(*solution.matrix, ke);
        }
        return {};
    };

    while (true) {
        QV_ASSERT(!basis.pending(), "B·Q of every basis vector");
        const std::size_t k = basis.size();
        const std::size_t kb = block.size();

        // W = K_E⁻¹·B·V_last from the products of the last block, and its extend, before the
        // projection that needs the rows of the last block: extend forms them in the sweep over
        // the basis that it makes anyway. A failure here is reported after the projection's own.
        std::vector<std::size_t> next;
        std::optional<FemError> failed;
        if (kb > 0 && k < n) {
            if (auto w = solve(std::span<const double>(products).subspan(kb * n, kb * n), kb); !w) {
                failed = w.error();
            } else {
                std::copy(solution.x.begin(), solution.x.end(), basis.candidates(kb).begin());
                auto added = basis.extend(kb, next_products, solution.kx,
                                          product_is_ke && solution.matrix != nullptr, products);
                if (added)
                    next = std::move(*added);
                else
                    failed = added.error();
            }
        }
        basis.form_rows(products);
        auto projected = project(basis, k, m);
        if (!projected) return std::unexpected(projected.error());
        if (failed) return std::unexpected(std::move(*failed));
        if (k >= n) return final_pairs(k, *projected);
        const std::size_t count = projected->theta.size();

        bool estimated = true;
        if (count > 0 && kb > 0) {
            const auto ni = static_cast<Eigen::Index>(next.size()), ki = static_cast<Eigen::Index>(kb);
            Eigen::MatrixXd nw = Eigen::MatrixXd::Zero(ni, ki);
            if (ni > 0)
                nw = as_matrix(next_products, n, next.size()).transpose() * as_matrix(solution.x, n, kb);
            const auto last = projected->y.middleRows(static_cast<Eigen::Index>(block.front()), ki);
            for (std::size_t c = 0; c < count && estimated; ++c) {
                const double e =
                    (nw * last.col(static_cast<Eigen::Index>(c))).norm() / std::abs(projected->theta[c]);
                estimated = e <= converged_residual;
            }
        }
        bool converged = false;
        std::vector<RitzPair> pairs;
        if (estimated) {
            // The products of the last block have served its solve.
            auto formed = block_ritz_pairs(ke, kg, basis, k, *projected, op, true, solution, products);
            if (!formed) return std::unexpected(formed.error());
            pairs = std::move(*formed);
            converged = std::all_of(pairs.begin(), pairs.end(), [](const RitzPair& r) {
                return r.residual_estimate <= converged_residual;
            });
        }
        stall = (converged && count == previous_count) ? stall + 1 : 0;
        const bool stop = projected->enough ? converged : (stall >= stall_cycles && k >= r_min);
        if (stop) return as_pairs(std::move(pairs));

        if (next.empty()) {
            // The Krylov sequence stalled: restart from fresh random directions K_E⁻¹·B·r.
            std::vector<double> b_random;
            b_random.reserve(n * p);
            for (std::size_t i = 0; i < p; ++i) {
                auto bv = negated_product(kg, random_vector(state, n));
                if (!bv) return std::unexpected(bv.error());
                b_random.insert(b_random.end(), bv->begin(), bv->end());
            }
            if (auto restart = solve(b_random, p); !restart) return std::unexpected(restart.error());
            std::copy(solution.x.begin(), solution.x.end(), basis.candidates(p).begin());
            auto added = basis.extend(p, next_products, solution.kx,
                                      product_is_ke && solution.matrix != nullptr, products);
            if (!added) return std::unexpected(added.error());
            next = std::move(*added);
        }
        if (next.empty()) return final_pairs(k, *projected);
        basis.complete(next_products);
        block = std::move(next);
        std::swap(products, next_products);
        previous_count = count;
    }
}

}  // namespace

bool same_bits(const SparseMatrix& a, const SparseMatrix& b) {
    if (&a == &b) return true;
    if (a.nrows() != b.nrows() || a.ncols() != b.ncols()) return false;
    const auto starts_a = a.col_starts(), starts_b = b.col_starts();
    const auto rows_a = a.row_indices(), rows_b = b.row_indices();
    const auto values_a = a.values(), values_b = b.values();
    return std::equal(starts_a.begin(), starts_a.end(), starts_b.begin(), starts_b.end()) &&
           std::equal(rows_a.begin(), rows_a.end(), rows_b.begin(), rows_b.end()) &&
           values_a.size() == values_b.size() &&
           std::equal(values_a.begin(), values_a.end(), values_b.begin(), [](double x, double y) {
               return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
           });
}

void multiply_mirrored_into(const SparseMatrix& a, std::span<const double> x, std::span<double> y) {
    QV_ASSERT(x.size() == a.ncols() && y.size() == a.nrows(), "a product of matching lengths");
    const std::size_t* __restrict starts = a.col_starts().data();
    const std::size_t* __restrict rows = a.row_indices().data();
    const double* __restrict values = a.values().data();
    const double* __restrict xp = x.data();
    double* __restrict yp = y.data();
    const std::size_t n = a.ncols();
    // Row i is column i: y_i from zero, its terms in ascending column order as multiply adds them.
    // Two rows at a time, so that their sums proceed side by side.
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        double s0 = 0.0, s1 = 0.0;
        std::size_t p0 = starts[i], p1 = starts[i + 1];
        const std::size_t e0 = p1, e1 = starts[i + 2];
        for (; p0 < e0 && p1 < e1; ++p0, ++p1) {
            s0 += values[p0] * xp[rows[p0]];
            s1 += values[p1] * xp[rows[p1]];
        }
        for (; p0 < e0; ++p0) s0 += values[p0] * xp[rows[p0]];
        for (; p1 < e1; ++p1) s1 += values[p1] * xp[rows[p1]];
        yp[i] = s0;
        yp[i + 1] = s1;
    }
    for (; i < n; ++i) {
        double s = 0.0;
        for (std::size_t p = starts[i]; p < starts[i + 1]; ++p) s += values[p] * xp[rows[p]];
        yp[i] = s;
    }
}

std::vector<double> random_vector(std::uint64_t& state, std::size_t n) {
    std::vector<double> v(n);
    std::uint64_t s = state;
    for (double& x : v) {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        const std::uint64_t t = (s * 0x2545F4914F6CDD1Dull) >> 11;
        x = static_cast<double>(t) * 0x1p-52 - 1.0;
    }
    state = s;
    return v;
}

std::expected<double, FemError> energy_norm(const SparseMatrix& ke, std::span<const double> v) {
    auto kv = sp::multiply(ke, v);
    if (!kv) return std::unexpected(kv.error());
    return std::sqrt(std::max(dot(v, *kv), 0.0));
}

void KrylovBasis::reserve(std::size_t length, std::size_t vectors) {
    QV_ASSERT(size_ == 0 || length == n_, "basis vectors of one length");
    // Only an optimisation: where the address space is short the lists grow as they are filled.
    if (vectors != 0 && length > std::numeric_limits<std::size_t>::max() / 2 / vectors) return;
    try {
        v_.reserve(length * vectors);
        ke_v_.reserve(length * vectors);
        b_v_.reserve(length * vectors);
        b_rows_.reserve(vectors * (vectors + 1) / 2);
        a_rows_.reserve(vectors * (vectors + 1) / 2);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

std::expected<bool, FemError> KrylovBasis::extend(const SparseMatrix& ke, const SparseMatrix& kg,
                                                  Vector candidate) {
    std::vector<Vector> one;
    one.push_back(std::move(candidate));
    auto added = extend_all(ke, kg, std::move(one));
    if (!added) return std::unexpected(added.error());
    return !added->empty();
}

std::expected<std::vector<std::size_t>, FemError> KrylovBasis::extend_all(const SparseMatrix& ke,
                                                                          const SparseMatrix& kg,
                                                                          std::vector<Vector> candidates) {
    const std::size_t k0 = size_;
    // Leaves the basis as it was on entry when a product fails.
    auto fail = [&](const FemError& e) -> std::expected<std::vector<std::size_t>, FemError> {
        size_ = k0;
        if (k0 == 0) n_ = 0;
        v_.resize(n_ * k0);
        ke_v_.resize(n_ * k0);
        b_v_.resize(n_ * k0);
        return std::unexpected(e);
    };

    // Initial energy norms; the candidates without a usable one take no part.
    std::vector<double> n0(candidates.size(), 0.0);
    std::vector<std::size_t> live;
    for (std::size_t q = 0; q < candidates.size(); ++q) {
        const auto norm = energy_norm(ke, candidates[q]);
        if (!norm) return fail(norm.error());
        if (!(*norm > 0.0) || !std::isfinite(*norm)) continue;
        n0[q] = *norm;
        live.push_back(q);
    }
    if (live.empty()) return std::vector<std::size_t>{};
    const std::size_t n = candidates[live.front()].size();
    QV_ASSERT(k0 == 0 || n == n_, "basis vectors of one length");
    n_ = n;

    // The first Gram–Schmidt pass of every candidate against the vectors already in the basis
    // does not depend on the other candidates: run it for all at once, so that each basis vector
    // is read from memory once instead of once per candidate. Per candidate the operations and
    // their order are those of a single extend.
    if (k0 > 0) {
        std::vector<double> coefficient;
        for (std::size_t q : live) coefficient.push_back(dot_product(ke_v(0), candidates[q]));
        for (std::size_t j = 0; j < k0; ++j) {
            for (std::size_t idx = 0; idx < live.size(); ++idx) {
                const std::span<double> c(candidates[live[idx]]);
                if (j + 1 < k0) {
                    coefficient[idx] = subtract_then_dot(c, coefficient[idx], v(j), ke_v(j + 1));
                } else {
                    subtract(c, coefficient[idx], v(j));
                }
            }
        }
    }

    std::vector<std::size_t> added;
    for (std::size_t q : live) {
        Vector& cq = candidates[q];
        gram_schmidt(cq, *this, k0, size_);  // the rest of the first pass: the vectors added by this call
        gram_schmidt(cq, *this, 0, size_);   // the second pass
        const auto n1 = energy_norm(ke, cq);
        if (!n1) return fail(n1.error());
        if (!(*n1 > dependence_ratio * n0[q])) continue;
        for (double& x : cq) x /= *n1;

        auto kv = sp::multiply(ke, cq);
        if (!kv) return fail(kv.error());
        auto bv = negated_product(kg, cq);
        if (!bv) return fail(bv.error());
        v_.insert(v_.end(), cq.begin(), cq.end());
        ke_v_.insert(ke_v_.end(), kv->begin(), kv->end());
        b_v_.insert(b_v_.end(), bv->begin(), bv->end());
        added.push_back(size_);
        ++size_;
    }

    // Rows of the added vectors: entry j of row i is ½·((B·V_j)·V_i + V_j·(B·V_i)) (likewise
    // for K_E), for all of them by matrix products over the whole basis.
    const std::size_t k = size_, fresh = k - k0;
    if (fresh > 0) {
        const auto ki = static_cast<Eigen::Index>(k), fi = static_cast<Eigen::Index>(fresh);
        const ConstMatrixMap vm = as_matrix(v_, n, k), kvm = as_matrix(ke_v_, n, k),
                             bvm = as_matrix(b_v_, n, k);
        // Three sweeps over the basis: (B·V)ᵀ·V_new, (K_E·V)ᵀ·V_new and Vᵀ·[B·V_new, K_E·V_new].
        const Eigen::MatrixXd bv_v = bvm.transpose() * vm.rightCols(fi);
        const Eigen::MatrixXd kv_v = kvm.transpose() * vm.rightCols(fi);
        Eigen::MatrixXd products(static_cast<Eigen::Index>(n), 2 * fi);
        products << bvm.rightCols(fi), kvm.rightCols(fi);
        const Eigen::MatrixXd v_products = vm.transpose() * products;
        const auto v_bv = v_products.leftCols(fi), v_kv = v_products.rightCols(fi);
        for (Eigen::Index q = 0; q < fi; ++q) {
            const Eigen::Index i = ki - fi + q;
            for (Eigen::Index j = 0; j < i; ++j) {
                b_rows_.push_back(0.5 * (bv_v(j, q) + v_bv(j, q)));
                a_rows_.push_back(0.5 * (kv_v(j, q) + v_kv(j, q)));
            }
            b_rows_.push_back(vm.col(i).dot(bvm.col(i)));
            a_rows_.push_back(vm.col(i).dot(kvm.col(i)));
        }
    }
    return added;
}

std::expected<std::vector<EigenPair>, FemError> solve(const SparseMatrix& ke, const SparseMatrix& kg,
                                                      const Factorization& factorization, std::size_t m,
                                                      bool lanczos) {
    double kg_squares = 0.0;
    for (double v : kg.values()) kg_squares += v * v;
    if (m == 0 || ke.nrows() == 0 || kg.ncols() == 0 || kg_squares == 0.0) return std::vector<EigenPair>{};
    return lanczos ? lanczos_method(ke, kg, factorization, m) : dense_method(ke, kg, m);
}

}  // namespace qv::buckling::eigen
