#pragma once
// The body of the inspector's Highlights section drawn in the current toolkit window (UI
// library only). The inspector draws the section's frame and header around it.

#include "gui/results/result_highlights.hpp"

#include <optional>
#include <set>

namespace qv::gui::result_highlights {

// Draws the caption of the deck's kind, the governing line, the navigation row and the Pin
// toggle; applies the clicks to the deck, the pinned set and the results view. Returns the
// result to show after "Show it".
std::optional<analysis::AnalysisTarget> show(const analysis::CaseResults& displayed, const Model& model,
                                             const DisplayUnits& units, const analysis::AnalysisResults* all,
                                             HighlightDeck& deck, std::set<HighlightKind>& pinned,
                                             ResultsViewSettings& results_view, CaptionCache& cache);

}  // namespace qv::gui::result_highlights
