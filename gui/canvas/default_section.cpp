/*
 * Chooses the material, section and related settings for a new member from the tool's state,
 * adding defaults to the model where it has none. A usable member profile decides everything at
 * once; otherwise material and section are settled independently, and a message reports what was
 * created.
 */
#include "gui/canvas/default_section.hpp"

#include "core/model/material_catalog.hpp"
#include "gui/state/messages.hpp"

#include <string>

namespace qv::gui::viewport::canvas {

MemberTemplate default_section_and_material(const ToolState& tools, Model& model, Messages& messages) {
    MemberTemplate out;
    // Copied first so that both ways out carry the tool's releases.
    out.releases = tools.member_releases;
    if (tools.member_profile) {
        // The profile counts only if its material and section still exist in the model; otherwise
        // the separate choices below apply, and `profile` and `theory` keep their initial values.
        if (const auto profile = model.member_profile_by_id(*tools.member_profile);
            profile && model.material_by_id((*profile)->material_id) &&
            model.section_by_id((*profile)->section_id)) {
            out.profile = (*profile)->id;
            out.material = (*profile)->material_id;
            out.section = (*profile)->section_id;
            out.theory = (*profile)->default_theory;
            return out;
        }
    }

    // The tool's choice comes first if the model still has it, then the model's first entry. The
    // optional stays empty only when the model has no material; the section follows the same
    // order.
    std::optional<MaterialId> material;
    if (tools.member_material && model.material_by_id(*tools.member_material))
        material = tools.member_material;
    else if (!model.materials().empty())
        material = model.materials().begin()->first;
    std::optional<SectionId> section;
    if (tools.member_section && model.section_by_id(*tools.member_section))
        section = tools.member_section;
    else if (!model.sections().empty())
        section = model.sections().begin()->first;

    // These names stay empty when an existing entry is used, so they later tell which message to
    // add.
    std::string material_name;
    std::string section_name;
    if (!material) {
        const Material steel = Material::structural_steel(model.next_material_id());
        material_name = steel.name;
        material = steel.id;
        (void)model.add_material(steel);
    }
    if (!section) {
        Section rect;
        rect.id = model.next_section_id();
        rect.name = kDefaultSectionName;
        rect.shape = shape::Rectangular{kDefaultSectionWidth, kDefaultSectionHeight};
        // Name and id are taken before `rect` is moved into the model.
        section_name = rect.name;
        section = rect.id;
        (void)model.add_section(std::move(rect));
    }
    // Creating both gives one combined message instead of two.
    if (!material_name.empty() && !section_name.empty())
        messages.add(Severity::Info, "tool-defaults-created",
                     {{"material", material_name}, {"section", section_name}});
    else if (!section_name.empty())
        messages.add(Severity::Info, "tool-default-section-created", {{"section", section_name}});
    else if (!material_name.empty())
        messages.add(Severity::Info, "tool-default-material-created", {{"material", material_name}});

    // Both optionals hold a value here, since the blocks above fill whichever was empty.
    out.material = *material;
    out.section = *section;
    return out;
}

}  // namespace qv::gui::viewport::canvas
