/*
 * Builds the member tool's panel as plain data, with no drawing, from the tool state and the
 * model. Each combo gets a first entry with an empty id for "nothing chosen", followed by the
 * model's objects. An existing profile ends the build early, because its own line then replaces
 * the material and section combos.
 */
#include "gui/tools/tool_panel.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/labels.hpp"

namespace qv::gui::tools {

std::string panel_heading(const Tool& tool) {
    // The tool kind's number is used directly as an icon value, so the two enums must stay in
    // step.
    return icons::with_icon(static_cast<Icon>(static_cast<std::uint8_t>(tool.kind)), tool_label(tool.kind));
}

MemberPanelView member_panel_view(const ToolState& tools, const Model& model) {
    MemberPanelView view;
    view.heading = panel_heading(tools.tool);
    view.hint = i18n::tr("tool-member-hint");

    const MemberProfile* profile = nullptr;
    // An id whose profile is no longer in the model leaves the pointer null and is treated as no
    // choice; the stored id itself is not cleared.
    if (tools.member_profile)
        if (const auto found = model.member_profile_by_id(*tools.member_profile)) profile = *found;
    const std::optional<MemberProfileId> chosen_profile =
        profile ? std::optional<MemberProfileId>(profile->id) : std::nullopt;
    view.profile.label = i18n::tr("tool-profile");
    const std::string no_profile = i18n::tr("tool-no-profile");
    view.profile.shown = profile ? profile->name : no_profile;
    view.profile.entries.push_back({no_profile, !chosen_profile, std::nullopt});
    for (const auto& [id, p] : model.member_profiles())
        view.profile.entries.push_back({p.name, chosen_profile == id, id});
    if (profile) {
        view.profile_line = profile_label(model, *profile);
        // Leaves material and section empty, which tells the drawing code to skip them.
        return view;
    }

    // True if either list is empty, not just when both are.
    view.no_material_hint = model.materials().empty() || model.sections().empty();
    const std::string first = i18n::tr("tool-first-in-model");

    PanelCombo<std::optional<MaterialId>> material;
    material.label = i18n::tr("tool-material");
    std::optional<MaterialId> chosen_material;
    if (tools.member_material && model.material_by_id(*tools.member_material))
        chosen_material = tools.member_material;
    // The first dereference opens the lookup's result, the second follows the pointer in it;
    // chosen_material is set only after the same lookup succeeded.
    material.shown = chosen_material ? (**model.material_by_id(*chosen_material)).name : first;
    material.entries.push_back({first, !chosen_material, std::nullopt});
    for (const auto& [id, m] : model.materials())
        material.entries.push_back({m.name, chosen_material == id, id});
    view.material = std::move(material);

    PanelCombo<std::optional<SectionId>> section;
    section.label = i18n::tr("tool-section");
    std::optional<SectionId> chosen_section;
    // Same rule as for the material: a stale id selects the first entry.
    if (tools.member_section && model.section_by_id(*tools.member_section))
        chosen_section = tools.member_section;
    section.shown = chosen_section ? (**model.section_by_id(*chosen_section)).name : first;
    section.entries.push_back({first, !chosen_section, std::nullopt});
    for (const auto& [id, s] : model.sections())
        section.entries.push_back({s.name, chosen_section == id, id});
    view.section = std::move(section);
    return view;
}

}  // namespace qv::gui::tools
