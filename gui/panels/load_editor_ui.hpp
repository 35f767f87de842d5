#pragma once
// The load editor (UI library): the nodal-load list of a node and the member-load list of a
// member, edited in place. Every row edits a copy of its load and writes it back with one
// replace when it differs; deletions are logged.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/tool_state.hpp"

#include <optional>

namespace qv::gui::panels::load_editor {

// The member's loads in the effective case with Add load and, from two loads, Clear all.
// `focused` (may be null) is the host's focused member load: it expands its row and follows
// header clicks.
void member_loads_section(Model& model, const DisplayUnits& units, ToolState& tools, MemberId member,
                          std::optional<MemberLoadId>* focused, Messages& messages);
// The node's loads in the effective case.
void nodal_loads_section(Model& model, const DisplayUnits& units, std::optional<LoadCaseId> chosen_case,
                         NodeId node, Messages& messages);

// The kind box and the field grid of an expanded member row.
void member_load_form(MemberLoadId load, MemberLoadKind& kind, LoadCoordinateSystem system,
                      const DisplayUnits& units, double member_length);
// Fx and Fy (or F, α and the readout), then Mz, as rows of the open grid.
void nodal_vector_form(double& fx, double& fy, double& mz, NodalLoadId load, const DisplayUnits& units);

}  // namespace qv::gui::panels::load_editor
