#pragma once
// The 2D painter every canvas, preview and 3D painter draws through. Screen points are 32-bit
// floats with y downwards; colours are premultiplied 8-bit RGBA. The ImGui painter draws into a
// window's draw list; the recording painter keeps the calls for tests.

#include "gui/shell/color.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::gui {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect from_min_size(Vec2 min, Vec2 size) { return {min, min + size}; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // The common part; empty (max < min) when they do not meet.
    Rect intersect(const Rect& other) const;
    constexpr bool is_empty() const { return !(max.x > min.x) || !(max.y > min.y); }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Stroke {
    float width = 1.0f;
    Color color;
    friend constexpr bool operator==(const Stroke&, const Stroke&) = default;
};

// Text anchor alignment: horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 centre, 2 bottom.
struct Align {
    std::uint8_t h = 0;
    std::uint8_t v = 0;
    friend constexpr bool operator==(Align, Align) = default;
};

struct TextStyle {
    float size = 13.0f;  // font size in points
    Color color;
    Align align;
    // Lines wrap at this width (points); infinity or a value <= 0 does not wrap.
    float wrap_width = std::numeric_limits<float>::infinity();
    // Turned by −π/2: the text reads from bottom to top. Turned texts do not wrap.
    bool rotated = false;
    friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Where a text of laid-out `size` lands for an anchor and alignment: the screen rectangle it
// covers. A rotated text covers `size` with width and height exchanged.
Rect aligned_text_rect(Vec2 anchor, Vec2 size, Align align, bool rotated);

// The part of the segment from `a` to `b` that lies in `clip`, as the fractions [t0, t1] of the
// way from `a` (worked out in double precision, so that a far-off end keeps the direction);
// none when it misses `clip`, has an end that is not finite, or `clip` is empty.
std::optional<std::pair<double, double>> clipped_span(Vec2 a, Vec2 b, Rect clip);
// The point the fraction `t` of the way from `a` to `b` (in double precision; `a` and `b`
// themselves at 0 and 1).
Vec2 point_along(Vec2 a, Vec2 b, double t);
// That part as its two end points.
std::optional<std::pair<Vec2, Vec2>> clip_segment(Vec2 a, Vec2 b, Rect clip);
// The convex polygon cut to `clip` (its corners in order); empty when nothing of it is inside or
// a corner is not finite.
std::vector<Vec2> clip_convex_polygon(std::span<const Vec2> points, Rect clip);

// Everywhere, for dashes drawn without a view.
inline constexpr Rect kUnbounded{
    {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()},
    {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()}};
// A segment's visible part with more dashes than this is drawn solid.
inline constexpr double kMaxDashesPerSegment = 4096.0;

// The pieces of a dashed polyline inside `clip`: dash and gap lengths run on across the corners
// and across what lies outside `clip`, which gives no pieces. A dash or gap that is not positive
// and finite gives each segment's part inside `clip` as one solid run, as does a part that would
// hold more than kMaxDashesPerSegment dashes; segments of zero length or with an end that is not
// finite give nothing. For any finite points the dashes are counted in whole periods from where
// a segment enters `clip`, so their number is bounded by the visible length and their lengths do
// not depend on how far the points lie; the pattern is where the same line drawn without `clip`
// has it (exactly for lines along a screen axis, otherwise to the rounding of the distance to
// the far end in double precision).
std::vector<std::pair<Vec2, Vec2>> dash_segments(std::span<const Vec2> points, float dash, float gap,
                                                 Rect clip = kUnbounded);

// One vertex of a triangle mesh.
struct MeshVertex {
    Vec2 pos;
    Color color;
    friend constexpr bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

// What a painter drew between begin_keeping and end_keeping, to be drawn again unchanged by a
// painter of the same kind in a later frame.
class KeptDrawing {
public:
    virtual ~KeptDrawing() = default;
};

class Painter {
public:
    virtual ~Painter() = default;

    // Starts keeping what is drawn until end_keeping (not nested); false when this painter keeps
    // nothing.
    virtual bool begin_keeping() { return false; }
    // What was drawn since begin_keeping; none when it cannot be drawn again as it was.
    virtual std::unique_ptr<KeptDrawing> end_keeping() { return nullptr; }
    // Draws `kept` again, the same as the calls that drew it did; false, drawing nothing, when
    // it cannot here (another painter kind, another font atlas, clip or style).
    virtual bool draw_kept(const KeptDrawing& kept) {
        (void)kept;
        return false;
    }

