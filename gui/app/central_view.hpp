#pragma once
// The central view around the 2D canvas and the 3D view: what the pointer may hover, which load
// case is drawn, what results are shown, the copy and paste picks, the secondary-click target,
// the hand-over to the editing tools, the stage following the tool and, in the Results stage,
// the member probe and the pinned callouts. The toolkit side is central_view_ui.cpp.

#include "gui/app/app_state.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/state/result_source.hpp"

#include <cstdint>
#include <optional>

namespace qv::gui::central {

// The hover mode of the canvas: Points while a pick waits or for the node and member tools,
// Select for Select, Supports for the support and nodal-load tools, Members for the member-load
// tool.
viewport::canvas::HoverMode hover_mode(ToolKind tool, bool pick_waiting);
// A pick waits, or the tool is the member or node tool.
bool tool_places_points(ToolKind tool, bool pick_waiting);
// None while loads are hidden; else the chosen case while it exists, else the lowest id.
const LoadCase* load_case_to_draw(const Model& model, bool show_loads,
                                  const std::optional<LoadCaseId>& chosen);
// Older results may be shown while the automatic re-analysis catches up.
bool stale_allowed(const AppState& state);
results::DisplayedResult displayed(const AppState& state);
// The stage a tool belongs to; none for Select, which keeps the stage.
std::optional<WorkflowStage> stage_for_tool(ToolKind tool);

// The 3D view's frame before painting: picks end, a load drag is written back, a member start is
// dropped.
void enter_3d(AppState& state);

// A waiting copy or paste pick: cancelled by a secondary click, otherwise banner, ghost, snap
// marker and, on a primary click at a finite point, the copy or paste. False when none waits.
bool run_pick(AppState& state, const viewport::canvas::CanvasResponse& response);

struct SelectClicks {
    std::optional<MemberId> member_window;  // a double click on a member
    bool attach_context_menu = false;
};
// The select tool's double click and secondary click (the context target and selection).
SelectClicks select_tool_clicks(AppState& state, const viewport::canvas::CanvasResponse& response);

// The tools' click handling and preview, the stage following the tool, and in the Results stage
// the probe and the pinned callouts.
void run_tools_and_results(AppState& state, const viewport::canvas::CanvasResponse& response);

}  // namespace qv::gui::central

namespace qv::gui {
// The central view in the current toolkit window (UI library): the member window to open.
std::optional<MemberId> central_view(AppState& state, WindowControl& window);
}  // namespace qv::gui
