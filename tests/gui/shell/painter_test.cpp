#include "gui/shell/painter.hpp"
#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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
