/*
 * Holds a material being edited as plain field values and turns them back into a stored material.
 * Both ways of starting go through from_material, and both the baseline and the stored value come
 * from to_material, which makes them comparable. Apply checks the fields, chooses the id, writes
 * to the model if needed and logs the result. The format functions at the end define how the
 * window shows and reads the numbers, while the fields stay in SI units.
 */
#include "gui/editors/material_editor.hpp"

#include "core/model/names.hpp"
#include "gui/i18n/i18n.hpp"

#include <cmath>

namespace qv::gui::editors {

MaterialEditor MaterialEditor::new_default() {
    // Id 0 is only a placeholder. from_material sets Edit mode and a baseline, and both are undone
    // below so that Apply adds a material.
    MaterialEditor editor = from_material(Material::structural_steel(MaterialId{0}));
    editor.mode = EditorMode<MaterialId>::new_object();
    editor.baseline.reset();
    return editor;
}

MaterialEditor MaterialEditor::from_material(const Material& material) {
    MaterialEditor editor;
    editor.mode = EditorMode<MaterialId>::edit(material.id);
    editor.name = material.name;
    editor.description = material.description;
    editor.young_modulus = material.young_modulus;
    editor.poisson_ratio = material.poisson_ratio;
    editor.density = material.density;
    editor.thermal_expansion = material.thermal_expansion;
    // Must come after the fields are set, since it reads them. Its name is trimmed like the one
    // Apply builds, so outer blanks in the source name do not count as a change.
    editor.baseline = editor.to_material(material.id);
    return editor;
}

Material MaterialEditor::to_material(MaterialId id) const {
    Material material;
    material.id = id;
    material.name = std::string(names::trim(name));
    material.description = description;
    material.young_modulus = young_modulus;
    material.poisson_ratio = poisson_ratio;
    material.density = density;
    material.thermal_expansion = thermal_expansion;
    return material;
}

std::vector<std::string> MaterialEditor::validate() const {
    std::vector<std::string> problems;
    if (names::trim(name).empty()) problems.push_back(i18n::tr("dialog-name-required"));
    // isfinite turns away infinity, which would pass the comparison with zero.
    if (!(std::isfinite(young_modulus) && young_modulus > 0.0))
        problems.push_back(i18n::tr("material-problem-e"));
    // Both limits are excluded: 0.3 and 0.499 pass, -1 and 0.5 do not. At 0.5 the bulk modulus E /
    // (3(1 - 2ν)) would divide by zero.
    if (!(std::isfinite(poisson_ratio) && poisson_ratio > -1.0 && poisson_ratio < 0.5))
        problems.push_back(i18n::tr("material-problem-nu"));
    // Zero is allowed here and for thermal expansion, unlike for E.
    if (!(std::isfinite(density) && density >= 0.0)) problems.push_back(i18n::tr("material-problem-density"));
    if (!(std::isfinite(thermal_expansion) && thermal_expansion >= 0.0))
        problems.push_back(i18n::tr("material-problem-alpha"));
    return problems;
}

void MaterialEditor::pick(const MaterialPreset& preset) {
    const Material picked = preset.to_material(MaterialId{0});
    name = picked.name;
    description = picked.description;
    young_modulus = picked.young_modulus;
    poisson_ratio = picked.poisson_ratio;
    density = picked.density;
    thermal_expansion = picked.thermal_expansion;
}

EditorOutcome<MaterialId> MaterialEditor::apply(Model& model, Messages& messages) const {
    // Checked again here, so that a caller other than the footer cannot store invalid values
    // either.
    if (!validate().empty()) return EditorOutcome<MaterialId>::open();
    const MaterialId id = mode.is_new() ? model.next_material_id() : mode.id;
    const Material material = to_material(id);
    // Starts as success. An unchanged material that is still in the model skips both writes and
    // goes on to the saved message; one that has vanished from the model goes to replace_material
    // even when unchanged.
    std::expected<void, ModelError> stored;
    if (mode.is_new()) {
        stored = model.add_material(material);
    } else if (!(baseline && *baseline == material && model.material_by_id(id))) {
        if (auto replaced = model.replace_material(material); !replaced)
            stored = std::unexpected(replaced.error());
    }
    if (!stored) {
        messages.add(Severity::Error, "material-not-saved", {{"error", to_string(stored.error())}});
        return EditorOutcome<MaterialId>::open();
    }
    messages.add(Severity::Info, "material-saved",
                 {{"id", std::to_string(id.value)}, {"name", material.name}});
    return EditorOutcome<MaterialId>::saved(id);
}

namespace {

// A field of one fixed unit: a typed text may repeat that unit's symbol.
unit_field::FieldFormat fixed_unit_format(double factor, std::string label, double speed) {
    unit_field::FieldFormat format;
    format.factor = factor;
    format.label = label;
    format.significant = true;
    format.digits = 10;
    format.speed = speed;
    // Factor and label are captured by value because the format outlives this call.
    format.parse = [factor, label](std::string_view text) {
        const unit_field::UnitChoice units[3] = {{factor, label}, {factor, label}, {factor, label}};
        return unit_field::parse_with_factors(text, factor, units);
    };
    return format;
}

}  // namespace

unit_field::FieldFormat young_modulus_format(StressUnit stress) {
    unit_field::FieldFormat format = unit_field::fixed_format(stress, 0);
    // Ten significant digits replace the fixed count of decimals set by the line above.
    format.significant = true;
    format.digits = 10;
    format.speed = 1.0;
    return format;
}

unit_field::FieldFormat poisson_ratio_format() {
    unit_field::FieldFormat format = fixed_unit_format(1.0, "", 0.005);
    // The ratio has no unit, so its parser accepts a bare number with blanks around it and no
    // symbol.
    format.parse = [](std::string_view text) { return unit_field::parse_number(names::trim(text)); };
    return format;
}

unit_field::FieldFormat density_format() { return fixed_unit_format(1.0, "kg/m³", 1.0); }

// A shown 12 stands for 12 × 1e-6 = 0.000012 1/K in the editor.
unit_field::FieldFormat thermal_expansion_format() { return fixed_unit_format(1e-6, "µm/(m·K)", 0.1); }

bool MaterialEditor::is_orphan(const Model& model) const {
    // In New mode the id is not yet that of a stored material, so the model is not asked.
    return !mode.is_new() && !model.material_by_id(mode.id);
}

}  // namespace qv::gui::editors
