/*
 * Checks the path from a cross-section's dimensions to a beam's stiffness. shape::properties turns
 * a shape into an area, two inertias and, where the shape allows it, shear areas and extents. A
 * Section then picks among these by its rotated_90 flag, and stiffness() combines them with a
 * Material. Index 0 holds the value an upright section bends with, index 1 the one a turned
 * section uses. Expected numbers come from closed formulas, from tables of rolled profiles, or
 * from a second shape that must give the same result.
 */
#include "core/model/section_properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace qv {
namespace section_properties_test {

using std::numbers::pi;

Section section_of(SectionShape shape, bool rotated = false) {
    Section s;
    s.id = SectionId{1};
    s.shape = std::move(shape);
    s.rotated_90 = rotated;
    return s;
}

// Poisson's ratio 0.3 fixes the shear modulus at E / (2 * 1.3) = E / 2.6, the divisor the shear
// stiffness check relies on.
Material steel() {
    Material m;
    m.id = MaterialId{1};
    m.young_modulus = 210e9;
    m.poisson_ratio = 0.3;
    m.density = 7850.0;
    m.thermal_expansion = 1.2e-5;
    return m;
}

// The tolerance scales with the expected value, so an expected zero would demand an exact match. A
// NaN on either side fails, because no comparison with NaN holds.
void expect_near_rel(double actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel) << what;
}

TEST(SectionProperties, RectangleAndItsTurnedAccessors) {
    const SectionProperties p = shape::properties(shape::Rectangular{0.2, 0.3});
    EXPECT_DOUBLE_EQ(p.area, 0.06);
    // 0.2 * 0.3³ / 12 = 4.5e-4 about one axis and 0.3 * 0.2³ / 12 = 2.0e-4 about the other; 5/6 of
    // the area 0.06 gives the shear area 0.05 both ways.
    EXPECT_DOUBLE_EQ(p.inertia[0], 4.5e-4);
    EXPECT_DOUBLE_EQ(p.inertia[1], 2.0e-4);
    EXPECT_DOUBLE_EQ(*p.shear_area[0], 0.05);
    EXPECT_DOUBLE_EQ(*p.shear_area[1], 0.05);
    EXPECT_EQ(p.extents, (SectionExtents{0.2, 0.3, 0.1, 0.15}));

    const Section upright = section_of(shape::Rectangular{0.2, 0.3});
    EXPECT_DOUBLE_EQ(upright.bending_inertia(), 4.5e-4);
    EXPECT_EQ(upright.depth(), 0.3);
    EXPECT_EQ(upright.centroid_vertical(), 0.15);
    EXPECT_EQ(upright.centroid_horizontal(), 0.1);

    // The dimensions are passed unturned; the flag alone makes the accessors swap roles, so the
    // depth becomes the width 0.2 while the area stays.
    const Section turned = section_of(shape::Rectangular{0.2, 0.3}, true);
    EXPECT_DOUBLE_EQ(turned.bending_inertia(), 2.0e-4);
    EXPECT_EQ(turned.depth(), 0.2);
    EXPECT_EQ(turned.centroid_vertical(), 0.1);
    // Written as height minus centroid_y, the distance from the opposite edge. For a symmetric
    // rectangle that equals 0.15, so this shape cannot tell the two edges apart.
    EXPECT_EQ(turned.centroid_horizontal(), 0.3 - 0.15);
    EXPECT_DOUBLE_EQ(turned.area(), 0.06);
}

