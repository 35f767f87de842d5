#pragma once
// The native open and save dialogs as the document actions and the exports use them: one named
// extension filter, a default name when saving, no title and no starting directory.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv::gui {

class FileDialogs;

// The chosen file, or none when the user cancels (or no dialog service is given).
std::optional<std::filesystem::path> open_file_dialog(FileDialogs* dialogs, const std::string& filter_name,
                                                      const std::string& extension);
std::optional<std::filesystem::path> save_file_dialog(FileDialogs* dialogs, const std::string& filter_name,
                                                      const std::string& extension,
                                                      const std::string& default_name);

// The path with "." and the extension appended when its file name has none. A file name has an
// extension when it holds a full stop other than a leading one; the text after the last full
// stop may be empty ("model." is kept).
std::filesystem::path with_default_extension(const std::filesystem::path& path, std::string_view extension);

}  // namespace qv::gui
