#pragma once
// Light and dark themes: colour mixing, the readable text colour of a fill, the palette tokens of
// the GUI, the canvas palette with the user's overrides, the toolkit style values of each theme
// and the widget visuals of a scope painted with one fill. All of it is plain arithmetic on
// colours, in single precision with halves rounded away from zero.

#include "gui/shell/appearance.hpp"
#include "gui/shell/color.hpp"
#include "gui/shell/painter.hpp"

#include <optional>
#include <string_view>

namespace qv::gui {

class WidgetMemory;

namespace theme {

// Each of red, green and blue: from + (to − from) × t, rounded half away from zero and clamped to
// 0..255; alpha 255.
Color blend(Color from, Color to, float t);

// #14181f (dark text) or #f8fafc (light text), whichever contrasts more with `background` by the
// WCAG 2 contrast ratio; a tie gives the dark text. Alpha is ignored.
Color contrast_text_color(Color background);
inline constexpr Color dark_text = Color::hex(0x14181f);
inline constexpr Color light_text = Color::hex(0xf8fafc);

// The stored dimming as used: not finite counts as 0, others are clamped to 0..1.
float clamp_dimming(float dimming);

// An override colour, always opaque.
constexpr Color opaque(RgbColor c) { return Color::rgb(c.r, c.g, c.b); }

// Whether two appearances give the same colours: every override equal, dimming values equal as
// numbers.
bool appearance_equal(const Appearance& a, const Appearance& b);

// The id of the appearance copy in widget memory.
inline constexpr std::string_view appearance_id = "quillvane_theme_appearance";
std::optional<Appearance> load_appearance(const WidgetMemory& memory);
void store_appearance(WidgetMemory& memory, const Appearance& appearance);

}  // namespace theme

// The colour tokens of one theme.
struct UiPalette {
    Color panel;
    Color accent;
    Color secondary_dimmed;
    Color accent_soft;
    Color success;
    Color warning;
    Color error;
    Color danger;
    Color info;
    Color muted;
    bool dark = false;

    static UiPalette from_colors(const ThemeColors& colors, bool dark);
    // The tokens of a theme with the overrides of the appearance copy in `memory` (none stored:
    // no overrides, dimming 0).
    static UiPalette for_memory(const WidgetMemory& memory, bool dark);
    // The same for the current GUI context and its current theme (UI library only).
    static UiPalette for_ui();
};

// The twenty colours of the 2D canvas and the 3D view.
struct CanvasPalette {
    Color background;
    Color grid_minor;
    Color grid;
    Color axis_x;
    Color axis_y;
    Color caption;
    Color frames;
    Color trusses;
    Color nodes;
    Color supports;
    Color labels;
    Color label_background;
    Color hover;
    Color selection;
    Color loads;
    Color reactions;
    Color deformed;
    Color diagram_positive;
    Color diagram_negative;
    Color diagram;

    static CanvasPalette base(bool dark);
    // The base with every set override of `colors`; hover and selection never change.
    static CanvasPalette with_overrides(CanvasPalette base, const ThemeColors& colors);
    friend bool operator==(const CanvasPalette&, const CanvasPalette&) = default;
};

// The colours and sizes of one theme's toolkit style.
struct ThemeStyle {
    bool dark = false;
    Vec2 item_spacing{6.0f, 5.0f};
    Vec2 button_padding{8.0f, 4.0f};
    float indent = 14.0f;
    float small_text_size = 11.0f;
    Color panel_fill;
    Color window_fill;
    Stroke window_border;
    Stroke separator;
    Color inactive_fill;
    Color hovered_fill;    // also open menus and combo boxes
    Stroke active_border;  // hovered and pressed widgets
    Color pressed_fill;
    float widget_rounding = 4.0f;
    float window_rounding = 6.0f;
    Color faint_fill;
    Color inset_fill;
    Color selection_fill;
    Stroke selection_stroke;
    Color hyperlink;
    Color warning_text;
    Color error_text;
    struct Shadow {
        Vec2 offset;
        float blur;
        float spread;
        Color color;
    };
    Shadow window_shadow;
    Shadow popup_shadow;
};

namespace theme {

ThemeStyle style_for(const UiPalette& tokens);

// The visuals of a scope whose interactive widgets are drawn on one fill.
struct FillVisuals {
    Color text;
    Stroke border;  // width 0 and transparent without outline
    Color inactive_fill;
    Color inactive_text;
    Color hovered_fill;
    Color hovered_text;
    Color pressed_fill;
    Color pressed_text;
    Color selection_fill;
    Stroke selection_stroke;
};
FillVisuals fill_visuals(Color fill, bool outline);

}  // namespace theme
}  // namespace qv::gui
