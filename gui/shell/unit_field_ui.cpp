#include "gui/shell/unit_field.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/field_entry_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace qv::gui::unit_field {
namespace {

// The text entry of one field while it is being typed into, and the field's recent refusal.
struct TextEntry {
    bool editing = false;
    std::array<char, 128> text{};
    std::string initial;         // the number shown when the entry opened
    double refused_at = -1.0e9;  // toolkit time of the last refused text
    double drag_rest = 0.0;      // an integer field's drag not yet a whole step
};

constexpr std::string_view entry_key = "quillvane_quantity_entry";

double clamp_shown(double shown, const FieldFormat& format) {
    return std::clamp(shown, format.min, format.max);
}

// Opens the entry with the number shown; the toolkit's text input takes the item's id and
// becomes active in this frame.
void open_entry(TextEntry& entry, double shown, const FieldFormat& format, ImGuiID id) {
    entry.editing = true;
    const std::string number = number_text(shown, format);
    entry.initial = number;
    entry.text.fill('\0');
    std::memcpy(entry.text.data(), number.data(), std::min(number.size(), entry.text.size() - 1));
    // As the toolkit's own drag fields do for a click: the item asks for text input at once.
    GImGui->NavActivateId = GImGui->NavActivateInputId = id;
    GImGui->NavActivateFlags = ImGuiActivateFlags_PreferInput;
}

// One frame of an open entry: Enter, Tab, the application's commit request or leaving it
// commits the text through `format.parse`, a refused text keeps the value and marks the refusal,
// Escape leaves it unchanged.
void run_entry(TextEntry& entry, const ImRect& bb, ImGuiID id, const char* label, double& value_si,
               const FieldFormat& format, Response& response, double now) {
    const bool entered =
        ImGui::TempInputText(bb, id, label, entry.text.data(), static_cast<int>(entry.text.size()),
                             ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
    const bool escaped = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
    const bool active = ImGui::TempInputIsActive(id) && !(!escaped && field_entry::leaves_entry(id));
    const bool left = !active;
    response.hovered = ImGui::IsItemHovered();
    response.active = active;
    if (entered || (left && !escaped)) {
        // A refused text keeps the value: the edit is dropped. So does an untouched one, so that
        // opening and leaving the entry never rounds the value to what was shown.
        bool taken = true;
        if (entry.initial != entry.text.data()) {
            if (const std::optional<double> typed = format.parse(entry.text.data())) {
                value_si = clamp_shown(*typed, format) * format.factor;
                response.changed = true;
            } else {
                taken = false;
                entry.refused_at = now;
                field_entry::note_refused();
                request_repaint(now + kRefusedSeconds);
            }
        }
        response.entered = entered && taken;
        entry.editing = false;
    } else if (left) {
        entry.editing = false;
    }
}

// An entry the toolkit closed without its field seeing it (its window was hidden) starts again
// from the value.
void drop_lost_entry(TextEntry& entry, ImGuiID id) {
    if (entry.editing && !ImGui::TempInputIsActive(id) && GImGui->ActiveIdPreviousFrame != id)
        entry.editing = false;
}

TextEntry& entry_of(const std::string& id_text, ImGuiID imgui_id) {
    return widget_memory().get_or(id_text + "#" + std::to_string(imgui_id), entry_key, TextEntry{});
}

// The field for the harness: selected while its entry is open, the error colour while it shows a
// refusal.
void record_field(const std::string& id_text, const Rect& rect, const TextEntry& entry, double now,
                  std::string tooltip) {
    const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
    const bool refused = now - entry.refused_at < kRefusedSeconds;
    record_widget({id_text,
                   WidgetKind::QuantityField,
                   rect,
                   enabled,
                   entry.editing,
                   refused ? UiPalette::for_ui().error : Color::transparent(),
                   {0.0f, Color::transparent()},
                   std::move(tooltip)});
}

}  // namespace

Response quantity_field(std::string_view id, double& value_si, const FieldFormat& format) {
    Response response;
    const std::string id_text(id);
    ImGui::PushID(id_text.c_str());
    // The text input takes the item's id from the same label.
    constexpr const char* label = "##quantity";
    const ImGuiID imgui_id = ImGui::GetID(label);
    TextEntry& entry = entry_of(id_text, imgui_id);
    const double shown = value_si / format.factor;
    const float width = ImGui::CalcItemWidth();
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const ImVec2 size(width, ImGui::GetFrameHeight());
    const ImRect bb(pos, {pos.x + size.x, pos.y + size.y});
    const double now = ImGui::GetTime();
    ImGui::ItemSize(size, style.FramePadding.y);
    if (ImGui::ItemAdd(bb, imgui_id)) {
        drop_lost_entry(entry, imgui_id);
        // A Tab from the field before opens this one's entry.
        if (field_entry::add_field(imgui_id) && !entry.editing) open_entry(entry, shown, format, imgui_id);
        bool hovered = false;
        if (!entry.editing) {
            bool held = false;
            const bool released =
                ImGui::ButtonBehavior(bb, imgui_id, &hovered, &held, ImGuiButtonFlags_PressedOnClickRelease);
            const ImGuiIO& io = ImGui::GetIO();
            const bool dragging =
                held && ImGui::IsMouseDragging(ImGuiMouseButton_Left, io.MouseDragThreshold);
            if (dragging && io.MouseDelta.x != 0.0f) {
                // Not rounded to the shown decimals (the toolkit's NoRoundToFormat): a value
                // between two shown steps keeps its offset instead of snapping onto one.
                double next = shown + static_cast<double>(io.MouseDelta.x) * format.speed;
                if (format.integer) {
                    entry.drag_rest += static_cast<double>(io.MouseDelta.x) * format.speed;
                    const double steps = std::trunc(entry.drag_rest);
                    entry.drag_rest -= steps;
                    next = shown + steps;
                }
                next = clamp_shown(next, format);
                if (std::isfinite(next) && next != shown) {
                    value_si = next * format.factor;
                    response.changed = true;
                }
            }
            if (!held) entry.drag_rest = 0.0;
            response.hovered = hovered;
            response.active = held;
            response.clicked = released;
            if (released && !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left, io.MouseDragThreshold)) {
                open_entry(entry, shown, format, imgui_id);
            } else {
                const bool refused = now - entry.refused_at < kRefusedSeconds;
                const UiPalette palette = UiPalette::for_ui();
                const ImU32 fill = refused   ? ImGui::GetColorU32(to_imvec4(palette.error.scaled(0.35f)))
                                   : held    ? ImGui::GetColorU32(ImGuiCol_FrameBgActive)
                                   : hovered ? ImGui::GetColorU32(ImGuiCol_FrameBgHovered)
                                             : ImGui::GetColorU32(ImGuiCol_FrameBg);
                // A box too narrow for the value with its unit shows the number alone and the
                // whole text on hover.
                const std::string whole = display_text(value_si, format);
                const std::string text =
                    ImGui::CalcTextSize(whole.c_str()).x > width ? number_text(shown, format) : whole;
                if (hovered && text != whole) ImGui::SetTooltip("%s", whole.c_str());
                ImGui::RenderNavHighlight(bb, imgui_id);
                ImGui::RenderFrame(bb.Min, bb.Max, fill, true, style.FrameRounding);
                if (refused)
                    ImGui::GetWindowDrawList()->AddRect(bb.Min, bb.Max,
                                                        ImGui::GetColorU32(to_imvec4(palette.error)),
                                                        style.FrameRounding, 0, 1.5f);
                ImGui::RenderTextClipped(bb.Min, bb.Max, text.c_str(), nullptr, nullptr, ImVec2(0.5f, 0.5f));
                if (hovered || held) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
                if (refused) request_repaint(entry.refused_at + kRefusedSeconds);
            }
        }
        if (entry.editing) run_entry(entry, bb, imgui_id, label, value_si, format, response, now);
    }
    response.rect = {{bb.Min.x, bb.Min.y}, {bb.Max.x, bb.Max.y}};
    // An entry left by a click on another item commits while that item is already active; the
    // toolkit's edited mark is only for the active item (or none).
    if (response.changed && (GImGui->ActiveId == imgui_id || GImGui->ActiveId == 0))
        ImGui::MarkItemEdited(imgui_id);
    ImGui::PopID();
    record_field(id_text, response.rect, entry, now, {});
    return response;
}

