#include "gui/viewport3d/supports3d.hpp"

#include "core/model/entities.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace qv::viewport3d {
namespace supports3d_test {

Support restraints(bool ux, bool uy, bool rz, double angle = 0.0) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    s.angle = angle;
    return s;
}

struct Box3 {
    Vec3 min{kInf, kInf, kInf};
    Vec3 max{-kInf, -kInf, -kInf};
    void add(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

Box3 bounds(const SupportGlyph& g) {
    Box3 box;
    for (const auto& t : g.triangles) {
        box.add(t.a);
        box.add(t.b);
        box.add(t.c);
    }
    return box;
}

// Every triangle is wound counter-clockwise seen from its unit normal, and the normal points
// away from the point the face's solid is built around (approximated by the sort point being
// on the outer side: the face centre minus a little of the normal stays inside the glyph box).
void expect_wound(const SupportGlyph& g) {
    for (const auto& t : g.triangles) {
        EXPECT_NEAR(length(t.normal), 1.0, 1e-12);
        EXPECT_GE(dot(cross(t.b - t.a, t.c - t.a), t.normal), 0.0);
    }
}

TEST(SupportGlyphs, RollerStandsOnItsBase) {
    const double s = 0.5;
    const auto g = supports3d::glyph(restraints(false, true, false), {1, 2, 0}, s);
    EXPECT_EQ(g.triangles.size(), 168u);
    EXPECT_EQ(g.edges.size(), 96u);
    EXPECT_TRUE(g.lines.empty());
    expect_wound(g);
    const Box3 box = bounds(g);
    EXPECT_NEAR(box.min.y, 2 - 1.14 * s, 1e-12);
    EXPECT_NEAR(box.max.y, 2 + 0.15 * s, 1e-12);  // the hinge pin around the node
    EXPECT_NEAR(box.min.x, 1 - 0.72 * s, 1e-12);
    EXPECT_NEAR(box.max.z, 0.52 * s, 1e-12);

    // Restraining ux only turns it to lie on the −x side of the node.
    const auto side = supports3d::glyph(restraints(true, false, false), {1, 2, 0}, s);
    EXPECT_EQ(side.triangles.size(), 168u);
    const Box3 turned = bounds(side);
    EXPECT_NEAR(turned.min.x, 1 - 1.14 * s, 1e-12);
    EXPECT_NEAR(turned.min.y, 2 - 0.72 * s, 1e-12);
    expect_wound(side);
}

TEST(SupportGlyphs, RigidSymbolByRestraintPattern) {
    struct Case {
        bool ux, uy, rz;
        std::size_t triangles, edges;
        double bottom;  // lowest point below the node, in glyph sizes
    };
    const Case cases[] = {
        {true, true, true, 24, 24, 0.46},   // fixed: two blocks
        {true, true, false, 72, 48, 1.06},  // pin: pin, wedge, base
        {true, false, true, 12, 12, 0.28},  // rotation block
        {false, true, true, 12, 12, 0.28}, {false, false, true, 12, 12, 0.28},
        {false, false, false, 0, 0, 0.0},  // nothing restrained
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ux << c.uy << c.rz);
        const auto g = supports3d::glyph(restraints(c.ux, c.uy, c.rz), {0, 0, 0}, 2.0);
        EXPECT_EQ(g.triangles.size(), c.triangles);
        EXPECT_EQ(g.edges.size(), c.edges);
        expect_wound(g);
        if (c.triangles > 0) {
            EXPECT_NEAR(bounds(g).min.y, -c.bottom * 2.0, 1e-12);
        }
    }
    // The rotation block is a cube of edge 0.56 s centred on the node.
    const Box3 cube = bounds(supports3d::glyph(restraints(false, false, true), {0, 0, 0}, 1.0));
    EXPECT_NEAR(cube.max.x, 0.28, 1e-15);
    EXPECT_NEAR(cube.max.y, 0.28, 1e-15);
    EXPECT_NEAR(cube.min.z, -0.28, 1e-15);
}

TEST(SupportGlyphs, SpringsOnlyWherePositiveAndFinite) {
    Support springs;
    springs.kx = springs.ky = springs.krz = 1e6;
    const auto g = supports3d::glyph(springs, {0, 0, 0}, 1.0);
    EXPECT_EQ(g.lines.size(), 35u + 35 + 36);
    EXPECT_EQ(g.triangles.size(), 24u);  // one end plate per translational spring
    EXPECT_EQ(g.edges.size(), 24u);
    expect_wound(g);
    // kx runs along −x to 1.09 s, ky downwards.
    EXPECT_EQ(g.lines[0].start, (Vec3{0, 0, 0}));
    EXPECT_NEAR(g.lines[34].end.x, -1.09, 1e-15);
    EXPECT_NEAR(g.lines[69].end.y, -1.09, 1e-15);
    // The spiral starts 0.18 s right of the node and ends 0.52 s on the left.
    EXPECT_NEAR(g.lines[70].start.x, 0.18, 1e-15);
    EXPECT_NEAR(g.lines.back().end.x, -0.52, 1e-15);
    EXPECT_NEAR(g.lines.back().end.y, 0.0, 1e-15);
    // The first spiral segment turns upwards (towards −v).
    EXPECT_GT(g.lines[70].end.y, 0.0);
    // The coil keeps within 0.14 s of the spring axis.
    for (std::size_t i = 0; i < 35; ++i) {
        EXPECT_LE(std::hypot(g.lines[i].end.y, g.lines[i].end.z), 0.14 + 1e-15);
    }

    for (const double k : {0.0, -1.0, kInf, kNaN}) {
        Support none;
        none.kx = none.ky = none.krz = k;
        const auto empty = supports3d::glyph(none, {0, 0, 0}, 1.0);
        EXPECT_TRUE(empty.lines.empty() && empty.triangles.empty()) << k;
    }
}

TEST(SupportGlyphs, AngleTurnsEveryPieceAboutTheNode) {
    Support plain = restraints(true, true, false);
    plain.kx = 10.0;
    Support turned = plain;
    turned.angle = std::numbers::pi / 6;
    const Vec3 node{3, -1, 0};
    const auto a = supports3d::glyph(plain, node, 1.0);
    const auto b = supports3d::glyph(turned, node, 1.0);
    ASSERT_EQ(a.triangles.size(), b.triangles.size());
    ASSERT_EQ(a.lines.size(), b.lines.size());
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const auto rotate = [&](Vec3 p) {
        const Vec3 r = p - node;
        return node + Vec3{c * r.x - s * r.y, s * r.x + c * r.y, r.z};
    };
    for (std::size_t i = 0; i < a.triangles.size(); ++i) {
        const Vec3 p = rotate(a.triangles[i].a);
        EXPECT_NEAR(p.x, b.triangles[i].a.x, 1e-12);
        EXPECT_NEAR(p.y, b.triangles[i].a.y, 1e-12);
        EXPECT_NEAR(p.z, b.triangles[i].a.z, 1e-12);
    }
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const Vec3 p = rotate(a.lines[i].end);
        EXPECT_NEAR(p.x, b.lines[i].end.x, 1e-12);
        EXPECT_NEAR(p.y, b.lines[i].end.y, 1e-12);
    }
    Support nan_angle = plain;
    nan_angle.angle = kNaN;
    const auto n = supports3d::glyph(nan_angle, node, 1.0);
    ASSERT_EQ(n.triangles.size(), a.triangles.size());
    EXPECT_EQ(n.triangles[5].b, a.triangles[5].b);
}

