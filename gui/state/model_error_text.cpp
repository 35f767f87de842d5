/*
 * Turns a ModelError into a warning LogLine by choosing a message id and named arguments for its
 * kind; model_error_text then resolves that line in the current language.
 */
#include "gui/state/model_error_text.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/labels.hpp"

namespace qv::gui {

namespace messages {

namespace {
std::string entity(const EntityRef& ref) { return state::entity_name(ref.kind, ref.id); }
}  // namespace

panels::LogLine model_error_line(const ModelError& error) {
    using Kind = ModelError::Kind;
    // Id and arguments start empty and stay so for a kind that no case handles.
    panels::LogLine line{Severity::Warning, {}, {}};
    switch (error.kind) {
        case Kind::AlreadyExists:
            line.id = "model-err-duplicate";
            line.args = {{"entity", entity(error.entity)}};
            break;
        case Kind::NotFound:
            line.id = "model-err-not-found";
            line.args = {{"entity", entity(error.entity)}};
            break;
        case Kind::InUse:
            line.id = "model-err-in-use";
            line.args = {{"entity", entity(error.entity)}, {"used_by", entity(error.used_by)}};
            break;
        case Kind::DegenerateMember:
            line.id = "model-err-degenerate";
            // This argument is named id and holds the bare number, where the other kinds pass
            // names built by entity(); the translated message must use the matching placeholder.
            line.args = {{"id", std::to_string(error.entity.id)}};
            break;
        case Kind::InvalidId:
            line.id = "model-err-invalid-id";
            line.args = {{"entity", entity(error.entity)}};
            break;
    }
    return line;
}

std::string model_error_text(const ModelError& error) { return model_error_line(error).text(); }

}  // namespace messages

}  // namespace qv::gui
