/*
 * Validates a request and solves it, either by handing it to the second-order run or by a linear
 * analysis on one StaticProblem shared by all load cases. The linear analysis has two paths.
 * Without combinations it works stage by stage over all cases, giving memory back between stages.
 * With combinations it finishes one case after another and keeps every solution, because
 * superpose_combination then adds them up with the combination's factors instead of solving again.
 * On both paths a solution must pass the equilibrium check before results are built from it, and
 * an error discards the results already built.
 */
#include "analysis/run.hpp"

#include "analysis/case_results.hpp"
#include "analysis/equilibrium.hpp"
#include "analysis/second_order.hpp"
#include "core/model/model.hpp"
#include "core/validation/validate.hpp"
#include "fem/assembly/element_loads.hpp"
#include "fem/constraints/blocks.hpp"
#include "fem/recovery.hpp"
#include "fem/static_problem.hpp"
#include "fem/superpose.hpp"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace qv::analysis {
namespace {

// The target is empty when the error belongs to the model as a whole, such as a failed build of
// the problem, and not to one case or combination.
AnalysisError fem_error(std::optional<AnalysisTarget> target, FemError error) {
    return AnalysisError{AnalysisError::Fem{target, std::move(error)}};
}

}  // namespace

RunResult run(const Model& model, std::span<const LoadCaseId> load_cases,
              std::span<const LoadCombinationId> combinations) {
    return run_with_order(model, load_cases, combinations, model.analysis().order);
}

