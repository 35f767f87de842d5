#include "gui/app/document_actions.hpp"

#include "gui/actions/recovery_copy.hpp"
#include "gui/app/app_state.hpp"
#include "gui/app/file_names.hpp"
#include "gui/app/open_save_dialogs.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"
#include "io/file_stamp.hpp"
#include "io/project_file.hpp"

#include <system_error>

extern "C" const unsigned char qv_example_project_json[];
extern "C" const unsigned long long qv_example_project_json_size;

namespace qv::gui::document_actions {
namespace {

constexpr const char* kProjectExtension = "json";

Severity severity_of(const Diagnostic& diagnostic) {
    return diagnostic.severity == DiagnosticSeverity::Error ? Severity::Error : Severity::Warning;
}

Document untitled() { return Document(Project("Untitled")); }

void log_findings(AppState& state) {
    // The findings fill the validation cache, which the Diagnostics tab reads in the next frame.
    const std::vector<Diagnostic>& findings = state.validation.refresh(state.model());
    for (const Diagnostic& finding : findings) state.messages.push(log_text(finding), severity_of(finding));
    if (findings.empty()) state.messages.add(Severity::Info, "file-validation-clean");
}

// The recovery copy becomes the document of the one file it belongs to, or a document without a
// file when that is not certain (Save then asks where the work goes). The document has read
// neither that file nor any other: it holds no stamp, so its first save asks before it replaces
// what is there.
void install_recovered(AppState& state, Project project, const std::filesystem::path& copy,
                       const RecoveryOwner& owner) {
    Document document(std::move(project), owner.project);
    document.recovered_from = copy;
    document.mark_unsaved();
    replace_project(state, std::move(document));
    // A copy where this run's copy of the project goes is this run's copy from now on: autosave
    // writes over it instead of pausing, and it goes once the project is saved.
    if (owner.project &&
        recovery_path(owner.project, state.services.temp_directory, state.services.pid) == copy)
        state.autosave.written_path = copy;
    if (owner.project)
        state.messages.add(Severity::Info, "file-recovered",
                           {{"copy", io::path_text(copy)}, {"project", io::path_text(*owner.project)}});
    else
        state.messages.add(Severity::Info, "file-recovered-untitled", {{"copy", io::path_text(copy)}});
    log_findings(state);
}

// Whether the document's file is no longer what the document last read or wrote, or is a file
// the document never read or wrote.
std::optional<SaveQuestion::Kind> disk_change(const Document& document) {
    if (!document.path) return std::nullopt;
    if (!document.disk_stamp)
        return something_exists_at(*document.path) ? std::optional(SaveQuestion::Kind::Exists) : std::nullopt;
    const auto now = io::stamp_at(*document.path);
    // When the file cannot be looked at, the write says what is wrong.
    if (!now || *now == *document.disk_stamp) return std::nullopt;
    return !now->exists && document.disk_stamp->exists ? SaveQuestion::Kind::Missing
                                                       : SaveQuestion::Kind::Changed;
}

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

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
    io::FileStamp stamp;
    auto loaded = io::load_project(path, &stamp);
    if (!loaded) {
        std::string text = i18n::tr_args(
            "file-open-failed", {{"path", io::path_text(path)}, {"error", io::to_string(loaded.error())}});
        state.messages.error(text);
        state.windows.error_text = std::move(text);
        return;
    }
    if (const std::optional<RecoveryOwner> owner = recovery_copy_owner(path)) {
        install_recovered(state, std::move(*loaded), path, *owner);
        return;
    }
    Document document(std::move(*loaded), path);
    document.disk_stamp = stamp;
    replace_project(state, std::move(document));
    const Model& model = state.model();
    state.messages.add(Severity::Info, "file-opened",
                       {{"path", io::path_text(path)},
                        {"nodes", model.nodes().size()},
                        {"members", model.members().size()}});
    log_findings(state);

    const std::filesystem::path copy = recovery_path(path, state.services.temp_directory, state.services.pid);
    if (something_exists_at(copy)) {
        state.messages.add(Severity::Warning, "file-recovery-exists", {{"path", io::path_text(copy)}});
        state.panels.bottom_tab = BottomTab::Messages;
    }
}

void announce_orphaned_copies(AppState& state) {
    const std::vector<std::filesystem::path> copies =
        orphaned_untitled_copies(state.services.temp_directory, state.services.pid);
    for (const std::filesystem::path& copy : copies)
        state.messages.add(Severity::Warning, "file-recovery-exists", {{"path", io::path_text(copy)}});
    if (!copies.empty()) state.panels.bottom_tab = BottomTab::Messages;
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

bool save_project(AppState& state, double time, std::optional<PendingAction> then) {
    if (!state.document.path) return save_project_as(state, time, then);
    if (const auto change = disk_change(state.document)) {
        state.windows.save_question = SaveQuestion{*change, *state.document.path, then};
        return false;
    }
    return write_project(state, *state.document.path, time);
}

bool save_project_as(AppState& state, double time, std::optional<PendingAction> then) {
    // Recovered work without a file goes by the name of the file its copy was named after.
    const Document& document = state.document;
    std::optional<std::string> recovered_name;
    if (document.recovered_from && !document.path)
        recovered_name = recovered_save_name(*document.recovered_from);
    const std::string name = recovered_name.value_or(default_save_name(document.project.name));
    const auto chosen =
        save_file_dialog(state.services.dialogs, i18n::tr("file-filter-name"), kProjectExtension, name);
    if (!chosen) return false;
    // The dialog asked about the name it was given; a file of the name with the extension is ours
    // to ask about.
    const std::filesystem::path path = with_default_extension(*chosen, kProjectExtension);
    if (path != *chosen && something_exists_at(path)) {
        state.windows.save_question = SaveQuestion{SaveQuestion::Kind::Exists, path, then};
        return false;
    }
    return write_project(state, path, time);
}

bool write_project(AppState& state, const std::filesystem::path& path, double time) {
    if (auto saved = state.document.save_to(path, io::AtomicWriteOptions{0666, state.services.write_calls});
        !saved) {
        // A failed save never touches the file: one at the path is as it was.
        std::error_code ignored;
        const bool kept = std::filesystem::is_regular_file(path, ignored);
        std::string error = io::to_string(saved.error());
        if (kept) error = without_trailing_stops(std::move(error));
        std::string text = i18n::tr_args(kept ? "file-save-failed-kept" : "file-save-failed",
                                         {{"path", io::path_text(path)}, {"error", error}});
        state.messages.error(text);
        state.windows.error_text = std::move(text);
        return false;
    }
    state.history.mark_saved(state.model(), time);
    state.messages.add(Severity::Info, "file-saved", {{"path", io::path_text(path)}});
    // The recovered work is in the project's file now.
    if (const std::optional<std::filesystem::path> copy =
            std::exchange(state.document.recovered_from, std::nullopt);
        copy && !same_file(*copy, path)) {
        std::error_code ignored;
        std::filesystem::remove(*copy, ignored);
        if (state.autosave.written_path == copy) state.autosave.written_path.reset();
    }
    return true;
}

void answer_save_question(AppState& state, SaveAnswer answer, WindowControl& window, double time) {
    std::optional<SaveQuestion> question = std::exchange(state.windows.save_question, std::nullopt);
    if (!question) return;
    bool written = false;
    switch (answer) {
        case SaveAnswer::Write: written = write_project(state, question->path, time); break;
        case SaveAnswer::SaveAs: written = save_project_as(state, time, question->then); break;
        case SaveAnswer::Cancel: break;
    }
    if (written && question->then) run_file_command(state, *question->then, window);
}

}  // namespace qv::gui::document_actions
