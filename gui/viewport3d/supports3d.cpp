/*
 * Builds the symbol of a support as oriented triangles, outline edges and polylines. The entry
 * point picks a shape from the restrained directions and then adds springs for positive finite
 * stiffnesses. Shapes are composed of boxes, plates and wheels laid out in a local frame at the
 * node, with dimensions as multiples of one size. Their faces all pass through a single routine
 * that fixes winding and normal, so the shape code need not care about corner order.
 */
#include "gui/viewport3d/supports3d.hpp"

#include "core/model/entities.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace qv::viewport3d {

// At angle 0, u is +x and v is -y, so growing v leads down from the node. The frame is left-handed
// (u × v = -z), which is why the winding of faces is settled in orient_triangle and not by corner
// order.
GlyphFrame GlyphFrame::at(Vec3 origin, double angle) {
    const double a = std::isfinite(angle) ? angle : 0.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return GlyphFrame{origin, {c, s, 0.0}, {s, -c, 0.0}, {0.0, 0.0, 1.0}};
}

Vec3 GlyphFrame::point(double p, double q, double r) const { return origin + p * u + q * v + r * z; }

namespace mesh {

// The normal may have any positive finite length and is scaled to unit here; a zero, NaN or
// infinite one drops the triangle. The points are swapped when their winding opposes the normal. A
// triangle of zero area has winding 0 and is still kept.
void orient_triangle(std::vector<Triangle3>& out, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 normal, Vec3 sort_point) {
    const double len2 = dot(normal, normal);
    const double len = std::sqrt(len2);
    if (!(len2 > 0.0) || !std::isfinite(len)) return;
    const Vec3 n = (1.0 / len) * normal;
    const double winding = dot(cross(p1 - p0, p2 - p0), n);
    if (!(winding >= 0.0)) std::swap(p1, p2);  // negative or NaN
    out.push_back({p0, p1, p2, n, sort_point});
}

}  // namespace mesh

