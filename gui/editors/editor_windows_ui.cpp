/*
 * Runs one frame of the open editors. Material and section come before the profile, so an id saved
 * in either reaches the profile editor before it is drawn in that frame. A request from the
 * profile fills a slot whose turn has passed, so that editor first appears in the next frame.
 */
#include "gui/editors/editor_windows_ui.hpp"

#include "gui/editors/combination_editor_ui.hpp"
#include "gui/editors/material_editor_ui.hpp"
#include "gui/editors/profile_editor_ui.hpp"
#include "gui/editors/section_editor_ui.hpp"

namespace qv::gui::editors {

void show_editor_windows(EditorWindows& windows, Model& model, SectionColors& colors,
                         const DisplayUnits& units, Messages& messages) {
    if (windows.material) {
        // Read before the slot can be emptied by after_material_editor.
        const bool was_new = windows.material->mode.is_new();
        const EditorOutcome<MaterialId> outcome = show(*windows.material, model, units.stress, messages);
        after_material_editor(windows, outcome, was_new, model);
    }
    if (windows.section) {
        const bool was_new = windows.section->mode.is_new();
        const EditorOutcome<SectionId> outcome = show(*windows.section, model, colors, units, messages);
        after_section_editor(windows, outcome, was_new, model, colors);
    }
    if (windows.profile) {
        if (show(*windows.profile, model, colors, units, messages))
            take_profile_request(windows, model, colors, units);
        else
            windows.profile.reset();
    }
    // The slot is tested first, so show never receives an empty one.
    if (windows.combination && !show(*windows.combination, model, units, messages))
        windows.combination.reset();
}

}  // namespace qv::gui::editors
