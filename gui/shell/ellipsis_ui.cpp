#include "gui/shell/ellipsis_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <limits>

namespace qv::gui::ellipsis {
namespace {

constexpr std::string_view kEllipsis = "…";

float width_of(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

}  // namespace

std::string shortened(std::string_view text, float width) {
    if (width_of(text) <= width) return std::string(text);
    const ImFont* font = ImGui::GetFont();
    const float scale = ImGui::GetFontSize() / font->FontSize;
    const float room = width - width_of(kEllipsis);
    const char* s = text.data();
    const char* end = text.data() + text.size();
    float x = 0.0f;
    while (s < end) {
        unsigned int c = 0;
        const int bytes = ImTextCharFromUtf8(&c, s, end);
        if (bytes <= 0) break;
        const float advance = font->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
        if (x + advance > room) break;
        x += advance;
        s += bytes;
    }
    std::string out(text.data(), s);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    out += kEllipsis;
    return out;
}

void hover_whole(std::string_view whole, std::string_view shown) {
    if (whole == shown || !ImGui::IsItemHovered()) return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 30.0f);
    ImGui::TextUnformatted(whole.data(), whole.data() + whole.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

float room() {
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    if (window && (window->Flags & ImGuiWindowFlags_AlwaysAutoResize) != 0)
        return std::numeric_limits<float>::max();
    return ImGui::GetContentRegionAvail().x;
}

bool text(std::string_view text, float width) {
    const std::string shown = shortened(text, width > 0.0f ? width : room());
    ImGui::TextUnformatted(shown.data(), shown.data() + shown.size());
    hover_whole(text, shown);
    return shown != text;
}

std::string combo_preview(std::string_view text, float combo_width) {
    const ImGuiStyle& style = ImGui::GetStyle();
    return shortened(text, combo_width - ImGui::GetFrameHeight() - 2.0f * style.FramePadding.x);
}

bool begin_combo(const char* id, const std::string& preview, int flags) {
    const std::string shown = combo_preview(preview, ImGui::CalcItemWidth());
    const bool open = ImGui::BeginCombo(id, shown.c_str(), flags);
    if (!open) hover_whole(preview, shown);
    return open;
}

}  // namespace qv::gui::ellipsis
