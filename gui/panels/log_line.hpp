#pragma once
// One outcome for the Messages log, kept as its message id and arguments so that the panel logic
// stays free of the log itself; the caller appends `text()` with `level`.

#include "gui/i18n/i18n.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qv::gui::panels {

enum class LogLevel : std::uint8_t { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string id;                 // message id
    std::vector<i18n::TrArg> args;  // named arguments

    // The message in the current language.
    std::string text() const { return i18n::tr_args(id, args); }
};

}  // namespace qv::gui::panels
