/*
 * Turns arrows, label boxes and moment arcs into painter calls, and holds the structures that keep
 * labels apart and merge straight strokes. A label box either goes to the pen's board as a
 * proposal or is shifted into the clip rectangle and drawn at once. TakenBoxes and LabelSpacing
 * both hash into grid cells with the two cell indices packed into one 64-bit key; the first
 * answers rectangle overlaps, the second anchor distances. SegmentBatch holds segments back until
 * its stroke changes or the caller flushes, so a caller has to flush after its last add.
 */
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
    // A zero or non-finite length leaves the direction at zero, which collapses the head to the
    // point `to` instead of dividing into NaN.
    const Vec2 u = length > 0.0f && std::isfinite(length) ? Vec2{d.x / length, d.y / length} : Vec2{};
    const Vec2 n{-u.y, u.x};
    // For an arrow from (0, 0) to (10, 0), u is (1, 0) and n is (0, 1), so the head's corners are
    // (10, 0), (2, 4) and (2, -4).
    pen.painter->triangle_filled(to, to - u * 8.0f + n * 4.0f, to - u * 8.0f - n * 4.0f, pen.color);
}

Vec2 shift_inside(Rect box, Rect area) {
    auto along = [](float lo, float hi, float min, float max) {
        // Once the box is known to fit, at most one side can stick out, so the two tests below
        // cannot compete. A box from 90 to 110 in an area from 0 to 100 moves by -10.
        if (!std::isfinite(min) || !std::isfinite(max) || hi - lo > max - min) return 0.0f;
        if (lo < min) return min - lo;
        if (hi > max) return max - hi;
        return 0.0f;
    };
    return {along(box.min.x, box.max.x, area.min.x, area.max.x),
            along(box.min.y, box.max.y, area.min.y, area.max.y)};
}

Rect paint_label_box(const CanvasPen& pen, Align align, std::string_view text, Vec2 anchor,
                     const LabelPlace& place) {
    const Vec2 size = pen.painter->measure_text(text, kLabelTextSize, 0.0f);
    Rect r = aligned_text_rect(anchor, size, align, false);
    if (pen.labels) {
        // The proposed box is the unshifted one: the clip rectangle plays no part on this path.
        const Rect box{r.min - Vec2{1.5f, 1.5f}, r.max + Vec2{1.5f, 1.5f}};
        CanvasLabel label;
        label.text = std::string(text);
        label.anchor = anchor;
        label.align = align;
        label.box = box;
        label.step = place.step;
        label.steps = place.steps;
        label.more_rays = place.more_rays;
        label.rays_in_turn = place.rays_in_turn;
        label.curve = place.curve;
        label.rank = pen.rank;
        label.color = pen.color;
        label.background = pen.background;
        label.target = place.target.value_or(anchor);
        pen.labels->propose(std::move(label));
        return box;
    }
    // A label near the canvas's edge moves in rather than being cut.
    const Vec2 shift =
        shift_inside({r.min - Vec2{1.5f, 1.5f}, r.max + Vec2{1.5f, 1.5f}}, pen.painter->clip_rect());
    // Anchor and rectangle move by the same amount, so the text stays centred in its padding. The
    // shift was computed from the grown box, which brings the padding inside too.
    anchor = anchor + shift;
    r = {r.min + shift, r.max + shift};
    const Rect box{r.min - Vec2{1.5f, 1.5f}, r.max + Vec2{1.5f, 1.5f}};
    pen.painter->rect(box, 2.0f, pen.background, Stroke{0.0f, Color::transparent()});
    pen.painter->text(anchor, text, TextStyle{.size = kLabelTextSize, .color = pen.color, .align = align});
    return box;
}

namespace {

constexpr float kTakenCellWidth = 64.0f;
constexpr float kTakenCellHeight = 32.0f;

}  // namespace

