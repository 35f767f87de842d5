/*
 * Prepares the texts and choices of the node section: the header, the label edit and the member
 * that runs through a joint. Joint choices live in a map outside the model, where a missing entry
 * means automatic. joint_choice checks that entry against the node's present members before
 * joint_choice_list marks the current line, and store_joint_choice writes the pick back.
 */
#include "gui/panels/inspector/node_section.hpp"

#include "core/model/names.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/panels/support_label.hpp"

#include <fmt/format.h>

namespace qv::gui::panels::inspector {

NodeHeader node_header(const Model& model, const Node& node) {
    NodeHeader header;
    header.title = fmt::format("{} {}", i18n::tr("inspector-node"), node.display_name());
    // A custom label gets the id beside it, such as "(N7)" for node 7.
    if (node.custom_label()) header.id_suffix = fmt::format("(N{})", node.id.value);
    if (const auto support = model.support_at(node.id))
        header.support = fmt::format("\u00b7 {}", tree::support_label(*support));
    return header;
}

std::string node_label_hint(NodeId id) { return fmt::format("N{}", id.value); }

std::optional<std::string> label_from_text(std::string_view text) {
    const std::string_view trimmed = names::trim(text);
    // Blank text means no custom label, so clearing the field removes the label instead of storing
    // an empty one.
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

void rename_node(Model& model, NodeId id, std::string_view text) {
    const auto found = model.node_by_id(id);
    if (!found) return;
    Node renamed = **found;
    renamed.label = label_from_text(text);
    // The whole node is compared after trimming, so adding spaces around an unchanged label makes
    // no edit.
    if (renamed == **found) return;
    (void)model.replace_node(std::move(renamed));
}

bool shows_joint_row(const Model& model, NodeId node) { return model.members_at_node(node).size() >= 2; }

std::optional<MemberId> joint_choice(const Model& model, const std::map<NodeId, MemberId>& joint_through,
                                     NodeId node) {
    const auto entry = joint_through.find(node);
    if (entry == joint_through.end()) return std::nullopt;
    // The remembered member may have been deleted or moved to other nodes. Such an entry reads as
    // automatic but stays in the map.
    for (const MemberId member : model.members_at_node(node))
        if (member == entry->second) return member;
    return std::nullopt;
}

std::string joint_text(const Model& model, std::optional<MemberId> member) {
    if (!member) return i18n::tr("joint-automatic");
    return i18n::tr_args("joint-through-member", {{"member", model.member_display_name(*member)}});
}

std::vector<JointChoice> joint_choice_list(const Model& model, NodeId node, std::optional<MemberId> current) {
    std::vector<JointChoice> choices;
    // The automatic line comes first and is selected when there is no current member. A current
    // member that is not at the node would leave no line selected, so pass the result of
    // joint_choice.
    choices.push_back({joint_text(model, std::nullopt), std::nullopt, !current});
    for (const MemberId member : model.members_at_node(node))
        choices.push_back({joint_text(model, member), member, current == member});
    return choices;
}

void store_joint_choice(std::map<NodeId, MemberId>& joint_through, NodeId node,
                        std::optional<MemberId> choice) {
    if (choice)
        joint_through[node] = *choice;
    else
        joint_through.erase(node);
}

}  // namespace qv::gui::panels::inspector
