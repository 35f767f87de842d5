/*
 * Checks how member deflection curves are built from end values and how the curves of a divided
 * member are joined into one. Interpolation takes six end values, the length and an axial-only
 * flag. The transverse-only variant writes into the caller's curve and has to give the same v.
 * Joining lays the parts end to end over the whole length.
 */
#include "analysis/deflection.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qv::analysis {
namespace deflection_test {

TEST(Deflection, AxialOnlyIsStraightAndBendingIsHermite) {
    // The end values run u, v, rotation at the start, then the same at the end. With the flag set,
    // the rotations 0.5 and -0.5 are ignored and v is a chord: (0.01 + 0.03) / 2 = 0.02 at
    // mid-span.
    const auto bar = interpolate_deflection({0.0, 0.01, 0.5, 0.002, 0.03, -0.5}, 2.0, true);
    EXPECT_DOUBLE_EQ(*bar.v.value_at(1.0), 0.02);
    EXPECT_DOUBLE_EQ(*bar.u.value_at(2.0), 0.002);
    // Equal end rotations, no end displacements: antisymmetric about mid-span.
    const auto beam = interpolate_deflection({0.0, 0.0, 0.01, 0.0, 0.0, 0.01}, 4.0, false);
    EXPECT_NEAR(*beam.v.value_at(2.0), 0.0, 1e-15);
    // Here v = 0.01(x - 3x²/4 + 2x³/16), so x = 1 gives 0.00375 and x = 3 gives -0.00375.
    EXPECT_NEAR(*beam.v.value_at(1.0), -*beam.v.value_at(3.0), 1e-15);
    EXPECT_NEAR(beam.v.derivative().value_at(0.0).value(), 0.01, 1e-15);
    EXPECT_NEAR(beam.v.derivative().value_at(4.0).value(), 0.01, 1e-15);
    EXPECT_NEAR(*beam.v.value_at(4.0), 0.0, 1e-15);

    // v alone, into a curve that held two other segments.
    PiecewisePolynomial kept;
    // Stale segments and surplus coefficients must not survive the call, as the comparison below
    // covers the whole curve.
    kept.segments = {{{9.0, 9.0, 9.0, 9.0, 9.0}, 0.0, 1.0}, {{9.0}, 1.0, 5.0}};
    interpolate_transverse_deflection_into({0.0, 0.0, 0.01, 0.0, 0.0, 0.01}, 4.0, false, kept);
    EXPECT_EQ(kept, beam.v);
    interpolate_transverse_deflection_into({0.0, 0.01, 0.5, 0.002, 0.03, -0.5}, 2.0, true, kept);
    EXPECT_EQ(kept, bar.v);
}

TEST(Deflection, JoinedPartsCoverTheMemberExactly) {
    std::vector<PiecewisePolynomial> parts(4, PiecewisePolynomial::single_segment({1.0, 2.0}, 1.0));
    const PiecewisePolynomial joined = join_part_curves(parts, 4.0);
    ASSERT_EQ(joined.segments.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(joined.segments[k].start, static_cast<double>(k));
        EXPECT_EQ(joined.segments[k].end, static_cast<double>(k + 1));
        // Coefficients stay untouched by the shift, so each polynomial is in the distance from its
        // own segment's start.
        EXPECT_EQ(joined.segments[k].coefficients, (std::vector<double>{1.0, 2.0}));
    }
    // A part of two segments keeps its inner break, shifted.
    PiecewisePolynomial two;
    two.segments = {{{1.0}, 0.0, 0.4}, {{2.0}, 0.4, 1.0}};
    const PiecewisePolynomial pair[] = {two, two};
    const PiecewisePolynomial j = join_part_curves(pair, 2.0);
    ASSERT_EQ(j.segments.size(), 4u);
    EXPECT_DOUBLE_EQ(j.segments[2].start, 1.0);
    EXPECT_DOUBLE_EQ(j.segments[2].end, 1.4);
    EXPECT_DOUBLE_EQ(j.segments[3].start, 1.4);
    // The last end is compared exactly, since the joined curve has to close on the length passed
    // in.
    EXPECT_EQ(j.segments[3].end, 2.0);
    // A single part comes back as it is: its end stays 1.0 although the length given is 2.0.
    EXPECT_EQ(join_part_curves(std::span(pair, 1), 2.0), two);
}

}  // namespace deflection_test
}  // namespace qv::analysis
