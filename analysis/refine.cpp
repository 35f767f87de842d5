/*
 * Copies a model and cuts its members into equal parts, moving their loads onto the parts.
 * subdivide_model groups the load ids by member, then calls divide for each member to be cut.
 * divide adds the inner nodes, then the parts between them, and last replaces each load by its
 * pieces, which need the part ids. The result maps every original member to its parts in order
 * from the start node.
 */
#include "analysis/refine.hpp"

#include "core/model/load_placement.hpp"

#include <cstddef>
#include <unordered_map>
#include <utility>

namespace qv::refine {
namespace {

using Edit = std::expected<void, ModelError>;

// Member load ids per member, ascending. Loads added for earlier members only name their parts
// (the divided member's own id or fresh ids), so the input model's lists stay those of the copy.
std::unordered_map<MemberId, std::vector<MemberLoadId>> loads_by_member(const Model& model) {
    std::unordered_map<MemberId, std::vector<MemberLoadId>> out;
    for (const auto& [id, load] : model.member_loads()) {
        out[load.member_id].push_back(id);
    }
    return out;
}

// Properties are copied whole, but a release stays only at the member's original ends. With count
// = 3, part 0 keeps the start release, part 2 the end release and part 1 neither; inner ends get a
// default EndRelease.
Member make_part(const Member& member, MemberId id, NodeId start, NodeId end, std::size_t index,
                 std::size_t count) {
    Member part = member;
    part.id = id;
    part.start_node = start;
    part.end_node = end;
    if (index != 0) {
        part.releases.start = EndRelease{};
    }
    if (index + 1 != count) {
        part.releases.end = EndRelease{};
    }
    return part;
}

// Divides one member of the copy into n parts and returns their ids.
std::expected<std::vector<MemberId>, ModelError> divide(Model& copy, MemberId id, std::uint32_t n,
                                                        const std::vector<MemberLoadId>* loads) {
    // A failure part way leaves the copy half divided; subdivide_model then returns the error and
    // drops the copy.
    const auto found = copy.member_by_id(id);
    if (!found) {
        return std::unexpected(found.error());
    }
    // Taken by value, because the first part later replaces this member under the same id, while
    // the other parts must still be made from the undivided one.
    const Member member = **found;
    const auto ends = copy.member_end_points(id);
    if (!ends) {
        return std::unexpected(ends.error());
    }
    const auto length = copy.member_length(id);
    if (!length) {
        return std::unexpected(length.error());
    }
    const double part_length = *length / static_cast<double>(n);
    const Vec2 s = ends->start;
    const Vec2 e = ends->end;

    std::vector<NodeId> nodes;
    nodes.reserve(n + 1);
    nodes.push_back(member.start_node);
    for (std::uint32_t j = 1; j < n; ++j) {
        // For ends (0, 0) and (8, 4) with n = 4, j = 1 gives t = 0.25 and the node (2, 1). Each
        // position comes from the ends, not the previous node, so rounding does not build up.
        const double t = static_cast<double>(j) / static_cast<double>(n);
        Node node;
        node.id = copy.next_node_id();
        node.x = t * (e.x - s.x) + s.x;
        node.y = t * (e.y - s.y) + s.y;
        if (Edit added = copy.add_node(node); !added) {
            return std::unexpected(added.error());
        }
        nodes.push_back(node.id);
    }
    nodes.push_back(member.end_node);

    std::vector<MemberId> part_ids;
    part_ids.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The first part keeps the member's id, so that id stays valid in the copy but now covers
        // only the first part_length.
        if (i == 0) {
            auto replaced = copy.replace_member(make_part(member, id, nodes[0], nodes[1], 0, n));
            if (!replaced) {
                return std::unexpected(replaced.error());
            }
            part_ids.push_back(id);
            continue;
        }
        const MemberId part_id = copy.next_member_id();
        if (Edit added = copy.add_member(make_part(member, part_id, nodes[i], nodes[i + 1], i, n)); !added) {
            return std::unexpected(added.error());
        }
        part_ids.push_back(part_id);
    }

    if (loads == nullptr) {
        return part_ids;
    }
    for (const MemberLoadId load_id : *loads) {
        auto removed = copy.remove_member_load(load_id);
        if (!removed) {
            return std::unexpected(removed.error());
        }
        // Each piece becomes a load with a fresh id but the load case and coordinate system of the
        // one removed. piece.part indexes part_ids, so these must be in order from the start.
        for (auto& piece : member_load::restrict_to_part(removed->kind, n, part_length)) {
            MemberLoad load;
            load.id = copy.next_member_load_id();
            load.load_case_id = removed->load_case_id;
            load.member_id = part_ids[piece.part];
            load.coordinate_system = removed->coordinate_system;
            load.kind = std::move(piece.kind);
            if (Edit added = copy.add_member_load(std::move(load)); !added) {
                return std::unexpected(added.error());
            }
        }
    }
    return part_ids;
}

}  // namespace

std::expected<SubdividedModel, ModelError> subdivide_model(const Model& model, std::uint32_t parts) {
    SubdividedModel out{{}, model};
    const auto loads = loads_by_member(model);
    // The input model is never edited, so walking its members is walking the list taken before
    // any change; members added to the copy are never visited.
    for (const auto& [id, member] : model.members()) {
        // This also keeps parts = 0 away from the division by n in divide. A member left whole is
        // still listed, as its own single part, so a lookup by original id works for every member.
        if (parts < 2 || model.is_axial_bar(member)) {
            out.parts.emplace_hint(out.parts.end(), id, std::vector<MemberId>{id});
            continue;
        }
        const auto it = loads.find(id);
        auto part_ids = divide(out.model, id, parts, it == loads.end() ? nullptr : &it->second);
        if (!part_ids) {
            return std::unexpected(part_ids.error());
        }
        out.parts.emplace_hint(out.parts.end(), id, std::move(*part_ids));
    }
    return out;
}

}  // namespace qv::refine
