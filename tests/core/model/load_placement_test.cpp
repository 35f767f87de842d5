/*
 * Checks how loads given along a whole member are cut up, validated, listed and turned into global
 * axes. restrict_to_part spreads one load over equal parts and restates its positions from the
 * start of each part, while fits_on decides whether the positions lie on the member at all.
 * components lists the fields of a load by name, and to_global rotates a load and turns its
 * positions into fractions of the length. The first two forgive small position errors: the cases
 * accept 5e-10, and fits_on rejects 2e-9.
 */
#include "core/model/load_placement.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace load_placement_test {

using namespace member_load;

// Each PartLoad pairs a part index, counted from 0, with the load in that part's own coordinates.
// The MemberLoadKind parameter lets a test pass one concrete load, which converts on the call.
std::vector<PartLoad> split(const MemberLoadKind& kind, std::size_t parts, double part_length) {
    return restrict_to_part(kind, parts, part_length);
}

// Loads without positions are copied unchanged, because an intensity per length or a temperature
// change does not depend on where the member is cut.
TEST(RestrictToPart, WholeMemberLoadsGoToEveryPart) {
    const MemberLoadKind uniform = Uniform{1.0, -2.0};
    EXPECT_EQ(split(uniform, 3, 1.0), (std::vector<PartLoad>{{0, uniform}, {1, uniform}, {2, uniform}}));
    const MemberLoadKind thermal = Thermal{20.0, 5.0};
    EXPECT_EQ(split(thermal, 2, 0.5), (std::vector<PartLoad>{{0, thermal}, {1, thermal}}));
}

// Each overlap is shifted by the start of its part: [1, 3] on 2 m parts gives [1, 2] on part 0 and
// [2, 3] - 2 = [0, 1] on part 1. An overlap that fills its part becomes a plain Uniform, and one
// shorter than the tolerance is dropped, so a span of 2 + 5e-10 leaves nothing on part 1.
TEST(RestrictToPart, PartialUniformKeepsTheOverlaps) {
    const struct {
        const char* name;
        PartialUniform load;
        std::size_t parts;
        double part_length;
        std::vector<PartLoad> expected;
    } cases[] = {
        {"across a boundary",
         {1, 3, 4, 5},
         2,
         2.0,
         {{0, PartialUniform{1, 2, 4, 5}}, {1, PartialUniform{0, 1, 4, 5}}}},
        {"exactly one part", {0, 2, 4, 5}, 2, 2.0, {{0, Uniform{4, 5}}}},
        {"sliver below the tolerance", {0, 2 + 5e-10, 4, 5}, 2, 2.0, {{0, Uniform{4, 5}}}},
        {"covers the middle part",
         {0.5, 2.5, 4, 5},
         3,
         1.0,
         {{0, PartialUniform{0.5, 1, 4, 5}}, {1, Uniform{4, 5}}, {2, PartialUniform{0, 0.5, 4, 5}}}},
        {"empty span", {1, 1, 4, 5}, 2, 2.0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(c.load, c.parts, c.part_length), c.expected) << c.name;
    }
}

TEST(RestrictToPart, LinearlyVaryingInterpolatesBothComponents) {
    // At the cut, x = 2, both components are halfway: qx from 2 to 6 gives 4 and qy from 0 to 8
    // gives 4. The two pieces must meet in the same values. Unlike a partial uniform load, a piece
    // that fills its part keeps its kind.
    const auto pieces = split(LinearlyVarying{0, 4, 2, 0, 6, 8}, 2, 2.0);
    EXPECT_EQ(pieces, (std::vector<PartLoad>{{0, LinearlyVarying{0, 2, 2, 0, 4, 4}},
                                             {1, LinearlyVarying{0, 2, 4, 4, 6, 8}}}));
    // A load over [1, 3] on parts of 2 m: q(1) = 0, q(2) = 5, q(3) = 10.
    EXPECT_EQ(split(LinearlyVarying{1, 3, 0, 0, 0, 10}, 2, 2.0),
              (std::vector<PartLoad>{{0, LinearlyVarying{1, 2, 0, 0, 0, 5}},
                                     {1, LinearlyVarying{0, 1, 0, 5, 0, 10}}}));
}

