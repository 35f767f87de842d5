#include "fem/second_order.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "core/assert.hpp"
#include "core/model/model.hpp"
#include "fem/assembly/element_loads.hpp"
#include "fem/assembly/global.hpp"
#include "fem/assembly/sparse.hpp"
#include "fem/constraints/blocks.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/member_loads.hpp"
#include "fem/second_order_system.hpp"
#include "fem/solvers/sparse.hpp"
#include "fem/static_problem.hpp"

namespace qv::second_order {
namespace {

using assembly::sparse::norm;

// The iterate carried into the next pass.
struct Iterate {
    CaseSolution solution;
    // The axial forces its tangent elements were made with: the elements themselves are made again
    // from them (they depend on nothing else) only when the iterate is returned.
    std::vector<double> element_forces;
    std::vector<double> u_free;
    std::vector<double> axial_forces;  // of the solution, for the next pass
    double displacement_change = 0.0;
};

// What one pass assembles before it solves.
struct TangentSystem {
    std::vector<ElementData> elements;
    BlockPartition blocks;
    std::vector<ElementLoad> element_loads;
    SplitLoad split;
    std::vector<double> rhs;  // F_f − K_fc·u_c
};

// Pass numbers are counted in 64 bits so that a limit of 2³² − 1 cannot wrap the counter;
// the reported numbers saturate.
std::uint32_t pass_number(std::uint64_t k) {
    return k > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                         : static_cast<std::uint32_t>(k);
}

// Bow offsets enter a frame element without their axial parts; a truss element has no bending
// to take them, so its (finite) entry changes nothing.
std::expected<void, FemError> apply_initial_displacements(std::vector<ElementData>& elements,
                                                          const InitialDisplacements& initial) {
    for (const auto& [member, values] : initial) {
        const ElementData* found = element_loads::find_element(elements, member);
        if (found == nullptr) return std::unexpected(FemError::NotFound{EntityRef::of(member)});
        if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
            return std::unexpected(FemError::Element{member, ElementError::NonFiniteCoordinate{}});
        ElementData& element = elements[static_cast<std::size_t>(found - elements.data())];
        if (auto* frame = element.get_if<ElementData::Frame>())
            frame->element.initial_displacements = {0.0, values[1], values[2], 0.0, values[4], values[5]};
    }
    return {};
}

// The elements with the axial forces, in place. An element's tangent depends on its axial
// force alone, so the elements of any earlier pass serve as the start.
std::expected<void, FemError> tangent_elements(std::vector<ElementData>& out,
                                               std::span<const double> axial_forces, std::uint64_t k) {
    if (axial_forces.size() != out.size())
        return std::unexpected(
            FemError::DimensionMismatch{SizeCheck::AxialForceCount, out.size(), axial_forces.size()});
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double n = axial_forces[i];
        const MemberId member = out[i].member();
        if (auto* truss = out[i].get_if<ElementData::Truss>()) {
            if (!std::isfinite(n))
                return std::unexpected(FemError::Element{member, ElementError::NonFiniteAxialForce{n}});
            truss->element.axial_force = n;
        } else if (auto* frame = out[i].get_if<ElementData::Frame>()) {
            auto with_n = frame->element.with_axial_force(n);
            if (!with_n) {
                if (with_n.error().is<ElementError::ReleasedStiffnessLost>())
                    return std::unexpected(FemError::TangentNotPositiveDefinite{pass_number(k), member});
                return std::unexpected(FemError::Element{member, with_n.error()});
            }
            frame->element = *with_n;
        }
    }
    return {};
}

// The general path: loads from the model; the blocks of the first pass built with the places of
// their entries (when `places` is given), those of a later one refilled into the pattern of the
// pass before.
std::expected<TangentSystem, FemError> assemble(const Model& model, LoadCaseId load_case,
                                                std::vector<ElementData> tangent, const DofMap& map,
                                                const DofPartition& partition, const std::vector<double>& u_c,
                                                BlockPartition previous,
                                                BlockPartition::EntryPlaces* places) {
    // The tangent elements connect the dofs the previous pass's did: its blocks' pattern serves.
    auto blocks = places != nullptr ? BlockPartition::build(tangent, map, partition, *places)
                                    : BlockPartition::rebuild(tangent, map, partition, std::move(previous));
    if (!blocks) return std::unexpected(blocks.error());
    // The equivalent nodal loads take the tangent elements' axial forces on their bow offsets.
    auto loads = global::load_vector(model, load_case, tangent, map);
    if (!loads) return std::unexpected(loads.error());
    auto split = partition.split_load_vector(std::move(loads->f), u_c);
    if (!split) return std::unexpected(split.error());
    auto rhs = BlockPartition::effective_free_load(*blocks, split->f_free, split->u_constrained);
    if (!rhs) return std::unexpected(rhs.error());
    return TangentSystem{std::move(tangent), std::move(*blocks), std::move(loads->element_loads),
                         std::move(*split), std::move(*rhs)};
}

// The same system from what the first pass left.
std::expected<TangentSystem, FemError> assemble_cached(const PassCache& cache,
                                                       std::vector<ElementData> tangent,
                                                       const DofPartition& partition,
                                                       const std::vector<double>& u_c,
                                                       BlockPartition previous) {
    auto blocks = cache.stiffness(tangent, std::move(previous));
    if (!blocks) return std::unexpected(blocks.error());
    auto f = cache.load_vector(tangent);
    if (!f) return std::unexpected(f.error());
    auto split = partition.split_load_vector(std::move(*f), u_c);
    if (!split) return std::unexpected(split.error());
    auto rhs = BlockPartition::effective_free_load(*blocks, split->f_free, split->u_constrained);
    if (!rhs) return std::unexpected(rhs.error());
    return TangentSystem{std::move(tangent), std::move(*blocks), cache.element_loads(), std::move(*split),
                         std::move(*rhs)};
}

// ‖K_ff·u_f(previous) − r‖ relative to ‖r‖ + ‖K_ff‖_F·‖u_f(previous)‖ (absolute when that is 0).
std::expected<double, FemError> out_of_balance(const TangentSystem& system, std::span<const double> u_free) {
    auto ku = assembly::sparse::multiply(system.blocks.k_ff, u_free);
    if (!ku) return std::unexpected(ku.error());
    for (std::size_t i = 0; i < ku->size(); ++i) (*ku)[i] -= system.rhs[i];
    const double e = norm(*ku);
    const double scale =
        norm(system.rhs) + assembly::sparse::frobenius_norm(system.blocks.k_ff) * norm(u_free);
    return scale > 0.0 ? e / scale : e;
}

// ‖u − u(previous)‖ / ‖u‖ over the full global vectors; +∞ without a previous iterate.
double displacement_change(std::span<const double> u, const std::optional<std::vector<double>>& previous) {
    if (!previous) return std::numeric_limits<double>::infinity();
    const std::span<const double> before = *previous;
    double diff = 0.0, size = 0.0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const double d = u[i] - (i < before.size() ? before[i] : 0.0);
        diff += d * d;
        size += u[i] * u[i];
    }
    diff = std::sqrt(diff);
    size = std::sqrt(size);
    if (size == 0.0) return diff == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    return diff / size;
}

