#pragma once
// The tool panel (UI library): the options of the member tool (and of the member-load tool) as
// the content of a stage strip's options popup.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/tool_state.hpp"

namespace qv::gui {
class Messages;
}

namespace qv::gui::tools {

// The heading of the active tool, then its options. The member arm edits only the tool state.
void tool_panel(ToolState& tools, Model& model, Selection& selection, const DisplayUnits& units,
                Messages& messages);

}  // namespace qv::gui::tools
