#pragma once
// The validation passes over a prepared index of the model; `validate_model` builds the index
// once and runs them all, the public single passes of validate.hpp build their own.

#include <vector>

#include "core/validation/diagnostics.hpp"
#include "core/validation/model_index.hpp"

namespace qv::validation::detail {

void check_loads(const ModelIndex& index, std::vector<Diagnostic>& out);
void check_prescribed_displacements(const ModelIndex& index, std::vector<Diagnostic>& out);
void check_load_combinations(const ModelIndex& index, std::vector<Diagnostic>& out);
// The bow imperfection of the member in a slot.
void check_bow_imperfection(const ModelIndex& index, std::uint32_t slot, const Member& m,
                            std::vector<Diagnostic>& out);
// The sway imperfections of load cases, then of combinations.
void check_sway_imperfections(const ModelIndex& index, std::vector<Diagnostic>& out);

}  // namespace qv::validation::detail
