#include "gui/tools/strip_widgets_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ui_recorder.hpp"

#include <imgui.h>
#include <imgui_internal.h>

namespace qv::gui::tools::strip {

void place(float width, bool wrap) {
    const float next_x = ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x;
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    if (!wrap || next_x + width <= right) ImGui::SameLine();
}

void separator(bool wrap) {
    place(ImGui::GetStyle().ItemSpacing.x, wrap);
    ImGui::SeparatorEx(ImGuiSeparatorFlags_Vertical);
}

float button_width(std::string_view text) {
    const std::string shown(visible_label(text));
    return ImGui::CalcTextSize(shown.c_str()).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

float check_box_width(std::string_view label) {
    return ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x + text_width(label);
}

float text_width(std::string_view text) {
    const std::string shown(visible_label(text));
    return ImGui::CalcTextSize(shown.c_str()).x;
}

void hover_text(std::string_view text) {
    if (text.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(380.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

void label(std::string_view text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool check_box(std::string_view label, bool& value) {
    const std::string text(label);
    const bool toggled = ImGui::Checkbox(text.c_str(), &value);
    const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
    record_widget({std::string(visible_label(text)),
                   WidgetKind::SegmentButton,
                   last_item_rect(),
                   enabled,
                   value,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   {}});
    return toggled;
}

void record_field(std::string_view id) {
    const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
    record_widget({std::string(id), WidgetKind::QuantityField, last_item_rect(), enabled});
}

void begin_disabled(bool disabled) {
    if (disabled) ImGui::BeginDisabled();
}

void end_disabled(bool disabled) {
    if (disabled) ImGui::EndDisabled();
}

void more_options(std::string_view id, bool wrap, const std::function<void()>& body) {
    const std::string more = i18n::tr("stage-more-options");
    const std::string popup = std::string(id) + "_popup";
    place(button_width(more), wrap);
    const bool clicked = ImGui::Button((more + "##" + std::string(id)).c_str());
    record_widget({more, WidgetKind::Menu, last_item_rect()});
    if (clicked) ImGui::OpenPopup(popup.c_str());
    if (ImGui::BeginPopup(popup.c_str())) {
        ImGui::Dummy({240.0f, 0.0f});
        body();
        ImGui::EndPopup();
    }
}

}  // namespace qv::gui::tools::strip
