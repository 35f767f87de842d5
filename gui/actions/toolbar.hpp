#pragma once
// The toolbar below the menu bar as plain texts and colours built from the frame's toolbar
// context, and the view changes it makes itself. Stage changes, Solve, Undo and Redo are handed
// back as one request per frame, which the frame carries out only while nothing modal is open.

#include "gui/shell/color.hpp"
#include "gui/shell/icons.hpp"
#include "gui/state/tool_kind.hpp"
#include "gui/state/view_state.hpp"
#include "gui/tools/toolbar_action.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qv::gui::toolbar {

using tools::ToolbarAction;

// What the frame hands the toolbar.
struct ToolbarContext {
    std::optional<std::string> undo_label;  // the newest undo entry's label
    std::optional<std::string> redo_label;  // the top redo entry's label
    ViewState& view;
    bool& auto_solve;
    WorkflowStage stage = WorkflowStage::Geometry;
};

// Below this available width (px) the row narrows its spacing.
inline constexpr float kNarrowWidth = 1040.0f;

struct RowSpacing {
    float item_spacing_x = 6.0f;
    Vec2 frame_padding{8.0f, 4.0f};
};
// The theme's spacing, or 4 px between items and 5 × 4 px button padding when narrow.
RowSpacing row_spacing(float available_width, RowSpacing theme);

// The stage colours of the light and the dark theme and the stage icons.
Color stage_color(WorkflowStage stage, bool dark);
Icon stage_icon(WorkflowStage stage);
// The outline of a stage button that is not current: the stage colour × 0.45 in all channels.
Color stage_outline(Color stage_color);

// "Undo { $what }" with the label, else the empty text ("Undo").
std::string history_label(const char* label_id, const char* empty_id,
                          const std::optional<std::string>& label);
// A tooltip naming its key: the text, a blank and the key in parentheses.
std::string with_key(std::string_view text, std::string_view key);

struct StageButton {
    WorkflowStage stage = WorkflowStage::Geometry;
    std::string glyph;  // drawn in the stage colour (or the contrast colour when current)
    std::string name;   // after one blank, in the normal text colour
    std::string hint;
    Color color;
    bool current = false;
};

struct CommandItem {
    Icon icon = Icon::Undo2;
    bool enabled = true;
    std::string tooltip;
};

struct ToolbarModel {
    std::array<StageButton, 4> stages;
    std::string view_2d;  // "square" glyph, two blanks, "2D"
    std::string view_3d;
    std::string view_hint;
    CommandItem undo;
    CommandItem redo;
    std::string solve;
    std::string solve_hint;
    std::string auto_solve_hint;
    CommandItem fit;
    CommandItem zoom_in;
    CommandItem zoom_out;
    std::string show;
    std::string show_hint;
};
ToolbarModel toolbar_model(const ToolbarContext& context, bool dark);

// A click on a stage button: that stage, or None for the current one.
ToolbarAction stage_click(WorkflowStage clicked, WorkflowStage current);

// The six display toggles of the Show popup, in order.
struct ViewToggle {
    Icon icon;
    const char* label_id;
    bool ViewState::*flag;
};
std::array<ViewToggle, 6> view_toggle_list();

}  // namespace qv::gui::toolbar
