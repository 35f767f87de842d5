/*
 * Checks the records an analysis hands back: member deflections, the equilibrium verdict and the
 * name of the analysed target. A deflection record holds local curves u and v with the member's
 * start, direction and length; lookups clamp the position, evaluate the curves and turn the result
 * into global axes. StationDisplacements and sample are other ways to the same values and have to
 * agree with the record to the last bit.
 */
#include "analysis/results.hpp"

#include "tests/support/deflection_shapes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qv::analysis {
namespace results_test {

// The direction has to be a unit vector, as it both turns displacements and scales distances along
// the member.
MemberDeflection straight(Vec2 direction) {
    MemberDeflection d;
    d.length = 3.0;
    d.direction = direction;
    d.start = {1.0, 2.0};
    d.u = PiecewisePolynomial::single_segment({0.001, 0.002}, 3.0);     // u = 0.001 + 0.002 x
    d.v = PiecewisePolynomial::single_segment({0.0, 0.0, -0.01}, 3.0);  // v = −0.01 x²
    return d;
}

TEST(MemberDeflection, PositionsAreClampedToTheMember) {
    const MemberDeflection d = straight({1.0, 0.0});
    EXPECT_EQ(d.local_displacement_at(-1.0), d.local_displacement_at(0.0));
    EXPECT_EQ(d.local_displacement_at(4.0), d.local_displacement_at(3.0));
    // NaN has to come through as NaN; clamping it to an end would hide a bad position behind a
    // plausible value.
    const auto [u, v] = d.local_displacement_at(std::nan(""));
    EXPECT_TRUE(std::isnan(u) && std::isnan(v));
}

TEST(MemberDeflection, GlobalComponentsTurnWithTheMember) {
    // At x = 2, u = 0.005 and v = -0.04. The horizontal member gives (0.005, -0.04), and the
    // vertical one, whose local y points to global -x, gives (0.04, 0.005).
    const auto [u, v] = straight({1.0, 0.0}).local_displacement_at(2.0);
    const Vec2 horizontal = straight({1.0, 0.0}).global_displacement_at(2.0);
    EXPECT_EQ(horizontal.x, u);
    EXPECT_EQ(horizontal.y, v);
    const Vec2 vertical = straight({0.0, 1.0}).global_displacement_at(2.0);
    EXPECT_EQ(vertical.x, -v);
    EXPECT_EQ(vertical.y, u);
}

TEST(MemberDeflection, SamplesEndExactlyAtTheLength) {
    const MemberDeflection d = straight({0.6, 0.8});
    // Zero intervals are treated as one, so both ends are still returned.
    const auto two = d.sample(0);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].x, 0.0);
    EXPECT_EQ(two[1].x, 3.0);
    const auto four = d.sample(3);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[1].x, 1.0);
    EXPECT_EQ(four[3].x, 3.0);
    // The point is the undeformed position, start plus x times direction: (2.8, 4.4) at the far
    // end.
    EXPECT_DOUBLE_EQ(four[3].point.x, 1.0 + 3.0 * 0.6);
    EXPECT_DOUBLE_EQ(four[3].point.y, 2.0 + 3.0 * 0.8);
}

// Station by station, the displacements of curves of one segment over the member (evaluated
// directly) and of other curves (through the record's lookup) are the record's own, bit for bit,
// and so are those of sample.
TEST(StationDisplacements, AreTheRecordsOwnBitForBit) {
    constexpr std::uint32_t kParts = 32;
    for (const auto& [name, d] : testing::deflection_shapes()) {
        SCOPED_TRACE(name);
        const StationDisplacements stations(d);
        const std::vector<DeflectionStation> sampled = d.sample(kParts);
        ASSERT_EQ(sampled.size(), kParts + 1);
        for (std::uint32_t i = 0; i <= kParts; ++i) {
            const double x = d.station(i, kParts);
            const Vec2 want = d.global_displacement_at(x);
            const Vec2 got = stations.at(x);
            // Comparing bytes is stricter than ==, as it also tells 0.0 from -0.0.
            EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << x;
            EXPECT_EQ(std::memcmp(&sampled[i].displacement, &want, sizeof want), 0) << x;
        }
    }
}

TEST(EquilibriumCheck, PassesOnlyWithEveryResidualFiniteAndWithinTolerance) {
    EquilibriumCheck check;
    check.relative_force = 1e-8;  // equal to the tolerance passes
    EXPECT_TRUE(check.passed());
    check.relative_moment = 2e-8;
    EXPECT_FALSE(check.passed());
    check.relative_moment = 0.0;
    // Any comparison with NaN is false, so the check has to be written to pass on "within
    // tolerance" rather than to fail on "above tolerance".
    check.algebraic_residual = std::nan("");
    EXPECT_FALSE(check.passed());
    check.algebraic_residual = 0.0;
    check.tolerance = std::nan("");
    EXPECT_FALSE(check.passed());
}

TEST(AnalysisTarget, DisplaysAsTheEntity) {
    EXPECT_EQ(AnalysisTarget::load_case(LoadCaseId{3}).display(), "load case 3");
    EXPECT_EQ(AnalysisTarget::combination(LoadCombinationId{2}).display(), "load combination 2");
    EXPECT_EQ(AnalysisTarget::combination(LoadCombinationId{2}).entity().kind, EntityKind::LoadCombination);
}

}  // namespace results_test
}  // namespace qv::analysis
