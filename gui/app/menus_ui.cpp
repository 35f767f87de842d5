/*
 * Turns lists of menu entries into Dear ImGui items and hands the clicked action on to be carried
 * out. For an open menu the bar builds the entries from the application state, draws them, closes
 * the menu and then applies the chosen action. Titles and entries are also recorded with the
 * rectangle of the last item, so the hover and record calls have to follow their item directly.
 * The panel toggles share the bar's row and are placed from its right edge.
 */
#include "gui/app/menus_ui.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

namespace qv::gui {
namespace menus {
namespace {

// A disabled entry shows its own text if it has one and otherwise falls back to the ordinary
// tooltip.
void hover_text(const MenuEntry& entry) {
    const std::string& text =
        !entry.enabled && !entry.disabled_tooltip.empty() ? entry.disabled_tooltip : entry.tooltip;
    // ImGui reports disabled items as not hovered unless this flag is given.
    if (!text.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", text.c_str());
}

// Chooses the text by the same rule as hover_text, but stores it whether or not the pointer is
// over the entry.
void record(const MenuEntry& entry) {
    const std::string& text =
        !entry.enabled && !entry.disabled_tooltip.empty() ? entry.disabled_tooltip : entry.tooltip;
    RecordedWidget widget;
    widget.label = std::string(entry_label(entry));
    widget.kind = WidgetKind::Button;
    widget.rect = last_item_rect();
    widget.enabled = entry.enabled;
    widget.selected = entry.checked;
    widget.tooltip = text;
    record_widget(std::move(widget));
}

}  // namespace

std::optional<std::uint8_t> draw_entries(AppState& state, std::span<const MenuEntry> entries) {
    std::optional<std::uint8_t> chosen;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
            case EntryKind::Separator: ImGui::Separator(); continue;
            case EntryKind::PasteOffset: draw_paste_offset_row(state); continue;
            case EntryKind::Button:
            case EntryKind::Selectable:
            case EntryKind::Check: break;
        }
        // ImGui takes the item's ID from "###" onwards, so the entry keeps its identity when the
        // label changes, for example with the language.
        const std::string label = std::string(entry_label(entry)) + "###" + entry.widget_id;
        const std::string shortcut(entry_shortcut(entry));
        const bool keep_open = entry.kind == EntryKind::Check;
        // A check entry leaves the popup open, so several can be switched in a row. The flag is
        // popped right after the item, or the entries below would inherit it.
        if (keep_open) ImGui::PushItemFlag(ImGuiItemFlags_SelectableDontClosePopup, true);
        const bool clicked = ImGui::MenuItem(label.c_str(), shortcut.empty() ? nullptr : shortcut.c_str(),
                                             entry.checked, entry.enabled);
        if (keep_open) ImGui::PopItemFlag();
        hover_text(entry);
        record(entry);
        if (clicked && entry.enabled) chosen = entry.action;
    }
    return chosen;
}

float menu_bar(AppState& state, WindowControl& window) {
    float height = 0.0f;
    // EndMainMenuBar may only be called when this returned true, hence the early return with
    // height 0.
    if (!ImGui::BeginMainMenuBar()) return height;
    height = ImGui::GetWindowSize().y;
    for (const MenuTitle& title : menu_titles()) {
        const std::string text = i18n::tr(title.title_id);
        const bool open = ImGui::BeginMenu((text + "###" + title.widget_id).c_str());
        record_widget({.label = text, .kind = WidgetKind::Menu, .rect = last_item_rect(), .selected = open});
        if (!open) continue;
        const std::vector<MenuEntry> list = entries(state, title.menu);
        const std::optional<std::uint8_t> chosen = draw_entries(state, list);
        ImGui::EndMenu();
        // Runs after EndMenu, so what the action changes cannot affect a menu that is still being
        // drawn.
        if (chosen) choose(state, title.menu, *chosen, window, ImGui::GetTime());
    }
    toolbar::panel_toggles(state.panels.tree_open, state.panels.bottom_open, state.panels.inspector_open);
    ImGui::EndMainMenuBar();
    return height;
}

}  // namespace menus

namespace toolbar {

void panel_toggles(bool& show_left, bool& show_bottom, bool& show_right) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // Three glyphs with padding on both sides plus two gaps: glyphs 14 wide, padding 4 and spacing
    // 8 give 3 * 22 + 16 = 82.
    float width = 0.0f;
    for (const Icon icon : {Icon::PanelLeft, Icon::PanelBottom, Icon::PanelRight})
        width += ImGui::CalcTextSize(icons::glyph_text(icon).c_str()).x + style.FramePadding.x * 2.0f;
    width += style.ItemSpacing.x * 2.0f;
    const float right = ImGui::GetWindowContentRegionMax().x;
    const float x = right - width - style.ItemSpacing.x;
    // Moves to the right only; in a narrow window the toggles follow the menus instead of covering
    // them.
    if (x > ImGui::GetCursorPosX()) ImGui::SetCursorPosX(x);
    icon_button(show_left, Icon::PanelLeft, i18n::tr("toolbar-panel-left"));
    ImGui::SameLine();
    icon_button(show_bottom, Icon::PanelBottom, i18n::tr("toolbar-panel-bottom"));
    ImGui::SameLine();
    icon_button(show_right, Icon::PanelRight, i18n::tr("toolbar-panel-right"));
}

}  // namespace toolbar
}  // namespace qv::gui
