#include "gui/app/document_actions.hpp"

#include "gui/actions/recovery_copy.hpp"
#include "gui/app/app_state.hpp"
#include "gui/app/file_names.hpp"
#include "gui/app/open_save_dialogs.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"
#include "io/project_file.hpp"

extern "C" const unsigned char qv_example_project_json[];
extern "C" const unsigned long long qv_example_project_json_size;

namespace qv::gui::document_actions {
namespace {

constexpr const char* kProjectExtension = "json";

Severity severity_of(const Diagnostic& diagnostic) {
    return diagnostic.severity == DiagnosticSeverity::Error ? Severity::Error : Severity::Warning;
}

Document untitled() { return Document(Project("Untitled")); }

void open_example(AppState& state) {
    auto loaded = io::load_project_text(example_project_text());
    if (!loaded) {
        state.messages.add(Severity::Error, "file-example-failed",
                           {{"error", io::to_string(loaded.error())}});
        return;
    }
    replace_project(state, Document(std::move(*loaded)));
    state.messages.add(Severity::Info, "file-example-opened", {{"name", state.document.project.name}});
}

}  // namespace

std::string_view example_project_text() {
    return {reinterpret_cast<const char*>(qv_example_project_json),
            static_cast<std::size_t>(qv_example_project_json_size)};
}

std::string default_save_name(std::string_view project_name) {
    return proposed_file_name(project_name, "Untitled", kProjectExtension);
}

void run_file_command(AppState& state, PendingAction action, WindowControl& window) {
    switch (action) {
        case PendingAction::New:
            replace_project(state, untitled());
            state.messages.add(Severity::Info, "file-new-project");
            break;
        case PendingAction::Open:
            if (auto path =
                    open_file_dialog(state.services.dialogs, i18n::tr("file-filter-name"), kProjectExtension))
                open_project_path(state, *path);
            break;
        case PendingAction::OpenExample: open_example(state); break;
        case PendingAction::Quit:
            state.close_confirmed = true;
            window.request_close();
            break;
    }
}

void open_project_path(AppState& state, const std::filesystem::path& path) {
    auto loaded = io::load_project(path);
    if (!loaded) {
        std::string text = i18n::tr_args(
            "file-open-failed", {{"path", io::path_text(path)}, {"error", io::to_string(loaded.error())}});
        state.messages.error(text);
        state.windows.error_text = std::move(text);
        return;
    }
    replace_project(state, Document(std::move(*loaded), path));
    const Model& model = state.model();
    state.messages.add(Severity::Info, "file-opened",
                       {{"path", io::path_text(path)},
                        {"nodes", model.nodes().size()},
                        {"members", model.members().size()}});
    // The findings fill the validation cache, which the Diagnostics tab reads in the next frame.
    const std::vector<Diagnostic>& findings = state.validation.refresh(model);
    for (const Diagnostic& finding : findings) state.messages.push(log_text(finding), severity_of(finding));
    if (findings.empty()) state.messages.add(Severity::Info, "file-validation-clean");

    const std::filesystem::path copy = recovery_path(path, state.services.temp_directory, state.services.pid);
    if (something_exists_at(copy)) {
        state.messages.add(Severity::Warning, "file-recovery-exists", {{"path", io::path_text(copy)}});
        state.panels.bottom_tab = BottomTab::Messages;
    }
}

void replace_project(AppState& state, Document document) {
    clear_autosave(state.autosave);
    state.document = std::move(document);
    state.history.reset(state.model());
    state.clipboard.reset();
    state.pending_pick.reset();
    state.paste_count = 0;
    state.windows.export_svg_window.reset();
    state.selection.clear();
    state.panels.member_window = MemberWindowState{};
    tool_state::reset_for_new_project(state.tools);
    // A drag of the old document's load must not write into the new one.
    state.tools.load_drag.reset();
    state.stage = WorkflowStage::Geometry;
    state.windows.editors.close_all();
    state.analysis = AnalysisNotRun{};
    state.buckling = BucklingEmpty{};
    state.validation = ValidationCache{};
    state.view.results_view = ResultsViewSettings{};
    reset_view_for_new_project(state.view);
    state.view3d_cache.clear();
    state.results_tab_state = results_tab::ResultsTabState{};
    state.highlight_captions.clear();
    state.inspector.notice.reset();
    // Replies for the old document, also those of an equal revision, are never installed.
    state.auto_solver.forget_document();
}

bool save_project(AppState& state, double time) {
    if (state.document.path) return write_project(state, *state.document.path, time);
    return save_project_as(state, time);
}

bool save_project_as(AppState& state, double time) {
    const std::string name = default_save_name(state.document.project.name);
    const auto chosen =
        file_dialog_pick_save(state.services.dialogs, i18n::tr("file-filter-name"), kProjectExtension, name);
    if (!chosen) return false;
    return write_project(state, *chosen, time);
}

bool write_project(AppState& state, const std::filesystem::path& path, double time) {
    if (auto saved = state.document.save_to(path); !saved) {
        std::string text = i18n::tr_args(
            "file-save-failed", {{"path", io::path_text(path)}, {"error", io::to_string(saved.error())}});
        state.messages.error(text);
        state.windows.error_text = std::move(text);
        return false;
    }
    state.history.mark_saved(state.model(), time);
    state.messages.add(Severity::Info, "file-saved", {{"path", io::path_text(path)}});
    return true;
}

}  // namespace qv::gui::document_actions