    // A layer for what is drawn later beneath what is drawn from here on (the canvas's axis
    // letters, placed only once every label is in): reserve_underlay marks its place, what is
    // drawn between begin_underlay and end_underlay lands there, under everything drawn since the
    // mark, and end_underlay lets the mark go. One at a time; keeping does not run across
    // reserve_underlay, begin_underlay or end_underlay (what it kept is dropped). A painter
    // without layers, and begin_underlay without a mark, draw in place.
    virtual void reserve_underlay() {}
    virtual void begin_underlay() {}
    virtual void end_underlay() {}

    virtual void line(Vec2 a, Vec2 b, Stroke stroke) = 0;
    // A dashed polyline (two points make a dashed line).
    virtual void dashed_polyline(std::span<const Vec2> points, Stroke stroke, float dash, float gap) = 0;
    void dashed_line(Vec2 a, Vec2 b, Stroke stroke, float dash, float gap) {
        const Vec2 points[2] = {a, b};
        dashed_polyline(points, stroke, dash, gap);
    }
    virtual void polyline(std::span<const Vec2> points, Stroke stroke, bool closed = false) = 0;
    virtual void circle_filled(Vec2 center, float radius, Color fill) = 0;
    // Filled circles where a crowded frame asks for the look only: each may differ from
    // circle_filled's by a small part of a pixel's coverage at its fringe (the toolkit painter
    // draws small ones from pre-drawn tiles). By default circle_filled of each.
    virtual void dots(std::span<const Vec2> centers, float radius, Color fill) {
        for (const Vec2 c : centers) circle_filled(c, radius, fill);
    }
    // An open polyline where a crowded frame asks for the look only: where a sharp turn folds the
    // join, its fringe may be shaded otherwise than polyline's (the toolkit painter draws a 1.5-px
    // one as one textured strip, two vertices a point, as the toolkit draws its whole widths).
    // By default polyline.
    virtual void crowded_polyline(std::span<const Vec2> points, Stroke stroke) {
        polyline(points, stroke, false);
    }
    virtual void circle_stroke(Vec2 center, float radius, Stroke stroke) = 0;
    // Rectangles with a corner radius; `stroke` of width 0 or a transparent colour draws no border.
    virtual void rect(Rect rect, float corner_radius, Color fill, Stroke stroke) = 0;
    // A convex polygon filled, then outlined unless the stroke is empty.
    virtual void convex_polygon(std::span<const Vec2> points, Color fill, Stroke stroke) = 0;
    virtual void triangle_filled(Vec2 a, Vec2 b, Vec2 c, Color fill) = 0;
    // Triangles of one colour, three corners each (a trailing incomplete one is skipped): the
    // same as triangle_filled of each, in order.
    virtual void triangles_filled(std::span<const Vec2> corners, Color fill) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            triangle_filled(corners[i], corners[i + 1], corners[i + 2], fill);
    }
    // Triangles with per-vertex colours, three 16-bit indices each, drawn as one shape without
    // anti-aliased fringes. At most 65,536 vertices; indices that do not name a vertex and a
    // trailing incomplete triangle are skipped.
    virtual void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) = 0;
    // The laid-out size of a text (before rotation), as `text` would lay it out.
    virtual Vec2 measure_text(std::string_view text, float size, float wrap_width) = 0;
    // Draws a text at an anchor; returns the screen rectangle it covers.
    virtual Rect text(Vec2 anchor, std::string_view text, const TextStyle& style) = 0;
    // Clipping: the rectangle is intersected with the current clip until the matching pop.
    virtual void push_clip(Rect rect) = 0;
    virtual void pop_clip() = 0;
    virtual Rect clip_rect() const = 0;
};

// `text` when it measures at most `width` at `size`, else its longest start that does together
// with "…"; "…" alone when not even one letter fits.
std::string shortened_text(Painter& painter, std::string_view text, float size, float width);

}  // namespace qv::gui
