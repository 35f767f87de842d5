/*
 * Turns cached captions into marks on the 2D canvas. For each kind that is pinned or is the deck's
 * current one, paint_pinned fetches the caption, maps its anchor to screen points and draws a
 * pulse ring, a callout box or both. Apart from the caption cache nothing is kept between frames:
 * the pulse follows from the canvas time alone, and the returned flag tells the caller whether it
 * has to keep repainting.
 */
#include "gui/results/pinned_callouts.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace qv::gui::result_highlights {
namespace {

constexpr double kPulsePeriod = 1.4;  // s
constexpr float kTextSize = 12.0f;

// Rounding channel · alpha / 255 keeps the channel at or below alpha, as a premultiplied colour
// needs: 200 at alpha 100 gives 78.
std::uint8_t scale_channel(std::uint8_t channel, int alpha) {
    return static_cast<std::uint8_t>(std::lround(channel * (alpha / 255.0)));
}

}  // namespace

Vec2 callout_screen_point(const CalloutCanvas& canvas, qv::Vec2 world) {
    const Vec2 c = canvas.rect.center();
    const double sx = static_cast<double>(c.x) + (world.x - canvas.center.x) * canvas.zoom;
    const double sy = static_cast<double>(c.y) - (world.y - canvas.center.y) * canvas.zoom;
    return {static_cast<float>(sx), static_cast<float>(sy)};
}

Pulse pulse_at(double time, Color highlight) {
    double phase = std::fmod(time, kPulsePeriod);
    // fmod keeps the sign of time, so −0.3 s becomes 1.1 s; a NaN phase fails the first test and
    // becomes 0. A quarter of the way through the period the ring has radius 13.5 and alpha about
    // 150.
    if (!(phase >= 0.0)) phase = phase < 0.0 ? phase + kPulsePeriod : 0.0;
    phase /= kPulsePeriod;
    const int alpha = static_cast<int>(std::clamp((1.0 - phase) * 200.0, 0.0, 255.0));
    Pulse pulse;
    pulse.radius = static_cast<float>(9.0 + 18.0 * phase);
    pulse.color = Color::premultiplied(scale_channel(highlight.r, alpha), scale_channel(highlight.g, alpha),
                                       scale_channel(highlight.b, alpha), static_cast<std::uint8_t>(alpha));
    return pulse;
}

bool paint_pinned(Painter& painter, const CalloutCanvas& canvas, const analysis::CaseResults& result,
                  const Model& model, const DisplayUnits& units, const HighlightDeck& deck,
                  const std::set<HighlightKind>& pinned, CaptionCache& cache) {
    bool pulsing = false;
    const Color ink = canvas.highlight;
    for (const HighlightKind kind : kKinds) {
        const bool is_pinned = pinned.contains(kind);
        const bool current = deck.active && kind_at(deck.index) == kind;
        if (!is_pinned && !current) continue;
        const Highlight& h = cache.caption(kind, result, model, units);
        if (!h.anchor) continue;
        const Vec2 p = callout_screen_point(canvas, *h.anchor);
        // A point off the canvas is skipped before pulsing is set, so a marker out of view asks
        // for no repaint.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !canvas.rect.contains(p)) continue;
        if (current) {
            const Pulse pulse = pulse_at(canvas.time, ink);
            painter.circle_stroke(p, pulse.radius, Stroke{2.0f, pulse.color});
            painter.circle_stroke(p, 9.0f, Stroke{2.0f, ink});
            pulsing = true;
        }
        if (is_pinned) {
            const std::string text = std::string(symbol(kind)) + " " + h.value_text;
            painter.circle_stroke(p, 5.0f, Stroke{1.5f, ink});
            Vec2 c = p + Vec2{26.0f, -26.0f};
            const Vec2 size = painter.measure_text(text, kTextSize, 0.0f);
            // Near the canvas's edge the box moves in (its leader follows) rather than being cut.
            const Rect& area = canvas.rect;
            // The box reaches 5 points beyond the text on either side. On a canvas from 0 to 800,
            // a 60-point text starting at 796 moves to 735 and its box ends at 800. If the text is
            // wider than the canvas, max keeps the left edge in view.
            if (c.x + size.x + 5.0f > area.max.x)
                c.x = std::max(area.min.x + 5.0f, area.max.x - size.x - 5.0f);
            if (c.y - size.y - 3.0f < area.min.y)
                c.y = std::min(area.max.y - 3.0f, area.min.y + size.y + 3.0f);
            painter.line(p + Vec2{3.5f, -3.5f}, c, Stroke{1.0f, ink});
            painter.rect({{c.x - 5.0f, c.y - size.y - 3.0f}, {c.x + size.x + 5.0f, c.y + 3.0f}}, 3.0f,
                         canvas.label_background, Stroke{1.0f, ink});
            painter.text({c.x, c.y - size.y}, text,
                         TextStyle{.size = kTextSize, .color = ink, .align = {0, 0}});
        }
    }
    return pulsing;
}

}  // namespace qv::gui::result_highlights
