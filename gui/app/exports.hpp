#pragma once
// The Export SVG and Export report windows without the toolkit: their opening values, the facts
// each frame hands them, the drawing options, and the exports themselves: the file dialog, then
// the drawing or report made and written on the export's own thread from copies of what it needs,
// and its outcome taken as a message (with the error window on failure) once it has ended.

#include "gui/actions/export_job.hpp"
#include "gui/app/app_state.hpp"
#include "gui/app/export_options.hpp"
#include "gui/state/result_source.hpp"
#include "io/atomic_write.hpp"
#include "report/svg/page.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv::gui::exports {

// The results view's diagram choice as a drawing diagram (its byte: 0 none, 1 N, 2 V, 3 M).
std::optional<svg::DiagramKind> results_view_diagram(const ResultsViewSettings& view);

// ----- Export SVG ------------------------------------------------------------------------------

struct BucklingModeShown {
    std::uint32_t index = 0;
    double alpha = 0.0;
};

struct SvgFacts {
    // A buckling mode of the current revision that the Results view displays.
    std::optional<BucklingModeShown> buckling_mode;
    // A static result of the result source, current for the model's revision.
    bool results_available = false;
    // The result source is a load combination.
    bool combination_displayed = false;
    // An export is still running, or waits for the answer to its question: no other starts.
    bool exporting = false;
};
SvgFacts svg_facts(const AppState& state);

// The record the File menu opens the window with.
SvgExportDialog open_svg_dialog(const AppState& state);

// The drawing's subtitle (fixed English) and the load case whose loads it draws.
struct DrawingSource {
    std::string subtitle;
    std::optional<LoadCaseId> loads_case;
    friend bool operator==(const DrawingSource&, const DrawingSource&) = default;
};
DrawingSource drawing_source(const Model& model, const results::ResultSource& source, bool loads_option);
// The source of what is drawn: the buckling run's case or combination while a mode is shown,
// else the Results view's result source.
results::ResultSource drawn_source(const AppState& state, const SvgFacts& facts);

svg::DrawingOptions drawing_options(const SvgExportDialog& dialog, const SvgFacts& facts,
                                    const DrawingSource& source, const ResultsViewSettings& view,
                                    std::string_view project_name);

// ----- Export report ---------------------------------------------------------------------------

struct ReportFacts {
    bool results_current = false;     // a successful analysis of the model's revision
    bool buckling_available = false;  // a buckling result of the model's revision
    bool exporting = false;           // an export runs or waits for an answer
};
ReportFacts report_facts(const AppState& state);

// ----- The exports -----------------------------------------------------------------------------

// Writes the bytes as a project is saved (io::AtomicFile: a temporary file beside the target,
// flushed, renamed over it; through a symbolic link to its target; only a regular file is
// replaced). On failure no partial file is left and an existing file stays as it was, which the
// error then says (also when the temporary file could not even be created). A caller that writes
// in pieces or may give up half-way uses io::AtomicFile itself.
std::optional<ExportWriteError> write_export_file(const std::filesystem::path& path, std::string_view bytes,
                                                  const io::WriteCalls* calls = nullptr);

enum class ExportStep : std::uint8_t {
    Cancelled,  // the file dialog was cancelled: the window stays open
    Asked,      // the name with its added extension meets a file: the window waits for the answer
    Attempted,  // a path was chosen: the window closes whatever came of it
};

// Asks for the path (or takes the answered question's) and starts the export of the drawing (the
// frame time `now`); nothing while another export runs.
ExportStep export_svg(AppState& state, const SvgExportDialog& dialog, const SvgFacts& facts,
                      double now = 0.0);

// The Solve action the report runs when the results are not current.
using SolveAction = std::function<void(AppState&)>;
inline void solve_with_app(AppState& state) { state.run_analysis(); }

// Asks for the path, runs Solve when the results are not current, and starts the export of the
// report; nothing while another export runs.
ExportStep export_report(AppState& state, const ReportExportDialog& dialog, const SolveAction& solve,
                         double now = 0.0);

// The running export's outcome, waited for: "export-done", "export-failed" with the error window,
// or "export-cancelled"; the export is then gone. Nothing (none) without an export.
std::optional<ExportOutcome::Kind> take_outcome(AppState& state);

// At the end of the program: a running export is stopped and its outcome logged.
void stop_at_exit(AppState& state);

// The question a close of the window asks while an export runs (ExportCloseQuestion).
struct ExportCloseView {
    std::string text;      // the export that runs, or that the window closes once it has ended
    bool waiting = false;  // answered Wait: no Wait button any more
};
ExportCloseView export_close_view(const AppState& state);

}  // namespace qv::gui::exports
