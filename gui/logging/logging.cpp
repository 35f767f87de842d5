/*
 * Turns an environment setting into per-target log levels and hands out loggers that share one
 * console sink. The setup step makes the root logger spdlog's default, then loads the levels into
 * spdlog's registry. A later request for a target borrows the default logger's sinks and takes its
 * level from that registry, so setup has to run before the first request.
 */
#include "gui/logging/logging.hpp"

#include <spdlog/cfg/helpers.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <mutex>
#include <string_view>

namespace qv::gui::logging {
namespace {

bool valid_level(std::string_view name) {
    for (std::string_view level :
         {"trace", "debug", "info", "warn", "warning", "error", "err", "critical", "off"})
        if (name == level) return true;
    return false;
}

// An empty name fails, so "=debug" is not a valid pair.
bool valid_target(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.'))
            return false;
    return true;
}

}  // namespace

// Checks item by item: "info,quillvane=debug" gives the bare level "info", then the target
// "quillvane" with level "debug". A trailing comma leaves an empty last item, which is no level,
// so "info," is rejected as a whole.
bool valid_directives(const std::string& directives) {
    if (directives.empty()) return false;
    std::string_view rest = directives;
    while (true) {
        const auto comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        const auto eq = item.find('=');
        if (eq == std::string_view::npos) {
            if (!valid_level(item)) return false;
        } else if (!valid_target(item.substr(0, eq)) || !valid_level(item.substr(eq + 1))) {
            return false;
        }
        if (comma == std::string_view::npos) return true;
        rest.remove_prefix(comma + 1);
    }
}

void setup() {
    // Colours unless NO_COLOR is non-empty, also when standard output is a file or a pipe.
    const char* no_color = std::getenv("NO_COLOR");
    const bool colour = !(no_color && *no_color);
    auto sink = std::make_shared<spdlog::sinks::stdout_color_sink_mt>(colour ? spdlog::color_mode::always
                                                                             : spdlog::color_mode::never);
    auto root = std::make_shared<spdlog::logger>("quillvane", sink);
    root->set_pattern("%Y-%m-%dT%H:%M:%S.%fZ %^%5l%$ %n: %v", spdlog::pattern_time_type::utc);
    // This also registers the logger by name, so a request for "quillvane" finds it.
    spdlog::set_default_logger(root);
    spdlog::flush_on(spdlog::level::info);

    const char* env = std::getenv("SPDLOG_LEVEL");
    const std::string directives = env && valid_directives(env) ? std::string(env) : std::string("info");
    spdlog::cfg::helpers::load_levels(directives);
}

std::shared_ptr<spdlog::logger> get(const std::string& target) {
    // Lookup and registration share one lock: two threads could otherwise both miss the name, and
    // spdlog throws when a name is registered twice.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (auto existing = spdlog::get(target)) return existing;
    auto root = spdlog::default_logger();
    auto created = std::make_shared<spdlog::logger>(target, root->sinks().begin(), root->sinks().end());
    // initialize_logger installs the registry's formatter and level: the pattern comes after.
    spdlog::initialize_logger(created);
    created->set_pattern("%Y-%m-%dT%H:%M:%S.%fZ %^%5l%$ %n: %v", spdlog::pattern_time_type::utc);
    return created;
}

}  // namespace qv::gui::logging
