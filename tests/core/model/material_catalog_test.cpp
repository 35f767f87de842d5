/*
 * Checks the built-in table of material presets and the search over it. catalogue filters the rows
 * by an optional family and by the words of a search text, keeping the table order, and
 * to_material turns a row into a Material with the ID it is given. The default structural steel is
 * tested apart, since it comes from a function of its own.
 */
#include "core/model/material_catalog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace material_catalog_test {

// Copies the names in the order given, so the comparisons below check the order of the results as
// well as their content.
std::vector<std::string> names(const std::vector<MaterialPreset>& presets) {
    std::vector<std::string> out;
    for (const MaterialPreset& p : presets) out.emplace_back(p.name);
    return out;
}

using Names = std::vector<std::string>;

TEST(MaterialCatalogue, BlankSearchListsEveryRowInTableOrder) {
    const Names all = {"S235",
                       "S275",
                       "S355",
                       "S420",
                       "S460",
                       "Stainless 1.4301 (AISI 304)",
                       "C16/20",
                       "C20/25",
                       "C25/30",
                       "C30/37",
                       "C35/45",
                       "C40/50",
                       "C50/60",
                       "C18",
                       "C24",
                       "C30",
                       "GL24h",
                       "GL28h",
                       "GL32h",
                       "D30",
                       "EN AW-6060 T6",
                       "EN AW-6082 T6",
                       "Clay brick masonry"};
    EXPECT_EQ(names(materials::catalogue(std::nullopt, "")), all);
    // A search made only of white space, including no-break and em spaces, holds no words and so
    // filters nothing.
    EXPECT_EQ(names(materials::catalogue(std::nullopt, " \t\u00A0\u2003\n")), all);
    EXPECT_EQ(materials::presets().size(), 23u);
}

// Words match anywhere in a name, in any order and case, and every word must occur. "c 3" finds
// C25/30 through its 30 but not C20/25, and finds the timber class C30 as well. A family narrows
// the result further: no steel name contains a "c", so that row is empty.
TEST(MaterialCatalogue, SearchMatchesEveryWordInTheNameOnly) {
    const struct {
        std::optional<MaterialFamily> family;
        const char* search;
        Names expected;
    } cases[] = {
        {MaterialFamily::Timber, "gl", {"GL24h", "GL28h", "GL32h"}},
        {std::nullopt, "c 3", {"C25/30", "C30/37", "C35/45", "C30"}},
        {std::nullopt, "s235", {"S235"}},
        {std::nullopt, "S235", {"S235"}},
        {std::nullopt, "GL24H", {"GL24h"}},
        {std::nullopt, "  aw-60\t t6 ", {"EN AW-6060 T6", "EN AW-6082 T6"}},
        {std::nullopt, "steel", {}},  // descriptions are not searched
        {MaterialFamily::Masonry, "steel", {}},
        {MaterialFamily::Masonry, "", {"Clay brick masonry"}},
        {MaterialFamily::Aluminium, "", {"EN AW-6060 T6", "EN AW-6082 T6"}},
        {MaterialFamily::Steel, "c", {}},
        {std::nullopt, "\xff\xfe", {}},  // invalid UTF-8 is no crash and matches nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(materials::catalogue(c.family, c.search)), c.expected) << c.search;
}

TEST(MaterialCatalogue, PresetsHoldTheScaledTableValues) {
    // The full name singles out one row, which the index below relies on.
    const auto c25 = materials::catalogue(std::nullopt, "C25/30");
    ASSERT_EQ(c25.size(), 1u);
    const Material m = c25[0].to_material(MaterialId{7});
    EXPECT_EQ(m.id, MaterialId{7});
    EXPECT_EQ(m.name, "C25/30");
    EXPECT_EQ(m.young_modulus, 31e9);
    EXPECT_EQ(m.poisson_ratio, 0.2);
    EXPECT_EQ(m.density, 2500.0);
    // The value is scaled from 10 by multiplication, and 10 * 1e-6 is not the same double as 1e-5,
    // as the next line shows. Storing the rounded literal instead would break this exact check.
    EXPECT_EQ(m.thermal_expansion, 10 * 1e-6);
    EXPECT_NE(m.thermal_expansion, 1e-5);
    ASSERT_TRUE(m.description.has_value());
    EXPECT_EQ(
        *m.description,
        "Mean secant modulus E_cm (EN 1992-1-1 Table 3.1), reinforced density. Idealized uncracked linear "
        "elastic: no cracking, creep or design checks.");

    // The expected values are written as products so that they round the same way as the presets
    // and can be compared exactly.
    const struct {
        const char* name;
        double e;
        double nu;
        double rho;
        double alpha;
        MaterialFamily family;
    } rows[] = {
        {"S355", 210 * 1e9, 0.3, 7850, 12 * 1e-6, MaterialFamily::Steel},
        {"Stainless 1.4301 (AISI 304)", 200 * 1e9, 0.3, 7900, 16 * 1e-6, MaterialFamily::Steel},
        {"GL28h", 12.6 * 1e9, 0.3, 460, 5 * 1e-6, MaterialFamily::Timber},
        {"D30", 11 * 1e9, 0.3, 640, 5 * 1e-6, MaterialFamily::Timber},
        {"EN AW-6082 T6", 70 * 1e9, 0.33, 2700, 23 * 1e-6, MaterialFamily::Aluminium},
        {"Clay brick masonry", 5 * 1e9, 0.2, 1800, 6 * 1e-6, MaterialFamily::Masonry},
    };
    for (const auto& r : rows) {
        const auto found = materials::catalogue(std::nullopt, r.name);
        // Stops the test before found[0] is read from an empty result. The search matches parts of
        // names, so the name is compared too.
        ASSERT_FALSE(found.empty()) << r.name;
        const MaterialPreset& p = found[0];
        EXPECT_EQ(p.name, r.name);
        EXPECT_EQ(p.young_modulus, r.e) << r.name;
        EXPECT_EQ(p.poisson_ratio, r.nu) << r.name;
        EXPECT_EQ(p.density, r.rho) << r.name;
        EXPECT_EQ(p.thermal_expansion, r.alpha) << r.name;
        EXPECT_EQ(p.family, r.family) << r.name;
    }
}

// This material is not a row of the table: its name is missing from the list above. Its modulus,
// Poisson ratio and density equal those of the S355 row.
TEST(MaterialCatalogue, StructuralSteelIsTheDefaultMaterial) {
    const Material m = Material::structural_steel(MaterialId{3});
    EXPECT_EQ(m.id, MaterialId{3});
    EXPECT_EQ(m.name, "Structural steel");
    EXPECT_EQ(m.description, std::optional<std::string>("Idealized linear elastic. No design checks."));
    EXPECT_EQ(m.young_modulus, 2.1e11);
    EXPECT_EQ(m.poisson_ratio, 0.3);
    EXPECT_EQ(m.density, 7850.0);
    EXPECT_EQ(m.thermal_expansion, 1.2e-5);
}

}  // namespace material_catalog_test
}  // namespace qv
