#include "gui/app/highlights_step.hpp"

#include "gui/actions/result_source.hpp"

namespace qv::gui {

const analysis::CaseResults* highlighted_result(const AppState& state) {
    if (state.stage != WorkflowStage::Results || state.view.results_view.buckling_mode) return nullptr;
    const results::DisplayedResult shown =
        results::displayed_result(state.analysis, state.buckling, state.document, state.tools.load_case,
                                  state.view.results_view, false);
    const auto* result = std::get_if<results::ShowResult>(&shown);
    return result ? result->results : nullptr;
}

void show_highlight_target(AppState& state, const analysis::AnalysisTarget& target) {
    result_highlights::show_target(target, state.view.results_view, state.tools.load_case);
}

}  // namespace qv::gui
