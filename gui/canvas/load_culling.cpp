/*
 * Keeps the arrows and label boxes drawn so far and tells whether a new one would lie over them.
 * Each is filed in a hash table under grid cells, so a test looks at a few cells and not at
 * everything drawn. Calls must come in drawing order, since the first taken wins and later ones
 * give way. Beside these sets stand queues for crowded glyphs, which `flush` merges, draws and
 * empties; the sets of what was taken outlive it, so anything tested afterwards still gives way to
 * the queued labels.
 */
#include "gui/canvas/load_culling.hpp"
#include "gui/canvas/screen_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace {

// A box is filed under every cell it touches. Two boxes that overlap have a point in common, and
// the cell of that point lists both, so looking through a box's own cells is enough.
constexpr float kLoadLabelCellWidth = 32.0f;
constexpr float kLoadLabelCellHeight = 16.0f;
// A box over more cells than this (a very long text) is drawn without being taken.
constexpr std::int32_t kMaxLabelCells = 256;
// cos 1°: directions closer than this count as the same.
constexpr float kSameDirection = 0.99985f;

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Compares squares to spare the root; exactly 1 px still counts as within.
bool within_1px(Vec2 a, Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy <= 1.0f;
}

// The key of a cell; indices beyond the 32-bit range (next to a saturated one) wrap, which only
// looks at a far-off cell.
std::uint64_t cell(std::int64_t cx, std::int64_t cy) {
    return CellIndex::key(static_cast<std::int32_t>(static_cast<std::uint32_t>(cx)),
                          static_cast<std::int32_t>(static_cast<std::uint32_t>(cy)));
}

}  // namespace

// Both halves go through unsigned 32 bits: a negative `cy` extended with its sign would overwrite
// the column. So (2, -1) gives 0x00000002FFFFFFFF.
std::uint64_t CellIndex::key(std::int32_t cx, std::int32_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint32_t>(cy);
}

// The table uses the low bits of the hash, while the column sits in the high half of the key.
// Without the folding shifts all the columns of one row would start at the same slot.
std::size_t CellIndex::hash(std::uint64_t cell) {
    cell ^= cell >> 33;
    cell *= 0xff51afd7ed558ccdULL;
    cell ^= cell >> 33;
    return static_cast<std::size_t>(cell);
}

void CellIndex::add(std::uint64_t cell, std::uint32_t item) {
    // Growing comes before the insertion, so at least half the slots stay free. The probing here
    // and in `any` ends only at a free slot and would run forever in a full table. With 256 slots
    // the 128th entry still fits; the 129th doubles the table to 512.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 256 : old.size() * 2, Slot{});
        used_ = 0;
        // A slot's place depends on the table size, so the old entries are inserted anew, which
        // also counts `used_` up again. They fill at most a quarter of the doubled table, so these
        // inner calls never grow it.
        for (const Slot& slot : old)
            if (slot.used) add(slot.cell, slot.item);
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(cell) & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = Slot{cell, item, true};
    ++used_;
}

// The table keeps its size, so the next filling need not grow it step by step again.
void CellIndex::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
}

