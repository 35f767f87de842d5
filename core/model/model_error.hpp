#pragma once
// The error of every model lookup and edit.

#include "core/model/ids.hpp"

#include <cstdint>
#include <string>

namespace qv {

struct ModelError {
    enum class Kind : std::uint8_t {
        AlreadyExists,     // entity
        NotFound,          // entity
        InUse,             // entity, used_by
        DegenerateMember,  // entity (kind Member)
        InvalidId,         // entity (id 0)
    };

    Kind kind = Kind::NotFound;
    // The object concerned; for DegenerateMember the member.
    EntityRef entity;
    // The first referrer found; only meaningful for InUse.
    EntityRef used_by;

    static ModelError already_exists(EntityRef e) { return {Kind::AlreadyExists, e, {}}; }
    static ModelError not_found(EntityRef e) { return {Kind::NotFound, e, {}}; }
    static ModelError in_use(EntityRef e, EntityRef user) { return {Kind::InUse, e, user}; }
    static ModelError degenerate_member(MemberId m) { return {Kind::DegenerateMember, EntityRef::of(m), {}}; }
    static ModelError invalid_id(EntityKind k) { return {Kind::InvalidId, {k, 0}, {}}; }

    // The member of a DegenerateMember error.
    MemberId member() const { return MemberId{entity.id}; }

    friend bool operator==(const ModelError&, const ModelError&) = default;
};

// English display text, for example "node 4 cannot be removed: it is used by member 7".
std::string to_string(const ModelError& error);

}  // namespace qv
