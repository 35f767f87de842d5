/*
 * Checks how node coordinates become dimension chains below and to the left of a structure. The
 * pure steps come first: coordinates are reduced to sorted, distinct stations, stations to chains,
 * and lengths to texts. The painting tests then take a Model through a CanvasTransform into a
 * RecordingPainter and read back the recorded Line and Text calls. Their pixel values hold only
 * for the view built beside them, so a new zoom or rectangle there shifts the expected numbers
 * too.
 */
#include "gui/canvas/dimensions.hpp"

#include "canvas_test_util.hpp"
#include "model_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::viewport::canvas {
namespace dimensions_test {

using testing::add_node;
using testing::near;

TEST(Dimensions, StationsAndChainsByCount) {
    // The input is unsorted on purpose. NaN has to be dropped, and 6.0000004 lies only 4e-7 from
    // 6.0, so it merges into that station.
    EXPECT_EQ(dimension_stations({6.0, 0.0, 2.5, 6.0000004, std::nan("")}),
              (std::vector<double>{0.0, 2.5, 6.0}));
    // 0.6e-6 is too close to 0 and goes. 1.2e-6 is also only 0.6e-6 from that dropped value, but
    // it is 1.2e-6 from the last kept one, so it stays.
    EXPECT_EQ(dimension_stations({0.0, 0.6e-6, 1.2e-6}), (std::vector<double>{0.0, 1.2e-6}));
    // Repeats, side by side or apart, count once; the spacing is measured between kept stations.
    EXPECT_EQ(dimension_stations({3.0, 3.0, 0.6e-6, 0.0, 0.0, 1.2e-6, 3.0000005, 3.0, 1.2e-6}),
              (std::vector<double>{0.0, 1.2e-6, 3.0}));
    // Running to 14 covers both sides of each change: no chain below 2 stations, one at 2, two
    // from 3 to 12, and the overall length alone from 13 on.
    for (std::size_t n = 0; n <= 14; ++n) {
        std::vector<double> stations;
        for (std::size_t i = 0; i < n; ++i) stations.push_back(static_cast<double>(i));
        const auto chains = dimension_chains(stations);
        if (n < 2) {
            EXPECT_TRUE(chains.empty());
        } else if (n == 2) {
            // With two stations the overall chain would equal the detailed one, so it must not
            // appear twice.
            EXPECT_EQ(chains, (std::vector<std::vector<double>>{{0.0, 1.0}}));
        } else if (n <= 12) {
            ASSERT_EQ(chains.size(), 2u) << n;
            EXPECT_EQ(chains[0], stations);
            EXPECT_EQ(chains[1], (std::vector<double>{0.0, static_cast<double>(n - 1)}));
        } else {
            EXPECT_EQ(chains, (std::vector<std::vector<double>>{{0.0, static_cast<double>(n - 1)}})) << n;
        }
    }
}

TEST(Dimensions, FormatTrimsTheNumberOnly) {
    struct Case {
        LengthUnit unit;
        double length;
        const char* text;
    };
    // Lengths are in metres whatever the unit. Trailing zeros go only after a decimal point: 3.0 m
    // loses its fraction, while 2500 mm and 10 cm keep their zeros.
    const Case cases[] = {{LengthUnit::M, 2.5, "2.5 m"},     {LengthUnit::M, 3.0, "3 m"},
                          {LengthUnit::Mm, 1.25, "1250 mm"}, {LengthUnit::M, 1.125, "1.125 m"},
                          {LengthUnit::M, 1.25, "1.25 m"},   {LengthUnit::Mm, 2.5, "2500 mm"},
                          {LengthUnit::Cm, 0.1, "10 cm"}};
    for (const Case& c : cases) EXPECT_EQ(format_dimension(c.unit, c.length), c.text);
}

TEST(Dimensions, RowsBelowAndColumnsLeft) {
    const CanvasPalette palette = CanvasPalette::base(false);
    const CanvasTransform view{
        {0.0, 0.0}, 40.0, Rect{{0, 0}, {400, 400}}};  // (x, y) → (200 + 40x, 200 − 40y)
    Model model;
    add_node(model, 1, 0, 0);
    add_node(model, 2, 2.5, 0);
    add_node(model, 3, 6, 0);
    // This node is 4e-7 m from node 3 and must add no station, which leaves 0, 2.5 and 6.
    add_node(model, 4, 6.0000004, 0);
    RecordingPainter painter;
    paint_dimension_lines(painter, model, view, palette, DisplayUnits{});
    const auto texts = painter.calls_of<paint::Text>();
    // Two segments and the overall length make three texts. All nodes share one y, so there is no
    // column to add a fourth.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "2.5 m");
    EXPECT_EQ(texts[1].text, "3.5 m");
    EXPECT_EQ(texts[2].text, "6 m");
    // The nodes lie at screen y = 200. The first row runs 92 px below them and the overall row 22
    // px further down; each text ends 3 px above its line.
    EXPECT_FLOAT_EQ(texts[0].rect.max.y, 200.0f + 92.0f - 3.0f);
    EXPECT_FLOAT_EQ(texts[2].rect.max.y, 200.0f + 114.0f - 3.0f);
    // The first segment runs from x = 200 to 200 + 2.5 × 40 = 300, so its text is centred at 250.
    EXPECT_FLOAT_EQ(texts[0].rect.center().x, 250.0f);
    const auto lines = painter.calls_of<paint::Line>();
    // The chain's own line is recorded before its marks, and the indices below rely on that order.
    // It ends at 200 + 6 × 40 = 440.
    EXPECT_TRUE(near(lines[0].a, {200.0f, 292.0f}));
    EXPECT_TRUE(near(lines[0].b, {440.0f, 292.0f}));
    EXPECT_TRUE(near(lines[1].a, {200.0f, 287.0f}));  // tick
    EXPECT_TRUE(near(lines[2].a, {196.0f, 296.0f}));  // slash
    for (const auto& l : lines) EXPECT_EQ(l.stroke, (Stroke{1.0f, palette.labels}));

    // A vertical line of nodes: only the turned column, 60 px left.
    Model column;
    add_node(column, 1, 1, 0);
    add_node(column, 2, 1, 4);
    RecordingPainter turned;
    paint_dimension_lines(turned, column, view, palette, DisplayUnits{});
    const auto t = turned.calls_of<paint::Text>();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0].style.rotated);
    // Both nodes are at x = 200 + 40 = 240, which puts the column at 180. The turned text ends 3
    // px to the left of it.
    EXPECT_FLOAT_EQ(t[0].rect.max.x, 240.0f - 60.0f - 3.0f);
    // The nodes are at y = 200 and y = 40, so the middle is 120.
    EXPECT_FLOAT_EQ(t[0].rect.center().y, 120.0f);
    EXPECT_TRUE(near(turned.calls_of<paint::Line>()[0].a, {180.0f, 200.0f}));
}

