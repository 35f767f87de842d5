// The rows and family choices of the two catalogue lists.

#include "gui/editors/catalogue_browser.hpp"

#include "editor_fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::gui::catalogue_browser {
namespace catalogue_browser_test {

using Browser = editors::test::EditorTest;

// Names come back in row order, so comparing the vectors checks the order as well as the matches.
std::vector<std::string> section_names(const CatalogueFilter& filter) {
    std::vector<std::string> names;
    for (const SectionRow& row : section_rows(filter, DisplayUnits{})) names.emplace_back(row.entry.name);
    return names;
}

std::vector<std::string> material_names(const CatalogueFilter& filter) {
    std::vector<std::string> names;
    for (const MaterialRow& row : material_rows(filter, StressUnit::MPa)) names.emplace_back(row.preset.name);
    return names;
}

TEST_F(Browser, SectionRowsMatchTermsOfTheNameInAnyOrderAndCase) {
    using V = std::vector<std::string>;
    // The filter stores a family as a plain byte, the same form kAllFamilies takes, hence the
    // casts.
    const std::uint8_t ipe = static_cast<std::uint8_t>(ProfileFamily::Ipe);
    const std::uint8_t hea = static_cast<std::uint8_t>(ProfileFamily::Hea);
    // The search text is split at blanks and each term has to occur in the name, so "200 IPE"
    // finds the same row as "ipe 200". A term may be just part of a name: "48.3" finds both tubes
    // of that diameter.
    const struct {
        CatalogueFilter filter;
        V names;
    } cases[] = {
        {{"ipe 200", kAllFamilies}, V{"IPE 200"}},
        {{"200 IPE", kAllFamilies}, V{"IPE 200"}},
        {{"48.3", kAllFamilies}, V{"CHS 48.3×3.2", "CHS 48.3×4"}},
        {{"200", hea}, V{"HEA 200"}},
        {{"hea 200", ipe}, V{}},  // the family rules out every row the text matches
    };
    for (const auto& c : cases) {
        // Adds the search text to a failure message, which would otherwise not tell which case
        // failed.
        SCOPED_TRACE(c.filter.search);
        EXPECT_EQ(section_names(c.filter), c.names);
    }
    // Blank text lists the whole catalogue in family order.
    const V all = section_names({"  ", kAllFamilies});
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "IPE 80");
    EXPECT_EQ(all.size(), sections::catalogue(std::nullopt, "").size());
    EXPECT_EQ(section_names({"HEA", kAllFamilies}), section_names({"hea", kAllFamilies}));
}

TEST_F(Browser, MaterialRowsSearchNamesOnlyAndFilterByFamily) {
    using V = std::vector<std::string>;
    const std::uint8_t timber = static_cast<std::uint8_t>(MaterialFamily::Timber);
    // The same text matches names from two families; the timber filter then leaves just the
    // second.
    EXPECT_EQ(material_names({"c30", kAllFamilies}), (V{"C30/37", "C30"}));
    EXPECT_EQ(material_names({"c30", timber}), V{"C30"});
    // A word of the descriptions only ("Idealized") matches no name.
    EXPECT_TRUE(material_names({"idealized", kAllFamilies}).empty());
    EXPECT_EQ(material_names({"", kAllFamilies}).size(), materials::presets().size());
}

TEST_F(Browser, RowTextsAreInTheDisplayUnits) {
    const auto steel = [](StressUnit unit) {
        const auto rows = material_rows({"S235", kAllFamilies}, unit);
        // An empty result turns into an empty string, so a missing row fails the comparison
        // instead of calling front() on an empty vector.
        return rows.empty() ? std::string() : rows.front().values;
    };
    EXPECT_EQ(steel(StressUnit::MPa), "E 210000 MPa · ρ 7850 kg/m³ · α 12 µm/(m·K)");
    // The stress unit changes E alone, 210000 MPa being 210 GPa; density and thermal expansion
    // keep their units.
    EXPECT_EQ(steel(StressUnit::GPa), "E 210 GPa · ρ 7850 kg/m³ · α 12 µm/(m·K)");

    DisplayUnits units;  // cm² and cm⁴
    const auto rows = section_rows({"ipe 200", kAllFamilies}, units);
    // Must hold before rows[0] is read.
    ASSERT_EQ(rows.size(), 1u);
    const Section ipe{rows[0].entry.shape, "", SectionId{0}, false};
    // The expected text is worked out from the row's own shape. Section values are in metres, so 1
    // m² becomes 1e4 cm² and 1 m⁴ becomes 1e8 cm⁴, each rounded to four significant digits.
    EXPECT_EQ(rows[0].tooltip, "A " + units::format_significant(ipe.area() * 1e4, 4) + " cm² · I " +
                                   units::format_significant(ipe.bending_inertia() * 1e8, 4) + " cm⁴");
}

TEST_F(Browser, FamilyChoicesStartWithAllFamilies) {
    const std::vector<FamilyChoice> sections = section_family_choices();
    // Ten profile families follow the "All families" entry, so the last one has index 10.
    ASSERT_EQ(sections.size(), 11u);
    EXPECT_EQ(sections[0], (FamilyChoice{kAllFamilies, "All families"}));
    EXPECT_EQ(sections[4],
              (FamilyChoice{static_cast<std::uint8_t>(ProfileFamily::Ipn), "IPN (tapered flanges)"}));
    EXPECT_EQ(sections[10].label, "Angle, unequal legs");
    const std::vector<FamilyChoice> materials = material_family_choices();
    // The "All families" entry and five material families.
    ASSERT_EQ(materials.size(), 6u);
    EXPECT_EQ(materials[5].label, "Masonry");
    // The label is looked up with the value the filter stores, and kAllFamilies has to resolve
    // like any family.
    EXPECT_EQ(family_label(materials, kAllFamilies), "All families");
    EXPECT_EQ(family_label(materials, 2), "Timber");
}

}  // namespace catalogue_browser_test
}  // namespace qv::gui::catalogue_browser
