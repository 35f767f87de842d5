#pragma once
// The member profile editor window (UI library).

#include "gui/editors/profile_editor.hpp"

namespace qv::gui::editors {

// Draws the window for this frame; false once Cancel was clicked or an Apply stored the profile.
// A New… or Edit… click leaves its request in the editor for the host.
bool show(ProfileEditor& editor, Model& model, SectionColors& colors, const DisplayUnits& units,
          Messages& messages);

}  // namespace qv::gui::editors