// An arrow with a non-finite end has no cell: it is reported as drawn but not remembered.
bool LoadCulling::take_arrow(Vec2 from, Vec2 to, Color color, bool crowded) {
    if (!finite(from) || !finite(to)) return true;
    // The 2 px cell of the tip: a tip within 1 px lies in it or in the ones beside it towards
    // the tip's nearer sides, four cells in all.
    const double hx = static_cast<double>(to.x) * 0.5;
    const double hy = static_cast<double>(to.y) * 0.5;
    const std::int32_t cx = saturating_floor_i32(hx);
    const std::int32_t cy = saturating_floor_i32(hy);
    const Vec2 u = unit(to - from);
    if (crowded) {
        // The direction is tested as well because short arrows can differ with both ends close: a
        // 10 px arrow whose ends shift 1 px to opposite sides turns by about 11°.
        auto same = [&](std::uint32_t i) {
            const Arrow& a = arrows_[i];
            return a.color == color && within_1px(a.to, to) && within_1px(a.from, from) &&
                   u.x * a.direction.x + u.y * a.direction.y >= kSameDirection;
        };
        // A tip at x = 10.6 gives hx = 5.3, cell 5 and sx = -1: a tip up to 1 px away lies between
        // 9.6 and 11.6, so in cell 4 or 5. The 64-bit type keeps `cx + sx` from overflowing when
        // `cx` is saturated.
        const std::int64_t sx = hx - static_cast<double>(cx) < 0.5 ? -1 : 1;
        const std::int64_t sy = hy - static_cast<double>(cy) < 0.5 ? -1 : 1;
        if (arrow_cells_.any(cell(cx, cy), same) || arrow_cells_.any(cell(cx + sx, cy), same) ||
            arrow_cells_.any(cell(cx, cy + sy), same) || arrow_cells_.any(cell(cx + sx, cy + sy), same))
            return false;
    }
    // Uncrowded arrows are recorded too, so a later crowded one can be left out for them. The
    // index is the size before `push_back`, so this line has to come first.
    arrow_cells_.add(CellIndex::key(cx, cy), static_cast<std::uint32_t>(arrows_.size()));
    arrows_.push_back({from, to, u, color});
    return true;
}

std::optional<LoadCulling::LabelSpan> LoadCulling::label_span(Rect box) {
    if (!finite(box.min) || !finite(box.max)) return std::nullopt;
    // A box from (30, 10) to (70, 20) covers columns 0 to 2 and rows 0 to 1, six cells.
    const LabelSpan span{saturating_floor_i32(box.min.x / kLoadLabelCellWidth),
                         saturating_floor_i32(box.max.x / kLoadLabelCellWidth),
                         saturating_floor_i32(box.min.y / kLoadLabelCellHeight),
                         saturating_floor_i32(box.max.y / kLoadLabelCellHeight)};
    // Saturated ends can lie almost 2^32 apart, which a 32-bit difference could not hold. For the
    // same reason each count is checked alone before the two are multiplied.
    const std::int64_t columns = static_cast<std::int64_t>(span.x1) - span.x0 + 1;
    const std::int64_t rows = static_cast<std::int64_t>(span.y1) - span.y0 + 1;
    if (columns > kMaxLabelCells || rows > kMaxLabelCells || columns * rows > kMaxLabelCells)
        return std::nullopt;
    return span;
}

bool LoadCulling::meets_taken(Rect box, const LabelSpan& span) const {
    auto meets = [&](std::uint32_t i) {
        const Rect& r = labels_[i];
        // The comparisons are strict, so boxes that merely share an edge do not meet: one ending
        // at x = 50 and one starting there are both drawn.
        return r.min.x < box.max.x && box.min.x < r.max.x && r.min.y < box.max.y && box.min.y < r.max.y;
    };
    // The counters are 64-bit because a span may end at the largest 32-bit value, which a 32-bit
    // counter could never pass.
    for (std::int64_t x = span.x0; x <= span.x1; ++x)
        for (std::int64_t y = span.y0; y <= span.y1; ++y)
            if (label_cells_.any(cell(x, y), meets)) return true;
    return false;
}

// Changes nothing in the set. A box without a span meets nothing, in keeping with `take_label`,
// which lets it be drawn.
bool LoadCulling::meets_label(Rect box) const {
    const std::optional<LabelSpan> span = label_span(box);
    return span && meets_taken(box, *span);
}

// A refused box leaves no trace, so it cannot push out later labels.
bool LoadCulling::take_label(Rect box) {
    const std::optional<LabelSpan> span = label_span(box);
    if (!span) return true;
    if (meets_taken(box, *span)) return false;
    const auto index = static_cast<std::uint32_t>(labels_.size());
    labels_.push_back(box);
    for (std::int64_t x = span->x0; x <= span->x1; ++x)
        for (std::int64_t y = span->y0; y <= span->y1; ++y) label_cells_.add(cell(x, y), index);
    return true;
}

