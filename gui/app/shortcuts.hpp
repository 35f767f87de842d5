#pragma once
// The keyboard shortcuts: one fixed table of 24 entries, the matching rule, and the commands
// with what each does to the application state, Escape's order of closing windows included.

#include "gui/platform/keys.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace qv::gui {

struct AppState;
class WindowControl;

// The keys the shortcuts and the clipboard events look at.
inline constexpr Key kShortcutKeys[] = {
    Key::S,         Key::Z,    Key::Y,    Key::O, Key::N, Key::F5, Key::Escape, Key::Num1,
    Key::Num2,      Key::Num3, Key::Num4, Key::M, Key::B, Key::L,  Key::Q,      Key::Delete,
    Key::Backspace, Key::Home, Key::G,    Key::V, Key::C, Key::X,
};

// Held modifiers. `command` is the platform command key (Ctrl on Linux, where `ctrl` is also
// set by Ctrl); `mac_cmd` is the Mac Command key.
struct Modifiers {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool mac_cmd = false;
    bool command = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

struct KeyPress {
    Key key = Key::S;
    Modifiers modifiers;
    bool pressed = true;    // false for a release
    bool consumed = false;  // taken by a shortcut: no widget sees it
};

enum class ClipboardEvent : std::uint8_t { Copy, Paste, Cut };

// This frame's keyboard input as the shortcuts see it.
struct FrameKeys {
    std::vector<KeyPress> presses;
    std::vector<ClipboardEvent> events;
};

enum class ShortcutCommand : std::uint8_t {
    New = 0,
    Open = 1,
    Save = 2,
    SaveAs = 3,
    Solve = 4,
    Stage = 5,
    Tool = 6,
    Cancel = 7,
    DeleteSelected = 8,
    FitView = 9,
    ToggleGrid = 10,
    Toggle3d = 11,
    Undo = 12,
    Redo = 13,
    Copy = 14,
    Paste = 15,
};

struct Command {
    ShortcutCommand command = ShortcutCommand::Cancel;
    std::uint8_t argument = 0;  // the stage for Stage, the tool kind for Tool
    friend bool operator==(const Command&, const Command&) = default;
};

struct Shortcut {
    Modifiers modifiers;
    Key key = Key::S;
    Command command;
};

// The 24 entries in the order they are tried.
std::span<const Shortcut> shortcut_table();

// Whether a press matches an entry: a press of its key with every listed modifier held and the
// command key held exactly when listed (extra Alt or Shift do not prevent a match).
bool matches(const Shortcut& entry, const KeyPress& press);

// For each entry in order, consumes every matching press and appends its command once; then one
// Copy or Paste per clipboard event in event order (Cut is ignored).
std::vector<Command> shortcut_commands(FrameKeys& keys);

// The commands a text entry does not keep, for a frame in which a field holds the keyboard:
// every press of Ctrl+Shift+S, Ctrl+S, Ctrl+O, Ctrl+N and F5 is consumed and its command
// appended once, in table order. Every other key stays with the field (Ctrl+Z, Ctrl+C, letters,
// Delete, Escape), and so do the clipboard events.
std::vector<Command> entry_commands(FrameKeys& keys);

// The commands of a frame in which a button holds the keyboard: the shortcuts with the command
// key (Ctrl+Z, Ctrl+S, …) and F5, then the clipboard events, taken as shortcut_commands takes
// them. The plain keys (digits, letters, Delete, Home, Escape) stay with the button.
std::vector<Command> button_commands(FrameKeys& keys);

// Carries the commands out in order. While a blocking window is open every command but Cancel
// is dropped, and Cancel closes one window.
void run_shortcut_commands(AppState& state, std::span<const Command> commands, WindowControl& window,
                           double time);

// Escape while a blocking window is open: closes the first open one of the fixed order.
void cancel_blocking_window(AppState& state);

}  // namespace qv::gui
