#pragma once
// The lists of all nodal and member loads at the end of the project tree (UI library).

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/messages.hpp"

namespace qv::gui::panels::load_lists {

// The widget-memory id under which the tree keeps its ticked loads.
inline constexpr const char* kTreeAreaId = "project_tree";

// Bulk actions, the two sections with their rows, the deletes and the placeholder. The ticked
// sets live in widget memory and are pruned to the model's loads every frame.
void load_lists(Model& model, const DisplayUnits& units, Messages& messages);

}  // namespace qv::gui::panels::load_lists
