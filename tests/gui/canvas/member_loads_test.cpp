/*
 * Checks the glyph painted for a single member load, from arrows and envelope to label text, and
 * then some small helpers. draw builds a model with one member, paints one load at stack place k
 * and returns a Glyph with the recorder and its lines and texts, so that tests can compare pixels.
 * By default the member runs along y = 100 from x = 50 to x = 150. The last tests paint nothing:
 * they check that the text memo, the stack counter and the member finder give the same answers as
 * a plain computation, count or lookup would.
 */
#include "gui/canvas/member_loads.hpp"

#include "canvas_test_util.hpp"
#include "model_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::viewport::member_loads {
namespace member_loads_test {

using testing::add_member;
using testing::add_node;
using testing::near;
using testing::test_view;

const Color red = Color::hex(0xb91e46);
const Color box = Color::premultiplied(10, 10, 10, 220);

// shafts and labels are taken from the recorder in painting order, so index 0 is what was painted
// first. Other shapes are read from painter itself.
struct Glyph {
    RecordingPainter painter;
    std::vector<paint::Line> shafts;
    std::vector<paint::Text> labels;
};

// A member from (x0, y0) to (x1, y1) m in the 200 × 200 test view (10 px per m).
Glyph draw(MemberLoadKind kind, LoadCoordinateSystem system, unsigned k = 0,
           std::array<double, 4> ends = {-5, 0, 5, 0}) {
    Model model;
    add_node(model, 1, ends[0], ends[1]);
    add_node(model, 2, ends[2], ends[3]);
    add_member(model, 1, 1, 2);
    // The load goes straight to the paint function and is never added to the model, so zero and
    // NaN values reach the painting code without passing through add_member_load.
    MemberLoad load;
    load.id = MemberLoadId{1};
    load.member_id = MemberId{1};
    load.coordinate_system = system;
    load.kind = kind;
    Glyph g;
    paint_member_load(CanvasPen{&g.painter, red, box}, model, test_view(), load, k, DisplayUnits{});
    g.shafts = g.painter.calls_of<paint::Line>();
    g.labels = g.painter.calls_of<paint::Text>();
    return g;
}

std::string q(double value) { return units::format_fixed(DistributedLoadUnit::KNPerM, 2, value); }

TEST(MemberLoadGlyph, UniformPerpendicularWithStack) {
    // Place 1 moves the whole glyph 36 px outwards, label included: base is 64, the tails lie at
    // 34, the tips at 60 and the label at 31.
    for (const unsigned k : {0u, 1u}) {
        Glyph g = draw(member_load::Uniform{0.0, -5000.0}, LoadCoordinateSystem::Local, k);
        const float base = 100.0f - 36.0f * static_cast<float>(k);
        ASSERT_EQ(g.shafts.size(), 5u);  // 100 px: round(100 / 28) = 4 intervals
        // Four intervals of 100 / 4 = 25 px give five stations, with an arrow at both member ends
        // too.
        for (std::size_t i = 0; i < 5; ++i) {
            const float x = 50.0f + 25.0f * static_cast<float>(i);
            EXPECT_TRUE(near(g.shafts[i].b, {x, base - 4.0f}));
            EXPECT_TRUE(near(g.shafts[i].a, {x, base - 30.0f}));
            EXPECT_EQ(g.shafts[i].stroke, (Stroke{1.5f, red}));
        }
        const auto envelope = g.painter.calls_of<paint::Polyline>();
        ASSERT_EQ(envelope.size(), 1u);
        EXPECT_EQ(envelope[0].points.size(), 5u);
        EXPECT_TRUE(near(envelope[0].points[0], {50.0f, base - 30.0f}));
        ASSERT_EQ(g.labels.size(), 1u);
        EXPECT_EQ(g.labels[0].text, q(5000.0) + " (local)");
        EXPECT_TRUE(near(g.labels[0].anchor, {100.0f, base - 33.0f}));
        EXPECT_EQ(g.labels[0].style.align, (Align{1, 2}));
    }
}

TEST(MemberLoadGlyph, LinearlyVaryingEnds) {
    // 0 → q: no arrow at the zero end, the envelope starts on the base line, only the end label.
    Glyph rising =
        draw(member_load::LinearlyVarying{0.0, 10.0, 0.0, 0.0, 0.0, -4000.0}, LoadCoordinateSystem::Local);
    // Five stations as for the uniform load, but the first carries 0 and gets no arrow. The
    // envelope still has a point for it, hence the index 4 below.
    ASSERT_EQ(rising.shafts.size(), 4u);
    const auto envelope = rising.painter.calls_of<paint::Polyline>().at(0);
    EXPECT_TRUE(near(envelope.points[0], {50.0f, 100.0f}));
    EXPECT_TRUE(near(envelope.points[4], {150.0f, 70.0f}));
    ASSERT_EQ(rising.labels.size(), 1u);
    EXPECT_EQ(rising.labels[0].text, q(4000.0) + " (local)");

    // +q → −q: arrows flip halfway; both labels carry the tag.
    Glyph flipped =
        draw(member_load::LinearlyVarying{0.0, 10.0, 0.0, 3000.0, 0.0, -3000.0}, LoadCoordinateSystem::Local);
    // The stations carry 3, 1.5, 0, −1.5 and −3 kN/m. The middle one gets no arrow, so shafts[3]
    // belongs to the last station.
    ASSERT_EQ(flipped.shafts.size(), 4u);
    EXPECT_LT(flipped.shafts[0].b.y, flipped.shafts[0].a.y);  // first arrow points up the screen
    EXPECT_GT(flipped.shafts[3].b.y, flipped.shafts[3].a.y);
    // Both labels read the same because each gives a magnitude; only the arrows tell the
    // directions apart.
    ASSERT_EQ(flipped.labels.size(), 2u);
    EXPECT_EQ(flipped.labels[0].text, q(3000.0) + " (local)");
    EXPECT_EQ(flipped.labels[1].text, q(3000.0) + " (local)");

    // The same in global projected axes: one label with the two magnitudes.
    Glyph projected = draw(member_load::LinearlyVarying{0.0, 10.0, 0.0, 3000.0, 0.0, -3000.0},
                           LoadCoordinateSystem::GlobalProjected);
    ASSERT_EQ(projected.labels.size(), 1u);
    // The minus says that the second end acts against the first, whatever the sign of the first is
    // in the axes.
    EXPECT_EQ(projected.labels[0].text, q(3000.0) + " … −" + q(3000.0) + " (proj)");
}

TEST(MemberLoadGlyph, AxialAndProjected) {
    Glyph axial = draw(member_load::Uniform{2000.0, 0.0}, LoadCoordinateSystem::Local);
    ASSERT_FALSE(axial.shafts.empty());
    // A positive x load in local axes points from the first node to the second, so b lies to the
    // right of a.
    for (const auto& s : axial.shafts) {
        EXPECT_NEAR(s.a.y, 116.0f, 1e-3f);  // a line 16 px beside the member
        EXPECT_NEAR(s.b.x - s.a.x, 15.6f, 1e-3f);
    }
    // A vertical projected load on an inclined member: arrows from a dashed line 26 px above
    // the highest loaded point down to the member.
    Glyph projected = draw(member_load::Uniform{0.0, -5000.0}, LoadCoordinateSystem::GlobalProjected, 0,
                           {-5, -2.5, 5, 2.5});
    const auto dashed = projected.painter.calls_of<paint::DashedPolyline>();
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_EQ(dashed[0].dash, 6.0f);
    EXPECT_EQ(dashed[0].gap, 4.0f);
    ASSERT_EQ(dashed[0].points.size(), 5u);
    // The ends are at (50, 125) and (150, 75), so the line lies at 75 − 26 = 49 and stays level
    // while the member climbs. The first arrow reaches down to 125 − 4 = 121.
    for (const Vec2 p : dashed[0].points) EXPECT_NEAR(p.y, 49.0f, 1e-3f);
    ASSERT_EQ(projected.shafts.size(), 5u);
    EXPECT_TRUE(near(projected.shafts[0].a, {50.0f, 49.0f}));
    EXPECT_TRUE(near(projected.shafts[0].b, {50.0f, 121.0f}));
    ASSERT_EQ(projected.labels.size(), 1u);
    EXPECT_EQ(projected.labels[0].text, q(5000.0) + " (proj)");
}

TEST(MemberLoadGlyph, ForceMomentAndThermal) {
    Glyph force = draw(member_load::ConcentratedForce{5.0, 0.0, -10000.0}, LoadCoordinateSystem::Global);
    ASSERT_EQ(force.shafts.size(), 1u);
    // 5 m along the member is x = 100. The shaft keeps 46 px and 4 px from the member, and the
    // label sits 3 px beyond the tail, at 51.
    EXPECT_TRUE(near(force.shafts[0].a, {100.0f, 54.0f}));
    EXPECT_TRUE(near(force.shafts[0].b, {100.0f, 96.0f}));
    ASSERT_EQ(force.labels.size(), 1u);
    EXPECT_EQ(force.labels[0].text, units::format_fixed(ForceUnit::KN, 2, 10000.0));
    EXPECT_TRUE(near(force.labels[0].anchor, {100.0f, 51.0f}));

    Glyph moment = draw(member_load::ConcentratedMoment{5.0, -2500.0}, LoadCoordinateSystem::Global);
    const auto head = moment.painter.calls_of<paint::Triangle>().at(0);
    EXPECT_GT(head.a.x, 100.0f);  // clockwise: the head at the lower right end
    EXPECT_GT(head.a.y, 100.0f);
    ASSERT_EQ(moment.labels.size(), 1u);
    EXPECT_EQ(moment.labels[0].text, units::format_fixed(MomentUnit::KNM, 2, 2500.0));
    // Anchored 22 px right of and 18 px above the loaded point. The text drops the sign of −2500,
    // so the turning sense shows only in the arrow head.
    EXPECT_TRUE(near(moment.labels[0].anchor, {122.0f, 82.0f}));
    EXPECT_EQ(moment.labels[0].style.align, (Align{0, 2}));

    struct Case {
        double uniform, gradient;
        unsigned k;
        const char* text;
        float offset;
    };
    // The label lies 12 + 16 · k px below the member, so k = 1 gives 28. A zero gradient is left
    // out of the text, and −0.0 must count as zero too.
    const Case cases[] = {{20.0, 0.0, 0, "ΔT 20 K", 12.0f},
                          {20.0, 5.0, 1, "ΔT 20 K, gradient 5 K", 28.0f},
                          {12.5, -0.0, 0, "ΔT 12.5 K", 12.0f}};
    for (const Case& c : cases) {
        Glyph thermal = draw(member_load::Thermal{c.uniform, c.gradient}, LoadCoordinateSystem::Local, c.k);
        ASSERT_EQ(thermal.labels.size(), 1u);
        EXPECT_EQ(thermal.labels[0].text, c.text);
        EXPECT_TRUE(near(thermal.labels[0].anchor, {100.0f, 100.0f + c.offset}));
        EXPECT_TRUE(thermal.shafts.empty());
    }
}

TEST(MemberLoadGlyph, NothingForWhatCannotBeDrawn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        MemberLoadKind kind;
        std::array<double, 4> ends;
    };
    // Each row has to be turned away before the first paint call, since one recorded call fails
    // the test. 1e40 is finite as a double, so a finiteness check on the double would let it
    // through, but a float ends near 3.4e38.
    const Case cases[] = {
        {member_load::ConcentratedForce{5.0, 0.0, 0.0}, {-5, 0, 5, 0}},
        {member_load::ConcentratedMoment{5.0, 0.0}, {-5, 0, 5, 0}},
        {member_load::Uniform{0.0, 0.0}, {-5, 0, 5, 0}},
        {member_load::Uniform{0.0, nan}, {-5, 0, 5, 0}},
        {member_load::PartialUniform{nan, 2.0, 0.0, -1.0}, {-5, 0, 5, 0}},
        {member_load::Uniform{0.0, -1000.0}, {1, 1, 1, 1}},                // zero length
        {member_load::Uniform{0.0, -1000.0}, {nan, 0, 5, 0}},              // non-finite node
        {member_load::Uniform{0.0, -1000.0}, {1e40, 0, 5, 0}},             // beyond the float range
        {member_load::ConcentratedForce{0.0, 0.0, -1.0}, {-20, 0, 0, 0}},  // 100 px outside
        {member_load::Uniform{0.0, -1000.0}, {-40, 50, -30, 50}},          // far off the canvas
    };
    for (const Case& c : cases) {
        Glyph g = draw(c.kind, LoadCoordinateSystem::Global, 0, c.ends);
        // index() tells only the kind of load, so the Uniform rows all print the same number on
        // failure.
        EXPECT_TRUE(g.painter.calls().empty()) << c.kind.index();
    }
    // 50 px outside is still drawn.
    Glyph near_edge =
        draw(member_load::ConcentratedForce{5.0, 0.0, -1.0}, LoadCoordinateSystem::Global, 0, {-20, 0, 0, 0});
    // The force acts at −20 + 5 = −15 m, which is 100 − 150 = −50 px. The row above puts it at
    // −100 px and expects nothing, so the limit lies between the two.
    EXPECT_FALSE(near_edge.painter.calls().empty());
}

