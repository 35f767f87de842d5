/*
 * Checks the readout painted beside the pointer for a hovered member, and the results taken at one
 * station of a member. ProbeScene puts a 4 m member with known diagrams on a 200 × 200 canvas,
 * where it runs from (100, 100) to (140, 100). A test may alter the scene and then calls probe,
 * which moves the pointer, paints and returns the texts. The scene sets the hover itself, so the
 * member counts as hovered wherever the pointer is.
 */
#include "gui/canvas/member_probe.hpp"

#include "canvas_test_util.hpp"
#include "gui/panels/member_forces.hpp"
#include "gui/shell/recording_painter.hpp"
#include "model_fixture.hpp"
#include "results_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::viewport::canvas {
namespace member_probe_test {

using gui::testing::near;

// Separate from the gtest fixture so that a test can also build fresh scenes of its own.
struct ProbeScene {
    ProbeScene() {
        gui::testing::add_node(model, 1, 0.0, 0.0);
        gui::testing::add_node(model, 2, 4.0, 0.0);
        gui::testing::add_member(model, 1, 1, 2);
        // N = 1 kN, V = 2 kN − x kN/m, M = 3 kN·m; u = 1.5 mm.
        analysis::MemberDiagrams d;
        d.axial = gui::testing::constant(1000.0, 4.0);
        d.shear = PiecewisePolynomial::single_segment({2000.0, -1000.0}, 4.0);
        d.moment = gui::testing::constant(3000.0, 4.0);
        d.length = 4.0;
        results.member_diagrams[MemberId{1}] = d;
        results.member_deflections[MemberId{1}] =
            gui::testing::deflection({0.0, 0.0}, {1.0, 0.0}, 4.0, 0.0015, 0.0);
        response.painter = painter;
        response.rect = Rect{{0.0f, 0.0f}, {200.0f, 200.0f}};
        response.center = {0.0, 0.0};
        response.zoom = 10.0;
        response.palette = CanvasPalette::base(false);
        response.hover = {HoverKind::Member, 1};
    }
    // Clearing first means that the recorded calls belong to the latest probe alone.
    std::vector<std::string> probe(Vec2 pointer) {
        painter->clear();
        response.pointer_pos = pointer;
        paint_member_probe(response, results, model, units);
        return painter->texts();
    }
    Model model;
    analysis::CaseResults results;
    DisplayUnits units;
    // Member initialisers run before the constructor body, so the painter exists when it is handed
    // to response; both then share one recorder.
    std::shared_ptr<RecordingPainter> painter = std::make_shared<RecordingPainter>();
    CanvasResponse response;
};

class MemberProbe : public ::testing::Test, public ProbeScene {};

TEST_F(MemberProbe, ValuesAtTheFootPointWithUnits) {
    // The pointer is 10 px above the member, and the values belong to the point below it: (120 −
    // 100) / 10 = 2 m. The shear there is 2 − 2 = 0 kN.
    const auto texts = probe({120.0f, 90.0f});  // above x = 2 m
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "M1   x = 2.000 m\nN  1.00 kN\nV  0.00 kN\nM  3.00 kN·m\nu  1.500 mm\nv  0.000 mm");
    const auto dots = painter->calls_of<paint::Circle>();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_TRUE(near(dots[0].center, {120.0f, 100.0f}));
    EXPECT_EQ(dots[0].radius, 3.5f);
    const auto box = painter->calls_of<paint::RoundedRect>()[0];
    // 16 code points of 5.5 px and six lines of 11 px, padded: 102 × 76; too wide to the right,
    // so the box goes to the left of the pointer.
    EXPECT_TRUE(near(box.rect.min, {2.0f, 106.0f}));
    // On the right the box would end at 120 + 16 + 102 = 238, past 200, so it starts at 120 − 16 −
    // 102 = 2. Downwards it fits: 90 + 16 = 106 and 106 + 76 = 182.
    EXPECT_TRUE(near(box.rect.max, {104.0f, 182.0f}));
    EXPECT_EQ(box.corner_radius, 4.0f);
    EXPECT_TRUE(near(painter->calls_of<paint::Text>()[0].anchor, {9.0f, 111.0f}));
}

