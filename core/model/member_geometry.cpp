/*
 * Answers questions about a model's geometry and member stiffness from its stored objects,
 * computing each result anew. Length, direction and end points all start with nodes_of, so a
 * missing member or node gives the same error in each. Lookup failures are passed on as errors,
 * while the display name functions return a name even for an unknown id.
 */
#include "core/model/member_geometry.hpp"

#include <cmath>

namespace qv {
namespace {

// The member's two nodes, looked up in the order member, start node, end node.
struct MemberNodes {
    const Node* start;
    const Node* end;
};

// Stops at the first failed lookup, so when both nodes are missing the error names the start node.
// The pointers in the result are borrowed, not owned.
std::expected<MemberNodes, ModelError> nodes_of(const Model& model, MemberId id) {
    const auto member = model.member_by_id(id);
    if (!member) {
        return std::unexpected(member.error());
    }
    const auto start = model.node_by_id((*member)->start_node);
    if (!start) {
        return std::unexpected(start.error());
    }
    const auto end = model.node_by_id((*member)->end_node);
    if (!end) {
        return std::unexpected(end.error());
    }
    return MemberNodes{*start, *end};
}

double length_between(const MemberNodes& nodes) {
    // hypot avoids the overflow or underflow that squaring very large or very small differences
    // could cause.
    return std::hypot(nodes.end->x - nodes.start->x, nodes.end->y - nodes.start->y);
}

}  // namespace

double geometry::distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::expected<double, ModelError> Model::member_length(MemberId id) const {
    const auto nodes = nodes_of(*this, id);
    if (!nodes) {
        return std::unexpected(nodes.error());
    }
    const double length = length_between(*nodes);
    // Zero passes as a valid length here, unlike in member_direction. Only NaN or infinity is
    // refused.
    if (!std::isfinite(length)) {
        return std::unexpected(ModelError::degenerate_member(id));
    }
    return length;
}

std::expected<Vec2, ModelError> Model::member_direction(MemberId id) const {
    const auto nodes = nodes_of(*this, id);
    if (!nodes) {
        return std::unexpected(nodes.error());
    }
    const double length = length_between(*nodes);
    // Zero is refused as well, because the length is the divisor below. Nodes at (0, 0) and (3, 4)
    // give length 5 and direction (0.6, 0.8).
    if (!(std::isfinite(length) && length > 0.0)) {
        return std::unexpected(ModelError::degenerate_member(id));
    }
    return Vec2{(nodes->end->x - nodes->start->x) / length, (nodes->end->y - nodes->start->y) / length};
}

std::expected<EndPoints, ModelError> Model::member_end_points(MemberId id) const {
    const auto nodes = nodes_of(*this, id);
    if (!nodes) {
        return std::unexpected(nodes.error());
    }
    // Coordinates are returned as stored, without a test for finite values or for distinct ends.
    return EndPoints{{nodes->start->x, nodes->start->y}, {nodes->end->x, nodes->end->y}};
}

std::vector<MemberId> Model::members_at_node(NodeId node) const {
    std::vector<MemberId> ids;
    for (const auto& [id, member] : members()) {
        // One test covers both ends, so a member that starts and ends at this node is listed once.
        // Each call scans all members.
        if (member.start_node == node || member.end_node == node) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::optional<BoundingBox> Model::bounding_box() const {
    std::optional<BoundingBox> box;
    for (const auto& [id, node] : nodes()) {
        // A single non-finite coordinate voids the whole box. An empty model also returns no box,
        // so the caller cannot tell the two cases apart from the result.
        if (!std::isfinite(node.x) || !std::isfinite(node.y)) {
            return std::nullopt;
        }
        if (!box) {
            // The first node sets both corners, so no artificial starting limits are needed and a
            // single node gives a box of zero size.
            box = BoundingBox{{node.x, node.y}, {node.x, node.y}};
            continue;
        }
        box->min.x = std::min(box->min.x, node.x);
        box->min.y = std::min(box->min.y, node.y);
        box->max.x = std::max(box->max.x, node.x);
        box->max.y = std::max(box->max.y, node.y);
    }
    return box;
}

bool Model::is_axial_bar(const Member& member) const {
    if (member.member_type == MemberType::Truss2d) {
        return true;
    }
    if (!member.releases.is_pinned_pinned()) {
        return false;
    }
    const auto section = section_by_id(member.section_id);
    // A member pinned at both ends counts only if its section's bending inertia is exactly zero. A
    // missing section gives false, not an error.
    return section && (*section)->bending_inertia() == 0.0;
}

std::expected<SectionStiffness, EntityRef> Model::member_stiffness(const Member& member) const {
    const auto material = material_by_id(member.material_id);
    if (!material) {
        return std::unexpected(material.error().entity);
    }
    const auto section = section_by_id(member.section_id);
    if (!section) {
        return std::unexpected(section.error().entity);
    }
    auto stiffness = (*section)->effective_stiffness(**material, *this);
    if (!stiffness) {
        // The error here is an id, and its type selects the EntityRef::of overload and so the kind
        // that is reported.
        return std::unexpected(EntityRef::of(stiffness.error()));
    }
    // The explicit move is needed because the returned value is only a part of the local object,
    // which would otherwise be copied.
    return std::move(*stiffness);
}

std::string Model::node_display_name(NodeId id) const {
    const auto it = nodes().find(id);
    if (it != nodes().end()) {
        return it->second.display_name();
    }
    // A blank node carrying only the id goes through the same display_name, so the naming rule
    // stays in one place.
    Node unknown;
    unknown.id = id;
    return unknown.display_name();
}

std::string Model::member_display_name(MemberId id) const {
    const auto it = members().find(id);
    if (it != members().end()) {
        return it->second.display_name();
    }
    Member unknown;
    unknown.id = id;
    return unknown.display_name();
}

}  // namespace qv
