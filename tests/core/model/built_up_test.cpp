/*
 * Checks how a section made of several shapes is reduced to one set of numbers, first as plain
 * geometry and then as stiffness. Three helpers build parts, materials and a section. The early
 * tests add, place, turn and flip parts and compare areas, inertias and bounds with hand
 * calculations. The later ones call effective_stiffness, which weights each part by the modulus of
 * its material, looked up in a Model or taken from the member. The last test feeds
 * composite_stiffness directly to reach its edge cases.
 */
#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv {
namespace built_up_test {

// The offsets give the centre of the part's bounding box, not its centroid. material_id stays
// unset, so the part takes the member's material unless a test sets one.
SectionPart part(SectionShape shape, double x = 0.0, double y = 0.0) {
    SectionPart p;
    p.shape = std::move(shape);
    p.offset_x = x;
    p.offset_y = y;
    return p;
}

// Density follows from the ID (1000, 2000, ...) so that a mass sum shows which material each part
// used. With a Poisson ratio of 0.25 the shear modulus is E / (2 · 1.25) = E / 2.5, the divisor
// used in the shear check further down.
Material material(std::uint64_t id, double e, double alpha = 1e-5) {
    Material m;
    m.id = MaterialId{id};
    m.young_modulus = e;
    m.poisson_ratio = 0.25;
    m.density = 1000.0 * static_cast<double>(id);
    m.thermal_expansion = alpha;
    return m;
}

Section built_up(std::vector<SectionPart> parts, bool rotated = false) {
    Section s;
    s.id = SectionId{1};
    s.shape = shape::BuiltUp{std::move(parts)};
    s.rotated_90 = rotated;
    return s;
}

// A stack of one must add nothing of its own. The extents are width, height and the centroid
// measured from the lower left corner, here half of each side.
TEST(BuiltUp, OnePartEqualsItsShape) {
    const SectionProperties stack =
        sections::built_up_properties(std::vector{part(shape::Rectangular{0.2, 0.3})});
    const SectionProperties alone = shape::properties(shape::Rectangular{0.2, 0.3});
    EXPECT_EQ(stack.extents, (SectionExtents{0.2, 0.3, 0.1, 0.15}));
    EXPECT_DOUBLE_EQ(stack.area, alone.area);
    EXPECT_DOUBLE_EQ(stack.inertia[0], alone.inertia[0]);
    EXPECT_DOUBLE_EQ(stack.inertia[1], alone.inertia[1]);
    EXPECT_DOUBLE_EQ(*stack.shear_area[0], *alone.shear_area[0]);
}

TEST(BuiltUp, PushedPartGoesOnTopAndTheStackActsAsOne) {
    std::vector<SectionPart> parts{part(shape::Rectangular{0.2, 0.1})};
    // The offsets of 5.0 are there to be overwritten: the new part must land on the top edge at
    // 0.05, plus half its own height of 0.05, so at y = 0.1.
    sections::push_part(parts, part(shape::Rectangular{0.2, 0.1}, 5.0, 5.0));
    EXPECT_EQ(parts[1].offset_x, 0.0);
    EXPECT_EQ(parts[1].offset_y, 0.1);

    const SectionProperties p = sections::built_up_properties(parts);
    ASSERT_TRUE(p.extents.has_value());
    EXPECT_DOUBLE_EQ(p.extents->width, 0.2);
    EXPECT_DOUBLE_EQ(p.extents->height, 0.2);
    EXPECT_DOUBLE_EQ(p.extents->centroid_y, 0.1);
    // Both plates count as one solid 0.2 × 0.2 square, b·h³/12. Without the area · distance² terms
    // the sum would be 2 · 0.2 · 0.1³ / 12, only a quarter of this.
    EXPECT_DOUBLE_EQ(p.inertia[0], 0.2 * 0.2 * 0.2 * 0.2 / 12);
    // Both centroids lie on the same vertical line, so about this axis the inertias simply add up.
    EXPECT_DOUBLE_EQ(p.inertia[1], 2 * 0.1 * 0.2 * 0.2 * 0.2 / 12);
    const auto bounds = sections::parts_bounds(parts);
    ASSERT_TRUE(bounds.has_value());
    // Bounds are in the coordinates of the offsets, so the first part, centred at the origin,
    // reaches down to -0.05. The centroid above is measured from that lower edge instead.
    EXPECT_EQ(bounds->min_x, -0.1);
    EXPECT_EQ(bounds->min_y, -0.05);
    EXPECT_EQ(bounds->max_x, 0.1);
    EXPECT_DOUBLE_EQ(bounds->max_y, 0.15);
}

TEST(BuiltUp, PlacementAgainstTheOtherParts) {
    // A 0.4 × 0.2 box centred at (1, 2): [0.8, 1.2] × [1.9, 2.1]; the placed part is 0.1 × 0.3.
    const struct {
        PartPlacement placement;
        double x, y;
    } cases[] = {
        {PartPlacement::Top, 1.0, 2.25},
        {PartPlacement::Bottom, 1.0, 1.75},
        {PartPlacement::Left, 0.75, 2.0},
        {PartPlacement::Right, 1.25, 2.0},
        {PartPlacement::CenterHorizontally, 1.0, 7.0},  // keeps its height
    };
    for (const auto& c : cases) {
        std::vector<SectionPart> parts{part(shape::Rectangular{0.4, 0.2}, 1.0, 2.0),
                                       part(shape::Rectangular{0.1, 0.3}, 7.0, 7.0)};
        // The part must touch the box around the others and be centred along the touching side:
        // Top gives 2.1 + 0.15 = 2.25 and Left gives 0.8 - 0.05 = 0.75. Starting at (7, 7) makes a
        // coordinate that was not set stand out.
        sections::place_part(parts, 1, c.placement);
        EXPECT_DOUBLE_EQ(parts[1].offset_x, c.x) << static_cast<int>(c.placement);
        EXPECT_DOUBLE_EQ(parts[1].offset_y, c.y) << static_cast<int>(c.placement);
        EXPECT_EQ(parts[0].offset_x, 1.0);
    }

    std::vector<SectionPart> only{part(shape::Circular{0.1}, 3.0, 4.0)};
    // With no other part to stand against, the part goes to the origin whatever placement is asked
    // for.
    sections::place_part(only, 0, PartPlacement::Right);
    EXPECT_EQ(only[0].offset_x, 0.0);
    EXPECT_EQ(only[0].offset_y, 0.0);
    sections::place_part(only, 5, PartPlacement::Top);  // past the end: nothing
    EXPECT_EQ(only.size(), 1u);
}

TEST(BuiltUp, TurnedAndFlippedPartFollowsTheQuarterTurnThenTheFlips) {
    const shape::Angle angle{0.1, 0.05, 0.01, 0.0};
    const SectionProperties plain = shape::properties(angle);
    SectionPart p = part(angle, 1.0, 2.0);
    p.rotated_90 = true;
    p.flipped_y = true;
    p.flipped_x = true;
    const SectionProperties placed = p.placed_properties();
    // A point (x, y) of the box goes to (h − y, x) when turned: the box becomes 0.1 × 0.05.
    const double cx = plain.extents->centroid_x;
    const double cy = plain.extents->centroid_y;
    ASSERT_TRUE(placed.extents.has_value());
    EXPECT_EQ(placed.extents->width, 0.1);
    EXPECT_EQ(placed.extents->height, 0.05);
    // The turn puts the centroid at (0.1 - cy, cx) in the new box. Each flip then mirrors it
    // within that box, giving 0.1 - (0.1 - cy) and 0.05 - cx. Flipping before turning would give
    // another position.
    EXPECT_DOUBLE_EQ(placed.extents->centroid_x, 0.1 - (0.1 - cy));
    EXPECT_DOUBLE_EQ(placed.extents->centroid_y, 0.05 - cx);
    // A quarter turn swaps the two axes, so inertias and shear areas change places. The flips move
    // only the centroid.
    EXPECT_EQ(placed.inertia[0], plain.inertia[1]);
    EXPECT_EQ(placed.inertia[1], plain.inertia[0]);
    EXPECT_EQ(placed.shear_area[0], plain.shear_area[1]);
    EXPECT_EQ(placed.area, plain.area);

    // The offset (1, 2) is the centre of the turned box, hence 1 ± 0.05 and 2 ± 0.025. The anchor
    // is the centroid in the same coordinates, so for an angle it differs from the offset.
    EXPECT_EQ(sections::part_extent(p), (SectionBounds{0.95, 1.975, 1.05, 2.025}));
    const Vec2 anchor = sections::part_anchor(p);
    EXPECT_DOUBLE_EQ(anchor.x, 0.95 + placed.extents->centroid_x);
    EXPECT_DOUBLE_EQ(anchor.y, 1.975 + placed.extents->centroid_y);
}

TEST(BuiltUp, EmptyStackHasNegativeZeroProperties) {
    const SectionProperties p = sections::built_up_properties({});
    EXPECT_FALSE(p.extents.has_value());
    for (double v : {p.area, p.inertia[0], p.inertia[1], *p.shear_area[0], *p.shear_area[1]}) {
        EXPECT_EQ(v, 0.0);
        // -0.0 == 0.0 holds, so the comparison above cannot see the sign; signbit pins it.
        EXPECT_TRUE(std::signbit(v));
    }
    EXPECT_FALSE(sections::parts_bounds({}).has_value());
}

TEST(BuiltUp, StiffnessWeightsPartsByTheirModulus) {
    Model model;
    ASSERT_TRUE(model.add_material(material(2, 2e11)));
    const Material member_material = material(1, 1e11);
    std::vector<SectionPart> parts{part(shape::Rectangular{0.2, 0.1}, 0.0, -0.05),
                                   part(shape::Rectangular{0.2, 0.1}, 0.0, 0.05)};
    parts[1].material_id = MaterialId{2};
    const Section section = built_up(parts);

    const auto k = section.effective_stiffness(member_material, model);
    ASSERT_TRUE(k.has_value());
    const double a = 0.02, i = 0.2 * 0.001 / 12;
    // The neutral axis is the mean height weighted by E · A. The equal areas cancel out: (-1 + 2)
    // · 0.05 / 3 = 0.0167.
    const double y0 = (1e11 * a * -0.05 + 2e11 * a * 0.05) / (3e11 * a);
    EXPECT_NEAR(y0, 0.05 / 3, 1e-15);  // towards the stiffer part
    EXPECT_DOUBLE_EQ(k->axial_stiffness, 3e11 * a);
    // Each part adds E · (d² · A + I), with d taken from the weighted axis y0 and not from the
    // geometric centroid.
    EXPECT_DOUBLE_EQ(k->bending_stiffness, 1e11 * ((-0.05 - y0) * (-0.05 - y0) * a + i) +
                                               2e11 * ((0.05 - y0) * (0.05 - y0) * a + i));
    // y0 is in offset coordinates, while the reported height starts at the lower edge of the stack
    // at y = -0.1.
    EXPECT_DOUBLE_EQ(*k->centroid_height, y0 + 0.1);
    EXPECT_DOUBLE_EQ(k->mass_per_length, 1000 * a + 2000 * a);
    // Shear stiffness is summed part by part as G · 5/6 · A, 5/6 being the shear factor of a
    // rectangle.
    EXPECT_DOUBLE_EQ(*k->shear_stiffness, (1e11 + 2e11) / 2.5 * (5.0 / 6.0 * a));
    // The geometry alone keeps the plain centroid.
    EXPECT_DOUBLE_EQ(shape::properties(section.shape).extents->centroid_y, 0.1);

    // Without its own material a part takes the member's: then it is homogeneous.
    const auto same = built_up({part(shape::Rectangular{0.2, 0.1}, 0.0, -0.05),
                                part(shape::Rectangular{0.2, 0.1}, 0.0, 0.05)})
                          .effective_stiffness(member_material, model);
    ASSERT_TRUE(same.has_value());
    const auto& thermal = std::get<section_thermal::Composite>(same->thermal);
    EXPECT_FALSE(thermal.has_zero_expansion);
    EXPECT_DOUBLE_EQ(thermal.axial_strain_per_uniform, 1e-5);
    // With one expansion coefficient throughout, a uniform change only stretches and a gradient
    // only bends. The cross terms cancel up to rounding, hence the tolerance.
    EXPECT_NEAR(thermal.axial_strain_per_gradient, 0.0, 1e-20);
    EXPECT_NEAR(thermal.curvature_per_uniform, 0.0, 1e-20);
    EXPECT_DOUBLE_EQ(thermal.curvature_per_gradient, -1e-5 / 0.2);
    EXPECT_DOUBLE_EQ(same->bending_stiffness, 1e11 * 0.2 * 0.008 / 12);
}

TEST(BuiltUp, TurnedStackBendsAboutTheVerticalAxis) {
    const Material m = material(1, 1e11);
    // Two 0.1 × 0.2 plates side by side: turned, they act as one 0.2 wide, 0.2 deep block.
    const Section section = built_up(
        {part(shape::Rectangular{0.1, 0.2}, -0.05, 0.0), part(shape::Rectangular{0.1, 0.2}, 0.05, 0.0)},
        true);
    const auto k = section.effective_stiffness(m, Model{});
    ASSERT_TRUE(k.has_value());
    // In the turned stack the 0.2 side of the plates becomes the width, and their two 0.1 widths
    // add up to the depth, so I = 0.2 · 0.2³ / 12.
    EXPECT_DOUBLE_EQ(k->bending_stiffness, 1e11 * 0.2 * 0.008 / 12);
    EXPECT_DOUBLE_EQ(*k->centroid_height, 0.1);
    EXPECT_DOUBLE_EQ(std::get<section_thermal::Composite>(k->thermal).curvature_per_gradient, -1e-5 / 0.2);
}

TEST(BuiltUp, MissingPartMaterialIsReported) {
    Model model;
    std::vector<SectionPart> parts{part(shape::Rectangular{0.2, 0.1}),
                                   part(shape::Rectangular{0.2, 0.1}, 0.0, 0.1),
                                   part(shape::Rectangular{0.2, 0.1}, 0.0, 0.2)};
    parts[1].material_id = MaterialId{7};
    parts[2].material_id = MaterialId{8};
    const Section section = built_up(parts);
    const auto k = section.effective_stiffness(material(1, 1e11), model);
    ASSERT_FALSE(k.has_value());
    // Materials 7 and 8 are both absent from the model; the one belonging to the earlier part is
    // reported.
    EXPECT_EQ(k.error(), MaterialId{7});
    // Geometry needs no materials, so the area is still 3 · 0.02.
    EXPECT_DOUBLE_EQ(shape::properties(section.shape).area, 0.06);
}

TEST(BuiltUp, ZeroExpansionAndEmptyComposite) {
    const Material cold = material(3, 1e11, 0.0);
    const Material warm = material(4, 1e11, 1e-5);
    // The entries hold pointers to the two materials, which must stay alive while the entries are
    // used.
    const std::vector<CompositePart> entries{{&cold, 0.01, 0.0, 1e-6, 0.008},
                                             {&warm, 0.01, 0.1, 1e-6, 0.008}};
    const SectionStiffness k = sections::composite_stiffness(entries, -0.05, 0.2);
    // One part with zero expansion is enough to set the flag. The axial strain is the E · A
    // weighted mean, (0 + 1e-5) / 2.
    EXPECT_TRUE(std::get<section_thermal::Composite>(k.thermal).has_zero_expansion);
    EXPECT_DOUBLE_EQ(std::get<section_thermal::Composite>(k.thermal).axial_strain_per_uniform, 0.5e-5);

    const SectionStiffness empty = sections::composite_stiffness({}, 0.0, 0.1);
    // An empty list has no stiffness to divide by, so the centroid is NaN, which callers have to
    // expect, and no part sets the flag.
    EXPECT_TRUE(std::isnan(*empty.centroid_height));
    EXPECT_FALSE(std::get<section_thermal::Composite>(empty.thermal).has_zero_expansion);
}

}  // namespace built_up_test
}  // namespace qv
