/*
 * Builds short display texts from translated messages, model names and numbers. The translated
 * ones look their words up at each call and return a string of their own, so a caller that stores
 * one must ask again after a change of language.
 */
#include "gui/shell/labels.hpp"

#include "core/model/model.hpp"
#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"

namespace qv::gui {

namespace state {

std::string entity_name(EntityKind kind, std::uint64_t id) {
    // A kind outside the cases below reads as a node.
    const char* message = "entity-node";
    switch (kind) {
        case EntityKind::Node: message = "entity-node"; break;
        case EntityKind::Member: message = "entity-member"; break;
        case EntityKind::Material: message = "entity-material"; break;
        case EntityKind::Section: message = "entity-section"; break;
        case EntityKind::MemberProfile: message = "entity-member-profile"; break;
        case EntityKind::Support: message = "entity-support"; break;
        case EntityKind::LoadCase: message = "entity-load-case"; break;
        case EntityKind::NodalLoad: message = "entity-nodal-load"; break;
        case EntityKind::MemberLoad: message = "entity-member-load"; break;
        case EntityKind::LoadCombination: message = "entity-load-combination"; break;
    }
    // The id goes in as text, so 12345 shows as those digits without separators.
    return i18n::tr_args(message, {i18n::TrArg("id", std::to_string(id))});
}

}  // namespace state

std::string profile_label(const Model& model, const MemberProfile& profile) {
    const auto section = model.section_by_id(profile.section_id);
    const auto material = model.material_by_id(profile.material_id);
    // Tested before the double dereference, so a profile with an unknown id still gets a label.
    const std::string section_name = section ? (*section)->name : i18n::tr("inspector-missing");
    const std::string material_name = material ? (*material)->name : i18n::tr("inspector-missing");
    return section_name + " · " + material_name;
}

namespace theme {

std::string theme_mode_label(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::Light: return icons::with_icon(Icon::Sun, i18n::tr("menu-view-light"));
        case ThemeMode::Dark: return icons::with_icon(Icon::Moon, i18n::tr("menu-view-dark"));
        // System shares the return below with a value outside the enum.
        case ThemeMode::System: break;
    }
    return icons::with_icon(Icon::Settings, i18n::tr("menu-view-theme-system"));
}

}  // namespace theme

// Rounding comes first, since it can make the zero: -0.0002 becomes "-0.000", then loses its sign.
std::string format_fixed3(double value) { return units::strip_negative_zero(text::fixed(value, 3)); }

}  // namespace qv::gui
