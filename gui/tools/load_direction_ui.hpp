#pragma once
// The load direction buttons (UI library): a single vector given as down, up, right or left and
// a magnitude, or as signed components; and the pair of intensities of a linearly varying load.
// The parts are placed one after the other on the caller's current line.

#include "core/units/display_units.hpp"
#include "gui/tools/force_input.hpp"

#include <string_view>

namespace qv::gui::load_forms {

// A distributed load (N/m). Without `show_directions` only the two component fields appear.
void direction_buttons(std::string_view key, const ComponentLabels& labels, std::string_view magnitude_label,
                       double& x, double& y, DistributedLoadUnit unit, bool show_directions);
// The same for a force (N).
void direction_buttons_twin(std::string_view key, const ComponentLabels& labels,
                            std::string_view magnitude_label, double& x, double& y, ForceUnit unit,
                            bool show_directions);

// The start (x1, y1) and end (x2, y2) intensities of a linearly varying load.
void direction_pair_buttons(std::string_view key, double& x1, double& y1, double& x2, double& y2,
                            DistributedLoadUnit unit, bool show_directions);

}  // namespace qv::gui::load_forms
