/*
 * Turns a stored appearance into concrete colours. The palette tokens start from fixed values per
 * theme, take the user's primary and secondary overrides, and are mixed by blend; style_for then
 * derives the toolkit style from those tokens. The canvas palette is separate: a fixed base, then
 * overrides copied on top. Text colours on fills are picked by contrast, so they follow whatever
 * colour the user chose. Nothing here keeps state; the appearance itself lives in the WidgetMemory
 * passed in.
 */
#include "gui/shell/theme.hpp"

#include "gui/shell/widget_memory.hpp"

#include <cmath>

namespace qv::gui {
namespace theme {
namespace {

// A t outside 0..1 runs past the end colours, so the result is limited before the cast, which
// would be undefined for NaN or values out of range. From 0 to 255 at 0.5 gives 127.5, rounded to
// 128.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    const float f = static_cast<float>(from);
    const float value = std::round(f + (static_cast<float>(to) - f) * t);
    if (!(value > 0.0f)) return 0;  // also NaN
    if (value >= 255.0f) return 255;
    return static_cast<std::uint8_t>(value);
}

// Undoes the sRGB curve, which is a straight line near black: byte 10 (0.0392) is divided by
// 12.92, byte 11 (0.0431) already takes the power branch.
float linear(std::uint8_t byte) {
    const float c = static_cast<float>(byte) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

// Orders the two luminances first, so the ratio is at least 1 and the arguments may come in either
// order; black and white give 1.05 / 0.05 = 21.
float contrast(float a, float b) {
    const float lighter = a > b ? a : b;
    const float darker = a > b ? b : a;
    return (lighter + 0.05f) / (darker + 0.05f);
}

}  // namespace

Color blend(Color from, Color to, float t) {
    return Color::rgb(mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t));
}

// On white the dark text reaches about 18 to 1 and the light text about 1 to 1, so dark is chosen.
Color contrast_text_color(Color background) {
    const float l = luminance(background);
    const float with_dark = contrast(l, luminance(dark_text));
    const float with_light = contrast(l, luminance(light_text));
    return with_dark >= with_light ? dark_text : light_text;
}

float clamp_dimming(float dimming) {
    // Infinity also becomes 0, not 1, so this test has to come before the clamp.
    if (!std::isfinite(dimming)) return 0.0f;
    return dimming < 0.0f ? 0.0f : (dimming > 1.0f ? 1.0f : dimming);
}

namespace {

bool colors_equal(const ThemeColors& a, const ThemeColors& b) {
    return a.primary == b.primary && a.secondary == b.secondary &&
           a.secondary_dimming == b.secondary_dimming && a.frames == b.frames && a.trusses == b.trusses &&
           a.supports == b.supports && a.loads == b.loads && a.nodes == b.nodes && a.deformed == b.deformed &&
           a.labels == b.labels && a.grid == b.grid;
}

}  // namespace

bool appearance_equal(const Appearance& a, const Appearance& b) {
    return colors_equal(a.light, b.light) && colors_equal(a.dark, b.dark);
}

// Reads the id that store_appearance writes; an empty result makes UiPalette::for_memory use no
// overrides.
std::optional<Appearance> load_appearance(const WidgetMemory& memory) {
    return memory.load<Appearance>(appearance_id);
}

void store_appearance(WidgetMemory& memory, const Appearance& appearance) {
    memory.store(appearance_id, {}, appearance);
}

ThemeStyle style_for(const UiPalette& tokens) {
    const bool dark = tokens.dark;
    ThemeStyle s;
    s.dark = dark;
    // The same two values as UiPalette::from_colors gives to panel, towards which accent_soft is
    // mixed; change them together or the selection colour is blended for another panel.
    s.panel_fill = dark ? Color::hex(0x202328) : Color::hex(0xf3f4f6);
    s.window_fill = dark ? Color::hex(0x26292f) : Color::hex(0xfafafb);
    s.window_border = {1.0f, dark ? Color::hex(0x373c44) : Color::hex(0xdee1e6)};
    s.separator = s.window_border;
    s.inactive_fill = dark ? Color::hex(0x30343b) : Color::hex(0xe5e7eb);
    s.hovered_fill = dark ? Color::hex(0x3c414a) : Color::hex(0xdadde2);
    s.active_border = {1.0f, dark ? Color::hex(0x5a616c) : Color::hex(0xb0b6bf)};
    s.pressed_fill = dark ? Color::hex(0x484e58) : Color::hex(0xcdd1d7);
    s.faint_fill = dark ? Color::hex(0x26292f) : Color::hex(0xeceef1);
    s.inset_fill = dark ? Color::hex(0x16181c) : Color::hex(0xffffff);
    s.selection_fill = tokens.accent_soft;
    // Computed from the fill rather than fixed per theme, since accent_soft follows the user's
    // primary colour.
    s.selection_stroke = {1.0f, contrast_text_color(tokens.accent_soft)};
    s.hyperlink = tokens.info;
    s.warning_text = tokens.warning;
    s.error_text = tokens.error;
    // Black needs no scaling by alpha, so only the alpha differs: 110 of 255 on dark, 36 on light.
    const Color shadow = Color::premultiplied(0, 0, 0, dark ? 110 : 36);
    s.window_shadow = {{0.0f, 6.0f}, 18.0f, 0.0f, shadow};
    s.popup_shadow = {{0.0f, 3.0f}, 10.0f, 0.0f, shadow};
    return s;
}

FillVisuals fill_visuals(Color fill, bool outline) {
    FillVisuals v;
    // Every other state is mixed towards this text colour, so a light fill darkens on hover and a
    // dark one lightens. A white fill has dark text with red 20: hovered red is 255 - 235 × 0.12 =
    // 227, pressed 199.
    v.text = contrast_text_color(fill);
    v.border = outline ? Stroke{1.0f, blend(fill, v.text, 0.30f)} : Stroke{0.0f, Color::transparent()};
    v.inactive_fill = fill;
    v.inactive_text = v.text;
    v.hovered_fill = blend(fill, v.text, 0.12f);
    // Chosen again for the shifted fill, because moving towards the text colour lowers its
    // contrast and may make the other one more readable.
    v.hovered_text = contrast_text_color(v.hovered_fill);
    v.pressed_fill = blend(fill, v.text, 0.24f);
    v.pressed_text = contrast_text_color(v.pressed_fill);
    v.selection_fill = fill;
    v.selection_stroke = {1.0f, v.text};
    return v;
}

}  // namespace theme

