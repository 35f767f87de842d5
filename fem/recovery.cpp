/*
 * Turns the free displacements of a solved system into its full solution. recover first checks all
 * sizes, then merges free and prescribed displacements into one vector in support axes, from which
 * the reactions of supports and springs follow. Only then is that vector turned to global axes,
 * which the element end forces need. The element forces are computed in parallel shares that write
 * to separate slots, and the residual of the solve is measured last. Errors and non-finite numbers
 * end the work with a FemError.
 */
#include "fem/recovery.hpp"

#include "core/assert.hpp"
#include "core/parallel/shares.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "fem/assembly/load_groups.hpp"
#include "fem/assembly/sparse.hpp"
#include "fem/constraints/blocks.hpp"
#include "fem/constraints/dof_lookup.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/member_loads.hpp"

namespace qv::recovery {
namespace {

using assembly::sparse::norm;

// The index names the global equation at fault. Callers that only have a norm or an element value
// pass 0 and no dof.
FemError non_finite(std::size_t index, std::optional<DofRef> at) {
    return FemError::NumericalFailure{SolverError::NonFiniteSolution{index}, at};
}

// End forces act on the element from its nodes, so a positive section force has opposite signs at
// the two ends. A pull of 10 has N1 = -10 and N2 = 10, and both become +10 here.
Vector6 internal_from_end(const Vector6& f) { return {-f[0], f[1], -f[2], f[3], -f[4], f[5]}; }

std::expected<void, FemError> check_size(SizeCheck what, std::size_t actual, std::size_t expected) {
    if (actual != expected) return std::unexpected(FemError::DimensionMismatch{what, expected, actual});
    return {};
}

// Lookup: any map of DofRef to an optional global index (DofMap, DofLookup).
template <class Lookup>
std::expected<ElementEndForces, FemError> end_forces_with(const ElementData& element, const Lookup& map,
                                                          std::span<const double> u,
                                                          const MemberLoadIntegral& in) {
    ElementEndForces out;
    out.member = element.member();
    // A dof the map does not know becomes an error, so u is never indexed with an empty result.
    auto value = [&](const DofRef& dof) -> std::expected<double, FemError> {
        const auto g = map.find(dof);
        if (!g) return std::unexpected(FemError::DofMissing{dof});
        return u[*g];
    };

    if (const auto* t = element.get_if<ElementData::Truss>()) {
        double x[4];
        for (std::size_t k = 0; k < 4; ++k) {
            const auto v = value(t->dofs[k]);
            if (!v) return std::unexpected(v.error());
            x[k] = *v;
        }
        const TrussElement& e = t->element;
        const double c = e.cos, s = e.sin, l = e.length;
        // Global displacements turned into member axes: a runs along the member, b across it.
        const double a1 = c * x[0] + s * x[1], b1 = c * x[1] - s * x[0];
        const double a2 = c * x[2] + s * x[3], b2 = c * x[3] - s * x[2];
        const double ka = e.ea / l;
        // The axial force gives the bar a transverse stiffness N/l: under tension it resists a
        // relative sideways movement of its ends.
        const double kg = e.axial_force != 0.0 ? e.axial_force / l : 0.0;
        // End forces with both nodes held. The second end takes what equilibrium leaves, so n1 +
        // n2 = -total_fx and v1 + v2 = -total_fy. A thermal strain alone gives n1 = EA·strain and
        // n2 = -n1, which is compression after the sign change of internal_from_end.
        const double n1 = e.ea * in.thermal_strain - in.axial.definite_integral() / l;
        const double v1 = -in.moment_end / l;
        const double n2 = -n1 - in.total_fx;
        const double v2 = in.moment_end / l - in.total_fy;
        out.end_forces = {n1 + ka * (a1 - a2), v1 + kg * (b1 - b2), 0.0,
                          n2 + ka * (a2 - a1), v2 + kg * (b2 - b1), 0.0};
        out.end_displacements = {a1, b1, 0.0, a2, b2, 0.0};
    } else if (const auto* f = element.get_if<ElementData::Frame>()) {
        const FrameElement& e = f->element;
        Vector6 ug{};
        for (std::size_t k = 0; k < 6; ++k) {
            // The node's rotation is not that of a released end, so it is not looked up and its
            // entry stays 0. The element's own rotation there comes from local_end_displacements,
            // which therefore needs the loads too.
            if ((k == 2 && e.releases.start.moment) || (k == 5 && e.releases.end.moment)) continue;
            const auto v = value(f->dofs[k]);
            if (!v) return std::unexpected(v.error());
            ug[k] = *v;
        }
        const Vector6 stiffness = e.local_end_forces(ug);
        const Vector6 fixed = e.condensed_fixed_end_forces(in);
        for (std::size_t k = 0; k < 6; ++k) out.end_forces[k] = stiffness[k] + fixed[k];
        out.end_displacements = e.local_end_displacements(ug, in);
    }
    out.internal_forces = internal_from_end(out.end_forces);
    return out;
}

// A·x with the columns taken in ascending order of the dofs the free list gives them, so that
// every sum is the same whatever the order of the list (StaticProblem::build_in_order).
std::expected<std::vector<double>, FemError> multiply_in_dof_order(const SparseMatrix& a,
                                                                   std::span<const double> x,
                                                                   std::span<const std::size_t> free,
                                                                   std::size_t n) {
    // An ascending list already gives the wanted order, so the plain product will do. Sizes that
    // do not match go the same way, and multiply's result or error is passed on.
    if (x.size() != a.ncols() || free.size() != a.ncols() || std::is_sorted(free.begin(), free.end()))
        return assembly::sparse::multiply(a, x);
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    // The inverse of the free list, walked by ascending dof. With free = {4, 1, 3} and n = 5, dofs
    // 1, 3 and 4 hold columns 1, 2 and 0, so the columns are added in that order. Floating-point
    // sums depend on the order of their terms.
    std::vector<std::size_t> column(n, none);
    for (std::size_t k = 0; k < free.size(); ++k) {
        if (free[k] >= n) return assembly::sparse::multiply(a, x);
        column[free[k]] = k;
    }
    std::vector<double> y(a.nrows(), 0.0);
    const auto starts = a.col_starts();
    const auto rows = a.row_indices();
    const auto values = a.values();
    for (const std::size_t j : column) {
        if (j == none) continue;
        const double xj = x[j];
        for (std::size_t p = starts[j]; p < starts[j + 1]; ++p) y[rows[p]] += values[p] * xj;
    }
    return y;
}

}  // namespace

std::expected<LoadScale, FemError> load_scale(const DofMap& map, const DofPartition& partition,
                                              const BlockPartition& blocks, const SplitLoad& split) {
    // The forces that the prescribed displacements alone cause at the free and at the constrained
    // dofs. They count beside the applied loads, so a structure loaded only by settlement still
    // gets a scale.
    const auto p_f = assembly::sparse::multiply(blocks.k_fc, split.u_constrained);
    if (!p_f) return std::unexpected(p_f.error());
    const auto p_c = assembly::sparse::multiply(blocks.k_cc, split.u_constrained);
    if (!p_c) return std::unexpected(p_c.error());
    LoadScale scale;
    auto raise = [&](std::size_t g, double v) {
        // Moments and forces have different units, so each keeps its own maximum; loads of -5 and
        // 3 at translations give a force scale of 5.
        double& m = map.dofs[g].dof == Dof::Rz ? scale.moment : scale.force;
        const double a = std::abs(v);
        if (a > m) m = a;  // NaN never raises
    };
    for (std::size_t i = 0; i < partition.free.size(); ++i) {
        raise(partition.free[i], split.f_free[i]);
        raise(partition.free[i], (*p_f)[i]);
    }
    for (std::size_t j = 0; j < partition.constrained.size(); ++j) {
        raise(partition.constrained[j], split.f_constrained[j]);
        raise(partition.constrained[j], (*p_c)[j]);
    }
    return scale;
}

std::expected<double, FemError> relative_residual(const BlockPartition& blocks, const SplitLoad& split,
                                                  std::span<const double> u_free, double floor) {
    const auto r = BlockPartition::effective_free_load(blocks, split.f_free, split.u_constrained);
    if (!r) return std::unexpected(r.error());
    auto e = assembly::sparse::multiply(blocks.k_ff, u_free);
    if (!e) return std::unexpected(e.error());
    // e becomes K_ff·u_f − r, the part of the load that the displacements leave unbalanced.
    for (std::size_t i = 0; i < e->size(); ++i) (*e)[i] -= (*r)[i];
    const double scale = norm(*r) + assembly::sparse::frobenius_norm(blocks.k_ff) * norm(u_free);
    const double d = floor > scale ? floor : scale;  // NaN scale stays NaN
    const double ne = norm(*e);
    // A norm mixes all equations, so no single dof can be named here.
    if (!std::isfinite(ne) || !std::isfinite(d)) return std::unexpected(non_finite(0, std::nullopt));
    // The divisor is 0 only when the load, the product of the other two norms and the floor all
    // vanish; the absolute residual is returned then, avoiding 0/0.
    return d > 0.0 ? ne / d : ne;
}

std::expected<std::vector<ReactionEntry>, FemError> rotate_reactions(
    const DofMap& map, std::span<const RotationRecord> rotations, std::vector<ReactionEntry> reactions) {
    const std::size_t n = map.size();
    auto index_of = [&](const ReactionEntry& r) { return map.find({r.node, r.dof}); };
    // A support and a spring may both report on one dof. Their values are summed first, because
    // the rotation needs the total of each axis.
    std::map<std::size_t, double> sums;
    for (const ReactionEntry& r : reactions)
        if (const auto g = index_of(r)) sums[*g] += r.value;
    std::set<std::size_t> marked;
    for (const RotationRecord& rec : rotations) {
        marked.insert(rec.ux);
        marked.insert(rec.uy);
    }

    std::vector<ReactionEntry> out;
    for (const RotationRecord& rec : rotations) {
        const auto ri = sums.find(rec.ux), rj = sums.find(rec.uy);
        // A turned node with no reaction on either axis gets no entry; with one on a single axis,
        // the other counts as 0 and two entries come out.
        if (ri == sums.end() && rj == sums.end()) continue;
        // The indices come from the rotation record and are used on map.dofs below, so they are
        // checked first.
        for (std::size_t g : {rec.ux, rec.uy})
            if (g >= n)
                return std::unexpected(FemError::DimensionMismatch{SizeCheck::RotatedReactionIndex, n, g});
        const double vi = ri == sums.end() ? 0.0 : ri->second;
        const double vj = rj == sums.end() ? 0.0 : rj->second;
        // Support axes to global axes: with cos = 0.8, sin = 0.6, vi = 10 and vj = 0 the result is
        // rx = 8 and ry = 6.
        const double rx = rec.cos * vi - rec.sin * vj;
        const double ry = rec.sin * vi + rec.cos * vj;
        for (const auto& [g, v] : {std::pair{rec.ux, rx}, std::pair{rec.uy, ry}}) {
            if (!std::isfinite(v)) return std::unexpected(non_finite(g, map.dofs[g]));
            out.push_back({v, map.dofs[g].node, map.dofs[g].dof});
        }
    }
    for (const ReactionEntry& r : reactions) {
        const auto g = index_of(r);
        // Entries at turned dofs are already contained in the rotated sums; keeping them would
        // count them twice. All others, including rotations at the same node, pass unchanged.
        if (!g || !marked.contains(*g)) out.push_back(r);
    }
    // Stable, so that a support entry and a spring entry on the same dof keep the order in which
    // they came.
    std::stable_sort(out.begin(), out.end(), [&](const ReactionEntry& a, const ReactionEntry& b) {
        return DofRef{a.node, a.dof} < DofRef{b.node, b.dof};
    });
    return out;
}

std::expected<CaseSolution, FemError> recover(const DofMap& map, std::span<const ElementData> elements,
                                              std::vector<ElementLoad> element_loads,
                                              const DofPartition& partition, const BlockPartition& blocks,
                                              const SplitLoad& split, std::span<const double> u_free,
                                              std::span<const MemberLoadIntegral* const> integrals) {
    if (!integrals.empty()) QV_ASSERT(integrals.size() == elements.size(), "one load integral per element");
    const std::size_t nf = partition.free.size();
    const std::size_t nc = partition.constrained.size();
    const std::size_t n = map.size();
    // The loops below index these vectors and matrices by nf, nc and n without further checks. For
    // example, 12 dofs with 3 constrained need 9 free ones, a K_fc of 9 by 3 and a K_cf of 3 by 9.
    const std::tuple<SizeCheck, std::size_t, std::size_t> checks[] = {
        {SizeCheck::DofMapLength, n, nf + nc},
        {SizeCheck::FreeDisplacements, u_free.size(), nf},
        {SizeCheck::PrescribedDisplacements, split.u_constrained.size(), nc},
        {SizeCheck::FreeLoads, split.f_free.size(), nf},
        {SizeCheck::ConstrainedLoads, split.f_constrained.size(), nc},
        {SizeCheck::KffRows, blocks.k_ff.nrows(), nf},
        {SizeCheck::KffColumns, blocks.k_ff.ncols(), nf},
        {SizeCheck::KfcRows, blocks.k_fc.nrows(), nf},
        {SizeCheck::KfcColumns, blocks.k_fc.ncols(), nc},
        {SizeCheck::KcfRows, blocks.k_cf.nrows(), nc},
        {SizeCheck::KcfColumns, blocks.k_cf.ncols(), nf},
        {SizeCheck::KccRows, blocks.k_cc.nrows(), nc},
        {SizeCheck::KccColumns, blocks.k_cc.ncols(), nc},
    };
    for (const auto& [what, actual, expected] : checks)
        if (auto r = check_size(what, actual, expected); !r) return std::unexpected(r.error());

    // The full vector by global index, still in support axes at turned supports. A non-finite
    // entry is caught here, where its dof can still be named.
    std::vector<double> u(n, 0.0);
    for (std::size_t i = 0; i < nf; ++i) u[partition.free[i]] = u_free[i];
    for (std::size_t j = 0; j < nc; ++j) u[partition.constrained[j]] = split.u_constrained[j];
    for (std::size_t g = 0; g < n; ++g)
        if (!std::isfinite(u[g])) return std::unexpected(non_finite(g, map.dofs[g]));

    auto r_c = multiply_in_dof_order(blocks.k_cf, u_free, partition.free, n);
    if (!r_c) return std::unexpected(r_c.error());
    const auto k_cc_u = assembly::sparse::multiply(blocks.k_cc, split.u_constrained);
    if (!k_cc_u) return std::unexpected(k_cc_u.error());
    // The reaction is what the stiffness demands at the support less what is applied there
    // directly: K_cf·u_f + K_cc·u_c − F_c. A demand of 7 with an applied load of -3 gives a
    // reaction of 10.
    for (std::size_t j = 0; j < nc; ++j) (*r_c)[j] = (*r_c)[j] + (*k_cc_u)[j] - split.f_constrained[j];

    std::vector<ReactionEntry> reactions;
    for (std::size_t j = 0; j < nc; ++j) {
        const std::size_t g = partition.constrained[j];
        if (g >= n)
            return std::unexpected(FemError::DimensionMismatch{SizeCheck::ConstrainedEquationIndex, n, g});
        if (!std::isfinite((*r_c)[j])) return std::unexpected(non_finite(g, map.dofs[g]));
        reactions.push_back({(*r_c)[j], map.dofs[g].node, map.dofs[g].dof});
    }
    for (const SpringRecord& s : partition.springs) {
        if (s.index >= n)
            return std::unexpected(FemError::DimensionMismatch{SizeCheck::SpringEquationIndex, n, s.index});
        // The spring pushes against the displacement: a stiffness of 1000 and u = -0.002 give +2.
        // This reads u before it is turned, as the reactions are still in support axes.
        const double v = -s.stiffness * u[s.index];
        if (!std::isfinite(v)) return std::unexpected(non_finite(s.index, map.dofs[s.index]));
        reactions.push_back({v, map.dofs[s.index].node, map.dofs[s.index].dof});
    }
    if (!partition.rotations.empty()) {
        auto rotated = rotate_reactions(map, partition.rotations, std::move(reactions));
        if (!rotated) return std::unexpected(rotated.error());
        reactions = std::move(*rotated);
    }
    // This must come after the spring reactions, which use support axes, and before the end
    // forces, since the elements turn global displacements into member axes themselves.
    partition.rotate_to_global(u);

    const auto scale = load_scale(map, partition, blocks, split);
    if (!scale) return std::unexpected(scale.error());

    element_loads::PieceGroups groups(element_loads);
    // A load on a member that has no element would otherwise be left out silently.
    if (const auto missing = groups.first_without_element(elements))
        return std::unexpected(FemError::NotFound{EntityRef::of(*missing)});

    const DofLookup lookup(map);
    // Each element's pieces, looked up in element order; then its end forces, in shares of the
    // elements where the thread allows (each share keeps its first error; the first of them counts).
    std::vector<std::span<const LoadPiece>> pieces;
    // Filled before the shares start, so that they only read it. It stays empty when the caller
    // supplies the integrals, and is not read then.
    if (integrals.empty()) {
        pieces.reserve(elements.size());
        for (const ElementData& e : elements) pieces.push_back(groups.of(e.member()));
    }
    // Sized in advance: each share writes only the entries of its own elements, which needs no
    // lock and keeps element order.
    std::vector<ElementEndForces> results(elements.size());
    const unsigned shares = parallel::analysis_shares(elements.size());
    // At least one slot, even if the number of shares is 0.
    std::vector<std::optional<FemError>> errors(std::max(shares, 1u));
    parallel::for_each_share(
        elements.size(), shares, [&](unsigned share, std::size_t begin, std::size_t end) {
            // One per share, so that threads do not share its state.
            member_loads::UnloadedIntegrals unloaded;
            for (std::size_t i = begin; i < end; ++i) {
                const ElementData& e = elements[i];
                std::expected<ElementEndForces, FemError> forces;
                if (!integrals.empty()) {
                    forces = end_forces_with(e, lookup, u, *integrals[i]);
                } else if (pieces[i].empty()) {
                    forces = end_forces_with(e, lookup, u, unloaded.of(e.length()));
                } else {
                    forces =
                        end_forces_with(e, lookup, u, member_loads::integrate_loads(pieces[i], e.length()));
                }
                if (!forces) {
                    // This ends only the current share. The others run on, but their results are
                    // dropped when the error is returned below.
                    errors[share] = std::move(forces.error());
                    return;
                }
                results[i] = *forces;
            }
        });
    for (auto& error : errors)
        if (error) return std::unexpected(std::move(*error));
    // The internal forces are the same numbers with some signs turned, so checking the end forces
    // covers both.
    for (const ElementEndForces& r : results)
        for (double v : r.end_forces)
            if (!std::isfinite(v)) return std::unexpected(non_finite(0, std::nullopt));

    // With a floor of 0 the residual is measured against the system's own size. It is recorded in
    // the solution and not compared with a tolerance here.
    const auto residual = relative_residual(blocks, split, u_free, 0.0);
    if (!residual) return std::unexpected(residual.error());

    // The element loads are moved out only now, after the last use of the pieces grouped from
    // them.
    return CaseSolution{
        map,    std::move(u), std::move(reactions), std::move(results), std::move(element_loads),
        *scale, *residual};
}

}  // namespace qv::recovery
