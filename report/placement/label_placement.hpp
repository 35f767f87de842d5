#pragma once
// Where the labels of one picture go: the canvas frame and the SVG drawings (and with them the
// report figures) propose their texts as boxes, and `place` gives each its place in one pass, by
// rank: at the first of its places (its own, then along its rays, the nearer ones first) whose
// box lies inside the area, keeps a gap of kLabelGap to the boxes placed before and to the
// obstacles, and, for a value of a diagram, lies nearer its own curve than any other. A label
// with no such place is left out.
//
// Screen or page points: x to the right, y downwards, in px.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qv::placement {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

struct Box {
    Point min;
    Point max;
};

// The order in which labels get their places: a lower rank first; within one rank, the order
// proposed.
enum class Rank : std::uint8_t {
    Emphasised = 0,      // the selected or hovered object's, and what a tool shows
    DiagramExtreme = 1,  // the largest and the smallest value of the diagram shown
    MemberPeak = 2,      // the value of largest magnitude on each member
    Reaction = 3,
    Load = 4,
    Diagram = 5,  // the other values of a diagram
    Node = 6,
    Member = 7,
    Dimension = 8,
    Decoration = 9,  // the axis letters and the grid-origin mark: they give way first
};

// The largest and the smallest value of a diagram over the members drawn: the values whose
// labels rank DiagramExtreme.
struct DiagramExtremes {
    double largest = 0.0;
    double smallest = 0.0;
    void add(double v) {
        if (!std::isfinite(v)) return;
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    // A positive value equal to the largest, or a negative one equal to the smallest (to
    // rounding: the same value found at a member's end and among its extremes).
    bool is_extreme(double v) const {
        return (v > 0.0 && std::fabs(v - largest) <= 1e-12 * largest) ||
               (v < 0.0 && std::fabs(v - smallest) <= -1e-12 * smallest);
    }
};

// Further places along a line: the box moved by `step` × k, k = 1 … `steps`.
struct Ray {
    Point step;
    std::uint8_t steps = 0;
};

inline constexpr std::size_t kRays = 4;
inline constexpr std::uint32_t kNoCurve = ~std::uint32_t{0};
// The least room between two placed labels, and between a label and an obstacle (px).
inline constexpr float kLabelGap = 2.0f;

struct Candidate {
    Box box;  // what it covers at its own place
    std::array<Ray, kRays> rays{};
    Rank rank = Rank::Load;
    // Moved in at the area's edge rather than left out (when it fits).
    bool shifts_inside = true;
    // The curve of the diagram it gives a value of (an index into the `Curves`), or kNoCurve.
    std::uint32_t curve = kNoCurve;
    // Its rays tried one after the other, each to its end, rather than the k-th place of each
    // before the k + 1-th of any.
    bool rays_in_turn = false;
};

// The curves of the diagrams shown, each a polyline: curve i runs through the points
// `points[starts[i]]` up to `points[starts[i + 1]]` (exclusive).
struct Curves {
    std::vector<Point> points;
    std::vector<std::uint32_t> starts{0};

    std::uint32_t count() const { return static_cast<std::uint32_t>(starts.size() - 1); }
    // Adds a curve and returns its index; the points are given by `add_point` before the next
    // call of `end_curve`.
    void add_point(Point p) { points.push_back(p); }
    std::uint32_t end_curve() {
        starts.push_back(static_cast<std::uint32_t>(points.size()));
        return count() - 1;
    }
    void clear() {
        points.clear();
        starts.assign(1, 0);
    }
};

// Where each candidate goes: its move from its own place, or none when it is left out. A box
// that runs past `area` is first moved inside it (when `shifts_inside` and it fits), else that
// place is not taken; a label whose own place runs past takes its further places from where it
// moved in. `obstacles` are taken before any label. A place that meets a box
// of `soft` (a decoration drawn under the labels, such as the axis arrows) is taken only when the
// label has no place clear of them. Boxes with a corner that is not finite are left out.
// `keep_going`, when set, is asked every kCandidatesPerCheck labels whether to go on; once it
// says no, the labels not yet placed are left out.
std::vector<std::optional<Point>> place(std::span<const Candidate> candidates, Box area,
                                        std::span<const Box> obstacles, std::span<const Box> soft = {},
                                        const Curves* curves = nullptr,
                                        const std::function<bool()>& keep_going = {});
inline constexpr std::size_t kCandidatesPerCheck = 256;

// The move that brings `box` inside `area`, when it fits.
std::optional<Point> move_inside(const Box& box, const Box& area);

// The shortest distance between a box and a segment; 0 where they meet.
float distance(const Box& box, Point a, Point b);

}  // namespace qv::placement
