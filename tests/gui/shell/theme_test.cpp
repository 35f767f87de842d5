/*
 * Checks how interface colours are derived, from mixing two colours up to finished style values.
 * Blending and the choice of a readable text colour come first, and later tests state many of
 * their expectations through those two functions. Palettes are built from optional overrides and a
 * light or dark flag, given directly or read out of widget memory, and the style values are then
 * taken from a palette. Some literals recur: 0xa1baf2, a blend result in the first test, is also
 * the light soft accent and selection fill.
 */
#include "gui/shell/theme.hpp"
#include "gui/shell/widget_memory.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui {
namespace theme_test {

using theme::blend;
using theme::contrast_text_color;

// A channel is from + (to − from) · t, rounded and then held to 0–255. In the first case blue runs
// from 235 to 246, so halfway is 240.5 and gives 241 (0xf1); rounding halves to even would give
// 240. With t = −3 the 0x80 channels reach 128 − 3 · 127 = −253 and end at 0.
TEST(ThemeTest, BlendRoundsHalvesAwayFromZeroAndIsOpaque) {
    struct Case {
        Color from, to;
        float t;
        Color expected;
    };
    const Case cases[] = {
        {Color::hex(0xe5e7eb), Color::hex(0xf3f4f6), 0.5f, Color::hex(0xeceef1)},
        {Color::hex(0x2563eb), Color::hex(0xf3f4f6), 0.6f, Color::hex(0xa1baf2)},
        {Color::hex(0x2563eb), Color::hex(0x202328), 0.6f, Color::hex(0x223d76)},
        {Color::hex(0x000000), Color::hex(0xfafaf8), 0.5f, Color::hex(0x7d7d7c)},
        {Color::hex(0x102030), Color::hex(0x405060), 0.0f, Color::hex(0x102030)},
        {Color::hex(0x102030), Color::hex(0x405060), 1.0f, Color::hex(0x405060)},
        // Outside 0..1 the channels clamp; alpha is always 255.
        {Color::hex(0x808080), Color::hex(0xffffff), 3.0f, Color::hex(0xffffff)},
        {Color::hex(0x808080), Color::hex(0xffffff), -3.0f, Color::hex(0x000000)},
        {Color::premultiplied(10, 10, 10, 20), Color::premultiplied(20, 20, 20, 40), 0.5f,
         Color::hex(0x0f0f0f)},
    };
    for (const Case& c : cases) EXPECT_EQ(blend(c.from, c.to, c.t), c.expected) << c.t;
}

TEST(ThemeTest, ContrastTextColour) {
    struct Case {
        std::uint32_t background;
        Color expected;
    };
    // The two neighbouring greys pin the switch-over: 0x797979 still takes light text and 0x7a7a7a
    // already takes dark. A small change to the brightness formula or its threshold shows up there
    // first.
    const Case cases[] = {
        {0x2563eb, theme::light_text}, {0xe5e7eb, theme::dark_text},  {0xffffff, theme::dark_text},
        {0x000000, theme::light_text}, {0x797979, theme::light_text}, {0x7a7a7a, theme::dark_text},
        {0xa1baf2, theme::dark_text},  {0x223d76, theme::light_text},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contrast_text_color(Color::hex(c.background)), c.expected) << std::hex << c.background;
    // Alpha plays no part.
    EXPECT_EQ(contrast_text_color(Color::premultiplied(0xff, 0xff, 0xff, 0)), theme::dark_text);
}

// Dimming moves the secondary colour towards the panel colour: 0 leaves it alone, 1 gives the
// panel itself (0xf3f4f6 light, 0x202328 dark). Finite values are clamped to 0–1, but NaN and both
// infinities count as 0, so infinity does not act like 7, which clamps to full dimming.
TEST(ThemeTest, DimmingOfTheSecondaryColour) {
    struct Case {
        float dimming;
        bool dark;
        Color expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.0f, false, Color::hex(0xe5e7eb)},  {0.0f, true, Color::hex(0x30343b)},
        {1.0f, false, Color::hex(0xf3f4f6)},  {1.0f, true, Color::hex(0x202328)},
        {0.5f, false, Color::hex(0xeceef1)},  {nan, false, Color::hex(0xe5e7eb)},
        {inf, false, Color::hex(0xe5e7eb)},   {-inf, true, Color::hex(0x30343b)},
        {7.0f, false, Color::hex(0xf3f4f6)},  // clamped to 1
        {-2.0f, false, Color::hex(0xe5e7eb)},
    };
    for (const Case& c : cases) {
        ThemeColors colors;
        colors.secondary_dimming = c.dimming;
        EXPECT_EQ(UiPalette::from_colors(colors, c.dark).secondary_dimmed, c.expected)
            << c.dimming << " " << c.dark;
    }
}

