#pragma once
// Drawing helpers every canvas painter shares: the pen, arrows, label boxes, the label spacing
// set, label anchors beyond a line's end and the moment arc.

#include "gui/canvas/group_sort.hpp"
#include "gui/shell/label_placement.hpp"
#include "gui/shell/painter.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv::gui::viewport::canvas {

// A painter with a line colour and the fill of label boxes. With a board, label boxes are
// proposed to it (at `rank`) instead of drawn at once.
struct CanvasPen {
    Painter* painter = nullptr;
    Color color;
    Color background;
    LabelBoard* labels = nullptr;
    LabelRank rank = LabelRank::Load;
};

// Where a proposed label may go besides its own position: moved by `step` × k, k = 1 … `steps`,
// and along `more_rays` (one ray after the other when `rays_in_turn`); the point it names (its
// anchor when none); and the curve of the board whose value it gives.
struct LabelPlace {
    Vec2 step;
    std::uint8_t steps = 0;
    std::optional<Vec2> target;
    std::array<LabelRay, placement::kRays - 1> more_rays{};
    bool rays_in_turn = false;
    std::uint32_t curve = placement::kNoCurve;
};

inline constexpr float kLabelTextSize = 11.0f;

// A 1.5 px shaft from `from` to `to` and a filled head 8 px long and 8 px wide at `to`.
void paint_arrow(const CanvasPen& pen, Vec2 from, Vec2 to);

// How far `box` moves to lie inside `area` (nothing along an axis where it is the larger or the
// area is unbounded).
Vec2 shift_inside(Rect box, Rect area);

// The text at 11 px placed by `align` at `anchor` over its rectangle grown by 1.5 px, filled with
// the pen's background and rounded by 2 px; the text in the pen's colour. A box that would run
// past the painter's clip rectangle (the canvas) is moved inside it. Returns the box drawn. With
// the pen's board, the label is proposed there (with `place`) instead, and its box at `anchor`
// returned.
Rect paint_label_box(const CanvasPen& pen, Align align, std::string_view text, Vec2 anchor,
                     const LabelPlace& place = {});

// Where a node's label sits: centred this far from the node's screen point.
inline constexpr Vec2 kNodeLabelOffset{23.0f, -15.0f};
// The unit direction of that offset.
inline constexpr Vec2 kNodeLabelDirection{0.8377f, -0.5463f};
// A label with no clear place at its own position tries this many more, each this far on along
// its offset (px).
inline constexpr std::uint8_t kLabelSteps = 4;
inline constexpr float kLabelStep = 5.0f;
// Value labels (loads, reactions, diagrams) may go further out.
inline constexpr std::uint8_t kValueLabelSteps = 9;
// Boxes of the labels and marks drawn so far in a frame, hashed into cells of 64 × 32 px, so
// that labels placed later keep clear of them.
class TakenBoxes {
public:
    void add(Rect box);
    bool overlaps(Rect box) const;
    void clear();
    // In the order added.
    std::span<const Rect> boxes() const { return boxes_; }

private:
    template <typename F>
    void cells_of(Rect box, F&& f) const;
    std::vector<Rect> boxes_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
};

// An anchor 3 px beyond `from` on the line from `to` through `from`, aligned so that the text
// continues that line.
struct LabelAnchor {
    Vec2 anchor;
    Align align;
    friend bool operator==(const LabelAnchor&, const LabelAnchor&) = default;
};
LabelAnchor label_anchor(Vec2 from, Vec2 to);

// The moment arc of radius 18 px around `center`, open at the bottom, with its arrowhead at the
// lower left end for an anticlockwise moment, else at the lower right end.
void paint_moment_arc(const CanvasPen& pen, bool anticlockwise, Vec2 center);
// The arc point at `angle` (rad, counter-clockwise on the screen).
Vec2 moment_arc_point(Vec2 center, float angle);

// Accepted label anchors hashed into cells of (w, h); a point closer than w horizontally and h
// vertically to an accepted one is refused. Two points of one cell are always that close, so a
// cell holds at most one anchor: the set is a flat open-addressing table. Cells saturate at the
// 32-bit range, so far-off points stay safe.
class LabelSpacing {
public:
    LabelSpacing(float cell_width, float cell_height);
    // Accepts and stores `p`, or refuses it (also any point with a non-finite coordinate).
    bool try_insert(Vec2 p);
    void clear();

private:
    struct Slot {
        std::uint64_t key = 0;
        Vec2 point;
        bool used = false;
    };
    std::int32_t cell_x(float x) const;
    std::int32_t cell_y(float y) const;
    static std::uint64_t key(std::int32_t cx, std::int32_t cy);
    const Slot* find(std::uint64_t key) const;
    void store(std::uint64_t key, Vec2 p);

