/*
 * Draws one row in two layers: an ImGui selectable with a fixed hidden label takes the clicks and
 * the highlight, then the text is painted over it, shortened to fit.
 */
#include "gui/shell/selectable_text_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace qv::gui::widgets {

bool selectable_text(std::string_view text, bool selected, bool allow_double_click) {
    // Read before the selectable is submitted, because that moves the cursor to the next line.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const bool clicked =
        ImGui::Selectable("##row", selected, allow_double_click ? ImGuiSelectableFlags_AllowDoubleClick : 0);
    // Shortened to the visible part of the row, whole on hover.
    const float right = std::min(ImGui::GetItemRectMax().x, ImGui::GetWindowDrawList()->GetClipRectMax().x);
    const std::string shown = ellipsis::shortened(text, right - pos.x - 1.0f);
    ImGui::GetWindowDrawList()->AddText(pos, ImGui::GetColorU32(ImGuiCol_Text), shown.c_str());
    ellipsis::hover_whole(text, shown);
    // The record holds the whole text, not the shortened one.
    record_widget({std::string(text),
                   WidgetKind::Button,
                   last_item_rect(),
                   true,
                   selected,
                   Color::transparent(),
                   {0.0f, {}},
                   std::string()});
    return clicked;
}

}  // namespace qv::gui::widgets
