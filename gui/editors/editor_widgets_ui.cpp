/*
 * Draws the small controls the editor windows are made of and reports the fields, boxes, rows and
 * headers among them to the UI recorder. A control submits its ImGui item first and then calls
 * record, which reads the rectangle of the last item, so no other item may come between the two.
 * Tooltips rely on the same last item. The controls keep no state of their own: values belong to
 * the caller, and only the collapsing header stores a flag in ImGui's window storage.
 */
#include "gui/editors/editor_widgets_ui.hpp"

#include "gui/editors/editor_common.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/field_entry_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace qv::gui::editors {
namespace {

void record(std::string_view label, WidgetKind kind, bool enabled = true, bool selected = false,
            std::string_view tooltip = {}, bool focused = false) {
    // Label and tooltip are copied into strings, so the views passed in need to live only for this
    // call.
    record_widget({std::string(label),
                   kind,
                   last_item_rect(),
                   enabled,
                   selected,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   std::string(tooltip),
                   focused});
}

void tooltip_on_hover(std::string_view tooltip) {
    // An empty text returns before a tooltip is begun, which would otherwise show an empty box.
    // The flag lets a disabled item show its tooltip too.
    if (tooltip.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(380.0f);
    // The end pointer is needed because a string_view need not end in a null character.
    ImGui::TextUnformatted(tooltip.data(), tooltip.data() + tooltip.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

}  // namespace

void editor_window(const std::string& title, std::string_view window_id, const std::function<void()>& content,
                   float min_width) {
    // Never taller than the work area: the content scrolls.
    ImGui::SetNextWindowSizeConstraints({min_width, 0.0f}, ImGui::GetMainViewport()->WorkSize);
    // ImGui derives the window's identity from the part after ###, so "A###material_editor" and
    // "B###material_editor" are one window that keeps its position.
    layout::option_window(title + "###" + std::string(window_id), nullptr, content);
}

bool text_field(std::string_view label, std::string_view id, std::string& text, float width,
                std::string_view hint) {
    // Zero, the default, leaves ImGui's own item width in place.
    if (width > 0.0f) ImGui::SetNextItemWidth(width);
    const std::string imgui_id = "##" + std::string(id);
    // The temporary copy of the hint lives until this full expression ends, long enough for the
    // call; the pointer must not be kept in a variable.
    const bool changed =
        field_entry::text_input(imgui_id.c_str(), hint.empty() ? nullptr : std::string(hint).c_str(), text);
    record(label, WidgetKind::QuantityField, true, ImGui::IsItemActive());
    return changed;
}

bool check_box(std::string_view label, bool& value, std::string_view tooltip) {
    // A border keeps the empty box visible on the light window fill.
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    const bool clicked = ImGui::Checkbox(std::string(label).c_str(), &value);
    ImGui::PopStyleVar();
    const field_entry::ButtonKeys keys = field_entry::check_box_keys(value);
    // A mouse click and a key press both count as a toggle, so callers need to test only the
    // returned value.
    const bool changed = clicked || keys.pressed;
    record(visible_label(label), WidgetKind::SegmentButton, true, value, tooltip, keys.focused);
    tooltip_on_hover(tooltip);
    return changed;
}

bool radio_button(std::string_view label, bool active) {
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    const bool clicked = ImGui::RadioButton(std::string(label).c_str(), active);
    ImGui::PopStyleVar();
    // The state recorded is the one passed in, even on the frame of the click; the caller changes
    // its choice and passes the new state on its next call.
    record(visible_label(label), WidgetKind::SegmentButton, true, active);
    return clicked;
}

std::optional<std::size_t> combo(std::string_view id, const std::string& shown,
                                 const std::vector<std::string>& entries, std::optional<std::size_t> selected,
                                 float width) {
    std::optional<std::size_t> clicked;
    if (width > 0.0f) ImGui::SetNextItemWidth(width);
    // Up to 20 entries without a scroll, so every section shape is in view at once.
    const bool open =
        ellipsis::begin_combo(("##" + std::string(id)).c_str(), shown.c_str(), ImGuiComboFlags_HeightLarge);
    // Recorded before the list is filled, because each entry then becomes the last item in turn.
    record(shown, WidgetKind::Menu, true, open);
    if (open) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The index serves as the ID, so two entries with the same text remain separate items.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(entries[i].c_str(), selected == i)) clicked = i;
            record(entries[i], WidgetKind::Button, true, selected == i);
            ImGui::PopID();
        }
        // ImGui wants EndCombo only after a begin that returned true, hence its place inside the
        // branch.
        ImGui::EndCombo();
    }
    return clicked;
}

bool list_row(const std::string& text, std::string_view id, bool strong, std::string_view tooltip) {
    ImGui::PushID(std::string(id).c_str());
    // Strong rows take the full text colour of the theme; plain rows a slightly softer one.
    if (!strong) {
        ImVec4 soft = ImGui::GetStyleColorVec4(ImGuiCol_Text);
        // Scales the theme's opacity instead of setting it: an alpha of 1.0 becomes 0.85, one of
        // 0.8 becomes 0.68.
        soft.w *= 0.85f;
        ImGui::PushStyleColor(ImGuiCol_Text, soft);
    }
    const bool clicked = ImGui::Selectable(text.c_str(), false);
    if (!strong) ImGui::PopStyleColor();
    record(text, WidgetKind::Button, true, false, tooltip);
    tooltip_on_hover(tooltip);
    ImGui::PopID();
    return clicked;
}

bool collapsing(const std::string& title, std::string_view id, bool initially_open) {
    // Until the user toggles the header, every editor starts it in its own initial state; after
    // that the toolkit keeps what the user chose.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID toggled_key = ImGui::GetID((std::string(id) + "_toggled").c_str());
    // Forced on every frame while the flag is unset. A click sets the flag below in the same
    // frame, so the next frame no longer overrides the user's choice; without the flag the header
    // would snap back.
    if (!storage->GetBool(toggled_key)) ImGui::SetNextItemOpen(initially_open, ImGuiCond_Always);
    const bool open = ImGui::CollapsingHeader((title + "###" + std::string(id)).c_str());
    if (ImGui::IsItemToggledOpen()) storage->SetBool(toggled_key, true);
    record(title, WidgetKind::Section, true, open);
    return open;
}

void problem_list(const std::vector<std::string>& problems) {
    const ImVec4 red = to_imvec4(problem_color(theme::is_dark()));
    for (const std::string& problem : problems) {
        const std::string line = problem_line(problem);
        ImGui::PushStyleColor(ImGuiCol_Text, red);
        ImGui::TextUnformatted(line.c_str());
        ImGui::PopStyleColor();
    }
}

// The text goes through "%s" so that a percent sign in it is printed and not read as a format.
void weak_text(const std::string& text) { ImGui::TextDisabled("%s", text.c_str()); }

FooterResult editor_footer(bool apply_enabled) { return editor_footer(apply_enabled, apply_caption()); }

FooterResult editor_footer(bool apply_enabled, const std::string& primary_caption) {
    DialogFooter footer;
    footer.primary_caption = primary_caption;
    footer.primary_enabled = apply_enabled;
    footer.second_caption = cancel_caption();
    const FooterClicks clicks = widgets::dialog_footer(footer);
    // A primary click counts only while Apply is enabled, whatever the footer widget reports.
    return {clicks.primary && apply_enabled, clicks.second};
}

}  // namespace qv::gui::editors