TEST(ThemeTest, PaletteTokensOfBothThemes) {
    const UiPalette light = UiPalette::from_colors({}, false);
    const UiPalette dark = UiPalette::from_colors({}, true);
    EXPECT_FALSE(light.dark);
    EXPECT_TRUE(dark.dark);
    EXPECT_EQ(light.panel, Color::hex(0xf3f4f6));
    EXPECT_EQ(dark.panel, Color::hex(0x202328));
    EXPECT_EQ(light.accent, Color::hex(0x2563eb));
    // The accent blended 0.6 of the way to the panel. Red in the light theme: 37 + 0.6 · (243 −
    // 37) = 160.6, which rounds to 161 (0xa1). The dark theme blends towards its own panel, hence
    // a different result from the same accent.
    EXPECT_EQ(light.accent_soft, Color::hex(0xa1baf2));
    EXPECT_EQ(dark.accent_soft, Color::hex(0x223d76));
    EXPECT_EQ(light.danger, Color::hex(0xb91c1c));
    EXPECT_EQ(dark.danger, Color::hex(0xdc2626));
    EXPECT_EQ(light.error, Color::hex(0xb91c1c));
    EXPECT_EQ(dark.error, Color::hex(0xf87171));
    EXPECT_EQ(light.warning, Color::hex(0xb45309));
    EXPECT_EQ(dark.warning, Color::hex(0xfbbf24));
    EXPECT_EQ(dark.success, Color::hex(0x4ade80));
    EXPECT_EQ(light.info, Color::hex(0x1d4ed8));
    EXPECT_EQ(dark.muted, Color::hex(0x94a3b8));

    // Overrides are used opaque; the soft accent follows the override.
    ThemeColors colors;
    colors.primary = RgbColor{0, 0, 0};
    colors.secondary = RgbColor{255, 0, 0};
    const UiPalette custom = UiPalette::from_colors(colors, false);
    EXPECT_EQ(custom.accent, Color::hex(0x000000));
    EXPECT_EQ(custom.accent_soft, blend(Color::hex(0), Color::hex(0xf3f4f6), 0.6f));
    // With the dimming left at its default the secondary override comes through unchanged.
    EXPECT_EQ(custom.secondary_dimmed, Color::hex(0xff0000));
}

// The palette is looked up afresh on each call, so a stored appearance takes effect at once, and
// only for the theme it was set for. An empty memory, or a value of another type under the
// appearance id, falls back to the default colours instead of failing.
TEST(ThemeTest, PaletteFromWidgetMemoryTakesTheThemesColours) {
    WidgetMemory memory;
    EXPECT_EQ(UiPalette::for_memory(memory, true).accent, Color::hex(0x2563eb));
    Appearance appearance;
    appearance.dark.primary = RgbColor{1, 2, 3};
    theme::store_appearance(memory, appearance);
    EXPECT_EQ(UiPalette::for_memory(memory, true).accent, Color::rgb(1, 2, 3));
    EXPECT_EQ(UiPalette::for_memory(memory, false).accent, Color::hex(0x2563eb));
    // Something else under the id is not an appearance.
    memory.store(theme::appearance_id, {}, 42);
    EXPECT_FALSE(theme::load_appearance(memory));
    EXPECT_EQ(UiPalette::for_memory(memory, true).accent, Color::hex(0x2563eb));
}

// The two sides are made to differ and then brought level again, so each expectation rests on the
// latest change alone. Both themes take part, and so do the colours and the dimming.
TEST(ThemeTest, AppearanceEquality) {
    Appearance a;
    Appearance b;
    EXPECT_TRUE(theme::appearance_equal(a, b));
    b.dark.grid = RgbColor{1, 2, 3};
    EXPECT_FALSE(theme::appearance_equal(a, b));
    a.dark.grid = RgbColor{1, 2, 3};
    EXPECT_TRUE(theme::appearance_equal(a, b));
    b.light.secondary_dimming = 0.25f;
    EXPECT_FALSE(theme::appearance_equal(a, b));
    a.light.secondary_dimming = 0.25f;
    a.light.labels = RgbColor{0, 0, 0};
    // An override set to black is not the same as no override, though both might look like zero.
    EXPECT_FALSE(theme::appearance_equal(a, b));
}

