/*
 * Works out what several selected objects have in common, turns that into box texts and choice
 * lists, and writes a choice back to each object. Reading folds each object's value into a common
 * one that ends up either shared or mixed, and the texts and lists are derived from that result
 * alone plus the model's name tables. Writing goes step by step over the live model, with each
 * step seeing what the steps before it changed. Ids that no longer exist are skipped on both
 * paths. Supports of nodes follow the same pattern, with a small set of presets in place of free
 * values.
 */
#include "gui/panels/details/bulk_edit.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/panels/support_label.hpp"
#include "gui/tools/edit_commands.hpp"
#include "gui/tools/end_badges.hpp"
#include "gui/tools/end_connections.hpp"

#include <bit>
#include <cstdint>

namespace qv::gui::panels::inspector {

namespace {

// Folds one more value into a common value: the first one seen is kept while the others equal it.
template <class T, class Eq>
void fold(BulkValue<T>& common, bool first, const T& value, Eq equal) {
    // The flag is needed because an empty common value has two meanings: nothing seen yet, or
    // already mixed. Values 3, 3, 5, 3 give 3, 3, none, none: once reset, the value stays empty,
    // since a later equal one is not the first.
    if (first) {
        common.same = value;
        return;
    }
    if (common.same && !equal(*common.same, value)) common.same.reset();
}

// The plain form, for types whose own equality is the wanted one.
template <class T>
void fold(BulkValue<T>& common, bool first, const T& value) {
    fold(common, first, value, [](const T& a, const T& b) { return a == b; });
}

// One step of the application: each existing member changed by `change`, replaced when it differs.
template <class Change>
std::size_t walk(Model& model, std::span<const MemberId> members, Change&& change) {
    // Changing a copy leaves the stored member untouched until the comparison below, so choosing
    // the value a member already has neither replaces it nor counts.
    std::size_t replaced = 0;
    for (const MemberId id : members) {
        const auto found = model.member_by_id(id);
        if (!found) continue;
        Member copy = **found;
        change(copy);
        if (copy == **found) continue;
        (void)model.replace_member(std::move(copy));
        ++replaced;
    }
    return replaced;
}

// An id without an entry in the map yields a text to show instead of an error, so a dangling
// reference still draws.
template <class Id, class Map>
std::string name_or_missing(const Map& map, Id id) {
    const auto it = map.find(id);
    return it == map.end() ? i18n::tr("inspector-missing") : it->second.name;
}

}  // namespace

// The count doubles as the marker for the first value: it rises only for members that exist, so a
// stale id at the front of the selection does not use up the first place.
BulkMemberCommon common_member_values(const Model& model, std::span<const MemberId> members) {
    BulkMemberCommon common;
    for (const MemberId id : members) {
        const auto found = model.member_by_id(id);
        if (!found) continue;
        const Member& member = **found;
        const bool first = common.count == 0;
        fold(common.connections, first, effective_releases(member));
        fold(common.theory, first, member.theory);
        fold(common.profile, first, member.profile_id);
        fold(common.material, first, member.material_id);
        fold(common.section, first, member.section_id);
        // Comparing bits also makes a NaN equal to an identical NaN, where == would report even
        // equal members as mixed.
        fold(common.bow, first, member.bow_imperfection, [](double a, double b) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        });
        // One axial bar settles the answer, so the model is not asked again for the members after
        // it.
        if (common.no_axial_bar && model.is_axial_bar(member)) common.no_axial_bar = false;
        ++common.count;
    }
    return common;
}

std::string bulk_connections_text(const BulkValue<EndReleases>& value) {
    if (!value.same) return i18n::tr("inspector-mixed");
    return end_releases::pair_badges(value.same->start, value.same->end);
}

std::string bulk_theory_text(const BulkValue<BeamTheory>& value) {
    if (!value.same) return i18n::tr("inspector-mixed");
    return i18n::tr(*value.same == BeamTheory::Timoshenko ? "inspector-timoshenko"
                                                          : "inspector-euler-bernoulli");
}

