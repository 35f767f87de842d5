/*
 * Splits a member into equal parts, adding the nodes between them and sharing its loads out among
 * the parts. All checks on count, length and nodes in the way come first; the edit then runs on a
 * copy of the model that replaces the original at the very end, so a failure at any step leaves
 * the caller's model as it was. The order matters: nodes must exist before the parts that use
 * them, and parts before the loads that refer to them.
 */
#include "core/model/split.hpp"

#include <cmath>

#include "core/model/load_placement.hpp"
#include "core/units/number_text.hpp"

namespace qv {
namespace {

// Serves both as the shortest allowed part and as the distance at which a node counts as being on
// a split point.
constexpr double kSplitTolerance = 1e-9;  // m

}  // namespace

std::string to_string(const SplitError& e) {
    using K = SplitError::Kind;
    switch (e.kind) {
        case K::Model: return to_string(e.model);
        case K::PartCount: return "a member is split into 2 to 100 parts, not " + std::to_string(e.count);
        case K::TooShort:
            return "member " + to_string(e.member) + " is too short to split: parts of " +
                   text::plain(e.part_length) + " m";
        case K::NodeInTheWay:
            return "node " + to_string(e.node) + " lies where member " + to_string(e.member) +
                   " would be split";
    }
    return {};
}

std::expected<MemberSplit, SplitError> split_member(Model& model, MemberId member_id, std::uint32_t n) {
    if (n < kMinSplitParts || n > kMaxSplitParts) return std::unexpected(SplitError::part_count(n));
    const auto wrap = [](const ModelError& e) { return std::unexpected(SplitError::wrap(e)); };

    const auto points = model.member_end_points(member_id);
    if (!points) return wrap(points.error());
    const auto length = model.member_length(member_id);
    if (!length) return wrap(length.error());
    const double part_length = *length / double(n);
    // NaN needs its own test, since comparing it with the tolerance is false and would let it
    // through.
    if (std::isnan(part_length) || part_length <= kSplitTolerance)
        return std::unexpected(SplitError::too_short(member_id, part_length));

    const Vec2 p0 = points->start;
    const Vec2 p1 = points->end;
    std::vector<Vec2> places;
    for (std::uint32_t k = 1; k < n; ++k) {
        // Each place is taken from the start rather than from its predecessor, so rounding does
        // not build up. Four parts of a 6 m member split at 1.5, 3 and 4.5 m.
        const double t = double(k) / double(n);
        places.push_back({p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t});
    }
    for (const Vec2& p : places)
        for (const auto& [id, node] : model.nodes())
            if (std::hypot(node.x - p.x, node.y - p.y) <= kSplitTolerance)
                return std::unexpected(SplitError::node_in_the_way(member_id, id));

    // The edit, on a copy that replaces the model only when every step succeeded.
    Model copy = model;
    // Copied by value, because replacing the member below would otherwise change the template for
    // the later parts.
    const Member member = **copy.member_by_id(member_id);
    MemberSplit result;

    // Ends up with n + 1 nodes in order along the member; part i runs from chain[i] to chain[i +
    // 1].
    std::vector<NodeId> chain{member.start_node};
    for (const Vec2& p : places) {
        Node node;
        node.id = copy.next_node_id();
        node.x = p.x;
        node.y = p.y;
        const NodeId id = node.id;
        if (auto r = copy.add_node(std::move(node)); !r) return wrap(r.error());
        chain.push_back(id);
        result.new_nodes.push_back(id);
    }
    chain.push_back(member.end_node);

    for (std::uint32_t i = 0; i < n; ++i) {
        Member part = member;
        part.start_node = chain[i];
        part.end_node = chain[i + 1];
        part.bow_imperfection = 0.0;
        // The new joints are rigid: only the outer ends of the first and last part keep the
        // member's releases.
        part.releases = {};
        if (i == 0) part.releases.start = member.releases.start;
        if (i + 1 == n) part.releases.end = member.releases.end;
        // The first part keeps the old member id, the others get new ones. result.members stays in
        // part order, as the loads below use it as an index.
        if (i == 0) {
            if (auto r = copy.replace_member(std::move(part)); !r) return wrap(r.error());
            result.members.push_back(member_id);
        } else {
            part.id = copy.next_member_id();
            result.members.push_back(part.id);
            if (auto r = copy.add_member(std::move(part)); !r) return wrap(r.error());
        }
    }

    // Collected beforehand because the next loop adds, replaces and removes loads, which must not
    // happen while iterating over them.
    std::vector<MemberLoad> loads;
    for (const auto& [id, load] : copy.member_loads())
        if (load.member_id == member_id) loads.push_back(load);
    for (const MemberLoad& load : loads) {
        const auto pieces = member_load::restrict_to_part(load.kind, n, part_length);
        if (pieces.empty()) {
            if (auto r = copy.remove_member_load(load.id); !r) return wrap(r.error());
            continue;
        }
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            MemberLoad piece = load;
            piece.member_id = result.members[pieces[p].part];
            piece.kind = pieces[p].kind;
            // The first piece keeps the load's id, and further pieces become new loads.
            if (p == 0) {
                if (auto r = copy.replace_member_load(std::move(piece)); !r) return wrap(r.error());
            } else {
                piece.id = copy.next_member_load_id();
                if (auto r = copy.add_member_load(std::move(piece)); !r) return wrap(r.error());
            }
        }
    }

    model = std::move(copy);
    return result;
}

}  // namespace qv