// The tangent K_ff as the sparse Cholesky solver eliminates it: the stored upper triangle of the
// ascending K_ff renumbered in the order of elimination, where it is a lower triangle that the
// package reads in place (no transposed copy, and no symmetry to check). The first pass orders
// and analyses the pattern; every pass refactorises over that analysis into the same factor.
// The factor is bit for bit the one the solver makes of the ascending K_ff, and so are the
// solutions: right-hand sides and solutions are permuted on the way.
class OrderedTangent {
public:
    // Empty when there is nothing to order or the package cannot analyse the pattern.
    static std::unique_ptr<OrderedTangent> analyse(const SparseCholeskySolver& solver,
                                                   const SparseMatrix& k_ff) {
        const std::size_t n = k_ff.ncols();
        if (n == 0 || k_ff.nrows() != n || k_ff.lower_triangle() ||
            k_ff.nnz() > std::numeric_limits<std::uint32_t>::max())
            return nullptr;
        const auto starts = k_ff.col_starts();
        const auto rows = k_ff.row_indices();
        std::vector<std::size_t> upper_starts(n + 1, 0), upper_rows, upper_at;
        upper_rows.reserve((k_ff.nnz() + n) / 2);
        upper_at.reserve((k_ff.nnz() + n) / 2);
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t q = starts[j]; q < starts[j + 1] && rows[q] <= j; ++q) {
                upper_rows.push_back(rows[q]);
                upper_at.push_back(q);
            }
            upper_starts[j + 1] = upper_rows.size();
        }
        // Its work blocks stay on the heap, where the passes' factors and solutions take them again.
        auto analysis =
            CholeskyFactor::analyse_pattern(n, upper_starts, upper_rows, solver.kernel, AnalysisBlocks::Heap);
        if (!analysis) return nullptr;

        auto out = std::unique_ptr<OrderedTangent>(new OrderedTangent);
        const std::span<const std::int64_t> perm = analysis->permutation();
        out->order_.assign(perm.begin(), perm.end());
        std::vector<std::size_t> position(n);
        for (std::size_t k = 0; k < n; ++k) position[out->order_[k]] = k;
        // (i, j) with i <= j lands at (max, min) of their positions; each column sorted by row.
        std::vector<std::size_t> col_starts(n + 1, 0);
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t p = upper_starts[j]; p < upper_starts[j + 1]; ++p)
                ++col_starts[std::min(position[upper_rows[p]], position[j]) + 1];
        for (std::size_t j = 0; j < n; ++j) col_starts[j + 1] += col_starts[j];
        std::vector<std::size_t> ordered_rows(upper_rows.size());
        out->source_.resize(upper_rows.size());
        std::vector<std::size_t> fill(col_starts.begin(), col_starts.end() - 1);
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t p = upper_starts[j]; p < upper_starts[j + 1]; ++p) {
                const std::size_t a = position[upper_rows[p]], b = position[j];
                const std::size_t at = fill[std::min(a, b)]++;
                ordered_rows[at] = std::max(a, b);
                out->source_[at] = static_cast<std::uint32_t>(upper_at[p]);
            }
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t i = col_starts[j] + 1; i < col_starts[j + 1]; ++i)
                for (std::size_t m = i; m > col_starts[j] && ordered_rows[m - 1] > ordered_rows[m]; --m) {
                    std::swap(ordered_rows[m - 1], ordered_rows[m]);
                    std::swap(out->source_[m - 1], out->source_[m]);
                }
        std::vector<double> values(ordered_rows.size(), 0.0);
        auto ordered = assembly::sparse::from_lower_triangle(n, std::move(col_starts),
                                                             std::move(ordered_rows), std::move(values));
        if (!ordered) return nullptr;
        out->ordered_ = std::move(*ordered);
        out->analysis_.emplace(std::move(*analysis));
        return out;
    }

    // The factorisation of k_ff, which has the pattern of the first pass's; the error as the
    // solver gives it for the ordered matrix (its indices are positions in the order of elimination).
    std::expected<void, SolverError> factorize(const SparseCholeskySolver& solver, const SparseMatrix& k_ff) {
        QV_ASSERT(k_ff.nnz() >= source_.size(), "K_ff of the analysed pattern");
        const std::span<double> ordered = assembly::sparse::rewritable_values(ordered_);
        const std::span<const double> values = k_ff.values();
        for (std::size_t p = 0; p < source_.size(); ++p) ordered[p] = values[source_[p]];
        auto made = analysis_ ? solver.factorize_in_order_referencing(ordered_, std::move(*analysis_))
                              : solver.refactorize_referencing(ordered_, std::move(factor_));
        analysis_.reset();
        if (!made) return std::unexpected(std::move(made.error()));
        factor_ = std::move(*made);
        return {};
    }

    // u_f with K_ff·u_f = r, both in ascending order of the free list.
    std::expected<std::vector<double>, SolverError> solve(std::span<const double> r) const {
        const std::size_t n = order_.size();
        if (r.size() != n) return std::unexpected(SolverError::DimensionMismatch{n, n, r.size()});
        std::vector<double> b(n);
        for (std::size_t k = 0; k < n; ++k) b[k] = r[order_[k]];
        auto y = factor_->solve(b);
        if (!y) return std::unexpected(std::move(y.error()));
        for (std::size_t k = 0; k < n; ++k) b[order_[k]] = (*y)[k];
        return b;
    }

