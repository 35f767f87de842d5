#pragma once
// Texts of model errors, the objects named by `state::entity_name`.

#include "core/model/ids.hpp"
#include "core/model/model_error.hpp"
#include "gui/state/log_line.hpp"

#include <string>

namespace qv::gui {

namespace messages {
// The `model-err-` message of the error with its arguments (objects named by `entity_name`),
// as a warning.
panels::LogLine model_error_line(const ModelError& error);
// Its text in the current language.
std::string model_error_text(const ModelError& error);
}  // namespace messages

}  // namespace qv::gui
