#pragma once
// The application settings and their file, settings.json in the user's configuration directory.
//
// The file is one JSON object: "appearance" (objects "light" and "dark" with the colour
// overrides of each theme), "language", "theme", "member_window_on_click", "auto_solve" and
// "nodal_load_display". It is read once at start-up (a regular file only: a named pipe or a
// device is refused as unreadable) and written only when the settings differ from what was last
// read or written, by a merge onto the file's current content and an atomic replace (temporary
// file in the same directory, flushed to the device, renamed over the old file, whose permission
// bits it keeps but for set-id and sticky bits; through a symbolic link to its target; the
// directory is flushed after). The read, merge and replace run under the exclusive lock of
// "settings.json.lock" beside the file, which stays there.

#include "gui/i18n/language.hpp"
#include "gui/shell/appearance.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct AppSettings {
    Appearance appearance;
    std::optional<i18n::Language> language;  // none: follow the system ("system" in the file)
    ThemeMode theme = ThemeMode::System;
    bool member_window_on_click = false;
    bool auto_solve = true;
    NodalLoadDisplay nodal_load_display = NodalLoadDisplay::Resultant;
};

namespace settings {

// Every field equal; dimming values compare as numbers.
bool settings_equal(const AppSettings& a, const AppSettings& b);

// QUILLVANE_CONFIG_DIR/settings.json, else XDG_CONFIG_HOME/quillvane/settings.json, else
// HOME/.config/quillvane/settings.json; a variable that is missing or empty counts as unset.
// None when no variable is set.
std::optional<std::filesystem::path> settings_path();
// The same with a getenv-like lookup.
std::optional<std::filesystem::path> settings_path_from(
    const std::function<const char*(const char*)>& get_env);

// The file text: two-space indentation, keys in declaration order, no final line feed.
std::string settings_to_json(const AppSettings& settings);

// Parses the file text. Unknown keys are skipped; a duplicate known key, a wrong value type or
// enumeration text, a JSON syntax error or trailing text is an error whose description names the
// problem and the line and column where reading stopped. Dimming values are returned as read.
std::expected<AppSettings, std::string> parse_settings(std::string_view text);

// What loading gives: the settings, and the warning for the Messages log when the file could not
// be read or is invalid (the defaults are then returned).
struct LoadedSettings {
    AppSettings settings;
    std::optional<std::string> warning;
};

// Reads the settings file at start-up. No path or no file: the defaults, silently. An
// unreadable file (also one that is not valid UTF-8) gives "settings-unreadable-file", an invalid
// one "settings-invalid-file", both translated in the thread's current language. Dimming values
// are made finite (0 otherwise) and clamped to [0, 1].
LoadedSettings load_settings_from(const std::optional<std::filesystem::path>& path);

// Writes the settings when `settings` differs from `saved_settings` (what this window last read
// or wrote) and a path is known, as a merge: the values this window changed are written onto the
// file's current content, so that another window's saved changes stay (a missing, unreadable or
// invalid file is replaced by `settings` whole). Windows that save at the same moment take turns
// through the lock file "{path}.lock" (at most 10 s of waiting; a file system without locks goes
// without), so none loses a change. On success `saved_settings` becomes a copy of
// `settings`. Returns the "settings-not-saved" warning (in the current language) on failure, when
// `saved_settings` is left as it was and the old file intact.
std::optional<std::string> save_settings_to(const std::optional<std::filesystem::path>& path,
                                            const AppSettings& settings, AppSettings& saved_settings);

}  // namespace settings
}  // namespace qv
