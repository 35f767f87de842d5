#pragma once
// Edits of several selected objects at once: the values the selected members share (or
// "<mixed>"), the choices made in one frame and their application member by member, and the
// support row of the selected nodes. Everything is worked out afresh from the live model every
// frame; reading never copies the model, only applying a choice does.

#include "core/model/model.hpp"
#include "gui/panels/details/member_section.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv::gui::panels::inspector {

// A value every object shares, or Mixed (no value).
template <class T>
struct BulkValue {
    std::optional<T> same;

    static BulkValue mixed() { return {}; }
    bool is_mixed() const { return !same.has_value(); }
    friend bool operator==(const BulkValue&, const BulkValue&) = default;
};

// The common values of the selected members that exist, in ascending id. Releases are the
// effective ones (a truss member counts as moment-released at both ends); bows are compared bit
// for bit, so 0.0 and −0.0 differ. With no existing member every value is Mixed.
struct BulkMemberCommon {
    std::size_t count = 0;
    BulkValue<EndReleases> connections;
    BulkValue<BeamTheory> theory;
    BulkValue<std::optional<MemberProfileId>> profile;  // none: no member has a profile
    BulkValue<MaterialId> material;
    BulkValue<SectionId> section;
    BulkValue<double> bow;
    bool no_axial_bar = true;  // no member is an axial bar: the theory and bow rows are shown
    friend bool operator==(const BulkMemberCommon&, const BulkMemberCommon&) = default;
};
BulkMemberCommon common_member_values(const Model& model, std::span<const MemberId> members);

// Closed texts of the boxes. Connections: the start badge, "–", the end badge, or
// `inspector-mixed`. Theory: the theory's name or `inspector-mixed`. Profile: `inspector-mixed`,
// `inspector-no-profile` when no member has one, the profile's name or `inspector-missing`.
// Material and section: the name, `inspector-missing` or `inspector-mixed`.
std::string bulk_connections_text(const BulkValue<EndReleases>& value);
std::string bulk_theory_text(const BulkValue<BeamTheory>& value);
std::string bulk_profile_text(const Model& model, const BulkValue<std::optional<MemberProfileId>>& value);
std::string bulk_material_text(const Model& model, const BulkValue<MaterialId>& value);
std::string bulk_section_text(const Model& model, const BulkValue<SectionId>& value);

// The lists of the boxes, each entry selected when it is the common value (none when mixed).
std::vector<Choice<EndReleases>> bulk_connection_list(const BulkValue<EndReleases>& value);
std::vector<Choice<BeamTheory>> bulk_theory_list(const BulkValue<BeamTheory>& value);
// `inspector-no-profile` first, then every profile by name in ascending id.
std::vector<Choice<std::optional<MemberProfileId>>> bulk_profile_list(
    const Model& model, const BulkValue<std::optional<MemberProfileId>>& value);
std::vector<Choice<MaterialId>> bulk_material_list(const Model& model, const BulkValue<MaterialId>& value);
std::vector<Choice<SectionId>> bulk_section_list(const Model& model, const BulkValue<SectionId>& value);

// The choices made in one frame; all empty at its start.
struct BulkMemberEdits {
    std::optional<EndReleases> connections;
    bool swap = false;
    std::optional<double> bow;  // m
    std::optional<BeamTheory> theory;
    std::optional<std::optional<MemberProfileId>> profile;  // chosen; an inner none chose "None"
    std::optional<MaterialId> material;
    std::optional<SectionId> section;

    bool any() const;
};

// Applies the choices in the fixed order connections, swap, bow, theory, profile, material,
// section. Each step walks `members` in order, skips ids the model no longer holds and replaces
// a member only when its changed copy differs (one revision each). Steps that read other objects
// (axial bars, profiles) read a copy of the model taken before their walk; the connections and a
// chosen profile go through the end-connection operations. Returns the number of replaces.
std::size_t apply_bulk_member_edits(Model& model, std::span<const MemberId> members,
                                    const BulkMemberEdits& edits);

// ----- Supports of the selected nodes ------------------------------------------------------------

// The ids that name existing nodes, in the given order.
std::vector<NodeId> existing_nodes(const Model& model, std::span<const NodeId> nodes);

// No node has a support (same: none); every node has an equal support (same: it); else Mixed.
BulkValue<std::optional<Support>> common_support(const Model& model, std::span<const NodeId> nodes);

enum class BulkSupportPreset : std::uint8_t { None, Fixed, Pinned, RollerX, RollerY };
inline constexpr std::array<BulkSupportPreset, 5> kBulkSupportPresets = {
    BulkSupportPreset::None, BulkSupportPreset::Fixed, BulkSupportPreset::Pinned, BulkSupportPreset::RollerX,
    BulkSupportPreset::RollerY};

// The preset's support (springs 0, angle 0); none for the no-support preset.
std::optional<Support> preset_support(BulkSupportPreset preset);
// `inspector-support-none`, else the support's label ("fixed", "pinned", "roller X", "roller Y").
std::string preset_text(BulkSupportPreset preset);
// Selected only when the common value equals the preset exactly.
bool preset_selected(const BulkValue<std::optional<Support>>& common, BulkSupportPreset preset);
// `inspector-mixed`, `inspector-support-none` or the label of the common support.
std::string bulk_support_text(const BulkValue<std::optional<Support>>& common);

// The preset on every existing node through the tools' support command; returns the number of
// nodes changed.
std::uint64_t apply_bulk_support(Model& model, std::span<const NodeId> nodes, BulkSupportPreset preset);

}  // namespace qv::gui::panels::inspector
