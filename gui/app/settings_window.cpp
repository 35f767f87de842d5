/*
 * Holds the Settings window's logic that needs no toolkit: choosing the colour set to edit,
 * resolving an override against its default, painting the sample frame and applying what a drawn
 * frame brought about. The widgets write straight into the settings of AppState; after_window then
 * copies the appearance to the view state and sets the language, so an edit takes effect while the
 * window is still open.
 */
#include "gui/app/settings_window.hpp"

#include "gui/canvas/canvas_pen.hpp"
#include "gui/canvas/support_symbols.hpp"
#include "gui/i18n/i18n.hpp"

#include <algorithm>

namespace qv::gui::settings_window {

ThemeColors& edited_colors(AppSettings& settings, bool dark) {
    return dark ? settings.appearance.dark : settings.appearance.light;
}

RgbColor effective(const std::optional<RgbColor>& override_color, RgbColor default_color) {
    return override_color.value_or(default_color);
}

RgbColor rgb_of(Color color) { return RgbColor{color.r, color.g, color.b}; }

void reset_all(AppSettings& settings) { settings = AppSettings{}; }

Vec2 preview_size(float available_width) { return {std::max(available_width, 320.0f), 86.0f}; }

void paint_canvas_preview(Painter& painter, Rect area, const CanvasPalette& palette) {
    namespace canvas = viewport::canvas;
    const float x0 = area.min.x, y0 = area.min.y, x1 = area.max.x, y1 = area.max.y;
    painter.rect(area, 4.0f, palette.background, Stroke{0.0f, Color::transparent()});
    // The first line lies one step inside the edge and the strict bound keeps lines off the far
    // one: 320 px of width gives verticals at 22, 44 and so on up to 308.
    for (float x = x0 + 22.0f; x < x1; x += 22.0f)
        painter.line({x, y0}, {x, y1}, Stroke{1.0f, palette.grid_minor});
    for (float y = y0 + 22.0f; y < y1; y += 22.0f) painter.line({x0, y}, {x1, y}, Stroke{1.0f, palette.grid});
    const Vec2 l{x0 + 64.0f, y1 - 26.0f};
    const Vec2 t{(x0 + x1) / 2.0f, y0 + 26.0f};
    const Vec2 r{x1 - 64.0f, y1 - 26.0f};
    painter.line(l, t, Stroke{2.5f, palette.frames});
    painter.line(t, r, Stroke{2.0f, palette.trusses});
    painter.line(l, r, Stroke{2.0f, palette.trusses});
    // Only the apex sags, by 11 px; the ends stay on the supports.
    const Vec2 deformed[] = {l, {t.x, t.y + 11.0f}, r};
    painter.dashed_polyline(deformed, Stroke{1.5f, palette.deformed}, 5.0f, 3.0f);
    Support pinned;
    pinned.ux = pinned.uy = true;
    Support roller;
    roller.uy = true;
    canvas::paint_shapes(
        painter, canvas::support_glyph_shapes(*canvas::SupportGlyph::of(pinned), palette.supports, l, 0.0));
    canvas::paint_shapes(
        painter, canvas::support_glyph_shapes(*canvas::SupportGlyph::of(roller), palette.supports, r, 0.0));
    const canvas::CanvasPen pen{&painter, palette.loads, palette.label_background};
    canvas::paint_arrow(pen, {t.x, t.y - 22.0f}, {t.x, t.y - 4.0f});
    canvas::paint_label_box(pen, Align{0, 0}, "10 kN", {t.x + 8.0f, t.y - 18.0f});
    // Drawn after the members and supports so that the discs cover the line ends.
    for (const Vec2 p : {l, t, r}) painter.circle_filled(p, 3.5f, palette.nodes);
    painter.text({l.x - 10.0f, l.y - 10.0f}, "N1", TextStyle{11.0f, palette.labels, Align{2, 2}});
}

void after_window(AppState& state, const AfterWindow& outcome) {
    state.view.appearance_light = state.settings.appearance.light;
    state.view.appearance_dark = state.settings.appearance.dark;
    i18n::set_language(state.settings.language.value_or(state.system_language));
    if (outcome.units_request) state.windows.units_window_open = true;
    // The close button and Done end alike. Until then edits live in memory only, except a reset of
    // everything, which show() saves at once.
    if (!outcome.still_open || outcome.done) {
        state.windows.settings_window_open = false;
        save_settings_now(state);
    }
}

}  // namespace qv::gui::settings_window