TEST(ThemeTest, CanvasOverrides) {
    const CanvasPalette light = CanvasPalette::base(false);
    EXPECT_EQ(CanvasPalette::with_overrides(light, {}), light);
    // The channels are already multiplied by alpha: 0xd8 is 216, and 216 · 255 / 220 is about 250
    // (0xfa) before multiplying.
    EXPECT_EQ(light.label_background, Color::premultiplied(0xd8, 0xd8, 0xd6, 220));
    EXPECT_EQ(CanvasPalette::base(true).label_background, Color::premultiplied(0x17, 0x1a, 0x1d, 220));

    ThemeColors colors;
    // Each field gets a different grey, so an override that lands on the wrong canvas colour fails
    // the test.
    colors.grid = RgbColor{0, 0, 0};
    colors.labels = RgbColor{1, 1, 1};
    colors.frames = RgbColor{2, 2, 2};
    colors.trusses = RgbColor{3, 3, 3};
    colors.supports = RgbColor{4, 4, 4};
    colors.loads = RgbColor{5, 5, 5};
    colors.nodes = RgbColor{6, 6, 6};
    colors.deformed = RgbColor{7, 7, 7};
    colors.primary = RgbColor{8, 8, 8};  // not a canvas colour
    const CanvasPalette p = CanvasPalette::with_overrides(light, colors);
    EXPECT_EQ(p.grid, Color::hex(0x000000));
    // No field sets the minor grid directly; it follows the grid override. Black blended halfway
    // to 0xfafaf8 gives 0x7d7d7c, as in the blend test.
    EXPECT_EQ(p.grid_minor, Color::hex(0x7d7d7c));
    EXPECT_EQ(p.labels, Color::rgb(1, 1, 1));
    // The labels override also colours the caption.
    EXPECT_EQ(p.caption, Color::rgb(1, 1, 1));
    EXPECT_EQ(p.frames, Color::rgb(2, 2, 2));
    EXPECT_EQ(p.trusses, Color::rgb(3, 3, 3));
    EXPECT_EQ(p.supports, Color::rgb(4, 4, 4));
    EXPECT_EQ(p.loads, Color::rgb(5, 5, 5));
    EXPECT_EQ(p.nodes, Color::rgb(6, 6, 6));
    EXPECT_EQ(p.deformed, Color::rgb(7, 7, 7));
    // Never overridden.
    for (const CanvasPalette& base : {light, CanvasPalette::base(true)}) {
        const CanvasPalette o = CanvasPalette::with_overrides(base, colors);
        EXPECT_EQ(o.hover, base.hover);
        EXPECT_EQ(o.selection, base.selection);
        EXPECT_EQ(o.background, base.background);
        EXPECT_EQ(o.axis_x, base.axis_x);
        EXPECT_EQ(o.reactions, base.reactions);
        EXPECT_EQ(o.diagram, base.diagram);
    }
}

TEST(ThemeTest, StyleValuesFollowTheTokens) {
    ThemeColors colors;
    // Equal to the default accent, so the selection fills match the soft accents of the default
    // palettes.
    colors.primary = RgbColor{0x25, 0x63, 0xeb};
    const ThemeStyle light = theme::style_for(UiPalette::from_colors(colors, false));
    const ThemeStyle dark = theme::style_for(UiPalette::from_colors(colors, true));
    EXPECT_EQ(light.selection_fill, Color::hex(0xa1baf2));
    // The selection's stroke contrasts with its fill, not with the theme's panel: the pale
    // light-theme fill gets dark text and the deep dark-theme fill gets light.
    EXPECT_EQ(light.selection_stroke.color, theme::dark_text);
    EXPECT_EQ(dark.selection_fill, Color::hex(0x223d76));
    EXPECT_EQ(dark.selection_stroke.color, theme::light_text);
    EXPECT_EQ(light.inset_fill, Color::hex(0xffffff));
    EXPECT_EQ(dark.inset_fill, Color::hex(0x16181c));
    EXPECT_EQ(light.hyperlink, Color::hex(0x1d4ed8));
    EXPECT_EQ(dark.error_text, Color::hex(0xf87171));
    EXPECT_EQ(light.window_shadow.color.a, 36);
    EXPECT_EQ(dark.popup_shadow.color.a, 110);
    EXPECT_EQ(light.item_spacing, (Vec2{6, 5}));
    EXPECT_EQ(light.button_padding, (Vec2{8, 4}));
}

TEST(ThemeTest, FillVisuals) {
    // Secondary fill of the light theme with an outline.
    const Color fill = Color::hex(0xe5e7eb);
    const theme::FillVisuals v = theme::fill_visuals(fill, true);
    EXPECT_EQ(v.text, theme::dark_text);
    EXPECT_EQ(v.border.width, 1.0f);
    EXPECT_EQ(v.border.color, blend(fill, theme::dark_text, 0.30f));
    EXPECT_EQ(v.inactive_fill, fill);
    // Hovering and pressing move the fill towards its own text colour, by 0.12 and 0.24. A pale
    // fill therefore darkens, while the blue one below, which carries light text, gets lighter.
    EXPECT_EQ(v.hovered_fill, blend(fill, theme::dark_text, 0.12f));
    EXPECT_EQ(v.pressed_fill, blend(fill, theme::dark_text, 0.24f));
    // Chosen again from the pressed fill, since the shift may carry a mid-tone across the contrast
    // threshold.
    EXPECT_EQ(v.pressed_text, contrast_text_color(v.pressed_fill));
    EXPECT_EQ(v.selection_fill, fill);
    // No outline: no border at all.
    const theme::FillVisuals plain = theme::fill_visuals(Color::hex(0x2563eb), false);
    EXPECT_EQ(plain.border.width, 0.0f);
    EXPECT_EQ(plain.border.color, Color::transparent());
    EXPECT_EQ(plain.text, theme::light_text);
    EXPECT_EQ(plain.hovered_fill, blend(Color::hex(0x2563eb), theme::light_text, 0.12f));
}

}  // namespace theme_test
}  // namespace qv::gui
