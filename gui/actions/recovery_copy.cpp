/*
 * Keeps a recovery file in step with an unsaved document, one small decision per call, and finds
 * such files left by processes that have ended. The step compares a snapshot of the project with
 * the one last written, arms a deadline on the first difference and writes once that deadline has
 * passed. What it remembers between calls lives in the caller's AutosaveState, so the same object
 * must be passed each time. The search works from the directory alone and shares no state with the
 * step.
 */
#include "gui/actions/recovery_copy.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/logging/logging.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/messages.hpp"
#include "io/atomic_write.hpp"
#include "io/project_file.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace qv::gui {

// Reads the link itself rather than its target, which is why a dangling link counts. A path whose
// information cannot be read gives false, the same answer as an absent one.
bool something_exists_at(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

std::vector<std::filesystem::path> orphaned_untitled_copies(const std::filesystem::path& temp_directory,
                                                            std::uint64_t own_pid) {
    constexpr std::string_view kPrefix = "quillvane-untitled-";
    constexpr std::string_view kSuffix = ".autosave.json";
    std::vector<std::filesystem::path> found;
    std::error_code error;
    std::filesystem::directory_iterator entries(temp_directory, error);
    if (error) return found;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().native();
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) continue;
        // The subtraction cannot wrap: the prefix holds no dot and the suffix starts with one, so
        // the two cannot overlap in a name. With 19 and 14 characters around it, a pid of 4711
        // makes a name of 37 and leaves 4.
        const std::string_view digits =
            std::string_view(name).substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        long pid = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The number must fill the whole gap: "12x" stops early and "-5" parses but is not
        // positive.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) continue;
        if (static_cast<std::uint64_t>(pid) == own_pid) continue;
        struct stat info {};
        // lstat does not follow links, so a link to a regular file is skipped too.
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (io::process_may_run(pid)) continue;
        found.push_back(entry.path());
    }
    // Directory iteration has no defined order.
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<double> autosave_step(AutosaveState& autosave, const Document& document, bool dirty, double now,
                                    const DocumentServices& services, Messages& messages) {
    if (!autosave.enabled || !dirty) {
        clear_autosave(autosave);
        return std::nullopt;
    }
    // With a deadline at 10.00 and now at 9.98, the 0.02 s left is raised to 0.05 s.
    const auto wait = [&]() -> std::optional<double> {
        if (!autosave.deadline) return std::nullopt;
        return std::max(*autosave.deadline - now, kMinAutosaveWait);
    };

    DocumentSnapshot snapshot = snapshot_of(document.project);
    if (autosave.last_snapshot == snapshot) {
        // The copy on disk is current; a deadline kept here would wake the frame for nothing.
        autosave.deadline.reset();
        return std::nullopt;
    }
    if (!autosave.deadline) {
        autosave.deadline = now + autosave.interval;
        return wait();
    }
    if (*autosave.deadline > now) return wait();
    // Moved on before the attempt, so a paused or failed write is tried again an interval later,
    // not in the next frame.
    autosave.deadline = now + autosave.interval;

    const std::filesystem::path path = recovery_path(document.path, services.temp_directory, services.pid);
    if (autosave.written_path && *autosave.written_path != path) {
        clear_autosave(autosave);
        autosave.deadline = now + autosave.interval;
    }
    // A path this run has already written is overwritten without this check.
    if (!autosave.written_path && something_exists_at(path)) {
        // Remembering the path limits the warning to one per blocked path, although the check
        // repeats every interval.
        if (autosave.paused_path != path) {
            autosave.paused_path = path;
            messages.warning(i18n::tr_args("file-autosave-paused", {{"path", io::path_text(path)}}));
        }
        return wait();
    }

    autosave.paused_path.reset();
    if (auto saved = io::save_project(path, document.to_project(),
                                      io::AtomicWriteOptions{kRecoveryCopyMode, services.write_calls});
        !saved) {
        messages.warning(i18n::tr_args("file-autosave-failed",
                                       {{"error", without_trailing_stops(io::to_string(saved.error()))}}));
        return wait();
    }
    autosave.written_path = path;
    // Stored after a successful write only; after a failure the snapshots still differ and the
    // step keeps trying.
    autosave.last_snapshot = std::move(snapshot);
    autosave.deadline.reset();
    logging::get("quillvane::app::files")->debug("autosaved to {}", io::path_text(path));
    return std::nullopt;
}

}  // namespace qv::gui
