#pragma once
// Composite member edits: reversing a member and merging two collinear members. Both keep the
// mechanics unchanged (releases, bow and loads are turned or moved with the member) and raise
// the revision by the number of elementary edits they perform. Positions compare with 1e-9 m.

#include <cstdint>
#include <expected>
#include <string>

#include "core/model/entities.hpp"
#include "core/model/model.hpp"
#include "core/model/model_error.hpp"

namespace qv {

namespace member_load {

// The load kind as seen from the other end of a member of length L (m). Positions p become
// max(L - p, 0); an interval [s, e] becomes [max(L - e, 0), L - s] and a linear load swaps its
// start and end intensities. Components are negated when `local` (global axes do not turn);
// a thermal gradient is always negated, a concentrated moment never. Negated zeros are +0.0.
MemberLoadKind mirrored(const MemberLoadKind& kind, bool local, double length);

}  // namespace member_load

struct MergeError {
    enum class Kind : std::uint8_t {
        Model,                // a lookup or inner edit failed: `model`
        NotAdjacent,          // the same member, or not exactly one shared node
        NodeInUse,            // the shared `node` is used by something else
        NotCollinear,         // the members do not continue each other on one line
        PropertiesDiffer,     // type, material, section, profile or (frames) theory differ
        NotRigidlyConnected,  // a member end at the shared `node` has a release
        BowImperfection,      // either member has a bow imperfection
        ThermalDiffers,       // the thermal loads of the two members do not pair up
    };

    Kind kind = Kind::NotAdjacent;
    ModelError model;  // Kind::Model only
    MemberId first;    // the caller's first member
    MemberId second;   // the caller's second member
    NodeId node;       // NodeInUse, NotRigidlyConnected

    static MergeError wrap(const ModelError& error) { return {Kind::Model, error, {}, {}, {}}; }
    static MergeError of(Kind kind, MemberId first, MemberId second, NodeId node = {}) {
        return {kind, {}, first, second, node};
    }

    friend bool operator==(const MergeError&, const MergeError&) = default;
};

// English text for logs and tests ("members 1 and 2 are not collinear").
std::string to_string(const MergeError& error);

// Swaps the member's end nodes and end releases, negates its bow imperfection and mirrors each
// of its member loads (ascending id). Errors: NotFound of the member, its start node, its end
// node; DegenerateMember when the length is not finite (a zero length is accepted). On error the
// model is unchanged. The revision rises by 1 plus the number of the member's loads.
std::expected<void, ModelError> reverse_member(Model& model, MemberId member);

// Merges `second` into `first` where they meet at a node used by nothing else; returns the id of
// the removed shared node. The first member keeps its id and record and runs between the outer
// nodes in its own direction; the second member (reversed first when it runs the other way) and
// the shared node are removed. Loads move onto the merged member; equal uniform or thermal loads
// of the same case and axes on both members become one, other uniform loads become partial ones,
// and a thermal load without a twin refuses the merge. All or nothing: on any error the model,
// revision included, is unchanged.
std::expected<NodeId, MergeError> merge_members(Model& model, MemberId first, MemberId second);

}  // namespace qv
