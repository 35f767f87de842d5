#include "gui/viewport3d/extrude.hpp"

#include "core/numbers.hpp"
#include "gui/section_geometry/outlines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace qv::viewport3d {
namespace extrude_test {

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

// A straight path whose ends are trimmed: cut a = (0.1, 0.2) at the start, cut b = (0.3, 0) at
// the end.
std::vector<PathStation> trimmed(Vec3 from, Vec3 to) {
    auto path = straight(from, to);
    path[0].cut_a = JointCut{0.1, 0.2};
    path[0].cap = 1.0;
    path[1].cut_b = JointCut{0.3, 0.0};
    path[1].cap = -1.0;
    return path;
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
    const auto path = trimmed({0, 0, 0}, {4, 0, 0});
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

bool same_bits(Vec3 a, Vec3 b) {
    return std::bit_cast<std::array<std::uint64_t, 3>>(a) == std::bit_cast<std::array<std::uint64_t, 3>>(b);
}

// Distance of p from the segment a–b.
double off_chord(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 c = b - a;
    const double t = std::clamp(dot(p - a, c) / dot(c, c), 0.0, 1.0);
    return length(p - a - t * c);
}

// Every dropped station lies within the tolerance of the chord of the kept ones around it, with
// its direction within the turn of theirs.
void expect_coarse(const std::vector<PathStation>& path, const std::vector<PathStation>& coarse,
                   double tolerance, double turn, const std::string& what) {
    ASSERT_GE(coarse.size(), 2u) << what;
    EXPECT_EQ(coarse.front().point, path.front().point) << what;
    EXPECT_EQ(coarse.back().point, path.back().point) << what;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (kept < coarse.size() && same_bits(path[i].point, coarse[kept].point)) {
            ++kept;
            continue;
        }
        ASSERT_GT(kept, 0u) << what;
        ASSERT_LT(kept, coarse.size()) << what;
        const PathStation& a = coarse[kept - 1];
        const PathStation& b = coarse[kept];
        EXPECT_LE(off_chord(path[i].point, a.point, b.point), tolerance) << what << ", station " << i;
        EXPECT_GE(dot(path[i].direction, a.direction), std::cos(turn)) << what << ", station " << i;
        EXPECT_GE(dot(path[i].direction, b.direction), std::cos(turn)) << what << ", station " << i;
    }
    EXPECT_EQ(kept, coarse.size()) << what << ": kept stations are stations of the path, in order";
}

TEST(Extrusion, CoarsePathKeepsWhatThePiecesCanShow) {
    // A straight trimmed member in 24 pieces keeps its two ends, cuts and caps included.
    const auto ends = trimmed({0, 0, 0}, {6, 2, 0});
    const auto pieces = extrude::subdivide_path(ends, 24);
    const auto two = extrude::coarse_path(pieces, 1e-3, 0.1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].cut_a->b, 0.2);
    EXPECT_EQ(two[0].cap, 1.0);
    EXPECT_EQ(two[1].cut_b->a, 0.3);
    EXPECT_EQ(two[1].point, ends[1].point);
    // Its prism is the one of the two stations: the side faces and creases in one piece each.
    const auto coarse = extrude::member_prism(rectangle_mesh(), two, 1.0);
    const auto whole = extrude::member_prism(rectangle_mesh(), ends, 1.0);
    ASSERT_TRUE(coarse && whole);
    ASSERT_EQ(coarse->triangles.size(), whole->triangles.size());
    for (std::size_t i = 0; i < coarse->triangles.size(); ++i)
        EXPECT_EQ(coarse->triangles[i].a, whole->triangles[i].a);
    EXPECT_EQ(coarse->edges.size(), 12u);

    // Arcs of 25 stations, tangent directions: bent a little, a lot, and with a kink.
    const auto arc = [](double radius, double angle) {
        std::vector<PathStation> path;
        for (int i = 0; i <= 24; ++i) {
            const double a = angle * i / 24.0;
            path.push_back({std::nullopt,
                            std::nullopt,
                            {radius * std::sin(a), radius * (1.0 - std::cos(a)), 0.0},
                            {std::cos(a), std::sin(a)},
                            0.0});
        }
        return path;
    };
    struct Case {
        std::string what;
        std::vector<PathStation> path;
        double tolerance;
        double turn;
        std::size_t at_most;  // stations kept
    };
    std::vector<PathStation> kinked = extrude::subdivide_path(straight({0, 0, 0}, {4, 0, 0}), 12);
    for (std::size_t i = 7; i < kinked.size(); ++i) kinked[i].direction = {std::cos(0.3), std::sin(0.3)};
    std::vector<PathStation> broken = arc(50.0, 0.1);
    broken[9].point.y = kNaN;
    const std::vector<Case> cases{
        {"slight bend", arc(1000.0, 0.02), 0.1, 0.1, 2},
        {"quarter circle", arc(5.0, 1.5707963267948966), 0.05, 0.2, 12},
        {"quarter circle, loose", arc(5.0, 1.5707963267948966), 0.5, 1.0, 8},
        {"turned directions on a straight line", kinked, 1e-3, 0.1, 4},
        {"a station that is not finite", broken, 0.01, 0.1, 25},
    };
    for (const Case& k : cases) {
        const auto out = extrude::coarse_path(k.path, k.tolerance, k.turn);
        EXPECT_LE(out.size(), k.at_most) << k.what;
        expect_coarse(k.path, out, k.tolerance, k.turn, k.what);
    }
    // The quarter circle keeps fewer stations than it has, more than the loose one.
    const auto tight = extrude::coarse_path(arc(5.0, 1.5707963267948966), 0.05, 0.2);
    const auto loose = extrude::coarse_path(arc(5.0, 1.5707963267948966), 0.5, 1.0);
    EXPECT_LT(tight.size(), 25u);
    EXPECT_GT(tight.size(), loose.size());
    // The NaN station stays, with its neighbours.
    const auto kept_broken = extrude::coarse_path(broken, 0.01, 0.1);
    EXPECT_TRUE(std::any_of(kept_broken.begin(), kept_broken.end(),
                            [](const PathStation& s) { return std::isnan(s.point.y); }));
    // Short paths stay as they are.
    for (std::size_t n = 0; n <= 2; ++n) {
        const std::vector<PathStation> few(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(extrude::coarse_path(few, 1.0, 1.0).size(), n);
    }
}

}  // namespace extrude_test
}  // namespace qv::viewport3d
