/*
 * Captures the project state that recovery copies are compared by, names those copies and traces a
 * found copy back to its project. Naming and tracing share one rule, the file's stem plus a fixed
 * suffix, so a change to it affects both directions. Copies of untitled projects carry a process
 * id instead and have no owner to find.
 */
#include "gui/state/document_types.hpp"

#include "io/atomic_write.hpp"
#include "io/errors.hpp"
#include "io/utf8.hpp"

#include <string_view>
#include <system_error>

namespace qv::gui {

// The values are positional and must follow the field order of DocumentSnapshot; description and
// author share a type, so swapping them would still compile.
DocumentSnapshot snapshot_of(const Project& project) {
    return DocumentSnapshot{project.model.revision(), project.name,          project.description,
                            project.author,           project.display_units, project.section_colors,
                            project.joint_through,    project.pinned_results};
}

namespace {

constexpr std::string_view kCopySuffix = ".autosave.json";
constexpr std::string_view kUntitledPrefix = "quillvane-untitled-";

// The name of the recovery copy beside a file of this name; none when it would be too long.
std::optional<std::string> copy_name_beside(const std::filesystem::path& file_name) {
    std::string name = io::path_text(file_name.stem());
    name += kCopySuffix;
    if (name.size() > io::kFileNameMax) return std::nullopt;
    return name;
}

// What a file name says of a recovery copy: nothing (no copy's name), an untitled copy, or the
// copy of a file beside it with this stem ("p" of "p.autosave.json").
struct CopyName {
    bool untitled = false;
    // Views the string given to `read_copy_name`, which must outlive it.
    std::string_view stem;
};
std::optional<CopyName> read_copy_name(std::string_view name) {
    if (name.size() <= kCopySuffix.size() || !name.ends_with(kCopySuffix)) return std::nullopt;
    const std::string_view stem = name.substr(0, name.size() - kCopySuffix.size());
    // Only a non-empty run of digits makes an untitled copy: "quillvane-untitled-12" is one, while
    // "quillvane-untitled-a" is read as an ordinary stem.
    if (stem.starts_with(kUntitledPrefix)) {
        const std::string_view digits = stem.substr(kUntitledPrefix.size());
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos)
            return CopyName{true, {}};
    }
    return CopyName{false, stem};
}

}  // namespace

std::filesystem::path recovery_path(const std::optional<std::filesystem::path>& project_path,
                                    const std::filesystem::path& temp_directory, std::uint64_t pid) {
    const auto untitled = [&] {
        return temp_directory /
               (std::string(kUntitledPrefix) + std::to_string(pid) + std::string(kCopySuffix));
    };
    if (!project_path) return untitled();
    const std::filesystem::path name = project_path->filename();
    // A path ending in a separator has no file name: "/work/" gives "/work/project.autosave.json".
    if (name.empty() || name == "." || name == "..")
        return *project_path / ("project" + std::string(kCopySuffix));
    if (const std::optional<std::string> copy = copy_name_beside(name))
        return project_path->parent_path() / *copy;
    return untitled();
}

std::optional<RecoveryOwner> recovery_copy_owner(const std::filesystem::path& copy) {
    const std::string name = copy.filename().native();
    const std::optional<CopyName> read = read_copy_name(name);
    if (!read) return std::nullopt;
    if (read->untitled) return RecoveryOwner{};
    // Any doubt leaves the work without a file: saving it then asks where it goes.
    const std::filesystem::path dir = copy.parent_path();
    std::error_code error;
    std::filesystem::directory_iterator entry(dir.empty() ? std::filesystem::path(".") : dir, error);
    std::optional<std::filesystem::path> owner;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path file_name = entry->path().filename();
        // Each file is put through the naming rule instead of guessing an extension, so "p.json"
        // and "p.txt" both match "p.autosave.json". The copy does not match itself, as its own
        // copy would be "p.autosave.autosave.json". A name too long for a copy yields none, which
        // is unequal as well.
        if (copy_name_beside(file_name) != name) continue;
        std::error_code unknown;  // what cannot be looked at counts as a file
        if (entry->is_directory(unknown)) continue;
        if (owner) return RecoveryOwner{};
        owner = dir / file_name;
    }
    // A scan that broke off may have missed a second match, so an owner found before the error is
    // discarded.
    if (error) return RecoveryOwner{};
    return RecoveryOwner{std::move(owner)};
}

std::optional<std::string> recovered_save_name(const std::filesystem::path& copy) {
    const std::string name = copy.filename().native();
    const std::optional<CopyName> read = read_copy_name(name);
    if (!read || read->untitled) return std::nullopt;
    return io::utf8::lossy(read->stem) + ".json";
}

void clear_autosave(AutosaveState& autosave) {
    // Only this run's own copy is deleted; the file at `paused_path` belongs to another run and is
    // merely forgotten.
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