TEST(MemberLoadGlyph, LongMemberHasAtMostFortyOneStations) {
    Glyph g = draw(member_load::Uniform{0.0, -1000.0}, LoadCoordinateSystem::Global, 0, {-1e6, 0, 1e6, 0});
    // The member is 20 million px long. A station every 28 px would make some 714,000 of them, so
    // the number of intervals is capped at 40.
    EXPECT_EQ(g.painter.calls_of<paint::Polyline>().at(0).points.size(), 41u);
    // 4 billion places of 36 px each put the glyph 144 billion px away from the member.
    Glyph huge_k = draw(member_load::Uniform{0.0, -1000.0}, LoadCoordinateSystem::Global, 4000000000u);
    EXPECT_TRUE(huge_k.painter.calls().empty());  // stacked far off the canvas
}

TEST(MemberLoadGlyph, RangeTextAndTags) {
    const auto u = DistributedLoadUnit::KNPerM;
    // Each pair holds the x and y load at one end. Equal ends shrink to one value, and a minus
    // appears only where the second end is opposite to the first: two negative ends give two plain
    // magnitudes.
    EXPECT_EQ(range_text({0, -2000}, {0, -2000}, u), q(2000));
    EXPECT_EQ(range_text({0, -2000}, {0, 2000}, u), q(2000) + " … −" + q(2000));
    EXPECT_EQ(range_text({0, -1000}, {0, -2000}, u), q(1000) + " … " + q(2000));
    EXPECT_EQ(system_tag("x", LoadCoordinateSystem::Global), "x");
    EXPECT_EQ(system_tag("x", LoadCoordinateSystem::Local), "x (local)");
    EXPECT_EQ(system_tag("x", LoadCoordinateSystem::GlobalProjected), "x (proj)");
}

