/*
 * Turns a catalogue filter into the family choices, labels and text rows that the drawing code
 * shows. One byte links the parts: a family's position in its id table becomes the choice value,
 * is kept in the filter and is cast back to the family enum when rows are built. No state is kept
 * here, so each call builds its list again from the filter and units passed in.
 */
#include "gui/editors/catalogue_browser.hpp"

#include "core/units/format.hpp"
#include "gui/i18n/i18n.hpp"

#include <array>
#include <string_view>

namespace qv::gui::catalogue_browser {
namespace {

// The position is the filter byte that family_of casts to MaterialFamily, so the order must match
// the enum's values: timber stands third and is value 2.
constexpr std::array<std::string_view, 5> kMaterialFamilyIds = {
    "material-family-steel", "material-family-concrete", "material-family-timber",
    "material-family-aluminium", "material-family-masonry"};

// Tied to ProfileFamily in the same way; reordering one without the other would list the wrong
// profiles under a label.
constexpr std::array<std::string_view, 10> kProfileFamilyIds = {
    "profile-family-ipe",         "profile-family-hea",          "profile-family-heb", "profile-family-ipn",
    "profile-family-upe",         "profile-family-chs",          "profile-family-shs", "profile-family-rhs",
    "profile-family-equal-angle", "profile-family-unequal-angle"};

template <std::size_t N>
std::vector<FamilyChoice> choices(const std::array<std::string_view, N>& ids) {
    std::vector<FamilyChoice> out;
    // Must stay first: family_label falls back to the front entry.
    out.push_back({kAllFamilies, i18n::tr("catalog-all-families")});
    for (std::size_t i = 0; i < N; ++i) out.push_back({static_cast<std::uint8_t>(i), i18n::tr(ids[i])});
    return out;
}

template <class Family>
std::optional<Family> family_of(std::uint8_t value, std::size_t count) {
    // With the 5 material families, 4 is the last accepted value; 5 and kAllFamilies (255) both
    // give no family.
    if (value >= count) return std::nullopt;
    return static_cast<Family>(value);
}

}  // namespace

std::vector<FamilyChoice> material_family_choices() { return choices(kMaterialFamilyIds); }
std::vector<FamilyChoice> section_family_choices() { return choices(kProfileFamilyIds); }

std::string family_label(const std::vector<FamilyChoice>& choices, std::uint8_t family) {
    for (const FamilyChoice& choice : choices)
        if (choice.value == family) return choice.label;
    // Needs a non-empty list; those from choices() hold at least the "all families" entry.
    return choices.front().label;
}

std::vector<MaterialRow> material_rows(const CatalogueFilter& filter, StressUnit stress) {
    std::vector<MaterialRow> rows;
    // A byte that names no family filters nothing out, as "all families" does.
    const auto family = family_of<MaterialFamily>(filter.family, kMaterialFamilyIds.size());
    for (const MaterialPreset& preset : materials::catalogue(family, filter.search)) {
        // Only E follows the display unit. Density and expansion keep fixed units, the latter
        // scaled by 1e6: 0.000012 per K reads as 12 µm/(m·K).
        std::string values = "E " + units::format_significant_with_unit(stress, 4, preset.young_modulus) +
                             " · ρ " + units::format_significant(preset.density, 4) + " kg/m³ · α " +
                             units::format_significant(preset.thermal_expansion * 1e6, 3) + " µm/(m·K)";
        rows.push_back({preset, std::move(values)});
    }
    return rows;
}

std::vector<SectionRow> section_rows(const CatalogueFilter& filter, const DisplayUnits& units) {
    std::vector<SectionRow> rows;
    const auto family = family_of<ProfileFamily>(filter.family, kProfileFamilyIds.size());
    for (const CatalogEntry& entry : sections::catalogue(family, filter.search)) {
        // A temporary section, built so that area() and bending_inertia() can work from the
        // catalogue shape; only the tooltip text outlives it.
        const Section section{entry.shape, std::string(entry.name), SectionId{0}, false};
        std::string tooltip =
            "A " + units::format_significant_with_unit(units.area, 4, section.area()) + " · I " +
            units::format_significant_with_unit(units.inertia, 4, section.bending_inertia());
        rows.push_back({entry, std::move(tooltip)});
    }
    return rows;
}

}  // namespace qv::gui::catalogue_browser
