/*
 * Holds a compile-time table of material presets and serves it whole, filtered by family and name,
 * or turned row by row into model materials. Rows carry only numbers and views of string literals,
 * so copies of them stay usable independently of any container. The general structural steel is
 * built from its own literals, so editing the table does not change it.
 */
#include "core/model/material_catalog.hpp"

#include <array>
#include <string>

#include "core/model/catalog_search.hpp"

namespace qv {
namespace {

// Rows refer to these shared texts, so an edit here reaches every preset that uses one. The
// stainless row belongs to the Steel family but has its own text.
constexpr std::string_view kStructuralSteel =
    "Structural steel (EN 10025), E per EN 1993-1-1. Idealized linear elastic. No strength values, no design "
    "checks.";
constexpr std::string_view kStainless =
    "Austenitic stainless steel (EN 10088). Idealized linear elastic. No design checks.";
constexpr std::string_view kConcrete =
    "Mean secant modulus E_cm (EN 1992-1-1 Table 3.1), reinforced density. Idealized uncracked linear "
    "elastic: "
    "no cracking, creep or design checks.";
constexpr std::string_view kTimber =
    "Mean modulus parallel to grain E_0,mean and mean density (EN 338 / EN 14080). Idealized isotropic "
    "linear "
    "elastic: no orthotropy, creep or design checks.";
constexpr std::string_view kAluminium =
    "Aluminium alloy (EN 1999-1-1). Idealized linear elastic. No design checks.";
constexpr std::string_view kMasonry =
    "Single idealized value for clay brick masonry. Idealized linear elastic: no cracking, no tension "
    "cut-off, "
    "no design checks.";

// The table keeps E in GPa and α in 1e-6/K; a preset holds the double products of the scaling.
constexpr MaterialPreset row(MaterialFamily family, std::string_view name, double e_gpa, double nu,
                             double rho, double alpha_micro, std::string_view description) {
    // The values fill MaterialPreset by position. Since several neighbouring fields are doubles,
    // reordering them in the struct would still compile but mix up the properties. For GL24h, 11.5
    // GPa is stored as 11.5 * 1e9 Pa.
    return {name, description, e_gpa * 1e9, nu, rho, alpha_micro * 1e-6, family};
}

using F = MaterialFamily;
// The row order is visible to callers, because presets and catalogue both keep it. The array size
// follows from the rows, so a new one needs no count changed here.
constexpr std::array kPresets = {
    row(F::Steel, "S235", 210, 0.3, 7850, 12, kStructuralSteel),
    row(F::Steel, "S275", 210, 0.3, 7850, 12, kStructuralSteel),
    row(F::Steel, "S355", 210, 0.3, 7850, 12, kStructuralSteel),
    row(F::Steel, "S420", 210, 0.3, 7850, 12, kStructuralSteel),
    row(F::Steel, "S460", 210, 0.3, 7850, 12, kStructuralSteel),
    row(F::Steel, "Stainless 1.4301 (AISI 304)", 200, 0.3, 7900, 16, kStainless),
    row(F::Concrete, "C16/20", 29, 0.2, 2500, 10, kConcrete),
    row(F::Concrete, "C20/25", 30, 0.2, 2500, 10, kConcrete),
    row(F::Concrete, "C25/30", 31, 0.2, 2500, 10, kConcrete),
    row(F::Concrete, "C30/37", 33, 0.2, 2500, 10, kConcrete),
    row(F::Concrete, "C35/45", 34, 0.2, 2500, 10, kConcrete),
    row(F::Concrete, "C40/50", 35, 0.2, 2500, 10, kConcrete),
    row(F::Concrete, "C50/60", 37, 0.2, 2500, 10, kConcrete),
    row(F::Timber, "C18", 9, 0.3, 380, 5, kTimber),
    row(F::Timber, "C24", 11, 0.3, 420, 5, kTimber),
    row(F::Timber, "C30", 12, 0.3, 460, 5, kTimber),
    row(F::Timber, "GL24h", 11.5, 0.3, 420, 5, kTimber),
    row(F::Timber, "GL28h", 12.6, 0.3, 460, 5, kTimber),
    row(F::Timber, "GL32h", 14.2, 0.3, 490, 5, kTimber),
    row(F::Timber, "D30", 11, 0.3, 640, 5, kTimber),
    row(F::Aluminium, "EN AW-6060 T6", 70, 0.33, 2700, 23, kAluminium),
    row(F::Aluminium, "EN AW-6082 T6", 70, 0.33, 2700, 23, kAluminium),
    row(F::Masonry, "Clay brick masonry", 5, 0.2, 1800, 6, kMasonry),
};

}  // namespace

Material Material::structural_steel(MaterialId id) {
    Material m;
    m.id = id;
    m.name = "Structural steel";
    m.description = "Idealized linear elastic. No design checks.";
    m.young_modulus = 210e9;
    m.poisson_ratio = 0.3;
    m.density = 7850.0;
    // Written as a literal, while the table rows hold the product 12 * 1e-6. The two need not
    // agree to the last bit, so do not compare them for exact equality.
    m.thermal_expansion = 1.2e-5;
    return m;
}

// The family is not carried over, so it cannot be read back from the material made here.
Material MaterialPreset::to_material(MaterialId id) const {
    Material m;
    m.id = id;
    m.name = std::string(name);
    m.description = std::string(description);
    m.young_modulus = young_modulus;
    m.poisson_ratio = poisson_ratio;
    m.density = density;
    m.thermal_expansion = thermal_expansion;
    return m;
}

namespace materials {

// The span views the static table, so it stays valid for the whole run and copies no rows.
std::span<const MaterialPreset> presets() { return kPresets; }

std::vector<MaterialPreset> catalogue(std::optional<MaterialFamily> family, std::string_view search) {
    std::vector<std::string> words = catalog::split_words(search);
    // The words are lowered once, before the loop, and each name is lowered as it is tested, so
    // letter case does not matter. The word "24" with the Timber family leaves C24 and GL24h.
    for (std::string& w : words) w = catalog::lower_case(w);
    std::vector<MaterialPreset> out;
    for (const MaterialPreset& p : kPresets) {
        if (family && p.family != *family) continue;
        // A search without words skips the name test, so the family alone decides. Rows are copied
        // out, and the caller may reorder or change its list freely.
        if (words.empty() || catalog::contains_all(catalog::lower_case(p.name), words)) out.push_back(p);
    }
    return out;
}

}  // namespace materials
}  // namespace qv