TEST(MemberLoadGlyph, TextMemoKeepsDistinctTexts) {
    TextMemo memo;
    // Counts how often a text is really produced. The inner lambda keeps its own copy of text,
    // because the parameter is gone once make has returned.
    int made = 0;
    auto make = [&](std::string text) {
        return [&made, text] {
            ++made;
            return text;
        };
    };
    EXPECT_EQ(memo.get(1, {1, 2, 3, 4}, 0, make("a")), "a");
    // The same three arguments as before, so the stored "a" comes back and "b" is not produced.
    // Below, one argument at a time differs from the first call, and each is a miss: a, c, d and e
    // make 4.
    EXPECT_EQ(memo.get(1, {1, 2, 3, 4}, 0, make("b")), "a");
    EXPECT_EQ(memo.get(1, {1, 2, 3, 5}, 0, make("c")), "c");
    EXPECT_EQ(memo.get(1, {1, 2, 3, 4}, 1, make("d")), "d");
    EXPECT_EQ(memo.get(2, {1, 2, 3, 4}, 0, make("e")), "e");
    EXPECT_EQ(made, 4);
}

// A counter sized up front counts as one that grows: past its size too, and for ids that share
// slots in a small table.
TEST(MemberLoadGlyph, SizedStackCounterCountsAsGrowingOne) {
    StackCounter growing;
    StackCounter sized(8);
    for (std::uint64_t round = 0; round < 3; ++round) {
        // take returns the count from before the call, so 0, 1 and 2 over the rounds, while peek
        // leaves the count alone. 1, 65 and 129 lie 64 apart and must still be counted separately.
        for (std::uint64_t id : {1ull, 2ull, 65ull, 129ull, 1ull << 40, 7ull}) {
            EXPECT_EQ(sized.peek(MemberId{id}), growing.peek(MemberId{id}));
            EXPECT_EQ(sized.take(MemberId{id}), round);
            EXPECT_EQ(growing.take(MemberId{id}), round);
        }
    }
    // A hundred new ids in a counter sized for 8: each has to start at 0, and id 1 must still have
    // its 3 afterwards.
    for (std::uint64_t id = 1000; id < 1100; ++id) EXPECT_EQ(sized.take(MemberId{id}), 0u);
    for (std::uint64_t id = 1000; id < 1100; ++id) EXPECT_EQ(sized.peek(MemberId{id}), 1u);
    EXPECT_EQ(sized.peek(MemberId{1}), 3u);
    // Id 0 is not counted: after this take, peek still gives 0 where another id would give 1.
    EXPECT_EQ(sized.take(MemberId{0}), 0u);  // no member has id 0
    EXPECT_EQ(sized.peek(MemberId{0}), 0u);
}

