/*
 * Builds and draws the canvas's one-line caption, marks a shifted grid origin and formats small
 * numbers as text. A caption goes through joining, shortening and measuring before it is painted,
 * and the layout step can be called without drawing. Text without a visible line ends as nullopt,
 * and nothing is painted.
 */
#include "gui/canvas/caption.hpp"

#include "core/units/format.hpp"
#include "core/units/number_text.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::viewport::canvas {
namespace {

bool is_blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; });
}

// Trailing "0" characters, then a trailing ".", removed.
std::string trim_decimals(std::string text) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string join_caption_lines(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    // `<=` lets the last line through even when it is empty; `start` then becomes size + 1 and
    // ends the loop. "A\r\n\nB" gives "A  ·  B".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only a '\r' directly before a '\n' belongs to the line break; one at the very end of the
        // text stays.
        if (end < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!is_blank(line)) {
            if (!out.empty()) out += "  ·  ";
            out += line;
        }
        start = end + 1;
    }
    return out;
}

std::optional<CaptionLine> caption_line(Painter& painter, Rect rect, std::string_view text) {
    const std::string joined = join_caption_lines(text);
    if (joined.empty()) return std::nullopt;
    CaptionLine line;
    // A canvas 200 px wide leaves 180 px; below 60 px the width stays at 40, even if that runs
    // past the edge.
    line.width = std::max(rect.width() - 20.0f, 40.0f);
    line.text = shortened_text(painter, joined, 12.0f, line.width);
    line.at = rect.min + Vec2{10.0f, 8.0f};
    // Measured after shortening and at the same wrap width paint_caption_line draws with, so the
    // box matches the drawn text.
    const Vec2 size = painter.measure_text(line.text, 12.0f, line.width);
    line.box = {line.at - Vec2{6.0f, 4.0f}, line.at + size + Vec2{6.0f, 4.0f}};
    return line;
}

std::optional<Rect> paint_caption_line(Painter& painter, Rect rect, std::string_view text,
                                       const CanvasPalette& palette) {
    const std::optional<CaptionLine> line = caption_line(painter, rect, text);
    if (!line) return std::nullopt;
    painter.rect(line->box, 4.0f, palette.label_background, Stroke{0.0f, Color::transparent()});
    painter.text(
        line->at, line->text,
        TextStyle{.size = 12.0f, .color = palette.caption, .align = {0, 0}, .wrap_width = line->width});
    return line->box;
}

void paint_grid_origin_marker(Painter& painter, const CanvasTransform& view, const CanvasPalette& palette,
                              WorldPoint origin, LabelBoard* labels) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    // An origin at (0, 0), give or take 1e-12, counts as not shifted and gets no marker.
    if (std::abs(origin.x) <= 1e-12 && std::abs(origin.y) <= 1e-12) return;
    const Vec2 s = view.to_screen(origin);
    if (!is_drawable(s) || !view.rect.contains(s)) return;
    const Stroke stroke{1.6f, palette.hover};
    painter.line(s - Vec2{12.0f, 0.0f}, s + Vec2{12.0f, 0.0f}, stroke);
    painter.line(s - Vec2{0.0f, 12.0f}, s + Vec2{0.0f, 12.0f}, stroke);
    painter.circle_stroke(s, 4.5f, stroke);
    const TextStyle style{.size = 11.0f, .color = palette.hover, .align = {0, 0}};
    const Vec2 anchor = s + Vec2{6.0f, 5.0f};
    if (!labels) {
        painter.text(anchor, "0'", style);
        return;
    }
    // The cross and ring are already drawn at this point; only the text waits for the board, with
    // the origin's screen point passed along.
    labels->propose(decoration_label(painter, "0'", anchor, style, s));
}

std::string format_caption_number(double x) {
    if (x > 0.0 && x < 0.001) return units::format_significant(x, 3);
    // Returned untrimmed: without a decimal point, trimming would turn "120" into "12". Below 10
    // the point stops the trimming, so 2.5 gives "2.5" and 0 gives "0".
    if (x >= 10.0) return text::fixed(x, 0);
    return trim_decimals(text::fixed(x, 3));
}

std::string format_trimmed(double x) {
    // Negative zero compares equal to 0.0, so this replaces it with positive zero and no minus
    // sign is printed.
    if (x == 0.0) x = 0.0;
    return trim_decimals(text::fixed(x, 2));
}

}  // namespace qv::gui::viewport::canvas
