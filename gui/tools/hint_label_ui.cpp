/*
 * Draws small dimmed text and hover tooltips through ImGui, passing each string as a pointer range
 * because a string_view need not end in a null.
 */
#include "gui/tools/hint_label_ui.hpp"

#include "gui/shell/theme_ui.hpp"

#include <imgui.h>

namespace qv::gui::tools {

void hint_label(std::string_view text) {
    ImGui::PushFont(theme::small_font());
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void item_hint(std::string_view text) {
    // IsItemHovered looks at the item submitted last, so call this straight after it; the flag
    // lets disabled items show their hint too.
    if (text.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
}

}  // namespace qv::gui::tools
