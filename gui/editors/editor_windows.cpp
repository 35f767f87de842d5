/*
 * Opens editors into the host's slots and passes results between them. The open functions fill one
 * slot each, from the model or with a fresh object, and leave it alone when the given id is not
 * found. The after functions run on the outcome of an editor's frame: they empty its slot and, on
 * a save, may write the new id into the open profile editor. A profile editor's request travels
 * the other way and ends in one of the open functions.
 */
#include "gui/editors/editor_windows.hpp"

namespace qv::gui::editors {

void open_material_editor(EditorWindows& windows, const Model& model, std::optional<MaterialId> id) {
    if (!id) {
        windows.material = MaterialEditor::new_default();
    } else if (const auto material = model.material_by_id(*id)) {
        windows.material = MaterialEditor::from_material(**material);
    }
}

void open_section_editor(EditorWindows& windows, const Model& model, const SectionColors& colors,
                         LengthUnit unit, std::optional<SectionId> id) {
    if (!id) {
        windows.section = SectionEditor::new_default(unit);
    } else if (const auto section = model.section_by_id(*id)) {
        SectionEditor editor = SectionEditor::from_section(**section);
        // Colours are kept in the map and not in the section, so they are added after the editor
        // is built; without an entry the editor keeps what from_section gave it.
        if (const auto color = colors.find(*id); color != colors.end()) editor.display_color = color->second;
        windows.section = std::move(editor);
    }
}

void open_profile_editor(EditorWindows& windows, const Model& model, const SectionColors& colors,
                         std::optional<MemberProfileId> id) {
    if (!id) {
        windows.profile = ProfileEditor::new_profile(model, colors);
    } else if (const auto profile = model.member_profile_by_id(*id)) {
        windows.profile = ProfileEditor::from_profile(**profile, colors);
    }
}

void open_combination_editor(EditorWindows& windows, const Model& model,
                             std::optional<LoadCombinationId> id) {
    if (!id) {
        windows.combination = default_combination_name(model);
    } else if (const auto combination = model.load_combination_by_id(*id)) {
        windows.combination = CombinationEditor::from_combination(**combination);
    }
}

void after_material_editor(EditorWindows& windows, const EditorOutcome<MaterialId>& outcome, bool was_new,
                           const Model& model) {
    using Kind = EditorOutcome<MaterialId>::Kind;
    if (outcome.kind == Kind::Open) return;
    // The slot is emptied for Cancelled as well as Saved. From here on only the outcome and
    // was_new still tell what the editor held.
    windows.material.reset();
    if (outcome.kind != Kind::Saved || !windows.profile) return;
    ProfileEditor& profile = *windows.profile;
    // With material 3 in the profile, saving an edit of material 5 changes nothing there, while
    // saving a new material 5 selects it. An edit of material 3 goes on, so that the automatic
    // name picks up its changes.
    if (!was_new && profile.material != outcome.id) return;
    profile.material = outcome.id;
    profile.auto_name(model);
}

void after_section_editor(EditorWindows& windows, const EditorOutcome<SectionId>& outcome, bool was_new,
                          const Model& model, const SectionColors& colors) {
    using Kind = EditorOutcome<SectionId>::Kind;
    if (outcome.kind == Kind::Open) return;
    windows.section.reset();
    if (outcome.kind != Kind::Saved || !windows.profile) return;
    ProfileEditor& profile = *windows.profile;
    if (!was_new && profile.section != outcome.id) return;
    profile.section = outcome.id;
    const auto color = colors.find(outcome.id);
    // A section without a colour entry clears the profile's colour, so the one of the previously
    // chosen section does not linger.
    profile.display_color = color == colors.end() ? std::nullopt : std::optional<Rgb>(color->second);
    profile.auto_name(model);
}

void take_profile_request(EditorWindows& windows, const Model& model, const SectionColors& colors,
                          const DisplayUnits& units) {
    if (!windows.profile) return;
    // Taking the request also resets it to None; left in place, it would reopen the editor on
    // every frame and discard what was typed there.
    const ProfileEditorRequest request = std::exchange(windows.profile->request, ProfileEditorRequest{});
    switch (request.kind) {
        case ProfileEditorRequest::Kind::None: break;
        case ProfileEditorRequest::Kind::NewMaterial:
            open_material_editor(windows, model, std::nullopt);
            break;
        case ProfileEditorRequest::Kind::NewSection:
            // The section dimension unit is handed over only here, for the starting state of a new
            // section; an existing one is loaded without it.
            open_section_editor(windows, model, colors, units.section_dimension, std::nullopt);
            break;
        case ProfileEditorRequest::Kind::EditSection:
            open_section_editor(windows, model, colors, units.section_dimension, request.section);
            break;
    }
}

}  // namespace qv::gui::editors
