/*
 * Carries out the tools' edits on the model and words their outcomes for the log. The adding
 * commands check the request, ask the model for the next id, fill an entity and add it; an error
 * from the model is wrapped in the same refusal type as the command's own checks. A member end
 * arrives as a node id or a point, and points go through one lookup, so checking and creating
 * agree on which node a point means. Changes to several stored items are collected first and
 * applied afterwards, because the loops walk the model's own containers.
 */
#include "gui/tools/edit_commands.hpp"

#include "core/model/load_placement.hpp"
#include "core/model/member_geometry.hpp"
#include "core/units/display_units.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/labels.hpp"
#include "gui/state/messages.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::gui {
namespace tools {
namespace {

bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// The position of a member end, or why it has none.
std::expected<qv::Vec2, EditRefusal> end_position(const Model& model, const MemberStart& end) {
    qv::Vec2 p;
    if (const auto* node = std::get_if<NodeId>(&end)) {
        // The id may name a node that no longer exists; the model's own error then becomes the
        // refusal.
        const auto found = model.node_by_id(*node);
        if (!found) return std::unexpected(EditRefusal::rejected(found.error()));
        p = {(*found)->x, (*found)->y};
    } else {
        p = std::get<qv::Vec2>(end);
    }
    // Covers both kinds of end, so a stored node with a NaN coordinate is refused as well as a NaN
    // point.
    if (!finite(p.x, p.y)) return std::unexpected(EditRefusal::position_non_finite());
    return p;
}

// Looks without creating. An empty result means that the point has no node yet, which tells the
// duplicate check that no member can be attached there.
std::optional<NodeId> end_node(const Model& model, const MemberStart& end) {
    if (const auto* node = std::get_if<NodeId>(&end)) return *node;
    const qv::Vec2 p = std::get<qv::Vec2>(end);
    return node_at_point(model, p.x, p.y);
}

// The creating counterpart of `end_node`. A node id is passed on without a lookup, so
// `check_new_member` has to run first; it has already resolved the id by then.
std::expected<NodeId, EditRefusal> node_for_end(Model& model, const MemberStart& end) {
    if (const auto* node = std::get_if<NodeId>(&end)) return *node;
    const qv::Vec2 p = std::get<qv::Vec2>(end);
    const auto found = find_or_create_node(model, p.x, p.y);
    if (!found) return std::unexpected(found.error());
    return found->id;
}

// Names of the load components that say where a load sits, not how large it is. The all-zero test
// skips them, so a position component under any other name would count as load.
bool is_position(std::string_view name) { return name == "start" || name == "end" || name == "position"; }

// The node's prescribed displacement after its support changed: components only where the new
// support restrains; everything 0 after a removal.
SupportDisplacement follow_support(SupportDisplacement d, const std::optional<Support>& support) {
    // With displacements ux 0.01, uy 0.02, rz 0 and a new support that restrains only uy, the
    // result is 0, 0.02, 0.
    if (!support) return {};
    if (!support->ux) d.ux = 0.0;
    if (!support->uy) d.uy = 0.0;
    if (!support->rz) d.rz = 0.0;
    return d;
}

}  // namespace

std::string edit_refusal_text(const EditRefusal& refusal) {
    switch (refusal.kind) {
        case EditRefusal::Kind::PositionNonFinite: return i18n::tr("tool-error-position-non-finite");
        case EditRefusal::Kind::ZeroLength: return i18n::tr("tool-error-zero-length");
        case EditRefusal::Kind::DuplicateMember:
            return i18n::tr_args("tool-error-duplicate-member", {{"id", to_string(refusal.member)}});
        case EditRefusal::Kind::ModelRejected: return to_string(refusal.error);
        case EditRefusal::Kind::Coincident:
            return i18n::tr_args("tool-error-coincident", {{"id", to_string(refusal.node)}});
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind is left out.
    return to_string(refusal.error);
}

std::string load_refusal_text(const LoadRefusal& refusal) {
    switch (refusal.kind) {
        case LoadRefusal::Kind::ValueNonFinite: return i18n::tr("tool-error-value-non-finite");
        case LoadRefusal::Kind::AllZero: return i18n::tr("tool-error-all-zero");
        case LoadRefusal::Kind::LoadOutsideMember: return i18n::tr("tool-error-load-outside-member");
        case LoadRefusal::Kind::ModelRejected: return to_string(refusal.error);
    }
    return to_string(refusal.error);
}

std::optional<NodeId> node_at_point(const Model& model, double x, double y) {
    // The first hit wins, so the promise of the lowest id rests on `nodes()` iterating in id
    // order. The limit is inclusive, and a NaN coordinate makes the comparison false for each
    // node, so nothing is found.
    for (const auto& [id, node] : model.nodes())
        if (geometry::distance({node.x, node.y}, {x, y}) <= kNodeReuseDistance) return id;
    return std::nullopt;
}

std::expected<FoundNode, EditRefusal> find_or_create_node(Model& model, double x, double y) {
    // Has to come before the lookup: a NaN point matches no node and would otherwise go on to be
    // added as a new one.
    if (!finite(x, y)) return std::unexpected(EditRefusal::position_non_finite());
    // The existing node keeps its own coordinates: a point 5e-10 m beside node 3 returns node 3
    // with `created` false.
    if (const auto existing = node_at_point(model, x, y)) return FoundNode{*existing, false};
    Node node;
    node.id = model.next_node_id();
    node.x = x;
    node.y = y;
    if (auto added = model.add_node(node); !added)
        return std::unexpected(EditRefusal::rejected(added.error()));
    return FoundNode{node.id, true};
}

std::expected<void, EditRefusal> check_new_member(const Model& model, const MemberStart& start,
                                                  const MemberStart& end) {
    const auto a = end_position(model, start);
    if (!a) return std::unexpected(a.error());
    const auto b = end_position(model, end);
    if (!b) return std::unexpected(b.error());
    const double length = geometry::distance(*a, *b);
    // Finite coordinates can still overflow: x = 1e308 and x = -1e308 are further apart than a
    // double can hold, so the distance becomes infinite.
    if (!std::isfinite(length)) return std::unexpected(EditRefusal::position_non_finite());
    // A length equal to the limit is refused too. The limit is a thousand times the reuse
    // distance, so two ends that pass cannot resolve to the same node.
    if (length <= kMinMemberLength) return std::unexpected(EditRefusal::zero_length());
    const auto n1 = end_node(model, start);
    const auto n2 = end_node(model, end);
    // An end without a node will get a new one, and no member can join a node that does not exist
    // yet, so the search for a duplicate is skipped.
    if (!n1 || !n2) return {};
    for (const auto& [id, member] : model.members()) {
        // Either direction counts: if member 7 runs from node 1 to node 2, a request from 2 to 1
        // is refused with id 7.
        if ((member.start_node == *n1 && member.end_node == *n2) ||
            (member.start_node == *n2 && member.end_node == *n1))
            return std::unexpected(EditRefusal::duplicate(id));
    }
    return {};
}

std::expected<MemberId, EditRefusal> add_member_between(Model& model, const MemberStart& start,
                                                        const MemberStart& end,
                                                        const NewMemberTemplate& templ) {
    // Runs before any node is created, so a request refused here leaves no stray nodes behind.
    if (auto checked = check_new_member(model, start, end); !checked) return std::unexpected(checked.error());
    const auto n1 = node_for_end(model, start);
    if (!n1) return std::unexpected(n1.error());
    const auto n2 = node_for_end(model, end);
    if (!n2) return std::unexpected(n2.error());
    Member member;
    member.id = model.next_member_id();
    member.profile_id = templ.profile;
    member.start_node = *n1;
    member.end_node = *n2;
    member.material_id = templ.material;
    member.section_id = templ.section;
    member.bow_imperfection = 0.0;
    member.releases = templ.releases;
    member.member_type = MemberType::Frame2d;
    member.theory = templ.theory;
    // Asked only after the ends, releases, material, section and type are filled in, because the
    // model judges the member as built. A positive answer overrides the theory of the template.
    if (model.is_axial_bar(member)) member.theory = BeamTheory::EulerBernoulli;
    if (auto added = model.add_member(member); !added)
        return std::unexpected(EditRefusal::rejected(added.error()));
    return member.id;
}

std::uint64_t apply_support_to_nodes(Model& model, std::span<const NodeId> nodes,
                                     const std::optional<Support>& support) {
    std::uint64_t changed = 0;
    for (const NodeId node : nodes) {
        if (!model.node_by_id(node)) continue;
        const std::optional<Support> present = model.support_at(node);
        if (!support && !present) continue;
        // Skipping an equal support avoids a needless model change, and it also means that a node
        // listed twice with the same support is counted once.
        if (support && present && *support == *present) continue;
        if (support)
            model.set_support(node, *support);
        else
            (void)model.remove_support(node);
        // Changed cases are gathered as copies and put back after the loop, because replacing a
        // case while walking `load_cases()` could upset the iteration.
        std::vector<LoadCase> changed_cases;
        for (const auto& [id, load_case] : model.load_cases()) {
            const auto it = load_case.support_displacements.find(node);
            if (it == load_case.support_displacements.end()) continue;
            const SupportDisplacement next = follow_support(it->second, support);
            if (next == it->second) continue;
            LoadCase copy = load_case;
            // A displacement that has dropped to zero in all components loses its entry instead of
            // staying behind as zeros.
            if (next == SupportDisplacement{})
                copy.support_displacements.erase(node);
            else
                copy.support_displacements[node] = next;
            changed_cases.push_back(std::move(copy));
        }
        for (LoadCase& load_case : changed_cases) (void)model.replace_load_case(std::move(load_case));
        ++changed;
    }
    return changed;
}

DeleteCounts delete_selection(Model& model, const Selection& selection) {
    DeleteCounts counts;
    std::vector<NodeId> nodes;
    std::vector<MemberId> members;
    for (const SelectionItem& item : selection.items) {
        if (item.kind == SelectionItem::Kind::Node)
            nodes.push_back(NodeId{item.id});
        else
            members.push_back(MemberId{item.id});
    }
    // A node takes the members joined to it along, even those that were not selected.
    for (const NodeId node : nodes)
        for (const MemberId member : model.members_at_node(node)) members.push_back(member);
    // The same member can be listed several times: with nodes 1 and 2 and their member 5 selected,
    // 5 comes from the selection and from both nodes. Sorting brings the repeats together so that
    // `unique` can drop them.
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());

    for (const MemberId member : members) {
        // Loads go before their member, while it still exists. Their ids are collected first
        // because each removal changes the container being walked.
        std::vector<MemberLoadId> loads;
        for (const auto& [id, load] : model.member_loads())
            if (load.member_id == member) loads.push_back(id);
        for (const MemberLoadId load : loads)
            if (model.remove_member_load(load)) ++counts.member;
        if (model.remove_member(member)) ++counts.members;
    }
    // Starts only after the member loop, so the joined members have been dealt with. Within a
    // node, the support, the loads and the prescribed displacements are handled first and the node
    // itself last.
    for (const NodeId node : nodes) {
        if (model.remove_support(node)) ++counts.supports;
        std::vector<NodalLoadId> loads;
        for (const auto& [id, load] : model.nodal_loads())
            if (load.node_id == node) loads.push_back(id);
        for (const NodalLoadId load : loads)
            if (model.remove_nodal_load(load)) ++counts.nodal;
        std::vector<LoadCase> cases;
        for (const auto& [id, load_case] : model.load_cases())
            if (load_case.support_displacements.contains(node)) cases.push_back(load_case);
        // Clears the node from the load cases so that none keeps a displacement for a deleted
        // node. These entries have no count of their own in the log message.
        for (LoadCase& load_case : cases) {
            load_case.support_displacements.erase(node);
            (void)model.replace_load_case(std::move(load_case));
        }
        if (model.remove_node(node)) ++counts.nodes;
    }
    return counts;
}

std::expected<NodalLoadId, LoadRefusal> add_nodal_load(Model& model, LoadCaseId load_case, NodeId node,
                                                       double fx, double fy, double mz) {
    if (!std::isfinite(fx) || !std::isfinite(fy) || !std::isfinite(mz))
        return std::unexpected(LoadRefusal::value_non_finite());
    // The comparison is exact: 1e-300 still counts as a load, while -0.0 counts as zero.
    if (fx == 0.0 && fy == 0.0 && mz == 0.0) return std::unexpected(LoadRefusal::all_zero());
    if (auto found = model.node_by_id(node); !found)
        return std::unexpected(LoadRefusal::rejected(found.error()));
    if (auto found = model.load_case_by_id(load_case); !found)
        return std::unexpected(LoadRefusal::rejected(found.error()));
    NodalLoad load;
    load.id = model.next_nodal_load_id();
    load.load_case_id = load_case;
    load.node_id = node;
    load.fx = fx;
    load.fy = fy;
    load.mz = mz;
    if (auto added = model.add_nodal_load(load); !added)
        return std::unexpected(LoadRefusal::rejected(added.error()));
    return load.id;
}

std::expected<void, LoadRefusal> check_member_load(const MemberLoadKind& kind) {
    const std::vector<member_load::Component> components = member_load::components(kind);
    // Positions are tested here as well, so a NaN position is refused as a non-finite value before
    // the fit on the member is looked at.
    for (const auto& component : components)
        if (!std::isfinite(component.value)) return std::unexpected(LoadRefusal::value_non_finite());
    // Positions are left out, so a load whose only non-zero component is a `position` of 2.5 is
    // refused as all zero. A kind without components would be refused too, since `all_of` is true
    // for an empty list.
    const bool all_zero =
        std::ranges::all_of(components, [](const auto& c) { return is_position(c.name) || c.value == 0.0; });
    if (all_zero) return std::unexpected(LoadRefusal::all_zero());
    return {};
}

std::expected<MemberLoadId, LoadRefusal> add_member_load(Model& model, LoadCaseId load_case, MemberId member,
                                                         LoadCoordinateSystem axes,
                                                         const MemberLoadKind& kind) {
    if (auto checked = check_member_load(kind); !checked) return std::unexpected(checked.error());
    // Does two jobs: an unknown member is refused here, and the length is needed for the fit
    // below.
    const auto length = model.member_length(member);
    if (!length) return std::unexpected(LoadRefusal::rejected(length.error()));
    if (auto found = model.load_case_by_id(load_case); !found)
        return std::unexpected(LoadRefusal::rejected(found.error()));
    // A load that does not fit is refused, not trimmed; fitting a template to the member is up to
    // the caller.
    if (!member_load::fits_on(kind, *length)) return std::unexpected(LoadRefusal::outside_member());
    MemberLoad load;
    load.id = model.next_member_load_id();
    load.load_case_id = load_case;
    load.member_id = member;
    load.coordinate_system = axes;
    load.kind = kind;
    if (auto added = model.add_member_load(load); !added)
        return std::unexpected(LoadRefusal::rejected(added.error()));
    return load.id;
}

std::string node_added_message(NodeId id, double x, double y, LengthUnit unit) {
    // Model coordinates are in metres and the factor is the size of the display unit in metres, so
    // 1.5 with a factor of 0.001 is logged as 1500.000.
    const double factor = DisplayUnit::factor(unit);
    return i18n::tr_args("tool-node-added", {{"id", to_string(id)},
                                             {"x", format_fixed3(x / factor)},
                                             {"y", format_fixed3(y / factor)},
                                             {"unit", DisplayUnit::label(unit)}});
}

std::string node_exists_message(NodeId id) {
    return i18n::tr_args("tool-node-exists", {{"id", to_string(id)}});
}

std::string node_not_added_message(const EditRefusal& refusal) {
    return i18n::tr_args("tool-node-not-added", {{"error", edit_refusal_text(refusal)}});
}

std::string member_not_added_message(const EditRefusal& refusal) {
    return i18n::tr_args("tool-member-not-added", {{"error", edit_refusal_text(refusal)}});
}

std::string load_not_added_message(const LoadRefusal& refusal) {
    return i18n::tr_args("tool-load-not-added", {{"error", load_refusal_text(refusal)}});
}

std::string deleted_message(const DeleteCounts& counts) {
    // Counts saturate at the largest signed 64-bit value in the argument.
    return i18n::tr_args("tool-deleted", {{"nodes", counts.nodes},
                                          {"members", counts.members},
                                          {"supports", counts.supports},
                                          {"nodal", counts.nodal},
                                          {"member", counts.member}});
}

}  // namespace tools

namespace selection {

void delete_selected(Selection& selection, Model& model, ToolState& tools, Messages& messages) {
    if (!selection.has_nodes_or_members()) return;
    const tools::DeleteCounts counts = tools::delete_selection(model, selection);
    // Pruning has to follow the deletion, because it drops references to what the model no longer
    // holds.
    prune_missing(selection, model);
    tool_state::prune_missing(tools, model);
    messages.info(tools::deleted_message(counts));
}

}  // namespace selection
}  // namespace qv::gui
