#pragma once
// One frame of the canvas's clicks: the load drag, right clicks, the primary click of the active
// tool and box selection; and the tool appliers that put the support, nodal-load or member-load
// template on a list of targets (the canvas passes one, the apply-to-selected buttons many).
// Every outcome the user should see is one message in the Messages log.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/shell/appearance.hpp"
#include "gui/state/tool_state.hpp"

#include <optional>
#include <span>

namespace qv::gui {

class Messages;

namespace tools {

// Radius (px) of the node a right click starts a member from.
inline constexpr float kContextNodeRadius = 11.0f;

// The frame's click handling, called right after the canvas painted; a moving load drag paints
// its label on the response's painter (the caller shows the grabbing cursor while
// `tools.load_drag` is set and paints the tool preview afterwards).
void handle_canvas_click(ToolState& tools, const viewport::canvas::CanvasResponse& response, Model& model,
                         Selection& selection, const DisplayUnits& units, NodalLoadDisplay display,
                         Messages& messages);

// The support a preset applies, with the tool's axis angle; none for Remove and for a Custom
// support without restraints, springs or angle of its own.
std::optional<Support> preset_support(const SupportPreset& preset, double angle);

// The support template on the nodes, then `tool-support-updated` with the number changed.
void apply_support_tool(const ToolState& tools, std::span<const NodeId> nodes, Model& model,
                        Messages& messages);

// The nodal-load template on each node (one message per node); refusals of the template, no
// existing target or no load case stop before anything is added.
void add_nodal_load_at(ToolState& tools, std::span<const NodeId> nodes, Model& model, Messages& messages);

// The case of new loads: the chosen one while it exists, else the lowest id, else a new case
// that becomes the chosen one (`tool-load-case-created`); none when creating it failed.
std::optional<LoadCaseId> ensure_load_case(ToolState& tools, Model& model, Messages& messages);

// The member-load template on each member, fitted to it: a partial or linear template spanning
// the reference length covers the whole member, a point load goes to the station (clamped), or
// to mid-span when it does not fit and no station is given.
void add_member_load_at(ToolState& tools, std::span<const MemberId> members, bool has_station, Model& model,
                        Messages& messages, double station);

// Box selection between two world corners (bounds included): nodes inside, then members with both
// ends inside. Without `add` the selection is replaced (focus cleared); with it the items are
// added and the focus stays. Corners that are not finite change nothing.
void select_in_box(Selection& selection, const Model& model, WorldPoint a, WorldPoint b, bool add);

}  // namespace tools
}  // namespace qv::gui
