/*
 * Draws the shared buttons, pills, dialog footer, section frames and grid origin menu with ImGui,
 * and reports them through record_widget. Buttons and pills submit an invisible button first and
 * then paint over its rectangle, because their colours depend on the hover and press state of that
 * item. Toned buttons go through button_in_tone and selectable ones through pill; the public
 * functions pass on the Response. Section frames keep their geometry on a stack in the widget
 * memory, so a begin needs its end even while the section is closed.
 */
#include "gui/shell/widgets.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/field_entry_ui.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

namespace qv::gui {
namespace widgets {
namespace {

// Reads ImGui's last-item state, so it has to run before another item is submitted. A disabled
// item can still report `hovered`.
Response last_item(bool clicked) {
    Response r;
    r.clicked = clicked;
    r.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
    r.active = ImGui::IsItemActive();
    r.rect = last_item_rect();
    return r;
}

// Belongs to the item submitted last. The text is passed as a pointer range because a string_view
// need not end in a null character.
void tooltip(std::string_view text) {
    if (!text.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::EndTooltip();
    }
}

// Whether the items added now are inside a disabled block (they cannot be clicked).
bool disabled_scope() { return (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) != 0; }

void record(std::string_view label, WidgetKind kind, const Response& r, bool enabled, bool selected,
            Color fill, Stroke border, std::string_view hover_text, bool focused) {
    // Both texts are copied into strings, so the record does not depend on the caller's views.
    record_widget({std::string(visible_label(label)), kind, r.rect, enabled, selected, fill, border,
                   std::string(hover_text), focused});
}

// The item just added as a button of the keyboard order: clicked by the pointer or pressed by
// the keyboard.
Response button_response(bool clicked, bool& focused) {
    const field_entry::ButtonKeys keys = field_entry::button_keys();
    focused = keys.focused;
    // A key press is folded into `clicked`, so callers need no separate keyboard path.
    return last_item(clicked || keys.pressed);
}

// A caption shortened to the room left on the line beside its padding `pad_x`; when not even a
// letter fits, with the padding cut to 3 points, and whole when that does not help either (the
// row has to make room then).
std::string fitted_caption(std::string_view caption, float& pad_x) {
    const float room = ellipsis::room();
    // With 50 points of room and 8 of padding the text gets 34; the second try below, with 3, gets
    // 44. The max turns a negative rest into 0, as with 10 points of room.
    std::string shown = ellipsis::fitted(caption, std::max(room - pad_x * 2.0f, 0.0f));
    if (!shown.empty()) return shown;
    const float narrow = std::min(pad_x, 3.0f);
    shown = ellipsis::fitted(caption, std::max(room - narrow * 2.0f, 0.0f));
    if (shown.empty()) return std::string(caption);
    // Written back only when the narrow try gave a text: the caller computes the button width from
    // the same `pad_x`, and a caption returned whole keeps its full padding.
    pad_x = narrow;
    return shown;
}

// A button drawn on one fill: the fill of its state (inactive, hovered, pressed), the text in
// the contrast colour of that fill, and the outline of the tone. Disabled buttons keep their
// tone colours and are faded by the toolkit's disabled alpha.
Response button_in_tone(ButtonTone tone, bool enabled, const ButtonOptions& button, WidgetKind kind,
                        std::optional<Color> text_color = std::nullopt) {
    const UiPalette palette = UiPalette::for_ui();
    const Color fill = tone_fill(tone, palette);
    const theme::FillVisuals visuals = theme::fill_visuals(fill, tone_outline(tone));
    const ImGuiStyle& style = ImGui::GetStyle();
    const std::string_view caption = visible_label(button.text);
    // A lone glyph is exempt from shortening. icon_label_button has the same kind but is not
    // small, so its text is still fitted to the line.
    const bool icon_only = kind == WidgetKind::IconButton && button.small;
    float pad_x = style.FramePadding.x;
    const std::string shortened =
        button.size.x > 0.0f || icon_only ? std::string(caption) : fitted_caption(caption, pad_x);
    const std::string_view shown = shortened;
    const ImVec2 text = ImGui::CalcTextSize(shown.data(), shown.data() + shown.size());
    const float pad_y = button.small ? 0.0f : style.FramePadding.y;
    // Each axis falls back on its own: a size of {120, 0} stays 120 wide and takes its height from
    // the text. A text 13 high with a padding of 3 gives 19, or 13 for a small button.
    const ImVec2 size(button.size.x > 0.0f ? button.size.x : text.x + pad_x * 2.0f,
                      button.size.y > 0.0f ? button.size.y : text.y + pad_y * 2.0f);
    // The disabled block covers just the invisible button and the queries about it. The painting
    // below goes straight to the draw list, so `faded` multiplies in the disabled alpha itself.
    if (!enabled) ImGui::BeginDisabled();
    // The id is the full text, not the shortened one; otherwise a change of room would change the
    // id between frames and lose a press in progress.
    const bool clicked = ImGui::InvisibleButton(button.text.c_str(), size);
    const bool hovered = ImGui::IsItemHovered();
    const bool held = ImGui::IsItemActive();
    bool focused = false;
    const Response r = button_response(clicked, focused);
    if (!enabled) ImGui::EndDisabled();
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const float alpha = enabled ? 1.0f : style.DisabledAlpha;
    auto faded = [alpha](Color color) {
        ImVec4 c = to_imvec4(color);
        c.w *= alpha;
        return ImGui::ColorConvertFloat4ToU32(c);
    };
    // The pressed look needs the pointer still over the button. When it is dragged off while held,
    // the hovered look remains, and letting go there does not click.
    const bool pressed_look = enabled && held && hovered;
    const bool hovered_look = enabled && (hovered || held);
    const Color state_fill = pressed_look   ? visuals.pressed_fill
                             : hovered_look ? visuals.hovered_fill
                                            : visuals.inactive_fill;
    const Color state_text = pressed_look   ? visuals.pressed_text
                             : hovered_look ? visuals.hovered_text
                                            : visuals.inactive_text;
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(min, max, faded(state_fill), style.FrameRounding);
    if (visuals.border.width > 0.0f)
        list->AddRect(min, max, faded(visuals.border.color), style.FrameRounding, 0, visuals.border.width);
    // Centred in the rectangle: a text 50 wide in a button from x 100 to 180 starts at 115. A
    // colour given by the caller replaces the state's text colour in all three states.
    if (!shown.empty())
        list->AddText({min.x + (max.x - min.x - text.x) * 0.5f, min.y + (max.y - min.y - text.y) * 0.5f},
                      faded(text_color.value_or(state_text)), shown.data(), shown.data() + shown.size());
    // At most one of these two calls shows anything: the whole caption is offered only when the
    // button has no tooltip of its own, and an empty tooltip is skipped.
    if (shown != caption && button.tooltip.empty()) tooltip(caption);
    tooltip(button.tooltip);
    // Records the tone's base fill rather than the hovered or pressed one, so the record does not
    // vary with the pointer. The own disabled block has ended by now, so disabled_scope sees only
    // a surrounding one and `enabled` must be combined with it.
    record(button.text, kind, r, enabled && !disabled_scope(), false, fill, visuals.border, button.tooltip,
           focused);
    return r;
}

}  // namespace

Response themed_button(ButtonTone tone, bool enabled, const ButtonOptions& button) {
    return button_in_tone(tone, enabled, button, WidgetKind::Button);
}

Response tone_button(ButtonTone tone, bool enabled, std::string_view text) {
    return themed_button(tone, enabled, ButtonOptions{std::string(text)});
}

Response primary_button(std::string_view text) { return tone_button(ButtonTone::Primary, true, text); }

Response secondary_button(std::string_view text) { return tone_button(ButtonTone::Secondary, true, text); }

namespace {

// A pill: framed while selected (soft accent with an accent border) or hovered, plain otherwise.
// `label` may be only an id ("##…") with an explicit size (picture buttons). `focused` tells
// whether it holds the keyboard.
Response pill(bool selected, const std::string& label, Vec2 size, bool& focused) {
    const UiPalette palette = UiPalette::for_ui();
    const ImGuiStyle& style = ImGui::GetStyle();
    // Without a size of its own, a caption wider than the room left on the line is shortened.
    const bool sized = size.x > 0.0f && size.y > 0.0f;
    float pad_x = style.FramePadding.x;
    const std::string fitted =
        sized ? std::string(visible_label(label)) : fitted_caption(visible_label(label), pad_x);
    const std::string_view shown = fitted;
    const ImVec2 text = ImGui::CalcTextSize(shown.data(), shown.data() + shown.size());
    ImVec2 wanted(size.x, size.y);
    // One missing dimension replaces both, unlike in button_in_tone: {40, 0} is sized from the
    // text in width and height.
    if (wanted.x <= 0.0f || wanted.y <= 0.0f)
        wanted = ImVec2(text.x + pad_x * 2.0f, text.y + style.FramePadding.y * 2.0f);
    const bool clicked = ImGui::InvisibleButton(label.c_str(), wanted);
    const bool hovered = ImGui::IsItemHovered();
    const bool held = ImGui::IsItemActive();
    const Response r = button_response(clicked, focused);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList* list = ImGui::GetWindowDrawList();
    // GetColorU32 multiplies in the style alpha, which BeginDisabled lowers, so the text of an
    // unselected pill fades with its block.
    ImU32 text_color = ImGui::GetColorU32(ImGuiCol_Text);
    if (selected) {
        const theme::FillVisuals visuals = theme::fill_visuals(palette.accent_soft, false);
        // Here `held` alone gives the pressed fill, so a pill keeps it when the pointer is dragged
        // off, until the release.
        const Color fill = held      ? visuals.pressed_fill
                           : hovered ? visuals.hovered_fill
                                     : visuals.inactive_fill;
        list->AddRectFilled(min, max, to_imgui_color(fill), style.FrameRounding);
        list->AddRect(min, max, to_imgui_color(palette.accent), style.FrameRounding, 0, 1.0f);
        text_color = to_imgui_color(visuals.text);
    } else if (hovered || held) {
        list->AddRectFilled(min, max,
                            ImGui::GetColorU32(held ? ImGuiCol_ButtonActive : ImGuiCol_ButtonHovered),
                            style.FrameRounding);
    }
    // Empty for a picture button, whose caller paints into the rectangle after this returns.
    if (!shown.empty())
        list->AddText({min.x + (max.x - min.x - text.x) * 0.5f, min.y + (max.y - min.y - text.y) * 0.5f},
                      text_color, shown.data(), shown.data() + shown.size());
    if (shown != visible_label(label)) ellipsis::hover_whole(visible_label(label), shown);
    return r;
}

}  // namespace

Response segment_button(bool selected, std::string_view label) { return segment_button(selected, label, {}); }

Response segment_button(bool selected, std::string_view label, std::string_view hover_text) {
    // InvisibleButton takes a null-terminated string, which a string_view does not promise.
    const std::string text(label);
    bool focused = false;
    const Response r = pill(selected, text, {}, focused);
    tooltip(hover_text);
    const UiPalette palette = UiPalette::for_ui();
    // Repeats the resting colours that pill paints, accent_soft with a 1 point accent border when
    // selected; change both places together. A hovered pill is still recorded as transparent.
    record(text, WidgetKind::SegmentButton, r, !disabled_scope(), selected,
           selected ? palette.accent_soft : Color::transparent(),
           selected ? Stroke{1.0f, palette.accent} : Stroke{0.0f, Color::transparent()}, hover_text, focused);
    return r;
}

Response segment_picture_button(bool selected, std::string_view id, Vec2 size, const PicturePainter& paint,
                                std::string_view hover_text) {
    // The prefix turns the id into a label with no visible text, so pill draws no caption. The
    // record below takes the bare id instead, as this label would leave it nameless.
    const std::string label = "##" + std::string(id);
    bool focused = false;
    const Response r = pill(selected, label, size, focused);
    const UiPalette palette = UiPalette::for_ui();
    // Calling an empty std::function would throw, and a clipped item needs no picture.
    if (paint && ImGui::IsItemVisible()) {
        const ImVec4 text = ImGui::GetStyleColorVec4(ImGuiCol_Text);
        // Style channels run from 0 to 1; adding 0.5 before the cast rounds to the nearest step,
        // so 0.5 becomes 128.
        const Color color = selected
                                ? theme::contrast_text_color(palette.accent_soft)
                                : Color::from_unmultiplied(static_cast<std::uint8_t>(text.x * 255.0f + 0.5f),
                                                           static_cast<std::uint8_t>(text.y * 255.0f + 0.5f),
                                                           static_cast<std::uint8_t>(text.z * 255.0f + 0.5f),
                                                           static_cast<std::uint8_t>(text.w * 255.0f + 0.5f));
        ImGuiPainter painter(ImGui::GetWindowDrawList(), r.rect);
        paint(painter, r.rect, color);
    }
    tooltip(hover_text);
    record_widget({std::string(id), WidgetKind::SegmentButton, r.rect, !disabled_scope(), selected,
                   selected ? palette.accent_soft : Color::transparent(),
                   selected ? Stroke{1.0f, palette.accent} : Stroke{0.0f, Color::transparent()},
                   std::string(hover_text), focused});
    return r;
}

Response icon_button(Icon icon, std::string_view hover_text) {
    ButtonOptions options{icons::glyph_text(icon), {}, true, std::string(hover_text)};
    return button_in_tone(ButtonTone::Secondary, true, options, WidgetKind::IconButton);
}

Response icon_label_button(Icon icon, std::string_view label) {
    return button_in_tone(ButtonTone::Secondary, true, ButtonOptions{icons::with_icon(icon, label)},
                          WidgetKind::IconButton);
}

// Only the glyph is red: fill and outline are those of a secondary button, and the glyph keeps its
// red while hovered or pressed.
Response delete_button(std::string_view hover_text) {
    ButtonOptions options{icons::glyph_text(Icon::Trash2), {}, true, std::string(hover_text)};
    return button_in_tone(ButtonTone::Secondary, true, options, WidgetKind::IconButton,
                          delete_glyph_color(theme::is_dark()));
}

namespace {

// The width button_in_tone gives a caption that is not shortened. The `true` leaves out anything
// after "##", which is not drawn either.
float button_width(const std::string& text) {
    return ImGui::CalcTextSize(text.c_str(), nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2.0f;
}

}  // namespace

FooterClicks dialog_footer(const DialogFooter& footer) {
    FooterClicks clicks;
    ImGui::Dummy({0.0f, 4.0f});
    ImGui::Separator();
    // Both edges are taken before any button is added, since the buttons move the cursor.
    const float row_start = ImGui::GetCursorPosX();
    const float right = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    bool first = true;
    if (footer.third_caption) {
        clicks.third = tone_button(footer.third_tone, true, *footer.third_caption).clicked;
        first = false;
    }
    // The right-hand buttons, laid out from the far end: primary last, second before it.
    float width = 0.0f;
    if (footer.primary_caption) width += button_width(*footer.primary_caption);
    if (footer.second_caption)
        width += button_width(*footer.second_caption) + (footer.primary_caption ? spacing : 0.0f);
    if (footer.primary_caption || footer.second_caption) {
        if (!first) ImGui::SameLine();
        // With the right edge at 400, buttons of 70 and 80 and a spacing of 8, the pair starts at
        // 242. If the third button reaches further than that, the pair starts right after it
        // instead of covering it.
        ImGui::SetCursorPosX(std::max(right - width, first ? row_start : ImGui::GetCursorPosX()));
        if (footer.second_caption) {
            clicks.second = tone_button(ButtonTone::Secondary, true, *footer.second_caption).clicked;
            if (footer.primary_caption) ImGui::SameLine();
        }
        if (footer.primary_caption)
            clicks.primary =
                tone_button(ButtonTone::Primary, footer.primary_enabled, *footer.primary_caption).clicked;
    } else if (first) {
        // A footer without buttons still takes the height of a button row.
        ImGui::Dummy({0.0f, ImGui::GetFrameHeight()});
    }
    return clicks;
}

namespace {

// The open section frames of the current window: where each started and its clipped width.
struct FrameScope {
    // Screen position of the outline's top left corner, before the margin is applied.
    ImVec2 start;
    float width;
};

// Inset between outline and content. Begin takes it off the window's rectangles and end adds it
// back, so both must use the same value.
constexpr float frame_margin = 8.0f;

// Created empty on first use and shared by all windows of the GUI context; it works as a stack
// because frames nest. Clearing the widget memory inside an open section would drop the entry that
// section_frame_end needs.
std::vector<FrameScope>& frame_scopes() {
    return widget_memory().get_or("quillvane_section_frames", "", std::vector<FrameScope>{});
}

}  // namespace

std::string shortened_header(std::string_view title) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The title starts beside the arrow and must end inside both the line and the clip rectangle.
    const float left = ImGui::GetCursorScreenPos().x + ImGui::GetFontSize() + style.FramePadding.x * 3.0f;
    // For example, with the cursor at 100, a font size of 13 and a padding of 4, the title starts
    // at 125. If the line ends at 300 but the clip rectangle at 280, it must end at 276, which
    // leaves 151 points.
    const float right = std::min(ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x,
                                 ImGui::GetCurrentWindowRead()->ClipRect.Max.x) -
                        style.FramePadding.x;
    return ellipsis::fitted(title, right - left);
}

// Only prepares the frame: its height is unknown until the content is laid out, so
// section_frame_end draws the outline. That call is due whatever this returns, because the scope,
// id, group and narrowed rectangles are set up in both cases.
bool section_frame_begin(std::string_view id, std::string_view title) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    frame_scopes().push_back({start, width});
    // The tree node below has a fixed label, so this id tells sections apart and keeps the open
    // state when the title changes, for instance with the language.
    ImGui::PushID(std::string(id).c_str());
    ImGui::SetCursorScreenPos({start.x + frame_margin, start.y + frame_margin});
    // Both rectangles are narrowed because ImGui takes the header's width from the work rectangle
    // and the available width from the content one, or from the work one inside tables.
    window->WorkRect.Max.x -= frame_margin;
    window->ContentRegionRect.Max.x -= frame_margin;
    // Started at the inset cursor, the group makes later lines return to that x, and its rectangle
    // later tells where the content ended.
    ImGui::BeginGroup();
    const std::string header(title);
    const std::string shown = shortened_header(header);
    ImGui::PushStyleColor(ImGuiCol_Header, ImVec4(0, 0, 0, 0));
    // Without a tree push there is no TreePop to match, so the end is the same for open and closed
    // sections. The "%s" keeps a percent sign in the title from being read as a format.
    const bool open = ImGui::TreeNodeEx("##section",
                                        ImGuiTreeNodeFlags_DefaultOpen | ImGuiTreeNodeFlags_NoTreePushOnOpen |
                                            ImGuiTreeNodeFlags_SpanAvailWidth | ImGuiTreeNodeFlags_Framed,
                                        "%s", shown.c_str());
    ImGui::PopStyleColor();
    ellipsis::hover_whole(header, shown);
    Response r = last_item(ImGui::IsItemClicked());
    record(header, WidgetKind::Section, r, true, open, Color::transparent(), {0.0f, Color::transparent()}, {},
           false);
    return open;
}

void section_frame_end() {
    // Makes the whole group the last item; its bottom is read below, so no item may be submitted
    // in between.
    ImGui::EndGroup();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->WorkRect.Max.x += frame_margin;
    window->ContentRegionRect.Max.x += frame_margin;
    ImGui::PopID();
    std::vector<FrameScope>& scopes = frame_scopes();
    // Needs a matching section_frame_begin: back() on an empty vector is undefined.
    const FrameScope scope = scopes.back();
    scopes.pop_back();
    const float bottom = ImGui::GetItemRectMax().y + frame_margin;
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::GetWindowDrawList()->AddRect(scope.start, {scope.start.x + scope.width, bottom},
                                        ImGui::GetColorU32(ImGuiCol_Separator), 6.0f, 0, 1.0f);
    ImGui::SetCursorScreenPos({scope.start.x, bottom});
    // Moving the cursor alone does not enlarge the window's content area; this item makes it cover
    // the frame with its margins.
    ImGui::Dummy({scope.width, 0.0f});
    // An item spacing of 4 gives a height of 2 here; from 6 upwards it is 0 rather than negative.
    ImGui::Dummy({0.0f, 6.0f - style.ItemSpacing.y > 0.0f ? 6.0f - style.ItemSpacing.y : 0.0f});
}

}  // namespace widgets

