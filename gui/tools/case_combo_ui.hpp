#pragma once
// The load case drop-down of the tool options and the Results strip (UI library); this header
// includes no toolkit.

#include "core/model/model.hpp"

#include <optional>
#include <string_view>

namespace qv::gui::tools {

// One selectable line per case; a click writes `chosen`.
void case_combo_entries(const Model& model, std::optional<LoadCaseId> highlighted,
                        std::optional<LoadCaseId>& chosen);

// A drop-down showing the effective case whose popup is `case_combo_entries`. The effective case
// is not written back: `chosen` changes only when the user picks a line.
void case_combo(std::string_view widget_id, std::optional<LoadCaseId>& chosen, const Model& model);

}  // namespace qv::gui::tools
