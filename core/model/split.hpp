#pragma once
// Cutting a member into equal parts.

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "core/model/entities.hpp"
#include "core/model/model.hpp"
#include "core/model/model_error.hpp"

namespace qv {

inline constexpr std::uint32_t kMinSplitParts = 2;
inline constexpr std::uint32_t kMaxSplitParts = 100;

struct SplitError {
    enum class Kind : std::uint8_t {
        Model,         // `model`: NotFound of the member or a node, DegenerateMember, AlreadyExists
        PartCount,     // `count` outside 2..=100
        TooShort,      // `part_length` (m) is 1e-9 or less, or NaN
        NodeInTheWay,  // existing `node` within 1e-9 m of a new node's place
    };

    Kind kind = Kind::PartCount;
    ModelError model;
    std::uint32_t count = 0;
    MemberId member;
    double part_length = 0.0;
    NodeId node;

    static SplitError wrap(const ModelError& e) { return {Kind::Model, e, 0, {}, 0.0, {}}; }
    static SplitError part_count(std::uint32_t n) { return {Kind::PartCount, {}, n, {}, 0.0, {}}; }
    static SplitError too_short(MemberId m, double l) { return {Kind::TooShort, {}, 0, m, l, {}}; }
    static SplitError node_in_the_way(MemberId m, NodeId n) { return {Kind::NodeInTheWay, {}, 0, m, 0.0, n}; }

    friend bool operator==(const SplitError&, const SplitError&) = default;
};

// English text for logs and tests.
std::string to_string(const SplitError& error);

struct MemberSplit {
    std::vector<NodeId> new_nodes;  // from the start node towards the end node
    std::vector<MemberId> members;  // the parts from the start node; the first is the split member
    friend bool operator==(const MemberSplit&, const MemberSplit&) = default;
};

// Cuts the member into `parts` equal parts: adds the parts - 1 nodes between them (new ids,
// ascending from the start), keeps the member as the first part and adds the others with new
// ids. Every part copies the member's type, material, section, profile, theory and label, has no
// bow imperfection, and only the outer ends keep the member's releases. Each member load moves
// onto the parts it covers (the first piece keeps the load's id). Checks, in order: the part
// count, the member and its nodes, a finite length, a part length above 1e-9 m, no existing node
// within 1e-9 m of a new node. All or nothing: on any error the model, revision included, is
// unchanged; on success the revision rises by one per elementary edit.
std::expected<MemberSplit, SplitError> split_member(Model& model, MemberId member, std::uint32_t parts);

}  // namespace qv