TEST(Dimensions, ChainsAtTheCanvasEdges) {
    // (x, y) → (200 + 40x, 200 − 40y) on a 400 × 400 canvas. A chain whose line lies outside the
    // canvas is left out (its ticks' tips would show as marks at the edge); a text the edge would
    // cut is left out, its chain stays.
    const CanvasPalette palette = CanvasPalette::base(false);
    const CanvasTransform view{{0.0, 0.0}, 40.0, Rect{{0, 0}, {400, 400}}};
    // A drawn chain with two stations gives 5 lines: the chain line, then a tick and a slash at
    // each station. A count of 0 therefore means that the marks went together with the line.
    const struct {
        const char* name;
        Model model;
        std::size_t lines;
        std::size_t texts;
    } cases[] = {
        {"column inside",
         [] {
             Model m;
             add_node(m, 1, -1.5, 0);  // column at x = 80
             add_node(m, 2, -1.5, 4);
             return m;
         }(),
         5, 1},
        {"column text at the edge",
         [] {
             Model m;
             // 200 − 3.25 × 40 = 70, less 60 px gives 10. The text would have to fit to the left
             // of x = 7.
             add_node(m, 1, -3.25, 0);  // column at x = 10
             add_node(m, 2, -3.25, 4);
             return m;
         }(),
         5, 0},
        {"column just left of the canvas",
         [] {
             Model m;
             add_node(m, 1, -3.575, 0);  // column at x = −3: only tick tips would show
             add_node(m, 2, -3.575, 4);
             return m;
         }(),
         0, 0},
        {"row inside",
         [] {
             Model m;
             // 200 + 2.55 × 40 = 302, plus 92 px gives 394, still inside the height of 400.
             add_node(m, 1, 0, -2.55);  // row at y = 394
             add_node(m, 2, 4, -2.55);
             return m;
         }(),
         5, 1},
        {"row just below the canvas",
         [] {
             Model m;
             add_node(m, 1, 0, -2.75);  // row at y = 402
             add_node(m, 2, 4, -2.75);
             return m;
         }(),
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPainter painter;
        paint_dimension_lines(painter, c.model, view, palette, DisplayUnits{});
        EXPECT_EQ(painter.calls_of<paint::Line>().size(), c.lines);
        EXPECT_EQ(painter.calls_of<paint::Text>().size(), c.texts);
    }
}

TEST(Dimensions, HiddenTextsAndNothingToMeasure) {
    const CanvasPalette palette = CanvasPalette::base(false);
    Model model;
    add_node(model, 1, 0, 0);
    add_node(model, 2, 6, 0);
    // At 1 px per m the 6 px segment is shorter than its text: ticks stay, the text goes.
    RecordingPainter far;
    paint_dimension_lines(far, model, CanvasTransform{{0, 0}, 1.0, Rect{{0, 0}, {400, 400}}}, palette,
                          DisplayUnits{});
    EXPECT_TRUE(far.calls_of<paint::Text>().empty());
    EXPECT_EQ(far.calls_of<paint::Line>().size(), 5u);

    Model single;
    add_node(single, 1, 0, 0);
    // All x values are 0, which is a single station, and the infinite y must not count as a second
    // one. Neither direction then has a length to show.
    add_node(single, 2, 0, std::numeric_limits<double>::infinity());
    RecordingPainter none;
    paint_dimension_lines(none, single, CanvasTransform{{0, 0}, 10.0, Rect{{0, 0}, {400, 400}}}, palette,
                          DisplayUnits{});
    EXPECT_TRUE(none.calls().empty());
    RecordingPainter empty;
    paint_dimension_lines(empty, Model{}, CanvasTransform{{0, 0}, 10.0, Rect{{0, 0}, {400, 400}}}, palette,
                          DisplayUnits{});
    EXPECT_TRUE(empty.calls().empty());
}

}  // namespace dimensions_test
}  // namespace qv::gui::viewport::canvas