private:
    OrderedTangent() = default;

    std::vector<std::size_t> order_;          // ascending position eliminated at each step
    std::vector<std::uint32_t> source_;       // per stored entry: its position in K_ff's values
    SparseMatrix ordered_;                    // read in place by factor_: kept at this address
    std::optional<CholeskyFactor> analysis_;  // until the first factorisation
    std::unique_ptr<Factorization> factor_;
};

// A pivot or residual failure once axial forces act means the tangent stopped being positive
// definite; in the plain linear pass it is the structure's own singularity.
FemError solver_failure(const SolverError& error, std::uint64_t k, const DofMap& map,
                        const DofPartition& partition) {
    if (k >= 1 && (error.is<SolverError::Singular>() || error.is<SolverError::ResidualTooLarge>()))
        return FemError::TangentNotPositiveDefinite{pass_number(k), std::nullopt};
    return FemError::from_solver_error(error, map.dofs, partition.free);
}

}  // namespace

std::expected<SecondOrderSolution, FemError> solve(const Model& model, LoadCaseId load_case,
                                                   const AnalysisSettings& settings,
                                                   const InitialDisplacements& initial,
                                                   const LinearSolver& solver) {
    auto elements = static_problem::build_elements(model);
    if (!elements) return std::unexpected(elements.error());
    if (auto applied = apply_initial_displacements(*elements, initial); !applied)
        return std::unexpected(applied.error());
    const DofMap map = DofMap::build(*elements);
    const DofPartition partition = DofPartition::build(model, map);
    const auto u_c = partition.prescribed_displacements(model, load_case, map);
    if (!u_c) return std::unexpected(u_c.error());

    std::vector<double> axial_forces(elements->size(), 0.0);
    std::optional<Iterate> previous;
    std::optional<std::vector<double>> previous_displacements;  // of the iterate before this pass
    // Every pass has the pattern of the first: the solver may reuse the last pass's factor.
    std::unique_ptr<Factorization> factor;
    // The sparse Cholesky solver factorises the tangent in its order of elimination.
    const auto* cholesky = dynamic_cast<const SparseCholeskySolver*>(&solver);
    std::unique_ptr<OrderedTangent> ordered;
    BlockPartition spare;  // the last pass's blocks, refilled by the next
    // One element list: each pass makes its tangent elements in place of the last pass's.
    std::vector<ElementData> list = std::move(*elements);
    std::optional<PassCache> cache;                    // what the first pass leaves for the others
    std::vector<const MemberLoadIntegral*> integrals;  // the cache's, per element
    for (std::uint64_t k = 0;; ++k) {
        std::vector<ElementData> tangent = std::move(list);
        if (auto made = tangent_elements(tangent, axial_forces, k); !made)
            return std::unexpected(made.error());
        BlockPartition::EntryPlaces places;  // of the first pass's entries, for the cache
        auto system = cache ? assemble_cached(*cache, std::move(tangent), partition, *u_c, std::move(spare))
                            : assemble(model, load_case, std::move(tangent), map, partition, *u_c,
                                       std::move(spare), k == 0 ? &places : nullptr);
        if (!system) return std::unexpected(system.error());
        if (k == 0)
            cache = PassCache::from_first_pass(model, load_case, system->elements, map, partition,
                                               system->blocks, system->element_loads, std::move(places));

        if (previous) {
            const auto rho = out_of_balance(*system, previous->u_free);
            if (!rho) return std::unexpected(rho.error());
            const double delta = previous->displacement_change;
            if (delta <= settings.displacement_tolerance && *rho <= settings.residual_tolerance) {
                std::vector<ElementData> returned = std::move(system->elements);
                if (auto made = tangent_elements(returned, previous->element_forces, k - 1); !made)
                    return std::unexpected(made.error());
                return SecondOrderSolution{std::move(previous->solution),
                                           std::move(returned),
                                           std::move(previous->axial_forces),
                                           delta,
                                           *rho,
                                           pass_number(k - 1)};
            }
            if (k > settings.max_iterations)
                return std::unexpected(FemError::NotConverged{settings.max_iterations, delta, *rho});
            // Only its displacements matter from here on: the rest is freed before this pass
            // allocates its solution in the same memory.
            previous_displacements = std::move(previous->solution.displacements);
            previous.reset();
        }

        std::expected<std::vector<double>, SolverError> u_free =
            std::unexpected(SolverError::Backend{"no factorisation"});
        if (k == 0 && cholesky != nullptr) ordered = OrderedTangent::analyse(*cholesky, system->blocks.k_ff);
        if (ordered) {
            if (auto made = ordered->factorize(*cholesky, system->blocks.k_ff); made)
                u_free = ordered->solve(system->rhs);
            // A failure is reported as the ascending K_ff gives it, from here on in that order.
            if (!u_free) ordered.reset();
        }
        if (!ordered) {
            auto refactored = solver.refactorize(system->blocks.k_ff, std::move(factor));
            if (!refactored) return std::unexpected(solver_failure(refactored.error(), k, map, partition));
            factor = std::move(*refactored);
            u_free = factor->solve(system->rhs);
            if (!u_free) return std::unexpected(solver_failure(u_free.error(), k, map, partition));
        }

        if (cache && integrals.empty()) integrals = cache->element_integrals();
        auto solution = recovery::recover(map, system->elements, std::move(system->element_loads), partition,
                                          system->blocks, system->split, *u_free, integrals);
        if (!solution) return std::unexpected(solution.error());
        const double delta = displacement_change(solution->displacements, previous_displacements);
        auto next_forces = cache ? cache->mean_axial_forces(system->elements, solution->element_results)
                                 : prepare_members(system->elements, *solution);
        if (!next_forces) return std::unexpected(next_forces.error());
        std::vector<double> element_forces = std::move(axial_forces);
        axial_forces = *next_forces;
        spare = std::move(system->blocks);
        list = std::move(system->elements);
        previous = Iterate{std::move(*solution), std::move(element_forces), std::move(*u_free),
                           std::move(*next_forces), delta};
    }
}

std::expected<std::vector<double>, FemError> prepare_members(std::span<const ElementData> elements,
                                                             const CaseSolution& solution) {
    const GroupedElementLoads loads = element_loads::group_by_member(solution.element_loads);
    const std::span<const ElementEndForces> records = solution.element_results;
    // mean_axial_force takes the member's first record; finding it once per member keeps large
    // models linear-logarithmic instead of searching the whole list for every element.
    std::map<MemberId, std::size_t> first_record;
    for (std::size_t i = 0; i < records.size(); ++i) first_record.try_emplace(records[i].member, i);

    std::vector<double> axial_forces;
    axial_forces.reserve(elements.size());
    for (const ElementData& element : elements) {
        const auto found = first_record.find(element.member());
        const std::span<const ElementEndForces> own = found == first_record.end()
                                                          ? std::span<const ElementEndForces>{}
                                                          : records.subspan(found->second, 1);
        auto n = member_loads::mean_axial_force(element, own, loads);
        if (!n) return std::unexpected(n.error());
        axial_forces.push_back(*n);
    }
    return axial_forces;
}

}  // namespace qv::second_order
