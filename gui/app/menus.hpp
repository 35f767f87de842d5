#pragma once
// The menu bar's seven menus as plain entry lists built from the application state each frame,
// and what choosing an entry does. The draw side (menus_ui.cpp) paints the entries and hands a
// clicked entry back to `choose`; nothing here keeps state between frames.

#include "gui/shell/icons.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui {

struct AppState;
class WindowControl;

namespace menus {

enum class MenuId : std::uint8_t {
    File = 0,
    Edit = 1,
    Geometry = 2,
    Analysis = 3,
    View = 4,
    Settings = 5,
    Help = 6
};

// The title message and the widget id of each menu, in bar order.
struct MenuTitle {
    MenuId menu;
    const char* title_id;
    const char* widget_id;
};
std::span<const MenuTitle> menu_titles();

enum class EntryKind : std::uint8_t {
    Button,      // runs its action and closes the menu
    Check,       // a check box on a boolean; the menu stays open
    Selectable,  // shown selected when its value is current; closes the menu
    Separator,
    PasteOffset,  // the Edit menu's paste offset row
};

struct MenuEntry {
    EntryKind kind = EntryKind::Button;
    std::uint8_t action = 0;  // the menu's action code, handed back to `choose`
    std::string widget_id;    // stable, untranslated
    std::string text;         // glyph, two blanks, label; a tab and the shortcut when it has one
    bool enabled = true;
    bool checked = false;          // a check box's value, a selectable's selected state
    std::string tooltip;           // the hover text while enabled (empty: none)
    std::string disabled_tooltip;  // the hover text while disabled (empty: the enabled one)
};

// The part of an entry text before the tab, and the shortcut after it (empty without one).
std::string_view entry_label(const MenuEntry& entry);
std::string_view entry_shortcut(const MenuEntry& entry);

// The entry text of a fixed label: the glyph, two blanks, the translated label, then a tab and
// the untranslated shortcut text when one is given.
std::string menu_label(Icon icon, const char* label_id, std::string_view shortcut);

// True while a dialog, an option window or an editor window is open (the analysis settings
// window does not count): entries that change the document or run an analysis are disabled.
bool modal_open(const AppState& state);

// The entries of one menu, top to bottom.
std::vector<MenuEntry> entries(const AppState& state, MenuId menu);
// The Split, Merge and Reverse entries for the selected members; shared with the member context
// menu. `free` is the modal test's negation.
std::vector<MenuEntry> member_geometry_items(const AppState& state, bool free);

// Carries out the chosen entry (`action` of an entry of that menu) in the frame of the click.
// Disabled entries are never handed here by the draw side; `choose` checks the enabling again
// so that a stale click changes nothing. `time` is the frame's input time (s).
void choose(AppState& state, MenuId menu, std::uint8_t action, WindowControl& window, double time);

// A member geometry item chosen from the member context menu; the same enabling as in the
// Geometry menu.
void choose_member_geometry(AppState& state, std::uint8_t action);

// Action codes, for callers and tests.
enum class FileAction : std::uint8_t { New, Example, Open, Save, SaveAs, ExportSvg, ExportReport, Quit };
enum class EditAction : std::uint8_t { Undo, Redo, Copy, Paste, PasteOffset, Autosave };
enum class GeometryAction : std::uint8_t { Split, Merge, Reverse, Truss };
enum class AnalysisAction : std::uint8_t { Run, Buckling, Settings, AutoSolve };
enum class ViewAction : std::uint8_t {
    View3d,
    Fit,
    ZoomIn,
    ZoomOut,
    Grid,
    NodeLabels,
    MemberLabels,
    Dimensions,
    Callouts,
    ThemeSystem,
    ThemeLight,
    ThemeDark,
    PanelLeft,
    PanelRight,
    PanelBottom,
};
enum class SettingsAction : std::uint8_t { Settings, Units, MemberWindowOnClick };
enum class HelpAction : std::uint8_t { About };

// The first entry of a menu with that action, or null.
const MenuEntry* find_entry(const std::vector<MenuEntry>& entries, std::uint8_t action);

}  // namespace menus
}  // namespace qv::gui