// The finder answers as the model's lookup does, in any order of asking: ascending with small and
// large steps, repeats, going back, ids between and past the members, and id 0.
TEST(MemberLoadGlyph, MemberFinderFindsWhatTheModelFinds) {
    Model model;
    for (std::uint64_t i = 1; i <= 12; ++i) testing::add_node(model, i, static_cast<double>(i), 0.0);
    // Member i joins nodes i and i + 1, so member 11 needs node 12. Ids 3, 4, 8 and 12 have no
    // member.
    for (std::uint64_t i : {1, 2, 5, 6, 7, 9, 10, 11}) testing::add_member(model, i, i, i + 1);
    // If members were missing here, both lookups could agree on null and the loop would pass
    // without finding anything.
    ASSERT_EQ(model.members().size(), 8u);
    MemberFinder finder(model.members());
    for (const std::uint64_t id : {1, 2, 2, 5, 6, 11, 3, 4, 5, 9, 10, 1, 12, 40, 0, 8, 9}) {
        const auto expected = model.member_by_id(MemberId{id});
        const Member* found = finder.find(MemberId{id});
        // Compares addresses, so the finder has to return the model's own object and not an equal
        // copy.
        EXPECT_EQ(found, expected ? *expected : nullptr) << id;
    }
}

}  // namespace member_loads_test
}  // namespace qv::gui::viewport::member_loads
