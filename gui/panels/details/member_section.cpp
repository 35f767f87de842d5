/*
 * Provides the texts, choices and edit rules for a member's properties, without drawing. The edit
 * functions change only the Member they are given, which in the inspector is a copy; commit_member
 * is the one that writes to the model. Material, section, theory and end releases hang together
 * with the member type and the linked profile, so an edit of one may change or unlink another. The
 * choice lists carry the id to apply and whether it is the current one.
 */
#include "gui/panels/details/member_section.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/tools/end_badges.hpp"

#include <fmt/format.h>

namespace qv::gui::panels::inspector {

std::string member_length_text(const Model& model, MemberId member, const DisplayUnits& units) {
    const auto length = model.member_length(member);
    if (length) return units::format_fixed(units.length, 3, *length);
    // A length that cannot be computed puts the error's text in its place, so the header has
    // something after "L =" either way.
    return i18n::tr_args("inspector-length-unavailable", {{"error", to_string(length.error())}});
}

MemberHeader member_header(const Model& model, const Member& member, const DisplayUnits& units) {
    MemberHeader header;
    header.title = fmt::format("{} {}", i18n::tr("inspector-member"), member.display_name());
    // Member 7 with a label of its own gets the suffix "(M7)", so its number stays visible.
    if (member.custom_label()) header.id_suffix = fmt::format("(M{})", member.id.value);
    header.details =
        fmt::format("\u00b7 {} \u00b7 {} \u2013 {} \u00b7 L = {}", end_releases::member_badges(member),
                    model.node_display_name(member.start_node), model.node_display_name(member.end_node),
                    member_length_text(model, member.id, units));
    return header;
}

std::string member_label_hint(MemberId id) { return fmt::format("M{}", id.value); }

EndReleases effective_releases(const Member& member) {
    // A truss member counts as released for moment at both ends, whatever its stored releases say.
    // apply_releases compares with this.
    if (member.member_type != MemberType::Truss2d) return member.releases;
    EndReleases pinned;
    pinned.start.moment = true;
    pinned.end.moment = true;
    return pinned;
}

std::string profile_box_text(const Model& model, const Member& member) {
    if (member.profile_id) {
        if (const auto found = model.member_profile_by_id(*member.profile_id)) return (*found)->name;
    }
    return i18n::tr("inspector-no-profile");
}

std::string material_box_text(const Model& model, const Member& member) {
    if (const auto found = model.material_by_id(member.material_id)) return (*found)->name;
    return i18n::tr("inspector-missing");
}

std::string section_box_text(const Model& model, const Member& member) {
    if (const auto found = model.section_by_id(member.section_id)) return (*found)->name;
    return i18n::tr("inspector-missing");
}

std::vector<Choice<std::optional<MemberProfileId>>> profile_choices(const Model& model,
                                                                    const Member& member) {
    std::vector<Choice<std::optional<MemberProfileId>>> choices;
    // Selected only when there is no link. A link to a profile that is not in the model selects no
    // entry at all.
    choices.push_back({i18n::tr("inspector-no-profile"), std::nullopt, !member.profile_id});
    for (const auto& [id, profile] : model.member_profiles())
        choices.push_back({profile.name, id, member.profile_id == id});
    return choices;
}

std::vector<Choice<MaterialId>> material_choices(const Model& model, const Member& member) {
    std::vector<Choice<MaterialId>> choices;
    for (const auto& [id, material] : model.materials())
        choices.push_back({material.name, id, member.material_id == id});
    return choices;
}

std::vector<Choice<SectionId>> section_choices(const Model& model, const Member& member) {
    std::vector<Choice<SectionId>> choices;
    for (const auto& [id, section] : model.sections())
        choices.push_back({section.name, id, member.section_id == id});
    return choices;
}

void choose_profile(Member& member, std::optional<MemberProfileId> choice, const Model& model) {
    // Taking the profile off leaves material, section and theory as they are.
    if (!choice) {
        member.profile_id.reset();
        return;
    }
    // Choosing the linked profile again changes nothing, so a theory set by hand is kept.
    if (member.profile_id == choice) return;
    const auto found = model.member_profile_by_id(*choice);
    if (!found) {
        member.profile_id.reset();
        return;
    }
    const MemberProfile& profile = **found;
    member.material_id = profile.material_id;
    member.section_id = profile.section_id;
    member.theory =
        member.member_type == MemberType::Truss2d ? BeamTheory::EulerBernoulli : profile.default_theory;
    member.profile_id = profile.id;
}

void apply_releases(Member& member, const EndReleases& releases, const Model& model) {
    // Without this return, handing a truss member its own releases would turn it into a frame
    // member. Switching off the end moment of a truss leaves only the start released; that
    // differs, so the type becomes Frame2d, for which the stored releases count.
    if (releases == effective_releases(member)) return;
    member.member_type = MemberType::Frame2d;
    member.releases = releases;
    // Asked after the new type and releases are set, so that it judges the member as edited.
    if (model.is_axial_bar(member)) {
        member.theory = BeamTheory::EulerBernoulli;
        member.bow_imperfection = 0.0;
    }
}

bool shows_theory_rows(const Model& model, const Member& member) { return !model.is_axial_bar(member); }

void keep_profile_consistent(Member& member, const Model& model) {
    if (!member.profile_id) return;
    const auto found = model.member_profile_by_id(*member.profile_id);
    if (!found) return;
    // Theory is not compared: a member may differ from the profile's default theory and still keep
    // the link.
    if ((*found)->section_id != member.section_id || (*found)->material_id != member.material_id)
        member.profile_id.reset();
}

bool commit_member(Model& model, const Member& copy) {
    const auto found = model.member_by_id(copy.id);
    if (!found) return false;
    // Member's own equality compares the bow as a double, so a NaN never equals itself.
    if (**found == copy) return false;
    (void)model.replace_member(copy);
    return true;
}

}  // namespace qv::gui::panels::inspector