void LoadCulling::queue_stroke(Vec2 a, Vec2 b, Stroke stroke) {
    if (!finite(a) || !finite(b))
        other_strokes_.push_back({{a, b}, stroke});
    else if (a.y == b.y && a.x != b.x)
        strokes_.push_back({0, a.y, std::min(a.x, b.x), std::max(a.x, b.x), stroke});
    else if (a.x == b.x && a.y != b.y)
        strokes_.push_back({1, a.x, std::min(a.y, b.y), std::max(a.y, b.y), stroke});
    else
        other_strokes_.push_back({{a, b}, stroke});
}

// The shaft runs right to the tip and joins the mergeable strokes, while the head waits in its own
// queue to be drawn over all the shafts.
void LoadCulling::queue_arrow(Vec2 from, Vec2 to, Color color) {
    queue_stroke(from, to, Stroke{1.5f, color});
    heads_.push_back({from, to, color});
}

void LoadCulling::queue_envelope(std::span<const Vec2> points, Stroke stroke) {
    if (points.size() < 2) return;
    bool along_x = true;
    bool along_y = true;
    for (const Vec2& p : points) {
        along_x = along_x && p.y == points.front().y;
        along_y = along_y && p.x == points.front().x;
    }
    // A straight envelope along an axis, its points in order, is one stroke from end to end.
    const bool ordered = std::is_sorted(points.begin(), points.end(),
                                        [&](Vec2 a, Vec2 b) { return along_x ? a.x < b.x : a.y < b.y; }) ||
                         std::is_sorted(points.begin(), points.end(),
                                        [&](Vec2 a, Vec2 b) { return along_x ? a.x > b.x : a.y > b.y; });
    // Points that turn back, such as x = 0, 10, 5 on one line, stay a polyline: a stroke from
    // first to last would end at 5 and lose the part up to 10.
    if ((along_x || along_y) && ordered) {
        queue_stroke(points.front(), points.back(), stroke);
        return;
    }
    // The two vectors run in parallel; `flush` pairs them by index.
    polylines_.emplace_back(points.begin(), points.end());
    polyline_strokes_.push_back(stroke);
}

void LoadCulling::queue_label(const CanvasPen& pen, Align align, std::string_view text, Vec2 anchor,
                              const LabelPlace& place) {
    // The text is copied because the view may end before `flush`. The pen is copied too, but the
    // painter it points to must still exist then.
    labels_queued_.push_back({pen, align, std::string(text), anchor, place});
}

bool LoadCulling::queued() const {
    return !strokes_.empty() || !other_strokes_.empty() || !polylines_.empty() || !heads_.empty() ||
           !labels_queued_.empty();
}

