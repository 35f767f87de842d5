#pragma once
// Model validation: every problem of a model as coded diagnostics. Validation only reads the
// model, keeps no state, never fails and never stops early; it is safe to run on several
// threads at once on different (or the same, unchanged) models.

#include <memory>
#include <span>
#include <vector>

#include "core/model/model.hpp"
#include "core/validation/diagnostics.hpp"

namespace qv::validation {

namespace detail {
struct ScratchTables;
}

// Memory that validation runs reuse. A caller that validates many revisions of a big model keeps
// one (the GUI's validation cache does), so that each run refills tables it already has instead
// of allocating and first-touching new ones. Nothing in it outlives a run in a way that affects
// the findings; a copy starts empty. One run at a time.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&);
    Scratch& operator=(const Scratch&);
    Scratch(Scratch&&) noexcept;
    Scratch& operator=(Scratch&&) noexcept;

    detail::ScratchTables& tables();

private:
    std::unique_ptr<detail::ScratchTables> tables_;
};

// All findings of the model, errors and warnings, sorted as `diagnostics::sort` prescribes
// (within equal code and entity in the order the passes produce them). Cost is about linear in
// the size of the model.
std::vector<Diagnostic> validate_model(const Model& model);
// The same findings, with the run's tables kept in `scratch`.
std::vector<Diagnostic> validate_model(const Model& model, Scratch& scratch);

// `validate_model` plus an error FEM006 for every requested load case or combination id that
// the model does not hold (each occurrence of a repeated id counts), sorted again. The analysis
// runs call it first and stop when `diagnostics::has_errors` is true.
std::vector<Diagnostic> check_requested(const Model& model, std::span<const LoadCaseId> load_cases,
                                        std::span<const LoadCombinationId> combinations);

// The individual passes, in the order of the validation, which places them after its own
// member, material and section passes. Each appends its findings to `out` in production order.
// `validate_model` returns what running all passes in that order and sorting gives; it runs the
// checks of single members together in one walk, which the sort cannot tell apart.

// Node coordinates, supports (missing node, angle, springs), orphan nodes, the empty model and
// connected structures without any restrained degree of freedom.
void check_nodes_and_supports(const Model& model, std::vector<Diagnostic>& out);
// Nodal loads, then member loads (references, finiteness, placement, thermal), then load cases.
void check_loads(const Model& model, std::vector<Diagnostic>& out);
// The support displacements that load cases prescribe.
void check_prescribed_displacements(const Model& model, std::vector<Diagnostic>& out);
// References, factors and repeated cases of load combinations.
void check_load_combinations(const Model& model, std::vector<Diagnostic>& out);
// The second-order tolerances, iteration limit and member subdivisions (no entity).
void check_analysis_settings(const Model& model, std::vector<Diagnostic>& out);
// Bow imperfections of members, then sway imperfections of load cases and combinations.
void check_imperfections(const Model& model, std::vector<Diagnostic>& out);
// Member profiles, members assigned from profiles and part materials of built-up sections.
void check_profiles_and_parts(const Model& model, std::vector<Diagnostic>& out);

}  // namespace qv::validation