// A point load must land on exactly one part, otherwise a load at a boundary would be applied
// twice or lost. The part index is limited to the existing parts, then the local position is
// clamped to [0, 2]: 9.0 goes to part 1, where 9 - 2 = 7 becomes 2.
TEST(RestrictToPart, PointLoadsGoToOnePart) {
    const struct {
        double position;
        std::size_t parts;
        std::size_t part;
        double local;
    } cases[] = {
        {2.0, 2, 1, 0.0},                              // at a boundary: the later part, at its start
        {1.9999999995, 2, 1, 0.0},                     // just before it: the later part, clamped
        {4.0, 2, 1, 2.0},                              // at the member end: the last part, at its end
        {-5e-10, 2, 0, 0.0},                           // just before the start
        {1.5, 2, 0, 1.5},          {-3.0, 2, 0, 0.0},  // negative saturates to the first part
        {9.0, 2, 1, 2.0},                              // beyond the end: the last part, clamped
    };
    for (const auto& c : cases) {
        const auto force = split(ConcentratedForce{c.position, 3, 4}, c.parts, 2.0);
        ASSERT_EQ(force.size(), 1u);
        EXPECT_EQ(force[0], (PartLoad{c.part, ConcentratedForce{c.local, 3, 4}})) << c.position;
        const auto moment = split(ConcentratedMoment{c.position, 7}, c.parts, 2.0);
        ASSERT_EQ(moment.size(), 1u);
        EXPECT_EQ(moment[0], (PartLoad{c.part, ConcentratedMoment{c.local, 7}})) << c.position;
    }
    // A NaN position still yields one load, on part 0, instead of an index out of range. Only the
    // part is checked, as NaN never equals itself.
    const auto nan = split(ConcentratedForce{kNaN, 3, 4}, 3, 1.0);
    ASSERT_EQ(nan.size(), 1u);
    EXPECT_EQ(nan[0].part, 0u);
    // Zero-length parts: everything lands on the last part at 0.
    EXPECT_EQ(split(ConcentratedMoment{0.0, 1}, 3, 0.0),
              (std::vector<PartLoad>{{2, ConcentratedMoment{0.0, 1}}}));
}