// Calls `f` with the key of each cell the box touches; a box from x = 60 to 70 touches columns 0
// and 1. A non-finite or oversized box yields no call at all, so add() drops it and overlaps()
// answers false for it.
template <typename F>
void TakenBoxes::cells_of(Rect box, F&& f) const {
    if (!std::isfinite(box.min.x) || !std::isfinite(box.min.y) || !std::isfinite(box.max.x) ||
        !std::isfinite(box.max.y))
        return;
    const std::int32_t x0 = saturating_floor_i32(box.min.x / kTakenCellWidth);
    const std::int32_t x1 = saturating_floor_i32(box.max.x / kTakenCellWidth);
    const std::int32_t y0 = saturating_floor_i32(box.min.y / kTakenCellHeight);
    const std::int32_t y1 = saturating_floor_i32(box.max.y / kTakenCellHeight);
    // A box far larger than a label is not worth a cell walk: it is the caller's own fault.
    if (static_cast<std::int64_t>(x1) - x0 > 64 || static_cast<std::int64_t>(y1) - y0 > 64) return;
    for (std::int32_t cy = y0; cy <= y1; ++cy)
        for (std::int32_t cx = x0; cx <= x1; ++cx)
            f((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
              static_cast<std::uint32_t>(cy));
}

// The index is handed to the cells before the box is appended, so it must be the size beforehand.
// A box that reached no cell is not appended, and boxes() leaves it out.
void TakenBoxes::add(Rect box) {
    const auto index = static_cast<std::uint32_t>(boxes_.size());
    bool stored = false;
    cells_of(box, [&](std::uint64_t key) {
        cells_[key].push_back(index);
        stored = true;
    });
    if (stored) boxes_.push_back(box);
}

bool TakenBoxes::overlaps(Rect box) const {
    bool found = false;
    cells_of(box, [&](std::uint64_t key) {
        // cells_of cannot be stopped early, so the remaining cells are skipped here.
        if (found) return;
        const auto it = cells_.find(key);
        if (it == cells_.end()) return;
        for (const std::uint32_t i : it->second)
            if (!box.intersect(boxes_[i]).is_empty()) {
                found = true;
                return;
            }
    });
    return found;
}

void TakenBoxes::clear() {
    boxes_.clear();
    cells_.clear();
}

// `v` points from `to` towards `from`, out of the line's end. Directions within about 17° of
// vertical (|v.x| up to 0.3) take the vertical alignments. With from = (10, 0) and to = (0, 0) the
// anchor is (13, 0) and the alignment {0, 1}; coinciding points give `from` itself and {1, 2}.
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

// The sine is subtracted because screen y grows downwards.
Vec2 moment_arc_point(Vec2 center, float angle) {
    return {center.x + 18.0f * std::cos(angle), center.y - 18.0f * std::sin(angle)};
}

// Samples 25 points, 11.25° apart, from -45° to 225°. The arrow then runs along a short chord from
// 0.35 rad inside the arc to its end, about 6.3 px, so its shaft lies under the 8 px head.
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

LabelSpacing::LabelSpacing(float cell_width, float cell_height) : w_(cell_width), h_(cell_height) {}

std::int32_t LabelSpacing::cell_x(float x) const { return saturating_floor_i32(static_cast<double>(x) / w_); }
std::int32_t LabelSpacing::cell_y(float y) const { return saturating_floor_i32(static_cast<double>(y) / h_); }

std::uint64_t LabelSpacing::key(std::int32_t cx, std::int32_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint32_t>(cy);
}

namespace {
// The table index uses just the low bits, so the column in the upper half has to be mixed down
// into them.
std::size_t slot_hash(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}
}  // namespace

// Linear probing ends at the key or at the first unused slot. store() keeps at least half the
// slots unused, so the loop terminates; the power-of-two size makes the mask valid.
const LabelSpacing::Slot* LabelSpacing::find(std::uint64_t k) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slot_hash(k) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.used) return nullptr;
        if (slot.key == k) return &slot;
    }
}

// The key must not be in the table yet, since no duplicate check is made here; try_insert looks
// first. With 64 slots the 33rd entry doubles the table to 128. Entries are hashed afresh because
// the mask changes, and the nested calls cannot grow it again, as the old ones fill at most a
// quarter.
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
    // An anchor in its own cell refuses it (it is that close, or a saturated cell keeps its first
    // one): the one look most refusals need.
    if (find(key(cx, cy))) return false;
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // A point closer than one cell size on both axes can only be in an adjacent cell. With 10 × 10
    // cells, a stored (9, 5) refuses (12, 5) but lets (19, 5) in, being exactly 10 away.
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            // 64-bit sums keep a saturated cell's neighbour from overflowing; neighbours outside
            // the 32-bit range are skipped below.
            const std::int64_t nx = cx + dx;
            const std::int64_t ny = cy + dy;
            if (nx < lo || nx > hi || ny < lo || ny > hi) continue;
            const Slot* slot = find(key(static_cast<std::int32_t>(nx), static_cast<std::int32_t>(ny)));
            if (slot && std::abs(slot->point.x - p.x) < w_ && std::abs(slot->point.y - p.y) < h_)
                return false;
        }
    }
    store(key(cx, cy), p);
    return true;
}

void SegmentBatch::add(Painter& painter, Vec2 a, Vec2 b, Stroke stroke) {
    // Must come before `stroke_` is replaced, because flush draws the queue with `stroke_`.
    if (!empty() && !(stroke == stroke_)) flush(painter);
    stroke_ = stroke;
    // The ends are sorted so that from < to whichever way the segment was given, which lets flush
    // chain pieces by start. Segments of zero length go to `other_` with the slanted ones.
    if (a.y == b.y && a.x != b.x)
        axis_.push_back({0, a.y, std::min(a.x, b.x), std::max(a.x, b.x)});
    else if (a.x == b.x && a.y != b.y)
        axis_.push_back({1, a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
    else
        other_.emplace_back(a, b);
}

void SegmentBatch::flush(Painter& painter) {
    // In the order of axis, line, start and end.
    lines_.clear();
    along_.clear();
    for (const Piece& p : axis_) {
        // The axis sits above the line's bits, so pieces on one line end up next to each other.
        lines_.push_back((std::uint64_t{p.axis} << 32) | ordered_bits(p.line));
        along_.push_back((std::uint64_t{ordered_bits(p.from)} << 32) | ordered_bits(p.to));
    }
    group_order(lines_, along_, order_, scratch_);
    auto draw = [&](const Piece& p) {
        if (p.axis == 0)
            painter.line({p.from, p.line}, {p.to, p.line}, stroke_);
        else
            painter.line({p.line, p.from}, {p.line, p.to}, stroke_);
    };
    auto at = [&](std::size_t i) -> const Piece& { return axis_[order_[i]]; };
    std::size_t i = 0;
    while (i < order_.size()) {
        // On one line, 0–5, 5–9 and 7–12 become a stroke 0–9 and a separate 7–12.
        Piece run = at(i++);
        // Only pieces that start exactly where the run ends join it; overlapping ones are drawn
        // on their own, as they were queued.
        while (i < order_.size() && at(i).axis == run.axis && at(i).line == run.line && at(i).from == run.to)
            run.to = at(i++).to;
        draw(run);
    }
    for (const auto& [a, b] : other_) painter.line(a, b, stroke_);
    axis_.clear();
    other_.clear();
}

// The slots are reset but the table keeps its size, so refilling it does not grow it again from
// 64. `used_` has to be zeroed along with them, as the growth test counts on it.
void LabelSpacing::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
}

}  // namespace qv::gui::viewport::canvas
