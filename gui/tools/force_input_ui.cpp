/*
 * Draws the editor of one load vector in the current input mode, and the buttons that switch that
 * mode. Components edits x and y directly; Polar shows F and α from polar_view and writes x and y
 * through apply_polar only after an edit. The caller holds nothing but the components and must
 * have a two-column table open, since each editor line is a table row.
 */
#include "gui/tools/force_input_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/hint_label_ui.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::tools {

// Both buttons are marked from `current`, so a click doesn't change the marks until the next
// frame; without a click `chosen` keeps its value.
void force_mode_buttons(ForceInputMode current, ForceInputMode& chosen) {
    for (const ForceInputMode mode : {ForceInputMode::Components, ForceInputMode::Polar}) {
        if (mode == ForceInputMode::Polar) ImGui::SameLine();
        const std::string caption = force_input_mode::caption(mode) + "##force_mode";
        if (widgets::segment_button(current == mode, caption, force_input_mode::hint(mode)).clicked)
            chosen = mode;
    }
}

void force_input_mode_toggle() {
    WidgetMemory& memory = widget_memory();
    const ForceInputMode current = force_input_mode::load(memory);
    ForceInputMode chosen = current;
    force_mode_buttons(current, chosen);
    // Editors drawn later in the same frame already load the new mode.
    if (chosen != current) force_input_mode::store(memory, chosen);
}

}  // namespace qv::gui::tools

namespace qv::gui::load_forms {
namespace {

constexpr float kAngleFieldWidth = 80.0f;

// An empty label still takes up the first column, so the readout lines up with the fields.
void grid_row_label(std::string_view label) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    if (!label.empty()) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label.data(), label.data() + label.size());
    }
    ImGui::TableNextColumn();
}

template <UnitKind Unit>
bool component_row(std::string_view label, double& value, Unit unit) {
    grid_row_label(label);
    // A negative width is measured from the right edge in ImGui, so this fills the cell; 0 would
    // mean the default width.
    ImGui::SetNextItemWidth(-FLT_MIN);
    return unit_field::unit_drag_value(label, value, unit, 3).changed;
}

template <UnitKind Unit>
void readout_row(const ComponentLabels& labels, Unit unit, double x, double y) {
    grid_row_label({});
    tools::hint_label(components_readout_text(labels, unit, x, y));
}

template <UnitKind Unit>
bool edit_vector(std::string_view key, const ComponentLabels& labels, std::string_view magnitude_label,
                 double& x, double& y, Unit unit) {
    WidgetMemory& memory = widget_memory();
    ImGui::PushID(key.data(), key.data() + key.size());
    bool changed = false;
    if (force_input_mode::load(memory) == ForceInputMode::Components) {
        changed |= component_row(labels.x, x, unit);
        changed |= component_row(labels.y, y, unit);
    } else {
        PolarView view = polar_view(memory, key, x, y);
        const bool magnitude_changed = component_row(magnitude_label, view.magnitude, unit);
        grid_row_label("\u03b1");
        bool angle_changed = false;
        angle_field(view.angle, angle_changed);
        // Without an edit x and y stay untouched; writing the polar values back every frame would
        // add rounding errors to them.
        if (magnitude_changed || angle_changed) {
            const Components c = apply_polar(memory, key, view.magnitude, view.angle);
            x = c.x;
            y = c.y;
            changed = true;
        }
        // Uses x and y after the edit, so the readout matches the new F and α at once.
        readout_row(labels, unit, x, y);
    }
    ImGui::PopID();
    return changed;
}

}  // namespace

bool vector_editor(std::string_view key, const ComponentLabels& labels, std::string_view magnitude_label,
                   double& x, double& y, DistributedLoadUnit unit) {
    return edit_vector(key, labels, magnitude_label, x, y, unit);
}

bool vector_editor(std::string_view key, const ComponentLabels& labels, std::string_view magnitude_label,
                   double& x, double& y, ForceUnit unit) {
    return edit_vector(key, labels, magnitude_label, x, y, unit);
}

void angle_field(double& angle, bool& changed) {
    ImGui::SetNextItemWidth(kAngleFieldWidth);
    // Overwrites what the caller passed in `changed`; the presets below can then only set it to
    // true.
    changed = unit_field::quantity_field("\u03b1", angle, angle_format()).changed;
    tools::item_hint(i18n::tr("force-angle-hint"));
    for (std::size_t k = 0; k < kAnglePresets.size(); ++k) {
        const AnglePreset& preset = kAnglePresets[k];
        ImGui::SameLine(0.0f, 2.0f);
        ButtonOptions button;
        button.text = icons::glyph_text(preset.icon) + "##angle_preset" + std::to_string(k);
        button.small = true;
        button.tooltip = angle_preset_hint(preset.angle);
        // Counts as a change even when the angle is already the preset's, so edit_vector still
        // runs apply_polar, which remembers it.
        if (widgets::themed_button(ButtonTone::Secondary, true, button).clicked) {
            angle = preset.angle;
            changed = true;
        }
    }
}

void components_readout(const ComponentLabels& labels, DistributedLoadUnit unit, double x, double y) {
    readout_row(labels, unit, x, y);
}

void components_readout(const ComponentLabels& labels, ForceUnit unit, double x, double y) {
    readout_row(labels, unit, x, y);
}

}  // namespace qv::gui::load_forms
