#pragma once
// The results views' read-only views of the application state's results and buckling slots.

#include "gui/results/buckling_view.hpp"
#include "gui/results/slots.hpp"
#include "gui/state/analysis_state.hpp"

#include <cstdint>
#include <optional>

namespace qv::results_tab {

AnalysisSlot analysis_slot(const gui::AnalysisState& state);
BucklingSlot buckling_slot(const gui::BucklingState& state);

// The buckling mode of the result views in both forms (indices beyond 2^32 − 1 saturate).
results_view::BucklingModeChoice mode_choice(const std::optional<std::uint32_t>& mode);
std::optional<std::uint32_t> stored_mode(const results_view::BucklingModeChoice& mode);

}  // namespace qv::results_tab
