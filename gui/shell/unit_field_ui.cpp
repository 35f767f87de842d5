#include "gui/shell/unit_field.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/layout_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cmath>
#include <cstring>

namespace qv::gui::unit_field {
namespace {

// The text entry of one field while it is being typed into.
struct TextEntry {
    bool editing = false;
    bool focus_pending = false;
    std::array<char, 128> text{};
    std::string initial;  // the number shown when the entry opened
};

constexpr std::string_view entry_key = "quillvane_quantity_entry";

}  // namespace

Response quantity_field(std::string_view id, double& value_si, const FieldFormat& format) {
    Response response;
    const std::string id_text(id);
    ImGui::PushID(id_text.c_str());
    const ImGuiID imgui_id = ImGui::GetID("##quantity");
    TextEntry& entry =
        widget_memory().get_or(id_text + "#" + std::to_string(imgui_id), entry_key, TextEntry{});
    const double shown = value_si / format.factor;
    const float width = ImGui::CalcItemWidth();

    if (entry.editing) {
        if (entry.focus_pending) {
            ImGui::SetKeyboardFocusHere();
            entry.focus_pending = false;
        }
        ImGui::SetNextItemWidth(width);
        const bool entered =
            ImGui::InputText("##quantity_text", entry.text.data(), entry.text.size(),
                             ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
        const bool left = ImGui::IsItemDeactivated();
        const bool escaped =
            (left || ImGui::IsItemActive()) && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
        response.rect = last_item_rect();
        response.hovered = ImGui::IsItemHovered();
        response.active = ImGui::IsItemActive();
        if (entered || (left && !escaped)) {
            // A refused text keeps the value: the edit is dropped. So does an untouched one, so
            // that opening and leaving the entry never rounds the value to what was shown.
            const bool touched = entry.initial != entry.text.data();
            if (const std::optional<double> typed =
                    touched ? format.parse(entry.text.data()) : std::nullopt) {
                value_si = *typed * format.factor;
                response.changed = true;
            }
            entry.editing = false;
        } else if (escaped || left) {
            entry.editing = false;
        }
    } else {
        const std::string text = display_text(value_si, format);
        const ImGuiStyle& style = ImGui::GetStyle();
        const ImVec2 pos = ImGui::GetCursorScreenPos();
        const ImVec2 size(width, ImGui::GetFrameHeight());
        const ImRect bb(pos, {pos.x + size.x, pos.y + size.y});
        ImGui::ItemSize(size, style.FramePadding.y);
        if (ImGui::ItemAdd(bb, imgui_id)) {
            bool hovered = false;
            bool held = false;
            const bool released =
                ImGui::ButtonBehavior(bb, imgui_id, &hovered, &held, ImGuiButtonFlags_PressedOnClickRelease);
            const ImGuiIO& io = ImGui::GetIO();
            const bool dragging =
                held && ImGui::IsMouseDragging(ImGuiMouseButton_Left, io.MouseDragThreshold);
            if (dragging && io.MouseDelta.x != 0.0f) {
                // Not rounded to the shown decimals (the toolkit's NoRoundToFormat): a value
                // between two shown steps keeps its offset instead of snapping onto one.
                const double next = shown + static_cast<double>(io.MouseDelta.x) * format.speed;
                if (std::isfinite(next) && next != shown) {
                    value_si = next * format.factor;
                    response.changed = true;
                }
            }
            // A click without a drag (also with Ctrl held) opens the own text entry; the unit
            // stays part of what is typed.
            if (released && !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left, io.MouseDragThreshold)) {
                entry.editing = true;
                entry.focus_pending = true;
                const std::string number = number_text(shown, format);
                entry.initial = number;
                entry.text.fill('\0');
                std::memcpy(entry.text.data(), number.data(), std::min(number.size(), entry.text.size() - 1));
            }
            const ImU32 fill = ImGui::GetColorU32(held      ? ImGuiCol_FrameBgActive
                                                  : hovered ? ImGuiCol_FrameBgHovered
                                                            : ImGuiCol_FrameBg);
            ImGui::RenderNavHighlight(bb, imgui_id);
            ImGui::RenderFrame(bb.Min, bb.Max, fill, true, style.FrameRounding);
            ImGui::RenderTextClipped(bb.Min, bb.Max, text.c_str(), nullptr, nullptr, ImVec2(0.5f, 0.5f));
            if (hovered || held) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
            response.hovered = hovered;
            response.active = held;
            response.clicked = released;
        }
        response.rect = {{bb.Min.x, bb.Min.y}, {bb.Max.x, bb.Max.y}};
    }
    // An entry left by a click on another item commits while that item is already active; the
    // toolkit's edited mark is only for the active item (or none).
    if (response.changed && (GImGui->ActiveId == imgui_id || GImGui->ActiveId == 0))
        ImGui::MarkItemEdited(imgui_id);
    ImGui::PopID();
    const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
    record_widget({id_text,
                   WidgetKind::QuantityField,
                   response.rect,
                   enabled,
                   entry.editing,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   {}});
    return response;
}

void grid_row_field(std::string_view label, std::string_view id, double& value_si,
                    const FieldFormat& format) {
    layout::grid_label(label);
    quantity_field(id, value_si, format);
}

}  // namespace qv::gui::unit_field
