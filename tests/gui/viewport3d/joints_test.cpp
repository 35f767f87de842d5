#include "gui/viewport3d/joints.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace qv::viewport3d {
namespace joints_test {

const NodeId kNode{5};

// An end at kNode of a member whose outward direction (from the node into the member) has the
// given angle in degrees.
MemberEnd end_at(std::uint64_t member, double outward_deg, bool at_start, double y_min = -0.1,
                 double y_max = 0.1, double length = 4.0) {
    const double a = outward_deg * std::numbers::pi / 180.0;
    Vec2 u{std::cos(a), std::sin(a)};
    if (std::abs(u.x) < 1e-15) u.x = 0.0;
    if (std::abs(u.y) < 1e-15) u.y = 0.0;
    return MemberEnd{MemberId{member}, kNode, at_start ? u : -u, y_min, y_max, length, at_start};
}

void expect_cut(const std::optional<JointCut>& cut, double a, double b) {
    ASSERT_TRUE(cut.has_value());
    EXPECT_NEAR(cut->a, a, 1e-12);
    EXPECT_NEAR(cut->b, b, 1e-12);
}

TEST(JointTrimming, OverlapCutsNothing) {
    const std::vector<MemberEnd> ends{end_at(1, 0, true), end_at(2, 90, true), end_at(3, 200, false)};
    for (const auto& cuts : joints::trim_members(ends, JointStyle::Overlap, {{kNode, MemberId{2}}})) {
        EXPECT_FALSE(cuts.cut_a || cuts.cut_b);
    }
}

TEST(JointTrimming, CornerOfTwoMembersIsMitered) {
    const std::vector<MemberEnd> ends{end_at(1, 0, true), end_at(2, 90, true)};
    for (const JointStyle style : {JointStyle::Auto, JointStyle::Miter}) {
        const auto cuts = joints::trim_members(ends, style, {});
        ASSERT_EQ(cuts.size(), 2u);
        expect_cut(cuts[0].cut_a, 0.0, 1.0);
        expect_cut(cuts[1].cut_a, 0.0, -1.0);
        EXPECT_FALSE(cuts[0].cut_b || cuts[1].cut_b);  // two ends: one neighbour only
    }
    // The same corner where members end at the node: the faces still lie on the 45° line.
    const std::vector<MemberEnd> ending{end_at(1, 0, false), end_at(2, 90, false)};
    const auto cuts = joints::trim_members(ending, JointStyle::Auto, {});
    expect_cut(cuts[0].cut_a, 0.0, -1.0);
    expect_cut(cuts[1].cut_a, 0.0, 1.0);

    // A half-depth beyond 45 % of the length cannot be cut.
    const std::vector<MemberEnd> stubby{end_at(1, 0, true, -0.5, 0.5, 1.0), end_at(2, 90, true)};
    const auto short_cuts = joints::trim_members(stubby, JointStyle::Miter, {});
    EXPECT_FALSE(short_cuts[0].cut_a.has_value());
    expect_cut(short_cuts[1].cut_a, 0.0, -1.0);
}

TEST(JointTrimming, ThreeEndsAreMiteredAgainstBothNeighbours) {
    const std::vector<MemberEnd> ends{end_at(1, 0, true), end_at(2, 120, true), end_at(3, 240, true)};
    const auto cuts = joints::trim_members(ends, JointStyle::Miter, {});
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(cuts[i].cut_a && cuts[i].cut_b) << i;
        // Each face is a wedge whose tip is at the node: set back at both sides.
        const double at_left = joints::setback(cuts[i].cut_a, cuts[i].cut_b, 0.1);
        const double at_right = joints::setback(cuts[i].cut_a, cuts[i].cut_b, -0.1);
        EXPECT_NEAR(at_left, 0.1 * std::tan(std::numbers::pi / 6), 1e-12);
        EXPECT_NEAR(at_right, at_left, 1e-12);
    }
}

