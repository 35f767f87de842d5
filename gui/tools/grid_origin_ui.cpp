#include "gui/tools/grid_origin_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::toolbar {

void grid_origin_field(const char* label, double& metres, LengthUnit unit) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
    double shown = grid_origin_shown(metres, unit);
    const std::string format = "%.3f " + std::string(DisplayUnit::label(unit));
    ImGui::SetNextItemWidth(120.0f);
    const std::string id = std::string("##grid_origin_") + label;
    if (ImGui::DragScalar(id.c_str(), ImGuiDataType_Double, &shown, 0.05f, nullptr, nullptr, format.c_str()))
        set_grid_origin_coordinate(metres, shown, unit);
    record_widget({.label = label, .kind = WidgetKind::QuantityField, .rect = last_item_rect()});
}

void grid_origin_popup(ViewState& view, LengthUnit unit) {
    ImGui::Dummy({170.0f, 0.0f});
    grid_origin_field("X₀", view.grid_origin.x, unit);
    grid_origin_field("Y₀", view.grid_origin.y, unit);
    ImGui::Separator();
    if (widgets::secondary_button(i18n::tr("toolbar-grid-origin-pick")).clicked) {
        start_grid_origin_pick(view);
        ImGui::CloseCurrentPopup();
    }
    if (widgets::tone_button(ButtonTone::Secondary, grid_origin_reset_enabled(view.grid_origin),
                             i18n::tr("toolbar-grid-origin-reset"))
            .clicked) {
        reset_grid_origin(view);
        ImGui::CloseCurrentPopup();
    }
}

}  // namespace qv::gui::toolbar