TEST(SectionProperties, GenericHasNoGeometry) {
    // A generic section is given only an area and one inertia, so whatever needs dimensions has to
    // stay empty instead of becoming zero.
    const Section s = section_of(shape::Generic{0.01, 1e-5});
    const SectionProperties p = shape::properties(s.shape);
    EXPECT_FALSE(p.extents.has_value());
    EXPECT_FALSE(p.shear_area[0].has_value());
    EXPECT_FALSE(p.shear_area[1].has_value());
    EXPECT_EQ(p.area, 0.01);
    EXPECT_EQ(p.inertia[0], 1e-5);
    // The second inertia is unknown and reported as NaN, which needs isnan because NaN never
    // equals itself.
    EXPECT_TRUE(std::isnan(p.inertia[1]));

    const SectionStiffness k = s.stiffness(steel());
    EXPECT_FALSE(k.shear_stiffness.has_value());
    EXPECT_FALSE(k.centroid_height.has_value());
    EXPECT_FALSE(std::get<section_thermal::Homogeneous>(k.thermal).depth.has_value());
    EXPECT_EQ(k.bending_stiffness, 210e9 * 1e-5);
    // Turning selects the unknown inertia, so NaN must come through and not the 1e-5 of the
    // upright position.
    EXPECT_TRUE(std::isnan(section_of(shape::Generic{0.01, 1e-5}, true).bending_inertia()));
}

