/*
 * Turns a member around and joins two members that continue each other along one line.
 * merge_members checks its preconditions on the caller's model and then edits a copy. It reverses
 * the second member if needed, places the loads of both on the merged axis, and removes the second
 * member and the shared node. A load without a merged form is found only during that editing, and
 * the unfinished copy is then dropped. The caller's model changes in the final assignment alone,
 * which also brings the copy's revision count.
 */
#include "core/model/merge.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>
#include <vector>

namespace qv {
namespace {

// Serves as the shortest length either member must exceed and as the largest sideways offset still
// taken as straight.
constexpr double kMergeTolerance = 1e-9;  // m

// Zero of either sign becomes +0.0 so that reversed loads never show "-0".
double negate(double v) { return v == 0.0 ? 0.0 : -v; }

// max(v, 0) where a NaN gives 0.
double at_least_zero(double v) { return v > 0.0 ? v : 0.0; }

// Returns copies in ascending id, so callers can edit the model's loads while walking the result.
std::vector<MemberLoad> loads_of(const Model& model, MemberId member) {
    std::vector<MemberLoad> out;
    for (const auto& [id, load] : model.member_loads())
        if (load.member_id == member) out.push_back(load);
    return out;
}

bool released(const EndRelease& r) { return r.axial || r.shear || r.moment; }

// These kinds hold no position and act on the whole member, so one record can stand for equal
// loads on both halves.
bool has_twin_kind(const MemberLoadKind& k) {
    return std::holds_alternative<member_load::Uniform>(k) || std::holds_alternative<member_load::Thermal>(k);
}

// The load's own id and member_id are left out on purpose: they differ between the two members
// even when the loads are equal.
bool twins(const MemberLoad& a, const MemberLoad& b) {
    // Variant equality compares the doubles numerically: -0 equals +0, NaN equals nothing.
    return a.load_case_id == b.load_case_id && a.coordinate_system == b.coordinate_system && a.kind == b.kind;
}

// Moves a load of a member covering [origin, end] of the merged member onto it. Fails only for
// a thermal load, which needs a twin.
bool shift_onto(MemberLoadKind& kind, double origin, double end) {
    return std::visit(
        [&](auto& k) {
            using T = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<T, member_load::Uniform>) {
                // Assigning kind destroys the alternative that k refers to. The new value is built
                // from k first, and k must not be read afterwards. With origin 4 and end 10 a
                // uniform load becomes a partial one on [4, 10].
                kind = member_load::PartialUniform{origin, end, k.qx, k.qy};
            } else if constexpr (std::is_same_v<T, member_load::PartialUniform> ||
                                 std::is_same_v<T, member_load::LinearlyVarying>) {
                // Both ends move by the same origin, so the loaded length stays: [1, 2] with
                // origin 4 becomes [5, 6].
                k.start += origin;
                k.end += origin;
            } else if constexpr (std::is_same_v<T, member_load::ConcentratedForce> ||
                                 std::is_same_v<T, member_load::ConcentratedMoment>) {
                k.position += origin;
            } else {
                // A load kind added to the variant stops compilation here instead of being refused
                // as thermal at run time.
                static_assert(std::is_same_v<T, member_load::Thermal>);
                return false;
            }
            return true;
        },
        kind);
}

std::string member_pair(const MergeError& e) {
    return "members " + to_string(e.first) + " and " + to_string(e.second);
}

}  // namespace

