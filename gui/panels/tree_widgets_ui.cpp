/*
 * Draws the lists' rows with Dear ImGui and records headers and list rows for the shell through
 * record_widget. The usual pattern is to submit one item, then use its rectangle to paint over it,
 * record it and show its tooltip. These later steps refer to the last submitted item, so they must
 * run before another item follows. Pushed ids, fonts and colours are popped before each function
 * returns.
 */
#include "gui/panels/tree_widgets_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/theme.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

namespace qv::gui::panels::tree {

namespace {

ImU32 u32(Rgb c) { return IM_COL32(c.r, c.g, c.b, 255); }

// Tests the item submitted last, so call it directly after that item. The text is passed as a
// range and needs no terminating zero.
void tooltip(std::string_view text) {
    if (text.empty() || !ImGui::IsItemHovered()) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
}

// Takes the rectangle of the item submitted last; a later call would record another item's place
// under this label.
void record(std::string label, WidgetKind kind, bool enabled = true, bool selected = false,
            std::string_view hover = {}) {
    record_widget({std::move(label),
                   kind,
                   last_item_rect(),
                   enabled,
                   selected,
                   Color::transparent(),
                   {0.0f, {}},
                   std::string(hover)});
}

}  // namespace

bool section_header(const SectionHeader& header) {
    // Requested every frame, but with Once it takes effect only while no state is stored for this
    // id, so a header the user toggled is not reset on the next frame.
    ImGui::SetNextItemOpen(header.default_open, ImGuiCond_Once);
    // ImGui hides what follows "##" but still hashes it into the id. The visible title can thus
    // change with the count or language without losing the open state.
    const std::string id = "##" + std::string(header.key);
    const bool open = ImGui::CollapsingHeader(id.c_str());

    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // Centres the text line in the header: 20 px of height and a 13 px font put it 3.5 px below
    // the top.
    const float text_y = min.y + (max.y - min.y - ImGui::GetFontSize()) * 0.5f;
    // Starts to the right of the arrow ImGui draws: a 13 px font and 4 px of padding give 25 px
    // from the left edge.
    ImVec2 pos(min.x + ImGui::GetFontSize() + style.FramePadding.x * 3.0f, text_y);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImU32 text_color = ImGui::GetColorU32(ImGuiCol_Text);
    const std::string glyph = icons::glyph_text(header.icon) + " ";
    const auto icon_color = header_icon_color(header.icon, theme::is_dark());
    draw->AddText(pos, icon_color ? u32(*icon_color) : text_color, glyph.c_str());
    pos.x += ImGui::CalcTextSize(glyph.c_str()).x;
    const std::string title = header_title(header);
    // The title's room ends at the header's right edge or the window's clip edge, whichever comes
    // first, less one padding. pos.x already stands behind the glyph.
    const std::string shown = ellipsis::fitted(
        title, std::min(max.x, ImGui::GetCurrentWindowRead()->ClipRect.Max.x) - style.FramePadding.x - pos.x);
    draw->AddText(pos, text_color, shown.c_str());
    ellipsis::hover_whole(title, shown);

    // Painting through the draw list submits no item, so the collapsing header is still the one
    // recorded, under its full title even when a shortened one is shown.
    record(title, WidgetKind::Section, true, open);
    return open;
}

void empty_label(std::string_view text) {
    ImGui::PushFont(theme::font_for_size(11.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ellipsis::wrapped(text);
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

bool delete_button(std::string_view id, std::string_view tip) {
    // The pushed id keeps buttons with the same glyph apart within one window.
    ImGui::PushID(id.data(), id.data() + id.size());
    const bool clicked = widgets::delete_button(tip).clicked;
    ImGui::PopID();
    return clicked;
}

bool icon_button(std::string_view id, Icon icon, std::string_view tip) {
    ImGui::PushID(id.data(), id.data() + id.size());
    const bool clicked = widgets::icon_button(icon, tip).clicked;
    ImGui::PopID();
    return clicked;
}

bool icon_label_button(Icon icon, std::string_view text, bool enabled) {
    // Shortened to the panel's width, whole on hover.
    const float room = ellipsis::room() - 2.0f * ImGui::GetStyle().FramePadding.x -
                       ImGui::CalcTextSize(icons::with_icon(icon, "").c_str()).x;
    // The room already leaves out the padding on both sides and the glyph that with_icon puts
    // before the label.
    const std::string shown = ellipsis::shortened(text, room);
    const bool clicked = enabled ? widgets::icon_label_button(icon, shown).clicked
                                 : widgets::themed_button(
                                       ButtonTone::Secondary, false,
                                       ButtonOptions{icons::with_icon(icon, shown), {0.0f, 0.0f}, false, {}})
                                       .clicked;
    ellipsis::hover_whole(text, shown);
    return clicked;
}

ListRowClicks list_row(std::uint64_t id, std::string_view text, std::string_view delete_tooltip,
                       std::optional<std::string_view> edit_tooltip) {
    // PushID takes an int, so the id goes in as its low 31 bits and then the bits above. Id 1
    // pushes 1 and 0, while id 2147483648 pushes 0 and 1, so the two rows do not share button ids.
    ImGui::PushID(static_cast<int>(id & 0x7fffffff));
    ImGui::PushID(static_cast<int>(id >> 31));
    const ImGuiStyle& style = ImGui::GetStyle();
    const float height = ImGui::GetFrameHeight();
    // The trash glyph's width is used for both buttons, so the Edit button is placed as if it were
    // equally wide.
    const float button =
        ImGui::CalcTextSize(icons::glyph_text(Icon::Trash2).c_str()).x + style.FramePadding.x * 2.0f;
    const int buttons = edit_tooltip ? 2 : 1;
    ImGui::AlignTextToFramePadding();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    // Each button takes its width and one spacing from the text: 200 px with two 22 px buttons and
    // 8 px spacing leaves 140. A very narrow panel gives 0, not a negative width.
    const float text_width = std::max(0.0f, width - buttons * (button + style.ItemSpacing.x));

    // The text, cut with an ellipsis when it does not fit.
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const float full = ImGui::CalcTextSize(begin, end).x;
    const ImVec2 text_min(start.x, start.y + style.FramePadding.y);
    const ImVec2 text_max(start.x + text_width, start.y + height);
    // This only paints; the Dummy below claims the same area, giving the layout, the record and
    // the tooltip an item to refer to.
    ImGui::RenderTextEllipsis(ImGui::GetWindowDrawList(), text_min, text_max, text_max.x, text_max.x, begin,
                              end, nullptr);
    ImGui::Dummy(ImVec2(text_width, height));
    record(std::string(text), WidgetKind::Button);
    // Must come before the buttons, which would replace the text as the last item.
    if (full > text_width) tooltip(text);

    // The shell's icon buttons are small (one text line high): centred on the row.
    ListRowClicks clicks;
    const float right = start.x + width;
    const float button_y = start.y + (height - ImGui::GetFontSize()) * 0.5f;
    if (edit_tooltip) {
        ImGui::SameLine();
        // Measured from the right edge: in a 200 px row with 22 px buttons and 8 px spacing, Edit
        // starts at 148 and Delete at 178, one spacing after the text's end at 140.
        ImGui::SetCursorScreenPos(ImVec2(right - 2.0f * button - style.ItemSpacing.x, button_y));
        clicks.edit = icon_button("edit", Icon::Pencil, *edit_tooltip);
    }
    // SameLine keeps the button on this row for the layout; the absolute position then sets where
    // it really goes.
    ImGui::SameLine();
    ImGui::SetCursorScreenPos(ImVec2(right - button, button_y));
    clicks.remove = delete_button("delete", delete_tooltip);
    ImGui::PopID();
    ImGui::PopID();
    return clicks;
}

void struck_label(std::string_view text, bool struck, std::string_view hover) {
    // Pushed only for a struck label, so the pop further down stands under the same condition.
    if (struck) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::AlignTextToFramePadding();
    const bool shortened = ellipsis::text(text);
    if (struck) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        // Puts the 1 px line on the centre of a pixel row so that it stays sharp: a label from 10
        // to 27 gives 18.5.
        const float y = std::floor((min.y + max.y) * 0.5f) + 0.5f;
        ImGui::GetWindowDrawList()->AddLine(ImVec2(min.x, y), ImVec2(max.x, y),
                                            ImGui::GetColorU32(ImGuiCol_TextDisabled), 1.0f);
        ImGui::PopStyleColor();
    }
    // The hover text is for labels shown in full; a shortened one does not get it.
    if (!shortened) tooltip(hover);
}

}  // namespace qv::gui::panels::tree
