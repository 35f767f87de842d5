#pragma once
// Default file names built from outside text (a project name): characters that are unsafe in a
// file name on any desktop system become "_".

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
// `fallback` when that leaves nothing, followed by "." and the extension. A text too long for a
// file name of io::kFileNameMax bytes is cut before the code point that would cross the limit (and
// trimmed again), so that the extension always stays.
std::string proposed_file_name(std::string_view text, std::string_view fallback, std::string_view extension);

}  // namespace qv::gui