UiPalette UiPalette::from_colors(const ThemeColors& colors, bool dark) {
    UiPalette p;
    p.dark = dark;
    p.panel = dark ? Color::hex(0x202328) : Color::hex(0xf3f4f6);
    const Color default_secondary = dark ? Color::hex(0x30343b) : Color::hex(0xe5e7eb);
    p.success = dark ? Color::hex(0x4ade80) : Color::hex(0x15803d);
    p.warning = dark ? Color::hex(0xfbbf24) : Color::hex(0xb45309);
    p.error = dark ? Color::hex(0xf87171) : Color::hex(0xb91c1c);
    p.danger = dark ? Color::hex(0xdc2626) : Color::hex(0xb91c1c);
    p.info = dark ? Color::hex(0x60a5fa) : Color::hex(0x1d4ed8);
    p.muted = dark ? Color::hex(0x94a3b8) : Color::hex(0x5a687c);
    p.accent = colors.primary ? theme::opaque(*colors.primary) : Color::hex(0x2563eb);
    const Color secondary = colors.secondary ? theme::opaque(*colors.secondary) : default_secondary;
    // Six tenths of the way to the panel: the default accent's blue 235 over the dark panel's 40
    // gives 118.
    p.accent_soft = theme::blend(p.accent, p.panel, 0.6f);
    // Dimming 0 keeps the secondary colour, 1 gives the panel colour itself.
    p.secondary_dimmed = theme::blend(secondary, p.panel, theme::clamp_dimming(colors.secondary_dimming));
    return p;
}