Response slider_field(std::string_view id, double& shown, double min, double max, const char* slider_format,
                      const FieldFormat& format) {
    Response response;
    const std::string id_text(id);
    ImGui::PushID(id_text.c_str());
    constexpr const char* label = "##slider";
    const ImGuiID imgui_id = ImGui::GetID(label);
    TextEntry& entry = entry_of(id_text, imgui_id);
    FieldFormat entry_format = format;
    entry_format.factor = 1.0;
    entry_format.min = std::max(format.min, min);
    entry_format.max = std::min(format.max, max);
    const double now = ImGui::GetTime();
    drop_lost_entry(entry, imgui_id);
    if (entry.editing) {
        const ImVec2 pos = ImGui::GetCursorScreenPos();
        const ImRect bb(pos, {pos.x + ImGui::CalcItemWidth(), pos.y + ImGui::GetFrameHeight()});
        ImGui::ItemSize(bb.GetSize(), ImGui::GetStyle().FramePadding.y);
        if (ImGui::ItemAdd(bb, imgui_id)) {
            field_entry::add_field(imgui_id);
            run_entry(entry, bb, imgui_id, label, shown, entry_format, response, now);
        }
    } else {
        const bool tabbed_in = field_entry::add_field(imgui_id);
        const double before = shown;
        const bool refused = now - entry.refused_at < kRefusedSeconds;
        if (refused)
            ImGui::PushStyleColor(ImGuiCol_FrameBg, to_imvec4(UiPalette::for_ui().error.scaled(0.35f)));
        // The toolkit's own Ctrl+click entry drops characters it does not expect (a decimal
        // comma among them) before any parser sees them; the field's entry takes its place.
        response.changed = ImGui::SliderScalar(label, ImGuiDataType_Double, &shown, &min, &max, slider_format,
                                               ImGuiSliderFlags_NoInput | ImGuiSliderFlags_AlwaysClamp);
        if (refused) {
            ImGui::PopStyleColor();
            request_repaint(entry.refused_at + kRefusedSeconds);
        }
        response.hovered = ImGui::IsItemHovered();
        response.active = ImGui::IsItemActive();
        if (tabbed_in || (ImGui::IsItemActivated() && ImGui::GetIO().KeyCtrl)) {
            shown = before;
            response.changed = false;
            if (GImGui->ActiveId == imgui_id) ImGui::ClearActiveID();
            open_entry(entry, shown, entry_format, imgui_id);
            const ImRect bb = GImGui->LastItemData.Rect;
            run_entry(entry, bb, imgui_id, label, shown, entry_format, response, now);
        }
    }
    response.rect = {{GImGui->LastItemData.Rect.Min.x, GImGui->LastItemData.Rect.Min.y},
                     {GImGui->LastItemData.Rect.Max.x, GImGui->LastItemData.Rect.Max.y}};
    if (response.changed && (GImGui->ActiveId == imgui_id || GImGui->ActiveId == 0))
        ImGui::MarkItemEdited(imgui_id);
    ImGui::PopID();
    record_field(id_text, response.rect, entry, now, slider_format);
    return response;
}

void grid_row_field(std::string_view label, std::string_view id, double& value_si,
                    const FieldFormat& format) {
    layout::grid_label(label);
    quantity_field(id, value_si, format);
}

}  // namespace qv::gui::unit_field
