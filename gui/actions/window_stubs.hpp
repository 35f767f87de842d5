#pragma once
// Window states the shell holds for windows built elsewhere; each is a stand-in with the shape
// the shell relies on.

#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "gui/actions/editor_upkeep.hpp"
#include "gui/shell/editor_windows.hpp"

#include <optional>
#include <string>
#include <utility>

namespace qv::gui {

// Replaced by the export SVG window.
struct ExportSvgWindowState {};
// Replaced by the export report window.
struct ExportReportWindowState {};
// Replaced by the truss generator window.
struct TrussWindowState {};

// An editor open on one object, or on a new one without an id. Replaced by the editor windows
// of materials, cross-sections, member profiles and load combinations.
template <class IdT, auto Lookup>
struct EditorStandIn {
    EditorStandIn() = default;
    EditorStandIn(IdT object_id) : id(object_id) {}
    std::optional<IdT> id;
    bool is_new() const { return !id; }
    bool is_orphan(const Model& model) const { return id && !(model.*Lookup)(*id); }
};

using MaterialEditorStandIn = EditorStandIn<MaterialId, &Model::material_by_id>;
using SectionEditorStandIn = EditorStandIn<SectionId, &Model::section_by_id>;

// The member profile editor's part that the upkeep drives: its section and material, the
// section's colour, its name while not typed by the user, and a pending request.
struct ProfileEditorStandIn : EditorStandIn<MemberProfileId, &Model::member_profile_by_id> {
    using EditorStandIn::EditorStandIn;
    std::optional<MaterialId> chosen_material;
    std::optional<SectionId> chosen_section;
    std::optional<Rgb> section_color;
    std::string name;
    bool name_typed = false;
    std::optional<ProfileRequest> request;

    std::optional<MaterialId> material() const { return chosen_material; }
    std::optional<SectionId> section() const { return chosen_section; }
    void set_material(MaterialId id) { chosen_material = id; }
    void set_section(SectionId id, std::optional<Rgb> color) {
        chosen_section = id;
        section_color = color;
    }
    // The section's and the material's names joined, "Profile" when both are empty.
    void auto_name(const Model& model);
    std::optional<ProfileRequest> take_request() { return std::exchange(request, std::nullopt); }
};
using CombinationEditorStandIn = EditorStandIn<LoadCombinationId, &Model::load_combination_by_id>;

// One frame of the stand-in editors: they draw nothing and stay open.
struct EditorStandInShows {
    EditorShown<MaterialId> material(MaterialEditorStandIn&) { return {}; }
    EditorShown<SectionId> section(SectionEditorStandIn&) { return {}; }
    bool profile(ProfileEditorStandIn&) { return true; }
    bool combination(CombinationEditorStandIn&) { return true; }
    MaterialEditorStandIn new_material() { return {}; }
    SectionEditorStandIn new_section() { return {}; }
    SectionEditorStandIn edit_section(const Section& section, std::optional<Rgb>) { return {section.id}; }
};

using EditorWindows = EditorWindowsOf<MaterialEditorStandIn, SectionEditorStandIn, ProfileEditorStandIn,
                                      CombinationEditorStandIn>;

}  // namespace qv::gui
