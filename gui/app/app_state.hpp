#pragma once
// The one record of everything the running program knows, built once when the window exists
// and then changed only by the per-frame update on the UI thread. Each panel and window keeps
// its own part in a sub-record; panels receive borrowed parts for one call.

#include "gui/actions/auto_solve.hpp"
#include "gui/actions/edit_history.hpp"
#include "gui/actions/export_job.hpp"
#include "gui/app/export_options.hpp"
#include "gui/app/settings.hpp"
#include "gui/app/shortcuts.hpp"
#include "gui/editors/editor_windows.hpp"
#include "gui/editors/truss_window.hpp"
#include "gui/panels/details/details_state.hpp"
#include "gui/platform/services.hpp"
#include "gui/results/diagnostics_tab.hpp"
#include "gui/results/result_highlights.hpp"
#include "gui/results/results_tab.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/document_types.hpp"
#include "gui/state/member_window_state.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/pending_action.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"
#include "gui/view3d/frame.hpp"
#include "io/document.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

class WindowControl;

// The panels around the central view.
struct PanelsState {
    bool tree_open = true;
    bool inspector_open = true;
    bool bottom_open = true;
    BottomTab bottom_tab = BottomTab::Messages;
    DiagnosticsFilter diagnostics_filter;
    MemberWindowState member_window;
    // Sizes in points, kept while a panel is hidden; the shown fractions animate side panels.
    float bottom_height = 200.0f;
    float tree_width = 240.0f;
    float inspector_width = 368.0f;
    float stage_strip_height = 0.0f;  // measured content height of the stage strip
    float tree_shown = 1.0f;
    float inspector_shown = 1.0f;
    float toolbar_height = 0.0f;  // the toolbar row's height last frame (taller when it wraps)
    // Whether the user dragged a panel to its size (it then keeps it in a small window).
    bool bottom_sized = false;
    bool tree_sized = false;
    bool inspector_sized = false;
};

// A save that waits for the user's answer: the file changed or vanished on disk since the
// document read or wrote it (Ctrl+S), a file that the document never read or wrote is at its path
// (recovered work), or Save as added the extension and a file of the final name exists, which the
// file dialog could not have asked about.
struct SaveQuestion {
    enum class Kind : std::uint8_t { Changed = 0, Missing = 1, Exists = 2 };
    Kind kind = Kind::Changed;
    std::filesystem::path path;         // the file the save would write
    std::optional<PendingAction> then;  // the document action waiting for the save
};

// An export whose file name got its extension added and then met an existing file, which the
// file dialog could not have asked about. Replace lets the export window go on with the path.
struct ExportQuestion {
    ExportKind kind = ExportKind::Svg;
    std::filesystem::path path;  // the existing file the export would replace
    bool replace = false;        // answered Replace; the export window takes it
};

// A close of the window while an export runs, held back for the user's answer: wait for the
// export, stop it and close, or keep working. The unsaved changes were dealt with before.
struct ExportCloseQuestion {
    std::uint64_t revision = 0;  // the model's revision when the close was asked for
    bool waiting = false;        // answered Wait: the window closes once the export has ended
};

// The dialog and option windows.
struct WindowsState {
    std::optional<PendingAction> pending_action;  // waits for the unsaved-changes window
    std::optional<SaveQuestion> save_question;
    std::optional<ExportQuestion> export_question;
    std::optional<ExportCloseQuestion> export_close;
    std::optional<std::string> error_text;  // the error window's text
    std::optional<SvgExportDialog> export_svg_window;
    std::optional<ReportExportDialog> export_report_window;
    std::optional<TrussWindowState> truss_window;
    bool settings_window_open = false;
    bool analysis_settings_window_open = false;
    bool units_window_open = false;
    bool split_window_open = false;
    bool about_open = false;
    EditorWindows editors;
};