namespace supports3d {
namespace {

// A planar quad as two triangles with its centre as sort point.
void quad(SupportGlyph& out, Vec3 c0, Vec3 c1, Vec3 c2, Vec3 c3, Vec3 normal) {
    // Both halves carry the centre of the whole quad, so sorting by this point ranks them alike.
    const Vec3 centre = 0.25 * (c0 + c1 + c2 + c3);
    mesh::orient_triangle(out.triangles, c0, c1, c2, normal, centre);
    mesh::orient_triangle(out.triangles, c0, c2, c3, normal, centre);
}

// Two end faces at ±z given by four (u, v) corners each, the four sides between them, and the
// twelve outline edges. `side_normals[i]` belongs to the side from corner i to corner i + 1.
void prism4(SupportGlyph& out, const GlyphFrame& f, const std::array<Vec2, 4>& corners, double hz,
            const std::array<Vec3, 4>& side_normals) {
    std::array<Vec3, 4> top;
    std::array<Vec3, 4> bottom;
    for (std::size_t i = 0; i < 4; ++i) {
        top[i] = f.point(corners[i].x, corners[i].y, hz);
        bottom[i] = f.point(corners[i].x, corners[i].y, -hz);
    }
    quad(out, top[0], top[1], top[2], top[3], f.z);
    quad(out, bottom[0], bottom[1], bottom[2], bottom[3], -f.z);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        // The corners run round the side, as quad() splits along the first-to-third diagonal; a
        // crossing order would make the two halves overlap.
        quad(out, top[i], top[j], bottom[j], bottom[i], side_normals[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        out.edges.push_back({top[i], top[j]});
        out.edges.push_back({bottom[i], bottom[j]});
        out.edges.push_back({top[i], bottom[i]});
    }
}

// Two stacked blocks: the first spans v from 0 to 0.22 s, the second from 0.22 s (0.34 - 0.12) to
// 0.46 s, so they touch without a gap.
void fixed_glyph(SupportGlyph& out, const GlyphFrame& f, double s) {
    box_mesh(out, f, 0.11 * s, 0.46 * s, 0.11 * s, 0.40 * s);
    box_mesh(out, f, 0.34 * s, 0.72 * s, 0.12 * s, 0.58 * s);
}

// The plate widens from v = 0.08 s to 0.84 s, exactly where the base begins (0.95 - 0.11).
// Changing one number means moving its neighbour.
void pin_glyph(SupportGlyph& out, const GlyphFrame& f, double s) {
    wheel_mesh(out, f, 0.0, 0.0, 0.16 * s, 0.44 * s);
    plate_mesh(out, f, 0.14 * s, 0.56 * s, 0.08 * s, 0.84 * s, 0.34 * s);
    box_mesh(out, f, 0.95 * s, 0.72 * s, 0.11 * s, 0.54 * s);
}

// The parts touch here too: plate down to 0.70 s, wheels from 0.70 s to 0.98 s, base from 0.98 s
// to 1.14 s.
void roller_glyph(SupportGlyph& out, const GlyphFrame& f, double s) {
    wheel_mesh(out, f, 0.0, 0.0, 0.15 * s, 0.42 * s);
    plate_mesh(out, f, 0.14 * s, 0.52 * s, 0.08 * s, 0.70 * s, 0.32 * s);
    wheel_mesh(out, f, -0.28 * s, 0.84 * s, 0.14 * s, 0.38 * s);
    wheel_mesh(out, f, 0.28 * s, 0.84 * s, 0.14 * s, 0.38 * s);
    box_mesh(out, f, 1.06 * s, 0.72 * s, 0.08 * s, 0.52 * s);
}

bool is_spring(double k) { return k > 0.0 && std::isfinite(k); }

}  // namespace

// c is the centre along v and the other sizes are half extents. The side normals must follow the
// corner order, starting with the side at c - hv.
void box_mesh(SupportGlyph& out, const GlyphFrame& f, double c, double hu, double hv, double hz) {
    prism4(out, f, {Vec2{-hu, c - hv}, Vec2{hu, c - hv}, Vec2{hu, c + hv}, Vec2{-hu, c + hv}}, hz,
           {-f.v, f.u, f.v, -f.u});
}

// A trapezoid with half width a at v = c and b at v = d. The slanted side runs along (b - a, d -
// c), so (d - c, a - b) is perpendicular to it: for the pin plate that is (0.76, -0.42) times s.
// It is not of unit length, which orient_triangle takes care of.
void plate_mesh(SupportGlyph& out, const GlyphFrame& f, double a, double b, double c, double d, double e) {
    prism4(out, f, {Vec2{-a, c}, Vec2{a, c}, Vec2{b, d}, Vec2{-b, d}}, e,
           {-f.v, (d - c) * f.u + (a - b) * f.v, f.v, -(d - c) * f.u + (a - b) * f.v});
}

void wheel_mesh(SupportGlyph& out, const GlyphFrame& f, double p, double q, double r, double hz) {
    constexpr int kSides = 12;
    const auto ring = [&](int k, double z) {
        const double th = k * 30.0 * std::numbers::pi / 180.0;
        return f.point(p + r * std::cos(th), q + r * std::sin(th), z);
    };
    const Vec3 top_centre = f.point(p, q, hz);
    const Vec3 bottom_centre = f.point(p, q, -hz);
    for (int k = 0; k < kSides; ++k) {
        // Each of the 12 sides is flat and uses the direction halfway between its corners, 15° for
        // the first.
        const double mid = (k + 0.5) * 30.0 * std::numbers::pi / 180.0;
        const Vec3 t0 = ring(k, hz);
        const Vec3 t1 = ring(k + 1, hz);
        const Vec3 b0 = ring(k, -hz);
        const Vec3 b1 = ring(k + 1, -hz);
        quad(out, t0, t1, b1, b0, std::cos(mid) * f.u + std::sin(mid) * f.v);
        // The cap is a fan whose triangles all take the cap centre as sort point, so the disc is
        // ranked as one face.
        mesh::orient_triangle(out.triangles, top_centre, t0, t1, f.z, top_centre);
        mesh::orient_triangle(out.triangles, bottom_centre, b0, b1, -f.z, bottom_centre);
        out.edges.push_back({t0, t1});
        out.edges.push_back({b0, b1});
    }
}

void spring_glyph(SupportGlyph& out, const GlyphFrame& f, Vec3 d, Vec3 e, double size) {
    const double len = 0.93 * size;
    const double lead = 0.14 * len;
    const double r = 0.14 * size;
    const Vec3 start = f.origin + (0.16 * size) * d;
    std::vector<Vec3> points{f.origin, start + lead * d};
    // 33 points over four turns make steps of 45°. The coil fills what the two straight leads
    // leave: for size 1, 0.93 - 2 · 0.1302 = 0.6696.
    for (int i = 0; i <= 32; ++i) {
        const double t = i / 32.0;
        const double th = 4.0 * 2.0 * std::numbers::pi * t;  // four turns
        points.push_back(start + (lead + t * (len - 2 * lead)) * d + (r * std::cos(th)) * e +
                         (r * std::sin(th)) * f.z);
    }
    points.push_back(start + len * d);
    for (std::size_t i = 1; i < points.size(); ++i) out.lines.push_back({points[i - 1], points[i]});
}

// The radius grows from 0.18 to 0.52 size over 540°, in steps of 15°. The minus before v makes the
// curve run counter-clockwise seen from +z.
std::array<Vec3, 37> spiral_points(const GlyphFrame& f, double size) {
    std::array<Vec3, 37> points;
    for (int i = 0; i <= 36; ++i) {
        const double t = i / 36.0;
        const double th = 1.5 * 2.0 * std::numbers::pi * t;  // one and a half turns
        const double rho = (0.18 + 0.34 * t) * size;
        points[static_cast<std::size_t>(i)] =
            f.origin + (rho * std::cos(th)) * f.u - (rho * std::sin(th)) * f.v;
    }
    return points;
}

SupportGlyph glyph(const Support& support, Vec3 position, double size) {
    SupportGlyph out;
    const double s = size;
    if (!(s > 0.0 && std::isfinite(s)) || !is_finite(position)) return out;
    const GlyphFrame f = GlyphFrame::at(position, support.angle);
    // Replaced before the subtraction below: an infinite angle would stay infinite, at() would
    // turn it into 0, and the turned frame would coincide with f.
    const double angle = std::isfinite(support.angle) ? support.angle : 0.0;
    // Turning by -90° makes this frame's v equal to -f.u, so shapes that extend along v extend
    // along -u instead.
    const GlyphFrame turned = GlyphFrame::at(position, angle - std::numbers::pi / 2);

    const bool ux = support.ux;
    const bool uy = support.uy;
    const bool rz = support.rz;
    // The cases are exclusive. The last one takes rz whenever ux and uy are not both set, and
    // draws a block centred on the node.
    if (ux && uy && rz) {
        fixed_glyph(out, f, s);
    } else if (ux && uy) {
        pin_glyph(out, f, s);
    } else if (uy && !ux && !rz) {
        roller_glyph(out, f, s);
    } else if (ux && !uy && !rz) {
        roller_glyph(out, turned, s);  // base on the −u side
    } else if (rz) {
        box_mesh(out, f, 0.0, 0.28 * s, 0.28 * s, 0.28 * s);
    }

    // Springs are added on top of whatever was drawn above, each on its own. This one runs along
    // -u, so its base uses the turned frame.
    if (is_spring(support.kx)) {
        spring_glyph(out, f, -f.u, f.v, s);
        box_mesh(out, turned, 1.15 * s, 0.36 * s, 0.06 * s, 0.36 * s);
    }
    if (is_spring(support.ky)) {
        spring_glyph(out, f, f.v, f.u, s);
        box_mesh(out, f, 1.15 * s, 0.36 * s, 0.06 * s, 0.36 * s);
    }
    if (is_spring(support.krz)) {
        const auto points = spiral_points(f, s);
        for (std::size_t i = 1; i < points.size(); ++i) {
            out.lines.push_back({points[i - 1], points[i]});
        }
    }
    return out;
}

}  // namespace supports3d
}  // namespace qv::viewport3d
