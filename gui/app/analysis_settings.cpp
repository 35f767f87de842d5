/*
 * Formats tolerances and decides whether edited analysis settings replace those in the model.
 */
#include "gui/app/analysis_settings.hpp"

#include "core/units/number_text.hpp"

#include <bit>

namespace qv::gui {

std::string tolerance_text(double value) { return text::exponent(value); }

// The comparison names each field, so a setting added later must be added here or its edits are
// dropped. By bits, 0.0 and -0.0 count as different.
bool analysis_settings_changed(const AnalysisSettings& before, const AnalysisSettings& after) {
    return before.order != after.order || before.max_iterations != after.max_iterations ||
           std::bit_cast<std::uint64_t>(before.displacement_tolerance) !=
               std::bit_cast<std::uint64_t>(after.displacement_tolerance) ||
           std::bit_cast<std::uint64_t>(before.residual_tolerance) !=
               std::bit_cast<std::uint64_t>(after.residual_tolerance) ||
           before.member_subdivisions != after.member_subdivisions;
}

bool apply_analysis_settings(Model& model, const AnalysisSettings& edited) {
    // Returning early leaves the model untouched in frames without an edit.
    if (!analysis_settings_changed(model.analysis(), edited)) return false;
    model.set_analysis(edited);
    return true;
}

}  // namespace qv::gui