RunResult run_with_order(const Model& model, std::span<const LoadCaseId> load_cases,
                         std::span<const LoadCombinationId> combinations, AnalysisOrder order) {
    std::vector<Diagnostic> diagnostics = validation::check_requested(model, load_cases, combinations);
    if (diagnostics::has_errors(diagnostics))
        return std::unexpected(AnalysisError{AnalysisError::ModelInvalid{std::move(diagnostics)}});
    // Only warnings travel on into the results; diagnostics of any other severity are dropped once
    // the request is known to have no errors.
    std::vector<Diagnostic> warnings;
    for (const Diagnostic& d : diagnostics)
        if (d.severity == DiagnosticSeverity::Warning) warnings.push_back(d);

    if (order == AnalysisOrder::SecondOrder)
        return run_second_order(model, load_cases, combinations, warnings);

    auto problem = StaticProblem::build_in_order(model);
    if (!problem) return std::unexpected(fem_error(std::nullopt, problem.error()));

    std::set<LoadCaseId> needed(load_cases.begin(), load_cases.end());
    const std::set<LoadCaseId> requested(load_cases.begin(), load_cases.end());
    // A combination's cases must be solved even when they were not requested themselves. The set
    // merges repeats and fixes an ascending order, so requesting 3 and 1 with a combination of 1
    // and 2 solves 1, 2, 3.
    for (LoadCombinationId id : combinations)
        if (const auto combination = model.load_combination_by_id(id))
            for (const CombinationFactor& term : (*combination)->factors) needed.insert(term.load_case_id);

    // With no case to solve, nothing below would factorise the matrix, and a structure that cannot
    // be factorised would come back as an empty success.
    if (needed.empty())
        if (auto factorized = problem->ensure_factorized(); !factorized)
            return std::unexpected(fem_error(std::nullopt, factorized.error()));

    AnalysisResults results;
    std::map<LoadCaseId, CaseSolution> solutions;
    // No solution is needed here once its own results are built, which is what lets the stages
    // release the factor, the blocks and the solutions one after another.
    if (combinations.empty()) {
        // The loads of every case, then the solves, then the factor (the largest block of
        // memory) freed, then the solutions recovered and checked, then the results built. A
        // failure is the one the case-by-case order meets first: the build of an earlier case
        // before the loads, solve, recovery or check of a later one.
        std::vector<std::pair<LoadCaseId, StaticProblem::FreeSolution>> free;
        // Each stage handles only the cases before the failure recorded so far, so a later stage
        // may overwrite it: the new one is always of an earlier case. For cases 1 to 4, if the
        // loads of 4 fail, the solve of 3 fails and the check of 2 fails, the failure ends as that
        // of 2, and a failed build of 1 is returned ahead of it.
        std::optional<AnalysisError> failure;
        for (LoadCaseId id : needed) {
            auto loads = problem->case_loads(model, id);
            if (!loads) {
                failure = fem_error(AnalysisTarget::load_case(id), loads.error());
                break;
            }
            // Across the factorisation only the split loads are kept: the right-hand side is
            // made again after the factor, the element loads after the factor is freed. The split
            // loads go to fresh blocks, taken once the rest is freed, so that the free memory of
            // the loads is not held below them and the factor can be placed on it.
            SplitLoad split = std::move(loads->split);
            *loads = StaticProblem::FreeSolution{};
            StaticProblem::FreeSolution solution;
            solution.split.f_free.assign(split.f_free.begin(), split.f_free.end());
            solution.split.f_constrained.assign(split.f_constrained.begin(), split.f_constrained.end());
            solution.split.u_constrained.assign(split.u_constrained.begin(), split.u_constrained.end());
            split = {};
            free.emplace_back(id, std::move(solution));
        }
        // The element data is not needed again before the recovery.
        problem->set_elements_aside();
        // The factor before the first right-hand side; its failure is the first case's.
        if (!free.empty())
            if (auto factorized = problem->ensure_factorized(); !factorized) {
                // The front of the list is the lowest id, as the cases were added in set order.
                // Clearing the list makes the solve and recovery loops below do nothing.
                failure = fem_error(AnalysisTarget::load_case(free.front().first), factorized.error());
                free.clear();
            }
        for (std::size_t k = 0; k < free.size(); ++k) {
            StaticProblem::FreeSolution& solution = free[k].second;
            auto rhs = BlockPartition::effective_free_load(problem->blocks(), solution.split.f_free,
                                                           solution.split.u_constrained);
            // A failed right-hand side and a failed solve both end up in this one value, so either
            // cuts the list to the k cases already solved and leaves those to be recovered and
            // checked.
            std::expected<void, FemError> solved;
            if (rhs) {
                solution.rhs = std::move(*rhs);
                solved = problem->solve_free(solution);
            } else {
                solved = std::unexpected(rhs.error());
            }
            if (!solved) {
                failure = fem_error(AnalysisTarget::load_case(free[k].first), solved.error());
                free.resize(k);
                break;
            }
        }
        problem->release_factorization();
        // Recovery and the building of results both read the elements, so they must be back before
        // either starts. A failure here belongs to no single case and carries no target.
        if (auto restored = problem->restore_elements(model); !restored)
            return std::unexpected(fem_error(std::nullopt, restored.error()));
        struct Solved {
            LoadCaseId id;
            CaseSolution solution;
            EquilibriumCheck check;
        };
        std::vector<Solved> solved;
        for (auto& [id, free_solution] : free) {
            const AnalysisTarget target = AnalysisTarget::load_case(id);
            // The same element loads as before the solve: the model and the elements are the same.
            auto element_loads = element_loads::case_loads(model, id, problem->elements());
            if (!element_loads) {
                failure = fem_error(target, element_loads.error());
                break;
            }
            free_solution.element_loads = std::move(*element_loads);
            auto solution = problem->recover(std::move(free_solution));
            // The recovered solution replaces the free one, so what is left of it is dropped now
            // instead of being held until the whole list goes.
            free_solution = StaticProblem::FreeSolution{};
            if (!solution) {
                failure = fem_error(target, solution.error());
                break;
            }
            // The check takes a list of load terms, so a single case is passed as one term with
            // factor 1. The span only points at this local, which must stay alive through the
            // call.
            const LoadTerm term{id, 1.0};
            const EquilibriumCheck check = check_equilibrium(model, std::span(&term, 1), *solution);
            if (!check.passed()) {
                failure = AnalysisError{AnalysisError::EquilibriumCheckFailed{target, check}};
                break;
            }
            solved.push_back({id, std::move(*solution), check});
        }
        free = {};
        // The results need the elements alone.
        problem->release_blocks();
        // Results are built only for cases that passed the check, and each solution is emptied
        // right after its build, so the stored solutions shrink while the results grow.
        for (Solved& s : solved) {
            const AnalysisTarget target = AnalysisTarget::load_case(s.id);
            auto built = build_case_results(model, *problem, target, s.solution, s.check, warnings);
            if (!built) return std::unexpected(fem_error(target, built.error()));
            results.load_cases[s.id] = std::move(*built);
            s.solution = CaseSolution{};
        }
        // Reached only when every earlier case was built without error, so the recorded failure is
        // now the first one in case order.
        if (failure) return std::unexpected(std::move(*failure));
        return results;
    }
    for (LoadCaseId id : needed) {
        const AnalysisTarget target = AnalysisTarget::load_case(id);
        auto solution = problem->solve_load_case(model, id);
        if (!solution) return std::unexpected(fem_error(target, solution.error()));
        const LoadTerm term{id, 1.0};
        const EquilibriumCheck check = check_equilibrium(model, std::span(&term, 1), *solution);
        if (!check.passed())
            return std::unexpected(AnalysisError{AnalysisError::EquilibriumCheckFailed{target, check}});
        // A case that is needed only by a combination is solved and checked like the others but
        // gets no entry in the results. The move into the map below has to come after this build,
        // which still reads the solution.
        if (requested.contains(id)) {
            auto built = build_case_results(model, *problem, target, *solution, check, warnings);
            if (!built) return std::unexpected(fem_error(target, built.error()));
            results.load_cases[id] = std::move(*built);
        }
        solutions.emplace(id, std::move(*solution));
    }
    // A combination listed twice is computed twice and lands on the same key, so the results hold
    // it once.
    for (LoadCombinationId id : combinations) {
        auto combined = superpose_combination(model, *problem, id, solutions, warnings);
        if (!combined) return std::unexpected(std::move(combined.error()));
        results.combinations[id] = std::move(*combined);
    }
    return results;
}