UiPalette UiPalette::for_memory(const WidgetMemory& memory, bool dark) {
    const std::optional<Appearance> appearance = theme::load_appearance(memory);
    if (!appearance) return from_colors(ThemeColors{}, dark);
    return from_colors(dark ? appearance->dark : appearance->light, dark);
}

CanvasPalette CanvasPalette::base(bool dark) {
    CanvasPalette p;
    p.background = dark ? Color::hex(0x1b1e22) : Color::hex(0xfafaf8);
    p.grid_minor = dark ? Color::hex(0x262a2f) : Color::hex(0xeaebed);
    p.grid = dark ? Color::hex(0x363b42) : Color::hex(0xd6d8dc);
    p.axis_x = dark ? Color::hex(0xdc5f55) : Color::hex(0xbe3c32);
    p.axis_y = dark ? Color::hex(0x5fb969) : Color::hex(0x328c41);
    p.caption = dark ? Color::hex(0x8c929a) : Color::hex(0x6e737a);
    p.frames = dark ? Color::hex(0x60a5fa) : Color::hex(0x2563eb);
    p.trusses = dark ? Color::hex(0x7dd3fc) : Color::hex(0x3882be);
    p.nodes = dark ? Color::hex(0xd8dee4) : Color::hex(0x222c38);
    p.supports = dark ? Color::hex(0x34d399) : Color::hex(0x059669);
    p.labels = dark ? Color::hex(0xaab2bc) : Color::hex(0x464e5a);
    // The background at alpha 220 with the channels already multiplied: dark red 0x1b is 27, and
    // 27 × 220 / 255 is about 23, or 0x17. A new background needs these worked out again.
    p.label_background =
        dark ? Color::premultiplied(0x17, 0x1a, 0x1d, 220) : Color::premultiplied(0xd8, 0xd8, 0xd6, 220);
    p.hover = dark ? Color::hex(0x5aaaff) : Color::hex(0x1e78dc);
    p.selection = dark ? Color::hex(0xffaa3c) : Color::hex(0xdc6e00);
    p.loads = dark ? Color::hex(0xfa738c) : Color::hex(0xb91e46);
    p.reactions = dark ? Color::hex(0x6edc82) : Color::hex(0x14823c);
    p.deformed = dark ? Color::hex(0xf078dc) : Color::hex(0xcc33aa);
    p.diagram_positive = dark ? Color::hex(0x5aa0ff) : Color::hex(0x286ec8);
    p.diagram_negative = dark ? Color::hex(0xff785f) : Color::hex(0xd24632);
    p.diagram = dark ? Color::hex(0xdce0e6) : Color::hex(0x3c3c46);
    return p;
}

CanvasPalette CanvasPalette::with_overrides(CanvasPalette p, const ThemeColors& colors) {
    if (colors.frames) p.frames = theme::opaque(*colors.frames);
    if (colors.trusses) p.trusses = theme::opaque(*colors.trusses);
    if (colors.labels) {
        p.labels = theme::opaque(*colors.labels);
        // Captions have no override of their own and follow the labels.
        p.caption = p.labels;
    }
    if (colors.grid) {
        p.grid = theme::opaque(*colors.grid);
        // Derived after the grid is replaced, halfway to the background, so the minor lines stay
        // fainter; a black grid on the light background gives red 125.
        p.grid_minor = theme::blend(p.grid, p.background, 0.5f);
    }
    if (colors.supports) p.supports = theme::opaque(*colors.supports);
    if (colors.loads) p.loads = theme::opaque(*colors.loads);
    if (colors.nodes) p.nodes = theme::opaque(*colors.nodes);
    if (colors.deformed) p.deformed = theme::opaque(*colors.deformed);
    return p;
}

}  // namespace qv::gui
