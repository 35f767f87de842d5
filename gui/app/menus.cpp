/*
 * Builds each menu as a list of entries from the application state and carries out the entry that
 * was chosen. `entries` picks the builder of a menu; `choose` takes a menu and an action code,
 * builds that list again to test the enabling, and then dispatches to the handler of the menu. An
 * action code has a meaning only together with its menu, since the enums all start at 0. Entry
 * text travels as one string with a tab before the shortcut, which `entry_label` and
 * `entry_shortcut` split again. The selected-member entries have a second way in,
 * `choose_member_geometry`, with the same enabling and handler.
 */
#include "gui/app/menus.hpp"
#include "gui/app/copy_paste.hpp"
#include "gui/app/document_actions.hpp"

#include "gui/app/app_state.hpp"
#include "gui/app/bottom_panel.hpp"
#include "gui/app/exports.hpp"
#include "gui/app/frame.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/labels.hpp"
#include "gui/tools/reshape.hpp"
#include "gui/view3d/panel.hpp"

#include <array>

namespace qv::gui::menus {
namespace {

// The order here is the order in the bar. The array size has to follow the rows: with a row too
// few the code still compiles, and the last title is left with null ids.
constexpr std::array<MenuTitle, 7> kTitles{{
    {MenuId::File, "menu-file", "menu_file"},
    {MenuId::Edit, "menu-edit", "menu_edit"},
    {MenuId::Geometry, "menu-geometry", "menu_geometry"},
    {MenuId::Analysis, "menu-analysis", "menu_analysis"},
    {MenuId::View, "menu-view", "menu_view"},
    {MenuId::Settings, "menu-settings", "menu_settings"},
    {MenuId::Help, "menu-help", "menu_help"},
}};

// Codes repeat across menus: `FileAction::New`, `EditAction::Undo` and `GeometryAction::Split` are
// all 0. A code must therefore travel with its `MenuId`.
template <class A>
constexpr std::uint8_t code(A action) {
    return static_cast<std::uint8_t>(action);
}

// The kind keeps its default, `Button`, and both tooltips stay empty; callers that need something
// else change the returned entry.
template <class A>
MenuEntry button(A action, const char* widget_id, Icon icon, const char* label_id,
                 std::string_view shortcut = {}, bool enabled = true) {
    MenuEntry e;
    e.action = code(action);
    e.widget_id = widget_id;
    e.text = menu_label(icon, label_id, shortcut);
    e.enabled = enabled;
    return e;
}

// Starts as a button and then changes the kind. There is no parameter for the enabling, so check
// entries come out enabled even while a dialog is open.
template <class A>
MenuEntry check(A action, const char* widget_id, Icon icon, const char* label_id, bool value,
                std::string_view shortcut = {}) {
    MenuEntry e = button(action, widget_id, icon, label_id, shortcut);
    e.kind = EntryKind::Check;
    e.checked = value;
    return e;
}

// The action stays 0, which is also the code of a menu's first action, so searches by code have to
// skip separators as `find_entry` does.
MenuEntry separator() {
    MenuEntry e;
    e.kind = EntryKind::Separator;
    return e;
}

// Sets only the enabled tooltip. The disabled one stays as it was, and when empty it means that
// the enabled text is shown for a disabled entry too.
MenuEntry with_tooltip(MenuEntry e, const char* id) {
    e.tooltip = i18n::tr(id);
    return e;
}

// Open dialogs disable the entries except Quit, which takes no `free` test. The two exports also
// wait until no export job is present, so a second one cannot be started from here during the
// first.
std::vector<MenuEntry> file_menu(const AppState& state) {
    const bool free = !modal_open(state);
    using A = FileAction;
    return {
        button(A::New, "menu_file_new", Icon::FilePlus, "menu-file-new", "Ctrl+N", free),
        with_tooltip(button(A::Example, "menu_file_example", Icon::Sparkles, "menu-file-example", {}, free),
                     "menu-file-example-hint"),
        button(A::Open, "menu_file_open", Icon::FolderOpen, "menu-file-open", "Ctrl+O", free),
        button(A::Save, "menu_file_save", Icon::Save, "menu-file-save", "Ctrl+S", free),
        button(A::SaveAs, "menu_file_save_as", Icon::SaveAll, "menu-file-save-as", "Ctrl+Shift+S", free),
        separator(),
        button(A::ExportSvg, "menu_file_export_svg", Icon::ImageDown, "menu-file-export-svg", {},
               free && !state.export_job),
        button(A::ExportReport, "menu_file_export_report", Icon::FileText, "menu-file-export-report", {},
               free && !state.export_job),
        separator(),
        button(A::Quit, "menu_file_quit", Icon::LogOut, "menu-file-quit"),
    };
}

// Separate from `button` because the label depends on the history: `history_menu_label` receives
// one message id for a known step and one for none, together with the optional name of the step.
MenuEntry history_entry(EditAction action, const char* widget_id, Icon icon, const char* with_id,
                        const char* without_id, const std::optional<std::string>& what, const char* shortcut,
                        bool enabled) {
    MenuEntry e;
    e.action = code(action);
    e.widget_id = widget_id;
    e.text = history_menu_label(icons::glyph_text(icon), with_id, without_id, what, shortcut);
    e.enabled = enabled;
    return e;
}

std::vector<MenuEntry> edit_menu(const AppState& state) {
    const bool free = !modal_open(state);
    const EditHistory& history = state.history;
    using A = EditAction;
    // Built by hand because its kind is neither button nor check. It is enabled by default, so
    // `choose` lets its code through, and `choose_edit` then does nothing with it.
    MenuEntry offset;
    offset.kind = EntryKind::PasteOffset;
    offset.action = code(A::PasteOffset);
    offset.widget_id = "menu_edit_paste_offset";
    offset.text = i18n::tr("menu-edit-paste-offset");
    MenuEntry autosave =
        check(A::Autosave, "menu_edit_autosave", Icon::Save, "menu-edit-autosave", state.autosave.enabled);
    // Replaces the text that `check` composed with a glyph in front.
    autosave.text = i18n::tr("menu-edit-autosave");  // a plain check box
    autosave.tooltip = i18n::tr("menu-edit-autosave-hint");
    // Undo and Redo need an entry in their own list, Copy needs selected nodes or members and
    // Paste needs clipboard content; each of the four also needs `free`. The offset and autosave
    // rows stay usable while a dialog is open.
    return {
        history_entry(A::Undo, "menu_edit_undo", Icon::Undo2, "menu-edit-undo", "menu-edit-undo-empty",
                      history.newest_undo_label(), "Ctrl+Z", free && !history.undo_entries.empty()),
        history_entry(A::Redo, "menu_edit_redo", Icon::Redo2, "menu-edit-redo", "menu-edit-redo-empty",
                      history.newest_redo_label(), "Ctrl+Y", free && !history.redo_entries.empty()),
        separator(),
        button(A::Copy, "menu_edit_copy", Icon::Copy, "menu-edit-copy", "Ctrl+C",
               free && state.selection.has_nodes_or_members()),
        button(A::Paste, "menu_edit_paste", Icon::ClipboardPaste, "menu-edit-paste", "Ctrl+V",
               free && state.clipboard.has_value()),
        offset,
        separator(),
        autosave,
    };
}

// The first three entries come from the function shared with the member context menu, so both
// places keep the same texts and enabling. Truss is added here only, and needs no selection.
std::vector<MenuEntry> geometry_menu(const AppState& state) {
    const bool free = !modal_open(state);
    std::vector<MenuEntry> out = member_geometry_items(state, free);
    out.push_back(separator());
    out.push_back(
        button(GeometryAction::Truss, "menu_geometry_truss", Icon::Spline, "menu-geometry-truss", {}, free));
    return out;
}

// Only the two entries that start a calculation are tied to the modal test. The settings window
// and the automatic solving switch can be reached while a dialog is open.
std::vector<MenuEntry> analysis_menu(const AppState& state) {
    const bool free = !modal_open(state);
    using A = AnalysisAction;
    return {
        button(A::Run, "menu_analysis_run", Icon::Play, "menu-analysis-run", "F5", free),
        button(A::Buckling, "menu_analysis_buckling", Icon::Play, "menu-analysis-buckling", {}, free),
        button(A::Settings, "menu_analysis_settings", Icon::Settings, "menu-analysis-settings"),
        separator(),
        with_tooltip(check(A::AutoSolve, "menu_analysis_auto_solve", Icon::RefreshCw,
                           "menu-analysis-auto-solve", state.settings.auto_solve),
                     "toolbar-auto-solve"),
    };
}

// Checked when its own mode equals the current one, so at most one of the three theme entries is
// marked. It changes nothing itself; `choose_view` maps the three action codes to `set_theme`.
MenuEntry theme_entry(ViewAction action, const char* widget_id, ThemeMode mode, ThemeMode current) {
    MenuEntry e;
    e.kind = EntryKind::Selectable;
    e.action = code(action);
    e.widget_id = widget_id;
    e.text = theme::theme_mode_label(mode);
    e.checked = mode == current;
    return e;
}

// No entry here depends on the modal test, because these change how things are displayed and not
// the model. The check marks are read from the state on each build, so a flag changed elsewhere
// shows correctly in the next list.
std::vector<MenuEntry> view_menu(const AppState& state) {
    const ViewState& v = state.view;
    const PanelsState& p = state.panels;
    using A = ViewAction;
    return {
        check(A::View3d, "menu_view_3d", Icon::Box, "menu-view-3d", v.view_3d, "V"),
        separator(),
        button(A::Fit, "menu_view_fit", Icon::Scan, "menu-view-fit", "Home"),
        button(A::ZoomIn, "menu_view_zoom_in", Icon::ZoomIn, "menu-view-zoom-in"),
        button(A::ZoomOut, "menu_view_zoom_out", Icon::ZoomOut, "menu-view-zoom-out"),
        separator(),
        check(A::Grid, "menu_view_grid", Icon::Grid3x3, "menu-view-grid", v.show_grid, "G"),
        check(A::NodeLabels, "menu_view_node_labels", Icon::Tag, "menu-view-node-labels", v.show_node_labels),
        check(A::MemberLabels, "menu_view_member_labels", Icon::Tag, "menu-view-member-labels",
              v.show_member_labels),
        with_tooltip(check(A::Dimensions, "menu_view_dimensions", Icon::Ruler, "menu-view-dimensions",
                           v.show_dimensions),
                     "menu-view-dimensions-hint"),
        with_tooltip(
            check(A::Callouts, "menu_view_callouts", Icon::Pin, "menu-view-callouts", v.show_callouts),
            "menu-view-callouts-hint"),
        separator(),
        theme_entry(A::ThemeSystem, "menu_view_theme_system", ThemeMode::System, state.settings.theme),
        theme_entry(A::ThemeLight, "menu_view_light", ThemeMode::Light, state.settings.theme),
        theme_entry(A::ThemeDark, "menu_view_dark", ThemeMode::Dark, state.settings.theme),
        separator(),
        check(A::PanelLeft, "menu_view_panel_left", Icon::PanelLeft, "menu-view-panel-left", p.tree_open),
        check(A::PanelRight, "menu_view_panel_right", Icon::PanelRight, "menu-view-panel-right",
              p.inspector_open),
        check(A::PanelBottom, "menu_view_panel_bottom", Icon::PanelBottom, "menu-view-panel-bottom",
              p.bottom_open),
    };
}

// Like the View menu, independent of open dialogs.
std::vector<MenuEntry> settings_menu(const AppState& state) {
    using A = SettingsAction;
    return {
        button(A::Settings, "menu_view_settings", Icon::Settings, "menu-view-settings"),
        button(A::Units, "menu_view_units", Icon::Ruler, "menu-view-units"),
        separator(),
        with_tooltip(check(A::MemberWindowOnClick, "menu_view_member_window_on_click", Icon::Spline,
                           "menu-view-member-window-on-click", state.settings.member_window_on_click),
                     "menu-view-member-window-on-click-hint"),
    };
}

std::vector<MenuEntry> help_menu() {
    return {button(HelpAction::About, "menu_help_about", Icon::Info, "menu-help-about")};
}

// Builds the whole list again from the present state instead of relying on the entry that was
// drawn, which may be out of date by the time of the click. A code that is not in the menu counts
// as disabled.
bool entry_enabled(const AppState& state, MenuId menu, std::uint8_t action) {
    const std::vector<MenuEntry> list = entries(state, menu);
    const MenuEntry* entry = find_entry(list, action);
    return entry && entry->enabled;
}

// Expects that `choose` has already tested the enabling; nothing is tested again here. Only the
// two save commands use `time`.
void choose_file(AppState& state, FileAction action, WindowControl& window, double time) {
    switch (action) {
        case FileAction::New: state.new_project(); break;
        case FileAction::Example: state.request_file_command(PendingAction::OpenExample, window); break;
        case FileAction::Open: state.request_file_command(PendingAction::Open, window); break;
        case FileAction::Save: document_actions::save_project(state, time); break;
        case FileAction::SaveAs: document_actions::save_project_as(state, time); break;
        case FileAction::ExportSvg: state.windows.export_svg_window = exports::open_svg_dialog(state); break;
        case FileAction::ExportReport: state.windows.export_report_window = ReportExportDialog{}; break;
        case FileAction::Quit: state.request_file_command(PendingAction::Quit, window); break;
    }
}

void choose_edit(AppState& state, EditAction action, double time) {
    switch (action) {
        // Undo and Redo go through the request function of the toolbar, so the menu and the
        // toolbar share one path.
        case EditAction::Undo:
            perform_bar_request(state, tools::ToolbarAction::Undo, tools::ToolbarAction::None, time);
            break;
        case EditAction::Redo:
            perform_bar_request(state, tools::ToolbarAction::Redo, tools::ToolbarAction::None, time);
            break;
        case EditAction::Copy: copy_paste::copy_selection(state); break;
        case EditAction::Paste: copy_paste::begin_paste(state); break;
        case EditAction::PasteOffset: break;  // edited in place by its row
        case EditAction::Autosave: state.autosave.enabled = !state.autosave.enabled; break;
    }
}

void choose_geometry(AppState& state, GeometryAction action) {
    // Read from the selection at the time of the choice, not kept from when the menu was drawn.
    // Split and Truss do not use it: they only set window state.
    const std::vector<MemberId> members = tools::reshape::selected_members(state.selection);
    switch (action) {
        case GeometryAction::Split: state.windows.split_window_open = true; break;
        // Merge also receives the selection itself, which Reverse does not need.
        case GeometryAction::Merge:
            tools::reshape::merge_selected(state.model(), state.selection, members, state.messages);
            break;
        case GeometryAction::Reverse:
            tools::reshape::reverse_selected(state.model(), members, state.messages);
            break;
        case GeometryAction::Truss: state.windows.truss_window = TrussWindowState{}; break;
    }
}

void choose_analysis(AppState& state, AnalysisAction action) {
    switch (action) {
        case AnalysisAction::Run: state.run_analysis(); break;
        case AnalysisAction::Buckling: state.run_buckling(); break;
        case AnalysisAction::Settings: state.windows.analysis_settings_window_open = true; break;
        case AnalysisAction::AutoSolve:
            // The switch is part of the settings, so it is saved at once; the flags of the View
            // menu are flipped without a save.
            state.settings.auto_solve = !state.settings.auto_solve;
            save_settings_now(state);
            break;
    }
}

// Assigns the theme before saving, since the save takes its values from `state`.
void set_theme(AppState& state, ThemeMode mode) {
    state.settings.theme = mode;
    save_settings_now(state);  // also when it was the theme already: the save skips an unchanged file
}

// Flags are flipped, not set, so handling one click twice would undo it. Fit and zoom are passed
// on as requests on the view state. Only the theme entries save the settings.
void choose_view(AppState& state, ViewAction action) {
    ViewState& v = state.view;
    PanelsState& p = state.panels;
    switch (action) {
        case ViewAction::View3d: v.view_3d = !v.view_3d; break;
        case ViewAction::Fit: viewport3d::request_view_fit(v); break;
        case ViewAction::ZoomIn: viewport3d::request_view_zoom(v, viewport3d::kZoomInStep); break;
        case ViewAction::ZoomOut: viewport3d::request_view_zoom(v, viewport3d::kZoomOutStep); break;
        case ViewAction::Grid: v.show_grid = !v.show_grid; break;
        case ViewAction::NodeLabels: v.show_node_labels = !v.show_node_labels; break;
        case ViewAction::MemberLabels: v.show_member_labels = !v.show_member_labels; break;
        case ViewAction::Dimensions: v.show_dimensions = !v.show_dimensions; break;
        case ViewAction::Callouts: v.show_callouts = !v.show_callouts; break;
        case ViewAction::ThemeSystem: set_theme(state, ThemeMode::System); break;
        case ViewAction::ThemeLight: set_theme(state, ThemeMode::Light); break;
        case ViewAction::ThemeDark: set_theme(state, ThemeMode::Dark); break;
        case ViewAction::PanelLeft: p.tree_open = !p.tree_open; break;
        case ViewAction::PanelRight: p.inspector_open = !p.inspector_open; break;
        case ViewAction::PanelBottom: p.bottom_open = !p.bottom_open; break;
    }
}

// Opening a window sets its flag to true and does not toggle, so choosing the entry again leaves
// an open window open.
void choose_settings(AppState& state, SettingsAction action) {
    switch (action) {
        case SettingsAction::Settings: state.windows.settings_window_open = true; break;
        case SettingsAction::Units: state.windows.units_window_open = true; break;
        case SettingsAction::MemberWindowOnClick:
            state.settings.member_window_on_click = !state.settings.member_window_on_click;
            save_settings_now(state);
            break;
    }
}

}  // namespace

std::span<const MenuTitle> menu_titles() { return kTitles; }

// Without a tab, `find` returns `npos` and `substr` yields the whole text. The result points into
// `entry.text`, so the entry must outlive it and keep its text unchanged.
std::string_view entry_label(const MenuEntry& entry) {
    const std::string_view text = entry.text;
    return text.substr(0, text.find('\t'));
}

// For "Save", tab, "Ctrl+S" the tab is at 4 and the result starts at 5. The `npos` test is needed
// because `npos + 1` wraps to 0, which would return the whole label as the shortcut. The view
// points into the entry, as with `entry_label`.
std::string_view entry_shortcut(const MenuEntry& entry) {
    const std::string_view text = entry.text;
    const std::size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

// The tab is added only with a shortcut, so that `entry_shortcut` returns an empty view for
// entries without one.
std::string menu_label(Icon icon, const char* label_id, std::string_view shortcut) {
    std::string text = icons::with_icon(icon, i18n::tr(label_id));
    if (!shortcut.empty()) {
        text += '\t';
        text += shortcut;
    }
    return text;
}

bool modal_open(const AppState& state) { return state.blocking_window_open(); }

// The lists are returned by value and describe the state at the moment of the call; a later change
// of the state does not reach them.
std::vector<MenuEntry> entries(const AppState& state, MenuId menu) {
    switch (menu) {
        case MenuId::File: return file_menu(state);
        case MenuId::Edit: return edit_menu(state);
        case MenuId::Geometry: return geometry_menu(state);
        case MenuId::Analysis: return analysis_menu(state);
        case MenuId::View: return view_menu(state);
        case MenuId::Settings: return settings_menu(state);
        case MenuId::Help: return help_menu();
    }
    // Reached only with a value outside the enumerators. A new `MenuId` needs a case above, or its
    // menu comes out empty.
    return {};
}

// With no member selected all three entries are disabled, with one Split and Reverse are enabled,
// with two or more Merge as well, each provided that `free` holds. The caller passes `free`, so
// the modal test is made once for a whole menu.
std::vector<MenuEntry> member_geometry_items(const AppState& state, bool free) {
    const std::size_t n = tools::reshape::selected_members(state.selection).size();
    using A = GeometryAction;
    MenuEntry split =
        button(A::Split, "menu_geometry_split", Icon::Scissors, "menu-geometry-split", {}, free && n >= 1);
    split.disabled_tooltip = i18n::tr("menu-geometry-split-disabled");
    MenuEntry merge =
        button(A::Merge, "menu_geometry_merge", Icon::Merge, "menu-geometry-merge", {}, free && n >= 2);
    merge.tooltip = i18n::tr("menu-geometry-merge-hint");
    merge.disabled_tooltip = i18n::tr("menu-geometry-merge-disabled");
    MenuEntry reverse = button(A::Reverse, "menu_geometry_reverse", Icon::ArrowLeftRight,
                               "menu-geometry-reverse", {}, free && n >= 1);
    reverse.tooltip = i18n::tr("menu-geometry-reverse-hint");
    reverse.disabled_tooltip = i18n::tr("menu-geometry-split-disabled");
    // With the modal test alone holding, the tooltip explains nothing about the selection.
    if (!free) {
        // With one member selected and a dialog open, Split shows no tooltip, Reverse shows its
        // normal hint, and Merge keeps its explanation because a second member is still missing.
        // Split is cleared rather than copied because it has no enabled tooltip.
        if (n >= 1) split.disabled_tooltip.clear();
        if (n >= 2) merge.disabled_tooltip = merge.tooltip;
        if (n >= 1) reverse.disabled_tooltip = reverse.tooltip;
    }
    return {split, merge, reverse};
}

// The test comes first because the casts below rely on it: a code passes only if an enabled entry
// of this menu carries it, so the handlers see known action values.
void choose(AppState& state, MenuId menu, std::uint8_t action, WindowControl& window, double time) {
    if (!entry_enabled(state, menu, action)) return;
    switch (menu) {
        case MenuId::File: choose_file(state, static_cast<FileAction>(action), window, time); break;
        case MenuId::Edit: choose_edit(state, static_cast<EditAction>(action), time); break;
        case MenuId::Geometry: choose_geometry(state, static_cast<GeometryAction>(action)); break;
        case MenuId::Analysis: choose_analysis(state, static_cast<AnalysisAction>(action)); break;
        case MenuId::View: choose_view(state, static_cast<ViewAction>(action)); break;
        case MenuId::Settings: choose_settings(state, static_cast<SettingsAction>(action)); break;
        // Help has a single action, so the code is not looked at after the enabling test.
        case MenuId::Help: state.windows.about_open = true; break;
    }
}

// Searches only the three shared entries, so the Truss code is not found and does nothing here,
// although `choose_geometry` could handle it. The modal test is made at the time of the click.
void choose_member_geometry(AppState& state, std::uint8_t action) {
    const std::vector<MenuEntry> list = member_geometry_items(state, !modal_open(state));
    const MenuEntry* entry = find_entry(list, action);
    if (entry && entry->enabled) choose_geometry(state, static_cast<GeometryAction>(action));
}

// The pointer refers into `list` and is valid only while that vector lives unchanged, so callers
// keep the list in a local variable instead of passing a temporary. Separators are skipped because
// their code 0 would otherwise match a real action.
const MenuEntry* find_entry(const std::vector<MenuEntry>& list, std::uint8_t action) {
    for (const MenuEntry& e : list)
        if (e.kind != EntryKind::Separator && e.action == action) return &e;
    return nullptr;
}

}  // namespace qv::gui::menus
