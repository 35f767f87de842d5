/*
 * Draws one row with an x and a y field that edit the paste offset in the application state, shown
 * in the project's length unit.
 */
#include "gui/app/app_ui.hpp"
#include "gui/app/frame.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/unit_field.hpp"

#include <imgui.h>

namespace qv::gui {

void draw_paste_offset_row(AppState& state) {
    // Copied before the fields write into the state, so that after_paste_offset_row receives the
    // old value too.
    const qv::Vec2 before = state.paste_offset;
    const LengthUnit unit = state.document.project.display_units.length;
    ImGui::TextUnformatted(i18n::tr("menu-edit-paste-offset").c_str());
    ImGui::SameLine();
    ImGui::TextUnformatted("x");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90.0f);
    unit_field::unit_drag_value("paste_offset_x", state.paste_offset.x, unit, 3);
    ImGui::SameLine();
    ImGui::TextUnformatted("y");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90.0f);
    unit_field::unit_drag_value("paste_offset_y", state.paste_offset.y, unit, 3);
    after_paste_offset_row(state, before);
}

}  // namespace qv::gui
