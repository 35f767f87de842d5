/*
 * Checks the hint card shown on an empty canvas by painting it at several canvas sizes and reading
 * the recorded calls. The card is centred, follows the canvas width up to a limit and is left out
 * as a whole when it does not fit. Text positions are checked relative to the card or the canvas
 * centre, so they hold for each size that draws a card.
 */
#include "gui/canvas/empty_hint.hpp"

#include "canvas_test_util.hpp"
#include "gui/shell/theme.hpp"

#include <gtest/gtest.h>

namespace qv::gui::viewport::canvas {
namespace empty_hint_test {

using testing::near;

TEST(EmptyHint, CardSizeAndTexts) {
    const CanvasPalette dark = CanvasPalette::base(true);
    struct Case {
        float width, height, card_width;
    };
    // The card is 20 px narrower than the canvas, up to 320: 200 gives 180. Widths 15 and 20 leave
    // nothing, and a height of 80 cannot hold the 112 px card.
    const Case cases[] = {{200, 300, 180}, {1000, 300, 320}, {1000, 80, 0}, {15, 300, 0}, {20, 300, 0}};
    for (const Case& c : cases) {
        RecordingPainter painter;
        paint_empty_hint(painter, Rect{{0, 0}, {c.width, c.height}}, dark.caption, dark.background);
        const auto cards = painter.calls_of<paint::RoundedRect>();
        // A card width of 0 stands for no painting at all, not for an empty card.
        if (c.card_width == 0) {
            EXPECT_TRUE(painter.calls().empty()) << c.width << " × " << c.height;
            continue;
        }
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_FLOAT_EQ(cards[0].rect.width(), c.card_width);
        EXPECT_FLOAT_EQ(cards[0].rect.height(), 112.0f);
        EXPECT_EQ(cards[0].corner_radius, 6.0f);
        EXPECT_EQ(cards[0].fill, theme::blend(dark.background, dark.caption, 0.04f).scaled(0.92f));
        // 255 × 0.92 = 234.6, rounded to 235.
        EXPECT_EQ(cards[0].fill.a, 235);
        EXPECT_EQ(cards[0].stroke, (Stroke{1.0f, theme::blend(dark.background, dark.caption, 0.18f)}));
        EXPECT_EQ(painter.texts(),
                  (std::vector<std::string>{"Start a new structure", "N   place nodes on the grid",
                                            "M   draw members between nodes",
                                            "Ctrl+O   open an existing project"}));
        const auto texts = painter.calls_of<paint::Text>();
        const float cy = c.height / 2;
        // The card's top is at cy − 56, so the title sits 14 px below it.
        EXPECT_TRUE(near(texts[0].anchor, {c.width / 2, cy - 42}));
        EXPECT_EQ(texts[0].style.size, 16.0f);
        EXPECT_TRUE(near(texts[1].anchor, {cards[0].rect.min.x + 28, cy - 12}));
        EXPECT_TRUE(near(texts[3].anchor, {cards[0].rect.min.x + 28, cy + 28}));
        EXPECT_EQ(texts[3].style.size, 13.0f);
    }
}

}  // namespace empty_hint_test
}  // namespace qv::gui::viewport::canvas
