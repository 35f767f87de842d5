/*
 * Draws the material editor and reports what the user did in this frame. The body works from top
 * to bottom: a catalogue pick overwrites the fields, the fields take typed input, and the checks
 * then run on the result. The footer's Apply depends on those checks, and its click leads to the
 * editor's own apply. The outcome goes back to the caller, which closes the window.
 */
#include "gui/editors/material_editor_ui.hpp"

#include "gui/editors/catalogue_browser_ui.hpp"
#include "gui/editors/editor_widgets_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/layout_ui.hpp"

#include <imgui.h>

namespace qv::gui::editors {
namespace {

constexpr float kMaterialFieldWidth = 180.0f;

void fields(MaterialEditor& editor, StressUnit stress) {
    layout::grid("material_fields", [&] {
        layout::grid_label(i18n::tr("dialog-name"));
        text_field(i18n::tr("dialog-name"), "material_name", editor.name, kMaterialFieldWidth);
        layout::grid_label(i18n::tr("material-young-modulus"));
        // ImGui applies this width to the next item only, so it is set again before each quantity
        // field.
        ImGui::SetNextItemWidth(kMaterialFieldWidth);
        unit_field::quantity_field("material_young_modulus", editor.young_modulus,
                                   young_modulus_format(stress));
        layout::grid_label(i18n::tr("material-poisson-ratio"));
        ImGui::SetNextItemWidth(kMaterialFieldWidth);
        unit_field::quantity_field("material_poisson_ratio", editor.poisson_ratio, poisson_ratio_format());
        layout::grid_label(i18n::tr("material-density"));
        ImGui::SetNextItemWidth(kMaterialFieldWidth);
        unit_field::quantity_field("material_density", editor.density, density_format());
        layout::grid_label(i18n::tr("material-thermal-expansion"));
        ImGui::SetNextItemWidth(kMaterialFieldWidth);
        unit_field::quantity_field("material_thermal_expansion", editor.thermal_expansion,
                                   thermal_expansion_format());
        // Asks about the last item, so this has to stay directly after the thermal expansion
        // field.
        if (ImGui::IsItemHovered()) {
            ImGui::BeginTooltip();
            ImGui::PushTextWrapPos(380.0f);
            ImGui::TextUnformatted(i18n::tr("material-thermal-expansion-hint").c_str());
            ImGui::PopTextWrapPos();
            ImGui::EndTooltip();
        }
    });
}

EditorOutcome<MaterialId> body(MaterialEditor& editor, Model& model, StressUnit stress, Messages& messages) {
    // The catalogue starts open for a new material, where a preset is a likely starting point, and
    // closed for an existing one.
    if (collapsing(i18n::tr("material-catalog"), "material_catalog", editor.mode.is_new())) {
        // Picking before the fields are drawn lets them show the preset's values in the same
        // frame.
        if (const auto preset = catalogue_browser::material_catalogue(editor.catalogue, stress))
            editor.pick(*preset);
    }
    fields(editor, stress);
    // Validated after the fields, so the problem lines and the Apply button match what was typed
    // in this frame.
    const std::vector<std::string> problems = editor.validate();
    problem_list(problems);
    weak_text(i18n::tr("material-disclaimer"));
    const FooterResult footer = editor_footer(problems.empty());
    // Apply may still return Open when the model refuses the material; the window then stays with
    // its fields unchanged.
    if (footer.apply) return editor.apply(model, messages);
    if (footer.cancel) return EditorOutcome<MaterialId>::cancelled();
    return EditorOutcome<MaterialId>::open();
}

}  // namespace

EditorOutcome<MaterialId> show(MaterialEditor& editor, Model& model, StressUnit stress, Messages& messages) {
    const std::string title =
        editor.mode.is_new()
            ? i18n::tr("material-new-title")
            : i18n::tr_args("material-title", {{"id", std::to_string(editor.mode.id.value)}});
    // Stays Open unless the body reports something else. The callback writes it by reference, so
    // it has to run before editor_window returns.
    EditorOutcome<MaterialId> outcome = EditorOutcome<MaterialId>::open();
    editor_window(title, "material_editor", [&] { outcome = body(editor, model, stress, messages); });
    return outcome;
}

}  // namespace qv::gui::editors
