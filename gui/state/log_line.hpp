#pragma once
// One outcome for the Messages log, kept as its message id and arguments so that the panel logic
// stays free of the log itself and tests see what was said.

#include "gui/i18n/i18n.hpp"
#include "gui/state/messages.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qv::gui::panels {

struct LogLine {
    Severity severity = Severity::Info;
    std::string id;                 // message id
    std::vector<i18n::TrArg> args;  // named arguments

    // The message in the current language.
    std::string text() const { return i18n::tr_args(id, args); }
};

// Appends the line in the current language.
inline void log(Messages& messages, const LogLine& line) { messages.push(line.text(), line.severity); }

}  // namespace qv::gui::panels
