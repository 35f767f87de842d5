/*
 * Builds the wording for kinds, references and model errors. Each function builds on the one
 * before: an error's text starts from its entity's text, which joins the kind's wording to the
 * number. Node 3 thus reads "node 3", and its NotFound error reads "node 3 does not exist".
 */
#include "core/model/ids.hpp"

#include "core/model/model_error.hpp"

namespace qv {

std::string_view entity_kind_text(EntityKind kind) {
    switch (kind) {
        case EntityKind::Node: return "node";
        case EntityKind::Member: return "member";
        case EntityKind::Material: return "material";
        case EntityKind::Section: return "section";
        case EntityKind::MemberProfile: return "member profile";
        case EntityKind::Support: return "support at node";
        case EntityKind::LoadCase: return "load case";
        case EntityKind::NodalLoad: return "nodal load";
        case EntityKind::MemberLoad: return "member load";
        case EntityKind::LoadCombination: return "load combination";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new kind has no text.
    return "object";
}

std::string to_string(const EntityRef& ref) {
    std::string text(entity_kind_text(ref.kind));
    text += ' ';
    text += std::to_string(ref.id);
    return text;
}

std::string to_string(const ModelError& error) {
    const std::string entity = to_string(error.entity);
    switch (error.kind) {
        case ModelError::Kind::AlreadyExists: return entity + " already exists";
        case ModelError::Kind::NotFound: return entity + " does not exist";
        case ModelError::Kind::InUse:
            return entity + " cannot be removed: it is used by " + to_string(error.used_by);
        case ModelError::Kind::DegenerateMember:
            // Writes "member" itself, so this text does not depend on entity.kind.
            return "member " + std::to_string(error.entity.id) + " has zero or non-finite length";
        case ModelError::Kind::InvalidId: return entity + " has invalid ID 0; IDs must be positive integers";
    }
    return entity;
}

}  // namespace qv
