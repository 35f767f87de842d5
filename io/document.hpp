#pragma once
// The open document: the project being edited, the file it belongs to, and copies of what was
// last saved or opened, from which the unsaved-changes state follows. The model has no saved
// copy: its revision counter, which every edit raises, stands for it.

#include "io/atomic_write.hpp"
#include "io/errors.hpp"
#include "io/file_stamp.hpp"
#include "io/project.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Document {
public:
    // Takes the project over; every saved copy equals it, so the document starts clean.
    explicit Document(Project project, std::optional<std::filesystem::path> path = std::nullopt);

    Project project;
    // The file the document was opened from or last saved to; none for a new or example project.
    std::optional<std::filesystem::path> path;
    // What was at `path` when the document last read or wrote it (a stamp that does not exist:
    // no file was there), so that a save can tell whether another program changed, replaced or
    // removed the file since; none when that is not known (recovered work read no file at its
    // path, so nothing there is known to be the document's).
    std::optional<io::FileStamp> disk_stamp;
    // The recovery copy the document was recovered from, until the project is saved.
    std::optional<std::filesystem::path> recovered_from;

    // A copy of the project (the model deep-copied) for writing; the document is not changed.
    Project to_project() const { return project; }

    // Whether there are unsaved changes. `history_at_saved_position` (the edit history stands
    // where it stood at the last save) skips the revision comparison; the metadata, display
    // units, section colours, joint-through members and pinned results are always compared.
    bool is_dirty(bool history_at_saved_position) const;
    // Counts as having unsaved changes until the next save, whatever the comparisons say (a
    // project recovered from a copy is not in its file yet).
    void mark_unsaved() { marked_unsaved_ = true; }

    // Writes the project to `path` (atomic replace). On success drops the colours of sections the
    // model no longer has, remembers the path and the written file's stamp and takes the saved
    // copies: the document is clean. On failure nothing changes.
    std::expected<void, io::ProjectFileError> save_to(const std::filesystem::path& path,
                                                      const io::AtomicWriteOptions& options = {});

    std::uint64_t saved_revision() const { return saved_revision_; }

private:
    void record_saved();

    bool marked_unsaved_ = false;
    std::string saved_name_;
    std::optional<std::string> saved_description_;
    std::optional<std::string> saved_author_;
    std::uint64_t saved_revision_ = 0;
    std::map<SectionId, Rgb> saved_section_colors_;
    std::map<NodeId, MemberId> saved_joint_through_;
    std::set<HighlightKind> saved_pinned_results_;
    DisplayUnits saved_display_units_;
};

// The window title: "*" when dirty, the project name, " (file name)" when the path has a last
// component that is a file name, " — " and the note when one is given, then " — Quillvane".
std::string window_title(const Document& document, bool dirty, std::string_view note = {});

}  // namespace qv
