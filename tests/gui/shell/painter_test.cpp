#include "gui/shell/painter.hpp"
#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace qv::gui {
namespace painter_test {

TEST(ColorTest, FadingScalesAllFourChannels) {
    struct Case {
        float factor;
        Color expected;
    };
    const Color base = Color::premultiplied(200, 100, 50, 255);
    const Case cases[] = {
        {1.0f, base},
        {0.5f, Color::premultiplied(100, 50, 25, 128)},  // 127.5 rounds away from zero
        {0.0f, Color::transparent()},
        {2.0f, base},  // clamped
        {-1.0f, Color::transparent()},
        {std::numeric_limits<float>::quiet_NaN(), Color::transparent()},
    };
    for (const Case& c : cases) EXPECT_EQ(base.scaled(c.factor), c.expected) << c.factor;
}

TEST(ColorTest, PremultiplyAndBack) {
    const Color half = Color::from_unmultiplied(255, 128, 0, 128);
    EXPECT_EQ(half, Color::premultiplied(128, 64, 0, 128));
    const Color::Unmultiplied back = half.unmultiplied();
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    EXPECT_NEAR(back.g, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(back.b, 0.0f);
    EXPECT_NEAR(back.a, 128.0f / 255.0f, 1e-6f);
    // Fully transparent colours carry no colour.
    const Color::Unmultiplied none = Color::transparent().unmultiplied();
    EXPECT_EQ(none.r + none.g + none.b + none.a, 0.0f);
    EXPECT_EQ(Color::hex(0x2563eb), Color::rgb(0x25, 0x63, 0xeb));
}

TEST(PainterGeometryTest, TextRectFollowsTheAlignmentPair) {
    struct Case {
        Align align;
        bool rotated;
        Rect expected;
    };
    const Vec2 anchor{100.0f, 50.0f};
    const Vec2 size{40.0f, 10.0f};
    const Case cases[] = {
        {{0, 0}, false, {{100, 50}, {140, 60}}},
        {{1, 0}, false, {{80, 50}, {120, 60}}},
        {{2, 0}, false, {{60, 50}, {100, 60}}},
        {{0, 1}, false, {{100, 45}, {140, 55}}},
        {{1, 1}, false, {{80, 45}, {120, 55}}},
        {{2, 2}, false, {{60, 40}, {100, 50}}},
        // Turned by −π/2 the box is 10 wide and 40 tall.
        {{0, 0}, true, {{100, 50}, {110, 90}}},
        {{1, 1}, true, {{95, 30}, {105, 70}}},
        {{2, 2}, true, {{90, 10}, {100, 50}}},
        // Alignment values above 2 act as 2.
        {{7, 9}, false, {{60, 40}, {100, 50}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aligned_text_rect(anchor, size, c.align, c.rotated), c.expected)
            << int(c.align.h) << "," << int(c.align.v) << " rotated " << c.rotated;
}

TEST(PainterGeometryTest, DashesRunOnAcrossCorners) {
    // An L of 3 + 7 points with dash 4 and gap 2: the first dash turns the corner (0–3, 3–4),
    // the gap runs 4–6 and the second dash 6–10.
    const Vec2 points[] = {{0, 0}, {3, 0}, {3, 7}};
    const auto dashes = dash_segments(points, 4.0f, 2.0f);
    ASSERT_EQ(dashes.size(), 3u);
    EXPECT_EQ(dashes[0], std::make_pair(Vec2{0, 0}, Vec2{3, 0}));
    EXPECT_EQ(dashes[1], std::make_pair(Vec2{3, 0}, Vec2{3, 1}));
    EXPECT_EQ(dashes[2], std::make_pair(Vec2{3, 3}, Vec2{3, 7}));
}

TEST(PainterGeometryTest, BadDashLengthsDrawSolid) {
    const Vec2 points[] = {{0, 0}, {10, 0}, {10, 10}};
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [dash, gap] : {std::pair{0.0f, 2.0f}, {4.0f, -1.0f}, {nan, 2.0f}, {4.0f, inf}}) {
        const auto pieces = dash_segments(points, dash, gap);
        ASSERT_EQ(pieces.size(), 2u) << dash << " " << gap;
        EXPECT_EQ(pieces[1], std::make_pair(Vec2{10, 0}, Vec2{10, 10}));
    }
    // Degenerate and non-finite segments are skipped rather than looping forever.
    const Vec2 odd[] = {{0, 0}, {0, 0}, {inf, 0}, {1, 1}};
    EXPECT_TRUE(dash_segments(odd, 1.0f, 1.0f).empty());
    EXPECT_TRUE(dash_segments(std::span<const Vec2>{}, 1.0f, 1.0f).empty());
}

TEST(PainterGeometryTest, FarDashesAreBoundedByTheClip) {
    // A segment 1e15 px long, seen through a 100 px window: a float position would stop moving,
    // the dashes are counted by the visible part instead and still fall on the same pattern.
    const Rect clip{{0, -10}, {100, 10}};
    const Vec2 far[] = {{-1e15f, 0}, {1e15f, 0}};
    const auto dashes = dash_segments(far, 4.0f, 2.0f, clip);
    ASSERT_FALSE(dashes.empty());
    EXPECT_LE(dashes.size(), 18u);
    for (const auto& [a, b] : dashes) {
        EXPECT_GE(a.x, clip.min.x - 0.5f);
        EXPECT_LE(b.x, clip.max.x + 0.5f);
        EXPECT_LE(b.x - a.x, 4.0f + 1e-3f);
    }
    // Without a clip it is one solid run rather than 1e14 dashes.
    const auto whole = dash_segments(far, 4.0f, 2.0f);
    EXPECT_EQ(whole.size(), 1u);
    // Out of sight, or through a point that is not finite: nothing.
    const Vec2 away[] = {{0, 50}, {1e15f, 50}};
    EXPECT_TRUE(dash_segments(away, 4.0f, 2.0f, clip).empty());
    // Inside the clip the pieces are those drawn without it.
    const Vec2 near[] = {{0, 0}, {3, 0}, {3, 7}};
    EXPECT_EQ(dash_segments(near, 4.0f, 2.0f, Rect{{-1, -1}, {50, 50}}), dash_segments(near, 4.0f, 2.0f));
}

// `x`, a float of at least 2^23 (so a whole number), modulo `m`, in integer arithmetic.
std::int64_t whole_float_mod(float x, std::int64_t m) {
    int exponent = 0;
    const float fraction = std::frexp(x, &exponent);  // x = fraction · 2^exponent
    std::int64_t r = static_cast<std::int64_t>(std::ldexp(fraction, 24)) % m;
    for (int i = 24; i < exponent; ++i) r = r * 2 % m;
    return r;
}

// A straight run of a dashed line inside the clip: its ends and how far the line has come from
// its first point at `from`, modulo the period.
struct Leg {
    Vec2 from;
    Vec2 to;
    double phase;
};

// Checks dash_segments(points, 6, 4, clip) against the definition of a dashed line: every piece
// lies on a leg inside the clip and is at most one dash long, and a point of a leg is covered
// exactly when its distance from the line's start, modulo 10, is less than 6 (tested every
// quarter of a pixel, away from the dash ends).
void expect_dashes_on(std::span<const Vec2> points, Rect clip, std::span<const Leg> legs,
                      const std::string& name) {
    constexpr double kDash = 6.0, kPeriod = 10.0, kTolerance = 1e-3;
    const auto pieces = dash_segments(points, 6.0f, 4.0f, clip);
    struct Frame {
        double ox, oy, ux, uy, length;
        // Along and across the leg.
        std::pair<double, double> of(Vec2 p) const {
            const double x = p.x - ox, y = p.y - oy;
            return {x * ux + y * uy, y * ux - x * uy};
        }
    };
    std::vector<Frame> frames;
    for (const Leg& leg : legs) {
        const double dx = static_cast<double>(leg.to.x) - leg.from.x,
                     dy = static_cast<double>(leg.to.y) - leg.from.y;
        const double length = std::hypot(dx, dy);
        frames.push_back({leg.from.x, leg.from.y, dx / length, dy / length, length});
    }
    // The span of each piece along the leg it lies on.
    std::vector<std::vector<std::pair<double, double>>> on_leg(legs.size());
    for (const auto& [p, q] : pieces) {
        EXPECT_TRUE(clip.contains(p) && clip.contains(q)) << name << ": a piece leaves the clip";
        bool placed = false;
        for (std::size_t l = 0; l < legs.size() && !placed; ++l) {
            const auto [p_along, p_across] = frames[l].of(p);
            const auto [q_along, q_across] = frames[l].of(q);
            if (std::abs(p_across) > kTolerance || std::abs(q_across) > kTolerance) continue;
            if (std::min(p_along, q_along) < -kTolerance ||
                std::max(p_along, q_along) > frames[l].length + kTolerance)
                continue;
            EXPECT_GT(q_along, p_along) << name << ": a piece runs backwards";
            EXPECT_LE(q_along - p_along, kDash + kTolerance) << name << ": a piece longer than a dash";
            on_leg[l].emplace_back(p_along, q_along);
            placed = true;
        }
        EXPECT_TRUE(placed) << name << ": a piece off the line (" << p.x << ", " << p.y << ")–(" << q.x
                            << ", " << q.y << ")";
    }
    for (std::size_t l = 0; l < legs.size(); ++l) {
        int wrong = 0;
        double first_wrong = -1.0;
        for (double t = 0.125; t < frames[l].length; t += 0.25) {
            const double phase = std::fmod(legs[l].phase + t, kPeriod);
            if (std::abs(phase) < 0.01 || std::abs(phase - kDash) < 0.01 || kPeriod - phase < 0.01) continue;
            const bool covered = std::any_of(on_leg[l].begin(), on_leg[l].end(),
                                             [t](auto span) { return span.first <= t && t <= span.second; });
            if (covered != (phase < kDash)) {
                if (wrong++ == 0) first_wrong = t;
            }
        }
        EXPECT_EQ(wrong, 0) << name << ", leg " << l << ": first wrong " << first_wrong << " px along, "
                            << on_leg[l].size() << " pieces";
    }
}

TEST(PainterGeometryTest, FarDashesKeepThePatternOfTheWholeLine) {
    // A canvas-like clip with edges off the pixel grid; lines through it from far ends, up to the
    // largest float. The dash ends lie on whole pixels: the far ends are whole numbers.
    const Rect clip{{300.5f, 60.25f}, {1100.5f, 560.25f}};
    struct Far {
        const char* name;
        float end;
    };
    const Far fars[] = {
        {"2^53", 0x1p53f},
        {"1e17", 1e17f},
        {"3e17", 3e17f},
        // A member from (−1e15, 0) to (1e15, 0) m seen at 1000 px/m.
        {"member of 2e15 m at 1000 px/m", 1e18f},
        {"largest float", std::numeric_limits<float>::max()},
    };
    for (const Far& far : fars) {
        const float x = far.end;
        const double r = static_cast<double>(whole_float_mod(x, 10));  // x mod 10
        const std::string name = far.name;
        {
            const Vec2 points[] = {{-x, 300}, {x, 300}};
            const Leg legs[] = {{{300.5f, 300}, {1100.5f, 300}, std::fmod(r + 300.5, 10.0)}};
            expect_dashes_on(points, clip, legs, name + " rightwards");
        }
        {
            const Vec2 points[] = {{x, 300}, {-x, 300}};
            const Leg legs[] = {
                {{1100.5f, 300}, {300.5f, 300}, std::fmod(r + 10.0 - std::fmod(1100.5, 10.0), 10.0)}};
            expect_dashes_on(points, clip, legs, name + " leftwards");
        }
        {
            const Vec2 points[] = {{640, -x}, {640, x}};
            const Leg legs[] = {{{640, 60.25f}, {640, 560.25f}, std::fmod(r + 60.25, 10.0)}};
            expect_dashes_on(points, clip, legs, name + " downwards");
        }
        {
            // From far left to a corner inside, then far down: the pattern runs on round it.
            const Vec2 points[] = {{-x, 300}, {703, 300}, {703, x}};
            const Leg legs[] = {{{300.5f, 300}, {703, 300}, std::fmod(r + 300.5, 10.0)},
                                {{703, 300}, {703, 560.25f}, std::fmod(r + 703.0, 10.0)}};
            expect_dashes_on(points, clip, legs, name + " round a corner");
        }
    }
    // An ordinary sloping line across the clip: from (−1000, −500) along (0.8, 0.6), it enters at
    // x = 300.5 after 1625.625 px and leaves through the bottom at y = 560.25.
    const Vec2 sloping[] = {{-1000, -500}, {3000, 2500}};
    const Leg sloping_legs[] = {{{300.5f, 475.375f}, {-1000.0f + 1060.25f / 0.75f, 560.25f}, 5.625}};
    expect_dashes_on(sloping, clip, sloping_legs, "sloping");
}

TEST(PainterGeometryTest, ClippingKeepsTheDirectionOfFarPoints) {
    const Rect clip{{0, 0}, {100, 100}};
    const auto span = clipped_span({-1e15f, 50}, {1e15f, 50}, clip);
    ASSERT_TRUE(span);
    const auto piece = clip_segment({-1e15f, 50}, {1e15f, 50}, clip);
    ASSERT_TRUE(piece);
    // Within a fraction of a pixel: the fractions along 2e15 px hold some 16 digits.
    EXPECT_NEAR(piece->first.x, 0.0f, 0.5f);
    EXPECT_NEAR(piece->second.x, 100.0f, 0.5f);
    EXPECT_FLOAT_EQ(piece->first.y, 50.0f);
    EXPECT_FALSE(clip_segment({-10, -10}, {-5, 200}, clip));
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(clip_segment({0, 0}, {inf, 0}, clip));
    EXPECT_EQ(point_along({0, 0}, {10, 20}, 0.5), (Vec2{5, 10}));

    // A huge triangle covering the clip comes back as the clip's corners.
    const Vec2 big[] = {{-1e15f, -1e15f}, {1e15f, -1e15f}, {0, 1e15f}};
    const auto cut = clip_convex_polygon(big, clip);
    ASSERT_GE(cut.size(), 3u);
    for (const Vec2 p : cut) {
        EXPECT_GE(p.x, -1e-3f);
        EXPECT_LE(p.x, 100.0f + 1e-3f);
        EXPECT_GE(p.y, -1e-3f);
        EXPECT_LE(p.y, 100.0f + 1e-3f);
    }
    const Vec2 outside[] = {{200, 200}, {300, 200}, {250, 300}};
    EXPECT_TRUE(clip_convex_polygon(outside, clip).empty());
    const Vec2 odd[] = {{0, 0}, {inf, 0}, {0, 10}};
    EXPECT_TRUE(clip_convex_polygon(odd, clip).empty());
}

TEST(RecordingPainterTest, DefaultMeasureIsPerCodePointAndWraps) {
    struct Case {
        const char* text;
        float wrap;
        Vec2 expected;
    };
    const float none = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"", none, {0, 10}},          {"abcd", none, {20, 10}},
        {"kN·m", none, {20, 10}},                                   // the middle dot is one code point
        {"ab\ncdef", none, {20, 20}}, {"abcdef", 12.0f, {10, 30}},  // two per line
        {"abcdef", 0.0f, {30, 10}},                                 // 0 does not wrap
        {"a", 1.0f, {5, 10}},                                       // a line always takes one code point
    };
    for (const Case& c : cases) EXPECT_EQ(default_text_measure(c.text, 10.0f, c.wrap), c.expected) << c.text;
}

TEST(RecordingPainterTest, KeepsCallsWithTextRectsAndClips) {
    RecordingPainter painter(Rect{{0, 0}, {100, 100}});
    painter.line({1, 2}, {3, 4}, {2.0f, Color::hex(0x123456)});
    painter.push_clip({{50, -10}, {200, 60}});
    EXPECT_EQ(painter.clip_rect(), (Rect{{50, 0}, {100, 60}}));
    TextStyle style;
    style.size = 10.0f;
    style.align = {2, 1};
    style.rotated = true;
    style.wrap_width = 5.0f;  // ignored for turned text
    const Rect covered = painter.text({80, 40}, "abcd", style);
    EXPECT_EQ(covered, (Rect{{70, 30}, {80, 50}}));
    painter.pop_clip();
    EXPECT_EQ(painter.clip_rect(), (Rect{{0, 0}, {100, 100}}));

    ASSERT_EQ(painter.calls().size(), 4u);
    EXPECT_EQ(painter.calls_of<paint::Line>().at(0).stroke.color, Color::hex(0x123456));
    EXPECT_EQ(painter.texts(), std::vector<std::string>{"abcd"});
    EXPECT_EQ(painter.calls_of<paint::PushClip>().at(0).clip, (Rect{{50, 0}, {100, 60}}));
}

TEST(RecordingPainterTest, UsesAnInjectedMeasure) {
    RecordingPainter painter(Rect{{0, 0}, {100, 100}}, [](std::string_view text, float size, float) {
        return Vec2{static_cast<float>(text.size()) * size, size};
    });
    EXPECT_EQ(painter.measure_text("abc", 2.0f, 0.0f), (Vec2{6, 2}));
    TextStyle style;
    style.size = 2.0f;
    style.align = {1, 2};
    EXPECT_EQ(painter.text({10, 10}, "abc", style), (Rect{{7, 8}, {13, 10}}));
}

// At 10 px the recording painter's default measure gives 5 px a code point, "…" included.
TEST(ShortenedTextTest, KeepsTheLongestPrefixThatFitsWithTheEllipsis) {
    struct Case {
        const char* text;
        float width;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdef", 30.0f, "abcdef"},     // fits whole
        {"abcdefg", 30.0f, "abcde…"},    // one short
        {"ab  cdefg", 30.0f, "ab  c…"},  // inner blanks stay
        {"ab  cdefg", 25.0f, "ab…"},     // blanks before the cut go
        {"kN·m·kN·m", 20.0f, "kN·…"},    // cut between whole code points
        {"abc", 2.0f, "…"},              // not even the ellipsis fits
    };
    RecordingPainter painter(Rect{{0, 0}, {100, 100}});
    for (const Case& c : cases)
        EXPECT_EQ(shortened_text(painter, c.text, 10.0f, c.width), c.expected) << c.text;
}

TEST(ShortenedTextTest, AVeryLongTextTakesFewMeasurements) {
    int measured = 0;
    RecordingPainter painter(Rect{{0, 0}, {100, 100}}, [&](std::string_view text, float size, float wrap) {
        ++measured;
        return default_text_measure(text, size, wrap);
    });
    const std::string text(100'000, 'x');
    EXPECT_EQ(shortened_text(painter, text, 10.0f, 50.0f), "xxxxxxxxx…");
    EXPECT_LE(measured, 20);
}

}  // namespace painter_test
}  // namespace qv::gui
