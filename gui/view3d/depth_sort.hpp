#pragma once
// Painting without a depth buffer: solids are projected, back faces dropped, the rest shaded
// with one directional light and recorded with their depth; the records are then sorted
// farthest first and turned into flat shapes (triangle meshes and line segments) in painting
// order.

#include "gui/view3d/camera.hpp"
#include "gui/viewport3d/vec3.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace qv::viewport3d {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

// All four bytes multiplied by `k` and rounded (halves away from zero), clamped to 0..255.
Rgba scale_all(Rgba c, double k);
// Red, green and blue multiplied by `k` and rounded; alpha kept.
Rgba scale_rgb(Rgba c, double k);

struct DepthTriangle {
    Rgba color;
    std::array<ScreenPoint, 3> points;
};

struct DepthSegment {
    float width = 1.0f;
    Rgba color;
    std::array<ScreenPoint, 2> points;
};

struct DepthPrimitive {
    double depth = 0.0;  // in front of the eye; larger is farther
    std::variant<DepthTriangle, DepthSegment> kind;
};

struct SolidStyle {
    float edge_width = 1.0f;
    Rgba edge_color;
    Rgba fill_color;
};

// One frame's records in the order they were added, with what converting solids needs.
struct PrimitiveCollector {
    OrbitCamera camera;
    ViewRect rect;
    Vec3 light;  // unit
    std::vector<DepthPrimitive> records;
};

// The light from the viewer's upper left: normalise(0.66·f + 0.6·u − 0.45·r), or f when that
// has no usable length.
Vec3 light_direction(const OrbitCamera& camera);

// Lambert factor k·0.58 + 0.42 applied to the fill's red, green and blue.
Rgba shade(Rgba fill, Vec3 normal, Vec3 light);

// Appends the solid's front faces (when `draw_faces`) and its edges pulled `edge_bias` metres
// towards the viewer (when `draw_edges`).
void push_solid(PrimitiveCollector& collector, std::span<const Triangle3> triangles,
                std::span<const Segment3> edges, const SolidStyle& style, bool draw_faces, bool draw_edges,
                double edge_bias);

// Appends one segment at the mean depth of its ends; nothing when it is not visible.
void push_segment(PrimitiveCollector& collector, Vec3 a, Vec3 b, float width, Rgba color);

struct MeshVertex {
    ScreenPoint pos;
    Rgba color;
};

// One mesh shape; at most kMaxMeshVertices vertices so that 16-bit indices reach them all.
struct MeshShape {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

struct LineShape {
    ScreenPoint a;
    ScreenPoint b;
    float width = 1.0f;
    Rgba color;
};

using SortedShape = std::variant<MeshShape, LineShape>;

inline constexpr std::size_t kMaxMeshVertices = 65535;

// Sorts the records by depth, descending under the IEEE total order and stable, and turns them
// into shapes: every run of consecutive triangles is one mesh (split into chunks of at most
// kMaxMeshVertices vertices, in order), every segment one line. The collector is consumed.
std::vector<SortedShape> sort_primitives(PrimitiveCollector&& collector);

}  // namespace qv::viewport3d
