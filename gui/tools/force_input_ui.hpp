#pragma once
// The force input widgets (UI library): the input mode toggle, the vector editor with its angle
// field and readout. Each keeps its remembered values in the widget memory of the current GUI
// context.

#include "core/units/display_units.hpp"
#include "gui/tools/force_input.hpp"

#include <string_view>

namespace qv::gui::tools {

// "Fx, Fy" and "F, α" side by side, each highlighted in its mode; a click writes `chosen`, which
// is otherwise left as the caller set it.
void force_mode_buttons(ForceInputMode current, ForceInputMode& chosen);

// The toggle of the window-wide input mode: stores a mode only when the user picks the other one.
void force_input_mode_toggle();

}  // namespace qv::gui::tools

namespace qv::gui::load_forms {

// One load vector as rows of the two-column grid the caller has opened: the two component rows,
// or in Polar mode the magnitude, the angle and the readout rows. True when the user changed the
// vector in this frame. `key` keeps the remembered angle of this vector apart from the others.
bool vector_editor(std::string_view key, const ComponentLabels& labels, std::string_view magnitude_label,
                   double& x, double& y, DistributedLoadUnit unit);
bool vector_editor(std::string_view key, const ComponentLabels& labels, std::string_view magnitude_label,
                   double& x, double& y, ForceUnit unit);

// The content of the angle row: the drag field and the four preset buttons; `changed` tells
// whether either changed the angle.
void angle_field(double& angle, bool& changed);

// The readout row: an empty first cell, then the components in small dimmed text.
void components_readout(const ComponentLabels& labels, DistributedLoadUnit unit, double x, double y);
void components_readout(const ComponentLabels& labels, ForceUnit unit, double x, double y);

}  // namespace qv::gui::load_forms
