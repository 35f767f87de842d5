/*
 * Tracks whether the open project differs from what was last saved, writes it to disk and builds
 * the window title. The constructor and a successful save both end in record_saved, which copies
 * the fields and the model revision that is_dirty later compares. A field compared there must also
 * be copied here, or the document would stay dirty after a save.
 */
#include "io/document.hpp"

#include "io/project_file.hpp"

#include <iterator>

namespace qv {

Document::Document(Project p, std::optional<std::filesystem::path> file)
    : project(std::move(p)), path(std::move(file)) {
    record_saved();
}

void Document::record_saved() {
    marked_unsaved_ = false;
    saved_name_ = project.name;
    saved_description_ = project.description;
    saved_author_ = project.author;
    saved_revision_ = project.model.revision();
    saved_section_colors_ = project.section_colors;
    saved_joint_through_ = project.joint_through;
    saved_pinned_results_ = project.pinned_results;
    saved_display_units_ = project.display_units;
}

bool Document::is_dirty(bool history_at_saved_position) const {
    if (marked_unsaved_) return true;
    // With the history back at its saved position, a revision that has moved on no longer means
    // changed content, so it is ignored.
    if (!history_at_saved_position && project.model.revision() != saved_revision_) return true;
    return project.name != saved_name_ || project.description != saved_description_ ||
           project.author != saved_author_ || project.display_units != saved_display_units_ ||
           project.section_colors != saved_section_colors_ || project.joint_through != saved_joint_through_ ||
           project.pinned_results != saved_pinned_results_;
}

std::expected<void, io::ProjectFileError> Document::save_to(const std::filesystem::path& target,
                                                            const io::AtomicWriteOptions& options) {
    auto saved = io::save_project(target, project, options);
    if (!saved) return std::unexpected(std::move(saved.error()));
    disk_stamp = *saved;
    const auto& sections = project.model.sections();
    // Must run before record_saved: otherwise the saved copy would keep the dropped colours and
    // the document would be dirty right after saving.
    std::erase_if(project.section_colors, [&](const auto& entry) { return !sections.contains(entry.first); });
    path = target;
    record_saved();
    return {};
}

std::string window_title(const Document& document, bool dirty, std::string_view note) {
    std::string title = dirty ? "*" : "";
    title += document.project.name;
    if (document.path) {
        const std::filesystem::path name = document.path->filename();
        // A path ending in a slash has an empty last component, so the title then shows the
        // project name alone.
        if (!name.empty() && name != "." && name != "..") {
            title += " (";
            title += io::path_text(name);
            title += ")";
        }
    }
    if (!note.empty()) {
        title += " \u2014 ";
        title += note;
    }
    title += " \u2014 Quillvane";
    return title;
}

}  // namespace qv
