/*
 * Checks how a caption is joined, cut to the canvas width and painted over a padded box, when the
 * marker of a shifted grid origin appears, and how numbers are written. The painting checks read
 * the recorded calls, so margins and sizes are compared as exact pixel positions.
 */
#include "gui/canvas/caption.hpp"

#include "canvas_test_util.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::viewport::canvas {
namespace caption_test {

using testing::near;

TEST(Caption, JoinsNonBlankLines) {
    struct Case {
        const char* text;
        const char* joined;
    };
    // Lines of white space vanish together with their separators, and the carriage return of a
    // Windows line ending is dropped too.
    const Case cases[] = {
        {"a\n\nb", "a  ·  b"}, {"a\r\nb\r\n", "a  ·  b"},        {"  \n\t\n", ""}, {"", ""},
        {"only", "only"},      {"x\n  \ny\nz", "x  ·  y  ·  z"},
    };
    for (const Case& c : cases) EXPECT_EQ(join_caption_lines(c.text), c.joined) << c.text;
}

TEST(Caption, PaintsTextOverItsBox) {
    const CanvasPalette palette = CanvasPalette::base(false);
    RecordingPainter painter;
    // The text starts 10 px right and 8 px down from the corner (50, 20) and may use 400 - 2 × 10
    // = 380 px. The box reaches 6 px further sideways and 4 px further up and down, hence (54,
    // 24).
    paint_caption_line(painter, Rect{{50.0f, 20.0f}, {450.0f, 320.0f}}, "2 nodes\nLoads", palette);
    const auto boxes = painter.calls_of<paint::RoundedRect>();
    const auto texts = painter.calls_of<paint::Text>();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "2 nodes  ·  Loads");
    EXPECT_TRUE(near(texts[0].anchor, {60.0f, 28.0f}));
    EXPECT_EQ(texts[0].style.size, 12.0f);
    EXPECT_EQ(texts[0].style.color, palette.caption);
    EXPECT_EQ(texts[0].style.wrap_width, 380.0f);
    EXPECT_TRUE(near(boxes[0].rect.min, {54.0f, 24.0f}));
    EXPECT_TRUE(near(boxes[0].rect.max, texts[0].rect.max + Vec2{6.0f, 4.0f}));
    EXPECT_EQ(boxes[0].corner_radius, 4.0f);
    EXPECT_EQ(boxes[0].fill, palette.label_background);

    RecordingPainter narrow;
    // A width of 30 less the margins would leave 10 px, so the lower limit of 40 applies.
    paint_caption_line(narrow, Rect{{0.0f, 0.0f}, {30.0f, 30.0f}}, "x", palette);
    EXPECT_EQ(narrow.calls_of<paint::Text>()[0].style.wrap_width, 40.0f);
    RecordingPainter empty;
    paint_caption_line(empty, Rect{{0.0f, 0.0f}, {300.0f, 300.0f}}, "\n \n", palette);
    EXPECT_TRUE(empty.calls().empty());
}

TEST(Caption, ALongCaptionIsCutWithAnEllipsisOnOneLine) {
    // 5.5 px a letter at 11 px, 6 px at 12: 140 px less 20 leaves 20 letters with the "…".
    const CanvasPalette palette = CanvasPalette::base(false);
    RecordingPainter painter;
    const Rect canvas{{0.0f, 0.0f}, {140.0f, 300.0f}};
    const auto box =
        paint_caption_line(painter, canvas, "9 nodes, 10 members\nLoads: case 1 Dead + wind", palette);
    const auto texts = painter.calls_of<paint::Text>();
    ASSERT_EQ(texts.size(), 1u);
    // Nineteen letters and the ellipsis fill exactly 120 px, from x = 10 to 130.
    EXPECT_EQ(texts[0].text, "9 nodes, 10 members…");
    EXPECT_LE(texts[0].rect.max.x, canvas.max.x - 10.0f);
    EXPECT_NEAR(texts[0].rect.height(), 12.0f, 1e-3f);  // one line
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, painter.calls_of<paint::RoundedRect>()[0].rect);
    // Asked for separately with the same canvas and text, the line must report the very box that
    // was painted.
    const auto line = caption_line(painter, canvas, "9 nodes, 10 members\nLoads: case 1 Dead + wind");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->box, *box);
}

TEST(Caption, GridOriginMarker) {
    const CanvasPalette palette = CanvasPalette::base(true);
    const CanvasTransform view{{0.0, 0.0}, 10.0, Rect{{0.0f, 0.0f}, {200.0f, 200.0f}}};
    struct Case {
        WorldPoint origin;
        bool drawn;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An origin within rounding of (0, 0) gets no marker, nor does a NaN. At 10 px a unit the
    // canvas ends 10 units from its centre: 10.0 lies on the edge and is drawn, 10.01 is 0.1 px
    // outside.
    const Case cases[] = {{{0.5, 0.0}, true},  {{1e-13, 0.0}, false}, {{0.0, 0.0}, false},
                          {{nan, 1.0}, false}, {{10.0, 0.0}, true},   {{10.01, 0.0}, false},
                          {{0.0, -10.0}, true}};
    for (const Case& c : cases) {
        RecordingPainter painter;
        paint_grid_origin_marker(painter, view, palette, c.origin);
        EXPECT_EQ(!painter.calls().empty(), c.drawn) << c.origin.x << ", " << c.origin.y;
    }
    RecordingPainter painter;
    // The origin lands at (105, 100). Its arms are 12 px long, so one starts at x = 93 and the
    // other ends at y = 112; the text is anchored 6 px right and 5 px down.
    paint_grid_origin_marker(painter, view, palette, {0.5, 0.0});
    const auto lines = painter.calls_of<paint::Line>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(near(lines[0].a, {93.0f, 100.0f}));
    EXPECT_TRUE(near(lines[1].b, {105.0f, 112.0f}));
    EXPECT_EQ(lines[0].stroke, (Stroke{1.6f, palette.hover}));
    const auto ring = painter.calls_of<paint::Circle>().at(0);
    EXPECT_EQ(ring.radius, 4.5f);
    const auto text = painter.calls_of<paint::Text>().at(0);
    EXPECT_EQ(text.text, "0'");
    EXPECT_TRUE(near(text.anchor, {111.0f, 105.0f}));
}

TEST(Caption, NumberTexts) {
    struct Case {
        double x;
        const char* caption;
        const char* trimmed;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The caption form drops the decimals of 12.4 but keeps those of 2.5, and 12.5 goes to the
    // even 12. The trimmed form keeps two decimals at most and strips trailing zeros, so -0.001
    // leaves "-0" while -0.0 itself gives "0".
    const Case cases[] = {
        {200, "200", "200"}, {12.4, "12", "12.4"}, {2.5, "2.5", "2.5"},      {0.25, "0.25", "0.25"},
        {1, "1", "1"},       {0, "0", "0"},        {-0.0, "-0", "0"},        {0.000123456, "0.000123", "0"},
        {20, "20", "20"},    {12.5, "12", "12.5"}, {-0.001, "-0.001", "-0"}, {-2.5, "-2.5", "-2.5"},
        {nan, "NaN", "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_caption_number(c.x), c.caption) << c.x;
        EXPECT_EQ(format_trimmed(c.x), c.trimmed) << c.x;
    }
}

}  // namespace caption_test
}  // namespace qv::gui::viewport::canvas
