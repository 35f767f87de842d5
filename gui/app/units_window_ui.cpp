// The display units window.

#include "gui/app/units_window_ui.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/option_controls_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace qv::gui::units_window {
namespace {

// One row: the label, then a combo box named by the row's message id listing the kind's three
// units in their byte order.
template <UnitKind Unit>
void unit_row(std::string_view label_id, Unit& unit) {
    const std::string id(label_id);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr(id).c_str());
    ImGui::TableNextColumn();
    ImGui::SetNextItemWidth(110.0f);
    const std::string shown(DisplayUnit::label(unit));
    // ImGui shows nothing from "##" on but still makes the ID from it, so "##units-length" is an
    // invisible, distinct ID; two rows with the same message id would clash.
    const std::string combo = "##" + id;
    const bool open = ellipsis::begin_combo(combo.c_str(), shown.c_str());
    RecordedWidget widget;
    widget.label = shown;
    widget.kind = WidgetKind::Menu;
    widget.rect = last_item_rect();
    widget.fill = Color::transparent();
    widget.tooltip = id;
    record_widget(widget);
    // The combo is recorded above even when closed, but EndCombo may follow only a begin that
    // returned true.
    if (!open) return;
    // Relies on the kind's enumerators being 0, 1 and 2; a fourth unit could not be picked without
    // raising this bound.
    for (std::uint8_t k = 0; k < 3; ++k) {
        const auto choice = static_cast<Unit>(k);
        const std::string text(DisplayUnit::label(choice));
        // Writes straight into the caller's unit. The closed combo's text was taken before this,
        // so a new choice shows there from the next frame.
        if (ImGui::Selectable(text.c_str(), choice == unit)) unit = choice;
        RecordedWidget item;
        item.label = text;
        item.rect = last_item_rect();
        item.fill = Color::transparent();
        record_widget(item);
    }
    ImGui::EndCombo();
}

}  // namespace

// The presets come before the rows, so a preset clicked in this frame already shows in the combos
// below. `done` is written only as true; the caller must start it at false.
void body(DisplayUnits& units, bool& done) {
    // The wrap position is an x in window coordinates, so adding the cursor's x makes the text 380
    // wide wherever it starts.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 380.0f);
    ImGui::TextUnformatted(i18n::tr("units-hint").c_str());
    ImGui::PopTextWrapPos();
    float width = 0.0f;
    // The widest translated caption is found first, so that the buttons share one width in
    // whatever language is set.
    for (const PresetButton& preset : kPresets)
        width = std::max(width, layout::button_width(i18n::tr(preset.label_id)));
    if (ImGui::BeginTable("units_presets", 2,
                          ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoHostExtendX)) {
        for (const PresetButton& preset : kPresets) {
            ImGui::TableNextColumn();
            ButtonOptions button;
            button.text = i18n::tr(preset.label_id);
            button.size = {width, 0.0f};
            // A preset replaces the whole set, including units picked one by one before.
            if (widgets::themed_button(ButtonTone::Secondary, true, button).clicked)
                units = preset_units(preset.preset);
        }
        ImGui::EndTable();
    }
    ImGui::Dummy({0.0f, 4.0f});
    if (ImGui::BeginTable("units_choices", 2,
                          ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoHostExtendX)) {
        unit_row("units-length", units.length);
        unit_row("units-section-dimension", units.section_dimension);
        unit_row("units-area", units.area);
        unit_row("units-inertia", units.inertia);
        unit_row("units-force", units.force);
        unit_row("units-moment", units.moment);
        unit_row("units-distributed-load", units.distributed_load);
        unit_row("units-stress", units.stress);
        unit_row("units-displacement", units.displacement);
        unit_row("units-rotation", units.rotation);
        ImGui::EndTable();
    }
    DialogFooter footer;
    footer.primary_caption = controls::with_icon(Icon::Check, "settings-done");
    if (widgets::dialog_footer(footer).primary) done = true;
}

}  // namespace qv::gui::units_window

namespace qv::gui {

void draw_units_window(AppState& state) {
    bool open = true;
    bool done = false;
    // ImGui takes the ID from "###" on, so the window keeps its identity when the translated title
    // changes.
    layout::option_window(i18n::tr("units-title") + "###units_window", &open,
                          [&] { units_window::body(state.document.project.display_units, done); });
    // Done and a cleared `open` end alike: edits have already gone into the project, so nothing is
    // left to apply.
    if (!open || done) state.windows.units_window_open = false;
}

}  // namespace qv::gui
