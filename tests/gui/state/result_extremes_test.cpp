/*
 * Checks the reference force and moment that result_extremes derives from reactions, member
 * diagrams and the extent L of the deflected members. L links the two: a reaction moment over L
 * can set the force, and the force times L can set the moment. Each table row becomes a small
 * result built by hand.
 */
#include "gui/state/result_extremes.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace result_extremes_test {

// Sets only the geometry; the displacement curves stay at their defaults.
analysis::MemberDeflection straight(Vec2 start, Vec2 direction, double length) {
    analysis::MemberDeflection d;
    d.start = start;
    d.direction = direction;
    d.length = length;
    return d;
}

TEST(ResultExtremes, ForceAndMomentReferences) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        analysis::NodeReaction reaction;
        double axial, shear, moment;
        bool deflections;
        double force, moment_ref;
    };
    // Deflections span 6 m × 2 m: L = 6.
    const Case cases[] = {
        {"reaction force governs", {-900.0, 50.0, 100.0}, 10.0, -20.0, 30.0, true, 900.0, 5400.0},
        {"moment over L governs the force", {0.0, 0.0, -12000.0}, 10.0, 0.0, 0.0, true, 2000.0, 12000.0},
        {"no deflections: L = 0",
         {std::nullopt, 300.0, std::nullopt},
         -400.0,
         0.0,
         7000.0,
         false,
         400.0,
         7000.0},
        {"non-finite values are skipped", {nan, 5.0, nan}, nan, -8.0, nan, false, 8.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analysis::CaseResults result;
        result.support_reactions[NodeId{1}] = c.reaction;
        analysis::MemberDiagrams d;
        d.axial = PiecewisePolynomial::single_segment({c.axial}, 1.0);
        d.shear = PiecewisePolynomial::single_segment({c.shear}, 1.0);
        d.moment = PiecewisePolynomial::single_segment({c.moment}, 1.0);
        result.member_diagrams[MemberId{1}] = d;
        if (c.deflections) {
            // The two members form an L-shape 6 m wide and 2 m high, and the larger side counts,
            // not the diagonal.
            result.member_deflections[MemberId{1}] = straight({0.0, 0.0}, {1.0, 0.0}, 6.0);
            result.member_deflections[MemberId{2}] = straight({6.0, 0.0}, {0.0, 1.0}, 2.0);
        }
        const ResultScales scales = result_extremes(result);
        EXPECT_DOUBLE_EQ(scales.force, c.force);
        EXPECT_DOUBLE_EQ(scales.moment, c.moment_ref);
    }
}

}  // namespace result_extremes_test
}  // namespace qv
