#pragma once
// The fixed catalogue of material presets (mean or nominal values for
// linear elastic analysis; no strength values).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/entities.hpp"

// Material::structural_steel (declared with Material) is defined here: "Structural steel",
// E 210 GPa, ν 0.3, ρ 7850 kg/m³, α 1.2e-5 1/K, description "Idealized linear elastic. No design
// checks.".

namespace qv {

enum class MaterialFamily : std::uint8_t { Steel, Concrete, Timber, Aluminium, Masonry };

// One catalogue row, in SI units: Pa, -, kg/m³, 1/K.
struct MaterialPreset {
    std::string_view name;
    std::string_view description;
    double young_modulus = 0.0;
    double poisson_ratio = 0.0;
    double density = 0.0;
    double thermal_expansion = 0.0;
    MaterialFamily family = MaterialFamily::Steel;

    // A model material with the given id and this row's name, description and values.
    Material to_material(MaterialId id) const;
};

namespace materials {

// All presets in table order (23 rows: steel, concrete, timber, aluminium, masonry).
std::span<const MaterialPreset> presets();

// The presets of `family` (all when absent), in table order, whose lower-cased name contains
// every lower-cased word of `search`. A blank search text matches every row. Only names are
// searched.
std::vector<MaterialPreset> catalogue(std::optional<MaterialFamily> family, std::string_view search);

}  // namespace materials
}  // namespace qv
