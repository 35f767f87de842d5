#include "analysis/buckling.hpp"

#include "analysis/case_results.hpp"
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

AnalysisError fem_error(const AnalysisTarget& target, FemError error) {
    return AnalysisError{AnalysisError::Fem{target, std::move(error)}};
}

// The linear state whose axial forces the buckling problem scales, with its load terms.
struct Reference {
    CaseSolution solution;
    std::vector<LoadTerm> terms;
};

std::expected<Reference, AnalysisError> reference_state(const Model& user, const Model& refined,
                                                        const StaticProblem& problem,
                                                        const AnalysisTarget& target) {
    if (target.kind == AnalysisTarget::Kind::LoadCase) {
        const LoadCaseId id{target.id};
        auto solution = problem.solve_load_case(refined, id);
        if (!solution) return std::unexpected(fem_error(target, std::move(solution.error())));
        return Reference{std::move(*solution), {{id, 1.0}}};
    }

    const LoadCombinationId id{target.id};
    const auto combination = user.load_combination_by_id(id);
    if (!combination)
        return std::unexpected(fem_error(target, FemError{FemError::NotFound{EntityRef::of(id)}}));
    std::vector<LoadTerm> terms;
    for (const CombinationFactor& f : (*combination)->factors) terms.push_back({f.load_case_id, f.factor});

    // One unit term is its load case itself: no superposition, so no rounding added to it.
    if (terms.size() == 1 && terms.front().factor == 1.0) {
        auto solution = problem.solve_load_case(refined, terms.front().load_case);
        if (!solution) return std::unexpected(fem_error(target, std::move(solution.error())));
        return Reference{std::move(*solution), std::move(terms)};
    }

    // Every term solved as listed (a repeated case twice); reserved so the references hold.
    std::vector<CaseSolution> solutions;
    solutions.reserve(terms.size());
    std::vector<superpose::Term> weighted;
    weighted.reserve(terms.size());
    for (const LoadTerm& term : terms) {
        auto solution = problem.solve_load_case(refined, term.load_case);
        if (!solution) return std::unexpected(fem_error(target, std::move(solution.error())));
        solutions.push_back(std::move(*solution));
        weighted.push_back({term.load_case, term.factor, solutions.back()});
    }
    auto sum = superpose::superpose(problem, refined, weighted);
    if (!sum) return std::unexpected(fem_error(target, std::move(sum.error())));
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
    std::vector<Diagnostic> diagnostics = validation::check_requested(
        model, is_case ? std::span(&case_id, 1) : std::span<const LoadCaseId>{},
        is_case ? std::span<const LoadCombinationId>{} : std::span(&combination_id, 1));
    if (diagnostics::has_errors(diagnostics))
        return std::unexpected(AnalysisError{AnalysisError::ModelInvalid{std::move(diagnostics)}});

    auto subdivided = refine::subdivide_model(model, parts);
    if (!subdivided)
        return std::unexpected(AnalysisError{AnalysisError::Subdivision{std::move(subdivided.error())}});
    const Model& refined = subdivided->model;
    const refine::MemberPartMap& part_map = subdivided->parts;

    // Failures at a part are reported at the user's member that holds it.
    const auto part_error = [&](FemError error) {
        return analysis::second_order_error(target, part_map, std::move(error));
    };

    auto problem = StaticProblem::build(refined);
    if (!problem) return std::unexpected(part_error(std::move(problem.error())));

    auto reference = reference_state(model, refined, *problem, target);
    if (!reference) return std::unexpected(std::move(reference.error()));

    const analysis::EquilibriumCheck check =
        analysis::check_equilibrium(refined, reference->terms, reference->solution);
    if (!check.passed())
        return std::unexpected(AnalysisError{AnalysisError::EquilibriumCheckFailed{target, check}});

    auto solution = solve(*problem, reference->solution, mode_count, lanczos);
    if (!solution) return std::unexpected(part_error(std::move(solution.error())));

    BucklingResults results;
    results.target = target;
    for (Diagnostic& d : diagnostics)
        if (d.severity == DiagnosticSeverity::Warning) results.warnings.push_back(std::move(d));
    results.model_revision = model.revision();
    results.member_axial_forces = member_axial_forces(part_map, solution->member_axial_forces);
    results.parts_per_member = parts;

    // The mode vectors are read through the same pairing with the dof map as a solution's
    // displacements; each vector is moved into this one scratch solution in turn.
    CaseSolution shape;
    shape.dof_map = std::move(solution->dof_map);
    results.modes.reserve(solution->modes.size());
    for (BucklingEigenmode& eigenmode : solution->modes) {
        BucklingMode mode;
        mode.alpha_cr = eigenmode.load_factor;
        mode.relative_residual = eigenmode.relative_residual;

        shape.displacements = std::move(eigenmode.shape);
        mode.node_displacements = analysis::node_displacements(shape);
        std::erase_if(mode.node_displacements,
                      [&](const auto& entry) { return !model.nodes().contains(entry.first); });

        const PartEndDisplacements ends(eigenmode.member_end_displacements.begin(),
                                        eigenmode.member_end_displacements.end());
        for (const auto& [member, member_parts] : part_map) {
            auto deflection = mode_results(model, *problem, member, member_parts, ends);
            if (!deflection) return std::unexpected(fem_error(target, std::move(deflection.error())));
            mode.member_deflections.emplace_hint(mode.member_deflections.end(), member,
                                                 std::move(*deflection));
        }
        results.modes.push_back(std::move(mode));
    }
    return results;
}

}  // namespace qv::buckling
