#pragma once
// The draw functions of the Results tab (UI library). They paint the views of results_tab.hpp
// and report the clicks; everything they show is computed there.

#include "gui/results/results_tab.hpp"

namespace qv::results_tab {

// Draws the tab for one frame and applies its clicks to `state` and `mode` (the buckling mode of
// the result views). Returns true when the Run button was clicked; the caller runs the analysis.
// `dark` picks the warning and error colours of the theme showing.
bool show(ResultsTabState& state, const AnalysisSlot& analysis, const BucklingSlot& buckling,
          results_view::BucklingModeChoice& mode, const Model& model, const DisplayUnits& units, bool dark);

// The parts, each drawing one view and recording its clicks.
void draw_buckling_panel(const results_view::BucklingPanelView& view, bool dark, ResultsTabClicks& clicks);
void draw_summary(const results_summary::SummaryView& view);
// Returns how many body rows it submitted (only those the clipper shows).
std::size_t draw_table(const TableView& view, ResultsTabClicks& clicks);

}  // namespace qv::results_tab
