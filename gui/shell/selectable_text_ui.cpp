#include "gui/shell/selectable_text_ui.hpp"

#include "gui/shell/context_ui.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::widgets {

bool selectable_text(std::string_view text, bool selected, bool allow_double_click) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const bool clicked =
        ImGui::Selectable("##row", selected, allow_double_click ? ImGuiSelectableFlags_AllowDoubleClick : 0);
    ImGui::GetWindowDrawList()->AddText(pos, ImGui::GetColorU32(ImGuiCol_Text), text.data(),
                                        text.data() + text.size());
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
