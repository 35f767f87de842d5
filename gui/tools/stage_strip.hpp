#pragma once
// The tool strip of each workflow stage, below the toolbar: the stage's tool buttons, then the
// options of the active tool and the view settings that matter in that stage. The strip hands
// what it cannot do itself (Solve) back to the frame as one `ToolbarAction`.
//
// The plain rules of the strips are functions here (no toolkit); the strips themselves are
// drawn by stage_strip_ui.cpp.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/tool_kind.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"
#include "gui/tools/toolbar_action.hpp"

#include <span>
#include <string>
#include <string_view>

namespace qv::gui {

class Messages;

namespace tools {

// The tool kinds whose buttons start a stage's strip (none for Results).
std::span<const ToolKind> stage_tool_kinds(WorkflowStage stage);
// Whether the stage's strip wraps onto further lines when the window is too narrow (Supports and
// Loads) or stays one row (Geometry and Results).
bool stage_strip_wraps(WorkflowStage stage);

// A tool button's click: a kind that is not active becomes the active tool in its initial state;
// the active kind stays as it is (a member being drawn keeps its start).
void choose_tool(ToolState& tools, ToolKind kind);
// A tool button's text: the kind's icon, two blanks and its name; its hover text: the tool
// tooltip, or `toolbar-tools-3d` while the 3D view is shown.
std::string tool_button_caption(ToolKind kind);
std::string tool_button_hover(ToolKind kind, bool two_d);

// The grid spacing field in the display length unit: the value shown, the range 0.01 m to 100 m
// and the drag speed of 1 cm per point, all in that unit.
struct GridSpacingField {
    double shown = 0.0;
    double min = 0.0;
    double max = 0.0;
    double speed = 0.0;
};
GridSpacingField grid_spacing_field(double spacing_m, LengthUnit unit);
// Writes a shown spacing back in m, clamped to the field's range; a value that is not finite
// changes nothing.
void set_grid_spacing_shown(ViewState& view, double shown, LengthUnit unit);

// The labels toggle: selected while node or member labels show; a click sets both to the
// negation of that.
bool labels_selected(const ViewState& view);
void toggle_labels(ViewState& view);

// The grid toggle's hover text: `toolbar-grid` and " (G)".
std::string grid_toggle_hover();

// Add node: the node fields (display length unit) in m, the node found or created there, and its
// message: `tool-node-added`, `tool-node-exists` or the `tool-node-not-added` warning.
void add_node_from_fields(const ToolState& tools, Model& model, LengthUnit unit, Messages& messages);

// Whether the Results strip offers Solve: unless the results are current.
bool solve_offered(AnalysisStatus status);

// ----- The strips (UI library) ------------------------------------------------------------------

// The strip of the current stage; the action it asks the frame for.
ToolbarAction stage_tool_strip(ToolState& tools, ViewState& view, Model& model, Selection& selection,
                               const DisplayUnits& units, Messages& messages, WorkflowStage stage,
                               AnalysisStatus status);

// The stage's tool buttons in a row of their own, disabled as a whole outside the 2D view.
void tool_button_row(bool two_d, std::span<const ToolKind> kinds, ToolState& tools);

void geometry_strip(ToolState& tools, ViewState& view, Model& model, Selection& selection,
                    const DisplayUnits& units, Messages& messages);
void supports_strip(ToolState& tools, ViewState& view, Model& model, Selection& selection,
                    Messages& messages);
void loads_strip(ToolState& tools, ViewState& view, Model& model, Selection& selection,
                 const DisplayUnits& units, Messages& messages);
ToolbarAction results_strip(ToolState& tools, ViewState& view, const Model& model, AnalysisStatus status);

// Grid spacing, grid origin, labels and the two snap toggles, in a row of their own; disabled
// with `disabled_hover` as their hover text outside the 2D view.
void grid_controls(bool two_d, const DisplayUnits& units, ViewState& view, std::string_view disabled_hover);

}  // namespace tools
}  // namespace qv::gui
