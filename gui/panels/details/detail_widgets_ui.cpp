#include "gui/panels/details/sections_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

namespace qv::gui::panels {

void restraint_toggles(bool& ux, bool& uy, bool& rz, bool& changed) {
    bool* flags[3] = {&ux, &uy, &rz};
    const char* labels[3] = {"Ux", "Uy", "Rz"};
    for (int k = 0; k < 3; ++k) {
        if (k > 0) ImGui::SameLine();
        if (widgets::segment_button(*flags[k], labels[k]).clicked) {
            *flags[k] = !*flags[k];
            changed = true;
        }
    }
}

}  // namespace qv::gui::panels

namespace qv::gui::panels::inspector {

namespace {

void push_object_id(std::uint64_t id) {
    ImGui::PushID(static_cast<int>(id & 0x7fffffff));
    ImGui::PushID(static_cast<int>(id >> 31));
}

Rect next_item_rect(float width) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    return Rect{{pos.x, pos.y}, {pos.x + width, pos.y + ImGui::GetFrameHeight()}};
}

}  // namespace

bool begin_props_grid(std::string_view salt, std::uint64_t id) {
    const std::string table_id = std::string(salt) + "_" + std::to_string(id);
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(4.0f, 2.5f));
    if (ImGui::BeginTable(table_id.c_str(), 2, ImGuiTableFlags_SizingStretchProp)) {
        ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
        return true;
    }
    ImGui::PopStyleVar();
    return false;
}

void end_props_grid() {
    ImGui::EndTable();
    ImGui::PopStyleVar();
}

void row_label(std::string_view text, std::string_view tooltip) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    if (!text.empty()) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        hover_text(tooltip);
    }
    ImGui::TableNextColumn();
}

bool object_section(const SectionHeader& header, std::uint64_t id) {
    ImGui::PushID(header.salt.c_str());
    push_object_id(id);
    ImGui::SetNextItemOpen(header.default_open, ImGuiCond_Once);
    const std::string label = header.title + "###section";
    const bool open = ImGui::CollapsingHeader(label.c_str());
    record_widget({header.title,
                   WidgetKind::Section,
                   last_item_rect(),
                   true,
                   open,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   {}});
    ImGui::PopID();
    ImGui::PopID();
    ImGui::PopID();
    return open;
}

void strong_text(std::string_view text) {
    ImGui::PushFont(theme::font_for_size(14.0f));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopFont();
}

void small_weak_text(std::string_view text) {
    ImGui::PushFont(theme::small_font());
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

bool begin_choice_box(std::string_view id, const std::string& closed, float width) {
    ImGui::SetNextItemWidth(width);
    const Rect rect = next_item_rect(width);
    const std::string label = "##" + std::string(id);
    const bool open = ellipsis::begin_combo(label.c_str(), closed.c_str());
    record_widget({closed, WidgetKind::Menu, rect, true, open, Color::transparent(), {0.0f, {}}, {}});
    return open;
}

void end_choice_box() { ImGui::EndCombo(); }

bool choice_line(std::string_view text, bool selected, std::size_t index) {
    ImGui::PushID(static_cast<int>(index));
    const std::string label = std::string(text) + "##choice";
    const bool clicked = ImGui::Selectable(label.c_str(), selected);
    record_widget({std::string(text),
                   WidgetKind::Button,
                   last_item_rect(),
                   true,
                   selected,
                   Color::transparent(),
                   {0.0f, {}},
                   {}});
    ImGui::PopID();
    return clicked;
}

bool small_choice(std::string_view text, bool selected) {
    const std::string label(text);
    ImGui::PushFont(theme::small_font());
    const ImVec2 size = ImGui::CalcTextSize(label.c_str());
    const bool clicked = ImGui::Selectable(label.c_str(), selected, 0, size);
    ImGui::PopFont();
    record_choice(label, selected);
    return clicked;
}

bool text_field(std::string_view id, std::string& text, const std::string& hint, float width,
                std::string_view record_label, std::string_view tooltip) {
    ImGui::SetNextItemWidth(width);
    const std::string label = "##" + std::string(id);
    const bool changed = ImGui::InputTextWithHint(label.c_str(), hint.c_str(), &text);
    record_widget({std::string(record_label),
                   WidgetKind::QuantityField,
                   last_item_rect(),
                   true,
                   ImGui::IsItemActive(),
                   Color::transparent(),
                   {0.0f, {}},
                   std::string(tooltip)});
    hover_text(tooltip);
    return changed;
}

void hover_text(std::string_view text) {
    if (text.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
}

}  // namespace qv::gui::panels::inspector
