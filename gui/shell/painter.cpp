#include "gui/shell/painter.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui {

Rect Rect::intersect(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect aligned_text_rect(Vec2 anchor, Vec2 size, Align align, bool rotated) {
    const Vec2 box = rotated ? Vec2{size.y, size.x} : size;
    const float hx = static_cast<float>(std::min<std::uint8_t>(align.h, 2)) * 0.5f;
    const float vy = static_cast<float>(std::min<std::uint8_t>(align.v, 2)) * 0.5f;
    const Vec2 min{anchor.x - box.x * hx, anchor.y - box.y * vy};
    return Rect::from_min_size(min, box);
}

std::vector<std::pair<Vec2, Vec2>> dash_segments(std::span<const Vec2> points, float dash, float gap) {
    std::vector<std::pair<Vec2, Vec2>> out;
    if (points.size() < 2) return out;
    const bool dashed = std::isfinite(dash) && std::isfinite(gap) && dash > 0.0f && gap > 0.0f;
    if (!dashed) {
        for (std::size_t i = 1; i < points.size(); ++i) out.emplace_back(points[i - 1], points[i]);
        return out;
    }
    bool drawing = true;
    float left = dash;  // length left in the current dash or gap
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1];
        const Vec2 b = points[i];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (!(length > 0.0f) || !std::isfinite(length)) continue;
        const Vec2 dir{(b.x - a.x) / length, (b.y - a.y) / length};
        float at = 0.0f;
        while (at < length) {
            const float step = std::min(left, length - at);
            if (drawing) out.emplace_back(a + dir * at, a + dir * (at + step));
            at += step;
            left -= step;
            if (left <= 0.0f) {
                drawing = !drawing;
                left = drawing ? dash : gap;
            }
        }
    }
    return out;
}

std::string shortened_text(Painter& painter, std::string_view text, float size, float width) {
    if (painter.measure_text(text, size, 0.0f).x <= width) return std::string(text);
    std::string out(text);
    while (!out.empty()) {
        // Drop the last code point (and its UTF-8 continuation bytes), then blanks.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xc0) == 0x80) out.pop_back();
        if (!out.empty()) out.pop_back();
        while (!out.empty() && out.back() == ' ') out.pop_back();
        if (painter.measure_text(out + "…", size, 0.0f).x <= width) break;
    }
    return out + "…";
}

}  // namespace qv::gui
