#pragma once
// The editor-windows step of the frame (UI library).

#include "gui/editors/editor_windows.hpp"

namespace qv::gui::editors {

// Shows the open editors in the order material, section, member profile, load combination and
// carries out what each hands to the host: closing, a saved id for a waiting profile editor, a
// profile editor's request for another editor.
void show_editor_windows(EditorWindows& windows, Model& model, SectionColors& colors,
                         const DisplayUnits& units, Messages& messages);

}  // namespace qv::gui::editors
