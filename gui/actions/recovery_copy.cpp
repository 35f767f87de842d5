#include "gui/actions/recovery_copy.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/logging/logging.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/messages.hpp"
#include "io/project_file.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <system_error>

namespace qv::gui {

bool something_exists_at(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

std::optional<double> autosave_step(AutosaveState& autosave, const Document& document, bool dirty, double now,
                                    const DocumentServices& services, Messages& messages) {
    if (!autosave.enabled || !dirty) {
        clear_autosave(autosave);
        return std::nullopt;
    }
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
    autosave.deadline = now + autosave.interval;

    const std::filesystem::path path = recovery_path(document.path, services.temp_directory, services.pid);
    if (autosave.written_path && *autosave.written_path != path) {
        clear_autosave(autosave);
        autosave.deadline = now + autosave.interval;
    }
    if (!autosave.written_path && something_exists_at(path)) {
        if (autosave.paused_path != path) {
            autosave.paused_path = path;
            messages.warning(i18n::tr_args("file-autosave-paused", {{"path", io::path_text(path)}}));
        }
        return wait();
    }

    autosave.paused_path.reset();
    if (auto saved = io::save_project(path, document.to_project(), kRecoveryCopyMode); !saved) {
        messages.warning(i18n::tr_args("file-autosave-failed",
                                       {{"error", without_trailing_stops(io::to_string(saved.error()))}}));
        return wait();
    }
    autosave.written_path = path;
    autosave.last_snapshot = std::move(snapshot);
    autosave.deadline.reset();
    logging::get("quillvane::app::files")->debug("autosaved to {}", io::path_text(path));
    return std::nullopt;
}

}  // namespace qv::gui
