#pragma once
// The error of every analysis run, its English display text and its coded diagnostics.

#include "analysis/results.hpp"
#include "core/model/model_error.hpp"
#include "core/validation/diagnostics.hpp"
#include "fem/errors.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qv::analysis {

struct AnalysisError {
    struct EquilibriumCheckFailed {
        AnalysisTarget target;
        EquilibriumCheck check;
    };
    // The whole validation list, warnings included, in validation order.
    struct ModelInvalid {
        std::vector<Diagnostic> diagnostics;
    };
    // `target` is absent when the failure came before any load case (building, factorising).
    struct Fem {
        std::optional<AnalysisTarget> target;
        FemError error;
    };
    struct Subdivision {
        ModelError error;
    };

    std::variant<EquilibriumCheckFailed, ModelInvalid, Fem, Subdivision> detail;

    // One line of English, without a final period.
    std::string display() const;
    // ModelInvalid: its diagnostics unchanged; otherwise one Error diagnostic with the code and
    // object of the failure and the display text without "FEM002: ", "FEM011: ", "FEM012: ".
    std::vector<Diagnostic> to_diagnostics() const;
};

}  // namespace qv::analysis
