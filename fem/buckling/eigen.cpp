#include "fem/buckling/eigen.hpp"

#include <Eigen/Cholesky>
#include <Eigen/Dense>
#include <Eigen/Eigenvalues>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace qv::buckling::eigen {

namespace {

namespace sp = assembly::sparse;
using Vector = std::vector<double>;

constexpr double dependence_ratio = 1e-10;
constexpr double positive_ratio = 1e-10;
constexpr double converged_residual = 1e-10;
constexpr int stall_cycles = 8;

double dot(std::span<const double> a, std::span<const double> b) {
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return s;
}

// a += c·b
void axpy(Vector& a, double c, std::span<const double> b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += c * b[i];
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
        return total_order_key(theta[static_cast<Eigen::Index>(a)]) > total_order_key(theta[static_cast<Eigen::Index>(b)]);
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
    if (!s.allFinite()) return std::unexpected(FemError::NumericalFailure{SolverError::NonFiniteSolution{0}, std::nullopt});

    // Eigen's tridiagonal QR converges to machine precision (2⁻⁵² relative).
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(s);
    if (eig.info() != Eigen::Success) return std::unexpected(FemError::NumericalFailure{SolverError::NonFiniteSolution{0}, std::nullopt});
    const Eigen::VectorXd& theta = eig.eigenvalues();
    std::vector<EigenPair> out;
    for (std::size_t i : positive_descending(theta)) {
        if (out.size() == m) break;
        const Eigen::VectorXd y = l->transpose().triangularView<Eigen::Upper>().solve(eig.eigenvectors().col(static_cast<Eigen::Index>(i)));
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

    auto add = [&](Vector v, std::vector<std::size_t>& to) -> std::expected<void, FemError> {
        auto added = basis.extend(ke, kg, std::move(v));
        if (!added) return std::unexpected(added.error());
        if (*added) to.push_back(basis.size() - 1);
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
    for (std::size_t i = 0; i < p; ++i) {
        if (auto r = add(random_vector(state, n), block); !r) return std::unexpected(r.error());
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
        const bool converged = std::all_of(rr->pairs.begin(), rr->pairs.end(),
                                           [](const RitzPair& r) { return r.residual_estimate <= converged_residual; });
        stall = (converged && rr->pairs.size() == previous_count) ? stall + 1 : 0;
        const bool stop = rr->enough ? converged : (stall >= stall_cycles && basis.size() >= r_min);
        if (basis.size() >= n || stop) return as_pairs(std::move(rr->pairs));

        std::vector<std::size_t> next;
        for (std::size_t i : block) {
            auto w = op.solve(basis.b_v[i]);
            if (!w) return std::unexpected(operator_failure(w.error()));
            if (auto r = add(std::move(*w), next); !r) return std::unexpected(r.error());
        }
        if (next.empty()) {
            // The Krylov sequence stalled: restart from fresh random directions.
            for (std::size_t i = 0; i < p; ++i) {
                auto w = random_operator_vector();
                if (!w) return std::unexpected(w.error());
                if (auto r = add(std::move(*w), next); !r) return std::unexpected(r.error());
            }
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

std::expected<bool, FemError> KrylovBasis::extend(const SparseMatrix& ke, const SparseMatrix& kg, Vector c) {
    const auto n0 = energy_norm(ke, c);
    if (!n0) return std::unexpected(n0.error());
    if (!(*n0 > 0.0) || !std::isfinite(*n0)) return false;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t j = 0; j < size(); ++j) axpy(c, -dot(ke_v[j], c), v[j]);
    }
    const auto n1 = energy_norm(ke, c);
    if (!n1) return std::unexpected(n1.error());
    if (!(*n1 > dependence_ratio * *n0)) return false;
    for (double& x : c) x /= *n1;

    auto kv = sp::multiply(ke, c);
    if (!kv) return std::unexpected(kv.error());
    auto bv = negated_product(kg, c);
    if (!bv) return std::unexpected(bv.error());

    const std::size_t k = size();
    Vector b_row(k + 1), a_row(k + 1);
    for (std::size_t j = 0; j < k; ++j) {
        b_row[j] = 0.5 * (dot(b_v[j], c) + dot(v[j], *bv));
        a_row[j] = 0.5 * (dot(ke_v[j], c) + dot(v[j], *kv));
    }
    b_row[k] = dot(c, *bv);
    a_row[k] = dot(c, *kv);
    b_rows.push_back(std::move(b_row));
    a_rows.push_back(std::move(a_row));
    ke_v.push_back(std::move(*kv));
    b_v.push_back(std::move(*bv));
    v.push_back(std::move(c));
    return true;
}

std::expected<RitzResult, FemError> rayleigh_ritz(const KrylovBasis& basis, const Factorization& op, std::size_t m) {
    if (basis.size() == 0) return RitzResult{{}, m == 0};
    const auto k = static_cast<Eigen::Index>(basis.size());
    Eigen::MatrixXd bk(k, k), ak(k, k);
    for (Eigen::Index i = 0; i < k; ++i) {
        for (Eigen::Index l = 0; l <= i; ++l) {
            const auto row = static_cast<std::size_t>(i), col = static_cast<std::size_t>(l);
            bk(i, l) = bk(l, i) = basis.b_rows[row][col];
            ak(i, l) = ak(l, i) = basis.a_rows[row][col];
        }
    }
    const auto l = cholesky(ak);
    if (!l) return std::unexpected(independence_lost());
    const Eigen::MatrixXd s = congruence(*l, bk);
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(s);
    if (eig.info() != Eigen::Success) return std::unexpected(independence_lost());
    const Eigen::MatrixXd y = l->transpose().triangularView<Eigen::Upper>().solve(eig.eigenvectors());
    const Eigen::VectorXd& theta = eig.eigenvalues();

    const std::vector<std::size_t> selected = positive_descending(theta);
    RitzResult out;
    out.enough = m <= selected.size();
    const std::size_t n = basis.size() == 0 ? 0 : basis.v[0].size();
    for (std::size_t idx = 0; idx < std::min(m, selected.size()); ++idx) {
        const auto j = static_cast<Eigen::Index>(selected[idx]);
        const double t = theta[j];
        Vector x(n, 0.0), kx(n, 0.0), bx(n, 0.0);
        for (Eigen::Index i = 0; i < k; ++i) {
            const double yi = y(i, j);
            const auto ii = static_cast<std::size_t>(i);
            axpy(x, yi, basis.v[ii]);
            axpy(kx, yi, basis.ke_v[ii]);
            axpy(bx, yi, basis.b_v[ii]);
        }
        const double s_norm = std::sqrt(std::max(dot(x, kx), std::numeric_limits<double>::min()));
        for (std::size_t i = 0; i < n; ++i) {
            x[i] /= s_norm;
            kx[i] /= s_norm;
            bx[i] /= s_norm;
        }
        auto w = op.solve(bx);
        if (!w) return std::unexpected(operator_failure(w.error()));
        Vector r1 = std::move(*w), r2 = bx;
        axpy(r1, -t, x);
        axpy(r2, -t, kx);
        const double e = std::max(dot(r1, r2), 0.0);
        out.pairs.push_back({std::move(x), t, std::sqrt(e) / std::abs(t)});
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
