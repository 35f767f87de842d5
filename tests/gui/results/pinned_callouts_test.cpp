/*
 * Checks how pinned result highlights are painted on the canvas, by comparing recorded draw calls
 * with coordinates worked out by hand. The fixture holds one member, one moment diagram and one
 * reaction; its paint helper sends them through paint_pinned into a recording painter. A pinned
 * kind gives a static callout, while the deck's current kind pulses as long as the section is
 * open. The returned flag says whether another frame is wanted, which the tests expect only when
 * something pulses.
 */
#include "gui/results/pinned_callouts.hpp"

#include "gui/shell/recording_painter.hpp"
#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>

namespace qv::gui::result_highlights {
namespace pinned_callouts_test {

const Color kInk = Color::hex(0x1e78dc);
const Color kBack = Color::premultiplied(216, 216, 214, 220);

// Member 1 from (0, 0) to (4, 0) with a moment of −50 kN·m at its start and a 10 kN reaction
// at node 2 (4, 0); on a 400 × 300 canvas centred on (2, 0) at 50 points per m node 1 is at
// (100, 150) and node 2 at (300, 150).
class Callouts : public ::testing::Test {
protected:
    Callouts() {
        qv::testing::ModelBuilder b = qv::testing::steel_and_rectangle();
        b.node(1, 0, 0).node(2, 4, 0).member(1, 1, 2);
        model = std::move(b.model);
        r.target = analysis::AnalysisTarget::load_case(LoadCaseId{1});
        // The moment −50e3 + 25e3·x reaches +50e3 at x = 4, a tie in magnitude. The start of the
        // member wins it, which is why the moment callout sits at node 1.
        const auto flat = PiecewisePolynomial::single_segment({0.0}, 4.0);
        r.member_diagrams[MemberId{1}] = {flat, flat, PiecewisePolynomial::single_segment({-50e3, 25e3}, 4.0),
                                          4.0};
        r.support_reactions[NodeId{2}].fy = 10e3;
    }
    bool paint(const HighlightDeck& deck, const std::set<HighlightKind>& pinned, double time = 0.0) {
        // Clearing first means the recorded calls belong to the last paint only. The cache is kept
        // between calls, and canvas_rect is read afresh, so a test can resize the canvas between
        // two paints.
        painter.clear();
        return paint_pinned(painter, {canvas_rect, {2.0, 0.0}, 50.0, kInk, kBack, time}, r, model, units,
                            deck, pinned, cache);
    }
    Model model;
    analysis::CaseResults r;
    DisplayUnits units;
    CaptionCache cache;
    Rect canvas_rect{{0.0f, 0.0f}, {400.0f, 300.0f}};
    RecordingPainter painter;
    // Index 1 is the moment. With the section closed it must not pulse, so only pinned kinds draw.
    const HighlightDeck closed{1, false};
};

TEST_F(Callouts, ACalloutIsARingALeaderABoxAndItsText) {
    EXPECT_FALSE(paint(closed, {HighlightKind::Moment}));
    const auto& calls = painter.calls();
    ASSERT_EQ(calls.size(), 4u);
    const auto ring = std::get<paint::Circle>(calls[0]);
    EXPECT_EQ(ring.center, (Vec2{100.0f, 150.0f}));
    EXPECT_EQ(ring.radius, 5.0f);
    EXPECT_FALSE(ring.filled);
    EXPECT_EQ(ring.stroke, (Stroke{1.5f, kInk}));
    // The leader starts on the ring's edge, up and to the right, and ends at the lower left corner
    // of the text: (126, 112 + 12). The box is painted after it and covers that end.
    const auto leader = std::get<paint::Line>(calls[1]);
    EXPECT_EQ(leader.a, (Vec2{103.5f, 146.5f}));
    EXPECT_EQ(leader.b, (Vec2{126.0f, 124.0f}));
    EXPECT_EQ(leader.stroke, (Stroke{1.0f, kInk}));
    // "M -50.00 kN·m": 13 code points, 6 points each at 12 points: 78 × 12.
    const auto box = std::get<paint::RoundedRect>(calls[2]);
    // The 78 × 12 text is padded by 5 points at the sides and 3 above and below, giving 88 × 18.
    EXPECT_EQ(box.rect, (Rect{{121.0f, 109.0f}, {209.0f, 127.0f}}));
    EXPECT_EQ(box.corner_radius, 3.0f);
    EXPECT_EQ(box.fill, kBack);
    EXPECT_EQ(box.stroke, (Stroke{1.0f, kInk}));
    const auto text = std::get<paint::Text>(calls[3]);
    EXPECT_EQ(text.text, "M -50.00 kN·m");
    EXPECT_EQ(text.anchor, (Vec2{126.0f, 112.0f}));
    EXPECT_EQ(text.style.size, 12.0f);
    EXPECT_EQ(text.style.color, kInk);
    EXPECT_EQ(text.style.align, (Align{0, 0}));
}

TEST_F(Callouts, ThePulseAtSetTimes) {
    // Over one period the radius grows linearly from 9 to 27 and the alpha falls from 200 to 0. At
    // 0.7 s, half way, that gives 18 and 100; just before 1.4 s the ring is almost 27 wide in
    // radius and fully faded, so the jump back to 9 starts from an invisible ring.
    const struct {
        double time;
        float radius;
        Color color;
    } cases[] = {
        {0.0, 9.0f, Color::premultiplied(24, 94, 173, 200)},
        {0.7, 18.0f, Color::premultiplied(12, 47, 86, 100)},
        {1.4, 9.0f, Color::premultiplied(24, 94, 173, 200)},  // the period is 1.4 s
        {1.3999, 26.99871f, Color::premultiplied(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const Pulse pulse = pulse_at(c.time, kInk);
        EXPECT_NEAR(pulse.radius, c.radius, 1e-3f);
        EXPECT_EQ(pulse.color, c.color);
    }
    // The deck's kind while the section is open: the fading ring, then the steady one.
    EXPECT_TRUE(paint({4, true}, {}, 0.7));
    // Index 4 is the reaction, hence the centre at node 2. Nothing is pinned, so the two rings are
    // the whole picture.
    const auto rings = painter.calls_of<paint::Circle>();
    ASSERT_EQ(painter.calls().size(), 2u);
    EXPECT_EQ(rings[0].center, (Vec2{300.0f, 150.0f}));
    EXPECT_NEAR(rings[0].radius, 18.0f, 1e-4f);
    EXPECT_EQ(rings[0].stroke, (Stroke{2.0f, Color::premultiplied(12, 47, 86, 100)}));
    EXPECT_EQ(rings[1].radius, 9.0f);
    EXPECT_EQ(rings[1].stroke, (Stroke{2.0f, kInk}));
}

TEST_F(Callouts, WhatIsDrawnForEachKindInKindOrder) {
    // A pulse costs two circles; a callout costs one circle, one line and one text. Pinning the
    // current kind therefore gives 2 + 1 = 3 circles. A repaint is expected exactly in the rows
    // that pulse.
    const struct {
        const char* name;
        HighlightDeck deck;
        std::set<HighlightKind> pinned;
        bool repaint;
        std::size_t circles, lines, texts;
    } cases[] = {
        {"nothing pinned, section closed", closed, {}, false, 0, 0, 0},
        {"callouts off: the current kind still pulses", {1, true}, {}, true, 2, 0, 0},
        {"pinned and current: pulse then callout", {1, true}, {HighlightKind::Moment}, true, 3, 1, 1},
        {"two callouts", closed, {HighlightKind::Reaction, HighlightKind::Moment}, false, 2, 2, 2},
        {"a negligible kind draws nothing",
         closed,
         {HighlightKind::Deflection, HighlightKind::Shear},
         false,
         0,
         0,
         0},
        {"a negligible current kind does not pulse", {0, true}, {}, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paint(c.deck, c.pinned), c.repaint);
        EXPECT_EQ(painter.calls_of<paint::Circle>().size(), c.circles);
        EXPECT_EQ(painter.calls_of<paint::Line>().size(), c.lines);
        EXPECT_EQ(painter.calls_of<paint::Text>().size(), c.texts);
    }
    // The reaction is named first here, yet the moment must be painted first: the order follows
    // the kinds, not the order of pinning.
    paint(closed, {HighlightKind::Reaction, HighlightKind::Moment});
    EXPECT_EQ(painter.texts(), (std::vector<std::string>{"M -50.00 kN·m", "R 10.00 kN"}));
    paint({1, true}, {HighlightKind::Moment});
    EXPECT_EQ(std::get<paint::Circle>(painter.calls()[0]).stroke.width, 2.0f);  // the pulse first
    EXPECT_TRUE(std::holds_alternative<paint::Text>(painter.calls().back()));   // the callout on top
}

TEST_F(Callouts, AnAnchorOffTheCanvasDrawsNothingAndAsksNoRepaint) {
    canvas_rect = {{0.0f, 0.0f}, {99.0f, 300.0f}};  // node 1 at x = −50.5, node 2 at 149.5
    EXPECT_FALSE(paint({1, true}, {HighlightKind::Moment, HighlightKind::Reaction}));
    EXPECT_TRUE(painter.calls().empty());

    // Bounds are inclusive: node 1 on the left edge, node 2 on the right one.
    canvas_rect = {{0.0f, 0.0f}, {200.0f, 300.0f}};
    EXPECT_TRUE(paint({1, true}, {HighlightKind::Moment, HighlightKind::Reaction}));
    EXPECT_EQ(painter.texts().size(), 2u);

    model = Model{};  // the member and node are gone: no anchors at all
    // The cached captions were built with the old model and still carry anchors, so they are
    // dropped along with it.
    cache.clear();
    EXPECT_FALSE(paint({1, true}, {HighlightKind::Moment, HighlightKind::Reaction}));
    EXPECT_TRUE(painter.calls().empty());
}

TEST(CalloutScreenPoint, MapsModelPointsAboutTheCentre) {
    // The rectangle's middle is (210, 170), where the model centre (1, 2) lands. One metre is 100
    // points, and model y points up while screen y points down, so (2, 3) moves right and up to
    // (310, 70).
    const CalloutCanvas canvas{{{10.0f, 20.0f}, {410.0f, 320.0f}}, {1.0, 2.0}, 100.0, {}, {}, 0.0};
    EXPECT_EQ(callout_screen_point(canvas, {1.0, 2.0}), (Vec2{210.0f, 170.0f}));
    EXPECT_EQ(callout_screen_point(canvas, {2.0, 3.0}), (Vec2{310.0f, 70.0f}));
}

}  // namespace pinned_callouts_test
}  // namespace qv::gui::result_highlights
