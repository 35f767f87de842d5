/*
 * Backs the service interfaces with the running process. SystemServices owns the clock,
 * environment and dialogs, and settles the temporary directory and pid once, at construction.
 * services() then hands out references to the first three and copies of the other two.
 */
#include "gui/platform/services.hpp"

#include "gui/platform/file_dialogs.hpp"

#include <chrono>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace qv::gui {

double SteadyClock::seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::optional<std::string> ProcessEnvironment::get(std::string_view name) const {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

namespace {

std::optional<std::filesystem::path> picked(const platform::DialogAnswer& answer) {
    if (answer.outcome != platform::DialogOutcome::Picked) return std::nullopt;
    return answer.path;
}

std::string request_token(std::uint64_t& requests) {
    // With pid 4711 the first request gives quillvane_4711_1 and the next quillvane_4711_2; open
    // and save share the counter.
    return "quillvane_" + std::to_string(getpid()) + "_" + std::to_string(++requests);
}

}  // namespace

std::optional<std::filesystem::path> DesktopFileDialogs::pick_open(const FileFilter& filter) {
    return picked(platform::desktop_file_dialog({false, filter, {}}, request_token(requests_)));
}

std::optional<std::filesystem::path> DesktopFileDialogs::pick_save(const FileFilter& filter,
                                                                   const std::string& default_name) {
    return picked(platform::desktop_file_dialog({true, filter, default_name}, request_token(requests_)));
}

std::filesystem::path temp_directory_from(const std::optional<std::string>& tmpdir) {
    if (!tmpdir || tmpdir->empty()) return "/tmp";
    std::error_code error;
    // The error_code overload reports failure without throwing, and the path need not exist.
    const std::filesystem::path absolute = std::filesystem::absolute(*tmpdir, error);
    if (error) return "/tmp";
    return absolute.lexically_normal();
}

// environment_ is declared before temp_directory_, so it is already constructed when TMPDIR is
// read.
SystemServices::SystemServices()
    : temp_directory_(temp_directory_from(environment_.get("TMPDIR"))),
      pid_(static_cast<std::uint32_t>(getpid())) {}

Services SystemServices::services() {
    return Services{clock_, environment_, dialogs_, temp_directory_, pid_};
}

}  // namespace qv::gui