namespace member_load {

// Only positions and signs change; the kind stays the same. With length 6 a partial load on [1, 2]
// comes out on [4, 5], and mirroring it again gives [1, 2] back.
MemberLoadKind mirrored(const MemberLoadKind& kind, bool local, double length) {
    const auto turn = [local](double v) { return local ? negate(v) : v; };
    const double L = length;
    return std::visit(
        [&](const auto& k) -> MemberLoadKind {
            using T = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<T, Uniform>) {
                return Uniform{turn(k.qx), turn(k.qy)};
            } else if constexpr (std::is_same_v<T, PartialUniform>) {
                // Both ends come from the old interval: [s, e] seen from the far end is [L - e, L - s].
                return PartialUniform{at_least_zero(L - k.end), L - k.start, turn(k.qx), turn(k.qy)};
            } else if constexpr (std::is_same_v<T, LinearlyVarying>) {
                // The old end is met first from the other side, so the intensities trade places
                // along with the interval. With length 6, global values 3 at 1 and 5 at 2 become 5
                // at 4 and 3 at 5.
                return LinearlyVarying{at_least_zero(L - k.end), L - k.start,      turn(k.qx_end),
                                       turn(k.qy_end),           turn(k.qx_start), turn(k.qy_start)};
            } else if constexpr (std::is_same_v<T, ConcentratedForce>) {
                // A position that rounding left slightly beyond the length gives 0 here, not a
                // small negative number.
                return ConcentratedForce{at_least_zero(L - k.position), turn(k.fx), turn(k.fy)};
            } else if constexpr (std::is_same_v<T, Thermal>) {
                return Thermal{k.delta_t_uniform, negate(k.delta_t_gradient)};
            } else {
                static_assert(std::is_same_v<T, ConcentratedMoment>);
                // A half turn in the plane keeps the sense of rotation, so mz stays as it is in
                // either coordinate system.
                return ConcentratedMoment{at_least_zero(L - k.position), k.mz};
            }
        },
        kind);
}

}  // namespace member_load

std::string to_string(const MergeError& e) {
    using K = MergeError::Kind;
    // Without a default label a compiler can warn when a new Kind has no text. Kind::Model prints
    // only the inner error, because wrap leaves the member ids empty.
    switch (e.kind) {
        case K::Model: return to_string(e.model);
        case K::NotAdjacent: return member_pair(e) + " do not share exactly one node";
        case K::NodeInUse: return "node " + to_string(e.node) + " is used by more than the two members";
        case K::NotCollinear: return member_pair(e) + " are not collinear";
        case K::PropertiesDiffer: return member_pair(e) + " have different properties";
        case K::NotRigidlyConnected:
            return member_pair(e) + " are not rigidly connected at node " + to_string(e.node);
        case K::BowImperfection: return member_pair(e) + " have a bow imperfection";
        case K::ThermalDiffers: return member_pair(e) + " have different thermal loads";
    }
    // Reached only when kind holds a value outside the enumerators.
    return {};
}

std::expected<void, ModelError> reverse_member(Model& model, MemberId id) {
    // Every check comes before the first edit, so a refusal leaves the model as it was.
    const auto length = model.member_length(id);
    if (!length) return std::unexpected(length.error());
    const double L = *length;

    // member_length has already reported a missing member, so this lookup holds a value. The
    // record is copied because replace_member needs a whole object.
    Member member = **model.member_by_id(id);
    const std::vector<MemberLoad> loads = loads_of(model, id);

    std::swap(member.start_node, member.end_node);
    std::swap(member.releases.start, member.releases.end);
    // The curve stays where it is in the plane, but seen from the other end it lies on the
    // opposite side.
    member.bow_imperfection = negate(member.bow_imperfection);
    if (auto r = model.replace_member(std::move(member)); !r) return std::unexpected(r.error());

    // Works on the loads read before the edit and writes each back under its own id, so no load is
    // added, dropped or mirrored twice.
    for (MemberLoad load : loads) {
        load.kind =
            member_load::mirrored(load.kind, load.coordinate_system == LoadCoordinateSystem::Local, L);
        if (auto r = model.replace_member_load(std::move(load)); !r) return std::unexpected(r.error());
    }
    return {};
}

