/*
 * Writes each message to the log and then stores it; add translates first and goes through push,
 * so both routes end the same way.
 */
#include "gui/state/messages.hpp"

#include "gui/logging/logging.hpp"

#include <spdlog/spdlog.h>

namespace qv::gui {

void Messages::push(std::string text, Severity severity) {
    const auto logger = logging::get("quillvane::messages");
    switch (severity) {
        case Severity::Info: logger->info("{}", text); break;
        case Severity::Warning: logger->warn("{}", text); break;
        case Severity::Error: logger->error("{}", text); break;
    }
    // The text is moved only now, after the logger has read it.
    entries_.push_back({std::move(text), severity});
}

void Messages::add(Severity severity, std::string_view id, std::initializer_list<i18n::TrArg> args) {
    push(i18n::tr_args(id, args), severity);
}

}  // namespace qv::gui
