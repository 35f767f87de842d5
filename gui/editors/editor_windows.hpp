#pragma once
// The application's editor windows: the host holding the material, section, member profile and
// load combination editors, and what the host does between them each frame: a saved material or
// section goes to a waiting profile editor, and a profile editor's request opens the editor it
// asks for.

#include "gui/editors/combination_editor.hpp"
#include "gui/editors/material_editor.hpp"
#include "gui/editors/profile_editor.hpp"
#include "gui/editors/section_editor.hpp"
#include "gui/shell/editor_host.hpp"
#include "gui/state/messages.hpp"

namespace qv::gui {

using EditorWindows = EditorWindowsOf<editors::MaterialEditor, editors::SectionEditor, editors::ProfileEditor,
                                      editors::CombinationEditor>;

namespace editors {

// Opening an editor, replacing the open one of its kind without saving it: on the object with
// the id (nothing happens when the model has no such object), or on a new one when none is given.
// A section editor takes the section's colour from the colour map.
void open_material_editor(EditorWindows& windows, const Model& model, std::optional<MaterialId> id);
void open_section_editor(EditorWindows& windows, const Model& model, const SectionColors& colors,
                         LengthUnit unit, std::optional<SectionId> id);
void open_profile_editor(EditorWindows& windows, const Model& model, const SectionColors& colors,
                         std::optional<MemberProfileId> id);
// A new combination is named after the id it would get now.
void open_combination_editor(EditorWindows& windows, const Model& model, std::optional<LoadCombinationId> id);

// After the material editor's frame: Saved or Cancelled closes it; a saved new material becomes
// the open profile editor's material, an edited one counts only when it is that material, and
// then the profile's automatic name follows.
void after_material_editor(EditorWindows& windows, const EditorOutcome<MaterialId>& outcome, bool was_new,
                           const Model& model);

// After the section editor's frame: likewise for the profile's section; the profile's colour is
// then reloaded from the colour map.
void after_section_editor(EditorWindows& windows, const EditorOutcome<SectionId>& outcome, bool was_new,
                          const Model& model, const SectionColors& colors);

// After the profile editor's frame (while it stays open): takes its request and opens the editor
// it asks for in place of the open one of that kind; editing a section that is gone does nothing.
void take_profile_request(EditorWindows& windows, const Model& model, const SectionColors& colors,
                          const DisplayUnits& units);

}  // namespace editors
}  // namespace qv::gui
