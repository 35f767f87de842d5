/*
 * Checks the lowest layer of the drawing code: number formatting, style attributes, single SVG
 * elements and the arrow and moment symbols built from them. The writer appends each element to
 * its text, so the tests clear that text between cases and compare exact strings. Geometry that
 * cannot be drawn raises the writer's skipped counter and leaves the text alone.
 */
#include "report/svg/writer.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv::svg {
namespace writer_test {

TEST(SvgWriter, NumbersNeverShowMinusZero) {
    EXPECT_EQ(number(-0.001), "0.00");
    EXPECT_EQ(number(-0.02), "-0.02");
    EXPECT_EQ(number(12.345678), "12.35");
    // Large values are written in full without an exponent; these digits are the double nearest to
    // 1e23.
    EXPECT_EQ(number(1e23), "99999999999999991611392.00");
    EXPECT_EQ(compact_number(3.0), "3");
    EXPECT_EQ(compact_number(2.50), "2.5");
    EXPECT_EQ(compact_number(-0.0), "0");
    EXPECT_EQ(compact_number(-0.001), "-0");
    EXPECT_EQ(compact_number(1.23456), "1.23");
    // −1 N·m is −0.001 kN·m, which rounds to zero and so must lose its sign.
    EXPECT_EQ(unit_text(MomentUnit::KNM, 2, -1.0), "0.00 kN·m");
    EXPECT_EQ(unit_text(ForceUnit::KN, 2, 12500.0), "12.50 kN");
}

TEST(SvgWriter, StyleAttributes) {
    EXPECT_EQ((SvgStyle{std::nullopt, 1.0, "#ffffff", false}).attributes(), " fill=\"#ffffff\"");
    // The fill is written even when there is none, because SVG would otherwise paint the shape
    // black.
    EXPECT_EQ(SvgStyle{}.attributes(), " fill=\"none\"");
    // Without a stroke colour the width, cap and join are left out, but the dash pattern is kept.
    EXPECT_EQ((SvgStyle{std::nullopt, 1.0, std::nullopt, true}).attributes(),
              " fill=\"none\" stroke-dasharray=\"6 4\"");
    EXPECT_EQ((SvgStyle{"#000000", 1.5, std::nullopt, true}).attributes(),
              " fill=\"none\" stroke=\"#000000\" stroke-width=\"1.50\" stroke-linecap=\"round\" "
              "stroke-linejoin=\"round\" stroke-dasharray=\"6 4\"");
}

TEST(SvgWriter, ElementsAndEscaping) {
    SvgWriter w;
    w.line({0, 0}, {10, -0.001}, SvgStyle{"#000000", 1.0, std::nullopt, false});
    EXPECT_EQ(w.text,
              "<line x1=\"0.00\" y1=\"0.00\" x2=\"10.00\" y2=\"0.00\" fill=\"none\" stroke=\"#000000\" "
              "stroke-width=\"1.00\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n");
    w.text.clear();
    // The bell character and U+0085 are dropped while the tab stays; XML 1.0 cannot hold a bell
    // even when it is escaped.
    w.text_at({1, 2}, "#222c38", TextAnchor::Middle, "a&b <c> \"d\" 'e'\a\tf\u0085", 11);
    EXPECT_EQ(w.text,
              "<text x=\"1.00\" y=\"2.00\" font-size=\"11.00\" fill=\"#222c38\" text-anchor=\"middle\">"
              "a&amp;b &lt;c&gt; &quot;d&quot; &apos;e&apos;\tf</text>\n");
    w.text.clear();
    const std::vector<Point> pts{{0, 0}, {1.5, 2}};
    w.poly("polygon", pts, SvgStyle{});
    EXPECT_EQ(w.text, "<polygon points=\"0.00,0.00 1.50,2.00\" fill=\"none\"/>\n");
    w.text.clear();
    // Zero sizes are valid and written, unlike the negative width in the next test.
    w.rect({0, 0}, {0, 0}, SvgStyle{});
    w.circle({0, 0}, 0, SvgStyle{});
    EXPECT_EQ(w.skipped, 0u);
    EXPECT_NE(w.text.find("<rect x=\"0.00\" y=\"0.00\" width=\"0.00\" height=\"0.00\" fill=\"none\"/>"),
              std::string::npos);
}

TEST(SvgWriter, NonFiniteGeometryIsCountedNotWritten) {
    SvgWriter w;
    const std::vector<Point> one{{0, 0}};
    const std::vector<Point> bad{{0, 0}, {kNaN, 1}};
    // A single point makes no line, so nothing is written, yet it does not count as skipped.
    w.poly("polyline", one, SvgStyle{});
    EXPECT_EQ(w.skipped, 0u);
    // One bad point drops the whole polyline and counts once.
    w.poly("polyline", bad, SvgStyle{});
    w.line({0, 0}, {INFINITY, 0}, SvgStyle{});
    w.rect({0, 0}, {-1, 2}, SvgStyle{});
    w.rect({0, 0}, {kNaN, 2}, SvgStyle{});
    w.circle({0, 0}, INFINITY, SvgStyle{});
    w.text_at({0, 0}, "#000000", TextAnchor::Start, "x", 0.0);
    w.text_at({kNaN, 0}, "#000000", TextAnchor::Start, "x", 10.0);
    EXPECT_EQ(w.skipped, 7u);
    EXPECT_TRUE(w.text.empty());
}

TEST(SvgWriter, ArrowsAndMomentSymbols) {
    SvgWriter w;
    // Equal end points give no direction to aim a head along.
    arrow(w, {5, 5}, {5, 5}, "#b91e46");
    EXPECT_EQ(w.text.find("<polygon"), std::string::npos);  // only the zero-length line
    EXPECT_NE(w.text.find("<line"), std::string::npos);
    w.text.clear();
    arrow(w, {0, 0}, {10, 0}, "#b91e46");
    // The head is 7 px long and 7 px wide with its tip on the end point, so its base lies at 10 −
    // 7 = 3.
    EXPECT_NE(w.text.find("<polygon points=\"10.00,0.00 3.00,3.50 3.00,-3.50\" fill=\"#b91e46\"/>"),
              std::string::npos);
    w.text.clear();
    moment_symbol(w, {100, 100}, true, "#b91e46", "5.00 kN·m");
    // 19 points starting at θ = −π/4: (100 + 16 cos, 100 + 16 sin(π/4)).
    EXPECT_NE(w.text.find("<polyline points=\"111.31,111.31 "), std::string::npos);
    EXPECT_NE(w.text.find("<polygon"), std::string::npos);
    // The label starts 20 px to the right of the centre and 16 px above it.
    EXPECT_NE(w.text.find("<text x=\"120.00\" y=\"84.00\" font-size=\"11.00\" fill=\"#b91e46\" "
                          "text-anchor=\"start\">5.00 kN·m</text>"),
              std::string::npos);
}

}  // namespace writer_test
}  // namespace qv::svg
