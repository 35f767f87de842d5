#pragma once
// The shared widgets every window and panel builds its buttons, tab strips and footers from, so
// that all of them take the theme colours and the same icons. Drawn with ImGui in the current
// context (UI library); the colour choices are plain functions usable without it.

#include "gui/shell/color.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/painter.hpp"
#include "gui/shell/theme.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv::gui {

enum class ButtonTone : std::uint8_t { Primary = 0, Secondary = 1, Danger = 2 };

// What a widget reports for this frame.
struct Response {
    bool clicked = false;
    bool hovered = false;
    bool changed = false;  // a value was edited
    bool active = false;   // held or being edited
    bool entered = false;  // a text entry ended with Enter and its text was taken
    Rect rect;
};

// What a window's footer shows.
struct DialogFooter {
    std::optional<std::string> primary_caption;
    bool primary_enabled = true;
    std::optional<std::string> second_caption;
    ButtonTone third_tone = ButtonTone::Secondary;
    std::optional<std::string> third_caption;
};

struct FooterClicks {
    bool primary = false;
    bool second = false;
    bool third = false;
};

// A button as themed_button adds it.
struct ButtonOptions {
    std::string text;
    Vec2 size{0.0f, 0.0f};  // 0: fit the text
    bool small = false;     // no vertical frame padding
    std::string tooltip{};
};

namespace widgets {

// The fill of a tone: Primary the accent, Secondary the dimmed secondary, Danger #dc2626 (dark) or
// #b91c1c (light). Only Secondary has an outline.
Color tone_fill(ButtonTone tone, const UiPalette& palette);
constexpr bool tone_outline(ButtonTone tone) { return tone == ButtonTone::Secondary; }

// The red of the delete button's glyph: #f87171 (dark), #b91c1c (light).
constexpr Color delete_glyph_color(bool dark) { return dark ? Color::hex(0xf87171) : Color::hex(0xb91c1c); }

Response themed_button(ButtonTone tone, bool enabled, const ButtonOptions& button);
Response tone_button(ButtonTone tone, bool enabled, std::string_view text);
Response primary_button(std::string_view text);
Response secondary_button(std::string_view text);

// One pill of a row of mutually exclusive choices; the caller decides what a click selects.
Response segment_button(bool selected, std::string_view label);
// The same with a hover text, shown also while the pill is disabled.
Response segment_button(bool selected, std::string_view label, std::string_view tooltip);
// A segment button with a picture instead of a text: `paint` draws into the button's rectangle
// in the given colour while the button is visible.
using PicturePainter = std::function<void(Painter& painter, Rect rect, Color color)>;
Response segment_picture_button(bool selected, std::string_view id, Vec2 size, const PicturePainter& paint,
                                std::string_view tooltip = {});

Response icon_button(Icon icon, std::string_view tooltip);
Response icon_label_button(Icon icon, std::string_view label);
Response delete_button(std::string_view tooltip);

FooterClicks dialog_footer(const DialogFooter& footer);

// A collapsing header's title shortened to the room beside its arrow on the current line.
std::string shortened_header(std::string_view title);

// A framed collapsible section, open the first time; its open state is kept under `id`.
bool section_frame_begin(std::string_view id, std::string_view title);
void section_frame_end();
// Runs `content` while the section is open; returns its result then (for a void content:
// whether it ran).
template <class F>
auto section_frame(std::string_view id, std::string_view title, F&& content) {
    using R = std::invoke_result_t<F>;
    const bool open = section_frame_begin(id, title);
    if constexpr (std::is_void_v<R>) {
        if (open) content();
        section_frame_end();
        return open;
    } else {
        std::optional<R> result;
        if (open) result = content();
        section_frame_end();
        return result;
    }
}

}  // namespace widgets

namespace toolbar {

// A segment button labelled with the icon alone, selected while `flag` is set; a click flips it.
void icon_button(bool& flag, Icon icon, std::string_view tooltip);

// "Grid (0,0)", with an asterisk when the origin is off (0, 0) by more than 1e-12 in either
// coordinate or while it is being picked.
std::string grid_origin_label(double origin_x, double origin_y, bool picking);

// The drop-down of the grid origin: a menu (or a sub-menu entry when `in_menu`) with the hint as
// hover text; `content` fills its popup and its result is returned while the popup is open.
bool grid_origin_begin(double origin_x, double origin_y, bool picking, bool in_menu);
void grid_origin_end(bool in_menu);
template <class F>
auto grid_origin_entry(double origin_x, double origin_y, bool picking, bool in_menu, F&& content) {
    using R = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<R>) {
        if (!grid_origin_begin(origin_x, origin_y, picking, in_menu)) return;
        content();
        grid_origin_end(in_menu);
    } else {
        std::optional<R> result;
        if (!grid_origin_begin(origin_x, origin_y, picking, in_menu)) return result;
        result = content();
        grid_origin_end(in_menu);
        return result;
    }
}

}  // namespace toolbar
}  // namespace qv::gui
