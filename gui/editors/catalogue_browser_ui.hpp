#pragma once
// The catalogue lists as drawn inside an editor window (UI library).

#include "gui/editors/catalogue_browser.hpp"

#include <optional>
#include <string_view>

namespace qv::gui::catalogue_browser {

// The family choice, the search field and the scrolling rows; the preset clicked this frame.
std::optional<MaterialPreset> material_catalogue(CatalogueFilter& filter, StressUnit stress);

// The same for rolled sections; `id_source` keeps two lists of one window apart
// ("section_catalog", "part_catalog") while they share the filter.
std::optional<CatalogEntry> section_catalogue(std::string_view id_source, CatalogueFilter& filter,
                                              const DisplayUnits& units);

}  // namespace qv::gui::catalogue_browser
