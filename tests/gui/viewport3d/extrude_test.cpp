#include "gui/viewport3d/extrude.hpp"

#include "gui/section_geometry/outlines.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::viewport3d {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The 0.2 wide, 0.4 high rectangle about its centroid.
SectionMesh rectangle_mesh() {
    SectionOutline o = outlines::rectangular(0.2, 0.4);
    return *section_mesh::from_outline(o);
}

std::vector<PathStation> straight(Vec3 from, Vec3 to) {
    const Vec2 d{to.x - from.x, to.y - from.y};
    const double len = length(d);
    const Vec2 dir{d.x / len, d.y / len};
    return {{std::nullopt, std::nullopt, from, dir, 0.0}, {std::nullopt, std::nullopt, to, dir, 0.0}};
}

// Winding agrees with the unit normal, and the normal points away from the member axis (a line
// through the origin along `axis`) for side and cap faces alike.
void expect_outward(const MemberPrism& prism, Vec3 axis_point, Vec3 axis) {
    for (const auto& t : prism.triangles) {
        EXPECT_GE(dot(cross(t.b - t.a, t.c - t.a), t.normal), 0.0);
        EXPECT_NEAR(length(t.normal), 1.0, 1e-12);
        const Vec3 centre = (1.0 / 3.0) * (t.a + t.b + t.c);
        const Vec3 rel = centre - axis_point;
        const Vec3 radial = rel - dot(rel, axis) * axis;
        const double along = dot(rel, axis);
        // Side faces point away from the axis, cap faces away from the middle of the member.
        EXPECT_GT(dot(t.normal, radial) + dot(t.normal, axis) * along, 0.0);
    }
}

TEST(Extrusion, StraightRectangularMember) {
    const auto mesh = rectangle_mesh();
    const auto prism = extrude::member_prism(mesh, straight({0, 0, 0}, {3, 0, 0}), 1.0);
    ASSERT_TRUE(prism.has_value());
    EXPECT_EQ(prism->triangles.size(), 12u);
    EXPECT_EQ(prism->edges.size(), 12u);
    expect_outward(*prism, {1.5, 0, 0}, {1, 0, 0});
    // Section y lies in the model plane to the left of the member, section x along z.
    double max_y = -1, max_z = -1;
    for (const auto& t : prism->triangles) {
        for (const Vec3& p : {t.a, t.b, t.c}) {
            max_y = std::max(max_y, p.y);
            max_z = std::max(max_z, p.z);
        }
    }
    EXPECT_NEAR(max_y, 0.2, 1e-15);
    EXPECT_NEAR(max_z, 0.1, 1e-15);
    // The start cap faces back along the member, the end cap forward.
    EXPECT_NEAR(prism->triangles[8].normal.x, -1.0, 1e-15);
    EXPECT_NEAR(prism->triangles[11].normal.x, 1.0, 1e-15);
    EXPECT_EQ(prism->triangles[8].sort_point, (Vec3{0, 0, 0}));
    // Each side quad shares one sort point.
    EXPECT_EQ(prism->triangles[0].sort_point, prism->triangles[1].sort_point);
}

TEST(Extrusion, SubdividedMemberAndScaledSection) {
    const auto mesh = rectangle_mesh();
    const auto path = extrude::subdivide_path(straight({1, 1, 0}, {1, 4, 0}), 3);
    const auto prism = extrude::member_prism(mesh, path, 2.0);
    ASSERT_TRUE(prism.has_value());
    EXPECT_EQ(prism->triangles.size(), 24u + 4);
    EXPECT_EQ(prism->edges.size(), 8u + 12);
    expect_outward(*prism, {1, 2.5, 0}, {0, 1, 0});
    // Scale 2: the 0.4 m height becomes 0.8 m across the member (to its left, −x here), the
    // member keeps its length.
    double min_x = 10, max_x = -10, min_y = 10, max_y = -10;
    for (const auto& e : prism->edges) {
        for (const Vec3& p : {e.start, e.end}) {
            min_x = std::min(min_x, p.x);
            max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y);
            max_y = std::max(max_y, p.y);
        }
    }
    EXPECT_NEAR(min_x, 0.6, 1e-15);
    EXPECT_NEAR(max_x, 1.4, 1e-15);
    EXPECT_NEAR(min_y, 1.0, 1e-15);
    EXPECT_NEAR(max_y, 4.0, 1e-15);
}

