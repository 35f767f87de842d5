#pragma once
// The load cases section of the project tree and the load case details (UI library).

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/messages.hpp"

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

}  // namespace qv::gui::panels::load_cases
