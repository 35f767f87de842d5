#pragma once
// The cross-section editor window (UI library).

#include "gui/editors/section_editor.hpp"

namespace qv::gui::editors {

// Draws the window for this frame: the shape area (form and catalogue) beside the preview with
// its readout, the problems and the footer.
EditorOutcome<SectionId> show(SectionEditor& editor, Model& model, SectionColors& colors,
                              const DisplayUnits& units, Messages& messages);

// The check box "custom" and a colour button, disabled while the box is not ticked; a ticked box
// starts from #5a78a0. Shared with the member profile editor.
void color_row(std::optional<Rgb>& color, std::string_view id);

}  // namespace qv::gui::editors