    float w_;
    float h_;
    std::vector<Slot> slots_;  // a power of two in size, at most half used
    std::size_t used_ = 0;
};

// Straight strokes of one frame queued and drawn together. Horizontal and vertical segments of
// the queued stroke that continue one another end to end on one line are drawn as one segment:
// the anti-aliased pieces meet with flat ends and no overlap, so the picture is the same, while a
// big model's members shrink from tens of thousands of segments to a few hundred. Everything
// queued has one stroke (a segment of another stroke draws the queue first), so the order among
// them does not change the picture; other segments are drawn as they are. Reused, it keeps its
// storage.
class SegmentBatch {
public:
    void add(Painter& painter, Vec2 a, Vec2 b, Stroke stroke);
    // Draws and empties the queue.
    void flush(Painter& painter);
    bool empty() const { return axis_.empty() && other_.empty(); }

private:
    struct Piece {
        std::uint8_t axis = 0;  // 0 horizontal, 1 vertical
        float line = 0.0f;      // y of a horizontal, x of a vertical piece
        float from = 0.0f;
        float to = 0.0f;
    };
    std::vector<Piece> axis_;
    std::vector<std::pair<Vec2, Vec2>> other_;
    std::vector<std::uint64_t> lines_, along_;  // flush's keys of the pieces, and their order
    std::vector<std::uint32_t> order_;
    GroupOrderScratch scratch_;
    Stroke stroke_;
};

// How far a crowded frame's thinned-out lines may lie from the full ones (px).
inline constexpr float kThinningTolerance = 0.5f;

// Squared distance from `p` to the segment from `a` to `b` (inline: thinning calls it for every
// pair of a run's points).
inline float distance2_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const Vec2 w = p - a;
    const float l2 = d.x * d.x + d.y * d.y;
    const float along = l2 > 0.0f ? (w.x * d.x + w.y * d.y) / l2 : 0.0f;
    const float t = along < 0.0f ? 0.0f : 1.0f < along ? 1.0f : along;  // as std::clamp
    const Vec2 q = w - d * t;
    return q.x * q.x + q.y * q.y;
}

// The indices of the points of an open polyline that keep its drawing within `tolerance` px:
// each left-out point lies that close to the chord between the kept ones on either side. The
// first and the last point, each point `keep(i)` names and each non-finite point and its
// neighbours stay. Greedy from the start: each kept point reaches as far on as it can, up to
// kThinningReach points (which keeps long straight runs linear in time).
inline constexpr std::size_t kThinningReach = 32;
template <class Keep>
void thin_out(std::span<const Vec2> points, float tolerance, Keep&& keep, std::vector<std::uint32_t>& kept) {
    kept.clear();
    const std::size_t n = points.size();
    if (n == 0) return;
    const float t2 = tolerance * tolerance;
    auto finite = [&](std::size_t i) { return std::isfinite(points[i].x) && std::isfinite(points[i].y); };
    std::size_t anchor = 0;
    kept.push_back(0);
    while (anchor + 1 < n) {
        std::size_t end = anchor + 1;
        if (finite(anchor) && finite(end) && !keep(end)) {
            for (std::size_t k = end + 1; k < n && k <= anchor + kThinningReach && finite(k); ++k) {
                bool within = true;
                for (std::size_t j = anchor + 1; j < k && within; ++j)
                    within = distance2_to_segment(points[j], points[anchor], points[k]) <= t2;
                if (!within) break;
                end = k;
                if (keep(k)) break;
            }
        }
        kept.push_back(static_cast<std::uint32_t>(end));
        anchor = end;
    }
}

// A float cell or count index: floor, saturated to the 32-bit range; NaN gives 0 (inline: the
// culling grids call it for every mark).
inline std::int32_t saturating_floor_i32(double value) {
    if (std::isnan(value)) return 0;
    const double f = std::floor(value);
    if (f <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (f >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(f);
}

}  // namespace qv::gui::viewport::canvas
