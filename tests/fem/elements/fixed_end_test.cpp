/*
 * Checks the end forces and end displacements of a frame element under member loads against beam
 * theory. Load pieces are first integrated over the element length, and that integral is then
 * passed to the element's methods. Vectors hold axial, transverse and rotational entries at the
 * start and then at the end, in local axes unless a test turns the element. Fixed-end forces are
 * those the held ends exert on the element, so they oppose the load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fem/elements/frame.hpp"
#include "fem/member_loads.hpp"

namespace qv {
namespace fixed_end_test {

constexpr double kTol = 1e-12;
using P = LoadPiece;

// s is the ratio EI/GA_s, a length squared; 0 gives a beam without shear deformation.
FrameElement frame(double l, double ea, double ei, double s = 0.0) {
    FrameElement e;
    e.length = l;
    e.ea = ea;
    e.ei = ei;
    e.shear_flexibility = s;
    return e;
}

// The flags are axial, shear and moment at the start, then at the end. If the releases are refused
// the test is marked as failed, and the unreleased element is returned so that it can run on.
FrameElement released(FrameElement e, std::array<bool, 6> f) {
    auto r = e.with_releases({{f[0], f[1], f[2]}, {f[3], f[4], f[5]}});
    EXPECT_TRUE(r.has_value());
    return r.value_or(e);
}

// l must equal the length of the element that receives the result, because the integral is taken
// over it.
MemberLoadIntegral loads(std::vector<LoadPiece> pieces, double l) {
    return member_loads::integrate_loads(pieces, l);
}

void expect_vector(const Vector6& actual, const Vector6& expected, double scale) {
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(actual[i], expected[i], kTol * scale) << "entry " << i;
}

TEST(FixedEndForces, ClosedFormsWithBothEndsHeld) {
    const double l = 3.0, q = -2.5, p = 4.0, a = 1.0, b = l - a, ea = 7.0, ei = 11.0;
    struct Case {
        const char* name;
        FrameElement element;
        std::vector<LoadPiece> pieces;
        Vector6 expected;
    };
    // The point force case can be checked by hand: with a = 1, b = 2 and p = 4 the transverse
    // entries are -80/27 and -28/27, which add up to -4 and balance the load. In the thermal cases
    // the two ends cancel, since no outside load acts.
    const Case cases[] = {
        {"uniform q",
         frame(l, ea, ei),
         {P::Distributed{0, l, 0, 0, q, q}},
         {0, -q * l / 2, -q * l * l / 12, 0, -q * l / 2, q * l * l / 12}},
        {"uniform q, Timoshenko: same by symmetry",
         frame(l, ea, ei, 0.4),
         {P::Distributed{0, l, 0, 0, q, q}},
         {0, -q * l / 2, -q * l * l / 12, 0, -q * l / 2, q * l * l / 12}},
        {"point force at a",
         frame(l, ea, ei),
         {P::PointForce{a, 0, p}},
         {0, -p * b * b * (3 * a + b) / (l * l * l), -p * a * b * b / (l * l), 0,
          -p * a * a * (a + 3 * b) / (l * l * l), p * a * a * b / (l * l)}},
        // An axial point force splits by the stiffness of the two parts.
        {"axial point force",
         frame(l, ea, ei),
         {P::PointForce{a, p, 0}},
         {-p * b / l, 0, 0, -p * a / l, 0, 0}},
        {"thermal strain", frame(l, ea, ei), {P::Thermal{1e-3, 0}}, {ea * 1e-3, 0, 0, -ea * 1e-3, 0, 0}},
        {"thermal curvature", frame(l, ea, ei), {P::Thermal{0, 0.02}}, {0, 0, ei * 0.02, 0, 0, -ei * 0.02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_vector(c.element.fixed_end_forces(loads(c.pieces, l)), c.expected, 10.0);
    }
}

TEST(FixedEndForces, ReleasedEndsAreCondensed) {
    const double l = 4.0, q = 3.0, ea = 5.0, ei = 2.0;
    const auto uniform = loads({P::Distributed{0, l, 0, 0, q, q}}, l);
    const FrameElement propped = released(frame(l, ea, ei), {0, 0, 0, 0, 0, 1});
    // With q = 3 and l = 4 the held start takes -7.5 and the pinned end -4.5, together -12 = -q·l.
    // The start moment is -6 and the released end moment is 0.
    expect_vector(propped.condensed_fixed_end_forces(uniform),
                  {0, -5 * q * l / 8, -q * l * l / 8, 0, -3 * q * l / 8, 0}, 10.0);

    const auto thermal = loads({P::Thermal{1e-3, 0}}, l);
    // With the axial release the element can lengthen freely, so the thermal strain leaves no
    // force at either end.
    const FrameElement sliding = released(frame(l, ea, ei), {0, 0, 0, 1, 0, 0});
    expect_vector(sliding.condensed_fixed_end_forces(thermal), {0, 0, 0, 0, 0, 0}, 1.0);
    // Without releases the condensed forces are the fixed-end forces.
    EXPECT_EQ(frame(l, ea, ei).condensed_fixed_end_forces(uniform),
              frame(l, ea, ei).fixed_end_forces(uniform));
}

TEST(FixedEndForces, InitialDisplacementsActOnlyUnderAxialForce) {
    const double l = 2.0, n = -30.0;
    FrameElement e = frame(l, 1, 1);
    e.initial_displacements = {0, 0.01, 0.002, 0, -0.01, 0.003};
    const auto none = loads({}, l);
    EXPECT_EQ(e.fixed_end_forces(none), Vector6{});  // N = 0

    e.axial_force = n;
    // The initial displacements enter through the geometric stiffness alone, so both a zero axial
    // force and zero displacements must give no end forces.
    const Vector6 expected = e.geometric_stiffness(n) * e.initial_displacements;
    expect_vector(e.fixed_end_forces(none), expected, 1.0);
    // Keeps the comparison above from passing merely because both sides are zero.
    EXPECT_NE(expected[1], 0.0);

    e.initial_displacements = {};
    EXPECT_EQ(e.fixed_end_forces(none), Vector6{});
}

TEST(EndDisplacements, ReleasedDegreesOfFreedomFollowTheElement) {
    const double l = 3.0, ei = 6.0, q = -2.0;
    const FrameElement plain = frame(l, 4, ei);
    FrameElement turned = plain;
    turned.cos = 0.6;
    turned.sin = 0.8;
    const Vector6 ug{0.1, 0.2, 0.3, -0.4, 0.5, -0.6};
    // Translations are turned into the member's axes and rotations pass unchanged: the first entry
    // is 0.06 + 0.16 = 0.22 and the second 0.12 - 0.08 = 0.04.
    const Vector6 expected{0.6 * 0.1 + 0.8 * 0.2,  0.6 * 0.2 - 0.8 * 0.1, 0.3,
                           0.6 * -0.4 + 0.8 * 0.5, 0.6 * 0.5 + 0.8 * 0.4, -0.6};
    EXPECT_EQ(turned.local_end_displacements(ug, loads({}, l)), expected);

    const FrameElement pinned_start = released(plain, {0, 0, 1, 0, 0, 0});
    const Vector6 fixed{};
    EXPECT_EQ(pinned_start.local_end_displacements(fixed, loads({}, l))[2], 0.0);
    // The end node moves up by δ: the pinned start turns by 3δ/(2L).
    const double d = 0.01;
    // With d = 0.01 and l = 3 the rotation is 0.005. The node's own rotation is passed as 0, so
    // the result must come from the element and not from the node.
    EXPECT_NEAR(pinned_start.local_end_displacements({0, 0, 0, 0, d, 0}, loads({}, l))[2], 1.5 * d / l, kTol);
    // Propped cantilever under q: the pinned end turns by −qL³/(48EI).
    const FrameElement pinned_end = released(plain, {0, 0, 0, 0, 0, 1});
    // For q = -2, l = 3 and ei = 6 this is 54/288 = 0.1875.
    EXPECT_NEAR(pinned_end.local_end_displacements(fixed, loads({P::Distributed{0, l, 0, 0, q, q}}, l))[5],
                -q * l * l * l / (48 * ei), kTol);
}

TEST(EndDisplacements, CantileverTipDeflectionWithShearDeformation) {
    // The whole end released leaves a cantilever; its tip follows beam theory.
    const double l = 2.5, ei = 3.0, s = 0.05, p = 1.5, a = 1.0, q = 0.8;
    const FrameElement eb = released(frame(l, 4, ei), {0, 0, 0, 1, 1, 1});
    const FrameElement tim = released(frame(l, 4, ei, s), {0, 0, 0, 1, 1, 1});
    // Both nodes are held still. What the tests read at entries 3 to 5 is therefore the movement
    // of the released element end away from its node.
    const Vector6 fixed{};
    const auto point = loads({P::PointForce{a, 0, p}}, l);
    const auto uniform = loads({P::Distributed{0, l, 0, 0, q, q}}, l);

    // The deflection at the load plus the slope there times the unloaded rest of the beam: 0.1667
    // + 0.25 · 1.5 = 0.5417.
    const double bend_point = p * a * a * a / (3 * ei) + p * a * a * (l - a) / (2 * ei);
    const double bend_uniform = q * l * l * l * l / (8 * ei);
    EXPECT_NEAR(eb.local_end_displacements(fixed, point)[4], bend_point, kTol);
    EXPECT_NEAR(eb.local_end_displacements(fixed, uniform)[4], bend_uniform, kTol);
    // Beyond the load the beam stays straight, so the tip has the slope found at a, here 0.25.
    EXPECT_NEAR(eb.local_end_displacements(fixed, point)[5], p * a * a / (2 * ei), kTol);
    // Shear adds P·a/GA_s and q·L²/(2·GA_s), with 1/GA_s = s/EI.
    EXPECT_NEAR(tim.local_end_displacements(fixed, point)[4], bend_point + p * a * s / ei, kTol);
    EXPECT_NEAR(tim.local_end_displacements(fixed, uniform)[4], bend_uniform + q * l * l * s / (2 * ei),
                kTol);
    // Axial point force: the free end moves by F·a/EA.
    EXPECT_NEAR(eb.local_end_displacements(fixed, loads({P::PointForce{a, p, 0}}, l))[3], p * a / 4, kTol);
}

}  // namespace fixed_end_test
}  // namespace qv
