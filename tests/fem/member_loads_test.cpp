/*
 * Tests the load calculations along a member against hand-derived results. Load positions split
 * the member into segments, and integrate_loads gives axial, transverse and moment polynomials on
 * them, each in the distance t from its segment start, plus totals, the end moment and thermal
 * sums. Further tests cover the load intensity at a point, reuse of the integrals of unloaded
 * members, and the mean axial force, which combines recovered end forces with the member's loads.
 * Many comparisons are exact, so a change in the order of arithmetic can fail them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fem/element_fixtures.hpp"
#include "fem/member_loads.hpp"
#include "fem/recovery.hpp"

namespace qv {
namespace member_loads_test {

using Coeffs = std::vector<double>;
using P = LoadPiece;

// Gathers the coefficients of each segment, lowest power first, so that a whole polynomial
// compares with one literal. Segment starts are left out and need their own check.
std::vector<Coeffs> coefficients(const PiecewisePolynomial& p) {
    std::vector<Coeffs> out;
    for (const auto& s : p.segments) out.emplace_back(s.coefficients.begin(), s.coefficients.end());
    return out;
}

TEST(MemberLoadBreakpoints, WindowAndMerging) {
    const double l = 4.0;
    struct Case {
        const char* name;
        std::vector<LoadPiece> pieces;
        std::vector<double> expected;
    };
    // Positions closer than the tolerance collapse onto one: with l = 4 the second load lies 2e-12
    // past 2 and only 2 remains. Points 4e-13 from an end fold into that end, and points outside
    // the member are dropped. A distributed load given from 2 back to 1 still yields both
    // positions.
    const Case cases[] = {
        {"no pieces", {}, {0.0, l}},
        {"ends and thermal are not interior", {P::Distributed{0, l, 1, 1, 1, 1}, P::Thermal{1, 1}}, {0.0, l}},
        {"sorted, start before end",
         {P::PointForce{3, 0, 1}, P::Distributed{2, 1, 0, 0, 1, 1}},
         {0, 1, 2, 3, l}},
        {"close positions merge",
         {P::PointForce{2, 0, 1}, P::PointMoment{2 + 0.5 * l * 1e-12, 1}},
         {0, 2, l}},
        {"below the window", {P::PointForce{1e-13 * l, 0, 1}, P::PointForce{l - 1e-13 * l, 0, 1}}, {0, l}},
        {"outside the member", {P::PointForce{-1, 0, 1}, P::PointForce{5, 0, 1}}, {0, l}},
        {"unsorted with repeats",
         {P::PointForce{3, 0, 1}, P::Distributed{2.5, 1, 0, 0, 1, 1}, P::PointMoment{1, 1},
          P::PointForce{0.5, 0, 1}, P::PointForce{3, 1, 0}},
         {0, 0.5, 1, 2.5, 3, l}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(member_loads::breakpoints(c.pieces, l), c.expected);
    }
    // More than twenty positions go through the same ordering.
    std::vector<LoadPiece> many;
    std::vector<double> expected{0.0};
    for (int i = 30; i >= 1; --i) many.push_back(P::PointForce{i * 0.1, 0, 1});
    // Uses the same product i * 0.1 as the loads, because the comparison is exact and 3 * 0.1 is
    // not the same double as 0.3.
    for (int i = 1; i <= 30; ++i) expected.push_back(i * 0.1);
    expected.push_back(l);
    EXPECT_EQ(member_loads::breakpoints(many, l), expected);
}

TEST(MemberLoadIntensity, SumsCoveringPiecesAboutTheOrigin) {
    const std::vector<LoadPiece> pieces{
        P::Distributed{0, 2, 1, 3, -2, -2},  // qx = 1 + x, qy = −2
        P::Distributed{1, 3, 0, 0, 4, 8},    // qy = 4 + 2 (x − 1)
        P::Distributed{2, 2, 9, 9, 9, 9},    // empty interval: never covers anything
    };
    const auto q = member_loads::linear_intensity_at(pieces, 1.0, 1.5);
    using Pair = std::array<double, 2>;
    // Each pair is the value at x = 1 and the slope. There qx = 1 + 1 = 2 with slope 1, and qy =
    // -2 + 4 = 2 with slope 0 + 2.
    EXPECT_EQ(q.qx, (Pair{2.0, 1.0}));
    EXPECT_EQ(q.qy, (Pair{2.0, 2.0}));
    const auto none = member_loads::linear_intensity_at(pieces, 3.0, 3.5);
    EXPECT_EQ(none.qx, (Pair{0.0, 0.0}));
    EXPECT_EQ(none.qy, (Pair{0.0, 0.0}));
}

TEST(MemberLoadIntegration, ClosedFormsOfSingleLoads) {
    const double l = 5.0, q = -3.0, p = 7.0, a = 2.0, mz = 4.0;
    {
        SCOPED_TRACE("no pieces");
        const auto r = member_loads::integrate_loads({}, l);
        // Even without loads there is one segment over the whole length, holding zeros rather than
        // being absent.
        EXPECT_EQ(coefficients(r.axial), (std::vector<Coeffs>{{0, 0, 0}}));
        EXPECT_EQ(coefficients(r.moment), (std::vector<Coeffs>{{0, 0, 0, 0}}));
        EXPECT_EQ(r.total_fx + r.total_fy + r.moment_end + r.thermal_strain + r.thermal_curvature, 0.0);
        EXPECT_EQ(r.length, l);
    }
    {
        SCOPED_TRACE("uniform qy");
        const std::vector<LoadPiece> pieces{P::Distributed{0, l, 0, 0, q, q}};
        const auto r = member_loads::integrate_loads(pieces, l);
        // The transverse integral is q t and the moment q t² / 2. With q = -3 and l = 5 the total
        // is -15 and the end moment -37.5.
        EXPECT_EQ(coefficients(r.transverse), (std::vector<Coeffs>{{0, q, 0}}));
        EXPECT_EQ(coefficients(r.moment), (std::vector<Coeffs>{{0, 0, q / 2, 0}}));
        EXPECT_DOUBLE_EQ(r.total_fy, q * l);
        EXPECT_DOUBLE_EQ(r.moment_end, q * l * l / 2);
    }
    {
        SCOPED_TRACE("point force inside");
        const std::vector<LoadPiece> pieces{P::PointForce{a, 1.5, p}};
        const auto r = member_loads::integrate_loads(pieces, l);
        // The force splits the member at a = 2 and enters as the constant term of the second
        // segment. Its moment then grows as p t, reaching 7 * 3 = 21 at the end.
        EXPECT_EQ(coefficients(r.transverse), (std::vector<Coeffs>{{0, 0, 0}, {p, 0, 0}}));
        EXPECT_EQ(coefficients(r.axial), (std::vector<Coeffs>{{0, 0, 0}, {1.5, 0, 0}}));
        EXPECT_EQ(coefficients(r.moment), (std::vector<Coeffs>{{0, 0, 0, 0}, {0, p, 0, 0}}));
        // The polynomial counts t from this start, so right coefficients with a wrong start would
        // still describe another load.
        EXPECT_EQ(r.moment.segments[1].start, a);
        EXPECT_DOUBLE_EQ(r.moment_end, p * (l - a));
        EXPECT_EQ(r.total_fx, 1.5);
    }
    {
        SCOPED_TRACE("point moment inside");
        const std::vector<LoadPiece> pieces{P::PointMoment{a, mz}};
        const auto r = member_loads::integrate_loads(pieces, l);
        // A positive point moment lowers the moment integral by mz from its position on and leaves
        // the transverse integral at zero, though the member is still split there.
        EXPECT_EQ(coefficients(r.moment), (std::vector<Coeffs>{{0, 0, 0, 0}, {-mz, 0, 0, 0}}));
        EXPECT_EQ(coefficients(r.transverse), (std::vector<Coeffs>{{0, 0, 0}, {0, 0, 0}}));
        EXPECT_EQ(r.moment_end, -mz);
    }
    {
        SCOPED_TRACE("point loads at the ends");
        // A load at the start belongs to the first segment's constant term. One at the end opens
        // no new segment and shows only in the totals: fy is 7 + 3 = 10, and the end force has no
        // lever arm, so the end moment is 7 * 5 - 4 = 31.
        const std::vector<LoadPiece> pieces{P::PointForce{0, 0, p}, P::PointForce{l, 2, 3},
                                            P::PointMoment{l, mz}};
        const auto r = member_loads::integrate_loads(pieces, l);
        EXPECT_EQ(coefficients(r.transverse), (std::vector<Coeffs>{{p, 0, 0}}));
        EXPECT_EQ(r.total_fy, p + 3);
        EXPECT_EQ(r.total_fx, 2);
        EXPECT_DOUBLE_EQ(r.moment_end, p * l - mz);
    }
    {
        SCOPED_TRACE("loads near a breakpoint land on it");
        const std::vector<LoadPiece> pieces{P::PointForce{a, 0, 1}, P::PointForce{a + 0.5 * l * 1e-12, 0, 2},
                                            P::PointForce{1e-13 * l, 0, 4}};
        const auto r = member_loads::integrate_loads(pieces, l);
        // The load at 5e-13 counts from the start, giving 4, and the two near a = 2 are added
        // together there, giving 4 + 1 + 2 = 7. Nothing is lost when positions merge.
        EXPECT_EQ(coefficients(r.transverse), (std::vector<Coeffs>{{4, 0, 0}, {7, 0, 0}}));
    }
    {
        SCOPED_TRACE("thermal pieces");
        const std::vector<LoadPiece> pieces{P::Thermal{1e-4, -0.5}, P::Thermal{2e-4, 0.25}};
        const auto r = member_loads::integrate_loads(pieces, l);
        EXPECT_DOUBLE_EQ(r.thermal_strain, 3e-4);
        EXPECT_EQ(r.thermal_curvature, -0.25);
        // Comparing with an unloaded result that borrows only the two thermal sums shows that
        // thermal pieces leave the force and moment polynomials untouched.
        EXPECT_EQ(r, [&] {
            auto e = member_loads::integrate_loads({}, l);
            e.thermal_strain = r.thermal_strain;
            e.thermal_curvature = r.thermal_curvature;
            return e;
        }());
    }
}

TEST(MemberLoadIntegration, LinearPieceIsQuadraticThenConstant) {
    // qy from 2 at x = 1 to 6 at x = 3 on a member of length 4.
    const std::vector<LoadPiece> pieces{P::Distributed{1, 3, 0, 0, 2, 6}};
    const auto r = member_loads::integrate_loads(pieces, 4.0);
    ASSERT_EQ(r.transverse.segments.size(), 3u);
    EXPECT_EQ(coefficients(r.transverse),
              (std::vector<Coeffs>{{0, 0, 0}, {0, 2, 1}, {8, 0, 0}}));  // ∫ = 2t + t²; total 8
    // Moment: cubic on [1, 3] (t² + t³/3), then 8 + ... linear after.
    EXPECT_EQ(coefficients(r.moment)[1], (Coeffs{0, 0, 1, 1.0 / 3}));
    // Moment at x = 3, from t² + t³ / 3 at t = 2. The last segment starts from it and gains 8 per
    // unit length, so one more metre gives about 14.667.
    const double m3 = 4.0 + 8.0 / 3;
    EXPECT_DOUBLE_EQ(r.moment.segments[2].coefficients[0], m3);
    EXPECT_EQ(r.moment.segments[2].coefficients[1], 8.0);
    EXPECT_DOUBLE_EQ(r.moment_end, m3 + 8.0);
    EXPECT_EQ(r.total_fy, 8.0);
    // Moment of the load about the end: 8 N at the centroid of the trapezoid.
    const double centroid = 1 + 2 * (2 + 2 * 6) / (3.0 * (2 + 6));
    EXPECT_NEAR(r.moment_end, 8 * (4 - centroid), 1e-12);
}

// The kept integral of an unloaded member is the one integrate_loads gives for its length, bit for
// bit, also after more lengths than are kept have come and gone (−0 and 0 are two lengths).
TEST(UnloadedIntegrals, EqualAFreshIntegration) {
    // One object serves the whole loop, since the point is what it still holds from earlier
    // lengths.
    member_loads::UnloadedIntegrals unloaded;
    // Repeats of 3.0 and 6.0 come both soon and after many other lengths. The neighbouring doubles
    // near 0.3 must not be taken for one another.
    const double lengths[] = {3.0,  6.0, 3.0, 0.1, 0.2, 0.30000000000000004, 0.3, 1e-9, 7.5, 1e6,
                              8.25, 3.0, 6.0, 0.0, -0.0};
    for (const double length : lengths) {
        SCOPED_TRACE(length);
        EXPECT_EQ(unloaded.of(length), member_loads::integrate_loads({}, length));
        // The equality above cannot tell 0.0 from -0.0, so the sign is checked separately; a
        // lookup by == would return the entry of 0.0 for -0.0.
        EXPECT_EQ(std::signbit(unloaded.of(length).length), std::signbit(length));
    }
}

TEST(MeanAxialForce, AveragesTheInternalForceAlongTheMember) {
    const ElementData e = testing::frame_element(4, 1, {0, 0}, 2, {0, 2});
    ElementEndForces other, own;
    other.member = MemberId{3};
    other.end_forces[0] = 100;
    own.member = MemberId{4};
    own.end_forces[0] = 3;  // pushes on the start: compression
    // The record of member 3 comes first with a force of 100, so picking a record by position
    // instead of by member number would show at once.
    const std::vector<ElementEndForces> records{other, own};
    GroupedElementLoads loads;
    EXPECT_EQ(member_loads::mean_axial_force(e, records, loads), -3.0);
    // qx = 1 along the member: N_load(x) = x, mean 1 over the length 2.
    loads[MemberId{4}] = {P::Distributed{0, 2, 1, 1, 0, 0}};
    // The internal force is -3 - x, running from -3 to -5 over the length, with mean -4.
    EXPECT_DOUBLE_EQ(*member_loads::mean_axial_force(e, records, loads), -4.0);

    // Only the record of member 3 is passed on, so member 4 has no end forces to start from.
    const auto missing = member_loads::mean_axial_force(e, std::span(records).first(1), loads);
    // Stops the test here if a value came back, since error() may only be called on a failed
    // result.
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(to_string(missing.error()), "member 4 does not exist");
    std::vector<ElementEndForces> bad{own};
    // The internal force is the negative of the start force, so -inf is reported as inf; the
    // finite load still in the map does not alter that.
    bad[0].end_forces[0] = -INFINITY;
    EXPECT_EQ(to_string(member_loads::mean_axial_force(e, bad, loads).error()),
              "member 4: axial force inf N is not finite");
}

}  // namespace member_loads_test
}  // namespace qv