std::expected<NodeId, MergeError> merge_members(Model& model, MemberId first_id, MemberId second_id) {
    using K = MergeError::Kind;
    const auto refuse = [&](K kind, NodeId node = {}) {
        return std::unexpected(MergeError::of(kind, first_id, second_id, node));
    };

    // Preconditions, on the live model.
    const auto first_lookup = model.member_by_id(first_id);
    if (!first_lookup) return std::unexpected(MergeError::wrap(first_lookup.error()));
    const auto second_lookup = model.member_by_id(second_id);
    if (!second_lookup) return std::unexpected(MergeError::wrap(second_lookup.error()));
    if (first_id == second_id) return refuse(K::NotAdjacent);
    // Copies, because lookup pointers last only until the next edit, while both records are still
    // read after the model's copy has been changed.
    const Member first = **first_lookup;
    const Member second = **second_lookup;

    const auto touches_second = [&](NodeId n) { return n == second.start_node || n == second.end_node; };
    const bool at_start = touches_second(first.start_node);
    const bool at_end = touches_second(first.end_node);
    // Equal flags mean no common node (both false) or both ends of the first member touching the
    // second (both true). Past this line exactly one end of the first member is shared.
    if (at_start == at_end) return refuse(K::NotAdjacent);
    const NodeId shared = at_end ? first.end_node : first.start_node;

    // Both members are already in this list, so any other size means a third member meets here.
    if (model.members_at_node(shared).size() != 2) return refuse(K::NodeInUse, shared);
    // The support, nodal load and prescribed displacement checks cover what would make remove_node
    // refuse later. Testing them here reports NodeInUse instead of a wrapped model error.
    if (model.support_at(shared)) return refuse(K::NodeInUse, shared);
    for (const auto& [id, load] : model.nodal_loads())
        if (load.node_id == shared) return refuse(K::NodeInUse, shared);
    for (const auto& [id, load_case] : model.load_cases())
        if (load_case.support_displacements.contains(shared)) return refuse(K::NodeInUse, shared);

    if (first.member_type != second.member_type || first.material_id != second.material_id ||
        first.section_id != second.section_id || first.profile_id != second.profile_id)
        return refuse(K::PropertiesDiffer);
    // Theory and releases are compared for frames only. Just the two ends at the shared node must
    // be free of releases; those at the outer ends are kept on the merged member.
    if (first.member_type == MemberType::Frame2d) {
        if (first.theory != second.theory) return refuse(K::PropertiesDiffer);
        const EndRelease& r1 = first.start_node == shared ? first.releases.start : first.releases.end;
        const EndRelease& r2 = second.start_node == shared ? second.releases.start : second.releases.end;
        if (released(r1) || released(r2)) return refuse(K::NotRigidlyConnected, shared);
    }
    // Written as a negated equality so that a NaN bow is refused too, while zeros of both signs
    // pass.
    if (!(first.bow_imperfection == 0.0 && second.bow_imperfection == 0.0)) return refuse(K::BowImperfection);

    {
        const NodeId a_id = first.start_node == shared ? first.end_node : first.start_node;
        const NodeId b_id = second.start_node == shared ? second.end_node : second.start_node;
        const auto s = model.node_by_id(shared);
        if (!s) return std::unexpected(MergeError::wrap(s.error()));
        const auto a = model.node_by_id(a_id);
        if (!a) return std::unexpected(MergeError::wrap(a.error()));
        const auto b = model.node_by_id(b_id);
        if (!b) return std::unexpected(MergeError::wrap(b.error()));
        // Both vectors follow the path from a through the shared node to b, so members that
        // continue each other give vectors of the same direction.
        const double ax = (*s)->x - (*a)->x, ay = (*s)->y - (*a)->y;
        const double bx = (*b)->x - (*s)->x, by = (*b)->y - (*s)->y;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        // The cross product over the summed lengths approximates how far the shared node lies off
        // the line from a to b. Vectors (4, 0) and (6, 0.001) give 0.004 / 10 = 4e-4 m, far above
        // the tolerance. The positive dot product refuses a member folded back over the other, and
        // NaN coordinates fail the comparisons.
        const bool collinear = la > kMergeTolerance && lb > kMergeTolerance &&
                               std::fabs(ax * by - ay * bx) / (la + lb) <= kMergeTolerance &&
                               ax * bx + ay * by > 0.0;
        if (!collinear) return refuse(K::NotCollinear);
    }

    // The edit, on a copy that replaces the model only when every step succeeded.
    Model copy = model;
    const auto wrap = [](const ModelError& e) { return std::unexpected(MergeError::wrap(e)); };

    // True when the second member already runs in the first one's direction. Otherwise it is
    // reversed in the copy, and the earlier record in second no longer matches it.
    const bool continues = at_end ? second.start_node == shared : second.end_node == shared;
    if (!continues)
        if (auto r = reverse_member(copy, second_id); !r) return wrap(r.error());

    const auto length1 = copy.member_length(first_id);
    if (!length1) return wrap(length1.error());
    const auto length2 = copy.member_length(second_id);
    if (!length2) return wrap(length2.error());
    const double l1 = *length1;
    const double l2 = *length2;
    // Each member gets its interval on the merged axis. With l1 = 4 and l2 = 6 the first covers
    // [0, 4] and the second [4, 10] when they meet at the first one's end; otherwise the second
    // covers [0, 6] and the first [6, 10].
    const double o1 = at_end ? 0.0 : l2;
    const double e1 = o1 + l1;
    const double o2 = at_end ? l1 : 0.0;
    const double e2 = o2 + l2;

    // Read from the copy, after any reversal, so the second member's loads already have the first
    // one's direction when they are compared.
    std::vector<MemberLoad> first_loads = loads_of(copy, first_id);
    std::vector<MemberLoad> second_loads = loads_of(copy, second_id);

    for (MemberLoad& load : first_loads) {
        if (has_twin_kind(load.kind)) {
            const auto twin = std::find_if(second_loads.begin(), second_loads.end(),
                                           [&](const MemberLoad& other) { return twins(load, other); });
            if (twin != second_loads.end()) {
                // The twin must leave the copy as well as the list, or remove_member would find it
                // still in use. Erasing it also means each load pairs at most once: two equal
                // loads on one side need two on the other.
                if (auto r = copy.remove_member_load(twin->id); !r) return wrap(r.error());
                second_loads.erase(twin);
                continue;  // the load now covers the whole merged member unchanged
            }
        }
        if (!shift_onto(load.kind, o1, e1)) return refuse(K::ThermalDiffers);
    }
    // Only loads without a twin are left here, so a remaining thermal load ends the merge.
    for (MemberLoad& load : second_loads) {
        if (!shift_onto(load.kind, o2, e2)) return refuse(K::ThermalDiffers);
        load.member_id = first_id;
    }
    // Stored before the second member is removed, since remove_member refuses while a load still
    // names it.
    for (std::vector<MemberLoad>* loads : {&first_loads, &second_loads})
        for (MemberLoad& load : *loads)
            if (auto r = copy.replace_member_load(std::move(load)); !r) return wrap(r.error());

    // Read again because a reversal may have swapped its ends and releases. After that its outer
    // end is end_node when at_end holds, and start_node otherwise.
    const Member second_now = **copy.member_by_id(second_id);
    if (auto r = copy.remove_member(second_id); !r) return wrap(r.error());

    // Starts from the first record and changes only the end that was shared. Members 1-2 and 2-3
    // give 1-3, with the release the second member has at node 3.
    Member merged = first;
    if (at_end) {
        merged.end_node = second_now.end_node;
        merged.releases.end = second_now.releases.end;
    } else {
        merged.start_node = second_now.start_node;
        merged.releases.start = second_now.releases.start;
    }
    if (auto r = copy.replace_member(std::move(merged)); !r) return wrap(r.error());
    // Comes last: the node can go only once neither the second member nor the merged one refers to
    // it.
    if (auto r = copy.remove_node(shared); !r) return wrap(r.error());

    model = std::move(copy);
    return shared;
}

}  // namespace qv
