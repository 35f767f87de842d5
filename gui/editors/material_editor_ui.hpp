#pragma once
// The material editor window (UI library).

#include "gui/editors/material_editor.hpp"

namespace qv::gui::editors {

// Draws the window for this frame; its content is the catalogue, the fields, the problems, the
// note and the footer.
EditorOutcome<MaterialId> show(MaterialEditor& editor, Model& model, StressUnit stress, Messages& messages);

}  // namespace qv::gui::editors
