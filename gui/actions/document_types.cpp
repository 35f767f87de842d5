/*
 * Names the recovery copy after the project, or after the process id when untitled, and deletes it
 * when the autosave state is cleared.
 */
#include "gui/actions/document_types.hpp"

#include <system_error>

namespace qv::gui {

std::filesystem::path recovery_path(const std::optional<std::filesystem::path>& project_path,
                                    std::uint64_t pid) {
    if (project_path && project_path->has_filename()) {
        std::filesystem::path path = *project_path;
        // For example, frame.json becomes frame.autosave.json in the same directory.
        path.replace_filename(project_path->stem().string() + ".autosave.json");
        return path;
    }
    std::error_code error;
    std::filesystem::path dir = std::filesystem::temp_directory_path(error);
    if (error) dir = "/tmp";
    return dir / ("quillvane-untitled-" + std::to_string(pid) + ".autosave.json");
}

void clear_autosave(AutosaveState& autosave) {
    if (autosave.recovery_path) {
        // With an error code, a failed removal does not throw and the state below is still reset.
        std::error_code ignored;
        std::filesystem::remove(*autosave.recovery_path, ignored);
    }
    autosave.deadline.reset();
    autosave.last_snapshot.reset();
    autosave.recovery_path.reset();
    autosave.paused_path.reset();
}

}  // namespace qv::gui
