#pragma once
// Process-wide logging on standard output: "time level target: message".

#include <memory>
#include <string>

namespace spdlog {
class logger;
}

namespace qv::gui::logging {

// Installs the standard-output sink. The filter comes from SPDLOG_LEVEL (a bare level or
// target=level pairs separated by commas); unset or unparsable directives give "info".
// Colours are off when NO_COLOR is set to a non-empty value.
void setup();

// Whether `directives` is a valid SPDLOG_LEVEL value.
bool valid_directives(const std::string& directives);

// The logger of a target such as "quillvane" or "quillvane::i18n", created on first use.
std::shared_ptr<spdlog::logger> get(const std::string& target);

}  // namespace qv::gui::logging
