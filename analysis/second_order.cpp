/*
 * Runs the second-order analysis on a refined copy of the model and reports the results under the
 * user's own nodes and members. Superposition does not hold here, so a combination is not added up
 * from solved cases: it becomes one load case of the refined model and is iterated as a whole. The
 * order of preparation matters: subdivide, create all combined cases, add the sway loads, derive
 * the bow imperfections, and only then solve. After that the refined model is only read, each
 * target is solved on its own, and the first error ends the run.
 */
#include "analysis/second_order.hpp"

#include "analysis/case_results.hpp"
#include "analysis/equilibrium.hpp"
#include "analysis/refine.hpp"
#include "analysis/second_order_checks.hpp"
#include "analysis/second_order_members.hpp"
#include "analysis/second_order_setup.hpp"
#include "core/model/model.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/recovery.hpp"
#include "fem/second_order.hpp"
#include "fem/solvers/sparse.hpp"

#include <set>
#include <utility>

namespace qv::analysis {
namespace {

// One result to compute: what it belongs to and the refined model's load case carrying its loads.
struct Target {
    // Target, the user's id under which the result is stored and errors are reported.
    AnalysisTarget target;
    // For a load case this is the same id as in target, since subdivision keeps load case ids; for
    // a combination it is a case that exists only in the refined model.
    LoadCaseId load_case;
    double sway = 0.0;  // rad, of the load case or of the combination (never of its terms)
};

AnalysisError subdivision_error(ModelError error) {
    return AnalysisError{AnalysisError::Subdivision{std::move(error)}};
}

// The linear solver of every pass of the iteration, spelled out rather than left to the defaults.
SparseCholeskySolver second_order_solver() {
    SparseCholeskySolver solver;
    solver.symmetry_tolerance = 1e-10;
    solver.zero_diagonal_tolerance = 1e-20;
    solver.pivot_ratio_tolerance = 1e-10;
    solver.residual_tolerance = 1e-10;
    solver.max_eigen_diagnosis_size = 1500;
    solver.kernel = SparseCholeskyKernel::Auto;
    return solver;
}

// Gives one entry per element in the same order, so that entry i belongs with the i-th element
// result and axial force. An element that is neither frame nor truss still gets an entry, with
// only its member set, to keep that pairing.
std::vector<second_order_members::PartElement> part_elements(std::span<const ElementData> elements) {
    std::vector<second_order_members::PartElement> out;
    out.reserve(elements.size());
    for (const ElementData& element : elements) {
        second_order_members::PartElement part;
        part.member = element.member();
        if (const auto* frame = element.get_if<ElementData::Frame>()) {
            const FrameElement& e = frame->element;
            part.length = e.length;
            part.ea = e.ea;
            part.ei = e.ei;
            part.ei_over_gas = e.shear_flexibility;
            part.axial_force = e.axial_force;
            part.initial = e.initial_displacements;
        } else if (const auto* truss = element.get_if<ElementData::Truss>()) {
            const TrussElement& e = truss->element;
            part.length = e.length;
            part.ea = e.ea;
            // A truss part has no bending stiffness or initial displacements to copy; the flag
            // tells later steps which kind of part they hold.
            part.axial_force = e.axial_force;
            part.truss = true;
        }
        out.push_back(part);
    }
    return out;
}

// Load cases first (each once, at its first place), then every distinct combination, each with
// its combined load case; all of them exist before any imperfection load is added.
std::expected<std::vector<Target>, AnalysisError> targets(const Model& user, Model& refined,
                                                          std::span<const LoadCaseId> load_cases,
                                                          std::span<const LoadCombinationId> combinations) {
    std::vector<Target> out;
    std::set<LoadCaseId> seen_cases;
    for (LoadCaseId id : load_cases) {
        // Skipping repeats is more than a saving: both entries would share one refined load case,
        // and the sway imperfection would be added to it twice.
        if (!seen_cases.insert(id).second) continue;
        const auto found = user.load_case_by_id(id);
        if (!found) return std::unexpected(subdivision_error(found.error()));
        // The sway is read from the user's model and only stored here; its loads are added once
        // the list is complete.
        out.push_back({AnalysisTarget::load_case(id), id, (*found)->sway_imperfection});
    }
    // A combination listed twice would give the same combined case and the same result again.
    std::set<LoadCombinationId> seen_combinations;
    for (LoadCombinationId id : combinations) {
        if (!seen_combinations.insert(id).second) continue;
        const auto found = user.load_combination_by_id(id);
        if (!found) return std::unexpected(subdivision_error(found.error()));
        auto combined = combination_load_case(refined, id);
        if (!combined) return std::unexpected(subdivision_error(combined.error()));
        out.push_back({AnalysisTarget::combination(id), *combined, (*found)->sway_imperfection});
    }
    return out;
}

// What stays the same for all targets of a run. It holds references only, so the objects behind
// them must outlive it.
struct RunSetup {
    const Model& user;
    const refine::SubdividedModel& refined;
    const ImperfectionMap& imperfections;
    const LinearSolver& solver;
    const std::vector<Diagnostic>& warnings;
};

// Solves one target and translates the answer back from parts to members. Engine errors go through
// fail, which passes the refined model along with the target.
std::expected<CaseResults, AnalysisError> solve_target(const RunSetup& run, const Target& t) {
    const refine::MemberPartMap& parts = run.refined.parts;
    const auto fail = [&](FemError error) {
        return std::unexpected(second_order_error(t.target, run.refined, std::move(error)));
    };

    auto solved = second_order::solve(run.refined.model, t.load_case, run.user.analysis(), run.imperfections,
                                      run.solver);
    if (!solved) return fail(std::move(solved.error()));
    const CaseSolution& solution = solved->solution;
    const std::vector<double>& axial = solved->axial_forces;
    const std::vector<second_order_members::PartElement> elements = part_elements(solved->elements);

    // The factor is 1 for a combination too, because its combined load case already contains the
    // factored loads.
    const LoadTerm term{t.load_case, 1.0};
    // In a second-order solution the axial forces act on the displaced shape and add moments that
    // a check on the undeformed geometry does not see. The correction therefore has to come before
    // passed() is asked.
    const EquilibriumCheck check =
        corrected_equilibrium(check_equilibrium(run.refined.model, std::span(&term, 1), solution),
                              solution.element_results, axial, elements);
    if (!check.passed())
        return std::unexpected(AnalysisError{AnalysisError::EquilibriumCheckFailed{t.target, check}});

    auto members = second_order_members::member_results(run.user, parts, elements, solution);
    if (!members) return fail(std::move(members.error()));

    CaseResults out;
    out.target = t.target;
    // The number of parts is the model's setting, so it also stands for runs in which axial bars
    // were left whole.
    out.second_order = SecondOrderSummary{solved->displacement_change, solved->residual, solved->iterations,
                                          run.user.analysis().member_subdivisions};
    out.warnings = run.warnings;
    const LargestRotation rotation = largest_rotation(solution.element_results, elements);
    // The largest rotation is found on a part, whose id may exist only in the refined model, so
    // the warning is given the user's member instead.
    if (auto warning = large_rotation_warning(rotation.value, user_member(parts, rotation.part)))
        out.warnings.push_back(std::move(*warning));
    out.model_revision = run.user.revision();
    out.node_displacements = node_displacements(solution);
    // Subdivision keeps the user's node ids and gives interior nodes new ones, so a lookup in the
    // user's model tells them apart. A member cut into 8 parts loses its 7 interior nodes here.
    std::erase_if(out.node_displacements,
                  [&](const auto& entry) { return !run.user.node_by_id(entry.first); });
    out.support_reactions = support_reactions(solution);
    out.member_end_forces = std::move(members->end_forces);
    out.member_diagrams = std::move(members->diagrams);
    out.member_deflections = std::move(members->deflections);
    out.equilibrium = check;
    out.order = AnalysisOrder::SecondOrder;
    return out;
}

}  // namespace

RunResult run_second_order(const Model& model, std::span<const LoadCaseId> load_cases,
                           std::span<const LoadCombinationId> combinations,
                           const std::vector<Diagnostic>& warnings) {
    auto refined = refine::subdivide_model(model, model.analysis().member_subdivisions);
    if (!refined) return std::unexpected(subdivision_error(std::move(refined.error())));

    auto list = targets(model, refined->model, load_cases, combinations);
    if (!list) return std::unexpected(std::move(list.error()));
    // This must wait until every combined case exists. If case 1 had its sway of 0.005 added
    // first, a combination taking it with factor 1.5 would inherit 0.0075 on top of the
    // combination's own sway.
    for (const Target& t : *list)
        if (auto added = add_sway_imperfection(refined->model, t.load_case, t.sway); !added)
            return std::unexpected(subdivision_error(std::move(added.error())));
    const auto imperfections = bow_imperfections(model, refined->parts);
    if (!imperfections) return std::unexpected(subdivision_error(imperfections.error()));

    const SparseCholeskySolver solver = second_order_solver();
    // From here on the refined model must not change, as all targets are solved on this one copy.
    const RunSetup run{model, *refined, *imperfections, solver, warnings};
    AnalysisResults results;
    for (const Target& t : *list) {
        auto built = solve_target(run, t);
        if (!built) return std::unexpected(std::move(built.error()));
        // The target's kind selects the map, since a load case and a combination may have the same
        // number.
        if (t.target.kind == AnalysisTarget::Kind::LoadCase)
            results.load_cases.insert_or_assign(LoadCaseId{t.target.id}, std::move(*built));
        else
            results.combinations.insert_or_assign(LoadCombinationId{t.target.id}, std::move(*built));
    }
    return results;
}

}  // namespace qv::analysis
