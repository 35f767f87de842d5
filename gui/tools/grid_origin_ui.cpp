/*
 * Draws the grid origin popup and writes its edits straight into the ViewState it is given. The
 * two fields show converted copies of the coordinates, and the two buttons apply the grid origin
 * rules and then close the popup, so the body has to be drawn inside an open ImGui popup.
 */
#include "gui/tools/grid_origin_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::toolbar {

void grid_origin_field(const char* label, double& metres, LengthUnit unit) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
    // The field edits a converted copy that is written back only on a change; otherwise the round
    // trip through the unit factor could shift the stored metres by rounding.
    double shown = grid_origin_shown(metres, unit);
    unit_field::FieldFormat format = unit_field::shown_format(unit, 3);
    format.speed = 0.05;
    ImGui::SetNextItemWidth(120.0f);
    if (unit_field::quantity_field(label, shown, format).changed)
        set_grid_origin_coordinate(metres, shown, unit);
}

void grid_origin_popup(ViewState& view, LengthUnit unit) {
    // An empty item 170 px wide keeps the popup from getting narrower than that.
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