TEST(Extrusion, CutsMoveTheCapsOnlyWhereTheStationIsACap) {
    const auto mesh = rectangle_mesh();
    auto path = straight({0, 0, 0}, {2, 0, 0});
    path[0].cut_a = JointCut{0.1, 0.0};
    const auto uncapped = extrude::member_prism(mesh, path, 1.0);
    for (const auto& e : uncapped->edges) {
        EXPECT_TRUE(e.start.x == 0.0 || e.start.x == 2.0);
    }

    path[0].cap = 1.0;
    path[1].cap = -1.0;
    path[1].cut_a = JointCut{0.2, 0.0};
    const auto square = extrude::member_prism(mesh, path, 1.0);
    for (std::size_t i = 0; i < 4; ++i) {  // first cap outline
        EXPECT_NEAR(square->edges[i].start.x, 0.1, 1e-15);
        EXPECT_NEAR(square->edges[i + 4].start.x, 1.8, 1e-15);
    }

    path[0].cut_a = JointCut{0.1, 0.5};
    path[0].cut_b = JointCut{0.0, -0.5};  // the larger of the two wins
    const auto slanted = extrude::member_prism(mesh, path, 2.0);
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 p = slanted->edges[i].start;
        const double y = p.y;  // section y · scale
        EXPECT_NEAR(p.x, std::max(0.1 + 0.5 * y, -0.5 * y), 1e-15);
    }
}

TEST(Extrusion, DegenerateCapTriangleTakesTheCapNormal) {
    SectionMesh mesh = rectangle_mesh();
    mesh.cap_triangles = {{Vec2{0, 0}, Vec2{0.1, 0.1}, Vec2{0.2, 0.2}}};
    const auto prism = extrude::member_prism(mesh, straight({0, 0, 0}, {0, -2, 0}), 1.0);
    ASSERT_TRUE(prism.has_value());
    const auto& first_cap = prism->triangles[8];
    EXPECT_EQ(first_cap.normal, (Vec3{-0.0, 1.0, 0.0}));
    EXPECT_EQ(prism->triangles[9].normal, (Vec3{0.0, -1.0, 0.0}));
}

TEST(Extrusion, RefusesUnusableInput) {
    const auto mesh = rectangle_mesh();
    const auto path = straight({0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(extrude::member_prism(mesh, {path[0]}, 1.0).has_value());
    for (const double scale : {0.0, -1.0, kNaN, std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(extrude::member_prism(mesh, path, scale).has_value()) << scale;
    }
    auto bad = path;
    bad[1].point.z = kNaN;
    EXPECT_FALSE(extrude::member_prism(mesh, bad, 1.0).has_value());
    auto far = path;
    far[0].cap = 1.0;
    far[0].cut_a = JointCut{std::numeric_limits<double>::infinity(), 0.0};
    EXPECT_FALSE(extrude::member_prism(mesh, far, 1.0).has_value());
}

TEST(Extrusion, SubdivisionKeepsTheEndsWhole) {
    auto path = straight({0, 0, 0}, {4, 0, 0});
    path[0].cut_a = JointCut{0.1, 0.2};
    path[0].cap = 1.0;
    path[1].cut_b = JointCut{0.3, 0.0};
    path[1].cap = -1.0;
    const auto out = extrude::subdivide_path(path, 4);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].cut_a->b, 0.2);
    EXPECT_EQ(out[0].cap, 1.0);
    EXPECT_EQ(out[4].cut_b->a, 0.3);
    EXPECT_EQ(out[4].cap, -1.0);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(out[i].cut_a || out[i].cut_b);
        EXPECT_EQ(out[i].cap, 0.0);
        EXPECT_EQ(out[i].point, (Vec3{static_cast<double>(i), 0, 0}));
    }
    EXPECT_EQ(extrude::subdivide_path(path, 0).size(), 2u);
    EXPECT_TRUE(extrude::subdivide_path({}, 3).empty());

    // A curved three-station path: interior stations interpolate and normalise the direction;
    // the old middle station loses its cuts.
    std::vector<PathStation> bent{{std::nullopt, std::nullopt, {0, 0, 0}, {1, 0}, 1.0},
                                  {JointCut{}, std::nullopt, {1, 0, 0}, {0, 2}, 0.0},
                                  {std::nullopt, std::nullopt, {1, 1, 0}, {0, 1}, -1.0}};
    const auto curved = extrude::subdivide_path(bent, 2);
    ASSERT_EQ(curved.size(), 5u);
    EXPECT_NEAR(curved[1].direction.x, 1 / std::sqrt(5.0), 1e-15);
    EXPECT_NEAR(curved[1].direction.y, 2 / std::sqrt(5.0), 1e-15);
    EXPECT_EQ(curved[2].direction, (Vec2{0, 1}));
    EXPECT_FALSE(curved[2].cut_a.has_value());
}

}  // namespace
}  // namespace qv::viewport3d
