/*
 * Checks how drawing options and a model turn into a page layout, and what the title block writes.
 * The layout tests call page_layout and compare its extent, scale and centres with numbers worked
 * out by hand. The last test hands a layout's transform to title_block and inspects the text that
 * the writer collected.
 */
#include "report/svg/page.hpp"

#include "core/model/model.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <cmath>

namespace qv::svg {
namespace page_test {

using qv::testing::node;

// EXPECT is used because a failing ASSERT returns void, which a function returning a Model cannot
// do.
Model beam(double length) {
    Model model;
    EXPECT_TRUE(model.add_node(node(1, 0.0, 0.0)));
    EXPECT_TRUE(model.add_node(node(2, length, 0.0)));
    return model;
}

TEST(SvgPage, OptionsAreMadeValid) {
    const Model empty;
    DrawingOptions o;
    // Finite values outside the range move to the nearest limit, so 100 becomes 240, while the NaN
    // and infinity below give 1200 and 850 instead.
    o.width = 100;
    o.height = 1e9;
    o.diagram_scale = -1;
    PageLayout l = page_layout(empty, o);
    EXPECT_EQ(l.width, 240);
    EXPECT_EQ(l.height, 100000);
    EXPECT_EQ(l.diagram_scale, 0.1);
    o.width = std::nan("");
    o.height = INFINITY;
    l = page_layout(empty, o);
    EXPECT_EQ(l.width, 1200);
    EXPECT_EQ(l.height, 850);
}

TEST(SvgPage, EmptyModelIsTheTenMetreBoxAroundFiveFive) {
    const PageLayout l = page_layout(Model{}, DrawingOptions{});
    EXPECT_EQ(l.extent, 1.0);
    EXPECT_EQ(l.transform.model_centre.x, 5.0);
    EXPECT_EQ(l.transform.model_centre.y, 5.0);
    // 1120 and 770 are 1200 and 850 less 40 px on both sides, and 13 is the 10 m box plus 30%. The
    // height governs here.
    EXPECT_DOUBLE_EQ(l.transform.scale, std::min(1120.0 / 13.0, 770.0 / 13.0));
}

TEST(SvgPage, BeamFitsTheUsableWidth) {
    DrawingOptions o;
    o.title_block = true;
    const PageLayout l = page_layout(beam(10.0), o);
    EXPECT_EQ(l.extent, 10.0);
    EXPECT_DOUBLE_EQ(l.transform.scale, 1120.0 / 13.0);
    EXPECT_EQ(l.transform.page_centre.x, 600.0);
    // This is 47 px above the plain centre of 425, which leaves room for the title block at the
    // bottom.
    EXPECT_EQ(l.transform.page_centre.y, 378.0);
    const Point start = l.transform.to_page(0.0, 0.0);
    EXPECT_NEAR(start.x, 600.0 - 5.0 * 1120.0 / 13.0, 1e-9);
    EXPECT_EQ(start.y, 378.0);
    o.title_block = false;
    EXPECT_EQ(page_layout(beam(10.0), o).transform.page_centre.y, 425.0);
}

TEST(SvgPage, SingleNodeSitsAtTheCentre) {
    Model model;
    ASSERT_TRUE(model.add_node(node(1, 3.0, 4.0)));
    const PageLayout l = page_layout(model, DrawingOptions{});
    // A lone node has no size, so a floor on the extent keeps the scale finite; 0.35 × 1e-6 is the
    // divisor below.
    EXPECT_EQ(l.extent, 1e-6);
    const Point p = l.transform.to_page(3.0, 4.0);
    // The node is the model centre, so its offset is zero and even a scale of 2.2e9 leaves the
    // result exact.
    EXPECT_EQ(p.x, 600.0);
    EXPECT_EQ(p.y, 425.0);
    EXPECT_DOUBLE_EQ(l.transform.scale, 770.0 / 3.5e-7);
}

TEST(SvgPage, TitleBlockWritesEveryTextEvenWhenEmpty) {
    SvgWriter w;
    const PageLayout l = page_layout(Model{}, DrawingOptions{});
    title_block(w, l.transform, drawing_palette(true), TitleBlockText{"Frame", "", "", "", "", ""});
    EXPECT_TRUE(
        w.text.starts_with("<g id=\"title-block\">\n<rect x=\"40.00\" y=\"728.00\" width=\"1120.00\" "
                           "height=\"82.00\" fill=\"none\" stroke=\"#000000\""));
    EXPECT_TRUE(w.text.ends_with("</g>\n"));
    std::size_t texts = 0;
    for (auto at = w.text.find("<text"); at != std::string::npos; at = w.text.find("<text", at + 1)) ++texts;
    EXPECT_EQ(texts, 6u);
    // End-anchored text stops 10 px inside the frame's right edge, which is at 40 + 1120 = 1160.
    EXPECT_NE(w.text.find("<text x=\"1150.00\" y=\"748.00\" font-size=\"10.00\" fill=\"#000000\" "
                          "text-anchor=\"end\"></text>"),
              std::string::npos);
}

}  // namespace page_test
}  // namespace qv::svg
