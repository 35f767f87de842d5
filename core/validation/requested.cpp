/*
 * Runs the whole model validation, then adds an error for each requested load case or combination
 * id that the model does not hold. An id requested twice is reported twice, and empty requests
 * leave just the model's own findings.
 */
#include "core/validation/message.hpp"
#include "core/validation/validate.hpp"

namespace qv::validation {

std::vector<Diagnostic> check_requested(const Model& model, std::span<const LoadCaseId> load_cases,
                                        std::span<const LoadCombinationId> combinations) {
    using detail::cat;
    std::vector<Diagnostic> out = validate_model(model);
    for (const LoadCaseId id : load_cases) {
        if (model.load_cases().contains(id)) continue;
        out.push_back(
            Diagnostic::make(DiagnosticCode::Fem006, EntityRef::of(id),
                             cat("Load case ", id, " was requested for analysis but does not exist.")));
    }
    for (const LoadCombinationId id : combinations) {
        if (model.load_combinations().contains(id)) continue;
        out.push_back(Diagnostic::make(
            DiagnosticCode::Fem006, EntityRef::of(id),
            cat("Load combination ", id, " was requested for analysis but does not exist.")));
    }
    // `validate_model` returns a sorted list, but the findings appended since then sit at its end.
    diagnostics::sort(out);
    return out;
}

}  // namespace qv::validation