TEST(SectionProperties, ClosedForms) {
    // The expected values are spelled out as arithmetic on the dimensions. For the box, 0.1 * 0.2
    // - 0.08 * 0.18 = 0.0056 is the area, shared between the directions as 0.2 / 0.3 and 0.1 /
    // 0.3. For the tube, twice the mean diameter 0.19 times the wall 0.01 gives 0.0038. For the
    // tee, the first shear area is the web thickness times the height up to mid-flange, 0.3 - 0.02
    // = 0.28.
    const struct {
        const char* name;
        SectionShape shape;
        double area, inertia0, inertia1, shear0, shear1;
        SectionExtents extents;
    } cases[] = {
        {"circle",
         shape::Circular{0.1},
         pi * 0.01 / 4,
         pi * 1e-4 / 64,
         pi * 1e-4 / 64,
         0.9 * pi * 0.01 / 4,
         0.9 * pi * 0.01 / 4,
         {0.1, 0.1, 0.05, 0.05}},
        {"box",
         shape::HollowRectangular{0.1, 0.2, 0.01},
         0.0056,
         (0.1 * 0.008 - 0.08 * 0.18 * 0.18 * 0.18) / 12,
         (0.2 * 0.001 - 0.18 * 0.08 * 0.08 * 0.08) / 12,
         0.0056 * 0.2 / 0.3,
         0.0056 * 0.1 / 0.3,
         {0.1, 0.2, 0.05, 0.1}},
        {"tube",
         shape::HollowCircular{0.2, 0.01},
         pi * (0.04 - 0.0324) / 4,
         pi * (0.0016 - 0.00104976) / 64,
         pi * (0.0016 - 0.00104976) / 64,
         0.0038,
         0.0038,
         {0.2, 0.2, 0.1, 0.1}},
        {"tee",
         shape::TSection{0.3, 0.2, 0.02, 0.04},
         0.0132,
         // flange 0.008 m² at y 0.28, stem 0.0052 m² at y 0.13: ȳ = 0.0029160 / 0.0132
         0.2 * 0.04 * 0.04 * 0.04 / 12 + 0.02 * 0.26 * 0.26 * 0.26 / 12 +
             0.008 * std::pow(0.28 - 0.002916 / 0.0132, 2) + 0.0052 * std::pow(0.13 - 0.002916 / 0.0132, 2),
         0.04 * 0.008 / 12 + 0.26 * 0.000008 / 12,
         0.28 * 0.02,
         0.2 * 0.04,
         {0.2, 0.3, 0.1, 0.002916 / 0.0132}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SectionProperties p = shape::properties(c.shape);
        expect_near_rel(p.area, c.area, 1e-14, "area");
        expect_near_rel(p.inertia[0], c.inertia0, 1e-12, "inertia 0");
        expect_near_rel(p.inertia[1], c.inertia1, 1e-12, "inertia 1");
        expect_near_rel(*p.shear_area[0], c.shear0, 1e-14, "shear 0");
        expect_near_rel(*p.shear_area[1], c.shear1, 1e-14, "shear 1");
        // The extents are read through the optional below, so the test has to stop here if they
        // are missing.
        ASSERT_TRUE(p.extents.has_value());
        expect_near_rel(p.extents->width, c.extents.width, 1e-15, "width");
        expect_near_rel(p.extents->height, c.extents.height, 1e-15, "height");
        expect_near_rel(p.extents->centroid_x, c.extents.centroid_x, 1e-14, "centroid x");
        expect_near_rel(p.extents->centroid_y, c.extents.centroid_y, 1e-14, "centroid y");
    }
}

TEST(SectionProperties, RolledShapesMatchTabulatedValues) {
    // Tabulated values of common profiles (mm → m); tables round to three or four digits and
    // include toe radii the decompositions leave out, hence the tolerances. The shear areas of
    // the tapered I and the channel are the formulas applied to the tabulated area.
    const struct {
        // One rel per row covers all four quantities, so it must fit the worst of them: for IPE
        // 300, 2e-3 allows the area to be off by about 1.1e-5 m². The channel's expected shear
        // area works out as 29.0e-4 - 17.6e-4 + 2.09e-4 = 13.49e-4.
        const char* name;
        SectionShape shape;
        double area, inertia0, inertia1, shear0, rel;
    } cases[] = {
        {"IPE 300", shape::IProfile{0.3, 0.15, 0.0071, 0.0107, 0.015}, 53.81e-4, 8356e-8, 603.8e-8, 25.68e-4,
         2e-3},
        {"HEA 200", shape::IProfile{0.19, 0.2, 0.0065, 0.01, 0.018}, 53.83e-4, 3692e-8, 1336e-8, 18.08e-4,
         2e-3},
        {"IPN 200", shape::TaperedI{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14}, 33.4e-4, 2140e-8,
         117e-8, 33.4e-4 - 2 * 0.09 * 0.0113 + (0.0075 + 2 * 0.0075) * 0.0113, 1e-2},
        {"UPE 200", shape::Channel{0.2, 0.08, 0.006, 0.011, 0.013}, 29.0e-4, 1910e-8, 187e-8,
         29.0e-4 - 2 * 0.08 * 0.011 + (0.006 + 0.013) * 0.011, 2e-2},
        {"L 100x10", shape::Angle{0.1, 0.1, 0.01, 0.012}, 19.2e-4, 177e-8, 177e-8, 10e-4, 3e-2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SectionProperties p = shape::properties(c.shape);
        expect_near_rel(p.area, c.area, c.rel, "area");
        expect_near_rel(p.inertia[0], c.inertia0, c.rel, "inertia 0");
        expect_near_rel(p.inertia[1], c.inertia1, c.rel, "inertia 1");
        expect_near_rel(*p.shear_area[0], c.shear0, c.rel, "shear 0");
    }
}

TEST(SectionProperties, IProfileWithoutFilletsIsThreeRectangles) {
    const double h = 0.3, b = 0.15, tw = 0.0071, tf = 0.0107;
    const SectionProperties p = shape::properties(shape::IProfile{h, b, tw, tf, 0.0});
    // The web runs between the inner flange faces only; counting the full height would include the
    // flange overlap twice.
    const double web = (h - 2 * tf) * tw;
    EXPECT_NEAR(p.area, 2 * b * tf + web, 1e-18);
    // The full 0.15 by 0.3 rectangle minus the two voids beside the web, which together are b - tw
    // wide and h - 2 * tf high.
    EXPECT_NEAR(p.inertia[0], (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12, 1e-16);
    EXPECT_NEAR(p.inertia[1], (2 * tf * b * b * b + (h - 2 * tf) * tw * tw * tw) / 12, 1e-16);
    // With a zero root radius, area - 2 * b * tf + (tw + 2 * r) * tf shrinks to the web plus one
    // flange thickness of web width. The absolute tolerance 1e-18 leaves room for only a few units
    // in the last place.
    EXPECT_NEAR(*p.shear_area[0], web + tw * tf, 1e-18);
    EXPECT_NEAR(*p.shear_area[1], 2 * b * tf, 1e-18);
    EXPECT_DOUBLE_EQ(p.extents->centroid_x, b / 2);
    EXPECT_NEAR(p.extents->centroid_y, h / 2, 1e-16);

    const auto pieces = shape::area_pieces(shape::IProfile{h, b, tw, tf, 0.0});
    ASSERT_TRUE(pieces.has_value());
    ASSERT_EQ(pieces->size(), 7u);  // the four fillets stay, empty
    // Pieces 0 to 2 are the rectangles and 3 to 6 the fillets, so callers may count on seven
    // entries whatever the radius is.
    EXPECT_EQ((*pieces)[6].area, 0.0);
    // Shapes without such a decomposition return an empty optional, not an empty list.
    EXPECT_FALSE(shape::area_pieces(shape::Rectangular{1, 1}).has_value());
    EXPECT_FALSE(shape::area_pieces(shape::TaperedI{}).has_value());
}

TEST(SectionProperties, IShearAreaTakesTheLargerCandidate) {
    // A negative root radius (an impossible shape) makes the web area the larger one.
    const SectionProperties odd = shape::properties(shape::IProfile{1.0, 0.3, 0.01, 0.1, -0.05});
    // The term (tw + 2 * r) * tf is (0.01 - 0.1) * 0.1 = -0.009 here and pulls the other candidate
    // below the web's 0.8 * 0.01 = 0.008.
    EXPECT_DOUBLE_EQ(*odd.shear_area[0], 0.8 * 0.01);
    const SectionProperties nan =
        shape::properties(shape::IProfile{1.0, 0.3, 0.01, 0.1, std::numeric_limits<double>::quiet_NaN()});
    // A plain std::max keeps its first argument when the comparison involves NaN, so the web area
    // could hide a bad radius; the result has to stay NaN.
    EXPECT_TRUE(std::isnan(*nan.shear_area[0]));
}

TEST(SectionProperties, ParallelTaperedIEqualsTheIProfile) {
    // The last three values are the root radius, the toe radius and the flange slope. At zero the
    // flange faces are parallel and the general tapered path must meet the simpler one.
    const SectionProperties tapered =
        shape::properties(shape::TaperedI{0.3, 0.15, 0.0071, 0.0107, 0.0, 0.0, 0.0});
    const SectionProperties plain = shape::properties(shape::IProfile{0.3, 0.15, 0.0071, 0.0107, 0.0});
    expect_near_rel(tapered.area, plain.area, 1e-13, "area");
    expect_near_rel(tapered.inertia[0], plain.inertia[0], 1e-13, "inertia 0");
    expect_near_rel(tapered.inertia[1], plain.inertia[1], 1e-13, "inertia 1");
    expect_near_rel(*tapered.shear_area[0], *plain.shear_area[0], 1e-12, "shear 0");
    EXPECT_EQ(tapered.extents, (SectionExtents{0.15, 0.3, 0.075, 0.15}));
}

TEST(SectionProperties, TaperedQuarterKeyPoints) {
    const shape::TaperedI s{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14};
    const TaperedIQuarter q = tapered_i::quarter(s);
    // Dividing a vertical offset from the sloped face by k = sqrt(1 + slope²) gives the
    // perpendicular distance, which is what tangency needs.
    const double k = std::sqrt(0.14 * 0.14 + 1);
    // Height of the inner flange face extended to the web's centre line: the face is at 0.1 -
    // 0.0113 = 0.0887 at x = 0.0225, and going back there at slope 0.14 gives 0.08555.
    const double c0 = 0.1 - 0.0113 - 0.14 * 0.09 / 4;
    // Both arcs are tangent to the flange face: centres lie one radius from the line.
    EXPECT_NEAR((c0 + 0.14 * q.root_center_x - q.root_center_y) / k, 0.0075, 1e-15);
    // The sign is reversed against the root check because the toe centre lies above the face,
    // inside the flange, while the root centre lies below it.
    EXPECT_NEAR((q.toe_center_y - c0 - 0.14 * q.toe_center_x) / k, 0.0045, 1e-15);
    // Tangent points lie on the face.
    EXPECT_NEAR(q.root_tangent_y, c0 + 0.14 * q.root_tangent_x, 1e-15);
    EXPECT_NEAR(q.toe_tangent_y, c0 + 0.14 * q.toe_tangent_x, 1e-15);
    // One radius out from the web face and one radius in from the flange tip: 0.01125 and 0.0405.
    // Each arc therefore meets a vertical edge at the height of its own centre, which the two
    // checks after this use.
    EXPECT_EQ(q.root_center_x, 0.0075 / 2 + 0.0075);
    EXPECT_EQ(q.toe_center_x, 0.045 - 0.0045);
    EXPECT_EQ(q.web_face_end_y, q.root_center_y);
    EXPECT_EQ(q.tip_end_y, q.toe_center_y);
    EXPECT_EQ(q.corner_y, 0.1);
    // The flange is t_f thick at a quarter of the width.
    EXPECT_NEAR(0.1 - (c0 + 0.14 * 0.09 / 4), 0.0113, 1e-15);

    // Angles are seen from the arc's centre. The root arc starts pointing left at the web, at π,
    // and falls to the normal of the sloped face, about 1.710.
    const auto [root_start, root_end] = q.root_arc_angles();
    EXPECT_EQ(root_start, pi);
    EXPECT_NEAR(root_end, pi / 2 + std::atan(0.14), 1e-14);
    // The toe arc rises instead, from about -1.432, pointing down at the face, to 0, pointing
    // right at the tip.
    const auto [toe_start, toe_end] = q.toe_arc_angles();
    EXPECT_NEAR(toe_start, -pi / 2 + std::atan(0.14), 1e-14);
    EXPECT_EQ(toe_end, 0.0);
}

TEST(SectionProperties, PartShapes) {
    EXPECT_FALSE(shape::into_part_shape(shape::Generic{1, 1}).has_value());
    EXPECT_FALSE(shape::into_part_shape(shape::BuiltUp{}).has_value());
    // Comparing the optional with a plain shape also fails when it is empty, so no separate
    // has_value check is needed.
    EXPECT_EQ(shape::into_part_shape(shape::Angle{0.1, 0.05, 0.01, 0.0}),
              SectionShape(shape::Angle{0.1, 0.05, 0.01, 0.0}));
}

TEST(SectionStiffness, HomogeneousSection) {
    const SectionStiffness k = section_of(shape::Rectangular{0.2, 0.3}).stiffness(steel());
    EXPECT_DOUBLE_EQ(k.axial_stiffness, 210e9 * 0.06);
    EXPECT_DOUBLE_EQ(k.bending_stiffness, 210e9 * 4.5e-4);
    // E / 2.6 is the shear modulus, about 80.8e9, taken times the shear area 0.05 that belongs to
    // this bending direction.
    EXPECT_DOUBLE_EQ(*k.shear_stiffness, 210e9 / 2.6 * 0.05);
    EXPECT_DOUBLE_EQ(k.mass_per_length, 7850 * 0.06);
    EXPECT_EQ(k.centroid_height, 0.15);
    // The thermal depth is the depth in the bending plane, so it follows the turn below: 0.3
    // upright, 0.2 turned.
    EXPECT_EQ(k.thermal, SectionThermal(section_thermal::Homogeneous{1.2e-5, 0.3}));

    const SectionStiffness turned = section_of(shape::Rectangular{0.2, 0.3}, true).stiffness(steel());
    EXPECT_DOUBLE_EQ(turned.bending_stiffness, 210e9 * 2.0e-4);
    EXPECT_EQ(turned.centroid_height, 0.1);
    EXPECT_EQ(turned.thermal, SectionThermal(section_thermal::Homogeneous{1.2e-5, 0.2}));
}

}  // namespace section_properties_test
}  // namespace qv
