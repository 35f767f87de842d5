#pragma once
// The member profile editor's state and rules: its choices, the automatic name, the checks, the
// stiffness readout and Apply, which also carries the profile's section and material to the
// members assigned from it. The window is drawn by profile_editor_ui.cpp.

#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"
#include "core/units/display_units.hpp"
#include "gui/editors/editor_common.hpp"
#include "gui/editors/section_editor.hpp"
#include "gui/state/messages.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::editors {

// What the editor asks of the host after this frame.
struct ProfileEditorRequest {
    enum class Kind : std::uint8_t { None, NewMaterial, NewSection, EditSection };
    Kind kind = Kind::None;
    SectionId section{};  // EditSection only
    friend bool operator==(const ProfileEditorRequest&, const ProfileEditorRequest&) = default;
};

// The colour a ticked "custom" box starts from: #5a78a0.
inline constexpr Rgb kDefaultSectionColor{90, 120, 160};

struct ProfileEditor {
    EditorMode<MemberProfileId> mode;
    std::optional<SectionId> section;    // may name a section that is gone
    std::optional<MaterialId> material;  // may name a material that is gone
    ProfileEditorRequest request;
    std::string name;                       // as typed; trimmed when stored
    std::optional<MemberProfile> baseline;  // Edit mode: the profile as opened
    std::optional<Rgb> display_color;       // the chosen section's colour
    bool name_edited = false;
    BeamTheory theory = BeamTheory::EulerBernoulli;

    // A new profile on the lowest-id section and material, named automatically.
    static ProfileEditor new_profile(const Model& model, const SectionColors& colors);
    // Edit of `profile`; its stored name is kept.
    static ProfileEditor from_profile(const MemberProfile& profile, const SectionColors& colors);

    // Another section chosen: its colour entry is taken in.
    void choose_section(SectionId id, const SectionColors& colors);
    // While the name is not typed: the section's and the material's names joined by " · ", or
    // `name-profile` when both are empty.
    void auto_name(const Model& model);
    // The translated problems, in order: the name, the section, the material.
    std::vector<std::string> validate(const Model& model) const;
    // Apply: stores (or, unchanged in Edit mode, leaves) the profile, then writes the section's
    // colour entry and logs `profile-saved`; true when the window is done. A refusal of the model
    // logs `profile-not-saved`, leaves the colours alone and returns false, as do problems.
    bool apply(Model& model, SectionColors& colors, Messages& messages) const;

    // Editing a profile the model no longer has.
    bool is_orphan(const Model& model) const;
};

// EA, EI, GA_s and ρA of the section with the base material; a built-up section takes its parts'
// own materials from the model. None when a part's material is gone.
std::optional<SectionStiffness> section_properties_for_editor(const Section& section,
                                                              const Material& material, const Model& model);

// The two readout lines "EA = … kN   EI = … kN·m²" and "GA_s = …   ρA = … kg/m", 4 significant
// digits; none unless the section and the material exist and the section is valid.
std::optional<std::string> stiffness_readout(const ProfileEditor& editor, const Model& model,
                                             const DisplayUnits& units);

}  // namespace qv::gui::editors
