#include "fem/buckling.hpp"

#include "core/assert.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "fem/assembly/sparse.hpp"
#include "fem/buckling/eigen.hpp"
#include "fem/constraints/dof_lookup.hpp"
#include "fem/constraints/unreleased.hpp"
#include "fem/second_order.hpp"
#include "fem/solvers/block_product.hpp"
#include "fem/solvers/sparse.hpp"
#include "fem/static_problem.hpp"

namespace qv::buckling {
namespace {

namespace sp = assembly::sparse;
using sp::dot;
using sp::norm;

// ±1 by the sign bit (so −0 gives −1), NaN for NaN.
double sign_of(double v) {
    if (std::isnan(v)) return v;
    return std::signbit(v) ? -1.0 : 1.0;
}

std::int64_t total_order_key(double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits ^ static_cast<std::int64_t>(static_cast<std::uint64_t>(bits >> 63) >> 1);
}

FemError non_finite() { return FemError::NumericalFailure{SolverError::NonFiniteSolution{0}, std::nullopt}; }

}  // namespace

std::vector<double> expand_free_vector(const UnreleasedSystem& system, std::span<const double> x) {
    const DofPartition& p = system.partition;
    QV_ASSERT(x.size() == p.free.size(), "one value per free dof");
    std::vector<double> full(system.extended_size(), 0.0);
    for (std::size_t k = 0; k < p.free.size(); ++k) full[p.free[k]] = x[k];
    p.rotate_to_global(full);
    return full;
}

namespace {

// normalize_mode with the map's lookup at hand.
std::vector<double> normalize_with(const UnreleasedSystem& system, const DofMap& map, const DofLookup& lookup,
                                   std::vector<double> x) {
    const std::vector<double> full = expand_free_vector(system, x);
    const auto value = [&](NodeId node, Dof dof) {
        const auto g = lookup.find({node, dof});
        return g ? full[*g] : 0.0;
    };
    double t_max = 0.0, t_sign = 1.0, r_max = 0.0, r_sign = 1.0;
    for (const DofRef& d : map.dofs) {
        const double ux = value(d.node, Dof::Ux), uy = value(d.node, Dof::Uy), rz = value(d.node, Dof::Rz);
        const double t = std::hypot(ux, uy);
        if (t > t_max) {
            t_max = t;
            t_sign = sign_of(std::abs(ux) >= std::abs(uy) ? ux : uy);
        }
        if (std::abs(rz) > r_max) {
            r_max = std::abs(rz);
            r_sign = sign_of(rz);
        }
    }
    double largest = 0.0;
    for (double v : full) largest = std::max(largest, std::abs(v));

    const bool translation = largest * 1e-9 < t_max;
    const double governing = translation ? t_max : r_max;
    if (!(governing > 0.0)) return x;
    const double scale = translation ? t_sign * t_max : r_sign * r_max;
    for (double& v : x) v /= scale;
    return x;
}

// A mode without its element end displacements, with its vector expanded to the extended system.
struct PartialMode {
    BucklingEigenmode mode;
    std::vector<double> full;
};

// A·X for the n × k column-major block X and a square A of order n, in one pass over A: each
// column summed as assembly::sparse::multiply sums it.
class BlockProducts {
public:
    explicit BlockProducts(const SparseMatrix& a) : a_(a), mirrored_(solvers::mirrored_bit_for_bit(a)) {}
    std::vector<double> operator()(std::span<const double> x, std::size_t k) {
        std::vector<double> y(x.size());
        solvers::multiply_block(a_, x, k, 1.0, xr_, yr_, y, mirrored_);
        return y;
    }

private:
    const SparseMatrix& a_;
    bool mirrored_;
    std::vector<double> xr_, yr_;
};

// mode_from_eigenpair up to the element end displacements for every pair, with the lookup of the
// problem's map at hand (built once for all modes). The products of all pairs are formed together,
// each as the single product of its vector. Precondition: every pair's vector has kg's order.
std::expected<std::vector<PartialMode>, FemError> partial_modes(
    std::span<const eigen::EigenPair> pairs, const SparseMatrix& kg, const SparseMatrix& ke,
    const UnreleasedSystem& system, const StaticProblem& problem, double ke_norm, const DofLookup& lookup) {
    const std::size_t n = kg.ncols(), k = pairs.size();
    std::vector<PartialMode> out(k);
    if (k == 0) return out;
    // The checks of the single products, in their order.
    for (const eigen::EigenPair& pair : pairs)
        for (const SparseMatrix* a : {&kg, &ke})
            if (pair.x.size() != a->ncols())
                return std::unexpected(
                    FemError::DimensionMismatch{SizeCheck::SparseProductVector, a->ncols(), pair.x.size()});
    // The symmetric matrices of the problem are square.
    for (const SparseMatrix* a : {&kg, &ke})
        if (a->nrows() != n)
            return std::unexpected(
                FemError::DimensionMismatch{SizeCheck::SparseProductVector, n, a->nrows()});
    BlockProducts kg_times(kg), ke_times(ke);
    std::vector<double> xs(n * k);
    for (std::size_t c = 0; c < k; ++c) std::copy(pairs[c].x.begin(), pairs[c].x.end(), xs.begin() + c * n);
    const auto column = [n](const std::vector<double>& block, std::size_t c) {
        return std::span<const double>(block).subspan(c * n, n);
    };
    std::vector<double> kgx = kg_times(xs, k), kex = ke_times(xs, k);
    std::vector<double> lambdas(k);
    for (std::size_t c = 0; c < k; ++c) {
        const double g = dot(pairs[c].x, column(kgx, c)), e = dot(pairs[c].x, column(kex, c));
        lambdas[c] = 1.0 / (-g / e);
        const std::vector<double> x = normalize_with(system, problem.dof_map(), lookup, pairs[c].x);
        std::copy(x.begin(), x.end(), xs.begin() + c * n);
    }
    kgx = kg_times(xs, k);
    kex = ke_times(xs, k);
    for (std::size_t c = 0; c < k; ++c) {
        const double lambda = lambdas[c];
        std::vector<double> r(column(kex, c).begin(), column(kex, c).end());
        const auto kgx_c = column(kgx, c);
        for (std::size_t i = 0; i < r.size(); ++i) r[i] += lambda * kgx_c[i];
        const auto x = column(xs, c);
        PartialMode& mode = out[c];
        mode.mode.load_factor = lambda;
        mode.mode.relative_residual = norm(r) / (ke_norm * norm(x));
        mode.full = expand_free_vector(system, x);
        mode.mode.shape.assign(mode.full.begin(), mode.full.begin() + static_cast<std::ptrdiff_t>(system.n));
    }
    return out;
}

// The element end displacements of every mode, element by element (each element's map found once
// for all modes), then the check that each mode is finite, in mode order.
std::expected<std::vector<BucklingEigenmode>, FemError> complete_modes(std::vector<PartialMode> partial,
                                                                       const UnreleasedSystem& system,
                                                                       const StaticProblem& problem,
                                                                       const DofLookup& lookup) {
    const auto& elements = problem.elements();
    std::vector<std::span<const double>> vectors;
    vectors.reserve(partial.size());
    for (PartialMode& p : partial) {
        vectors.emplace_back(p.full);
        p.mode.member_end_displacements.reserve(elements.size());
    }
    std::vector<Vector6> u(partial.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto done = UnreleasedSystem::element_end_displacements(system, elements, i, lookup, vectors, u);
        if (!done) return std::unexpected(done.error());
        for (std::size_t v = 0; v < partial.size(); ++v)
            partial[v].mode.member_end_displacements.emplace_back(elements[i].member(), u[v]);
    }
    std::vector<BucklingEigenmode> out;
    out.reserve(partial.size());
    for (PartialMode& p : partial) {
        const BucklingEigenmode& mode = p.mode;
        if (!std::isfinite(mode.load_factor) || !std::isfinite(mode.relative_residual) ||
            !std::all_of(mode.shape.begin(), mode.shape.end(), [](double v) { return std::isfinite(v); }))
            return std::unexpected(non_finite());
        out.push_back(std::move(p.mode));
    }
    return out;
}

}  // namespace

std::vector<double> normalize_mode(const UnreleasedSystem& system, const DofMap& map, std::vector<double> x) {
    return normalize_with(system, map, DofLookup(map), std::move(x));
}

std::expected<BucklingEigenmode, FemError> mode_from_eigenpair(const eigen::EigenPair& pair,
                                                               const SparseMatrix& kg, const SparseMatrix& ke,
                                                               const UnreleasedSystem& system,
                                                               const StaticProblem& problem, double ke_norm) {
    const DofLookup lookup(problem.dof_map());
    auto partial = partial_modes(std::span(&pair, 1), kg, ke, system, problem, ke_norm, lookup);
    if (!partial) return std::unexpected(partial.error());
    auto complete = complete_modes(std::move(*partial), system, problem, lookup);
    if (!complete) return std::unexpected(complete.error());
    return std::move(complete->front());
}

std::expected<BucklingSolution, FemError> solve(const StaticProblem& problem, const CaseSolution& reference,
                                                std::size_t modes, bool lanczos) {
    const DofMap& map = problem.dof_map();
    if (reference.dof_map.dofs != map.dofs || reference.dof_map.index != map.index)
        return std::unexpected(
            FemError::DimensionMismatch{SizeCheck::ReferenceDofMap, map.size(), reference.dof_map.size()});
    // Only so that a singular structure fails with its first-order diagnosis first.
    const auto first_order = problem.factorization();
    if (!first_order) return std::unexpected(first_order.error());

    const auto& elements = problem.elements();
    auto forces = second_order::prepare_members(elements, reference);
    if (!forces) return std::unexpected(forces.error());

    BucklingSolution out;
    out.dof_map = map;
    out.member_axial_forces.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        out.member_axial_forces.emplace_back(elements[i].member(), (*forces)[i]);
    // NaN counts as compression here; the geometric blocks refuse it.
    const bool compression =
        std::any_of(forces->begin(), forces->end(), [](double n) { return n < 0.0 || std::isnan(n); });
    if (!compression) return out;

    auto system = UnreleasedSystem::build(elements, map, problem.partition());
    if (!system) return std::unexpected(system.error());
    auto blocks = UnreleasedSystem::free_blocks(*system, elements, map, *forces);
    if (!blocks) return std::unexpected(blocks.error());
    const SparseMatrix& kg = blocks->k_g;

    // Without hinge unknowns K_E is the first-order K_ff, whose factor is at hand; then that K_ff
    // serves and the copy is freed. Otherwise the solver's own diagnosis names matrix indices of
    // the extended system, which mean nothing to the user; the failure is reported as a whole.
    std::unique_ptr<Factorization> own_factor;
    const Factorization* factor = *first_order;
    const SparseMatrix* k_e = &blocks->k_e;
    if (eigen::same_bits(*k_e, problem.blocks().k_ff)) {
        k_e = &problem.blocks().k_ff;
        blocks->k_e = SparseMatrix{};
    } else {
        auto f = SparseCholeskySolver{}.factorize(*k_e);
        if (!f) {
            if (f.error().is<SolverError::Singular>())
                return std::unexpected(FemError::Singular{{}, hinge_stiffness_singular, false});
            return std::unexpected(FemError::NumericalFailure{f.error(), std::nullopt});
        }
        own_factor = std::move(*f);
        factor = own_factor.get();
    }
    const SparseMatrix& ke = *k_e;

    auto pairs = eigen::solve(ke, kg, *factor, modes, lanczos);
    if (!pairs) return std::unexpected(pairs.error());
    const double ke_norm = sp::frobenius_norm(ke);
    const DofLookup lookup(map);
    auto partial = partial_modes(*pairs, kg, ke, *system, problem, ke_norm, lookup);
    if (!partial) return std::unexpected(partial.error());
    auto complete = complete_modes(std::move(*partial), *system, problem, lookup);
    if (!complete) return std::unexpected(complete.error());
    out.modes = std::move(*complete);
    std::stable_sort(out.modes.begin(), out.modes.end(),
                     [](const BucklingEigenmode& a, const BucklingEigenmode& b) {
                         return total_order_key(a.load_factor) < total_order_key(b.load_factor);
                     });
    return out;
}

}  // namespace qv::buckling
