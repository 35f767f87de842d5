/*
 * Combines solved load cases into one solution without solving again. For each term the loads are
 * rebuilt from the model and the free displacements taken from the term's solution; both are added
 * up with the term's factor, and a single recovery then runs on the sums. The model, the problem
 * and every term have to agree on revision and dof map. Alongside the sums run a residual floor
 * and load scales built from absolute values, which do not shrink when terms cancel.
 */
#include "fem/superpose.hpp"

#include <cmath>

#include "core/model/model.hpp"
#include "fem/assembly/global.hpp"
#include "fem/assembly/sparse.hpp"
#include "fem/static_problem.hpp"

namespace qv::superpose {
namespace {

using assembly::sparse::norm;

// Stands for a non-finite factor as well as for a sum that overflowed; the index 0 does not point
// at a particular dof.
FemError non_finite_rhs() { return FemError::NumericalFailure{SolverError::NonFiniteRhs{0}, std::nullopt}; }

// Scales the intensities and leaves positions and extents alone: a point force with fy = -10 and
// factor 1.35 becomes -13.5 at the same position. The last branch takes whatever alternative
// remains, so a new kind without strain and curvature fails to compile.
LoadPiece scaled(const LoadPiece& piece, double f) {
    return std::visit(
        [f](auto p) -> LoadPiece {
            using P = decltype(p);
            if constexpr (std::is_same_v<P, LoadPiece::Distributed>) {
                p.qx_start *= f;
                p.qx_end *= f;
                p.qy_start *= f;
                p.qy_end *= f;
            } else if constexpr (std::is_same_v<P, LoadPiece::PointForce>) {
                p.fx *= f;
                p.fy *= f;
            } else if constexpr (std::is_same_v<P, LoadPiece::PointMoment>) {
                p.mz *= f;
            } else {
                p.strain *= f;
                p.curvature *= f;
            }
            return p;
        },
        piece.detail);
}

bool finite(const LoadPiece& piece) {
    return std::visit(
        [](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, LoadPiece::Distributed>) {
                return std::isfinite(p.start) && std::isfinite(p.end) && std::isfinite(p.qx_start) &&
                       std::isfinite(p.qx_end) && std::isfinite(p.qy_start) && std::isfinite(p.qy_end);
            } else if constexpr (std::is_same_v<P, LoadPiece::PointForce>) {
                return std::isfinite(p.position) && std::isfinite(p.fx) && std::isfinite(p.fy);
            } else if constexpr (std::is_same_v<P, LoadPiece::PointMoment>) {
                return std::isfinite(p.position) && std::isfinite(p.mz);
            } else {
                return std::isfinite(p.strain) && std::isfinite(p.curvature);
            }
        },
        piece.detail);
}

}  // namespace

