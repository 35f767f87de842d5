#pragma once
// The Results tab of the bottom panel: the state of the static results (not run, failed, out of
// date, current), the Run button, and for current results one load case or combination shown as
// the Summary or one of the three tables, below the elastic buckling view.
//
// Compute, then draw: `build_view` turns the state and the slots into everything one frame
// draws; the draw function reports the clicks as `ResultsTabClicks` and `apply` carries them
// into the state. The tab never changes the model or the results.

#include "gui/results/buckling_view.hpp"
#include "gui/results/result_tables.hpp"
#include "gui/results/results_summary.hpp"
#include "gui/results/slots.hpp"
#include "gui/results/text_tone.hpp"
#include "gui/results/view_cache.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {
class Model;
}

namespace qv::results_tab {

using result_tables::ResultTableKind;
using result_tables::TableSort;

// The result the tab shows; load case and combination have the form of a result's target.
struct ResultSource {
    enum class Kind : std::uint8_t { LoadCase = 0, Combination = 1, None = 2 };
    Kind kind = Kind::None;
    std::uint64_t id = 0;

    static ResultSource of(const analysis::AnalysisTarget& target);
    bool names(const analysis::AnalysisTarget& target) const;
    friend bool operator==(const ResultSource&, const ResultSource&) = default;
};

// The tab's own state, kept in the application state for the run and never saved. A new, opened
// or example document sets it back to `ResultsTabState{}` (which also drops the cached views).
struct ResultsTabState {
    ResultSource selection;
    std::array<TableSort, 3> sorts{};      // by table kind
    std::optional<ResultTableKind> table;  // absent: the Summary
    result_tables::ViewCache cache;        // views built for the shown result
};

enum class Status : std::uint8_t { NotRun, Failed, OutOfDate, Current };

// Not run; failed only for the live revision (an older failure reads as not run); done for the
// live revision is current, otherwise out of date.
Status status(const AnalysisSlot& slot, std::uint64_t model_revision);

// The load-case results in ascending id, then the combination results in ascending id.
std::vector<const analysis::CaseResults*> result_list(const analysis::AnalysisResults& results);

// The index of the entry that `selection` names, else 0 (the list must not be empty); the
// chosen entry's target is written back into `selection`.
std::size_t choose_result(const std::vector<const analysis::CaseResults*>& list, ResultSource& selection);

// "Load case {id} {name}" or "Combination {id} {name}"; an empty name when the model lacks it.
std::string result_title(const analysis::AnalysisTarget& target, const Model& model);

// "Run analysis (F5)", without the icon glyph that the button puts in front.
std::string run_button_text();

// The table part of a frame.
struct TableView {
    ResultTableKind kind = ResultTableKind::Displacements;
    const result_tables::ResultTable* table = nullptr;
    const std::vector<std::size_t>* order = nullptr;   // display order of `table->rows`
    const std::vector<std::string>* widest = nullptr;  // per column, the text that sizes it
    std::vector<std::string> headers;                  // with the sort arrows
    TableSort sort;                                    // as the frame began
    bool unsorted_button = false;                      // shown while sorted
    std::string copy_label;                            // "Copy as TSV"
    std::string copy_hint;
    std::string unsorted_label;
    std::string sort_hint;
};

// Everything one frame of the tab draws, in order.
struct ResultsTabView {
    results_view::BucklingPanelView buckling;
    Status status = Status::NotRun;
    std::string status_text;  // empty while current
    TextTone status_tone = TextTone::Normal;
    bool run_button = false;
    // Current results only: the source combo, the view selector, then the summary or a table.
    std::vector<const analysis::CaseResults*> results;
    std::vector<std::string> titles;
    std::size_t chosen = 0;
    std::array<std::string, 4> view_labels;  // Summary, Displacements, Reactions, Member forces
    std::optional<ResultTableKind> shown;
    const results_summary::SummaryView* summary = nullptr;
    std::optional<TableView> table;
    std::optional<std::string> reactions_note;  // under the Reactions table only
};

// Builds the frame's view. Writes the chosen result back into `state.selection` and fills the
// cache; pointers in the view stay valid until the next call with the same state.
ResultsTabView build_view(ResultsTabState& state, const AnalysisSlot& analysis, const BucklingSlot& buckling,
                          results_view::BucklingModeChoice mode, const Model& model,
                          const DisplayUnits& units);

// What the draw function saw clicked in one frame.
struct ResultsTabClicks {
    bool run = false;
    std::optional<std::size_t> mode_item = std::nullopt;  // index into the buckling selector
    std::optional<std::size_t> result = std::nullopt;     // index into the result list
    std::optional<std::size_t> view = std::nullopt;       // 0 Summary, 1 + table kind
    bool copy = false;
    bool unsorted = false;
    std::optional<std::uint64_t> header = std::nullopt;  // column
};

struct ClickOutcome {
    bool run = false;                      // the Run button was clicked
    std::optional<std::string> clipboard;  // the tab-separated copy to put on the clipboard
};

// Carries the clicks into the state and the buckling mode; the copy uses the order shown this
// frame, the new sort takes effect from the next frame.
ClickOutcome apply(ResultsTabState& state, results_view::BucklingModeChoice& mode, const ResultsTabView& view,
                   const ResultsTabClicks& clicks);

}  // namespace qv::results_tab
