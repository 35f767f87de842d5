/*
 * Builds the program's state at start-up and carries out the actions that reach across several of
 * its parts: file commands, solving, stage changes and dropping stale references. New and the
 * other file commands ask is_dirty first, and with unsaved changes they only record a pending
 * action in the windows record. Solving hands the model, a result slot, the message log and the
 * bottom tab to the free functions of the same name. A stage change may pick another tool and
 * start a solve, but blocking_window_open can hold that solve back.
 */
#include "gui/app/app_state.hpp"

#include "analysis/run.hpp"
#include "analysis/runnable_sets.hpp"
#include "core/version.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/app/project_maps.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"
#include "io/errors.hpp"

#include <unistd.h>

namespace qv::gui {
AppState AppState::create(const StartOptions& options) {
    // Messages of the settings file are formatted before the language is chosen: in English.
    i18n::set_language(i18n::Language::En);
    AppState state;
    state.document = Document(Project("Untitled"));
    // The history starts from the model of the document assigned just above, so these two lines
    // must keep their order; is_dirty later compares the model with the history's saved position.
    state.history = EditHistory(state.model());
    state.autosave = AutosaveState{};
    state.view = ViewState{};
    state.settings_path = options.settings_path;
    state.system_language = options.system_language;
    state.services = options.services;
    // A pid of 0 counts as not supplied and is replaced by this process's own; a caller that
    // passes another number keeps it.
    if (state.services.pid == 0) state.services.pid = static_cast<std::uint64_t>(::getpid());

    settings::LoadedSettings loaded = settings::load_settings_from(options.settings_path);
    state.settings = loaded.settings;
    // Both copies start equal; save_settings_now later hands over the pair, so edits to the
    // settings can be told from what was loaded.
    state.saved_settings = loaded.settings;
    if (loaded.warning) state.messages.warning(*loaded.warning);

    // A language stored in the settings wins over the system's. The start message and everything
    // logged below it depend on this call coming first.
    i18n::set_language(state.settings.language.value_or(options.system_language));
    state.messages.info(i18n::tr_args("app-started", {{"version", qv::kVersion}}));

    state.view.appearance_light = state.settings.appearance.light;
    state.view.appearance_dark = state.settings.appearance.dark;

    document_actions::announce_orphaned_copies(state);
    // The project is opened last, once settings, language, view and services are in place.
    if (options.project_path) document_actions::open_project_path(state, *options.project_path);
    return state;
}

bool AppState::is_dirty() const { return document.is_dirty(history.at_saved_position(model())); }

bool AppState::blocking_window_open() const {
    const WindowsState& w = windows;
    // The analysis settings window is not part of this test, so a run can start while it is open.
    return w.pending_action || w.save_question || w.export_question || w.export_close || w.error_text ||
           w.about_open || w.settings_window_open || w.units_window_open || w.split_window_open ||
           w.truss_window || w.editors.any_open() || w.export_svg_window || w.export_report_window;
}

std::string AppState::title() const {
    std::string note;
    if (document.recovered_from)
        note =
            i18n::tr_args("title-recovered", {{"file", io::path_text(document.recovered_from->filename())}});
    return qv::window_title(document, is_dirty(), note);
}

// With unsaved changes nothing is replaced or logged here: the document stays as it is, and only
// the pending action is set.
void AppState::new_project() {
    if (is_dirty()) {
        windows.pending_action = PendingAction::New;
        return;
    }
    document_actions::replace_project(*this, Document(Project("Untitled")));
    messages.info(i18n::tr("file-new-project"));
}

void AppState::request_file_command(PendingAction action, WindowControl& window) {
    if (is_dirty())
        windows.pending_action = action;
    else
        document_actions::run_file_command(*this, action, window);
}

// With no runnable set the canvas keeps its copy, yet the run is still called. The gui:: prefix is
// needed because the plain name would find this member function.
void AppState::run_analysis() {
    // The canvas's copy of the results this run replaces goes with the slot's, before the run.
    if (!analysis::runnable_sets(model()).empty())
        view.result_transition.release_for_rerun(model().revision());
    gui::run_analysis(model(), analysis, messages, panels.bottom_tab);
}

void AppState::run_buckling() {
    gui::run_buckling(model(), tools.load_case, view.results_view, buckling, messages, panels.bottom_tab);
}

// The tool changes only where it does not suit the new stage. Entering Loads in the 2D view with
// the Member tool gives MemberLoad, while Select stays Select; in the 3D view Supports and Loads
// leave the tool alone.
ResultsStatus AppState::set_workflow_stage(WorkflowStage next) {
    const ToolKind kind = tools.tool.kind;
    switch (next) {
        case WorkflowStage::Geometry:
            if (kind == ToolKind::Support || kind == ToolKind::NodalLoad || kind == ToolKind::MemberLoad)
                tools.tool = Tool::of(ToolKind::Select);
            break;
        case WorkflowStage::Supports:
            if (!view.view_3d) tools.tool = Tool::of(ToolKind::Support);
            break;
        case WorkflowStage::Loads:
            view.show_loads = true;
            if (!view.view_3d &&
                (kind == ToolKind::Node || kind == ToolKind::Member || kind == ToolKind::Support))
                tools.tool = Tool::of(ToolKind::MemberLoad);
            break;
        case WorkflowStage::Results: tools.tool = Tool::of(ToolKind::Select); break;
    }
    // The stage is set before any run and also when a blocking window prevents the run.
    stage = next;
    if (next == WorkflowStage::Results) {
        const ResultsStatus status = results_status();
        if ((status == ResultsStatus::None || status == ResultsStatus::Stale) && !blocking_window_open())
            run_analysis();
    }
    // The status is read again because the run above may have changed it.
    return results_status();
}

// The model itself is only read here; what shrinks are the records that point into it, so this
// belongs after a change that removes objects.
void AppState::prune_missing_references() {
    const Model& m = model();
    selection::prune_missing(selection, m);
    tool_state::prune_missing(tools, m);
    windows.editors.close_orphans(m);
    prune_section_colors(document.project.section_colors, m);
    prune_joint_through(document.project.joint_through, m);
}

// A failed write ends as a warning in the messages and does not stop the caller, which matters on
// exit, where this is the last step.
void save_settings_now(AppState& state) {
    if (auto warning = settings::save_settings_to(state.settings_path, state.settings, state.saved_settings))
        state.messages.warning(*warning);
}

}  // namespace qv::gui
