/*
 * Checks how a section outline becomes the cross-section mesh of a member. Outlines made by hand
 * with outline_of, or taken from the outlines functions, go through from_outline, while the last
 * test also starts from a Section through build. The results are loops measured from the centroid,
 * with edge sides and creases kept per loop under the same index. Cap triangles come from the
 * outline's pieces rather than its contours, so several tests leave the pieces out to look at the
 * loops alone.
 */
#include "gui/viewport3d/section_mesh.hpp"

#include "core/model/entities.hpp"
#include "core/numbers.hpp"
#include "gui/section_geometry/outlines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qv::viewport3d {
namespace section_mesh_test {

// Contours and pieces are passed separately so that a test can let them differ in winding or give
// no pieces. Every piece gets an entry in piece_groups, all in group 0.
SectionOutline outline_of(std::vector<OutlinePolygon> contours, std::vector<OutlinePolygon> pieces,
                          OutlinePoint centroid) {
    SectionOutline o;
    o.contours = std::move(contours);
    o.pieces = std::move(pieces);
    o.piece_groups.assign(o.pieces.size(), 0);
    o.centroid = centroid;
    return o;
}

void expect_vec(Vec2 v, double x, double y) {
    EXPECT_NEAR(v.x, x, 1e-15);
    EXPECT_NEAR(v.y, y, 1e-15);
}

// Only the contour changes its winding here; the piece stays counter-clockwise. The normals must
// therefore follow the side the solid is on, not the order of the points.
TEST(SectionMesh, RectangleInEitherWindingFacesOutwards) {
    const OutlinePolygon ccw{{-0.1, 0.0}, {0.1, 0.0}, {0.1, 0.4}, {-0.1, 0.4}};
    const OutlinePolygon cw{{-0.1, 0.0}, {-0.1, 0.4}, {0.1, 0.4}, {0.1, 0.0}};
    for (const auto& contour : {ccw, cw}) {
        const auto mesh = section_mesh::from_outline(outline_of({contour}, {ccw}, {0.0, 0.2}));
        ASSERT_TRUE(mesh.has_value());
        ASSERT_EQ(mesh->loops.size(), 1u);
        const auto& loop = mesh->loops[0];
        ASSERT_EQ(loop.size(), 4u);
        // Loop points are relative to the centroid (0, 0.2), so the corner (-0.1, 0.0) becomes
        // (-0.1, -0.2). Point 2 is the opposite corner in both windings.
        expect_vec(loop[0], -0.1, -0.2);
        expect_vec(loop[2], contour == ccw ? 0.1 : 0.1, 0.2);
        for (std::size_t k = 0; k < 4; ++k) {
            const EdgeSide& side = mesh->edge_sides[0][k];
            ASSERT_TRUE(side.boundary);
            // The unit normal points away from the centroid, across the edge.
            const Vec2 mid = 0.5 * (loop[k] + loop[(k + 1) % 4]);
            EXPECT_NEAR(length(side.normal), 1.0, 1e-15);
            // Each edge midpoint lies on an axis, so its larger coordinate is its distance from
            // the centroid: the bottom edge has midpoint (0, -0.2) and normal (0, -1), giving
            // +0.2. An inward normal would give -0.2.
            EXPECT_NEAR(dot(side.normal, mid), std::max(std::abs(mid.x), std::abs(mid.y)), 1e-15);
        }
        EXPECT_EQ(mesh->creases[0], (std::vector<std::size_t>{0, 1, 2, 3}));
        EXPECT_EQ(mesh->cap_triangles.size(), 2u);
        EXPECT_EQ(mesh->radius, std::hypot(0.1, 0.2));
    }
    const auto mesh = section_mesh::from_outline(outline_of({ccw}, {ccw}, {0.0, 0.2}));
    expect_vec(mesh->edge_sides[0][0].normal, 0.0, -1.0);
    expect_vec(mesh->edge_sides[0][1].normal, 1.0, 0.0);
    expect_vec(mesh->edge_sides[0][2].normal, 0.0, 1.0);
    expect_vec(mesh->edge_sides[0][3].normal, -1.0, 0.0);
}

// With no piece to show where the solid is, the outside of a clockwise loop is taken to be left of
// its direction. Edge 0 runs up the left side, so its normal is (-1, 0).
TEST(SectionMesh, WithoutPiecesTheWindingDecides) {
    const OutlinePolygon cw{{-0.1, 0.0}, {-0.1, 0.4}, {0.1, 0.4}, {0.1, 0.0}};
    const auto mesh = section_mesh::from_outline(outline_of({cw}, {}, {0.0, 0.2}));
    ASSERT_TRUE(mesh.has_value());
    expect_vec(mesh->edge_sides[0][0].normal, -1.0, 0.0);
    EXPECT_TRUE(mesh->cap_triangles.empty());
}

// Consecutive repeats and a closing copy of the first point are removed, which takes the first
// contour from 8 points to 4. The second is left with 2 points, too few for a loop, and its edge
// sides and creases go with it.
TEST(SectionMesh, LoopsAreCleanedAndTooSmallLoopsDropped) {
    const OutlinePolygon messy{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0}};
    const OutlinePolygon sliver{{2, 2}, {3, 3}, {2, 2}};
    const OutlinePolygon with_nan{{kNaN, 0}, {kNaN, 0}, {1, 0}, {1, 1}};
    const auto mesh = section_mesh::from_outline(outline_of({messy, sliver, with_nan}, {}, {0.5, 0.5}));
    ASSERT_TRUE(mesh.has_value());
    ASSERT_EQ(mesh->loops.size(), 2u);
    EXPECT_EQ(mesh->loops[0].size(), 4u);
    EXPECT_EQ(mesh->loops[1].size(), 4u);  // NaN points never equal each other
    EXPECT_EQ(mesh->edge_sides.size(), 2u);
    EXPECT_EQ(mesh->creases.size(), 2u);
}

