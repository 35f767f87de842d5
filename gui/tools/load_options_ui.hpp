#pragma once
// The load tools' options (UI library): the member-load tool options of the tool panel and the
// three pieces of the Loads stage strip. All of them edit the templates of the tool state.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"

#include <cstddef>
#include <optional>

namespace qv::gui {
class Messages;
}

namespace qv::gui::tools {

// "Load case" and the case combo, or the hint that the first load creates a case.
void load_case_row(ToolState& tools, const Model& model);
// The axes radio row of the member-load options (nothing for a temperature change).
void load_axes_radio(const MemberLoadKind& kind, LoadCoordinateSystem& axes);
// The member-load tool's options, top to bottom, with the apply-to-selected-members button.
void member_load_options(ToolState& tools, Model& model, const Selection& selection,
                         const DisplayUnits& units, Messages& messages);

// The Loads strip: the loads toggle with the case combo; the entry of the active load tool (not
// in the 3D view); Clear loads of the current case (not in the 3D view, not without loads).
void stage_loads_toggle(ToolState& tools, ViewState& view, const Model& model);
void stage_load_entry(ToolState& tools, const ViewState& view, Model& model, Selection& selection,
                      const DisplayUnits& units, Messages& messages);
void clear_case_loads(const ToolState& tools, const ViewState& view, Model& model, Messages& messages);

// The entries of the strip's axes combo; the picked axes, or none.
std::optional<LoadCoordinateSystem> stage_load_axes_entries(LoadCoordinateSystem axes, bool distributed);
// Six picture buttons in picker order; the index clicked in this frame, or none.
std::optional<std::size_t> member_load_kind_picker(std::size_t current);

}  // namespace qv::gui::tools
