#pragma once
// The load combination editor window (UI library).

#include "gui/editors/combination_editor.hpp"

#include "core/units/display_units.hpp"

namespace qv::gui::editors {

// Draws the window for this frame: name, description and sway, the table of terms with Add
// case, the problems, the note and the footer. False once Cancel was pressed or OK stored the
// combination.
bool show(CombinationEditor& editor, Model& model, const DisplayUnits& units, Messages& messages);

}  // namespace qv::gui::editors