namespace toolbar {

void icon_button(bool& flag, Icon icon, std::string_view hover_text) {
    const Response r = widgets::segment_button(flag, icons::glyph_text(icon), hover_text);
    // The pill is already painted with the old value, so the new state shows in the next frame.
    if (r.clicked) flag = !flag;
}

// Call grid_origin_end only after a true result, as ImGui requires for menus and popups; section
// frames differ in this.
bool grid_origin_begin(double origin_x, double origin_y, bool picking, bool in_menu) {
    const std::string label = grid_origin_label(origin_x, origin_y, picking) + "##grid_origin";
    const std::string hint = i18n::tr("toolbar-grid-origin-hint");
    if (in_menu) {
        const bool open = ImGui::BeginMenu(label.c_str());
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", hint.c_str());
        record_widget({std::string(visible_label(label)),
                       WidgetKind::Menu,
                       last_item_rect(),
                       true,
                       open,
                       Color::transparent(),
                       {0.0f, Color::transparent()},
                       hint});
        return open;
    }
    const bool clicked = ImGui::Button(label.c_str());
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", hint.c_str());
    // Recorded before BeginPopup, which may start a window of its own and so change what the last
    // item is.
    record_widget({std::string(visible_label(label)),
                   WidgetKind::Menu,
                   last_item_rect(),
                   true,
                   false,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   hint});
    // Opened just on the click; in later frames BeginPopup alone reports whether it is still open.
    // Both calls must run under the same id stack to mean the same popup.
    if (clicked) ImGui::OpenPopup("grid_origin_popup");
    return ImGui::BeginPopup("grid_origin_popup");
}

// `in_menu` must be the value given to grid_origin_begin, since it selects the matching ImGui end
// call.
void grid_origin_end(bool in_menu) {
    if (in_menu)
        ImGui::EndMenu();
    else
        ImGui::EndPopup();
}

}  // namespace toolbar
}  // namespace qv::gui
