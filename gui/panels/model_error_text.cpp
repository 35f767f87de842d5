/*
 * Translates a rejected model change into a line for the message log. `model_error_line` picks a
 * message id by the kind of error and fills its arguments, using `entity_name` to put the objects
 * involved into words. The id and arguments stay separate until `text` is called, which
 * `model_error_text` does at once for callers that want the plain string.
 */
#include "gui/panels/model_error_text.hpp"

#include "gui/i18n/i18n.hpp"

namespace qv::gui {

namespace state {

std::string entity_name(EntityKind kind, std::uint64_t id) {
    // Each entity message takes the same single argument, so it is built once ahead of the switch.
    const i18n::TrArg args[] = {{"id", std::to_string(id)}};
    switch (kind) {
        case EntityKind::Node: return i18n::tr_args("entity-node", args);
        case EntityKind::Member: return i18n::tr_args("entity-member", args);
        case EntityKind::Material: return i18n::tr_args("entity-material", args);
        case EntityKind::Section: return i18n::tr_args("entity-section", args);
        case EntityKind::MemberProfile: return i18n::tr_args("entity-member-profile", args);
        case EntityKind::Support: return i18n::tr_args("entity-support", args);
        case EntityKind::LoadCase: return i18n::tr_args("entity-load-case", args);
        case EntityKind::NodalLoad: return i18n::tr_args("entity-nodal-load", args);
        case EntityKind::MemberLoad: return i18n::tr_args("entity-member-load", args);
        case EntityKind::LoadCombination: return i18n::tr_args("entity-load-combination", args);
    }
    // Reached only by a value outside the listed kinds, which is then worded as a node. Leaving
    // out a default lets compilers warn when a new kind has no case.
    return i18n::tr_args("entity-node", args);
}

}  // namespace state

namespace messages {

panels::LogLine model_error_line(const ModelError& error) {
    using Kind = ModelError::Kind;
    // The level is the same for every kind. The id starts empty and is set by the switch, so a new
    // kind needs a case of its own.
    panels::LogLine line{Severity::Warning, {}, {}};
    switch (error.kind) {
        case Kind::AlreadyExists:
            line.id = "model-err-duplicate";
            line.args = {{"entity", state::entity_name(error.entity)}};
            break;
        case Kind::NotFound:
            line.id = "model-err-not-found";
            line.args = {{"entity", state::entity_name(error.entity)}};
            break;
        case Kind::InUse:
            line.id = "model-err-in-use";
            // Two objects are named here: the one that was to be changed and the one that still
            // refers to it.
            line.args = {{"entity", state::entity_name(error.entity)},
                         {"used_by", state::entity_name(error.used_by)}};
            break;
        case Kind::DegenerateMember:
            line.id = "model-err-degenerate";
            // Passes the bare number as `id`, where the other cases pass a worded entity. Argument
            // names have to match the placeholders of the message.
            line.args = {{"id", std::to_string(error.entity.id)}};
            break;
        case Kind::InvalidId:
            line.id = "model-err-invalid-id";
            line.args = {{"entity", state::entity_name(error.entity)}};
            break;
    }
    return line;
}

std::string model_error_text(const ModelError& error) { return model_error_line(error).text(); }

}  // namespace messages

}  // namespace qv::gui
