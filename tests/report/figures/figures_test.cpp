/*
 * Checks how the report sizes its drawings and how it places a finished SVG in the document.
 * figure_options turns model proportions and a template into drawing options. embed_figure renders
 * the SVG, appends a PNG and an SVG to the shared media list and writes the picture, with a
 * caption if one is given, into the body. Numbering rests on the state in ReportFigures, so a
 * failed drawing must leave that state untouched.
 */
#include "report/figures/figures.hpp"

#include "core/model/model.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

namespace qv::report {
namespace figures_test {

// Numbers the nodes from 1 in list order; the model gets no members, so its extent comes from the
// points alone.
Model nodes(std::initializer_list<std::pair<double, double>> points) {
    Model model;
    std::uint64_t id = 1;
    for (auto [x, y] : points) {
        Node n = qv::testing::node(id++, x, y);
        EXPECT_TRUE(model.add_node(n));
    }
    return model;
}

TEST(ReportFigures, HeightFollowsTheModelProportions) {
    const struct {
        Model model;
        bool title_block;
        double height;
    } cases[] = {
        {Model{}, false, 640.0},
        {nodes({{0, 0}, {10, 0}}), false, 320.0},
        {nodes({{0, 0}, {10, 0}}), true, 3.5 * 820.0 / 13.0 + 80.0 + 94.0},
        {nodes({{0, 0}, {4, 4}}), false, 640.0},
    };
    for (const auto& c : cases) {
        const ReportContext context{"Frame", c.model, DisplayUnits{}, true, true};
        svg::DrawingOptions templ;
        // The report's name replaces the template's title, while labels and the title block
        // setting carry over.
        templ.title = "discarded";
        templ.title_block = c.title_block;
        templ.labels = true;
        const svg::DrawingOptions o = figure_options(context, templ);
        EXPECT_EQ(o.width, 900.0);
        EXPECT_DOUBLE_EQ(o.height, c.height);
        EXPECT_EQ(o.title, "Frame");
        EXPECT_TRUE(o.print_theme);
        EXPECT_TRUE(o.labels);
    }
}

const char* kDrawing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"450\">"
    "<rect width=\"900\" height=\"450\" fill=\"#ffffff\"/></svg>";

TEST(ReportFigures, NumbersMediaDrawingsAndCaptionsApart) {
    ReportFigures figures{{}, figure_font_database(), 0};
    docx::DocxBody body;
    ASSERT_TRUE(embed_figure(figures, body, kDrawing, std::nullopt));
    // The first drawing has no caption, so the second is drawing 2 but "Figure 1" in the text.
    // Files and ids follow the drawing count, captions follow caption_count.
    ASSERT_TRUE(embed_figure(figures, body, kDrawing, std::string("Geometry with node and member labels.")));
    ASSERT_EQ(figures.media.size(), 4u);
    EXPECT_EQ(figures.media[2].name, "figure2.png");
    EXPECT_EQ(figures.media[3].name, "figure2.svg");
    EXPECT_EQ(figures.media[3].relationship_id, "rIdSvg2");
    // The SVG is stored exactly as it was passed in.
    EXPECT_EQ(std::string(figures.media[3].bytes.begin(), figures.media[3].bytes.end()), kDrawing);
    EXPECT_EQ(figures.caption_count, 1u);
    EXPECT_NE(body.xml.find("<wp:docPr id=\"2\" name=\"Figure 2\"/>"), std::string::npos);
    // 450 / 900 gives the aspect 0.5, so the height is half of the width.
    EXPECT_NE(body.xml.find("<wp:extent cx=\"6120130\" cy=\"3060065\"/>"), std::string::npos);
    EXPECT_NE(body.xml.find(">Figure 1. Geometry with node and member labels.</w:t>"), std::string::npos);
}

// A drawing that cannot be rendered, and a renderer that cannot be loaded, fail the report with
// the drawing's number and the reason, and store nothing.
TEST(ReportFigures, AFailedDrawingStoresNothing) {
    const char* no_renderer[] = {"libqv-no-such-renderer.so.0"};
    struct Case {
        FigureFonts fonts;
        const char* svg;
        std::string error;
    };
    Case cases[] = {
        {figure_font_database(), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>",
         "cannot render a drawing of the report: drawing 1: a 0×0 px picture is empty or larger than 16384 "
         "px"},
        {figure_font_database(no_renderer), kDrawing,
         "cannot render a drawing of the report: drawing 1: the figure renderer could not be loaded "
         "(libqv-no-such-renderer.so.0: cannot open shared object file: No such file or directory)"},
    };
    // Not const, because the fonts are moved out of the case; each case can run once.
    for (Case& c : cases) {
        ReportFigures figures{{}, std::move(c.fonts), 0};
        docx::DocxBody body;
        const auto result = embed_figure(figures, body, c.svg, std::string("x"));
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().display(), c.error);
        EXPECT_TRUE(figures.media.empty());
        EXPECT_TRUE(body.xml.empty());
        EXPECT_EQ(figures.caption_count, 0u);
    }
}

}  // namespace figures_test
}  // namespace qv::report
