#pragma once
// The editor windows' frame: the open editors are shown in the order material, section, member
// profile, load combination; a saved material or section is handed to a waiting member profile
// editor, and the profile editor's requests open the other editors.
//
// The shell's host (EditorWindowsOf) holds the editors. Besides is_orphan, the upkeep asks of
// them:
//   material and section editors:  bool is_new() const;           // mode new, not editing
//   member profile editor:          std::optional<MaterialId> material() const;
//                                   std::optional<SectionId> section() const;
//                                   void set_material(MaterialId);
//                                   void set_section(SectionId, std::optional<Rgb> colour);
//                                   void auto_name(const Model&);  // unless the user typed one
//                                   std::optional<ProfileRequest> take_request();
// and of the caller's `shows` (one frame of a window, and the new editors in display units):
//   EditorShown<MaterialId> material(MaterialEditor&);
//   EditorShown<SectionId> section(SectionEditor&);
//   bool profile(ProfileEditor&);       // whether it stays open
//   bool combination(CombinationEditor&);
//   MaterialEditor new_material();
//   SectionEditor new_section();
//   SectionEditor edit_section(const Section&, std::optional<Rgb> colour);

#include "core/model/model.hpp"
#include "io/project.hpp"

#include <cstdint>
#include <map>
#include <optional>

namespace qv::gui {

// What one frame of a material or section editor gave.
template <class Id>
struct EditorShown {
    enum class Kind : std::uint8_t { Open = 0, Cancelled = 1, Saved = 2 };
    Kind kind = Kind::Open;
    Id saved{};  // for Saved

    static EditorShown open() { return {}; }
    static EditorShown cancelled() { return {Kind::Cancelled, Id{}}; }
    static EditorShown saved_as(Id id) { return {Kind::Saved, id}; }
};

// A member profile editor's request for another editor.
struct ProfileRequest {
    enum class Kind : std::uint8_t { NewMaterial = 0, NewSection = 1, EditSection = 2 };
    Kind kind = Kind::NewMaterial;
    SectionId section;  // for EditSection
    friend bool operator==(const ProfileRequest&, const ProfileRequest&) = default;
};

inline std::optional<Rgb> section_color_of(const std::map<SectionId, Rgb>& colors, SectionId id) {
    const auto it = colors.find(id);
    if (it == colors.end()) return std::nullopt;
    return it->second;
}

template <class Host, class Shows>
void show_editor_windows(Host& editors, Shows& shows, const Model& model,
                         const std::map<SectionId, Rgb>& section_colors) {
    if (editors.material) {
        const auto shown = shows.material(*editors.material);
        using Kind = typename decltype(shown)::Kind;
        if (shown.kind != Kind::Open) {
            const bool was_new = editors.material->is_new();
            editors.material.reset();
            if (shown.kind == Kind::Saved && editors.profile) {
                if (was_new) editors.profile->set_material(shown.saved);
                if (was_new || editors.profile->material() == shown.saved) editors.profile->auto_name(model);
            }
        }
    }
    if (editors.section) {
        const auto shown = shows.section(*editors.section);
        using Kind = typename decltype(shown)::Kind;
        if (shown.kind != Kind::Open) {
            const bool was_new = editors.section->is_new();
            editors.section.reset();
            if (shown.kind == Kind::Saved && editors.profile &&
                (was_new || editors.profile->section() == shown.saved)) {
                editors.profile->set_section(shown.saved, section_color_of(section_colors, shown.saved));
                editors.profile->auto_name(model);
            }
        }
    }
    if (editors.profile) {
        if (!shows.profile(*editors.profile)) {
            editors.profile.reset();
        } else if (const std::optional<ProfileRequest> request = editors.profile->take_request()) {
            switch (request->kind) {
                case ProfileRequest::Kind::NewMaterial: editors.material.emplace(shows.new_material()); break;
                case ProfileRequest::Kind::NewSection: editors.section.emplace(shows.new_section()); break;
                case ProfileRequest::Kind::EditSection:
                    if (const auto section = model.section_by_id(request->section))
                        editors.section.emplace(shows.edit_section(
                            **section, section_color_of(section_colors, request->section)));
                    break;
            }
        }
    }
    if (editors.combination && !shows.combination(*editors.combination)) editors.combination.reset();
}

}  // namespace qv::gui