// Two layers of optional are peeled in order: an empty outer one means the members differ, an
// empty inner one means they agree on having no profile. Only after both tests may the id be read.
std::string bulk_profile_text(const Model& model, const BulkValue<std::optional<MemberProfileId>>& value) {
    if (!value.same) return i18n::tr("inspector-mixed");
    if (!*value.same) return i18n::tr("inspector-no-profile");
    return name_or_missing(model.member_profiles(), **value.same);
}

std::string bulk_material_text(const Model& model, const BulkValue<MaterialId>& value) {
    if (!value.same) return i18n::tr("inspector-mixed");
    return name_or_missing(model.materials(), *value.same);
}

std::string bulk_section_text(const Model& model, const BulkValue<SectionId>& value) {
    if (!value.same) return i18n::tr("inspector-mixed");
    return name_or_missing(model.sections(), *value.same);
}

// Comparing an optional with a plain value is false when the optional is empty, which is why a
// mixed value selects no entry here and in the lists below.
std::vector<Choice<EndReleases>> bulk_connection_list(const BulkValue<EndReleases>& value) {
    std::vector<Choice<EndReleases>> list;
    for (const end_releases::PairEntry& pair : end_releases::pair_label())
        list.push_back({pair.label, pair.flags, value.same == pair.flags});
    return list;
}

std::vector<Choice<BeamTheory>> bulk_theory_list(const BulkValue<BeamTheory>& value) {
    return {
        {i18n::tr("inspector-euler-bernoulli"), BeamTheory::EulerBernoulli,
         value.same == BeamTheory::EulerBernoulli},
        {i18n::tr("inspector-timoshenko"), BeamTheory::Timoshenko, value.same == BeamTheory::Timoshenko},
    };
}

std::vector<Choice<std::optional<MemberProfileId>>> bulk_profile_list(
    const Model& model, const BulkValue<std::optional<MemberProfileId>>& value) {
    std::vector<Choice<std::optional<MemberProfileId>>> list;
    // The outer test comes first because a mixed value must not select this entry: only a shared
    // "no profile" does.
    list.push_back({i18n::tr("inspector-no-profile"), std::nullopt, value.same && !*value.same});
    for (const auto& [id, profile] : model.member_profiles())
        list.push_back({profile.name, id, value.same && *value.same == id});
    return list;
}

std::vector<Choice<MaterialId>> bulk_material_list(const Model& model, const BulkValue<MaterialId>& value) {
    std::vector<Choice<MaterialId>> list;
    for (const auto& [id, material] : model.materials())
        list.push_back({material.name, id, value.same == id});
    return list;
}

std::vector<Choice<SectionId>> bulk_section_list(const Model& model, const BulkValue<SectionId>& value) {
    std::vector<Choice<SectionId>> list;
    for (const auto& [id, section] : model.sections()) list.push_back({section.name, id, value.same == id});
    return list;
}

// Tests whether a choice was made, not what it is: a bow of 0.0 and a profile set to none both
// count.
bool BulkMemberEdits::any() const {
    return connections || swap || bow || theory || profile || material || section;
}

