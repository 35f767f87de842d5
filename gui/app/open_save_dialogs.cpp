/*
 * Forwards a single-extension filter to the dialog service the caller supplies, and completes file
 * names purely as text, without touching the disk.
 */
#include "gui/app/open_save_dialogs.hpp"

#include "gui/platform/services.hpp"

namespace qv::gui {

std::optional<std::filesystem::path> open_file_dialog(FileDialogs* dialogs, const std::string& filter_name,
                                                      const std::string& extension) {
    if (!dialogs) return std::nullopt;
    return dialogs->pick_open(FileFilter{filter_name, {extension}});
}

std::optional<std::filesystem::path> save_file_dialog(FileDialogs* dialogs, const std::string& filter_name,
                                                      const std::string& extension,
                                                      const std::string& default_name) {
    if (!dialogs) return std::nullopt;
    return dialogs->pick_save(FileFilter{filter_name, {extension}}, default_name);
}

std::filesystem::path with_default_extension(const std::filesystem::path& path, std::string_view extension) {
    // Only the file name is searched, so the full stop in "a.b/model" does not count.
    const std::string name = path.filename().native();
    const std::size_t dot = name.rfind('.');
    // With extension "txt", ".model" becomes ".model.txt" because its only full stop is at
    // position 0, while "model.v2" is returned unchanged.
    if (dot != std::string::npos && dot != 0) return path;
    std::string text = path.native();
    text += '.';
    text += extension;
    return text;
}

}  // namespace qv::gui
