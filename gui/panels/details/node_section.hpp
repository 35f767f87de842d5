#pragma once
// The node section's header line, the rename and move that follow its Coordinates rows, and the
// 3D joint row's choice. Every edit is one model mutation in the frame of the change.

#include "core/model/model.hpp"
#include "gui/panels/details/details.hpp"
#include "gui/tools/edit_commands.hpp"

#include <expected>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::panels::inspector {

// "Node {name}", the "(N{id})" suffix while the node has a custom label, and "· {support}" while
// the model holds a support at the node.
struct NodeHeader {
    std::string title;
    std::optional<std::string> id_suffix;
    std::optional<std::string> support;
    friend bool operator==(const NodeHeader&, const NodeHeader&) = default;
};
NodeHeader node_header(const Model& model, const Node& node);

// The label field's hint: "N{id}".
std::string node_label_hint(NodeId id);

// The label a typed text stands for: trimmed of Unicode white space, none when nothing remains.
std::optional<std::string> label_from_text(std::string_view text);

// The rename after a label change: the node with the trimmed label, unless that is the node as
// stored. Silent: a missing node or a failed replace changes nothing.
void rename_node(Model& model, NodeId id, std::string_view text);

// The move after a position change, x and y in m. Refused: a non-finite position; another node
// within 1e-9 m (the first in ascending id decides, so a match with the node itself lets the move
// go on); a member at the node that would be 1e-6 m long or shorter, or whose other end is not
// finite away; a lookup or replace failure. The same position makes no edit.
std::expected<void, tools::EditRefusal> move_node(Model& model, NodeId id, double x, double y);
// A refusal sets the notice on the node (`inspector-not-moved`); any other outcome clears it.
void report_move(InspectorState& state, NodeId id, const std::expected<void, tools::EditRefusal>& outcome);

// The 3D joint row: drawn only where at least two members meet.
bool shows_joint_row(const Model& model, NodeId node);
// The member the joint map names for the node while it is one of the node's members.
std::optional<MemberId> joint_choice(const Model& model, const std::map<NodeId, MemberId>& joint_through,
                                     NodeId node);
// "{member} runs through", or `joint-automatic`.
std::string joint_text(const Model& model, std::optional<MemberId> member);
struct JointChoice {
    std::string text;
    std::optional<MemberId> value;
    bool selected = false;
    friend bool operator==(const JointChoice&, const JointChoice&) = default;
};
// Automatic, then every member at the node in ascending id.
std::vector<JointChoice> joint_choice_list(const Model& model, NodeId node, std::optional<MemberId> current);
// Writes the choice into the joint map (none removes the node's entry); never touches the model.
void store_joint_choice(std::map<NodeId, MemberId>& joint_through, NodeId node,
                        std::optional<MemberId> choice);

}  // namespace qv::gui::panels::inspector
