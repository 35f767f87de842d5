/*
 * Keeps the tool state and the selection consistent with a model that changes beneath them, and
 * handles cancelling and project replacement. The pruning functions only drop ids and leave the
 * model alone; cancel_load_drag is the one function here that writes to it.
 */
#include "gui/state/tool_state.hpp"

namespace qv::gui {
namespace tool_state {

void prune_missing(ToolState& tools, const Model& model) {
    if (tools.tool.kind == ToolKind::Member && tools.tool.start) {
        // get_if gives null for a start that is a plain point, which refers to no model object and
        // so stays.
        if (const auto* node = std::get_if<NodeId>(&*tools.tool.start); node && !model.node_by_id(*node))
            tools.tool.start.reset();
    }
    if (tools.member_material && !model.material_by_id(*tools.member_material)) tools.member_material.reset();
    if (tools.member_section && !model.section_by_id(*tools.member_section)) tools.member_section.reset();
    if (tools.load_case && !model.load_case_by_id(*tools.load_case)) tools.load_case.reset();
}

// Takes one step per call: a Member tool with a start needs three calls to lose the start, become
// Select and clear the selection.
void cancel_pending(ToolState& tools, Selection& selection) {
    if (tools.tool.kind == ToolKind::Member && tools.tool.start) {
        tools.tool.start.reset();
    } else if (tools.tool.kind != ToolKind::Select) {
        tools.tool = Tool::of(ToolKind::Select);
    } else {
        selection.clear();
    }
}

void reset_for_new_project(ToolState& tools) {
    // Starting from a fresh state resets later added fields too. A pending drag is dropped without
    // being written back.
    ToolState fresh;
    fresh.tool = Tool::of(tools.tool.kind);
    tools = std::move(fresh);
}

bool cancel_load_drag(ToolState& tools, Model& model) {
    if (!tools.load_drag) return false;
    // The snapshot is moved out first because the reset destroys the drag that holds it.
    const std::variant<NodalLoad, MemberLoad> snapshot = std::move(tools.load_drag->snapshot);
    tools.load_drag.reset();
    if (const auto* nodal = std::get_if<NodalLoad>(&snapshot))
        (void)model.replace_nodal_load(*nodal);
    else
        (void)model.replace_member_load(std::get<MemberLoad>(snapshot));
    return true;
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

}  // namespace selection
}  // namespace qv::gui
