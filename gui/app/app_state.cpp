#include "gui/app/app_state.hpp"

#include "analysis/run.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"
#include "io/project_file.hpp"

namespace qv::gui {
namespace {

Severity severity_of(const Diagnostic& diagnostic) {
    return diagnostic.severity == DiagnosticSeverity::Error ? Severity::Error : Severity::Warning;
}

}  // namespace

AppState AppState::create(const StartOptions& options) {
    // Messages of the settings file are formatted before the language is chosen: in English.
    i18n::set_language(i18n::Language::En);
    AppState state;
    state.document = Document(Project("Untitled"));
    state.history = EditHistory(state.model());
    state.autosave = AutosaveState{};
    state.view = ViewState{};
    state.settings_path = options.settings_path;
    state.system_language = options.system_language;

    settings::LoadedSettings loaded = settings::load_settings_from(options.settings_path);
    state.settings = loaded.settings;
    state.saved_settings = loaded.settings;
    if (loaded.warning) state.messages.warning(*loaded.warning);

    i18n::set_language(state.settings.language.value_or(options.system_language));
    state.messages.info(i18n::tr_args("app-started", {{"version", kVersion}}));

    state.view.appearance_light = state.settings.appearance.light;
    state.view.appearance_dark = state.settings.appearance.dark;

    if (options.project_path) state.open_project_path(*options.project_path);
    return state;
}

bool AppState::is_dirty() const { return document.is_dirty(history.at_saved_position(model())); }

bool AppState::blocking_window_open() const {
    const WindowsState& w = windows;
    return w.pending_action || w.error_text || w.about_open || w.settings_window_open ||
           w.units_window_open || w.split_window_open || w.truss_window || w.editors.any_open() ||
           w.export_svg_window || w.export_report_window;
}

std::string AppState::title() const { return qv::window_title(document, is_dirty()); }

void AppState::open_project_path(const std::filesystem::path& path) {
    auto loaded = io::load_project(path);
    if (!loaded) {
        std::string text = i18n::tr_args(
            "file-open-failed", {{"path", io::path_text(path)}, {"error", io::to_string(loaded.error())}});
        messages.error(text);
        windows.error_text = std::move(text);
        return;
    }
    replace_project(Document(std::move(*loaded), path));
    messages.info(i18n::tr_args("file-opened", {{"path", io::path_text(path)},
                                                {"nodes", model().nodes().size()},
                                                {"members", model().members().size()}}));
    const std::vector<Diagnostic>& findings = validation.refresh(model());
    if (findings.empty()) messages.info(i18n::tr("file-validation-clean"));
    for (const Diagnostic& finding : findings) messages.push(log_text(finding), severity_of(finding));
}

void AppState::replace_project(Document next) {
    document = std::move(next);
    history = EditHistory(model());
    auto_solver.forget_document();
    analysis = AnalysisNotRun{};
    buckling = BucklingEmpty{};
    view.results_view.buckling_mode.reset();
    validation = ValidationCache{};
    results_tab_state = results_tab::ResultsTabState{};
    highlight_captions.clear();
    selection.clear();
    inspector.notice.reset();
    pending_pick.reset();
    windows.editors.close_all();
    tool_state::reset_for_new_project(tools);
    stage = WorkflowStage::Geometry;
    reset_view_for_new_project(view);
}

void AppState::new_project() {
    if (is_dirty()) {
        windows.pending_action = PendingAction::New;
        return;
    }
    replace_project(Document(Project("Untitled")));
    messages.info(i18n::tr("file-new-project"));
}

void AppState::run_file_command(PendingAction action, WindowControl& window) {
    switch (action) {
        case PendingAction::New:
            replace_project(Document(Project("Untitled")));
            messages.info(i18n::tr("file-new-project"));
            break;
        case PendingAction::Open:
        case PendingAction::OpenExample:
            // The file dialog and the built-in example come with the document actions.
            break;
        case PendingAction::Quit:
            close_confirmed = true;
            window.request_close();
            break;
    }
}

bool AppState::save_project(double /*time*/) { return false; }

bool AppState::save_project_as(double /*time*/) { return false; }

void AppState::run_analysis() { gui::run_analysis(model(), analysis, messages, panels.bottom_tab); }

void AppState::run_buckling() {
    gui::run_buckling(model(), tools.load_case, view.results_view, buckling, messages, panels.bottom_tab);
}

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
    stage = next;
    if (next == WorkflowStage::Results) {
        const ResultsStatus status = results_status();
        if ((status == ResultsStatus::None || status == ResultsStatus::Stale) && !blocking_window_open())
            run_analysis();
    }
    return results_status();
}

void AppState::copy_selection() {
    // The internal clipboard comes with the document actions' copy and paste.
}

void AppState::finish_copy(qv::Vec2 /*base*/) {
    // The internal clipboard comes with the document actions' copy and paste.
}

void AppState::paste_clipboard(qv::Vec2 /*offset*/) {
    // The internal clipboard comes with the document actions' copy and paste.
}

void AppState::prune_missing_references() {
    const Model& m = model();
    selection::prune_missing(selection, m);
    tool_state::prune_missing(tools, m);
    windows.editors.close_orphans(m);
    std::erase_if(document.project.section_colors,
                  [&](const auto& entry) { return !m.section_by_id(entry.first); });
    std::erase_if(document.project.joint_through, [&](const auto& entry) {
        const auto member = m.member_by_id(entry.second);
        return !member || ((*member)->start_node != entry.first && (*member)->end_node != entry.first);
    });
}

void save_settings_now(AppState& state) {
    if (auto warning = settings::save_settings_to(state.settings_path, state.settings, state.saved_settings))
        state.messages.warning(*warning);
}

}  // namespace qv::gui
