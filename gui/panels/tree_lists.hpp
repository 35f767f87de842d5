#pragma once
// The lists of materials, sections, member profiles and load combinations in the project tree:
// row texts, what Add opens, and the deletions carried out after the rows.

#include "core/model/model.hpp"
#include "gui/state/log_line.hpp"
#include "io/project.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

namespace panels::tree {

using SectionColors = std::map<SectionId, Rgb>;

// "1  Structural steel": the id, two blanks, the name.
std::string material_row_text(const Material& material);
std::string section_row_text(const Section& section);

struct ProfileRow {
    MemberProfileId id;
    std::string text;  // "2  Beam IPE — IPE 300 · S235"
    // The section to draw as a 16 × 16 thumbnail; none when the section no longer exists.
    std::optional<SectionId> thumbnail;
    std::optional<Rgb> color;  // the project's colour of that section
    friend bool operator==(const ProfileRow&, const ProfileRow&) = default;
};
ProfileRow profile_row(const Model& model, const SectionColors& colors, const MemberProfile& profile);

// The factors times load cases, in stored order: "1.35 × case 1 + 1.5 × case 2 − 0.5 × case 3".
// The sign comes from the factor's sign bit (−0 counts as negative) and is written as U+2212;
// factors print in their shortest round-trip form without exponent. No terms: `load-combinations-no-terms`.
std::string combination_terms(const LoadCombination& combination);

struct CombinationRow {
    LoadCombinationId id;
    std::string text;   // id, two blanks, name
    std::string terms;  // the terms line under the row
    friend bool operator==(const CombinationRow&, const CombinationRow&) = default;
};
std::vector<CombinationRow> combination_rows(const Model& model);

// The load combination list offers Add only while the model has a load case.
bool can_add_combination(const Model& model);

// What the Add button of the member profile list puts into a new profile editor: the lowest-id
// section and material (none when there is none), the project's colour of that section and the
// automatic name (the two names joined by " · ", or `name-profile` when both are empty).
struct NewProfileDefaults {
    std::optional<SectionId> section;
    std::optional<MaterialId> material;
    std::optional<Rgb> color;
    std::string name;
    friend bool operator==(const NewProfileDefaults&, const NewProfileDefaults&) = default;
};
NewProfileDefaults new_profile_defaults(const Model& model, const SectionColors& colors);

// An Edit or Add click of a list: which editor to open, on which object (none: a new one). The
// shell turns it into the editor state that replaces the slot of that kind.
struct EditorRequest {
    enum class Kind : std::uint8_t { Material, Section, MemberProfile, LoadCombination };
    Kind kind = Kind::Material;
    std::optional<std::uint64_t> id;
    friend bool operator==(const EditorRequest&, const EditorRequest&) = default;
};

// The name of a new load combination: `name-combination` with the next combination id.
std::string new_combination_name(const Model& model);

// The pending delete of a list, carried out once after its rows: the removal through the model,
// then the info line naming the removed object, or the model error as a warning (nothing changed).
LogLine delete_material(Model& model, MaterialId id);
LogLine delete_section(Model& model, SectionId id);
LogLine delete_member_profile(Model& model, MemberProfileId id);
LogLine delete_load_combination(Model& model, LoadCombinationId id);

}  // namespace panels::tree

}  // namespace qv::gui