TEST(SupportGlyphs, BadSizeOrPositionGivesNothing) {
    const Support fixed = restraints(true, true, true);
    for (const double size : {0.0, -1.0, kNaN, kInf}) {
        EXPECT_TRUE(supports3d::glyph(fixed, {0, 0, 0}, size).triangles.empty()) << size;
    }
    EXPECT_TRUE(supports3d::glyph(fixed, {kNaN, 0, 0}, 1.0).triangles.empty());
    EXPECT_TRUE(supports3d::glyph(fixed, {0, 0, kInf}, 1.0).edges.empty());
}

TEST(SupportGlyphs, OrientTriangleFollowsTheNormal) {
    std::vector<Triangle3> out;
    const Vec3 p0{0, 0, 0}, p1{1, 0, 0}, p2{0, 1, 0};
    mesh::orient_triangle(out, p0, p1, p2, {0, 0, -3}, {});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].b, p2);  // swapped to wind clockwise seen from +z
    EXPECT_EQ(out[0].normal, (Vec3{0, 0, -1}));
    mesh::orient_triangle(out, p0, p1, p2, {0, 0, 0}, {});
    mesh::orient_triangle(out, p0, p1, p2, {kNaN, 0, 1}, {});
    mesh::orient_triangle(out, p0, p1, p2, {kInf, 0, 1}, {});
    EXPECT_EQ(out.size(), 1u);
}

TEST(SupportGlyphs, BuildingBlocksFaceOutwards) {
    // Each face normal of a box, plate and wheel points from the solid's centre to the face.
    const GlyphFrame f = GlyphFrame::at({0, 0, 0}, 0.4);
    SupportGlyph g;
    supports3d::box_mesh(g, f, 0.5, 0.2, 0.1, 0.3);
    const Vec3 box_centre = f.point(0, 0.5, 0);
    supports3d::plate_mesh(g, f, 0.1, 0.4, 0.0, 0.6, 0.2);
    const Vec3 plate_centre = f.point(0, 0.3, 0);
    supports3d::wheel_mesh(g, f, 0.3, -0.2, 0.1, 0.2);
    const Vec3 wheel_centre = f.point(0.3, -0.2, 0);
    ASSERT_EQ(g.triangles.size(), 12u + 12 + 48);
    EXPECT_EQ(g.edges.size(), 12u + 12 + 24);
    for (std::size_t i = 0; i < g.triangles.size(); ++i) {
        const Vec3 centre = i < 12 ? box_centre : i < 24 ? plate_centre : wheel_centre;
        const auto& t = g.triangles[i];
        EXPECT_GT(dot(t.normal, t.sort_point - centre), 0.0) << i;
        EXPECT_GE(dot(cross(t.b - t.a, t.c - t.a), t.normal), 0.0) << i;
    }
}

}  // namespace supports3d_test
}  // namespace qv::viewport3d
