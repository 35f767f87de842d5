#pragma once
// The two catalogue lists of the editor windows (material presets, rolled sections): the filter a
// host editor keeps, the entries of the family choice and the rows that match. The drawing is in
// catalogue_browser_ui.cpp.

#include "core/model/material_catalog.hpp"
#include "core/model/section_catalog.hpp"
#include "core/units/display_units.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::catalogue_browser {

inline constexpr std::uint8_t kAllFamilies = 255;

// Search text and family of one list; kept by the host editor for its whole life.
struct CatalogueFilter {
    std::string search;
    std::uint8_t family = kAllFamilies;  // 255: all, else a MaterialFamily or ProfileFamily value
    friend bool operator==(const CatalogueFilter&, const CatalogueFilter&) = default;
};

// One entry of a family choice: the filter value and its translated name.
struct FamilyChoice {
    std::uint8_t value = kAllFamilies;
    std::string label;
    friend bool operator==(const FamilyChoice&, const FamilyChoice&) = default;
};

// "All families", then the families in their order.
std::vector<FamilyChoice> material_family_choices();
std::vector<FamilyChoice> section_family_choices();
// The closed text of a family choice: the entry of `family` ("All families" for an unknown byte).
std::string family_label(const std::vector<FamilyChoice>& choices, std::uint8_t family);

struct MaterialRow {
    MaterialPreset preset;
    std::string values;  // "E 210 GPa · ρ 7850 kg/m³ · α 12 µm/(m·K)"
};
// The presets matching the filter, in table order, with E in the display stress unit.
std::vector<MaterialRow> material_rows(const CatalogueFilter& filter, StressUnit stress);

struct SectionRow {
    CatalogEntry entry;
    std::string tooltip;  // "A 28.48 cm² · I 1943 cm⁴", unrotated in-plane inertia
};
// The catalogue sections matching the filter, in catalogue order.
std::vector<SectionRow> section_rows(const CatalogueFilter& filter, const DisplayUnits& units);

}  // namespace qv::gui::catalogue_browser