// The result adds up the replaces of all steps, so one member changed by both the theory and the
// section step counts twice.
std::size_t apply_bulk_member_edits(Model& model, std::span<const MemberId> members,
                                    const BulkMemberEdits& edits) {
    std::size_t replaced = 0;
    if (edits.connections) {
        // Each snapshot is taken inside its own step, so it already holds the results of the
        // earlier ones.
        const Model snapshot = model;
        replaced += end_releases::apply_pair(model, members, snapshot, *edits.connections);
    }
    // Each member has its own pair to swap, so the shared operation is called with a span of one
    // id at a time. The releases are read from the live model, so a pair chosen in the same call
    // is applied first and then swapped.
    if (edits.swap) {
        const Model snapshot = model;
        for (const MemberId id : members) {
            const auto found = model.member_by_id(id);
            if (!found) continue;
            const EndReleases swapped = end_releases::swap_ends(end_releases::effective_releases(**found));
            replaced += end_releases::apply_pair(model, std::span(&id, 1), snapshot, swapped);
        }
    }
    if (edits.bow) replaced += walk(model, members, [&](Member& m) { m.bow_imperfection = *edits.bow; });
    if (edits.theory) replaced += walk(model, members, [&](Member& m) { m.theory = *edits.theory; });
    // The outer optional says that a choice was made, the inner one which. Choosing none clears
    // only the link: the member keeps its material and section.
    if (edits.profile) {
        const Model snapshot = model;
        if (*edits.profile)
            replaced += end_releases::apply_profile(model, members, snapshot, **edits.profile);
        else
            replaced += walk(model, members, [](Member& m) { m.profile_id.reset(); });
    }
    // A hand-picked material or section keeps the profile link only while it is the profile's own.
    const auto keep_link = [](Member& m, const Model& snapshot) {
        // With a profile of section 4 and material 2, a member of section 4 given material 3 loses
        // the link, while one given material 2 keeps it. A link whose profile is not found is left
        // as it is. The member must already carry its new value when this runs.
        if (!m.profile_id) return;
        const auto found = snapshot.member_profile_by_id(*m.profile_id);
        if (found && ((*found)->section_id != m.section_id || (*found)->material_id != m.material_id))
            m.profile_id.reset();
    };
    if (edits.material) {
        const Model snapshot = model;
        replaced += walk(model, members, [&](Member& m) {
            m.material_id = *edits.material;
            keep_link(m, snapshot);
        });
    }
    // The link is tested again after this step, but one dropped by the material step is not
    // restored, even if the section chosen here matches the profile.
    if (edits.section) {
        const Model snapshot = model;
        replaced += walk(model, members, [&](Member& m) {
            m.section_id = *edits.section;
            keep_link(m, snapshot);
        });
    }
    return replaced;
}

std::vector<NodeId> existing_nodes(const Model& model, std::span<const NodeId> nodes) {
    std::vector<NodeId> out;
    for (const NodeId id : nodes)
        if (model.node_by_id(id)) out.push_back(id);
    return out;
}

// Without any existing node nothing is folded, so the result reads as mixed. The loop can stop at
// the first difference because a mixed value never becomes common again.
BulkValue<std::optional<Support>> common_support(const Model& model, std::span<const NodeId> nodes) {
    BulkValue<std::optional<Support>> common;
    bool first = true;
    for (const NodeId id : nodes) {
        if (!model.node_by_id(id)) continue;
        fold(common, first, model.support_at(id));
        first = false;
        if (common.is_mixed()) break;
    }
    return common;
}

// A roller is named after the direction it leaves free: RollerX holds uy only, RollerY holds ux
// only. Fixed also holds the rotation rz, which Pinned leaves free.
std::optional<Support> preset_support(BulkSupportPreset preset) {
    Support support;
    switch (preset) {
        case BulkSupportPreset::None: return std::nullopt;
        case BulkSupportPreset::Fixed: support.ux = support.uy = support.rz = true; break;
        case BulkSupportPreset::Pinned: support.ux = support.uy = true; break;
        case BulkSupportPreset::RollerX: support.uy = true; break;
        case BulkSupportPreset::RollerY: support.ux = true; break;
    }
    return support;
}

// The label is derived from the very support that gets applied, so text and effect cannot drift
// apart.
std::string preset_text(BulkSupportPreset preset) {
    const std::optional<Support> support = preset_support(preset);
    return support ? tree::support_label(*support) : i18n::tr("inspector-support-none");
}

// Both sides are optionals, so a shared "no support" matches the None preset, while a mixed value
// matches no preset, not even None.
bool preset_selected(const BulkValue<std::optional<Support>>& common, BulkSupportPreset preset) {
    return common.same && *common.same == preset_support(preset);
}

std::string bulk_support_text(const BulkValue<std::optional<Support>>& common) {
    if (!common.same) return i18n::tr("inspector-mixed");
    if (!*common.same) return i18n::tr("inspector-support-none");
    return tree::support_label(**common.same);
}

// A preset without a support is passed on as an empty optional.
std::uint64_t apply_bulk_support(Model& model, std::span<const NodeId> nodes, BulkSupportPreset preset) {
    const std::vector<NodeId> existing = existing_nodes(model, nodes);
    return tools::apply_support_to_nodes(model, existing, preset_support(preset));
}

}  // namespace qv::gui::panels::inspector