// Solves nothing itself: the caller must supply a solution for each load case the combination
// names. A missing combination and a missing solution both give NotFound under the combination's
// target, the second naming the load case.
std::expected<CaseResults, AnalysisError> superpose_combination(
    const Model& model, const StaticProblem& problem, LoadCombinationId id,
    const std::map<LoadCaseId, CaseSolution>& solutions, const std::vector<Diagnostic>& warnings) {
    const AnalysisTarget target = AnalysisTarget::combination(id);
    const auto combination = model.load_combination_by_id(id);
    if (!combination)
        return std::unexpected(fem_error(target, FemError{FemError::NotFound{EntityRef::of(id)}}));
    // Two lists filled in step: terms carries the solutions to add up, factors the loads to check
    // the sum against. For 1.35 times case 1 plus 1.5 times case 2, the check must scale the
    // applied loads by the same 1.35 and 1.5, or the superposed reactions would not balance them.
    std::vector<superpose::Term> terms;
    std::vector<LoadTerm> factors;
    for (const CombinationFactor& f : (*combination)->factors) {
        const auto found = solutions.find(f.load_case_id);
        if (found == solutions.end())
            return std::unexpected(
                fem_error(target, FemError{FemError::NotFound{EntityRef::of(f.load_case_id)}}));
        terms.push_back({f.load_case_id, f.factor, found->second});
        factors.push_back({f.load_case_id, f.factor});
    }
    // Adding scaled solutions is valid because the first-order problem is linear. The sum is
    // checked again in its own right, although each term supplied by run_with_order has already
    // passed.
    auto solution = superpose::superpose(problem, model, terms);
    if (!solution) return std::unexpected(fem_error(target, solution.error()));
    const EquilibriumCheck check = check_equilibrium(model, factors, *solution);
    if (!check.passed())
        return std::unexpected(AnalysisError{AnalysisError::EquilibriumCheckFailed{target, check}});
    auto built = build_case_results(model, problem, target, *solution, check, warnings);
    if (!built) return std::unexpected(fem_error(target, built.error()));
    return std::move(*built);
}

}  // namespace qv::analysis
