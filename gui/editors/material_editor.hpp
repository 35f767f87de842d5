#pragma once
// The material editor's state and rules: what it starts with, what it would store, its checks and
// its Apply. The window is drawn by material_editor_ui.cpp.
//
// The values are held in SI units (E in Pa, α in 1/K) and only shown in the display units, so a
// change of the project's units while the window is open changes what is shown, never what Apply
// stores.

#include "core/model/material_catalog.hpp"
#include "core/model/model.hpp"
#include "gui/editors/catalogue_browser.hpp"
#include "gui/editors/editor_common.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/state/messages.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qv::gui::editors {

struct MaterialEditor {
    EditorMode<MaterialId> mode;
    std::string name;  // as typed; trimmed when stored
    catalogue_browser::CatalogueFilter catalogue;
    std::optional<std::string> description;  // carried from the source, no field
    // Edit mode: the material as this editor stores it unchanged; an equal Apply writes nothing.
    std::optional<Material> baseline;
    double young_modulus = 0.0;      // Pa
    double poisson_ratio = 0.0;      // -
    double density = 0.0;            // kg/m³
    double thermal_expansion = 0.0;  // 1/K

    // A new material, starting as structural steel.
    static MaterialEditor new_default();
    // Edit of `material`.
    static MaterialEditor from_material(const Material& material);

    // The material the fields describe, under `id`, the name trimmed.
    Material to_material(MaterialId id) const;
    // The translated problems, in order: name, E, ν, ρ, α. Empty when Apply may store.
    std::vector<std::string> validate() const;
    // Takes the name, description and values of a catalogue row; the mode, baseline and filter stay.
    void pick(const MaterialPreset& preset);
    // Apply: stores (or, unchanged in Edit mode, leaves) the material and logs `material-saved`;
    // a refusal of the model logs `material-not-saved` and keeps the window open. Nothing happens
    // while problems remain.
    EditorOutcome<MaterialId> apply(Model& model, Messages& messages) const;

    // Editing a material the model no longer has.
    bool is_orphan(const Model& model) const;
};

// How the four value fields show and read their numbers: E in the display stress unit, ν bare,
// ρ in kg/m³, α in µm/(m·K).
unit_field::FieldFormat young_modulus_format(StressUnit stress);
unit_field::FieldFormat poisson_ratio_format();
unit_field::FieldFormat density_format();
unit_field::FieldFormat thermal_expansion_format();

}  // namespace qv::gui::editors