// A field's text entry and the document actions that wait for it. While a field holds an entry,
// the shortcuts that save, open, start a new project or solve, and the window's close request,
// have the entry commit first, as Enter would, in the frame they come in; they run once every
// panel and window of that frame was drawn.
struct EntryState {
    bool open = false;             // a text input or a button held the keyboard when the frame began
    bool button = false;           // a button, which keeps only the plain keys
    std::vector<Command> waiting;  // shortcut commands, in order
    bool close_waiting = false;    // the window's close request
    bool commit_wanted() const { return !waiting.empty() || close_waiting; }
};

// The theme inputs last applied: the appearance, the theme mode and, for "System", the desktop's
// colour scheme that was followed.
struct AppliedAppearance {
    Appearance appearance;
    ThemeMode theme = ThemeMode::System;
    bool dark = false;
};

// Where start-up finds its inputs; tests point them at temporary places.
struct StartOptions {
    std::optional<std::filesystem::path> project_path;  // raw command-line text
    std::optional<std::filesystem::path> settings_path;
    i18n::Language system_language = i18n::Language::En;
    DocumentServices services;  // file dialogs, temporary directory and process id
};

struct AppState {
    // Builds the state in its fixed order; never fails. The fonts are installed by the caller
    // before.
    static AppState create(const StartOptions& options);

    EditHistory history;
    AutosaveState autosave;
    ViewState view;
    ToolState tools;
    Selection selection;
    WorkflowStage stage = WorkflowStage::Geometry;
    AutoSolver auto_solver;
    BucklingState buckling;
    AnalysisState analysis;
    ValidationCache validation;
    results_tab::ResultsTabState results_tab_state;
    result_highlights::HighlightDeck highlight_deck;
    result_highlights::CaptionCache highlight_captions;  // cleared with every new document
    Document document{Project("Untitled")};
    Messages messages;
    std::string window_title;
    std::optional<CopySet> clipboard;
    std::optional<PendingPick> pending_pick;
    std::optional<SelectionItem> context_target;       // the canvas context menu's object
    std::optional<std::string> system_clipboard_text;  // put on the system clipboard by the frame
    DocumentServices services;
    AppSettings settings;
    AppSettings saved_settings;
    std::optional<std::filesystem::path> settings_path;
    i18n::Language system_language = i18n::Language::En;
    qv::Vec2 paste_offset{1.0, 1.0};  // m
    std::uint32_t paste_count = 0;
    std::optional<AppliedAppearance> applied_appearance;
    bool close_confirmed = false;
    PanelsState panels;
    InspectorState inspector;
    WindowsState windows;
    EntryState entry;
    viewport3d::View3dCache view3d_cache;   // the 3D view's scenes, kept while their inputs stay
    std::unique_ptr<ExportJob> export_job;  // the export running on its own thread, if any

    Model& model() { return document.project.model; }
    const Model& model() const { return document.project.model; }

    // Whether the document has unsaved changes, given the history's position.
    bool is_dirty() const;
    // A pending action, a save or export question, the error text, or an open About, Settings, units,
    // split, truss, export or editor window.
    bool blocking_window_open() const;
    ResultsStatus results_status() const { return gui::results_status(analysis, model()); }
    // The title for the document and its unsaved-changes state.
    std::string title() const;

    // New with unsaved changes becomes the pending action; otherwise an untitled project.
    void new_project();
    // New, Open, Open example or Quit; with unsaved changes the action waits for the
    // unsaved-changes window.
    void request_file_command(PendingAction action, WindowControl& window);
    // The Solve action: every active load case and every combination.
    void run_analysis();
    // Elastic buckling of the result source.
    void run_buckling();
    // Switches the stage with its effect on the tool; entering Results runs the analysis when
    // the results are missing or stale and no blocking window is open.
    ResultsStatus set_workflow_stage(WorkflowStage next);
    // Forgets references to objects the model no longer has: selection, tool options, editors of
    // deleted objects and the project's section colours and joint-through members.
    void prune_missing_references();
};

// Appends the settings save warning when writing fails.
void save_settings_now(AppState& state);

}  // namespace qv::gui
