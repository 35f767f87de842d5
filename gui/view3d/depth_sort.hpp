#pragma once
// Painting without a depth buffer: solids are projected, back faces dropped, the rest shaded
// with one directional light and recorded with their depth; the records are then sorted
// farthest first and turned into flat shapes (triangle meshes and line segments) in painting
// order.

#include "gui/state/camera.hpp"
#include "gui/viewport3d/vec3.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace qv::viewport3d {

// All four bytes multiplied by `k` and rounded (halves away from zero), clamped to 0..255.
gui::Color scale_all(gui::Color c, double k);
// Red, green and blue multiplied by `k` and rounded; alpha kept.
gui::Color scale_rgb(gui::Color c, double k);

struct DepthTriangle {
    gui::Color color;
    std::array<ScreenPoint, 3> points;
};

struct DepthSegment {
    float width = 1.0f;
    gui::Color color;
    std::array<ScreenPoint, 2> points;
};

struct DepthPrimitive {
    double depth = 0.0;  // in front of the eye; larger is farther
    std::variant<DepthTriangle, DepthSegment> kind;
};

struct SolidStyle {
    float edge_width = 1.0f;
    gui::Color edge_color;
    gui::Color fill_color;
};

// One frame's records in the order they were added, with what converting solids needs.
struct PrimitiveCollector {
    OrbitCamera camera;
    ViewRect rect;
    Vec3 light;  // unit
    std::vector<DepthPrimitive> records;
    // Screen points are framebuffer pixels: a triangle whose bounds hold no pixel centre
    // (k + 0.5 on both axes, with a margin for the rasteriser's rounding) is not recorded.
    bool pixel_grid = false;
};

namespace detail {

// std::floor and std::ceil without the library call where the value passes through int64
// unchanged in its whole part; the results equal theirs (but for the sign of a zero).
inline double floor_of(double v) {
    if (!(std::abs(v) < 0x1p62)) return std::floor(v);
    const double t = static_cast<double>(static_cast<std::int64_t>(v));
    return t > v ? t - 1.0 : t;
}

inline double ceil_of(double v) {
    if (!(std::abs(v) < 0x1p62)) return std::ceil(v);
    const double t = static_cast<double>(static_cast<std::int64_t>(v));
    return t < v ? t + 1.0 : t;
}

// No whole k with lo ≤ k ≤ hi around the three coordinates, lo and hi the pixel-centre bounds.
inline bool no_centre_between(float p, float q, float r) {
    constexpr double kMargin = 1.0 / 64.0;
    const double lo = static_cast<double>(std::min(std::min(p, q), r)) - 0.5 - kMargin;
    const double hi = static_cast<double>(std::max(std::max(p, q), r)) - 0.5 + kMargin;
    return ceil_of(lo) > floor_of(hi);
}

}  // namespace detail

// Whether the triangle's bounding box holds no pixel centre, with a margin of 1/64 pixel.
inline bool misses_pixel_centres(ScreenPoint a, ScreenPoint b, ScreenPoint c) {
    return detail::no_centre_between(a.x, b.x, c.x) || detail::no_centre_between(a.y, b.y, c.y);
}

// The light from the viewer's upper left: normalise(0.66·f + 0.6·u − 0.45·r), or f when that
// has no usable length.
Vec3 light_direction(const OrbitCamera& camera);

// Lambert factor k·0.58 + 0.42 applied to the fill's red, green and blue.
gui::Color shade(gui::Color fill, Vec3 normal, Vec3 light);

// Appends the solid's front faces (when `draw_faces`; with `pixel_grid` only those that hold a
// pixel centre) and its edges pulled `edge_bias` metres
// towards the viewer (when `draw_edges`).
void push_solid(PrimitiveCollector& collector, std::span<const Triangle3> triangles,
                std::span<const Segment3> edges, const SolidStyle& style, bool draw_faces, bool draw_edges,
                double edge_bias);

// Appends one segment at the mean depth of its ends; nothing when it is not visible.
void push_segment(PrimitiveCollector& collector, Vec3 a, Vec3 b, float width, gui::Color color);

// One mesh shape; at most kMaxMeshVertices vertices so that 16-bit indices reach them all.
struct MeshShape {
    std::vector<gui::MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

struct LineShape {
    ScreenPoint a;
    ScreenPoint b;
    float width = 1.0f;
    gui::Color color;
};

using SortedShape = std::variant<MeshShape, LineShape>;

inline constexpr std::size_t kMaxMeshVertices = 65535;

// Sorts the records by depth, descending under the IEEE total order and stable, and turns them
// into shapes: every run of consecutive triangles is one mesh (split into chunks of at most
// kMaxMeshVertices vertices, in order), every segment one line. The collector is consumed.
std::vector<SortedShape> sort_primitives(PrimitiveCollector&& collector);

// Adds the shapes to the painter in order: a mesh per MeshShape, a line per LineShape.
void paint_shapes(const std::vector<SortedShape>& shapes, gui::Painter& painter);

// The IEEE 754 total order of depths, reversed, as an unsigned key: farther depths get smaller
// keys.
inline std::uint64_t farthest_first_key(double depth) {
    const auto i = std::bit_cast<std::int64_t>(depth);
    const auto ordered = i ^ static_cast<std::int64_t>(static_cast<std::uint64_t>(i >> 63) >> 1);
    return ~(static_cast<std::uint64_t>(ordered) ^ (std::uint64_t{1} << 63));
}
// Sorts the (key, record) pairs by key, ascending and stable; `spare` is the sort's other buffer.
void sort_depth_keys(std::vector<std::pair<std::uint64_t, std::uint32_t>>& keys,
                     std::vector<std::pair<std::uint64_t, std::uint32_t>>& spare);

// Buffers of the sort kept from frame to frame so that a frame allocates nothing new.
struct SortScratch {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys;   // sort key, record index
    std::vector<std::pair<std::uint64_t, std::uint32_t>> spare;  // the other buffer of the sort
    MeshShape mesh;
};

// The shapes of sorted records kept for painting again: the meshes share one vertex and one
// index buffer, and each mesh is painted after the lines before `line_end` of it.
struct SortedShapes {
    struct Mesh {
        std::uint32_t first_vertex = 0;
        std::uint32_t vertex_count = 0;
        std::uint32_t first_index = 0;
        std::uint32_t index_count = 0;
        std::uint32_t lines_before = 0;  // lines painted before this mesh, counted from the first
    };
    std::vector<gui::MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Mesh> meshes;
    std::vector<LineShape> lines;

    // Empties the shapes, keeping the buffers' capacity.
    void clear();
};

// Sorts the collector's records into `out` in the order and shapes of sort_primitives; the
// records are left empty with their capacity.
void sort_into(PrimitiveCollector& collector, SortScratch& scratch, SortedShapes& out);
// Adds the kept shapes to the painter in their order.
void paint_shapes(const SortedShapes& shapes, gui::Painter& painter);

// Sorts and paints the collector's records in the order and shapes of sort_primitives,
// without building the shape list.
void paint_sorted(PrimitiveCollector&& collector, gui::Painter& painter);
// The same with buffers kept by the caller; the collector's records are left empty with their
// capacity.
void paint_sorted(PrimitiveCollector& collector, gui::Painter& painter, SortScratch& scratch);

}  // namespace qv::viewport3d
