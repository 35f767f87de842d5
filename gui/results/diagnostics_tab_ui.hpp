#pragma once
// The Diagnostics tab drawn in the current toolkit window (UI library only).

#include "gui/results/diagnostics_tab.hpp"

#include <optional>

namespace qv::gui::diagnostics {

// Draws the tab body; returns the object whose link was clicked this frame.
std::optional<EntityRef> tab(const AnalysisState& analysis, const Model& model, ValidationCache& cache,
                             DiagnosticsFilter& filter, bool dark);

}  // namespace qv::gui::diagnostics
