/*
 * Copies part of a model into a self-contained CopySet and adds it again at an offset. In 2D,
 * copy_selection and begin_paste only leave a pending pick, and complete_pick finishes the work
 * once a point is clicked; in 3D both finish at once. collect_copy_set gathers the nodes and what
 * hangs on them, and paste_into_model gives them new ids or joins them to existing nodes and
 * members. Its two maps from old to new ids connect the steps, so nodes must come before members
 * and members before their loads.
 */
#include "gui/app/copy_paste.hpp"

#include "core/model/member_geometry.hpp"
#include "gui/app/app_state.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/state/analysis_state.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace qv::gui {
namespace {

bool finite(qv::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

std::uint32_t saturating_increment(std::uint32_t n) {
    // Stays at the largest value instead of wrapping to 0, which would put the next repeated paste
    // back at the first step.
    return n == std::numeric_limits<std::uint32_t>::max() ? n : n + 1;
}

template <class Id>
Id mapped(const std::map<Id, Id>& map, Id id) {
    const auto it = map.find(id);
    // An id without an entry is returned unchanged. For a set from collect_copy_set this does not
    // arise with nodes, as each copied node gets an entry.
    return it == map.end() ? id : it->second;
}

// The first member joining the two nodes in either direction, lowest id first.
std::optional<MemberId> member_between(const Model& model, NodeId a, NodeId b) {
    for (const auto& [id, member] : model.members()) {
        if ((member.start_node == a && member.end_node == b) ||
            (member.start_node == b && member.end_node == a))
            return id;
    }
    return std::nullopt;
}

std::expected<PasteOutcome, PasteError> model_error(ModelError error) {
    return std::unexpected(PasteError{PasteError::Kind::Model, std::move(error)});
}

}  // namespace

std::optional<CopySet> collect_copy_set(const Model& model, const Selection& selection) {
    std::set<NodeId> node_ids;
    for (const SelectionItem& item : selection.items) {
        if (item.kind == SelectionItem::Kind::Node) {
            // Ids go into a set, so a node selected itself and also reached through two members is
            // copied once. A selected member brings both its end nodes.
            node_ids.insert(NodeId{item.id});
        } else if (const auto member = model.member_by_id(MemberId{item.id})) {
            node_ids.insert((*member)->start_node);
            node_ids.insert((*member)->end_node);
        }
    }
    CopySet copy;
    for (const NodeId id : node_ids) {
        // A selected id that no longer exists in the model is dropped here.
        if (const auto node = model.node_by_id(id)) copy.nodes.push_back(**node);
    }
    if (copy.nodes.empty()) return std::nullopt;
    std::set<NodeId> copied;
    for (const Node& node : copy.nodes) copied.insert(node.id);

    std::set<MemberId> copied_members;
    for (const auto& [id, member] : model.members()) {
        // Membership follows from the nodes, not from the selection: with nodes 1 and 2 selected,
        // a member joining them is copied too, while one from 2 to an unselected 3 is not.
        if (copied.contains(member.start_node) && copied.contains(member.end_node)) {
            copy.members.push_back(member);
            copied_members.insert(id);
        }
    }
    for (const auto& [node, support] : model.supports()) {
        if (copied.contains(node)) copy.supports.emplace_back(node, support);
    }
    // Going case by case leaves the entries of one load case next to each other, which the
    // grouping in paste_into_model relies on.
    for (const auto& [case_id, load_case] : model.load_cases()) {
        for (const auto& [node, displacement] : load_case.support_displacements) {
            if (copied.contains(node)) copy.support_displacements.emplace_back(case_id, node, displacement);
        }
    }
    for (const auto& [id, load] : model.nodal_loads()) {
        if (copied.contains(load.node_id)) copy.nodal_loads.push_back(load);
    }
    for (const auto& [id, load] : model.member_loads()) {
        if (copied_members.contains(load.member_id)) copy.member_loads.push_back(load);
    }
    // A provisional base point, the first copied node. A 2D copy replaces it with the clicked
    // point; a 3D copy keeps it.
    copy.base_point = {copy.nodes.front().x, copy.nodes.front().y};
    return copy;
}

std::expected<PasteOutcome, PasteError> paste_into_model(const CopySet& copy, Model& model, qv::Vec2 offset) {
    if (!finite(offset)) return std::unexpected(PasteError{});
    // Finite parts can still overflow when added, so each target is tested. Doing this in a loop
    // of its own refuses the paste before the model has been changed.
    for (const Node& node : copy.nodes) {
        if (!finite({node.x + offset.x, node.y + offset.y})) return std::unexpected(PasteError{});
    }

    PasteOutcome outcome;
    std::map<NodeId, NodeId> node_map;
    std::set<NodeId> joined;
    for (const Node& node : copy.nodes) {
        const qv::Vec2 p{node.x + offset.x, node.y + offset.y};
        std::optional<NodeId> existing;
        for (const auto& [id, other] : model.nodes()) {
            // A node within the join distance, the limit included, is reused instead of
            // duplicated. Nodes added earlier in this paste are searched as well, so two copied
            // nodes that lie this close end up as one.
            if (geometry::distance({other.x, other.y}, p) <= kPasteJoinDistance) {
                existing = id;
                break;
            }
        }
        if (existing) {
            node_map[node.id] = *existing;
            joined.insert(*existing);
            continue;
        }
        // Starts from the copied node, so whatever else it holds is kept; only the id and position
        // are new.
        Node added = node;
        added.id = model.next_node_id();
        added.x = p.x;
        added.y = p.y;
        if (auto done = model.add_node(added); !done) return model_error(done.error());
        node_map[node.id] = added.id;
        outcome.added_nodes.push_back(added.id);
    }

    std::map<MemberId, MemberId> member_map;
    for (const Member& member : copy.members) {
        // The clipboard can outlive a material or section. Such a member gets no entry in
        // member_map, so its loads are counted as skipped further down.
        if (!model.material_by_id(member.material_id) || !model.section_by_id(member.section_id)) {
            ++outcome.skipped_members;
            continue;
        }
        const NodeId start = mapped(node_map, member.start_node);
        const NodeId end = mapped(node_map, member.end_node);
        // Two nodes already joined get no second member. The existing one takes the copied
        // member's place in the map, so the copied loads land on it.
        if (const auto existing = member_between(model, start, end)) {
            member_map[member.id] = *existing;
            continue;
        }
        Member added = member;
        added.id = model.next_member_id();
        added.start_node = start;
        added.end_node = end;
        // The profile is restored only if it still exists and still has the member's section and
        // material; otherwise the member is pasted without one.
        added.profile_id.reset();
        if (member.profile_id) {
            const auto profile = model.member_profile_by_id(*member.profile_id);
            if (profile && (*profile)->section_id == member.section_id &&
                (*profile)->material_id == member.material_id)
                added.profile_id = member.profile_id;
        }
        if (auto done = model.add_member(added); !done) return model_error(done.error());
        member_map[member.id] = added.id;
        outcome.added_members.push_back(added.id);
    }

    for (const auto& [node, support] : copy.supports) {
        const NodeId target = mapped(node_map, node);
        // An existing node that has a support keeps it; a node added by this paste, or a joined
        // one without support, receives the copied support.
        if (joined.contains(target) && model.support_at(target)) continue;
        model.set_support(target, support);
    }

    // Prescribed displacements, one replace per load case.
    for (auto it = copy.support_displacements.begin(); it != copy.support_displacements.end();) {
        const LoadCaseId case_id = std::get<0>(*it);
        auto group_end = it;
        // Finds the end of the run with the same case. For cases 1, 1, 3 the first run covers two
        // entries and the next starts at the third.
        while (group_end != copy.support_displacements.end() && std::get<0>(*group_end) == case_id)
            ++group_end;
        const auto found = model.load_case_by_id(case_id);
        if (!found) {
            // The load case is gone, so each displacement in the run counts as one skipped load.
            outcome.skipped_loads += static_cast<std::uint64_t>(group_end - it);
        } else {
            // The edits go into a copy that then replaces the case as a whole, so the model takes
            // the run in one step.
            LoadCase changed = **found;
            for (auto entry = it; entry != group_end; ++entry)
                changed.support_displacements[mapped(node_map, std::get<1>(*entry))] = std::get<2>(*entry);
            if (auto done = model.replace_load_case(std::move(changed)); !done)
                return model_error(done.error());
        }
        it = group_end;
    }

    for (const NodalLoad& load : copy.nodal_loads) {
        if (!model.load_case_by_id(load.load_case_id)) {
            ++outcome.skipped_loads;
            continue;
        }
        NodalLoad added = load;
        added.id = model.next_nodal_load_id();
        added.node_id = mapped(node_map, load.node_id);
        if (auto done = model.add_nodal_load(added); !done) return model_error(done.error());
    }
    for (const MemberLoad& load : copy.member_loads) {
        const auto member = member_map.find(load.member_id);
        // Skips a load when its member was not placed or its load case has been deleted since
        // copying.
        if (member == member_map.end() || !model.load_case_by_id(load.load_case_id)) {
            ++outcome.skipped_loads;
            continue;
        }
        MemberLoad added = load;
        added.id = model.next_member_load_id();
        added.member_id = member->second;
        if (auto done = model.add_member_load(added); !done) return model_error(done.error());
    }
    return outcome;
}

std::string pasted_message(const PasteOutcome& outcome) {
    std::string text = i18n::tr_args(
        "edit-pasted", {{"nodes", outcome.added_nodes.size()}, {"members", outcome.added_members.size()}});
    // The skip sentences are added only for counts above zero, so an ordinary paste reports just
    // nodes and members.
    if (outcome.skipped_members != 0) {
        text += ' ';
        text += i18n::tr_args("edit-paste-skipped-members", {{"count", outcome.skipped_members}});
    }
    if (outcome.skipped_loads != 0) {
        text += ' ';
        text += i18n::tr_args("edit-paste-skipped-loads", {{"count", outcome.skipped_loads}});
    }
    return text;
}

qv::Vec2 repeated_paste_offset(qv::Vec2 step, std::uint32_t count) {
    // The count is that of pastes already made, so the first uses one full step, not zero. With a
    // step of (1.5, 0) and a count of 2 the offset is (4.5, 0).
    const double k = static_cast<double>(saturating_increment(count));
    return {k * step.x, k * step.y};
}

namespace copy_paste {

void copy_selection(AppState& state) {
    auto copy = collect_copy_set(state.model(), state.selection);
    if (!copy) {
        state.messages.add(Severity::Warning, "edit-copy-nothing");
        return;
    }
    if (state.view.view_3d) {
        finish_copy(state, std::move(*copy));
        return;
    }
    // The set is collected now and waits inside the pick. The clipboard keeps its earlier content
    // until the base point is clicked, so cancelling loses nothing from it.
    state.pending_pick = CopyBasePick{std::move(*copy)};
    state.messages.add(Severity::Info, "edit-copy-pick-base");
}

void finish_copy(AppState& state, CopySet copy) {
    const std::size_t nodes = copy.nodes.size();
    const std::size_t members = copy.members.size();
    state.system_clipboard_text =
        i18n::tr_args("edit-clipboard-text", {{"nodes", nodes}, {"members", members}});
    state.messages.add(Severity::Info, "edit-copied", {{"nodes", nodes}, {"members", members}});
    state.clipboard = std::move(copy);
    // A new copy starts the repeated offsets again from one step.
    state.paste_count = 0;
}

void begin_paste(AppState& state) {
    if (!state.clipboard) return;
    if (state.view.view_3d) {
        // There is no point pick in 3D, so each paste lands one step further than the one before.
        paste_clipboard(state, repeated_paste_offset(state.paste_offset, state.paste_count));
        return;
    }
    state.pending_pick = PasteTargetPick{};
}

void paste_clipboard(AppState& state, qv::Vec2 offset) {
    if (!state.clipboard) return;
    auto pasted = paste_into_model(*state.clipboard, state.model(), offset);
    if (!pasted) {
        if (pasted.error().kind == PasteError::Kind::NonFinite) {
            state.messages.add(Severity::Error, "edit-paste-non-finite");
        } else {
            // Relies on model_error having filled the inner error for each failure that is not of
            // the NonFinite kind.
            state.messages.add(Severity::Error, "edit-paste-failed",
                               {{"error", without_trailing_stops(to_string(*pasted.error().error))}});
        }
        return;
    }
    // Raised only after a successful paste, so a failed attempt does not use up a step.
    state.paste_count = saturating_increment(state.paste_count);
    state.selection.clear();
    // Only what was added is selected. Joined nodes and members stay out, so deleting the
    // selection right after a paste does not target them.
    for (const NodeId id : pasted->added_nodes) state.selection.insert(SelectionItem::node(id));
    for (const MemberId id : pasted->added_members) state.selection.insert(SelectionItem::member(id));
    state.messages.info(pasted_message(*pasted));
}

void complete_pick(AppState& state, bool cancelled, std::optional<qv::Vec2> clicked) {
    if (!state.pending_pick) return;
    if (cancelled) {
        state.pending_pick.reset();
        return;
    }
    // An unusable point leaves the pick waiting for another click.
    if (!clicked || !finite(*clicked)) return;
    if (auto* base = std::get_if<CopyBasePick>(&*state.pending_pick)) {
        // The set is moved out before the reset, because base points into the pick that the reset
        // destroys.
        CopySet copy = std::move(base->copy);
        state.pending_pick.reset();
        copy.base_point = *clicked;
        finish_copy(state, std::move(copy));
        return;
    }
    if (!state.clipboard) {
        state.pending_pick.reset();
        return;
    }
    const qv::Vec2 base_point = state.clipboard->base_point;
    // The offset carries the base point onto the click: base (2, 1) and click (5, 3) give (3, 2),
    // so a node copied at (4, 1) lands at (7, 3).
    const qv::Vec2 offset{clicked->x - base_point.x, clicked->y - base_point.y};
    if (!finite(offset)) return;  // a target that overflows the offset: still waiting
    state.pending_pick.reset();
    paste_clipboard(state, offset);
}

}  // namespace copy_paste
}  // namespace qv::gui