// The circle has 72 points: a crease every 18 points gives four, and the cap needs 72 - 2 = 70
// triangles.
TEST(SectionMesh, CircleHasFourEvenlySpacedLines) {
    const auto mesh = section_mesh::from_outline(outlines::circular(0.3));
    ASSERT_TRUE(mesh.has_value());
    EXPECT_EQ(mesh->creases[0], (std::vector<std::size_t>{0, 18, 36, 54}));
    EXPECT_EQ(mesh->cap_triangles.size(), 70u);
    EXPECT_NEAR(mesh->radius, 0.15, 1e-15);
}

TEST(SectionMesh, HollowSectionsFaceAwayFromTheSolid) {
    const auto mesh = section_mesh::from_outline(outlines::hollow_rectangular(0.2, 0.3, 0.01));
    ASSERT_TRUE(mesh.has_value());
    ASSERT_EQ(mesh->loops.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& loop = mesh->loops[i];
        for (std::size_t k = 0; k < loop.size(); ++k) {
            ASSERT_TRUE(mesh->edge_sides[i][k].boundary);
            const Vec2 mid = 0.5 * (loop[k] + loop[(k + 1) % loop.size()]);
            const double outward = dot(mesh->edge_sides[i][k].normal, mid);
            // Outer loop: away from the centre; inner loop: into the hole.
            if (i == 0) {
                EXPECT_GT(outward, 0.0);
            } else {
                EXPECT_LT(outward, 0.0);
            }
        }
    }
    const auto tube = section_mesh::from_outline(outlines::hollow_circular(0.2, 0.01));
    ASSERT_TRUE(tube.has_value());
    const auto& inner = tube->loops[1];
    const Vec2 mid = 0.5 * (inner[0] + inner[1]);
    EXPECT_LT(dot(tube->edge_sides[1][0].normal, mid), 0.0);
    // Each of the 72 ring segments is a quad of two triangles.
    EXPECT_EQ(tube->cap_triangles.size(), 72u * 2);
}

// The lower plate's top edge is only half covered by the upper plate, so it has to be split at the
// upper corners before its middle part alone can lose its side face. That part is edge 3, from
// point 3 to point 4; on the upper plate the seam is edge 0.
TEST(SectionMesh, StackedPartsShareASeamWithoutSideFaces) {
    // A 0.2 wide plate standing on the middle of a 0.4 wide one.
    const OutlinePolygon lower{{-0.2, 0.0}, {0.2, 0.0}, {0.2, 0.1}, {-0.2, 0.1}};
    const OutlinePolygon upper{{-0.1, 0.1}, {0.1, 0.1}, {0.1, 0.2}, {-0.1, 0.2}};
    const auto mesh = section_mesh::from_outline(outline_of({lower, upper}, {lower, upper}, {0.0, 0.1}));
    ASSERT_TRUE(mesh.has_value());
    const auto& bottom = mesh->loops[0];
    ASSERT_EQ(bottom.size(), 6u);
    expect_vec(bottom[3], 0.1, 0.0);  // inserted in the top edge, in edge order
    expect_vec(bottom[4], -0.1, 0.0);
    const std::vector<bool> bottom_boundary{true, true, true, false, true, true};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(mesh->edge_sides[0][k].boundary, bottom_boundary[k]) << k;
    }
    ASSERT_EQ(mesh->loops[1].size(), 4u);
    EXPECT_FALSE(mesh->edge_sides[1][0].boundary);
    EXPECT_TRUE(mesh->edge_sides[1][1].boundary);
    // The inserted points are no corners of the lower plate's outline.
    EXPECT_EQ(mesh->creases[0], (std::vector<std::size_t>{0, 1, 2, 5}));
}

// The extent is the smallest and largest y over all loops, and (0, 0) when no point has a usable
// y.
TEST(SectionMesh, LateralExtentIgnoresNaN) {
    SectionMesh mesh;
    EXPECT_EQ(section_mesh::lateral_extent(mesh), (std::pair{0.0, 0.0}));
    mesh.loops = {{{0, kNaN}, {1, -0.3}, {2, 0.1}}, {{0, kNaN}}};
    EXPECT_EQ(section_mesh::lateral_extent(mesh), (std::pair{-0.3, 0.1}));
    mesh.loops = {{{0, kNaN}}};
    EXPECT_EQ(section_mesh::lateral_extent(mesh), (std::pair{0.0, 0.0}));
}

TEST(SectionMesh, RefusesWhatCannotBeExtruded) {
    const OutlinePolygon point{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    EXPECT_FALSE(section_mesh::from_outline(outline_of({point}, {}, {0, 0})).has_value());
    EXPECT_FALSE(section_mesh::from_outline(outline_of({}, {}, {0, 0})).has_value());
    // The triangle itself is valid, so the NaN centroid alone causes the refusal.
    const OutlinePolygon tri{{0, 0}, {1, 0}, {0, 1}};
    EXPECT_FALSE(section_mesh::from_outline(outline_of({tri}, {}, {kNaN, 0})).has_value());

    Section generic;
    generic.shape = shape::Generic{0.01, 1e-5};
    EXPECT_FALSE(section_mesh::build(generic).has_value());
    Section bad;
    bad.shape = shape::Rectangular{0.0, 0.3};
    EXPECT_FALSE(section_mesh::build(bad).has_value());
    Section good;
    good.shape = shape::Rectangular{0.2, 0.4};
    const auto mesh = section_mesh::build(good);
    ASSERT_TRUE(mesh.has_value());
    expect_vec(mesh->loops[0][0], -0.1, -0.2);
}

}  // namespace section_mesh_test
}  // namespace qv::viewport3d
