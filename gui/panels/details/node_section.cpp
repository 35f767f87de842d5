/*
 * Builds the node's header texts, applies a rename or move to the model, and handles the choice of
 * the member that runs through a joint. Both edits look the node up again by id, change a copy and
 * replace the stored node once, and only if something differs. A move passes all its checks before
 * that replace, so a refusal leaves the model as it was and comes back as a value that report_move
 * turns into the inspector's notice. The joint choice lives in a map outside the model, so it is
 * checked against the node's present members when read.
 */
#include "gui/panels/details/node_section.hpp"

#include "core/model/member_geometry.hpp"
#include "core/model/names.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/panels/support_label.hpp"

#include <fmt/format.h>

#include <cmath>

namespace qv::gui::panels::inspector {

NodeHeader node_header(const Model& model, const Node& node) {
    NodeHeader header;
    header.title = fmt::format("{} {}", i18n::tr("inspector-node"), node.display_name());
    if (node.custom_label()) header.id_suffix = fmt::format("(N{})", node.id.value);
    if (const auto support = model.support_at(node.id))
        header.support = fmt::format("\u00b7 {}", tree::support_label(*support));
    return header;
}

std::string node_label_hint(NodeId id) { return fmt::format("N{}", id.value); }

// The text "  A1 " gives "A1", while an empty or blank text gives no label rather than an empty
// one.
std::optional<std::string> label_from_text(std::string_view text) {
    const std::string_view trimmed = names::trim(text);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

void rename_node(Model& model, NodeId id, std::string_view text) {
    const auto found = model.node_by_id(id);
    if (!found) return;
    Node renamed = **found;
    renamed.label = label_from_text(text);
    // Typing a blank after a label trims back to the stored text, and no edit is made.
    if (renamed == **found) return;
    (void)model.replace_node(std::move(renamed));
}

std::expected<void, tools::EditRefusal> move_node(Model& model, NodeId id, double x, double y) {
    using tools::EditRefusal;
    // Has to come first: a NaN target gives NaN distances, which the coincidence test below would
    // pass over as no match.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::unexpected(EditRefusal::position_non_finite());
    const auto found = model.node_by_id(id);
    if (!found) return std::unexpected(EditRefusal::rejected(found.error()));
    Node moved = **found;
    moved.x = x;
    moved.y = y;
    const qv::Vec2 target{x, y};
    for (const auto& [other_id, other] : model.nodes()) {
        const double d = geometry::distance(qv::Vec2{other.x, other.y}, target);
        // Written as a negated comparison so that a stored node with a NaN coordinate, whose
        // distance is NaN, is skipped instead of being taken for a match.
        if (!(d <= tools::kNodeReuseDistance)) continue;
        if (other_id != id) return std::unexpected(EditRefusal::coincident(other_id));
        break;
    }
    for (const MemberId member_id : model.members_at_node(id)) {
        const auto member = model.member_by_id(member_id);
        if (!member) return std::unexpected(EditRefusal::rejected(member.error()));
        // The model still holds the old position of the moved node, so the new length is measured
        // from the member's other end to the target.
        const NodeId far_id = (*member)->start_node == id ? (*member)->end_node : (*member)->start_node;
        const auto far = model.node_by_id(far_id);
        if (!far) return std::unexpected(EditRefusal::rejected(far.error()));
        const double length = geometry::distance(qv::Vec2{(*far)->x, (*far)->y}, target);
        // Catches a far node that is not finite and a distance that overflows to infinity,
        // although the target itself is finite.
        if (!std::isfinite(length)) return std::unexpected(EditRefusal::position_non_finite());
        // This limit is wider than the coincidence one. With the far end at (0, 0), a target of
        // (0, 5e-7) is no coincident node, being more than 1e-9 m away, but the member would be
        // 5e-7 m long and the move is refused.
        if (!(length > tools::kMinMemberLength)) return std::unexpected(EditRefusal::zero_length());
    }
    // Counts as success without an edit. It comes after the checks, so even an unchanged position
    // can be refused.
    if (moved.x == (*found)->x && moved.y == (*found)->y) return {};
    if (auto replaced = model.replace_node(std::move(moved)); !replaced)
        return std::unexpected(EditRefusal::rejected(replaced.error()));
    return {};
}

// Success clears whatever notice is held, also one that was set for another object.
void report_move(InspectorState& state, NodeId id, const std::expected<void, tools::EditRefusal>& outcome) {
    if (outcome) {
        state.notice.reset();
        return;
    }
    state.notice = InspectorNotice{
        SelectionItem::node(id),
        i18n::tr_args("inspector-not-moved",
                      {{"error", without_trailing_stops(tools::edit_refusal_text(outcome.error()))}})};
}

bool shows_joint_row(const Model& model, NodeId node) { return model.members_at_node(node).size() >= 2; }

// The map can still name a member that was deleted or no longer ends at this node. Such an entry
// reads as automatic and is not removed here.
std::optional<MemberId> joint_choice(const Model& model, const std::map<NodeId, MemberId>& joint_through,
                                     NodeId node) {
    const auto entry = joint_through.find(node);
    if (entry == joint_through.end()) return std::nullopt;
    for (const MemberId member : model.members_at_node(node))
        if (member == entry->second) return member;
    return std::nullopt;
}

std::string joint_text(const Model& model, std::optional<MemberId> member) {
    if (!member) return i18n::tr("joint-automatic");
    return i18n::tr_args("joint-through-member", {{"member", model.member_display_name(*member)}});
}

// Pass a current that joint_choice has filtered: a member that is not at the node would leave no
// line selected, not even the automatic one.
std::vector<JointChoice> joint_choice_list(const Model& model, NodeId node, std::optional<MemberId> current) {
    std::vector<JointChoice> choices;
    choices.push_back({joint_text(model, std::nullopt), std::nullopt, !current});
    for (const MemberId member : model.members_at_node(node))
        choices.push_back({joint_text(model, member), member, current == member});
    return choices;
}

// Automatic is stored as a missing entry, which joint_choice reads back as none.
void store_joint_choice(std::map<NodeId, MemberId>& joint_through, NodeId node,
                        std::optional<MemberId> choice) {
    if (choice)
        joint_through[node] = *choice;
    else
        joint_through.erase(node);
}

}  // namespace qv::gui::panels::inspector
