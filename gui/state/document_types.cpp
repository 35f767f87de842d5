#include "gui/state/document_types.hpp"

#include "io/errors.hpp"

#include <system_error>

namespace qv::gui {

DocumentSnapshot snapshot_of(const Project& project) {
    return DocumentSnapshot{project.model.revision(), project.name,          project.description,
                            project.author,           project.display_units, project.section_colors,
                            project.joint_through,    project.pinned_results};
}

std::filesystem::path recovery_path(const std::optional<std::filesystem::path>& project_path,
                                    const std::filesystem::path& temp_directory, std::uint64_t pid) {
    if (!project_path)
        return temp_directory / ("quillvane-untitled-" + std::to_string(pid) + ".autosave.json");
    const std::filesystem::path name = project_path->filename();
    const bool names_file = !name.empty() && name != "." && name != "..";
    const std::string stem = names_file ? io::path_text(project_path->stem()) : std::string("project");
    const std::filesystem::path dir = names_file ? project_path->parent_path() : *project_path;
    return dir / (stem + ".autosave.json");
}

std::optional<RecoveryOwner> recovery_copy_owner(const std::filesystem::path& copy) {
    constexpr std::string_view kSuffix = ".autosave.json";
    constexpr std::string_view kUntitled = "quillvane-untitled-";
    const std::string name = copy.filename().native();
    if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kSuffix.size());
    if (stem.starts_with(kUntitled)) {
        const std::string_view digits = stem.substr(kUntitled.size());
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos)
            return RecoveryOwner{};
    }
    return RecoveryOwner{copy.parent_path() / (std::string(stem) + ".json")};
}

void clear_autosave(AutosaveState& autosave) {
    if (autosave.written_path) {
        std::error_code ignored;
        std::filesystem::remove(*autosave.written_path, ignored);
    }
    autosave.deadline.reset();
    autosave.last_snapshot.reset();
    autosave.written_path.reset();
    autosave.paused_path.reset();
}

}  // namespace qv::gui
