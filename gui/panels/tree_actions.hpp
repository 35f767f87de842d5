#pragma once
// What clicks on the node and member rows of the project tree do to the selection, and the
// row menu's Center and Delete.

#include "core/model/model.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/tool_state.hpp"

#include <cstdint>
#include <optional>

namespace qv::gui::panels::tree {

enum class RowGesture : std::uint8_t {
    None,
    Click,        // primary click or keyboard activation, Shift not held (Ctrl and Alt ignored)
    ShiftClick,   // primary click with Shift held
    DoubleClick,  // the second click of a double click
};

// Where the view centres for an object: a node's position, a member's midpoint; none when the
// object or one of its nodes is missing.
std::optional<qv::Vec2> focus_point(const Model& model, SelectionItem item);

// Applies a gesture on the row of `item`. Click: the focused load is cleared and the item becomes
// the only selected one. ShiftClick: the item is toggled, the focused load kept. DoubleClick: as
// Click, and the returned focus point is the shell's focus request.
std::optional<qv::Vec2> apply_row_gesture(Selection& selection, const Model& model, SelectionItem item,
                                          RowGesture gesture);

// The row menu's Center: selects only the item and gives its focus point.
std::optional<qv::Vec2> center_on(Selection& selection, const Model& model, SelectionItem item);

// The row menu's Delete: selects only the item (what was selected before is deselected, not
// deleted), deletes it with what depends on it, prunes the selection and reports `tool-deleted`.
void delete_object(Selection& selection, Model& model, ToolState& tools, Messages& messages,
                   SelectionItem item);

}  // namespace qv::gui::panels::tree
