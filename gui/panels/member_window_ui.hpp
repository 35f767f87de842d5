#pragma once
// The member window (UI library): one member's header, geometry, properties, loads and, with
// current results, internal forces in a floating window beside the canvas.

#include "analysis/results.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/editors/editor_windows.hpp"
#include "gui/state/member_window_state.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/tool_state.hpp"

namespace qv::gui::panels::member_window {

// What the window reads and edits in one frame.
struct MemberWindowInputs {
    Model& model;
    const DisplayUnits& units;
    ToolState& tools;
    EditorWindows& editors;
    const editors::SectionColors& section_colors;
    Messages& messages;
    const analysis::CaseResults* case_results = nullptr;  // current results of the shown source
};

// Draws the window while the slot names a member; empties the slot when the member is gone
// (drawing nothing) or the window's close button was clicked.
void show(MemberWindowState& slot, MemberWindowInputs& in);

// The header, the geometry line and the three sections (the third only with case results).
void body(const Member& copy, MemberWindowInputs& in);
void header(const Member& copy, const Model& model);
// The member rows on a second copy, committed when it differs; then the edit buttons.
void properties(const Member& copy, MemberWindowInputs& in);
// "Edit material…" and "Edit section…", each while its object exists.
void edit_buttons(const Member& copy, MemberWindowInputs& in);

}  // namespace qv::gui::panels::member_window
