/*
 * Draws the two catalogue lists and reports the entry clicked in the current frame. Each list
 * first lets the filter row edit the caller's filter in place, then asks for the matching rows, so
 * a changed family or search text takes effect in the same frame. The pick is returned as a copy
 * because the rows live only for the call.
 */
#include "gui/editors/catalogue_browser_ui.hpp"

#include "gui/editors/editor_widgets_ui.hpp"
#include "gui/i18n/i18n.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::catalogue_browser {
namespace {

// The family combo box and the search field in one row.
void filter_row(std::string_view combo_id, std::string_view search_id,
                const std::vector<FamilyChoice>& choices, CatalogueFilter& filter, float search_width) {
    // Parallel to `choices`, so the index the combo returns is valid for both.
    std::vector<std::string> labels;
    // Stays empty when the filter byte matches no choice; the closed text then reads "all
    // families" through family_label.
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        labels.push_back(choices[i].label);
        if (choices[i].value == filter.family) selected = i;
    }
    if (const auto clicked =
            editors::combo(combo_id, family_label(choices, filter.family), labels, selected, 170.0f);
        clicked && choices[*clicked].value != filter.family)
        filter.family = choices[*clicked].value;
    ImGui::SameLine();
    editors::text_field(i18n::tr("catalog-search-hint"), search_id, filter.search, search_width,
                        i18n::tr("catalog-search-hint"));
}

}  // namespace

std::optional<MaterialPreset> material_catalogue(CatalogueFilter& filter, StressUnit stress) {
    filter_row("material_catalog_family", "material_catalog_search", material_family_choices(), filter,
               140.0f);
    std::optional<MaterialPreset> picked;
    // Must follow filter_row, or the list would lag one frame behind the filter.
    const std::vector<MaterialRow> rows = material_rows(filter, stress);
    ImGui::BeginChild("material_catalog_list", {0.0f, 150.0f}, false);
    if (rows.empty()) editors::weak_text(i18n::tr("catalog-no-match"));
    // Each preset takes two lines, the clickable name and its values. The index serves as the
    // row's id.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MaterialRow& row = rows[i];
        if (editors::list_row(std::string(row.preset.name), std::to_string(i), true, row.preset.description))
            picked = row.preset;
        editors::weak_text(row.values);
    }
    // ImGui requires EndChild whatever BeginChild returned, so neither list returns early.
    ImGui::EndChild();
    return picked;
}

std::optional<CatalogEntry> section_catalogue(std::string_view id_source, CatalogueFilter& filter,
                                              const DisplayUnits& units) {
    const std::string source(id_source);
    // The prefix gives the combo, the search field and the scrolling child distinct ids for each
    // list.
    filter_row(source + "_family", source + "_search", section_family_choices(), filter, 120.0f);
    std::optional<CatalogEntry> picked;
    const std::vector<SectionRow> rows = section_rows(filter, units);
    // Only the rows in view are drawn: the full catalogue is long.
    ImGui::BeginChild((source + "_list").c_str(), {0.0f, 120.0f}, false);
    if (rows.empty()) editors::weak_text(i18n::tr("catalog-no-match"));
    // The clipper works out the visible range from one row height, so every index must draw
    // exactly one row of equal height. The "no match" text stands outside its count.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(rows.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const SectionRow& row = rows[static_cast<std::size_t>(i)];
            // The id is the index in the whole list, not in the visible range, so a row keeps it
            // while scrolling.
            if (editors::list_row(std::string(row.entry.name), std::to_string(i), false, row.tooltip))
                picked = row.entry;
        }
    }
    ImGui::EndChild();
    return picked;
}

}  // namespace qv::gui::catalogue_browser
