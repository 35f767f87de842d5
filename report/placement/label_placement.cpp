#include "report/placement/label_placement.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

namespace qv::placement {
namespace {

// Cells of about a label's size, coarser over an area of more than kMaxCells a side.
constexpr float kCellWidth = 48.0f;
constexpr float kCellHeight = 24.0f;
constexpr float kMaxCells = 256.0f;
constexpr std::uint32_t kEnd = ~std::uint32_t{0};
// A curve this much nearer than a label's own is nearer (px): two curves meeting at a joint are
// as near as each other.
constexpr float kNearer = 0.5f;

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool finite_box(const Box& b) { return finite(b.min) && finite(b.max); }
bool meets(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
bool inside(const Box& box, const Box& area) {
    return box.min.x >= area.min.x && box.max.x <= area.max.x && box.min.y >= area.min.y &&
           box.max.y <= area.max.y;
}
Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point times(Point a, float k) { return {a.x * k, a.y * k}; }
Box moved(const Box& b, Point by) { return {plus(b.min, by), plus(b.max, by)}; }
Box grown(const Box& b, float by) { return {{b.min.x - by, b.min.y - by}, {b.max.x + by, b.max.y + by}}; }

// Lists of items per cell of a grid over an area: each cell heads a list of the items that
// cover it. Boxes outside the area fall into its border cells.
class CellLists {
public:
    explicit CellLists(const Box& area)
        : area_(area),
          cell_w_(std::max(kCellWidth, (area.max.x - area.min.x) / kMaxCells)),
          cell_h_(std::max(kCellHeight, (area.max.y - area.min.y) / kMaxCells)) {
        columns_ =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil((area.max.x - area.min.x) / cell_w_)),
                                    1, static_cast<std::size_t>(kMaxCells));
        rows_ =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil((area.max.y - area.min.y) / cell_h_)),
                                    1, static_cast<std::size_t>(kMaxCells));
        heads_.assign(columns_ * rows_, kEnd);
        inv_w_ = 1.0f / cell_w_;
        inv_h_ = 1.0f / cell_h_;
    }

    float cell_size() const { return std::min(cell_w_, cell_h_); }

    // How many cells `box` covers.
    std::size_t cover(const Box& box) const {
        return (column(box.max.x) - column(box.min.x) + 1) * (row(box.max.y) - row(box.min.y) + 1);
    }

    void add(const Box& box, std::uint32_t item) {
        for_cells(box, [&](std::size_t cell) {
            links_.push_back({item, heads_[cell]});
            heads_[cell] = static_cast<std::uint32_t>(links_.size() - 1);
            return false;
        });
    }

    // Calls `f` with each item listed in a cell `box` covers until it returns true.
    template <class F>
    bool any(const Box& box, F&& f) const {
        return for_cells(box, [&](std::size_t cell) {
            for (std::uint32_t l = heads_[cell]; l != kEnd; l = links_[l].next)
                if (f(links_[l].item)) return true;
            return false;
        });
    }

private:
    struct Link {
        std::uint32_t item;
        std::uint32_t next;
    };
    // The cell of a coordinate, clamped to the grid before the cut to a whole number (which is
    // then the floor); a NaN gives 0.
    static std::size_t cell(float v, std::size_t count) {
        if (!(v > 0.0f)) return 0;
        return static_cast<std::size_t>(std::min(v, static_cast<float>(count - 1)));
    }
    std::size_t column(float x) const { return cell((x - area_.min.x) * inv_w_, columns_); }
    std::size_t row(float y) const { return cell((y - area_.min.y) * inv_h_, rows_); }

    template <class F>
    bool for_cells(const Box& box, F&& f) const {
        const std::size_t c0 = column(box.min.x), c1 = column(box.max.x);
        const std::size_t r0 = row(box.min.y), r1 = row(box.max.y);
        for (std::size_t r = r0; r <= r1; ++r)
            for (std::size_t c = c0; c <= c1; ++c)
                if (f(r * columns_ + c)) return true;
        return false;
    }

    Box area_;
    float cell_w_;
    float cell_h_;
    float inv_w_ = 1.0f;
    float inv_h_ = 1.0f;
    std::size_t columns_ = 1;
    std::size_t rows_ = 1;
    std::vector<std::uint32_t> heads_;
    std::vector<Link> links_;
};