TEST_F(MemberProbe, BeyondTheEndsAndNearTheEdgesAndWithoutDeflection) {
    // The pointer is 1 m before the start here and 5 m past the end below, so x is held to 0 and 4
    // m. 16 characters are just the heading line.
    EXPECT_EQ(probe({90.0f, 100.0f})[0].substr(0, 16), "M1   x = 0.000 m");
    EXPECT_EQ(probe({190.0f, 100.0f})[0].substr(0, 16), "M1   x = 4.000 m");
    // Near the bottom right corner the box goes to the left of and above the pointer.
    probe({195.0f, 195.0f});
    const auto box = painter->calls_of<paint::RoundedRect>()[0];
    EXPECT_NEAR(box.rect.max.x, 195.0f - 16.0f, 1e-3f);
    EXPECT_NEAR(box.rect.max.y, 195.0f - 16.0f, 1e-3f);
    // Without deflections the u and v lines are left out, while the forces stay.
    results.member_deflections.clear();
    EXPECT_EQ(probe({120.0f, 100.0f})[0], "M1   x = 2.000 m\nN  1.00 kN\nV  0.00 kN\nM  3.00 kN·m");
}

TEST_F(MemberProbe, NothingWithoutAHoveredMemberItsDiagramOrAUsableLength) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        void (*change)(ProbeScene&);
    };
    // NaN and negative lengths are separate rows because a check such as length <= 0 is false for
    // NaN.
    const Case cases[] = {
        {"no member hovered", [](ProbeScene& t) { t.response.hover = {}; }},
        {"a primary drag", [](ProbeScene& t) { t.response.primary_down = true; }},
        {"no diagram", [](ProbeScene& t) { t.results.member_diagrams.clear(); }},
        {"NaN length", [](ProbeScene& t) { t.results.member_diagrams[MemberId{1}].length = kNaN; }},
        {"negative length", [](ProbeScene& t) { t.results.member_diagrams[MemberId{1}].length = -1.0; }},
    };
    for (const Case& c : cases) {
        // A new scene for each row, so that no change carries over to the next.
        ProbeScene t;
        c.change(t);
        EXPECT_TRUE(t.probe({120.0f, 100.0f}).empty()) << c.name;
        EXPECT_TRUE(t.painter->calls().empty()) << c.name;
    }
    // Outside the canvas.
    EXPECT_TRUE(probe({220.0f, 100.0f}).empty());
}

TEST(ResultAtStation, ClampsAndGivesNaNWithoutASegment) {
    analysis::MemberDiagrams d;
    d.axial = PiecewisePolynomial::single_segment({5.0}, 2.0);  // ends before the member end
    d.shear = gui::testing::constant(1.0, 4.0);
    d.moment = gui::testing::constant(2.0, 4.0);
    d.length = 4.0;
    // Station 9 is held to the length of 4 m. The axial polynomial ends at 2 m, so n is NaN there,
    // while the shear still gives 1.
    const auto at_end = panels::member_forces::result_at_station(d, nullptr, 9.0);
    ASSERT_TRUE(at_end);
    EXPECT_EQ(at_end->x, 4.0);
    EXPECT_TRUE(std::isnan(at_end->n));
    EXPECT_EQ(at_end->v_force, 1.0);
    EXPECT_FALSE(at_end->u);
    // Held to 0, where the axial segment exists and gives 5.
    EXPECT_EQ(panels::member_forces::result_at_station(d, nullptr, -1.0)->n, 5.0);
    d.length = -2.0;
    EXPECT_FALSE(panels::member_forces::result_at_station(d, nullptr, 1.0));
}

}  // namespace member_probe_test
}  // namespace qv::gui::viewport::canvas
