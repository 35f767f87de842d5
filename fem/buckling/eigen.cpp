#include "fem/buckling/eigen.hpp"

#include "core/assert.hpp"

#include <Eigen/Cholesky>
#include <Eigen/Dense>
#include <Eigen/Eigenvalues>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <new>
#include <numeric>
#include <stdexcept>

#include "fem/huge_pages.hpp"

namespace qv::buckling::eigen {

namespace {

namespace sp = assembly::sparse;
using Vector = std::vector<double>;

constexpr double dependence_ratio = 1e-10;
constexpr double positive_ratio = 1e-10;
constexpr double converged_residual = 1e-10;
constexpr int stall_cycles = 8;

using ConstVectorMap = Eigen::Map<const Eigen::VectorXd>;
using VectorMap = Eigen::Map<Eigen::VectorXd>;
using ConstMatrixMap = Eigen::Map<const Eigen::MatrixXd>;

ConstVectorMap as_eigen(std::span<const double> a) { return {a.data(), static_cast<Eigen::Index>(a.size())}; }
VectorMap as_eigen(std::span<double> a) { return {a.data(), static_cast<Eigen::Index>(a.size())}; }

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

std::expected<std::vector<EigenPair>, FemError> lanczos_method(const SparseMatrix& ke, const SparseMatrix& kg,
                                                               const Factorization& op, std::size_t m) {
    const std::size_t n = ke.nrows();
    std::uint64_t state = seed;
    KrylovBasis basis;
    std::vector<std::size_t> block;

    // The candidates of one block are extended in their order, in one call.
    auto add = [&](std::vector<Vector> candidates,
                   std::vector<std::size_t>& to) -> std::expected<void, FemError> {
        auto added = basis.extend_all(ke, kg, std::move(candidates));
        if (!added) return std::unexpected(added.error());
        to.insert(to.end(), added->begin(), added->end());
        return {};
    };
    // K_E⁻¹·(−K_G·v) for a fresh random v.
    auto random_operator_vector = [&]() -> std::expected<Vector, FemError> {
        const Vector v = random_vector(state, n);
        auto bv = negated_product(kg, v);
        if (!bv) return std::unexpected(bv.error());
        auto w = op.solve(*bv);
        if (!w) return std::unexpected(operator_failure(w.error()));
        return std::move(*w);
    };

    const std::size_t p = std::min(n, std::max<std::size_t>(m, 3));
    // Growing the lists copies them into fresh memory; room for three times the least basis the
    // stall test waits for covers most runs. The space is only reserved, not touched; at most
    // 512 MiB per list, beyond that the lists grow as needed.
    constexpr std::size_t reserved_entries = std::size_t{1} << 26;
    basis.reserve(n, std::min({n, 30 * p, std::max<std::size_t>(reserved_entries / n, 1)}));
    {
        std::vector<Vector> start;
        for (std::size_t i = 0; i < p; ++i) start.push_back(random_vector(state, n));
        if (auto r = add(std::move(start), block); !r) return std::unexpected(r.error());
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

    while (true) {
        auto rr = rayleigh_ritz(basis, op, m);
        if (!rr) return std::unexpected(rr.error());
        const bool converged = std::all_of(rr->pairs.begin(), rr->pairs.end(), [](const RitzPair& r) {
            return r.residual_estimate <= converged_residual;
        });
        stall = (converged && rr->pairs.size() == previous_count) ? stall + 1 : 0;
        const bool stop = rr->enough ? converged : (stall >= stall_cycles && basis.size() >= r_min);
        if (basis.size() >= n || stop) return as_pairs(std::move(rr->pairs));

        std::vector<std::size_t> next;
        {
            std::vector<Vector> candidates;
            for (std::size_t i : block) {
                auto w = op.solve(basis.b_v(i));
                if (!w) return std::unexpected(operator_failure(w.error()));
                candidates.push_back(std::move(*w));
            }
            if (auto r = add(std::move(candidates), next); !r) return std::unexpected(r.error());
        }
        if (next.empty()) {
            // The Krylov sequence stalled: restart from fresh random directions.
            std::vector<Vector> candidates;
            for (std::size_t i = 0; i < p; ++i) {
                auto w = random_operator_vector();
                if (!w) return std::unexpected(w.error());
                candidates.push_back(std::move(*w));
            }
            if (auto r = add(std::move(candidates), next); !r) return std::unexpected(r.error());
        }
        if (next.empty()) {
            auto last = rayleigh_ritz(basis, op, m);
            if (!last) return std::unexpected(last.error());
            return as_pairs(std::move(last->pairs));
        }
        block = std::move(next);
        previous_count = rr->pairs.size();
    }
}

}  // namespace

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
    // Large lists written once: huge pages save most first-write page faults.
    memory::advise_huge_pages(v_.data(), v_.capacity() * sizeof(double));
    memory::advise_huge_pages(ke_v_.data(), ke_v_.capacity() * sizeof(double));
    memory::advise_huge_pages(b_v_.data(), b_v_.capacity() * sizeof(double));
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

std::expected<RitzResult, FemError> rayleigh_ritz(const KrylovBasis& basis, const Factorization& op,
                                                  std::size_t m) {
    if (basis.size() == 0) return RitzResult{{}, m == 0};
    const auto k = static_cast<Eigen::Index>(basis.size());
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
    RitzResult out;
    out.enough = m <= selected.size();
    const std::size_t count = std::min(m, selected.size());
    if (count == 0) return out;

    // x = V·y, K_E·x and B·x of all the kept pairs at once.
    const std::size_t n = basis.length();
    const auto ci = static_cast<Eigen::Index>(count);
    // Y = L⁻ᵀ·Z, solved only for the columns that are used (the triangular solve cannot fail:
    // the Cholesky factor has a positive diagonal).
    Eigen::MatrixXd y_kept(k, ci);
    for (Eigen::Index c = 0; c < ci; ++c) {
        y_kept.col(c) =
            eig.eigenvectors().col(static_cast<Eigen::Index>(selected[static_cast<std::size_t>(c)]));
    }
    l->transpose().triangularView<Eigen::Upper>().solveInPlace(y_kept);
    const auto ku = static_cast<std::size_t>(k);
    Eigen::MatrixXd xs = as_matrix(basis.v_block(), n, ku) * y_kept;
    Eigen::MatrixXd kxs = as_matrix(basis.ke_v_block(), n, ku) * y_kept;
    Eigen::MatrixXd bxs = as_matrix(basis.b_v_block(), n, ku) * y_kept;

    out.pairs.reserve(count);
    for (Eigen::Index c = 0; c < ci; ++c) {
        const double t = theta[static_cast<Eigen::Index>(selected[static_cast<std::size_t>(c)])];
        auto x = xs.col(c), kx = kxs.col(c), bx = bxs.col(c);
        const double s_norm = std::sqrt(std::max(x.dot(kx), std::numeric_limits<double>::min()));
        x /= s_norm;
        kx /= s_norm;
        bx /= s_norm;
        auto w = op.solve(std::span<const double>(bx.data(), n));
        if (!w) return std::unexpected(operator_failure(w.error()));
        VectorMap r1 = as_eigen(std::span<double>(*w));
        r1 -= t * x;
        const Eigen::VectorXd r2 = bx - t * kx;
        const double e = std::max(r1.dot(r2), 0.0);
        out.pairs.push_back({Vector(x.data(), x.data() + n), t, std::sqrt(e) / std::abs(t)});
    }
    return out;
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
