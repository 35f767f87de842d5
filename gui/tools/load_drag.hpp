#pragma once
// Dragging load glyphs with the Select tool: a nodal load moves to another node, a concentrated
// load slides along its member, a partial or linearly varying load is stretched at either end or
// moved whole. The model changes in every frame of the drag, always computed from the snapshot
// taken when the drag started.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/state/tool_state.hpp"

#include <optional>
#include <string>

namespace qv::gui::tools {

// Radius (px) within which the pointer picks the node a nodal load moves to.
inline constexpr float kDragNodeRadius = 11.0f;
// Snapping tolerance of stations along a member (px, divided by the zoom).
inline constexpr double kStationSnapPixels = 8.0;

// The start record for a grabbed glyph: none when the load does not exist or the hit kind is not
// a draggable part. A member load's grab station is the pointer's station on its member (0
// without a pointer).
std::optional<LoadDrag> load_drag_target(viewport::canvas::LoadHit hit,
                                         const viewport::canvas::CanvasResponse& response,
                                         const Model& model);

// Moves the nodal load to the node within 11 px of the pointer (px) when that node differs from
// its own; the label is the display name of the load's node after the move. None when the load
// is gone.
std::optional<std::string> drag_nodal_load_to_node(NodalLoadId load,
                                                   const viewport::canvas::CanvasResponse& response,
                                                   Model& model, Vec2 pointer);

// The member-load move of one frame; writes only when the values differ from the stored load.
// The label gives the positions in the display length unit with two decimals.
std::optional<std::string> drag_member_load(const LoadDrag& drag,
                                            const viewport::canvas::CanvasResponse& response, Model& model,
                                            LengthUnit unit, Vec2 pointer);

// The member-load values the drag gives for a pointer station `s` (m) on a member of length `L`;
// `tolerance` (m) snaps stations when positive. Kinds the handle does not move come back as in
// the snapshot; a body move whose range is empty leaves the load as it is.
MemberLoadKind dragged_member_load_kind(const LoadDrag& drag, double s, double length,
                                        std::optional<double> grid_step, double tolerance);

// The first step of each frame's click handling: start a drag (Select tool only), move it while
// it continues, end it when it stopped. A drag whose stored load no longer has the snapshot's
// member or kind ends at once. Returns whether a drag continued in this frame.
bool load_drag_step(ToolState& tools, const viewport::canvas::CanvasResponse& response, Model& model,
                    const DisplayUnits& units);

}  // namespace qv::gui::tools
