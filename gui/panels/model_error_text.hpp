#pragma once
// Translated names of model objects and texts of model errors.

#include "core/model/ids.hpp"
#include "core/model/model_error.hpp"
#include "gui/panels/log_line.hpp"

#include <string>

namespace qv::gui {

namespace state {
// "node 3", "support at node 5", ... in the current language (`entity-node`, ..., with `$id`).
std::string entity_name(EntityKind kind, std::uint64_t id);
inline std::string entity_name(const EntityRef& ref) { return entity_name(ref.kind, ref.id); }
}  // namespace state

namespace messages {
// The `model-err-` message of the error with its arguments (objects named by `entity_name`),
// as a warning.
panels::LogLine model_error_line(const ModelError& error);
// Its text in the current language.
std::string model_error_text(const ModelError& error);
}  // namespace messages

}  // namespace qv::gui
