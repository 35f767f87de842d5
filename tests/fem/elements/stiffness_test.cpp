/*
 * Checks the stiffness matrices of frame and truss elements: elastic and geometric parts, rotation
 * to global axes, end releases and changes of axial force. The frame tests start from a local
 * matrix described by five coefficients, which releases then condense and the member direction
 * turns. Closed forms are compared within a small tolerance, while the global frame matrix must
 * also equal the plain matrix product in all its bits. Axial force is positive in tension and adds
 * stiffness, while compression takes it away.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "fem/element_fixtures.hpp"
#include "fem/elements/frame.hpp"
#include "fem/elements/truss.hpp"

namespace qv {
namespace stiffness_test {

constexpr double kTol = 1e-12;

// c and sn are taken as given and not normalised, which lets a test pass a NaN direction. The
// shear parameter φ used below is 12·s/L², so s = L²/12 gives φ = 1.
FrameElement frame(double l, double ea, double ei, double s = 0.0, double c = 1.0, double sn = 0.0) {
    FrameElement e;
    e.length = l;
    e.cos = c;
    e.sin = sn;
    e.ea = ea;
    e.ei = ei;
    e.shear_flexibility = s;
    return e;
}

using testing::releases;

template <std::size_t N>
void expect_near(const SmallMatrix<N, N>& a, const SmallMatrix<N, N>& b, double tol) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < N; ++j) EXPECT_NEAR(a(i, j), b(i, j), tol) << i << "," << j;
}

// The entries a, Kvv, Kvt, Ktt, Ktt′ of the local frame matrix and its sign pattern.
struct FrameCoefficients {
    // tt links a rotation to the moment at the same end, tt_far to the moment at the other end.
    double a, vv, vt, tt, tt_far;
};

void expect_frame_pattern(const Matrix6& k, const FrameCoefficients& c) {
    // Rows 3 and 4 are the negatives of rows 0 and 1, so the forces at the two ends balance. The
    // same holds for the columns, so moving both ends together gives no force.
    const double expected[6][6] = {
        {c.a, 0, 0, -c.a, 0, 0}, {0, c.vv, c.vt, 0, -c.vv, c.vt},   {0, c.vt, c.tt, 0, -c.vt, c.tt_far},
        {-c.a, 0, 0, c.a, 0, 0}, {0, -c.vv, -c.vt, 0, c.vv, -c.vt}, {0, c.vt, c.tt_far, 0, -c.vt, c.tt},
    };
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(k(i, j), expected[i][j], kTol) << i << "," << j;
}

TEST(FrameStiffness, LocalMatrixMatchesClosedForms) {
    struct Case {
        const char* name;
        FrameElement element;
        double axial_force;
        FrameCoefficients expected;
    };
    const double ei = 3.0;
    const double l = 1.5;
    // For L = 2 with EA = EI = 1 the terms are EA/L = 0.5, 12EI/L³ = 1.5, 6EI/L² = 1.5, 4EI/L = 2
    // and 2EI/L = 1. With φ = 1 the bending terms are divided by 1 + φ = 2, which turns 12 into 6
    // and 4 + φ into 2.5. The geometric additions are 6N/(5L), N/10, 2NL/15 and -NL/30.
    const Case cases[] = {
        {"Euler-Bernoulli L=2", frame(2, 1, 1), 0.0, {0.5, 1.5, 1.5, 2.0, 1.0}},
        // φ = 1: d = EI/2, ktt = 2.5·EI/L, ktt′ = 0.5·EI/L.
        {"Timoshenko phi=1",
         frame(l, 4, ei, l * l / 12),
         0.0,
         {4 / l, 6 * ei / (l * l * l), 3 * ei / (l * l), 2.5 * ei / l, 0.5 * ei / l}},
        // N = 10, L = 1 adds 12, 1, 4/3 and −1/3.
        {"geometric N=10", frame(1, 2, 1), 10.0, {2, 12 + 12, 6 + 1, 4 + 4.0 / 3, 2 - 1.0 / 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameElement e = c.element;
        e.axial_force = c.axial_force;
        expect_frame_pattern(e.local_stiffness(), c.expected);
    }
}

TEST(FrameStiffness, GeometricTermsWithShearDeformation) {
    // With φ = 1: w = N/(4·30·L); gvv = 126 w, gvt = 3 L w, gtt = 11.5 L² w, gtt′ = −8.5 L² w.
    const double l = 2.0, n = -7.0;
    const FrameElement e = frame(l, 1, 1, l * l / 12);
    // Here w = -7/240, so the transverse term is about -3.675. It is negative because compression
    // softens the element.
    const double w = n / (4 * 30 * l);
    expect_frame_pattern(e.geometric_stiffness(n),
                         {0, 126 * w, 3 * l * w, 11.5 * l * l * w, -8.5 * l * l * w});
    expect_frame_pattern(e.geometric_stiffness(0.0), {0, 0, 0, 0, 0});

    // k = k_E + k_G(N).
    FrameElement loaded = e;
    // e itself carries no axial force, so its elastic matrix is added to the geometric one by hand
    // and compared with what the loaded element computes.
    loaded.axial_force = n;
    Matrix6 sum = e.elastic_stiffness();
    const Matrix6 g = e.geometric_stiffness(n);
    for (std::size_t i = 0; i < 36; ++i) sum.data[i] += g.data[i];
    expect_near(loaded.local_stiffness(), sum, kTol);
}

TEST(FrameStiffness, GlobalStiffnessFollowsTheRotation) {
    // Horizontal: global equals local. Any angle: rigid-body motions give no force and the
    // axial stiffness appears along the member direction.
    const FrameElement horizontal = frame(3, 5, 7);
    // With cos = 1 and sin = 0 the rotation is the identity, so the two matrices can be compared
    // without a tolerance.
    EXPECT_EQ(horizontal.global_stiffness(), horizontal.local_stiffness());

    for (double angle : {0.3, std::numbers::pi / 2, 2.5, -1.1}) {
        SCOPED_TRACE(angle);
        const double c = std::cos(angle), s = std::sin(angle);
        const FrameElement e = frame(3, 5, 7, 0.0, c, s);
        const Matrix6 k = e.global_stiffness();
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(k(i, j), k(j, i), kTol);
        // Both ends get the same local movement (0.2, 0.1), turned into global axes. A translation
        // strains nothing, so all forces vanish at any angle.
        const Vector6 translation{c * 0.2 - s * 0.1, s * 0.2 + c * 0.1, 0,
                                  c * 0.2 - s * 0.1, s * 0.2 + c * 0.1, 0};
        for (double f : k* translation) EXPECT_NEAR(f, 0.0, kTol);
        // Stretching along the member by δ gives N₂ = EA/L · δ at the end.
        const Vector6 stretch{0, 0, 0, c * 0.01, s * 0.01, 0};
        // The start is held and the end moves 0.01 along the member, so the axial force is 5/3 ·
        // 0.01, about 0.0167, with opposite signs at the two ends.
        const Vector6 local = e.local_end_forces(stretch);
        EXPECT_NEAR(local[3], 5.0 / 3 * 0.01, kTol);
        EXPECT_NEAR(local[0], -5.0 / 3 * 0.01, kTol);
        EXPECT_NEAR(local[1], 0.0, kTol);
    }
}

// The global matrix leaves out the products by the rotation's structural zeros; it must still be
// the plain congruence Tᵀ·k·T bit for bit, signed zeros and non-finite entries included.
TEST(FrameStiffness, GlobalStiffnessIsThePlainCongruenceBitForBit) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        FrameElement element;
        double axial_force;
    };
    FrameElement released = frame(2, 3e9, 4e6, 0.0, 0.6, -0.8);
    released.releases = releases({false, false, true, false, false, false});
    // The values are picked to reach special results: a sine of -0 produces signed zeros, 1.7e308
    // is close to the largest double so that multiples of it overflow to infinity, and an infinite
    // stiffness multiplied by a structural zero gives NaN. Skipping products must not change any
    // of these.
    const Case cases[] = {
        {"horizontal", frame(3, 5, 7), 0.0},
        {"vertical, compressed", frame(4, 2e9, 5e6, 0.0, 0.0, 1.0), -3e5},
        {"backwards, sin -0", frame(2, 1, 1, 0.0, -1.0, -0.0), 0.0},
        {"inclined, tension, Timoshenko", frame(1.5, 4e9, 3e6, 1e-3, 0.6, 0.8), 2e5},
        {"nearly horizontal", frame(5, 1e10, 1e7, 0.0, std::cos(1e-9), std::sin(1e-9)), -1e4},
        {"released start moment", released, -5e4},
        {"no bending stiffness", frame(2, 1e9, 0.0, 0.0, 0.8, 0.6), 0.0},
        {"overflowing sums", frame(1, 1.7e308, 1.7e308, 0.0, 0.6, 0.8), 0.0},
        {"infinite axial stiffness", frame(2, inf, 1.0, 0.0, 0.6, 0.8), 0.0},
        {"NaN rotation", frame(2, 1, 1, 0.0, std::nan(""), 0.0), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameElement e = c.element;
        e.axial_force = c.axial_force;
        // The reference multiplies everything out from the condensed matrix, so releases are
        // included. The entries are compared as integers because == on doubles would treat 0 and
        // -0 as equal and a NaN as different from itself.
        const Matrix6 plain = congruence(e.transformation(), e.condensed_local_stiffness());
        const Matrix6 global = e.global_stiffness();
        for (std::size_t i = 0; i < 36; ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(global.data[i]),
                      std::bit_cast<std::uint64_t>(plain.data[i]))
                << i / 6 << "," << i % 6;
    }
}

TEST(TrussStiffness, LocalAndGlobal) {
    TrussElement t{.length = 2, .cos = 0.6, .sin = 0.8, .ea = 10, .axial_force = 0};
    // Without axial force a truss resists along its axis only, with EA/L = 10/2 = 5, and its
    // transverse entries are 0.
    Matrix4 k = t.local_stiffness();
    EXPECT_EQ(k(0, 0), 5);
    EXPECT_EQ(k(0, 2), -5);
    EXPECT_EQ(k(1, 1), 0);
    // An axial force adds N/L = 4/2 = 2 to the transverse entries, with opposite signs between the
    // two ends.
    t.axial_force = 4;
    k = t.local_stiffness();
    EXPECT_EQ(k(1, 1), 2);
    EXPECT_EQ(k(1, 3), -2);
    EXPECT_EQ(k(3, 3), 2);

    t.axial_force = 0;
    // Global: EA/L · [c², cs; cs, s²] blocks.
    const Matrix4 g = t.global_stiffness();
    // With EA/L = 5 the block is 1.8, 2.4, 2.4 and 3.2. The blocks linking the two ends have the
    // opposite sign.
    const double blk[2][2] = {{0.36 * 5, 0.48 * 5}, {0.48 * 5, 0.64 * 5}};
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_NEAR(g(i, j), blk[i][j], kTol);
            EXPECT_NEAR(g(i, j + 2), -blk[i][j], kTol);
            EXPECT_NEAR(g(i + 2, j + 2), blk[i][j], kTol);
        }
}

TEST(FrameReleases, CondensedStiffnessOfCommonReleases) {
    const double l = 2.0, ea = 3.0, ei = 5.0;
    const FrameElement base = frame(l, ea, ei);
    {
        SCOPED_TRACE("pinned-pinned keeps only the axial terms");
        // With both moments free the element cannot bend, so the transverse and rotational terms
        // all vanish and EA/L = 1.5 remains.
        const auto e = base.with_releases(releases({0, 0, 1, 0, 0, 1}));
        ASSERT_TRUE(e.has_value());
        expect_frame_pattern(e->condensed_local_stiffness(), {ea / l, 0, 0, 0, 0});
    }
    {
        SCOPED_TRACE("axial released at one end leaves no axial stiffness");
        const auto e = base.with_releases(releases({1, 0, 0, 0, 0, 0}));
        ASSERT_TRUE(e.has_value());
        const Matrix6 k = e->condensed_local_stiffness();
        const Matrix6 full = base.local_stiffness();
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = 0; j < 6; ++j) {
                // Releasing one axial end also clears the row and column of the other, since an
                // axial force needs both ends to hold. Bending is not coupled to it and keeps its
                // full values.
                const bool axial = i == 0 || i == 3 || j == 0 || j == 3;
                EXPECT_NEAR(k(i, j), axial ? 0.0 : full(i, j), kTol) << i << "," << j;
            }
    }
    {
        SCOPED_TRACE("shear released at the start");
        const auto e = base.with_releases(releases({0, 1, 0, 0, 0, 0}));
        ASSERT_TRUE(e.has_value());
        const auto c = e->condensation();
        // The result is nested, so both layers are checked before the index lists are read.
        ASSERT_TRUE(c.has_value() && c->has_value());
        // The two lists are ascending and together cover the local dofs 0 to 5, with 1 being the
        // shear at the start.
        EXPECT_EQ((*c)->kept, (std::vector<std::size_t>{0, 2, 3, 4, 5}));
        EXPECT_EQ((*c)->released, (std::vector<std::size_t>{1}));
        const Matrix6 k = e->condensed_local_stiffness();
        for (std::size_t i = 0; i < 6; ++i) {
            // Released rows and columns must be exactly 0, not just small, unlike the computed
            // entries below.
            EXPECT_EQ(k(1, i), 0.0);
            EXPECT_EQ(k(i, 1), 0.0);
        }
        // A sliding start: only the rotations carry bending, EI/L·[[1,−1],[−1,1]].
        EXPECT_NEAR(k(2, 2), ei / l, kTol);
        EXPECT_NEAR(k(2, 5), -ei / l, kTol);
        // The start slides along with the end, so moving the end sideways meets no resistance.
        EXPECT_NEAR(k(4, 4), 0.0, kTol);
    }
    {
        SCOPED_TRACE("moment released at the end: propped cantilever 3EI/L³");
        const auto e = base.with_releases(releases({0, 0, 0, 0, 0, 1}));
        ASSERT_TRUE(e.has_value());
        const Matrix6 k = e->condensed_local_stiffness();
        // With EI = 5 and L = 2 this is 15/8 = 1.875, a quarter of the 7.5 that 12EI/L³ gives with
        // both ends held.
        EXPECT_NEAR(k(1, 1), 3 * ei / (l * l * l), kTol);
        EXPECT_NEAR(k(1, 2), 3 * ei / (l * l), kTol);
        EXPECT_NEAR(k(2, 2), 3 * ei / l, kTol);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(k(5, i), 0.0);
    }
}

TEST(FrameReleases, MechanismsAreRefused) {
    const FrameElement base = frame(2, 3, 5);
    // In these sets the element can move as a rigid body without any held end resisting: it slides
    // along its axis, slides sideways, or turns about the one end still held against shear.
    const std::array<bool, 6> mechanisms[] = {
        {1, 0, 0, 1, 0, 0},  // both axial ends
        {0, 1, 0, 0, 1, 0},  // both shear ends
        {0, 1, 1, 0, 0, 1},  // both moments and one shear
        {1, 1, 1, 1, 1, 1},
    };
    for (const auto& f : mechanisms) {
        const auto e = base.with_releases(releases(f));
        ASSERT_FALSE(e.has_value());
        EXPECT_TRUE(e.error().is<ElementError::ReleaseMechanism>());
        // The unchanged element still answers with its unreleased matrix.
        FrameElement forced = base;
        // Setting the field directly gets past the check in with_releases, which is how a
        // mechanism can reach the condensation at all.
        forced.releases = releases(f);
        EXPECT_EQ(forced.condensed_local_stiffness(), base.local_stiffness());
    }
}

TEST(FrameReleases, AxialForceUpdates) {
    const double l = 2.0, ei = 5.0;
    const auto pinned = frame(l, 3, ei).with_releases(releases({0, 0, 1, 0, 0, 1}));
    ASSERT_TRUE(pinned.has_value());

    // The load is just past 12EI/L² = 15, where a pinned column buckles. Turning the two ends in
    // opposite directions has the stiffness 2EI/L + NL/6; with N = -16.25 that is 5 - 5.42, below
    // zero, so the released rotations can no longer be condensed. The error carries the refused
    // force.
    const double lost = -13 * ei / (l * l);
    const auto r = pinned->with_axial_force(lost);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), ElementError{ElementError::ReleasedStiffnessLost{lost}});

    // At N = -1 the same stiffness is 5 - 0.33, still positive, so the force is accepted and
    // stored in the returned element.
    const auto ok = pinned->with_axial_force(-1.0);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->axial_force, -1.0);
    // Pinned-pinned under N: the condensed transverse stiffness is the string term N/L.
    EXPECT_NEAR(ok->condensed_local_stiffness()(1, 1), -1.0 / l, kTol);

    // Non-finite forces are refused for an element without releases as well, so the check does not
    // depend on any condensation.
    for (double bad : {INFINITY, -INFINITY, NAN}) {
        for (const FrameElement& e : {*pinned, frame(l, 3, ei)}) {
            const auto b = e.with_axial_force(bad);
            ASSERT_FALSE(b.has_value());
            EXPECT_TRUE(b.error().is<ElementError::NonFiniteAxialForce>());
        }
    }
}

}  // namespace stiffness_test
}  // namespace qv
