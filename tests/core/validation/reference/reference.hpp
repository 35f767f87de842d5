#pragma once
// The validation passes as they were written first: one walk of the model's maps per pass and a
// map lookup for every reference. The tests compare the optimised validation against them.

#include <vector>

#include "core/model/model.hpp"
#include "core/validation/diagnostics.hpp"

namespace qv::validation::reference {

std::vector<Diagnostic> validate_model(const Model& model);

void check_nodes_and_supports(const Model& model, std::vector<Diagnostic>& out);
void check_loads(const Model& model, std::vector<Diagnostic>& out);
void check_prescribed_displacements(const Model& model, std::vector<Diagnostic>& out);
void check_load_combinations(const Model& model, std::vector<Diagnostic>& out);
void check_analysis_settings(const Model& model, std::vector<Diagnostic>& out);
void check_imperfections(const Model& model, std::vector<Diagnostic>& out);
void check_profiles_and_parts(const Model& model, std::vector<Diagnostic>& out);

}  // namespace qv::validation::reference
