// Outlines of whole sections: the model's checks, centroid and area agree with the drawing.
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
namespace section_outlines_test {

// The absolute value is taken for each piece, not for the sum, so clockwise pieces from mirrored
// parts add to the area instead of cancelling others.
double pieces_area(const SectionOutline& o) {
    double area = 0.0;
    for (const auto& poly : o.pieces) {
        double twice = 0.0;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const auto& a = poly[i];
            const auto& b = poly[(i + 1) % poly.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        area += std::abs(twice) / 2;
    }
    return area;
}

Section section_of(SectionShape shape, bool turned = false) {
    return Section{std::move(shape), std::string(), SectionId{1}, turned};
}

// x and y place the middle of the plate, not a corner. Without a material the part falls into
// piece group 0.
SectionPart plate(double b, double h, double x, double y, std::optional<MaterialId> material = {}) {
    SectionPart part;
    part.shape = shape::Rectangular{b, h};
    part.offset_x = x;
    part.offset_y = y;
    part.material_id = material;
    return part;
}

// Area between an arc of angle phi and its chord polygon of n segments.
double chord_loss(double r, double phi, int n) { return r * r / 2 * (phi - n * std::sin(phi / n)); }

// Compares the drawing with the section properties. Straight-edged shapes must agree directly,
// while rounded ones need a correction for arcs drawn as chords.
TEST(SectionOutlinesOfSections, AreaAndCentroidAgreeWithTheSectionProperties) {
    const double quarter = std::numbers::pi / 2;
    // The sloped face shortens the arc from 90° by atan(0.14), about 7.97°, to roughly 82°. Root
    // and toe fillets share this angle.
    const double taper = quarter - std::atan(0.14);  // angle of each tapered-I fillet arc
    struct Case {
        const char* name;
        Section section;
        // Drawn polygon area minus the exact area: root fillets drawn with chords hold a little
        // more material, circles and toe fillets a little less.
        double chord_correction;
    };
    // For the circle with radius 0.1 the 72 chords lose about 4.0e-5 of area. The tube loses at
    // its outer edge but gains at the hole, whose polygon is also too small, hence the two signs.
    // The tapered shape gains at four roots and loses at four toes.
    const Case cases[] = {
        {"rectangle", section_of(shape::Rectangular{0.2, 0.3}), 0.0},
        {"rectangle turned", section_of(shape::Rectangular{0.2, 0.3}, true), 0.0},
        {"circle", section_of(shape::Circular{0.2}), -chord_loss(0.1, 2 * std::numbers::pi, 72)},
        {"tube", section_of(shape::HollowCircular{0.3, 0.01}),
         -chord_loss(0.15, 2 * std::numbers::pi, 72) + chord_loss(0.14, 2 * std::numbers::pi, 72)},
        {"box", section_of(shape::HollowRectangular{0.2, 0.3, 0.01}), 0.0},
        {"i", section_of(shape::IProfile{0.3, 0.15, 0.0071, 0.0107, 0.015}),
         4 * chord_loss(0.015, quarter, 10)},
        {"i turned", section_of(shape::IProfile{0.3, 0.15, 0.0071, 0.0107, 0.015}, true),
         4 * chord_loss(0.015, quarter, 10)},
        {"channel", section_of(shape::Channel{0.3, 0.1, 0.01, 0.016, 0.016}),
         2 * chord_loss(0.016, quarter, 10)},
        {"tee", section_of(shape::TSection{0.2, 0.15, 0.01, 0.02}), 0.0},
        {"angle", section_of(shape::Angle{0.1, 0.08, 0.01, 0.012}), chord_loss(0.012, quarter, 10)},
        {"plate girder", section_of(shape::AsymmetricI{1.0, 0.3, 0.02, 0.4, 0.03, 0.012}), 0.0},
        {"tapered", section_of(shape::TaperedI{0.3, 0.125, 0.0108, 0.0162, 0.0108, 0.0065, 0.14}),
         4 * chord_loss(0.0108, taper, 10) - 4 * chord_loss(0.0065, taper, 10)},
        {"built up", section_of(shape::BuiltUp{{plate(0.4, 0.02, 0.0, 0.0), plate(0.02, 0.3, 0.0, 0.16)}}),
         0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto o = section_outlines(c.section);
        ASSERT_TRUE(o.has_value());
        const double area = c.section.area();
        // The tolerance is far smaller than the corrections, so a wrong number of arc segments
        // would show.
        EXPECT_NEAR(pieces_area(*o), area + c.chord_correction, 1e-12 * area);
        EXPECT_NEAR(o->centroid.y, *c.section.centroid_vertical(), 1e-15);
        // The section measures its centroid from the left edge, while the drawing is centred on x
        // = 0, so the left bound is added. Vertically both start at the bottom and need no shift.
        EXPECT_NEAR(o->centroid.x, o->bounds.min.x + *c.section.centroid_horizontal(), 1e-15);
        EXPECT_NEAR(o->bounds.max.y, *c.section.depth(), 1e-15);
    }
}

TEST(SectionOutlinesOfSections, TurnedTeeHasItsFlangeOnTheLeft) {
    const Section tee = section_of(shape::TSection{0.2, 0.15, 0.01, 0.02}, true);
    const auto o = section_outlines(tee);
    ASSERT_TRUE(o.has_value());
    // The tee's depth of 0.2 now lies along x, and its flange width of 0.15 becomes the height.
    EXPECT_NEAR(o->bounds.min.x, -0.1, 1e-15);
    EXPECT_NEAR(o->bounds.max.y, 0.15, 1e-15);
    // The flange (the top of the upright tee) turns to the left, and so does the centroid.
    EXPECT_NEAR(o->contours[0][4].x, -0.1, 1e-15);
    // Upright, the centroid is 0.1525 above the base: (0.003 · 0.19 + 0.0018 · 0.09) / 0.0048. The
    // turn maps it to x = 0.1 − 0.1525 = −0.0525.
    EXPECT_LT(o->centroid.x, -0.05);
    EXPECT_NEAR(o->centroid.x, -0.1 + *tee.centroid_horizontal(), 1e-15);
    EXPECT_NEAR(o->centroid.y, 0.075, 1e-15);
}

TEST(SectionOutlinesOfSections, BuiltUpPartsGetAMaterialGroupEach) {
    // The ids descend on purpose of the check below: steel with id 7 comes first and gets group 1,
    // timber with id 3 gets group 2. Groups therefore follow first appearance and not the id.
    const MaterialId steel{7};
    const MaterialId timber{3};
    const auto o = section_outlines(section_of(shape::BuiltUp{{
        plate(0.3, 0.02, 0.0, 0.0),
        plate(0.2, 0.02, 0.0, 0.02, steel),
        plate(0.1, 0.02, 0.0, 0.04, timber),
        plate(0.1, 0.02, 0.5, 0.06, steel),
    }}));
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->contours.size(), 4u);
    // Group 0 belongs to the part without a material of its own, and the second steel plate reuses
    // group 1.
    EXPECT_EQ(o->piece_groups, (std::vector<std::uint64_t>{0, 1, 2, 1}));
    // x from −0.15 to 0.55, y from −0.01 to 0.07: moved to stand on y = 0 centred on x = 0.
    EXPECT_NEAR(o->bounds.min.x, -0.35, 1e-15);
    EXPECT_NEAR(o->bounds.max.x, 0.35, 1e-15);
    EXPECT_NEAR(o->bounds.max.y, 0.08, 1e-15);
    EXPECT_NEAR(o->contours[0][0].x, -0.35, 1e-15);
    EXPECT_NEAR(o->contours[0][0].y, 0.0, 1e-15);
    // A built-up section shows only its overall width and height, 0.55 + 0.15 = 0.7 for b, and not
    // the dimensions of its plates.
    ASSERT_EQ(o->dimensions.size(), 2u);
    EXPECT_EQ(o->dimensions[0].label, "b");
    EXPECT_NEAR(o->dimensions[0].value, 0.7, 1e-15);
    EXPECT_EQ(o->dimensions[1].label, "h");
    EXPECT_EQ(o->dimensions[1].placement, DimensionPlacement::Right);
}

TEST(SectionOutlinesOfSections, SectionsWithoutDrawableGeometryHaveNoOutline) {
    SectionPart generic_part;
    generic_part.shape = shape::Generic{0.01, 1e-5};
    const Section cases[] = {
        section_of(shape::Generic{0.01, 1e-5}),
        section_of(shape::Generic{0.01, 1e-5}, true),
        section_of(shape::BuiltUp{}),
        section_of(shape::BuiltUp{{plate(0.1, 0.1, 0, 0), generic_part}}),
        section_of(shape::BuiltUp{{plate(0.1, 0.1, kNaN, 0)}}),
        section_of(shape::Rectangular{-0.2, 0.3}),
        section_of(shape::Rectangular{0.2, kInf}),
        section_of(shape::Circular{kNaN}),
        section_of(shape::IProfile{0.2, 0.1, 0.01, 0.05, 0.05}),  // fillets do not fit
        section_of(shape::TaperedI{0.3, 0.125, 0.0108, 0.0162, 0.0108, 0.0065, 1.0}),
        section_of(shape::HollowCircular{0.02, 0.01}),
    };
    for (const auto& s : cases) {
        // These cases have no names, so a failure prints the index of the shape's type to narrow
        // down which one it was.
        EXPECT_FALSE(section_outlines(s).has_value()) << s.shape.index();
    }
}

}  // namespace section_outlines_test
}  // namespace qv
