/*
 * Builds a profile's automatic name from the trimmed names of its chosen section and material,
 * unless the user has typed one.
 */
#include "gui/actions/window_stubs.hpp"

#include "core/model/names.hpp"
#include "gui/i18n/i18n.hpp"

namespace qv::gui {

void ProfileEditorStandIn::auto_name(const Model& model) {
    if (name_typed) return;
    std::string section_name;
    std::string material_name;
    // An id that the model no longer knows leaves its part empty, just like no choice. The
    // translated default is used only when both parts are empty.
    if (chosen_section) {
        if (const auto section = model.section_by_id(*chosen_section))
            section_name = names::trim((*section)->name);
    }
    if (chosen_material) {
        if (const auto material = model.material_by_id(*chosen_material))
            material_name = names::trim((*material)->name);
    }
    name = section_name.empty() && material_name.empty() ? i18n::tr("name-profile")
                                                         : names::join_with_dot(section_name, material_name);
}

}  // namespace qv::gui
