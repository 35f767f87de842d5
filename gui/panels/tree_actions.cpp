/*
 * Turns gestures and menu choices on a row into changes of the selection. Centre and delete both
 * begin by selecting only the item, and the focus point is returned for the caller to apply.
 */
#include "gui/panels/tree_actions.hpp"

#include "gui/tools/edit_commands.hpp"

namespace qv::gui::panels::tree {

std::optional<qv::Vec2> focus_point(const Model& model, SelectionItem item) {
    if (item.kind == SelectionItem::Kind::Node) {
        const auto node = model.node_by_id(NodeId{item.id});
        if (!node) return std::nullopt;
        return qv::Vec2{(*node)->x, (*node)->y};
    }
    // Any kind other than Node is looked up as a member.
    const auto ends = model.member_end_points(MemberId{item.id});
    if (!ends) return std::nullopt;
    return qv::Vec2{(ends->start.x + ends->end.x) * 0.5, (ends->start.y + ends->end.y) * 0.5};
}

std::optional<qv::Vec2> apply_row_gesture(Selection& selection, const Model& model, SelectionItem item,
                                          RowGesture gesture) {
    switch (gesture) {
        case RowGesture::None: return std::nullopt;
        case RowGesture::Click: selection.select_only(item); return std::nullopt;
        case RowGesture::ShiftClick:
            // `remove` reports whether the item was selected, so it is inserted only when there
            // was nothing to take out.
            if (!selection.remove(item)) selection.insert(item);
            return std::nullopt;
        case RowGesture::DoubleClick: return center_on(selection, model, item);
    }
    return std::nullopt;
}

std::optional<qv::Vec2> center_on(Selection& selection, const Model& model, SelectionItem item) {
    selection.select_only(item);
    return focus_point(model, item);
}

void delete_object(Selection& selection, Model& model, ToolState& tools, Messages& messages,
                   SelectionItem item) {
    // Must come first: `delete_selected` works on the selection, so other selected objects would
    // be deleted as well.
    selection.select_only(item);
    selection::delete_selected(selection, model, tools, messages);
}

}  // namespace qv::gui::panels::tree