// The boxes taken so far.
class Taken {
public:
    explicit Taken(const Box& area) : cells_(area) {}
    void add(const Box& box) {
        if (!finite_box(box)) return;
        boxes_.push_back(box);
        cells_.add(box, static_cast<std::uint32_t>(boxes_.size() - 1));
    }
    // Whether `box` comes closer than kLabelGap to a box taken.
    bool crowds(const Box& box) const {
        const Box wide = grown(box, kLabelGap);
        return cells_.any(wide, [&](std::uint32_t i) { return meets(wide, boxes_[i]); });
    }

private:
    CellLists cells_;
    std::vector<Box> boxes_;
};

float distance2(const Box& box, Point a, Point b);
float distance2_to_box(Point p, const Box& b);

// The square of how far apart the box and the bounds of the segment from a to b are: at most the
// squared distance between the box and the segment.
inline float apart2(const Box& box, Point a, Point b) {
    const float dx = std::max(std::max(std::min(a.x, b.x) - box.max.x, box.min.x - std::max(a.x, b.x)), 0.0f);
    const float dy = std::max(std::max(std::min(a.y, b.y) - box.max.y, box.min.y - std::max(a.y, b.y)), 0.0f);
    return dx * dx + dy * dy;
}

// The curves near the area, for the question whether another curve comes nearer to a box than
// its own: listed in the cells by runs of up to kRun segments, or a segment at a time (a long one
// piece by piece) where a run spreads over more than kRunCells cells.
class CurveIndex {
public:
    CurveIndex(const Curves& curves, const Box& area) : curves_(curves), cells_(area) {
        const Box reach = grown(area, 64.0f);
        for (std::uint32_t c = 0; c < curves.count(); ++c) {
            const std::uint32_t end = curves.starts[c + 1];
            std::uint32_t i = curves.starts[c];
            while (i + 1 < end) {
                if (!finite(curves.points[i])) {
                    ++i;
                    continue;
                }
                // The run from point i: up to kRun segments of finite points.
                Box bounds{curves.points[i], curves.points[i]};
                std::uint32_t j = i;
                while (j + 1 < end && j - i < kRun && finite(curves.points[j + 1])) {
                    ++j;
                    const Point p = curves.points[j];
                    bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                              {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
                }
                if (j == i) {
                    ++i;
                    continue;
                }
                if (meets(grown(bounds, 0.5f), reach)) {
                    if (cells_.cover(bounds) <= kRunCells)
                        add_run(bounds, i, j - i, c);
                    else
                        for (std::uint32_t k = i; k < j; ++k) add_segment(k, c);
                }
                i = j;
            }
        }
    }

    // Whether `box` lies at least as near its own curve as any other (within kNearer).
    bool nearest_is_own(const Box& box, std::uint32_t own) const {
        if (own >= curves_.count()) return true;
        // The nearest of its points first (cheap), then the segments that may come nearer still.
        const std::uint32_t begin = curves_.starts[own];
        const std::uint32_t end = curves_.starts[own + 1];
        float own2 = std::numeric_limits<float>::infinity();
        for (std::uint32_t i = begin; i < end; ++i)
            if (finite(curves_.points[i])) own2 = std::min(own2, distance2_to_box(curves_.points[i], box));
        if (!std::isfinite(own2)) return true;
        for (std::uint32_t i = begin; i + 1 < end && own2 > 0.0f; ++i) {
            const Point a = curves_.points[i];
            const Point b = curves_.points[i + 1];
            if (finite(a) && finite(b) && apart2(box, a, b) < own2)
                own2 = std::min(own2, distance2(box, a, b));
        }
        const float d_own = std::sqrt(own2);
        if (d_own <= kNearer) return true;
        const float limit = d_own - kNearer;
        const float limit2 = limit * limit;
        return !cells_.any(grown(box, limit), [&](std::uint32_t r) {
            const Run& run = runs_[r];
            if (run.curve == own || apart2(box, run.bounds.min, run.bounds.max) >= limit2) return false;
            for (std::uint32_t k = run.first; k < run.first + run.segments; ++k) {
                const Point a = curves_.points[k], b = curves_.points[k + 1];
                if (apart2(box, a, b) < limit2 && distance2(box, a, b) < limit2) return true;
            }
            return false;
        });
    }

private:
    static constexpr std::uint32_t kRun = 8;
    static constexpr std::size_t kRunCells = 4;
    struct Run {
        Box bounds;
        std::uint32_t first;     // its first point in the curves' points
        std::uint32_t segments;  // from there on
        std::uint32_t curve;
    };

    void add_run(const Box& bounds, std::uint32_t first, std::uint32_t segments, std::uint32_t curve) {
        const auto index = static_cast<std::uint32_t>(runs_.size());
        runs_.push_back({bounds, first, segments, curve});
        cells_.add(bounds, index);
    }

    // Segment k of the points, a long one listed in the cells along it, piece by piece.
    void add_segment(std::uint32_t k, std::uint32_t curve) {
        const Point a = curves_.points[k], b = curves_.points[k + 1];
        const Box bounds{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        const auto index = static_cast<std::uint32_t>(runs_.size());
        runs_.push_back({bounds, k, 1, curve});
        const float piece = cells_.cell_size();
        const float length = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        if (length <= piece) {
            cells_.add(bounds, index);
            return;
        }
        const auto pieces = static_cast<std::uint32_t>(std::min(length / piece, 4095.0f)) + 1;
        for (std::uint32_t p = 0; p < pieces; ++p) {
            const float t0 = static_cast<float>(p) / static_cast<float>(pieces);
            const float t1 = static_cast<float>(p + 1) / static_cast<float>(pieces);
            const Point u{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0};
            const Point v{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
            cells_.add({{std::min(u.x, v.x), std::min(u.y, v.y)}, {std::max(u.x, v.x), std::max(u.y, v.y)}},
                       index);
        }
    }

    const Curves& curves_;
    CellLists cells_;
    std::vector<Run> runs_;
};

float distance2_to_segment(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float l2 = dx * dx + dy * dy;
    float t = l2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = p.x - (a.x + dx * t), ey = p.y - (a.y + dy * t);
    return ex * ex + ey * ey;
}

float distance2_to_box(Point p, const Box& b) {
    const float dx = std::max({b.min.x - p.x, 0.0f, p.x - b.max.x});
    const float dy = std::max({b.min.y - p.y, 0.0f, p.y - b.max.y});
    return dx * dx + dy * dy;
}

// Whether the segment from a to b crosses the box's edge or lies inside it.
bool segment_meets_box(Point a, Point b, const Box& box) {
    // Liang–Barsky clipping of the segment to the box.
    float t0 = 0.0f, t1 = 1.0f;
    const float d[2] = {b.x - a.x, b.y - a.y};
    const float lo[2] = {box.min.x - a.x, box.min.y - a.y};
    const float hi[2] = {box.max.x - a.x, box.max.y - a.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0.0f) {
            if (lo[axis] > 0.0f || hi[axis] < 0.0f) return false;
            continue;
        }
        float ta = lo[axis] / d[axis], tb = hi[axis] / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// The squared shortest distance between a box and a segment.
float distance2(const Box& box, Point a, Point b) {
    if (segment_meets_box(a, b, box)) return 0.0f;
    float d = std::min(distance2_to_box(a, box), distance2_to_box(b, box));
    for (const Point corner : {box.min, box.max, Point{box.min.x, box.max.y}, Point{box.max.x, box.min.y}})
        d = std::min(d, distance2_to_segment(corner, a, b));
    return d;
}

}  // namespace

std::optional<Point> move_inside(const Box& box, const Box& area) {
    if (box.max.x - box.min.x > area.max.x - area.min.x || box.max.y - box.min.y > area.max.y - area.min.y)
        return std::nullopt;
    Point move;
    if (box.min.x < area.min.x) move.x = area.min.x - box.min.x;
    if (box.max.x > area.max.x) move.x = area.max.x - box.max.x;
    if (box.min.y < area.min.y) move.y = area.min.y - box.min.y;
    if (box.max.y > area.max.y) move.y = area.max.y - box.max.y;
    return move;
}

float distance(const Box& box, Point a, Point b) { return std::sqrt(distance2(box, a, b)); }

std::vector<std::optional<Point>> place(std::span<const Candidate> candidates, Box area,
                                        std::span<const Box> obstacles, std::span<const Box> soft,
                                        const Curves* curves, const std::function<bool()>& keep_going) {
    std::vector<std::optional<Point>> moves(candidates.size());
    if (candidates.empty() || !finite_box(area) || !(area.max.x > area.min.x) || !(area.max.y > area.min.y))
        return moves;
    Taken taken(area);
    for (const Box& r : obstacles) taken.add(r);
    std::optional<CurveIndex> index;
    std::vector<std::uint32_t> order(candidates.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return candidates[a].rank < candidates[b].rank;
    });
    auto meets_soft = [&](const Box& box) {
        return std::any_of(soft.begin(), soft.end(), [&](const Box& s) { return meets(box, s); });
    };
    for (std::size_t n = 0; n < order.size(); ++n) {
        if (keep_going && n % kCandidatesPerCheck == kCandidatesPerCheck - 1 && !keep_going()) break;
        const std::uint32_t i = order[n];
        const Candidate& c = candidates[i];
        if (!finite_box(c.box)) continue;
        const bool near_own = curves && c.curve != kNoCurve && c.curve < curves->count();
        if (near_own && !index) index.emplace(*curves, area);
        std::uint8_t steps = 0;
        for (const Ray& r : c.rays) steps = std::max(steps, r.steps);
        std::optional<Point> under_soft;  // the first place clear of all but `soft`
        std::optional<Point> found;
        // The own place, then the k-th place of each ray, k = 1, 2, …
        auto try_place = [&](Point move) {
            Box box = moved(c.box, move);
            if (!inside(box, area)) {
                if (!c.shifts_inside) return false;
                const std::optional<Point> in = move_inside(box, area);
                if (!in) return false;
                move = plus(move, *in);
                box = moved(box, *in);
            }
            if (taken.crowds(box)) return false;
            if (near_own && !index->nearest_is_own(box, c.curve)) return false;
            if (meets_soft(box)) {
                if (!under_soft) under_soft = move;
                return false;
            }
            found = move;
            return true;
        };
        // A label past the edge moves in first and looks for its further places from there.
        Point base{};
        if (c.shifts_inside && !inside(c.box, area))
            if (const std::optional<Point> in = move_inside(c.box, area)) base = *in;
        auto on_ray = [&](const Ray& r, unsigned k) {
            return k <= r.steps && try_place(plus(base, times(r.step, static_cast<float>(k))));
        };
        if (try_place(base)) {
        } else if (c.rays_in_turn) {
            for (const Ray& r : c.rays)
                for (unsigned k = 1; k <= r.steps && !found; ++k)
                    if (on_ray(r, k)) break;
        } else {
            for (unsigned k = 1; k <= steps && !found; ++k)
                for (const Ray& r : c.rays)
                    if (on_ray(r, k)) break;
        }
        if (!found) found = under_soft;
        if (!found) continue;
        taken.add(moved(c.box, *found));
        moves[i] = found;
    }
    return moves;
}

}  // namespace qv::placement
