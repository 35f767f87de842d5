/*
 * Carries out one buckling analysis from validation to reported modes, each stage feeding the next
 * and the first failure ending the run. The subdivided model is used for building the problem,
 * solving the linear reference state and checking its equilibrium; the eigen-solve then works on
 * that problem and state. Afterwards the eigenvectors are cut down to the user's nodes, and the
 * parts' end displacements are joined into one curve per user member. Errors raised on the
 * subdivided model are translated to the user's members on the way out, while errors that already
 * name the user's entities are only wrapped.
 */
#include "analysis/buckling.hpp"

#include "analysis/equilibrium.hpp"
#include "analysis/second_order_setup.hpp"
#include "core/model/model.hpp"
#include "core/validation/validate.hpp"
#include "fem/buckling.hpp"
#include "fem/recovery.hpp"
#include "fem/static_problem.hpp"
#include "fem/superpose.hpp"

#include <utility>
#include <vector>

namespace qv::buckling {
namespace {

using analysis::AnalysisError;
using analysis::AnalysisTarget;
using analysis::LoadTerm;

// Adds the target and leaves the ids as they are, so it suits errors that already name the user's
// entities; errors from solving the refined model go through second_order_error instead.
AnalysisError fem_error(const AnalysisTarget& target, FemError error) {
    return AnalysisError{AnalysisError::Fem{target, std::move(error)}};
}

// The linear state whose axial forces the buckling problem scales, with its load terms.
struct Reference {
    CaseSolution solution;
    // Kept beside the solution because the equilibrium check needs the factored load cases that
    // produced it.
    std::vector<LoadTerm> terms;
};

// The refined model's failures are reported as the user's members and positions name them.
std::expected<Reference, AnalysisError> reference_state(const Model& user,
                                                        const refine::SubdividedModel& subdivided,
                                                        const StaticProblem& problem,
                                                        const AnalysisTarget& target) {
    const Model& refined = subdivided.model;
    const auto fail = [&](FemError error) {
        return std::unexpected(analysis::second_order_error(target, subdivided, std::move(error)));
    };
    if (target.kind == AnalysisTarget::Kind::LoadCase) {
        const LoadCaseId id{target.id};
        auto solution = problem.solve_load_case(refined, id);
        if (!solution) return fail(std::move(solution.error()));
        // A plain load case is recorded as a single term of factor 1.0, so the equilibrium check
        // treats cases and combinations alike.
        return Reference{std::move(*solution), {{id, 1.0}}};
    }

    const LoadCombinationId id{target.id};
    // The combination is read from the user's model, but its load case ids are then solved on the
    // refined one, so subdivision has to keep load case ids unchanged.
    const auto combination = user.load_combination_by_id(id);
    if (!combination)
        return std::unexpected(fem_error(target, FemError{FemError::NotFound{EntityRef::of(id)}}));
    std::vector<LoadTerm> terms;
    for (const CombinationFactor& f : (*combination)->factors) terms.push_back({f.load_case_id, f.factor});

    // One unit term is its load case itself: no superposition, so no rounding added to it.
    if (terms.size() == 1 && terms.front().factor == 1.0) {
        auto solution = problem.solve_load_case(refined, terms.front().load_case);
        if (!solution) return fail(std::move(solution.error()));
        return Reference{std::move(*solution), std::move(terms)};
    }

    // Every term solved as listed (a repeated case twice); reserved so the references hold.
    std::vector<CaseSolution> solutions;
    solutions.reserve(terms.size());
    std::vector<superpose::Term> weighted;
    weighted.reserve(terms.size());
    for (const LoadTerm& term : terms) {
        // Each case is solved unfactored and weighted only in the superposition: factors 1.35 and
        // 1.5 give 1.35 A + 1.5 B. A single term of factor 1.5 takes this path too.
        auto solution = problem.solve_load_case(refined, term.load_case);
        if (!solution) return fail(std::move(solution.error()));
        solutions.push_back(std::move(*solution));
        weighted.push_back({term.load_case, term.factor, solutions.back()});
    }
    auto sum = superpose::superpose(problem, refined, weighted);
    if (!sum) return fail(std::move(sum.error()));
    return Reference{std::move(*sum), std::move(terms)};
}

}  // namespace

RunResult run(const Model& model, const AnalysisTarget& target, std::size_t mode_count) {
    return run_with_settings(model, target, mode_count, model.analysis().member_subdivisions, true);
}

RunResult run_with_settings(const Model& model, const AnalysisTarget& target, std::size_t mode_count,
                            std::uint32_t parts, bool lanczos) {
    const LoadCaseId case_id{target.id};
    const LoadCombinationId combination_id{target.id};
    const bool is_case = target.kind == AnalysisTarget::Kind::LoadCase;
    // Both ids are made from the same number, but only the one matching the target's kind is
    // passed on, as a span of one over a local; the other list stays empty.
    std::vector<Diagnostic> diagnostics = validation::check_requested(
        model, is_case ? std::span(&case_id, 1) : std::span<const LoadCaseId>{},
        is_case ? std::span<const LoadCombinationId>{} : std::span(&combination_id, 1));
    if (diagnostics::has_errors(diagnostics))
        return std::unexpected(AnalysisError{AnalysisError::ModelInvalid{std::move(diagnostics)}});

    // Has to live until the end of the run: `refined`, `part_map` and the error translation all
    // refer into it.
    auto subdivided = refine::subdivide_model(model, parts);
    if (!subdivided)
        return std::unexpected(AnalysisError{AnalysisError::Subdivision{std::move(subdivided.error())}});
    const Model& refined = subdivided->model;
    const refine::MemberPartMap& part_map = subdivided->parts;

    // Failures at a part are reported at the user's member that holds it.
    const auto part_error = [&](FemError error) {
        return analysis::second_order_error(target, *subdivided, std::move(error));
    };

    auto problem = StaticProblem::build(refined);
    if (!problem) return std::unexpected(part_error(std::move(problem.error())));

    auto reference = reference_state(model, *subdivided, *problem, target);
    if (!reference) return std::unexpected(std::move(reference.error()));

    // Done before the eigen-solve because the load factors scale this state's axial forces; a
    // reference state out of balance ends the run here.
    const analysis::EquilibriumCheck check =
        analysis::check_equilibrium(refined, reference->terms, reference->solution);
    if (!check.passed())
        return std::unexpected(AnalysisError{AnalysisError::EquilibriumCheckFailed{target, check}});

    auto solution = solve(*problem, reference->solution, mode_count, lanczos);
    if (!solution) return std::unexpected(part_error(std::move(solution.error())));

    BucklingResults results;
    results.target = target;
    // No errors are left at this point, and entries of any severity other than warning are
    // dropped.
    for (Diagnostic& d : diagnostics)
        if (d.severity == DiagnosticSeverity::Warning) results.warnings.push_back(std::move(d));
    results.model_revision = model.revision();
    results.member_axial_forces = member_axial_forces(part_map, solution->member_axial_forces);
    // Stored as passed in: a call with 0 reports 0, although each member then stays whole as one
    // part.
    results.parts_per_member = parts;

    // Found once for all modes: the dofs of the user's nodes and the layout of each user member.
    std::vector<std::size_t> user_dofs;
    // Keeps the indices of dofs whose node id exists in the user's model, which leaves out the
    // nodes added inside members. This relies on the user's nodes keeping their ids in the refined
    // model.
    for (std::size_t i = 0; i < solution->dof_map.dofs.size(); ++i)
        if (model.nodes().contains(solution->dof_map.dofs[i].node)) user_dofs.push_back(i);
    // A member whose layout fails fails the first mode where the member comes.
    std::vector<std::expected<MemberShapeLayout, FemError>> layouts;
    // Skipped without modes, so a layout that cannot be made does not turn a successful run
    // without modes into an error.
    if (!solution->modes.empty()) {
        layouts.reserve(part_map.size());
        for (const auto& [member, member_parts] : part_map)
            layouts.push_back(member_shape_layout(model, *problem, member, member_parts));
    }

    // Declared outside the loops so its memory is reused; it is cleared for each member and points
    // into the current eigenmode's records.
    std::vector<const std::array<double, 6>*> ends;
    results.modes.reserve(solution->modes.size());
    for (const BucklingEigenmode& eigenmode : solution->modes) {
        BucklingMode mode;
        mode.alpha_cr = eigenmode.load_factor;
        mode.relative_residual = eigenmode.relative_residual;

        // Each user node's entries, as analysis::node_displacements reads a solution's.
        auto hint = mode.node_displacements.end();
        for (const std::size_t i : user_dofs) {
            // The indices ascend, so once one lies past the shape's end the remaining ones do too.
            if (i >= eigenmode.shape.size()) break;
            const DofRef& dof = solution->dof_map.dofs[i];
            // A new entry is started only when the node changes: dofs (1, Ux), (1, Uy), (2, Ux)
            // write twice to node 1 and then open node 2. If a node came back later, try_emplace
            // would return its existing entry.
            if (hint == mode.node_displacements.end() || hint->first != dof.node)
                hint = mode.node_displacements.try_emplace(mode.node_displacements.end(), dof.node);
            analysis::NodeDisplacement& d = hint->second;
            const double value = eigenmode.shape[i];
            switch (dof.dof) {
                case Dof::Ux: d.ux = value; break;
                case Dof::Uy: d.uy = value; break;
                default: d.rz = value; break;
            }
        }

        // The end displacements come in the problem's element order, one record per element.
        const auto& part_ends = eigenmode.member_end_displacements;
        for (const auto& found : layouts) {
            if (!found) return std::unexpected(fem_error(target, found.error()));
            const MemberShapeLayout& layout = *found;
            ends.clear();
            for (const MemberShapeLayout::Part& part : layout.parts) {
                // The stored index is trusted only if the record there carries the same part id;
                // otherwise another part's displacements would bend this member's curve.
                if (part.element >= part_ends.size() || part_ends[part.element].first != part.id)
                    return std::unexpected(
                        fem_error(target, FemError::NotFound{EntityRef::of(layout.member)}));
                ends.push_back(&part_ends[part.element].second);
            }
            mode.member_deflections.emplace_hint(mode.member_deflections.end(), layout.member,
                                                 member_shape(layout, ends));
        }
        results.modes.push_back(std::move(mode));
    }
    return results;
}

}  // namespace qv::buckling
