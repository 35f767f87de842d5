#pragma once
// Solid symbols of supports in the 3D view: fixed block, pin, roller, rotation block and
// springs, as world-space triangles, outline edges and spring lines. Sizes are multiples of
// the glyph size the painter chooses; colours and shading are the painter's.

#include "gui/viewport3d/vec3.hpp"

#include <array>
#include <vector>

namespace qv {
struct Support;
}

namespace qv::viewport3d {

// The support's local axes; a point (p, q, r) of the frame is origin + p·u + q·v + r·z.
struct GlyphFrame {
    Vec3 origin;
    Vec3 u;  // (cos a, sin a, 0)
    Vec3 v;  // (sin a, −cos a, 0): "down" into the support for a = 0
    Vec3 z{0.0, 0.0, 1.0};

    static GlyphFrame at(Vec3 origin, double angle);  // a non-finite angle counts as 0
    Vec3 point(double p, double q, double r) const;
};

struct SupportGlyph {
    std::vector<Triangle3> triangles;
    std::vector<Segment3> edges;  // outlines of the solid pieces
    std::vector<Segment3> lines;  // spring lines
};

namespace mesh {
// Appends the triangle wound counter-clockwise seen from the side `normal` points to; nothing
// when the normal has no usable length.
void orient_triangle(std::vector<Triangle3>& out, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 normal, Vec3 sort_point);
}  // namespace mesh

namespace supports3d {

// Symbol of one support at `position` with glyph size `size` (m); empty when the size is not
// positive and finite or the position is not finite.
SupportGlyph glyph(const Support& support, Vec3 position, double size);

// Building blocks, appending to `out` in frame `f` (all lengths in m).
// Box centred at (0, c, 0) with half sizes hu, hv, hz: 12 triangles, 12 edges.
void box_mesh(SupportGlyph& out, const GlyphFrame& f, double c, double hu, double hv, double hz);
// Trapezoidal prism with (u, v) corners (−a, c), (a, c), (b, d), (−b, d), from −e to e along z.
void plate_mesh(SupportGlyph& out, const GlyphFrame& f, double a, double b, double c, double d, double e);
// 12-sided cylinder about the z line through (p, q, 0), radius r, from −hz to hz: 48
// triangles, 24 edges.
void wheel_mesh(SupportGlyph& out, const GlyphFrame& f, double p, double q, double r, double hz);
// Helical spring line from the origin along unit `direction`, coiling towards `side` and z.
void spring_glyph(SupportGlyph& out, const GlyphFrame& f, Vec3 direction, Vec3 side, double size);
// The 37 points of the rotational spring.
std::array<Vec3, 37> spiral_points(const GlyphFrame& f, double size);

}  // namespace supports3d
}  // namespace qv::viewport3d
