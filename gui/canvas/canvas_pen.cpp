#include "gui/canvas/canvas_pen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qv::gui::viewport::canvas {

void paint_arrow(const CanvasPen& pen, Vec2 from, Vec2 to) {
    pen.painter->line(from, to, Stroke{1.5f, pen.color});
    const Vec2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    const Vec2 u = length > 0.0f && std::isfinite(length) ? Vec2{d.x / length, d.y / length} : Vec2{};
    const Vec2 n{-u.y, u.x};
    pen.painter->triangle_filled(to, to - u * 8.0f + n * 4.0f, to - u * 8.0f - n * 4.0f, pen.color);
}

void paint_label_box(const CanvasPen& pen, Align align, std::string_view text, Vec2 anchor) {
    const Vec2 size = pen.painter->measure_text(text, kLabelTextSize, 0.0f);
    const Rect r = aligned_text_rect(anchor, size, align, false);
    const Rect box{r.min - Vec2{1.5f, 1.5f}, r.max + Vec2{1.5f, 1.5f}};
    pen.painter->rect(box, 2.0f, pen.background, Stroke{0.0f, Color::transparent()});
    pen.painter->text(anchor, text, TextStyle{.size = kLabelTextSize, .color = pen.color, .align = align});
}

LabelAnchor label_anchor(Vec2 from, Vec2 to) {
    Vec2 v = from - to;
    const float length = std::hypot(v.x, v.y);
    if (length > 0.0f) v = {v.x / length, v.y / length};
    Align align;
    if (v.x > 0.3f)
        align = {0, 1};
    else if (v.x < -0.3f)
        align = {2, 1};
    else if (v.y > 0.0f)
        align = {1, 0};
    else
        align = {1, 2};
    return {from + v * 3.0f, align};
}

Vec2 moment_arc_point(Vec2 center, float angle) {
    return {center.x + 18.0f * std::cos(angle), center.y - 18.0f * std::sin(angle)};
}

void paint_moment_arc(const CanvasPen& pen, bool anticlockwise, Vec2 center) {
    constexpr float pi = std::numbers::pi_v<float>;
    Vec2 points[25];
    for (int i = 0; i <= 24; ++i)
        points[i] = moment_arc_point(center, -pi / 4.0f + static_cast<float>(i) * (3.0f * pi / 2.0f) / 24.0f);
    pen.painter->polyline(points, Stroke{1.5f, pen.color}, false);
    const float a1 = anticlockwise ? 5.0f * pi / 4.0f : -pi / 4.0f;
    const float a2 = anticlockwise ? a1 - 0.35f : a1 + 0.35f;
    paint_arrow(pen, moment_arc_point(center, a2), moment_arc_point(center, a1));
}

std::int32_t saturating_floor_i32(double value) {
    if (std::isnan(value)) return 0;
    const double f = std::floor(value);
    if (f <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (f >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(f);
}

LabelSpacing::LabelSpacing(float cell_width, float cell_height) : w_(cell_width), h_(cell_height) {}

std::int32_t LabelSpacing::cell_x(float x) const { return saturating_floor_i32(static_cast<double>(x) / w_); }
std::int32_t LabelSpacing::cell_y(float y) const { return saturating_floor_i32(static_cast<double>(y) / h_); }

std::uint64_t LabelSpacing::key(std::int32_t cx, std::int32_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint32_t>(cy);
}

namespace {
std::size_t slot_hash(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}
}  // namespace

const LabelSpacing::Slot* LabelSpacing::find(std::uint64_t k) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slot_hash(k) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.used) return nullptr;
        if (slot.key == k) return &slot;
    }
}

void LabelSpacing::store(std::uint64_t k, Vec2 p) {
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.used) store(slot.key, slot.point);
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slot_hash(k) & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = Slot{k, p, true};
    ++used_;
}

bool LabelSpacing::try_insert(Vec2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    const std::int32_t cx = cell_x(p.x);
    const std::int32_t cy = cell_y(p.y);
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const std::int64_t nx = cx + dx;
            const std::int64_t ny = cy + dy;
            if (nx < lo || nx > hi || ny < lo || ny > hi) continue;
            const Slot* slot = find(key(static_cast<std::int32_t>(nx), static_cast<std::int32_t>(ny)));
            if (slot && std::abs(slot->point.x - p.x) < w_ && std::abs(slot->point.y - p.y) < h_)
                return false;
        }
    }
    // A cell that saturated may already hold a far-off anchor; it keeps the first one.
    if (find(key(cx, cy))) return false;
    store(key(cx, cy), p);
    return true;
}

void SegmentBatch::add(Painter& painter, Vec2 a, Vec2 b, Stroke stroke) {
    if (!empty() && !(stroke == stroke_)) flush(painter);
    stroke_ = stroke;
    if (a.y == b.y && a.x != b.x)
        axis_.push_back({0, a.y, std::min(a.x, b.x), std::max(a.x, b.x)});
    else if (a.x == b.x && a.y != b.y)
        axis_.push_back({1, a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
    else
        other_.emplace_back(a, b);
}

void SegmentBatch::flush(Painter& painter) {
    std::sort(axis_.begin(), axis_.end(), [](const Piece& p, const Piece& q) {
        if (p.axis != q.axis) return p.axis < q.axis;
        if (p.line != q.line) return p.line < q.line;
        if (p.from != q.from) return p.from < q.from;
        return p.to < q.to;
    });
    auto draw = [&](const Piece& p) {
        if (p.axis == 0)
            painter.line({p.from, p.line}, {p.to, p.line}, stroke_);
        else
            painter.line({p.line, p.from}, {p.line, p.to}, stroke_);
    };
    std::size_t i = 0;
    while (i < axis_.size()) {
        Piece run = axis_[i++];
        // Only pieces that start exactly where the run ends join it; overlapping ones are drawn
        // on their own, as they were queued.
        while (i < axis_.size() && axis_[i].axis == run.axis && axis_[i].line == run.line &&
               axis_[i].from == run.to)
            run.to = axis_[i++].to;
        draw(run);
    }
    for (const auto& [a, b] : other_) painter.line(a, b, stroke_);
    axis_.clear();
    other_.clear();
}

void LabelSpacing::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
}

}  // namespace qv::gui::viewport::canvas
