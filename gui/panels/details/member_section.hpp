#pragma once
// The member rows of the inspector (and of the member window): what the label, profile,
// connection, theory, material and section rows do to the member copy, and the host's header
// texts and commit. The rows never touch the model; the host commits the copy once.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::panels::inspector {

// The header line: "Member {name}", "(M{id})" while the member has a custom label, and
// "· {badges} · {start} – {end} · L = {length}".
struct MemberHeader {
    std::string title;
    std::optional<std::string> id_suffix;
    std::string details;
    friend bool operator==(const MemberHeader&, const MemberHeader&) = default;
};
MemberHeader member_header(const Model& model, const Member& member, const DisplayUnits& units);
// The length with 3 decimals, or `inspector-length-unavailable` with the model error's English text.
std::string member_length_text(const Model& model, MemberId member, const DisplayUnits& units);

// The label field's hint: "M{id}".
std::string member_label_hint(MemberId id);

// The releases the connection rows show: a truss member reads as pinned at both ends.
EndReleases effective_releases(const Member& member);

// The profile box's closed text: the profile's name, or `inspector-no-profile` without one or for
// a profile that no longer exists.
std::string profile_box_text(const Model& model, const Member& member);
// The material and section boxes: the name, or `inspector-missing`.
std::string material_box_text(const Model& model, const Member& member);
std::string section_box_text(const Model& model, const Member& member);

template <class Id>
struct Choice {
    std::string text;
    Id value;
    bool selected = false;
    friend bool operator==(const Choice&, const Choice&) = default;
};
// `inspector-no-profile` first, then every profile by name.
std::vector<Choice<std::optional<MemberProfileId>>> profile_choices(const Model& model, const Member& member);
std::vector<Choice<MaterialId>> material_choices(const Model& model, const Member& member);
std::vector<Choice<SectionId>> section_choices(const Model& model, const Member& member);

// A profile picked in the box: another existing profile gives its material, section and theory
// (Euler–Bernoulli for a truss member); a vanished one clears the link; None clears it and keeps
// material, section and theory.
void choose_profile(Member& member, std::optional<MemberProfileId> choice, const Model& model);

// Flags returned by the end-connections block: when they differ from the effective releases the
// member becomes a frame member with exactly those flags, and an axial bar then loses its
// Timoshenko theory and its bow.
void apply_releases(Member& member, const EndReleases& releases, const Model& model);

// The theory and bow rows are drawn only for a member that is no axial bar.
bool shows_theory_rows(const Model& model, const Member& member);

// A hand-picked material or section that is not the profile's detaches the member from its
// existing profile; a dangling profile id is left alone.
void keep_profile_consistent(Member& member, const Model& model);

// The host's commit: the copy replaces the stored member when any field differs (the bow by
// floating equality, so a NaN always counts as changed). The result is dropped. Returns whether
// a replace was made.
bool commit_member(Model& model, const Member& copy);

}  // namespace qv::gui::panels::inspector