void LoadCulling::flush(Painter& painter) {
    // The strokes in the order of axis, line, width, colour and start: the few distinct strokes
    // ranked in that order first.
    distinct_.clear();
    ranks_.clear();
    for (const AxisStroke& a : strokes_) {
        std::size_t d = 0;
        while (d < distinct_.size() && !(distinct_[d] == a.stroke)) ++d;
        if (d == distinct_.size()) distinct_.push_back(a.stroke);
        // For now this is the index in order of first appearance; `rank_of` turns it into a sorted
        // rank below.
        ranks_.push_back(static_cast<std::uint32_t>(d));
    }
    std::vector<std::uint32_t> by_rank(distinct_.size());
    for (std::uint32_t d = 0; d < by_rank.size(); ++d) by_rank[d] = d;
    std::sort(by_rank.begin(), by_rank.end(), [&](std::uint32_t p, std::uint32_t q) {
        const Stroke& a = distinct_[p];
        const Stroke& b = distinct_[q];
        if (a.width != b.width) return a.width < b.width;
        return std::tie(a.color.r, a.color.g, a.color.b, a.color.a) <
               std::tie(b.color.r, b.color.g, b.color.b, b.color.a);
    });
    // The inverse of `by_rank`. Widths met in the order 2, 3, 1 give by_rank = {2, 0, 1} and
    // rank_of = {1, 2, 0}.
    std::vector<std::uint32_t> rank_of(distinct_.size());
    for (std::uint32_t r = 0; r < by_rank.size(); ++r) rank_of[by_rank[r]] = r;
    lines_.clear();
    along_.clear();
    for (std::size_t k = 0; k < strokes_.size(); ++k) {
        const AxisStroke& a = strokes_[k];
        // Packs axis, line and stroke rank into one integer, the axis highest and the rank in the
        // low 31 bits, so that equal keys mean strokes that may merge.
        lines_.push_back((std::uint64_t{a.axis} << 63) | (std::uint64_t{ordered_bits(a.line)} << 31) |
                         rank_of[ranks_[k]]);
        along_.push_back(ordered_bits(a.from));
    }
    group_order(lines_, along_, order_, scratch_);
    auto at = [&](std::size_t k) -> const AxisStroke& { return strokes_[order_[k]]; };
    std::size_t i = 0;
    while (i < order_.size()) {
        AxisStroke run = at(i++);
        while (i < order_.size() && at(i).axis == run.axis && at(i).line == run.line &&
               at(i).stroke == run.stroke && at(i).from <= run.to)
            run.to = std::max(run.to, at(i++).to);
        if (run.axis == 0)
            painter.line({run.from, run.line}, {run.to, run.line}, run.stroke);
        else
            painter.line({run.line, run.from}, {run.line, run.to}, run.stroke);
    }
    for (const auto& [segment, stroke] : other_strokes_) painter.line(segment.first, segment.second, stroke);
    for (std::size_t k = 0; k < polylines_.size(); ++k)
        painter.polyline(polylines_[k], polyline_strokes_[k], false);
    // The heads of paint_arrow, each run of one colour at once.
    for (std::size_t k = 0; k < heads_.size();) {
        const Color color = heads_[k].color;
        corners_.clear();
        for (; k < heads_.size() && heads_[k].color == color; ++k) {
            const Head& h = heads_[k];
            // The head is a triangle 8 px long and 8 px wide. An arrow from (0, 0) to (0, 20) gets
            // the corners (0, 20), (-4, 12) and (4, 12).
            const Vec2 u = unit(h.to - h.from);
            const Vec2 n{-u.y, u.x};
            corners_.insert(corners_.end(), {h.to, h.to - u * 8.0f + n * 4.0f, h.to - u * 8.0f - n * 4.0f});
        }
        painter.triangles_filled(corners_, color);
    }
    for (const Label& l : labels_queued_) paint_label_box(l.pen, l.align, l.text, l.anchor, l.place);
    // Only the queues are emptied. `arrows_` and `labels_` stay, since what they hold is now on
    // the screen.
    strokes_.clear();
    other_strokes_.clear();
    polylines_.clear();
    polyline_strokes_.clear();
    heads_.clear();
    labels_queued_.clear();
}

void paint_load_label(const CanvasPen& pen, Align align, std::string_view text, Vec2 anchor,
                      LoadCulling* culling, bool queue, const LabelPlace& place) {
    if (culling) {
        // The box of paint_label_box: the text rectangle grown by 1.5 px.
        const Vec2 size = pen.painter->measure_text(text, kLabelTextSize, 0.0f);
        const Rect r = aligned_text_rect(anchor, size, align, false);
        // The box is taken even when the label is only queued, so labels that come before the
        // flush already leave its place free. Without `culling` the label is drawn at once,
        // whatever `queue` says, and its box is not recorded.
        if (!culling->take_label({r.min - Vec2{1.5f, 1.5f}, r.max + Vec2{1.5f, 1.5f}})) return;
        if (queue) {
            culling->queue_label(pen, align, text, anchor, place);
            return;
        }
    }
    paint_label_box(pen, align, text, anchor, place);
}

}  // namespace qv::gui::viewport::canvas
