/*
 * Draws the small widgets that the details panel is put together from, such as sections, weak
 * texts, choice boxes and text fields. ImGui works frame by frame, so a returned bool describes
 * the current frame: open, clicked or changed. Most functions also hand their rectangle and state
 * to a recorder. The state that lasts between frames sits in ImGui's storage and in widget_memory,
 * found again through ids, so those must stay the same while an object is shown.
 */
#include "gui/panels/details/sections_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/field_entry_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

namespace qv::gui::panels {

void restraint_toggles(bool& ux, bool& uy, bool& rz, bool& changed) {
    // Flags and labels are paired by index. `changed` is set on a click and never cleared here, so
    // one flag can gather the edits of several widgets.
    bool* flags[3] = {&ux, &uy, &rz};
    const char* labels[3] = {"Ux", "Uy", "Rz"};
    for (int k = 0; k < 3; ++k) {
        if (k > 0) layout::same_row_if_fits(layout::button_width(labels[k]));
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
    // ImGui takes an int, so the 64-bit id is pushed in two parts, the low 31 bits and then the
    // bits above. Id 0x80000005 pushes 5 and 1, id 5 pushes 5 and 0. The caller owes two PopID
    // calls.
    ImGui::PushID(static_cast<int>(id & 0x7fffffff));
    ImGui::PushID(static_cast<int>(id >> 31));
}

Rect next_item_rect(float width) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    return Rect{{pos.x, pos.y}, {pos.x + width, pos.y + ImGui::GetFrameHeight()}};
}

}  // namespace

bool begin_props_grid(std::string_view salt, std::uint64_t id) {
    const Vec2 padding{4.0f, 2.5f};
    return layout::begin_grid(std::string(salt) + "_" + std::to_string(id), &padding);
}

void end_props_grid() { layout::end_grid(); }

void row_label(std::string_view text, std::string_view tooltip) { layout::grid_label(text, tooltip, false); }

bool object_section(const SectionHeader& header, std::uint64_t id) {
    ImGui::PushID(header.salt.c_str());
    push_object_id(id);
    // Once applies the default only while ImGui has no stored state for this id, so a later change
    // of default_open, such as on another stage, does not reopen a section already seen.
    ImGui::SetNextItemOpen(header.default_open, ImGuiCond_Once);
    const std::string shown = widgets::shortened_header(header.title);
    // ImGui builds the id only from ### on, so a title whose text changes, such as a load count
    // going from (1) to (2), keeps its open state.
    const std::string label = shown + "###section";
    const bool open = ImGui::CollapsingHeader(label.c_str());
    ellipsis::hover_whole(header.title, shown);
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
    ellipsis::text(text);
    ImGui::PopFont();
}

void small_weak_text(std::string_view text, bool wrap) {
    ImGui::PushFont(theme::small_font());
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    if (wrap)
        ellipsis::wrapped(text);
    else
        ellipsis::text(text);
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void small_weak_beside(std::string_view text, bool wrap) {
    ImGui::PushFont(theme::small_font());
    // The least width needed beside the previous item, measured in the font it is drawn with: the
    // whole text, or its widest word when it may wrap. For "ab cde" the pieces are 0..2 and 3..6;
    // start then becomes 7, past the size of 6, and the loop ends.
    float needed = 0.0f;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view piece = wrap ? text.substr(start, end - start) : text;
        needed = std::max(needed, ImGui::CalcTextSize(piece.data(), piece.data() + piece.size()).x);
        if (!wrap) break;
        start = end + 1;
    }
    ImGui::PopFont();
    layout::same_row_if_fits(needed);
    small_weak_text(text, wrap);
}

bool begin_choice_box(std::string_view id, const std::string& closed, float width) {
    width = std::min(width, ImGui::GetContentRegionAvail().x);
    ImGui::SetNextItemWidth(width);
    // Taken before the combo, because an open combo makes its popup the current window, and the
    // cursor is then the popup's.
    const Rect rect = next_item_rect(width);
    const std::string label = "##" + std::string(id);
    const bool open = ellipsis::begin_combo(label.c_str(), closed.c_str());
    record_widget({closed, WidgetKind::Menu, rect, true, open, Color::transparent(), {0.0f, {}}, {}});
    return open;
}

// To be called only after begin_choice_box returned true, as ImGui demands for EndCombo.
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
    // Measured with the small font already pushed. Passing the size keeps the Selectable as wide
    // as its text; a zero width would stretch it over the rest of the row.
    const ImVec2 size = ImGui::CalcTextSize(label.c_str());
    const bool clicked = ImGui::Selectable(label.c_str(), selected, 0, size);
    ImGui::PopFont();
    record_choice(label, selected);
    return clicked;
}

// The look of a text field whose text is wider than it, shortened, while it is not being
// edited; true when clicked.
bool shortened_text_box(const std::string& label, const std::string& text, float width) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 size(width, ImGui::GetFrameHeight());
    const bool clicked = ImGui::InvisibleButton((label + "_shown").c_str(), size);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const ImU32 fill =
        ImGui::GetColorU32(ImGui::IsItemHovered() ? ImGuiCol_FrameBgHovered : ImGuiCol_FrameBg);
    ImGui::RenderFrame(min, max, fill, true, style.FrameRounding);
    const std::string shown = ellipsis::fitted(text, width - 2.0f * style.FramePadding.x);
    ImGui::GetWindowDrawList()->AddText({min.x + style.FramePadding.x, min.y + style.FramePadding.y},
                                        ImGui::GetColorU32(ImGuiCol_Text), shown.c_str());
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_TextInput);
    ellipsis::hover_whole(text, shown);
    return clicked;
}

bool text_field(std::string_view id, std::string& text, const std::string& hint, float width,
                std::string_view record_label, std::string_view tooltip) {
    layout::set_item_width(width);
    const std::string label = "##" + std::string(id);
    // A text wider than its box is shown shortened until the box is clicked for editing.
    const float box = ImGui::CalcItemWidth();
    const ImGuiID input_id = ImGui::GetID(label.c_str());
    // Kept across frames: a click on the shortened box sets it, and the next frame takes the
    // branch with the real input, asks for keyboard focus just before submitting it and clears the
    // flag. Keyed by the ImGui id, so equal names in different scopes have separate flags.
    bool& focus_next = widget_memory().get_or("quillvane_text_field_focus", std::to_string(input_id), false);
    // Compares with the room inside the frame: in a box 100 wide with a padding of 4, a text over
    // 92 is too wide.
    const bool too_wide = ImGui::CalcTextSize(text.c_str()).x > box - 2.0f * ImGui::GetStyle().FramePadding.x;
    bool changed = false;
    if (too_wide && !focus_next && GImGui->ActiveId != input_id && !field_entry::opens(input_id)) {
        field_entry::add_field(input_id);
        if (shortened_text_box(label, text, box)) focus_next = true;
    } else {
        if (focus_next) ImGui::SetKeyboardFocusHere();
        focus_next = false;
        changed = field_entry::text_input(label.c_str(), hint.c_str(), text);
    }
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
    // Refers to the item submitted last, so the call must follow its widget directly.
    if (text.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
}

}  // namespace qv::gui::panels::inspector
