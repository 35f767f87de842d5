/*
 * Keeps the shared tool options and the selection in step with the model when objects are deleted,
 * a drag ends, Esc is pressed or the project is replaced. Both structs refer to model objects by
 * id, so each prune pass looks the ids up again and drops those that no longer resolve. Deletion
 * changes the model first and runs both prune passes afterwards, because only then do the lookups
 * fail for what was removed.
 */
#include "gui/tools/tool_state.hpp"

#include "gui/actions/messages.hpp"
#include "gui/i18n/i18n.hpp"

#include <vector>

namespace qv::gui {
namespace tool_state {

void prune_missing(ToolState& tools, const Model& model) {
    if (tools.tool.kind == ToolKind::Member && tools.tool.start) {
        if (const auto* node = std::get_if<NodeId>(&*tools.tool.start); node && !model.node_by_id(*node))
            tools.tool.start.reset();
    }
    if (tools.member_material && !model.material_by_id(*tools.member_material)) tools.member_material.reset();
    if (tools.member_section && !model.section_by_id(*tools.member_section)) tools.member_section.reset();
    if (tools.load_case && !model.load_case_by_id(*tools.load_case)) tools.load_case.reset();
}

bool finish_load_drag(ToolState& tools, Model& model) {
    if (!tools.load_drag) return false;
    // The visitor picks the replace call by the type of the load. Both results are dropped, so
    // true tells that a drag was pending, not that the model accepted the load.
    std::visit(
        [&](const auto& load) {
            using T = std::decay_t<decltype(load)>;
            if constexpr (std::is_same_v<T, NodalLoad>)
                (void)model.replace_nodal_load(load);
            else
                (void)model.replace_member_load(load);
        },
        tools.load_drag->load);
    tools.load_drag.reset();
    return true;
}

void cancel_pending(ToolState& tools, Selection& selection) {
    // Each call takes one step back: a Member tool with a start needs three calls, losing the
    // start, then becoming Select, then clearing the selection.
    if (tools.tool.kind == ToolKind::Member && tools.tool.start) {
        tools.tool.start.reset();
    } else if (tools.tool.kind != ToolKind::Select) {
        tools.tool = Tool::of(ToolKind::Select);
    } else {
        selection.clear();
    }
}

void reset_for_new_project(ToolState& tools) {
    ToolState fresh;
    fresh.tool = Tool::of(tools.tool.kind);
    // The drag must move into the fresh state before the assignment below overwrites the old one.
    fresh.load_drag = std::move(tools.load_drag);
    tools = std::move(fresh);
}

}  // namespace tool_state

namespace selection {

void prune_missing(Selection& selection, const Model& model) {
    std::erase_if(selection.items, [&](const SelectionItem& item) {
        return item.kind == SelectionItem::Kind::Node ? !model.node_by_id(NodeId{item.id})
                                                      : !model.member_by_id(MemberId{item.id});
    });
    if (selection.focused_member_load && !model.member_load_by_id(*selection.focused_member_load))
        selection.focused_member_load.reset();
}

void delete_selected(Selection& selection, Model& model, ToolState& tools, Messages& messages) {
    std::int64_t nodes = 0, members = 0, supports = 0, nodal = 0, member_loads = 0;
    const auto remove_member = [&](MemberId id) {
        std::vector<MemberLoadId> loads;
        // The ids are gathered first so that no load is removed while this loop still walks the
        // loads.
        for (const auto& [load_id, load] : model.member_loads())
            if (load.member_id == id) loads.push_back(load_id);
        for (MemberLoadId load : loads)
            if (model.remove_member_load(load)) ++member_loads;
        if (model.remove_member(id)) ++members;
    };
    // Nodes wait until the selected members are gone. A member that is selected together with its
    // end node is thus removed and counted once, in the first pass.
    std::vector<NodeId> selected_nodes;
    for (const SelectionItem& item : selection.items) {
        if (item.kind == SelectionItem::Kind::Member)
            remove_member(MemberId{item.id});
        else
            selected_nodes.push_back(NodeId{item.id});
    }
    for (NodeId node : selected_nodes) {
        // Members that meet at the node go with it even when they were not selected.
        for (MemberId member : model.members_at_node(node)) remove_member(member);
        std::vector<NodalLoadId> loads;
        for (const auto& [load_id, load] : model.nodal_loads())
            if (load.node_id == node) loads.push_back(load_id);
        for (NodalLoadId load : loads)
            if (model.remove_nodal_load(load)) ++nodal;
        if (model.remove_support(node)) ++supports;
        if (model.remove_node(node)) ++nodes;
    }
    // Nothing was selected, or nothing could be removed: no pruning and no message.
    if (nodes + members + supports + nodal + member_loads == 0) return;
    prune_missing(selection, model);
    tool_state::prune_missing(tools, model);
    messages.push(i18n::tr_args("tool-deleted", {{"nodes", nodes},
                                                 {"members", members},
                                                 {"supports", supports},
                                                 {"nodal", nodal},
                                                 {"member", member_loads}}),
                  Severity::Info);
}

}  // namespace selection
}  // namespace qv::gui