// Point loads may sit on either end, but a span must keep a positive length once clamped to the
// member: [L, L + 5e-10] shrinks to [4, 4] and is refused. NaN is refused as well.
TEST(FitsOn, PositionsWithinTheTolerance) {
    const double L = 4.0;
    const struct {
        MemberLoadKind kind;
        bool fits;
    } cases[] = {
        {Uniform{}, true},
        {Thermal{}, true},
        {ConcentratedForce{L + 5e-10, 1, 1}, true},
        {ConcentratedForce{L + 2e-9, 1, 1}, false},
        {ConcentratedMoment{-5e-10, 1}, true},
        {ConcentratedMoment{-2e-9, 1}, false},
        {ConcentratedMoment{kNaN, 1}, false},
        {PartialUniform{1, 1, 1, 1}, false},
        {PartialUniform{0, L, 1, 1}, true},
        {PartialUniform{-5e-10, L + 5e-10, 1, 1}, true},
        {PartialUniform{L, L + 5e-10, 1, 1}, false},  // covers nothing after clamping
        {PartialUniform{1, L + 2e-9, 1, 1}, false},
        {PartialUniform{3, 1, 1, 1}, false},
        {LinearlyVarying{0, 2, 1, 1, 1, 1}, true},
        {LinearlyVarying{kNaN, 2, 1, 1, 1, 1}, false},
        {LinearlyVarying{-1, 2, 1, 1, 1, 1}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(fits_on(cases[i].kind, L), cases[i].fits) << "case " << i;
    }
}

// The values count up in field order, so two swapped fields or names would show. Positions come
// before intensities.
TEST(Components, NamesInFieldOrder) {
    EXPECT_EQ(components(LinearlyVarying{1, 2, 3, 4, 5, 6}),
              (std::vector<Component>{
                  {"start", 1}, {"end", 2}, {"qx_start", 3}, {"qy_start", 4}, {"qx_end", 5}, {"qy_end", 6}}));
    EXPECT_EQ(components(Uniform{1, 2}), (std::vector<Component>{{"qx", 1}, {"qy", 2}}));
    EXPECT_EQ(components(PartialUniform{1, 2, 3, 4}),
              (std::vector<Component>{{"start", 1}, {"end", 2}, {"qx", 3}, {"qy", 4}}));
    EXPECT_EQ(components(ConcentratedForce{1, 2, 3}),
              (std::vector<Component>{{"position", 1}, {"fx", 2}, {"fy", 3}}));
    EXPECT_EQ(components(Thermal{1, 2}),
              (std::vector<Component>{{"delta_t_uniform", 1}, {"delta_t_gradient", 2}}));
    EXPECT_EQ(components(ConcentratedMoment{1, 2}), (std::vector<Component>{{"position", 1}, {"mz", 2}}));
}

MemberLoad load_of(LoadCoordinateSystem system, MemberLoadKind kind) {
    MemberLoad load;
    load.id = MemberLoadId{1};
    load.coordinate_system = system;
    load.kind = std::move(kind);
    return load;
}

TEST(ToGlobal, DrawingForms) {
    using namespace global_member_load;
    // Cosine and sine of the member's angle, and its length. Local y points along (-s, c) = (-0.8,
    // 0.6), so a local load of (0, -10) becomes (8, -6) globally.
    const double c = 0.6, s = 0.8, L = 5.0;
    const auto local = LoadCoordinateSystem::Local;
    const auto global = LoadCoordinateSystem::Global;
    const auto projected = LoadCoordinateSystem::GlobalProjected;
    // A projected load is given per length of the member's projection, so qx is scaled by 0.8 and
    // qy by 0.6: (10, -10) gives (8, -6). A point force has no length to project and stays as it
    // is. Positions are divided by 5, so 1 becomes 0.2.
    const struct {
        const char* name;
        MemberLoad load;
        GlobalMemberLoad expected;
    } cases[] = {
        {"local uniform", load_of(local, Uniform{0, -10}), Distributed{0.0, 1.0, {8, -6}, {8, -6}}},
        {"global partial", load_of(global, PartialUniform{1, 4, 2, -3}),
         Distributed{0.2, 0.8, {2, -3}, {2, -3}}},
        {"projected uniform", load_of(projected, Uniform{10, -10}), Distributed{0.0, 1.0, {8, -6}, {8, -6}}},
        {"local linear", load_of(local, LinearlyVarying{0, 5, 10, 0, 0, 10}),
         Distributed{0.0, 1.0, {6, 8}, {-8, 6}}},
        {"local force", load_of(local, ConcentratedForce{2.5, 0, 10}), Force{0.5, {-8, 6}}},
        {"projected force", load_of(projected, ConcentratedForce{2.5, 0, 10}), Force{0.5, {0, 10}}},
        {"moment", load_of(local, ConcentratedMoment{1, 7}), Moment{0.2, 7}},
        {"thermal", load_of(global, member_load::Thermal{20, 5}), global_member_load::Thermal{20, 5}},
    };
    for (const auto& c0 : cases) {
        const GlobalMemberLoad actual = c0.load.to_global(L, c, s);
        // This has to come before the visit: std::get below throws if the two variants hold
        // different alternatives.
        ASSERT_EQ(actual.index(), c0.expected.index()) << c0.name;
        std::visit(
            [&](const auto& a) {
                const auto& e = std::get<std::decay_t<decltype(a)>>(c0.expected);
                if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Distributed>) {
                    EXPECT_DOUBLE_EQ(a.start_fraction, e.start_fraction) << c0.name;
                    EXPECT_DOUBLE_EQ(a.end_fraction, e.end_fraction) << c0.name;
                    // The rotated components are sums of rounded products such as 10 · 0.6, so
                    // they get an absolute tolerance.
                    EXPECT_NEAR(a.start_intensity.x, e.start_intensity.x, 1e-12) << c0.name;
                    EXPECT_NEAR(a.start_intensity.y, e.start_intensity.y, 1e-12) << c0.name;
                    EXPECT_NEAR(a.end_intensity.x, e.end_intensity.x, 1e-12) << c0.name;
                    EXPECT_NEAR(a.end_intensity.y, e.end_intensity.y, 1e-12) << c0.name;
                } else if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Force>) {
                    EXPECT_DOUBLE_EQ(a.position_fraction, e.position_fraction) << c0.name;
                    EXPECT_NEAR(a.force.x, e.force.x, 1e-12) << c0.name;
                    EXPECT_NEAR(a.force.y, e.force.y, 1e-12) << c0.name;
                } else {
                    // Moments and temperatures pass through without rotation and can be compared
                    // exactly.
                    EXPECT_EQ(a, e) << c0.name;
                }
            },
            actual);
    }

    // A projected load on a vertical member: only the horizontal component remains.
    const auto vertical = load_of(projected, Uniform{3, -10}).to_global(2.0, 0.0, 1.0);
    // The vertical part is -10 · 0 = -0.0, which compares equal to 0.0.
    EXPECT_EQ(vertical, GlobalMemberLoad(Distributed{0.0, 1.0, {3, -0.0}, {3, -0.0}}));
}

}  // namespace load_placement_test
}  // namespace qv
