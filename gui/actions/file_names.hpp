#pragma once
// Default file names built from outside text (a project name): characters that are unsafe in a
// file name on any desktop system become "_".

#include "gui/platform/services.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv::gui {

// Copies the text with each of " * / : < > ? \ |, each control character below U+0020 and each
// of U+007F to U+009F replaced by one "_". Other characters, non-ASCII letters included, stay;
// bytes that are not valid UTF-8 are copied as they are.
std::string file_name_sanitize(std::string_view text);

// The proposed name of an export or a saved project: the trimmed, sanitised text, or
// `fallback` when that leaves nothing, followed by "." and the extension.
std::string proposed_file_name(std::string_view text, std::string_view fallback, std::string_view extension);

// The chosen path with "." and the extension appended when its file name has none (a name whose
// only full stop is its first character has none; "a." has an empty one and is kept).
std::filesystem::path with_default_extension(std::filesystem::path path, std::string_view extension);

// The save dialog with one filter of that name and extension and the default file name, then
// the extension rule above; none when cancelled or when there are no dialogs.
std::optional<std::filesystem::path> file_dialog_pick_save_path(FileDialogs* dialogs,
                                                                const std::string& filter_name,
                                                                const std::string& extension,
                                                                const std::string& default_name);

}  // namespace qv::gui
