#pragma once
// Ids of the model's objects and references to them.
//
// Each stored kind has its own id type; the types never convert into each other. The value 0 is
// invalid and never names a stored object. Ids order as integers and show as the bare number.

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

template <class Tag>
struct Id {
    std::uint64_t value = 0;

    constexpr Id() = default;
    constexpr explicit Id(std::uint64_t v) : value(v) {}

    constexpr bool valid() const { return value != 0; }
    friend constexpr auto operator<=>(Id, Id) = default;
};

using NodeId = Id<struct NodeTag>;
using MemberId = Id<struct MemberTag>;
using MaterialId = Id<struct MaterialTag>;
using SectionId = Id<struct SectionTag>;
using MemberProfileId = Id<struct MemberProfileTag>;
using LoadCaseId = Id<struct LoadCaseTag>;
using NodalLoadId = Id<struct NodalLoadTag>;
using MemberLoadId = Id<struct MemberLoadTag>;
using LoadCombinationId = Id<struct LoadCombinationTag>;

// The bare decimal number: id 12 shows as "12".
template <class Tag>
std::string to_string(Id<Tag> id) {
    return std::to_string(id.value);
}

// The kind of a model object, in this fixed order.
enum class EntityKind : std::uint8_t {
    Node,
    Member,
    Material,
    Section,
    MemberProfile,
    Support,
    LoadCase,
    NodalLoad,
    MemberLoad,
    LoadCombination,
};

// "node", "member", ..., "member profile", "support at node", ..., "load combination".
std::string_view entity_kind_text(EntityKind kind);

// A reference to one model object: its kind and its id (a support is named by its node's id).
// Orders by kind, then id.
struct EntityRef {
    EntityKind kind = EntityKind::Node;
    std::uint64_t id = 0;

    friend constexpr auto operator<=>(const EntityRef&, const EntityRef&) = default;

    static constexpr EntityRef of(NodeId id) { return {EntityKind::Node, id.value}; }
    static constexpr EntityRef of(MemberId id) { return {EntityKind::Member, id.value}; }
    static constexpr EntityRef of(MaterialId id) { return {EntityKind::Material, id.value}; }
    static constexpr EntityRef of(SectionId id) { return {EntityKind::Section, id.value}; }
    static constexpr EntityRef of(MemberProfileId id) { return {EntityKind::MemberProfile, id.value}; }
    static constexpr EntityRef of(LoadCaseId id) { return {EntityKind::LoadCase, id.value}; }
    static constexpr EntityRef of(NodalLoadId id) { return {EntityKind::NodalLoad, id.value}; }
    static constexpr EntityRef of(MemberLoadId id) { return {EntityKind::MemberLoad, id.value}; }
    static constexpr EntityRef of(LoadCombinationId id) { return {EntityKind::LoadCombination, id.value}; }
    // The support stored under the node.
    static constexpr EntityRef support(NodeId node) { return {EntityKind::Support, node.value}; }
};

// "node 3", "member profile 2", "support at node 5", ...
std::string to_string(const EntityRef& ref);

}  // namespace qv

template <class Tag>
struct std::hash<qv::Id<Tag>> {
    std::size_t operator()(qv::Id<Tag> id) const noexcept { return std::hash<std::uint64_t>{}(id.value); }
};
