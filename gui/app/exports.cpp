/*
 * Turns the application state into export facts and options, and runs the two exports from path to
 * message. An export first settles its path, through the file dialog or an answered Replace
 * question, then copies what it needs into a work function and hands that to a job on its own
 * thread. AppState is touched only outside that work, which is why the lambdas capture copies or
 * shared records. One job may exist at a time, held in state.export_job, and it stays there until
 * take_outcome collects its result.
 */
#include "gui/app/exports.hpp"

#include "analysis/runnable_sets.hpp"
#include "gui/actions/recovery_copy.hpp"
#include "gui/app/file_names.hpp"
#include "gui/app/open_save_dialogs.hpp"
#include "gui/i18n/i18n.hpp"
#include "io/errors.hpp"
#include "report/buckling_svg.hpp"
#include "report/report.hpp"
#include "report/structure_svg.hpp"

#include <cmath>
#include <expected>
#include <system_error>
#include <utility>

namespace qv::gui::exports {
namespace {

// Both the availability fact and the result that is drawn come from this one lookup, so the window
// and the drawing follow the same load case and view settings.
const analysis::CaseResults* current_static_result(const AppState& state) {
    return results::current_case_results(state.analysis, state.model(), state.tools.load_case,
                                         state.view.results_view, false);
}

// A regular file at the path, its links followed.
bool regular_file_at(const std::filesystem::path& path) {
    // The overload with an error code does not throw. A missing file or an unreadable path simply
    // gives false.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A finished run counts only while its revision equals the model's, so any edit that changes the
// revision retires it. The pointer refers into the state, so callers copy the results before
// handing them to another thread.
const BucklingDone* current_buckling(const AppState& state) {
    const BucklingDone* done = state.buckling.done();
    if (!done || done->revision != state.model().revision()) return nullptr;
    return done;
}

// The outcome of an attempt that got as far as writing: the message and, on failure, the error
// window with the same text.
void report_write(AppState& state, const std::filesystem::path& path,
                  const std::optional<ExportWriteError>& failure) {
    const std::string shown = io::path_text(path);
    if (!failure) {
        state.messages.add(Severity::Info, "export-done", {{"path", shown}});
        return;
    }
    const std::string text =
        failure->kept_existing
            ? i18n::tr_args("export-failed-kept",
                            {{"path", shown}, {"error", without_trailing_stops(failure->error)}})
            : i18n::tr_args("export-failed", {{"path", shown}, {"error", failure->error}});
    // The text is already translated and is pushed as it stands, whereas the success message above
    // is added by its key and arguments.
    state.messages.push(text, Severity::Error);
    state.windows.error_text = text;
}

// A drawing as the bytes to write; none when it was stopped, which the job reports as such.
std::expected<ExportBytes, std::string> drawn(std::optional<std::string> text) {
    if (!text) return std::unexpected(std::string("stopped"));
    return ExportBytes{std::move(*text)};
}

// The export on its own thread; its one write goes through write_export_file.
void start_export(AppState& state, ExportKind kind, const std::filesystem::path& path, double now,
                  ExportWork work) {
    // Only the write calls are captured, not the state, because this function is run by the job
    // away from the interface.
    ExportWriter write = [calls = state.services.write_calls](const std::filesystem::path& target,
                                                              std::string_view bytes) {
        return write_export_file(target, bytes, calls);
    };
    // Assigning here would destroy a job still held, so both exports return early while export_job
    // is set.
    state.export_job = std::make_unique<ExportJob>(kind, path, now, std::move(work), std::move(write));
}

// The path an export writes: the answered question's, else the file dialog's with the extension
// added. The dialog asked about the name it was given; a file that only the added extension meets
// is asked about first, and the export waits for the answer.
std::expected<std::filesystem::path, ExportStep> export_path(AppState& state, ExportKind kind,
                                                             const std::string& filter,
                                                             const char* extension) {
    std::optional<ExportQuestion>& question = state.windows.export_question;
    if (question) {
        // A question that is unanswered or belongs to the other export is left in place, and the
        // caller sees Cancelled, which keeps its window open.
        if (question->kind != kind || !question->replace) return std::unexpected(ExportStep::Cancelled);
        // The exchange empties the question as its path is taken, so one Replace answer serves one
        // export. The old value lives until the end of this statement, long enough for the path to
        // be copied out.
        return std::exchange(question, std::nullopt)->path;
    }
    const auto chosen =
        save_file_dialog(state.services.dialogs, filter, extension,
                         proposed_file_name(state.document.project.name, "drawing", extension));
    if (!chosen) return std::unexpected(ExportStep::Cancelled);
    std::filesystem::path path = with_default_extension(*chosen, extension);
    // If the user enters "frame" and "frame.svg" exists, the path differs from the chosen name and
    // the question is raised. If "frame.svg" itself was chosen, the two are equal and no second
    // question follows.
    if (path != *chosen && something_exists_at(path)) {
        question = ExportQuestion{kind, std::move(path)};
        return std::unexpected(ExportStep::Asked);
    }
    return path;
}

}  // namespace

std::optional<svg::DiagramKind> results_view_diagram(const ResultsViewSettings& view) {
    if (!view.diagram_kind) return std::nullopt;
    switch (*view.diagram_kind) {
        case DiagramKind::N: return svg::DiagramKind::AxialForce;
        case DiagramKind::V: return svg::DiagramKind::ShearForce;
        case DiagramKind::M: return svg::DiagramKind::BendingMoment;
    }
    // Reached only by a value outside the three enumerators, which is treated as no diagram.
    return std::nullopt;
}

SvgFacts svg_facts(const AppState& state) {
    SvgFacts facts;
    const ResultsViewSettings& view = state.view.results_view;
    // The mode index is kept in the view apart from the run, so it is checked against the run's
    // size. With three modes, index 2 is accepted, while index 3 leaves buckling_mode empty and
    // the window offers the static rows.
    if (const BucklingDone* done = current_buckling(state);
        done && view.buckling_mode && *view.buckling_mode < done->results.modes.size())
        facts.buckling_mode =
            BucklingModeShown{*view.buckling_mode, done->results.modes[*view.buckling_mode].alpha_cr};
    facts.results_available = current_static_result(state) != nullptr;
    facts.combination_displayed = std::holds_alternative<results::SourceCombination>(
        results::pick_result_source(state.model(), state.tools.load_case, view));
    // The question counts whether or not it has been answered, so the button stays disabled from
    // the moment it is raised.
    facts.exporting = state.export_job != nullptr || state.windows.export_question;
    return facts;
}

// Takes a snapshot of the view. Later changes to the view do not reach an open window, and the
// fields not set here keep their defaults.
SvgExportDialog open_svg_dialog(const AppState& state) {
    const ResultsViewSettings& view = state.view.results_view;
    SvgExportDialog dialog;
    dialog.diagram = results_view_diagram(view);
    dialog.loads = state.view.show_loads;
    dialog.deformed = view.show_deformed;
    dialog.reactions = view.show_reactions;
    return dialog;
}

// Load case 2 named Wind gives "Load case 2 Wind", and its loads are drawn if the option is on. A
// combination leaves loads_case empty whatever the option says. An id no longer in the model
// leaves the subtitle empty.
DrawingSource drawing_source(const Model& model, const results::ResultSource& source, bool loads_option) {
    DrawingSource out;
    if (const auto* load_case = std::get_if<results::SourceLoadCase>(&source)) {
        if (const auto found = model.load_case_by_id(load_case->id))
            out.subtitle = "Load case " + std::to_string(load_case->id.value) + " " + (*found)->name;
        if (loads_option) out.loads_case = load_case->id;
    } else if (const auto* combination = std::get_if<results::SourceCombination>(&source)) {
        if (const auto found = model.load_combination_by_id(combination->id))
            out.subtitle = "Load combination " + std::to_string(combination->id.value) + " " + (*found)->name;
    } else {
        out.subtitle = "Geometry";
    }
    return out;
}

// The buckling run may have been made for another case than the one now selected, so its own
// target names the drawing. If the run is no longer current, the choice falls back to the view's
// source.
results::ResultSource drawn_source(const AppState& state, const SvgFacts& facts) {
    if (facts.buckling_mode) {
        if (const BucklingDone* done = current_buckling(state)) {
            const analysis::AnalysisTarget& target = done->results.target;
            if (target.kind == analysis::AnalysisTarget::Kind::Combination)
                return results::SourceCombination{LoadCombinationId{target.id}};
            return results::SourceLoadCase{LoadCaseId{target.id}};
        }
    }
    return results::pick_result_source(state.model(), state.tools.load_case, state.view.results_view);
}

svg::DrawingOptions drawing_options(const SvgExportDialog& dialog, const SvgFacts& facts,
                                    const DrawingSource& source, const ResultsViewSettings& view,
                                    std::string_view project_name) {
    svg::DrawingOptions options;
    options.loads_case = source.loads_case;
    options.deformation_scale = view.manual_deformation_scale;
    options.title = std::string(project_name);
    options.subtitle = source.subtitle;
    options.width = dialog.page_width;
    options.height = dialog.page_height;
    // The size is held to at least about 0.1 and then scaled by a tenth: 2.5 gives 0.25, and 0
    // gives about 0.01, so the diagram never shrinks to nothing. fmax also returns the lower bound
    // when the size is NaN.
    options.diagram_scale = std::fmax(view.diagram_size, static_cast<double>(0.1f)) * 0.1;
    options.print_theme = dialog.theme == ExportTheme::Print;
    options.labels = dialog.labels;
    // The dialog keeps its ticks while the results are unavailable, so the three result options
    // are masked here and not in the dialog.
    options.deformed = facts.results_available && dialog.deformed;
    options.reactions = facts.results_available && dialog.reactions;
    options.title_block = true;
    options.diagram = facts.results_available ? dialog.diagram : std::nullopt;
    return options;
}

ReportFacts report_facts(const AppState& state) {
    // The values follow the member order of ReportFacts. Reordering the struct would silently swap
    // these flags, as all three are bool.
    return {state.results_status() == AnalysisStatus::Current, current_buckling(state) != nullptr,
            state.export_job != nullptr || state.windows.export_question};
}

std::optional<ExportWriteError> write_export_file(const std::filesystem::path& path, std::string_view bytes,
                                                  const io::WriteCalls* calls) {
    auto file = io::AtomicFile::create(path, io::AtomicWriteOptions{0666, calls});
    // Nothing was touched: a file at the path (through its links) is as it was.
    if (!file) return ExportWriteError{file.error().error.message, regular_file_at(path)};
    // Read once, before the write and the commit, so that both failures below report the same
    // answer.
    const bool existing = file->replaces_existing();
    if (auto written = file->write(bytes); !written)
        return ExportWriteError{written.error().error.message, existing};
    if (auto committed = file->commit(); !committed)
        return ExportWriteError{committed.error().error.message, existing};
    return std::nullopt;
}

// Settles the path before anything is copied, so a cancelled dialog or a raised question leaves no
// work behind. Every return before start_export writes no file.
ExportStep export_svg(AppState& state, const SvgExportDialog& dialog, const SvgFacts& facts, double now) {
    if (state.export_job) return ExportStep::Cancelled;
    const Project& project = state.document.project;
    const auto path = export_path(state, ExportKind::Svg, i18n::tr("export-filter-name"), "svg");
    if (!path) return path.error();
    const DrawingSource source = drawing_source(state.model(), drawn_source(state, facts), dialog.loads);
    svg::DrawingOptions options =
        drawing_options(dialog, facts, source, state.view.results_view, project.name);
    // What the drawing needs, copied for the export's thread: the model (its maps are shared until
    // either side writes), the display units, and the buckling run's modes or the static result
    // (held with the results slot's record, which never changes).
    ExportWork work;
    const BucklingDone* buckling = facts.buckling_mode ? current_buckling(state) : nullptr;
    // The facts were read before the file dialog, so the run and the index are checked again here.
    // If either no longer holds, the structure drawing is made instead.
    if (buckling && facts.buckling_mode->index < buckling->results.modes.size()) {
        work = [model = state.model(), modes = buckling->results, index = facts.buckling_mode->index,
                units = project.display_units, options = std::move(options)](const ExportProgress& progress) {
            return drawn(report::render_buckling_mode_svg(model, modes, index, units, options, progress));
        };
    } else {
        // The lambda owns a share of the results record, so the plain pointer passed to the
        // renderer stays valid even if the application replaces its results meanwhile.
        work = [model = state.model(), result = state.analysis.share(current_static_result(state)),
                units = project.display_units, options = std::move(options)](const ExportProgress& progress) {
            return drawn(report::render_structure_svg(model, result.get(), units, options, progress));
        };
    }
    start_export(state, ExportKind::Svg, *path, now, std::move(work));
    return ExportStep::Attempted;
}

// Asks for the path first, so cancelling the dialog never starts an analysis. The solve then runs
// to its end on the calling thread, before the job is made.
ExportStep export_report(AppState& state, const ReportExportDialog& dialog, const SolveAction& solve,
                         double now) {
    if (state.export_job) return ExportStep::Cancelled;
    const Project& project = state.document.project;
    const auto path = export_path(state, ExportKind::Report, i18n::tr("report-filter-name"), "docx");
    if (!path) return path.error();
    const analysis::RunnableSets sets = analysis::runnable_sets(state.model());
    // With no runnable sets there is nothing to solve, so the report goes ahead without results
    // and is not refused.
    if (!report_facts(state).results_current && !sets.empty()) {
        if (solve) solve(state);
        // Success is judged by whether the results have become current, not by anything solve
        // returns. An empty solve function therefore ends here too, with the error window and no
        // file written.
        if (!report_facts(state).results_current) {
            state.windows.error_text = i18n::tr("report-analysis-failed");
            return ExportStep::Attempted;
        }
    }
    // Read again because the solve above may have changed what is current.
    const ReportFacts facts = report_facts(state);
    report::ReportOptions options;
    options.title = project.name;
    options.description = project.description.value_or("");
    options.author = project.author.value_or("");
    options.figures = dialog.figures;
    options.print_theme = dialog.theme == ExportTheme::Print;
    // Copies for the export's thread, as for the drawing: the results are the slot's record itself.
    std::optional<buckling::BucklingResults> modes;
    // The pointer is not null here, since buckling_available came from the same lookup and the
    // state has not changed since.
    if (dialog.buckling && facts.buckling_available) modes = current_buckling(state)->results;
    ExportWork work = [model = state.model(), units = project.display_units,
                       done = facts.results_current ? state.analysis.shared_done() : nullptr,
                       modes = std::move(modes), options = std::move(options)](
                          const ExportProgress& progress) -> std::expected<ExportBytes, std::string> {
        // Stands in for the results when done is null, which is the case of a model with nothing
        // to run.
        const analysis::AnalysisResults none;
        std::vector<const buckling::BucklingResults*> buckling;
        // Points into the lambda's own copy of the modes, which lives for as long as the report is
        // being built.
        if (modes) buckling.push_back(&*modes);
        const report::ReportInput input{model, units, done ? done->results : none, std::move(buckling)};
        auto bytes = report::build_report(input, options, progress);
        if (!bytes) return std::unexpected(bytes.error().display());
        return ExportBytes{std::move(*bytes)};
    };
    start_export(state, ExportKind::Report, *path, now, std::move(work));
    return ExportStep::Attempted;
}

// Blocks in wait() until the job has ended, so a caller that must not stall has to know that the
// job is finished before calling.
std::optional<ExportOutcome::Kind> take_outcome(AppState& state) {
    if (!state.export_job) return std::nullopt;
    const ExportOutcome outcome = state.export_job->wait();
    // Copied before the reset, which destroys the job that holds the path.
    const std::filesystem::path path = state.export_job->path();
    state.export_job.reset();
    switch (outcome.kind) {
        case ExportOutcome::Kind::Written: report_write(state, path, std::nullopt); break;
        case ExportOutcome::Kind::Failed:
            report_write(state, path, ExportWriteError{outcome.error, outcome.kept_existing});
            break;
        case ExportOutcome::Kind::Cancelled:
            state.messages.add(Severity::Info, "export-cancelled", {{"path", io::path_text(path)}});
            break;
    }
    return outcome.kind;
}

void stop_at_exit(AppState& state) {
    // The cancel must come before take_outcome, which would otherwise wait for the whole export to
    // run its course.
    if (state.export_job) state.export_job->cancel();
    take_outcome(state);
}

ExportCloseView export_close_view(const AppState& state) {
    ExportCloseView view;
    view.waiting = state.windows.export_close && state.windows.export_close->waiting;
    // Without a job the name is empty, so the view can still be built if the export ends while the
    // question is open.
    const std::string file = state.export_job ? state.export_job->path().filename().string() : std::string();
    view.text = i18n::tr_args(view.waiting ? "export-close-waiting" : "export-close-text", {{"file", file}});
    return view;
}

}  // namespace qv::gui::exports
