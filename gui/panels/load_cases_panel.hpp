#pragma once
// The load cases section of the project tree, the load case details and the load case choice
// list (UI library).

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/actions/messages.hpp"

#include <optional>
#include <string_view>

namespace qv::gui::panels::load_cases {

// The section header and, while open, `list`.
void title_row(Model& model, std::optional<LoadCaseId>& current, Messages& messages);

// The rows (current-case radio, id, name field, delete), the add button and the pending delete.
void list(Model& model, std::optional<LoadCaseId> effective, std::optional<LoadCaseId>& current,
          Messages& messages);

// Category, active, self-weight and sway of one case, edited in place; nothing for a missing case.
void case_details(Model& model, const DisplayUnits& units, LoadCaseId id);

// One selectable line per case; a click writes `chosen`.
void case_combo_entries(const Model& model, std::optional<LoadCaseId> highlighted,
                        std::optional<LoadCaseId>& chosen);

// A drop-down showing the effective case whose popup is `case_combo_entries`. The effective case
// is not written back: `chosen` changes only when the user picks a line.
void case_combo(std::string_view widget_id, std::optional<LoadCaseId>& chosen, const Model& model);

}  // namespace qv::gui::panels::load_cases
