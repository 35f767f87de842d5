/*
 * Checks the builders that turn section dimensions into drawable outlines: closed contours, convex
 * pieces for filling, bounds, a centroid and labelled dimensions. Areas and convexity are
 * recomputed here from the raw points, so the outlines are judged by independent arithmetic. The
 * first tests pin exact points, point counts and dimension placements of single shapes, then a
 * table of shapes is held to rules they share. The last test follows a part through turn, mirror
 * and offset, where both the points and the placements have to move together.
 */
#include "gui/section_geometry/outlines.hpp"

#include "core/model/entities.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace qv {
namespace outlines_test {

using D = DimensionPlacement;

double signed_area(const OutlinePolygon& poly) {
    double twice = 0.0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto& a = poly[i];
        const auto& b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Area enclosed by the contours: the outer one minus the holes.
double contour_area(const SectionOutline& o) {
    // The first contour has to be the outer one. Absolute values make the result independent of
    // winding, which matters because holes run in the same sense as the outer contour.
    double area = std::abs(signed_area(o.contours.front()));
    for (std::size_t i = 1; i < o.contours.size(); ++i) area -= std::abs(signed_area(o.contours[i]));
    return area;
}

// Adds up the pieces without regard to overlap, so doubly covered material raises the sum above
// the contour area and a gap lowers it.
double pieces_area(const SectionOutline& o) {
    double area = 0.0;
    for (const auto& p : o.pieces) area += std::abs(signed_area(p));
    return area;
}

// Every turn of the polygon has the same sense (collinear points allowed).
bool convex(const OutlinePolygon& poly) {
    bool pos = false;
    bool neg = false;
    const std::size_t n = poly.size();
    // The sign of z tells which way the path turns at b. Finding both signs means a corner points
    // inwards. The threshold of 1e-15 lets rounding on straight runs count as no turn.
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = poly[i];
        const auto& b = poly[(i + 1) % n];
        const auto& c = poly[(i + 2) % n];
        const double z = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        pos = pos || z > 1e-15;
        neg = neg || z < -1e-15;
    }
    return !(pos && neg);
}

// Returns the first match, or null if the label is absent, which some tests use to show that a
// dimension is left out. The pointer refers into the outline, so the outline has to live as long
// as it is used.
const SectionDimension* find_dim(const SectionOutline& o, const std::string& label) {
    for (const auto& d : o.dimensions) {
        if (d.label == label) return &d;
    }
    return nullptr;
}

void expect_point(OutlinePoint p, double x, double y, double tol = 1e-15) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

TEST(SectionOutlines, RectangleContourPiecesBoundsAndDimensions) {
    // A shape stands on y = 0 and is centred on x = 0, so width 0.2 runs from −0.1 to 0.1. A
    // rectangle is already convex, hence its one piece equals its contour.
    const auto o = outlines::rectangular(0.2, 0.3);
    ASSERT_EQ(o.contours.size(), 1u);
    const OutlinePolygon expected{{-0.1, 0.0}, {0.1, 0.0}, {0.1, 0.3}, {-0.1, 0.3}};
    EXPECT_EQ(o.contours[0], expected);
    ASSERT_EQ(o.pieces.size(), 1u);
    EXPECT_EQ(o.pieces[0], expected);
    EXPECT_EQ(o.piece_groups, std::vector<std::uint64_t>{0});
    expect_point(o.bounds.min, -0.1, 0.0);
    expect_point(o.bounds.max, 0.1, 0.3);
    expect_point(o.centroid, 0.0, 0.15);
    ASSERT_EQ(o.dimensions.size(), 2u);
    EXPECT_EQ(o.dimensions[0].label, "b");
    EXPECT_EQ(o.dimensions[0].value, 0.2);
    EXPECT_EQ(o.dimensions[0].placement, D::Below);
    EXPECT_EQ(o.dimensions[1].label, "h");
    EXPECT_EQ(o.dimensions[1].value, 0.3);
    EXPECT_EQ(o.dimensions[1].placement, D::Right);
    EXPECT_EQ(o.dimensions[1].level, 0);
}

TEST(SectionOutlines, QuarterTurnKeepsTheOutlineStandingAndTurnsPlacements) {
    // Width and height change places: the turned outline is 0.3 wide and 0.2 high and still stands
    // on y = 0.
    const auto o = outlines::rotate_90(outlines::rectangular(0.2, 0.3));
    expect_point(o.bounds.min, -0.15, 0.0);
    expect_point(o.bounds.max, 0.15, 0.2);
    // (x, y) → (h/2 − y, w/2 + x): the lower left corner goes to the lower right.
    expect_point(o.contours[0][0], 0.15, 0.0);
    // The upper right corner (0.1, 0.3) becomes (0.15 − 0.3, 0.1 + 0.1) = (−0.15, 0.2).
    expect_point(o.contours[0][2], -0.15, 0.2);
    // A rotation keeps the winding, unlike the mirroring tested further down.
    EXPECT_GT(signed_area(o.contours[0]), 0.0);
    EXPECT_EQ(find_dim(o, "b")->placement, D::Right);
    EXPECT_EQ(find_dim(o, "h")->placement, D::Above);

    auto four = outlines::rectangular(0.2, 0.3);
    // Four turns must restore the start. The placement b goes Below, Right, Above, Left and Below
    // again, and the corners may differ only by rounding.
    for (int i = 0; i < 4; ++i) four = outlines::rotate_90(four);
    EXPECT_EQ(find_dim(four, "b")->placement, D::Below);
    for (std::size_t i = 0; i < 4; ++i) {
        expect_point(four.contours[0][i], outlines::rectangular(0.2, 0.3).contours[0][i].x,
                     outlines::rectangular(0.2, 0.3).contours[0][i].y, 1e-16);
    }
}

TEST(SectionOutlines, ArcPointsAndFilletPieces) {
    // Two segments give three points, at 90°, 135° and 180°; both ends are included.
    const auto a = outlines::arc_points({1.0, 2.0}, 0.5, 90.0, 180.0, 2);
    ASSERT_EQ(a.size(), 3u);
    expect_point(a[0], 1.0, 2.5);
    expect_point(a[1], 1.0 - 0.5 * std::cos(std::numbers::pi / 4),
                 2.0 + 0.5 * std::sin(std::numbers::pi / 4));
    expect_point(a[2], 0.5, 2.0);

    // A zero or negative radius means a sharp corner and yields no pieces, so callers need no
    // check of their own.
    EXPECT_TRUE(outlines::fillet_pieces({0, 0}, {1, 1}, 0.0, -90, -180).empty());
    EXPECT_TRUE(outlines::fillet_pieces({0, 0}, {1, 1}, -1.0, -90, -180).empty());
    // The corner is the origin and the arc centre lies at (0.1, 0.1). From −90° to −180° the arc
    // runs from (0.1, 0) to (0, 0.1), and ten triangles fan out from the corner to its chords.
    const auto f = outlines::fillet_pieces({0.0, 0.0}, {0.1, 0.1}, 0.1, -90.0, -180.0);
    ASSERT_EQ(f.size(), 10u);
    for (const auto& tri : f) {
        ASSERT_EQ(tri.size(), 3u);
        EXPECT_EQ(tri[0], (OutlinePoint{0.0, 0.0}));
    }
    // The spandrel between two faces and the 10-segment arc.
    const double chord_polygon = 10 * 0.5 * 0.01 * std::sin(std::numbers::pi / 20);
    double area = 0.0;
    for (const auto& tri : f) area += std::abs(signed_area(tri));
    // The square of side 0.1 loses ten centre triangles of ½ · r² · sin 9°: 0.01 − 0.00782 leaves
    // about 0.00218. Chords are used instead of the true arc, so the match is exact up to
    // rounding.
    EXPECT_NEAR(area, 0.01 - chord_polygon, 1e-15);
}

TEST(SectionOutlines, SharpIProfileHasTwelvePointsAndNoFillets) {
    // With radius 0 the contour keeps its twelve corners, starting at the lower left. Flanges and
    // web are the three pieces, and no r dimension is offered.
    const double h = 0.3, b = 0.15, tw = 0.0071, tf = 0.0107;
    const auto o = outlines::i_profile(h, b, tw, tf, 0.0);
    const OutlinePolygon expected{{-b / 2, 0},      {b / 2, 0},        {b / 2, tf},   {tw / 2, tf},
                                  {tw / 2, h - tf}, {b / 2, h - tf},   {b / 2, h},    {-b / 2, h},
                                  {-b / 2, h - tf}, {-tw / 2, h - tf}, {-tw / 2, tf}, {-b / 2, tf}};
    ASSERT_EQ(o.contours[0].size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        expect_point(o.contours[0][i], expected[i].x, expected[i].y);
    }
    EXPECT_EQ(o.pieces.size(), 3u);
    EXPECT_EQ(find_dim(o, "r"), nullptr);
    EXPECT_EQ(find_dim(o, "t_f")->placement, D::Left);
    EXPECT_EQ(find_dim(o, "t_w")->placement, D::Across);
}

TEST(SectionOutlines, FilletedIProfileRoundsTheFourRootCorners) {
    const double h = 0.3, b = 0.15, tw = 0.0071, tf = 0.0107, r = 0.015;
    const auto o = outlines::i_profile(h, b, tw, tf, r);
    // Each of the four root corners is replaced by 11 points, the ends of 10 segments, while the
    // other eight corners stay: 44 + 8 = 52.
    EXPECT_EQ(o.contours[0].size(), 3u + 4 * 11 + 4 + 1);
    // Three rectangles plus ten triangles at each of four fillets give 43 pieces.
    EXPECT_EQ(o.pieces.size(), 3u + 40);
    EXPECT_EQ(o.piece_groups.size(), o.pieces.size());
    const auto* rd = find_dim(o, "r");
    ASSERT_NE(rd, nullptr);
    EXPECT_EQ(rd->placement, D::Point);
    // A Point dimension marks a single spot, so both its ends coincide; the next check places that
    // spot on the arc.
    EXPECT_EQ(rd->from, rd->to);
    // On the upper right root arc, centred at (t_w/2 + r, h − t_f − r).
    EXPECT_NEAR(std::hypot(rd->from.x - (tw / 2 + r), rd->from.y - (h - tf - r)), r, 1e-15);
}

TEST(SectionOutlines, CirclesHave72PointsCounterClockwiseFromTheRight) {
    // The circle stands on y = 0, so its centre is (0, 0.1). Points are 5° apart, which puts index
    // 18 at 90°, the top.
    const auto o = outlines::circular(0.2);
    ASSERT_EQ(o.contours[0].size(), 72u);
    expect_point(o.contours[0][0], 0.1, 0.1);
    expect_point(o.contours[0][18], 0.0, 0.2, 1e-16);
    EXPECT_EQ(o.pieces.size(), 1u);
    expect_point(o.bounds.max, 0.1, 0.2);
    EXPECT_EQ(find_dim(o, "Ø d")->value, 0.2);

    const auto tube = outlines::hollow_circular(0.2, 0.01);
    ASSERT_EQ(tube.contours.size(), 2u);
    EXPECT_EQ(tube.contours[1].size(), 72u);
    // The second contour is the hole with radius 0.1 − 0.01 = 0.09 around the same centre. A ring
    // is not convex, so it is filled by 72 pieces instead of one.
    EXPECT_NEAR(std::hypot(tube.contours[1][0].x, tube.contours[1][0].y - 0.1), 0.09, 1e-16);
    EXPECT_EQ(tube.pieces.size(), 72u);
    const auto* t = find_dim(tube, "t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->placement, D::Across);
    // Across the wall at 45° upper right.
    EXPECT_NEAR(t->from.x - t->to.x, t->from.y - t->to.y, 1e-15);
    EXPECT_GT(t->from.x, 0.0);
    EXPECT_NEAR(std::hypot(t->from.x - t->to.x, t->from.y - t->to.y), 0.01, 1e-15);
}

TEST(SectionOutlines, FlatSharpTaperedIEqualsTheIProfileFromAnotherStart) {
    const double h = 0.3, b = 0.15, tw = 0.0071, tf = 0.0107;
    const auto i = outlines::i_profile(h, b, tw, tf, 0.0);
    // Zero radii and zero slope reduce the tapered shape to the sharp I, but its contour begins
    // one corner later, at the lower right.
    const auto t = outlines::tapered_i(h, b, tw, tf, 0.0, 0.0, 0.0);
    ASSERT_EQ(t.contours[0].size(), 12u);
    expect_point(t.contours[0][0], b / 2, 0.0);
    for (std::size_t k = 0; k < 12; ++k) {
        const auto& p = i.contours[0][(k + 1) % 12];
        expect_point(t.contours[0][k], p.x, p.y, 1e-15);
    }
}

TEST(SectionOutlines, TaperedFlangeHasItsThicknessAtAQuarterOfTheWidth) {
    const double h = 0.3, b = 0.125, tw = 0.0108, tf = 0.0162, r = 0.0108, r2 = 0.0065, s = 0.14;
    const auto o = outlines::tapered_i(h, b, tw, tf, r, r2, s);
    EXPECT_LT(o.contours[0].size(), 100u);
    EXPECT_EQ(o.pieces.size(), 4u * (2 + 10));
    // Both fillets end on the inner face of the upper right flange, the line through
    // (b/4, h − t_f) with the slope s.
    const double k = std::sqrt(1 + s * s);
    // Each tangent point lies one radius from its arc centre along the normal of the sloped face.
    // The root centre is outside the material and the toe centre inside, hence the opposite signs
    // of the slope term. The values are about 0.0147 and 0.0569.
    const double root_tangent_x = tw / 2 + r - r * s / k;
    const double toe_tangent_x = b / 2 - r2 + r2 * s / k;
    int on_face = 0;
    for (const auto& p : o.contours[0]) {
        if (p.x > 0 && p.y > h / 2 && std::abs(p.y - (h - tf + s * (p.x - b / 4))) < 1e-12) {
            ++on_face;
            EXPECT_TRUE(std::abs(p.x - root_tangent_x) < 1e-12 || std::abs(p.x - toe_tangent_x) < 1e-12)
                << p.x;
        }
    }
    // Exactly two points mean that the face is one straight edge between the fillets, with no
    // stray point on it.
    EXPECT_EQ(on_face, 2);
    ASSERT_NE(find_dim(o, "r"), nullptr);
    ASSERT_NE(find_dim(o, "r_2"), nullptr);
    EXPECT_LT(find_dim(o, "r")->from.x, 0.0);  // upper left quarter
    EXPECT_GT(find_dim(o, "r_2")->from.y, h / 2);
}

// An area of NaN marks a filleted shape for which no expected value is given; it skips that one
// comparison, and the other checks still apply.
struct ShapeCase {
    const char* name;
    SectionOutline outline;
    double area;  // exact polygon area of the outline
};

// The pieces fill exactly what the contours enclose, each is convex, plain contours run
// counter-clockwise and the bounds hold every point.
TEST(SectionOutlines, PiecesTileTheContoursOfEveryShape) {
    // A regular n-gon has the area n/2 · r² · sin(2π/n), here about 3.1376 r², a little under π
    // r². The tube's 0.0064 is the square of its inner radius 0.1 − 0.02.
    const double r72 = 36 * std::sin(2 * std::numbers::pi / 72);  // 72-gon area / r²
    const ShapeCase cases[] = {
        {"rectangle", outlines::rectangular(0.2, 0.3), 0.06},
        {"circle", outlines::circular(0.2), r72 * 0.01},
        {"tube", outlines::hollow_circular(0.2, 0.02), r72 * (0.01 - 0.0064)},
        {"box", outlines::hollow_rectangular(0.2, 0.3, 0.01), 0.06 - 0.18 * 0.28},
        {"i", outlines::i_profile(0.3, 0.15, 0.0071, 0.0107, 0.015), kNaN},
        {"channel", outlines::channel(0.3, 0.1, 0.01, 0.016, 0.016), kNaN},
        {"tee", outlines::t_section(0.2, 0.15, 0.01, 0.02), 0.15 * 0.02 + 0.01 * 0.18},
        {"angle", outlines::angle(0.1, 0.08, 0.01, 0.012), kNaN},
        {"plate girder", outlines::asymmetric_i(1.0, 0.3, 0.02, 0.4, 0.03, 0.012),
         0.3 * 0.02 + 0.4 * 0.03 + 0.95 * 0.012},
        {"tapered", outlines::tapered_i(0.3, 0.125, 0.0108, 0.0162, 0.0108, 0.0065, 0.14), kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& o = c.outline;
        EXPECT_GT(signed_area(o.contours[0]), 0.0);
        // Holes run counter-clockwise too, so a hole is recognised by its place after the first
        // contour and not by its winding.
        for (const auto& contour : o.contours) EXPECT_GT(signed_area(contour), 0.0);
        EXPECT_NEAR(pieces_area(o), contour_area(o), 1e-12 * contour_area(o));
        if (!std::isnan(c.area)) {
            EXPECT_NEAR(contour_area(o), c.area, 1e-12 * c.area);
        }
        EXPECT_EQ(o.piece_groups.size(), o.pieces.size());
        for (const auto& p : o.pieces) {
            EXPECT_GE(p.size(), 3u);
            EXPECT_TRUE(convex(p));
        }
        for (const auto& contour : o.contours) {
            for (const auto& p : contour) {
                EXPECT_GE(p.x, o.bounds.min.x - 1e-15);
                EXPECT_LE(p.x, o.bounds.max.x + 1e-15);
                EXPECT_GE(p.y, o.bounds.min.y - 1e-15);
                EXPECT_LE(p.y, o.bounds.max.y + 1e-15);
            }
        }
        // Upright shapes are centred by their bounds and not by their centroid, which also holds
        // for the lopsided angle and channel.
        EXPECT_NEAR(o.bounds.min.x, -o.bounds.max.x, 1e-15);
        EXPECT_EQ(o.bounds.min.y, 0.0);
    }
}

TEST(SectionOutlines, PlateGirderBoundsUseTheWiderFlange) {
    const auto o = outlines::asymmetric_i(1.0, 0.3, 0.02, 0.4, 0.03, 0.012);
    // The flanges are 0.3 and 0.4 wide, so half of 0.4 sets the sides. The h dimension starts from
    // that same edge.
    expect_point(o.bounds.min, -0.2, 0.0);
    expect_point(o.bounds.max, 0.2, 1.0);
    EXPECT_EQ(find_dim(o, "h")->from.x, 0.2);
    EXPECT_EQ(find_dim(o, "b_t")->placement, D::Above);
}

TEST(SectionOutlines, PartsArePlacedTurnedAndMirrored) {
    SectionPart part;
    part.shape = shape::TSection{0.2, 0.15, 0.01, 0.02};
    part.offset_x = 1.0;
    part.offset_y = 2.0;
    // Mirroring happens about the middle of the part, so the tee's box of 0.15 by 0.2 stays
    // centred on the offset (1, 2).
    part.flipped_y = true;
    const auto o = outlines::part_outline(part);
    ASSERT_TRUE(o.has_value());
    // The middle of the bounds lands on the offset and the box keeps its size.
    expect_point(o->bounds.min, 1.0 - 0.075, 2.0 - 0.1, 1e-15);
    expect_point(o->bounds.max, 1.0 + 0.075, 2.0 + 0.1, 1e-15);
    // Upside down: the flange is at the bottom and the contour runs clockwise.
    EXPECT_NEAR(o->contours[0][4].y, 1.9, 1e-15);
    // A mirror reverses the winding, so code that handles placed parts cannot rely on a positive
    // signed area.
    EXPECT_LT(signed_area(o->contours[0]), 0.0);
    EXPECT_EQ(find_dim(*o, "b")->placement, D::Below);  // was Above
    EXPECT_EQ(find_dim(*o, "h")->placement, D::Left);   // vertical sides stay

    // The copy keeps shape and offset and swaps the vertical mirror for a turn followed by a
    // horizontal mirror. The order shows in b: mirrored first, Above would stay Above and then
    // turn to Left instead of ending at Right.
    SectionPart turned = part;
    turned.flipped_y = false;
    turned.rotated_90 = true;
    turned.flipped_x = true;
    const auto t = outlines::part_outline(turned);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(t->bounds.max.x - t->bounds.min.x, 0.2, 1e-15);
    EXPECT_NEAR(t->bounds.max.y - t->bounds.min.y, 0.15, 1e-15);
    EXPECT_EQ(find_dim(*t, "h")->placement, D::Below);  // Left → Below by the turn
    EXPECT_EQ(find_dim(*t, "b")->placement, D::Right);  // Above → Left → Right by the mirror

    SectionPart generic;
    // A generic shape carries only numbers and no geometry, so there is nothing to draw and the
    // result is empty.
    generic.shape = shape::Generic{0.01, 1e-5};
    EXPECT_FALSE(outlines::part_outline(generic).has_value());
    EXPECT_FALSE(outlines::shape_outline(shape::BuiltUp{}).has_value());
}

}  // namespace outlines_test
}  // namespace qv