std::expected<CaseSolution, FemError> superpose(const StaticProblem& problem, const Model& model,
                                                std::span<const Term> terms) {
    if (model.revision() != problem.revision())
        return std::unexpected(FemError::ModelChanged{problem.revision(), model.revision()});
    // The factor is not used below. The call makes a problem that cannot be factorised fail here,
    // and computes the factor if none is kept.
    if (auto f = problem.factorization(); !f) return std::unexpected(f.error());

    const DofMap& map = problem.dof_map();
    const DofPartition& partition = problem.partition();
    const BlockPartition& blocks = problem.blocks();
    const std::size_t n = map.size();
    const double k_norm = assembly::sparse::frobenius_norm(blocks.k_ff);

    std::vector<double> f_sum(n, 0.0);
    std::vector<double> u_f_sum(partition.free.size(), 0.0);
    std::vector<double> u_c_sum(partition.constrained.size(), 0.0);
    std::vector<ElementLoad> loads;
    double floor = 0.0;
    LoadScale scale;

    for (const Term& term : terms) {
        const double factor = term.factor;
        if (!std::isfinite(factor)) return std::unexpected(non_finite_rhs());
        const CaseSolution& solution = term.solution;
        // Equal sizes are not enough, as index i has to mean the same dof in both. The sizes in
        // the error can therefore be identical.
        if (solution.dof_map != map)
            return std::unexpected(
                FemError::DimensionMismatch{SizeCheck::SuperposedDofMap, n, solution.dof_map.size()});
        if (solution.displacements.size() != n)
            return std::unexpected(FemError::DimensionMismatch{SizeCheck::SuperposedDisplacements, n,
                                                               solution.displacements.size()});

        auto case_loads = global::load_vector(model, term.load_case, problem.elements(), map);
        if (!case_loads) return std::unexpected(case_loads.error());
        auto u_c = partition.prescribed_displacements(model, term.load_case, map);
        if (!u_c) return std::unexpected(u_c.error());
        // The load vector is not moved, because the sum over all dofs below still reads it.
        auto split = partition.split_load_vector(case_loads->f, std::move(*u_c));
        if (!split) return std::unexpected(split.error());
        for (std::size_t j = 0; j < u_c_sum.size(); ++j) u_c_sum[j] += factor * split->u_constrained[j];
        const auto r = BlockPartition::effective_free_load(blocks, split->f_free, split->u_constrained);
        if (!r) return std::unexpected(r.error());

        // The free list counts components in the supports' rotated axes, while the solution holds
        // global ones, so they are turned before the free entries are picked.
        const std::vector<double> d = partition.rotations.empty()
                                          ? solution.displacements
                                          : partition.rotate_to_local(solution.displacements);
        double u_norm_sq = 0.0;
        for (std::size_t i = 0; i < partition.free.size(); ++i) {
            const double v = d[partition.free[i]];
            u_f_sum[i] += factor * v;
            // Left unscaled, since the factor is applied once to the whole floor contribution
            // below.
            u_norm_sq += v * v;
        }
        for (std::size_t g = 0; g < n; ++g) f_sum[g] += factor * case_loads->f[g];
        for (const ElementLoad& l : case_loads->element_loads)
            loads.push_back({l.source, scaled(l.piece, factor), l.member});
        // Absolute factors keep the floor at the size of the terms: the same case with factors 1
        // and -1 sums to zero, but with norms of 10 and 30 the floor is 80. Rounding errors are
        // then not measured against a vanishing load.
        floor += (norm(*r) + k_norm * std::sqrt(u_norm_sq)) * std::abs(factor);
        scale.force += std::abs(factor) * solution.load_scale.force;
        scale.moment += std::abs(factor) * solution.load_scale.moment;
    }

    // One test after the loop is enough, because an infinity or NaN never becomes finite again by
    // adding. A non-finite displacement shows up through the floor.
    bool ok = std::isfinite(floor) && std::isfinite(scale.force) && std::isfinite(scale.moment);
    for (double v : f_sum) ok = ok && std::isfinite(v);
    for (const ElementLoad& l : loads) ok = ok && finite(l.piece);
    if (!ok) return std::unexpected(non_finite_rhs());

    auto split = partition.split_load_vector(std::move(f_sum), std::move(u_c_sum));
    if (!split) return std::unexpected(split.error());
    auto result =
        recovery::recover(map, problem.elements(), std::move(loads), partition, blocks, *split, u_f_sum);
    if (!result) return std::unexpected(result.error());
    // Recovery sees only the summed loads, which may have cancelled: two cases of force scale 100
    // with factors 1 and -1 keep a scale of 200 here.
    result->load_scale.force = std::max(result->load_scale.force, scale.force);
    result->load_scale.moment = std::max(result->load_scale.moment, scale.moment);
    // Replaces the residual that recovery set with one measured using the accumulated floor.
    const auto residual = recovery::relative_residual(blocks, *split, u_f_sum, floor);
    if (!residual) return std::unexpected(residual.error());
    result->residual = *residual;
    return result;
}

}  // namespace qv::superpose