TEST(JointTrimming, ColumnUnderAContinuousBeamStopsAtTheBeamFace) {
    // Beam members 1 (ending at the node from the left) and 2 (starting there), deeper below
    // their axis than above; column 3 ending at the node from below.
    const std::vector<MemberEnd> ends{end_at(1, 180, false, -0.3, 0.2), end_at(2, 0, true, -0.3, 0.2),
                                      end_at(3, 270, false, -0.15, 0.15)};
    const auto cuts = joints::trim_members(ends, JointStyle::Auto, {});
    EXPECT_FALSE(cuts[0].cut_a || cuts[0].cut_b);
    EXPECT_FALSE(cuts[1].cut_a || cuts[1].cut_b);
    expect_cut(cuts[2].cut_a, 0.3, 0.0);
    EXPECT_FALSE(cuts[2].cut_b.has_value());

    // A brace at 45° below the beam stops at the same face, slanted.
    const std::vector<MemberEnd> braced{end_at(1, 180, false, -0.3, 0.2), end_at(2, 0, true, -0.3, 0.2),
                                        end_at(3, 315, true, -0.1, 0.1)};
    const auto brace = joints::trim_members(braced, JointStyle::Auto, {});
    ASSERT_TRUE(brace[2].cut_a.has_value());
    // Both corners of the brace end lie on the line y = −0.3 of the beam.
    for (const double y : {-0.1, 0.1}) {
        const double s = joints::setback(brace[2].cut_a, brace[2].cut_b, y);
        const Vec2 u{std::sqrt(0.5), -std::sqrt(0.5)};
        const Vec2 n{-u.y, u.x};
        EXPECT_NEAR((s * u + y * n).y, -0.3, 1e-12);
    }
}

TEST(JointTrimming, DesignatedColumnRunsThroughTheJoint) {
    const std::vector<MemberEnd> ends{end_at(1, 180, false, -0.3, 0.2), end_at(2, 0, true, -0.3, 0.2),
                                      end_at(3, 270, false, -0.15, 0.15)};
    const auto cuts = joints::trim_members(ends, JointStyle::Auto, {{kNode, MemberId{3}}});
    expect_cut(cuts[0].cut_a, 0.15, 0.0);
    expect_cut(cuts[1].cut_a, 0.15, 0.0);
    // Extended past the node to the top of the beams.
    expect_cut(cuts[2].cut_a, -0.2, 0.0);
    EXPECT_EQ(joints::trim_members(ends, JointStyle::Miter, {{kNode, MemberId{3}}})[2].cut_a->a,
              cuts[2].cut_a->a);

    // A designated member that does not end at the node leaves the mode in charge.
    const auto other = joints::trim_members(ends, JointStyle::Auto, {{kNode, MemberId{9}}});
    EXPECT_FALSE(other[0].cut_a.has_value());
    expect_cut(other[2].cut_a, 0.3, 0.0);
}

TEST(JointTrimming, FlatAnglesSingleEndsAndOtherNodesAreLeftAlone) {
    // 5° to the through line: no face cut (about 5.7° is the limit); 7° is cut.
    for (const auto& [deg, cut] : {std::pair{5.0, false}, {7.0, true}}) {
        const std::vector<MemberEnd> ends{end_at(1, 180, false), end_at(2, 0, true),
                                          end_at(3, deg, true, -0.1, 0.1, 100.0)};
        const auto cuts = joints::trim_members(ends, JointStyle::Auto, {});
        EXPECT_EQ(cuts[2].cut_a.has_value(), cut) << deg;
    }
    std::vector<MemberEnd> lonely{end_at(1, 0, true), end_at(2, 90, true)};
    lonely[1].node = NodeId{6};
    for (const auto& c : joints::trim_members(lonely, JointStyle::Auto, {})) {
        EXPECT_FALSE(c.cut_a || c.cut_b);
    }
}

TEST(JointTrimming, NonFiniteGeometryGivesNoCut) {
    std::vector<MemberEnd> ends{end_at(1, 0, true), end_at(2, 90, true)};
    ends[0].y_max = kNaN;
    const auto cuts = joints::trim_members(ends, JointStyle::Miter, {});
    EXPECT_FALSE(cuts[0].cut_a.has_value());
    EXPECT_TRUE(cuts[1].cut_a.has_value());

    std::vector<MemberEnd> same{end_at(1, 0, true), end_at(2, 0, true)};  // coincident
    for (const auto& c : joints::trim_members(same, JointStyle::Miter, {})) {
        EXPECT_FALSE(c.cut_a || c.cut_b);
    }
    EXPECT_EQ(joints::setback(JointCut{1.0, 0.0}, JointCut{kNaN, 0.0}, 0.5), 1.0);
    EXPECT_EQ(joints::setback(JointCut{1.0, 0.0}, JointCut{0.5, 2.0}, 0.5), 1.5);
    EXPECT_EQ(joints::setback(std::nullopt, JointCut{0.5, 2.0}, 0.5), 1.5);
    EXPECT_EQ(joints::setback(std::nullopt, std::nullopt, 0.5), 0.0);
}

}  // namespace joints_test
}  // namespace qv::viewport3d
