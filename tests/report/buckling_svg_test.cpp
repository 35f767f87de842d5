/*
 * Renders buckling modes to SVG and to a report chapter, then searches the output for the exact
 * texts a reader would see. Both suites share one 20 m wide model and a hand-made result with two
 * modes, so no solver runs and the expected numbers follow from the fixture. A result carries the
 * revision of the model it was built from; once the model is edited afterwards, the notice about
 * outdated results replaces the drawing.
 */
#include "report/buckling_svg.hpp"

#include "core/model/model.hpp"

#include <gtest/gtest.h>

namespace qv::report {
namespace buckling_svg_test {

Model wide() {
    Model model;
    for (std::uint64_t i = 1; i <= 2; ++i) {
        Node n;
        n.id = NodeId{i};
        n.x = i == 1 ? 0.0 : 20.0;
        EXPECT_TRUE(model.add_node(n));
    }
    return model;
}

buckling::BucklingResults two_modes(const Model& model) {
    buckling::BucklingResults b;
    b.model_revision = model.revision();
    b.parts_per_member = 4;
    // Both factors have more than four significant digits and differ widely in size, so the labels
    // show the rounding: 12.34567 prints as 12.35 and 0.000123456 as 0.0001235.
    for (double alpha : {12.34567, 0.000123456}) {
        buckling::BucklingMode m;
        m.alpha_cr = alpha;
        analysis::MemberDeflection d;
        d.length = 20.0;
        d.direction = {1.0, 0.0};
        d.u = PiecewisePolynomial::single_segment({0.0}, 20.0);
        d.v = PiecewisePolynomial::single_segment({0.0, 0.2, -0.01}, 20.0);  // peak 1 at mid-span
        m.member_deflections[MemberId{1}] = d;
        b.modes.push_back(m);
    }
    return b;
}

TEST(BucklingSvg, DrawsTheModeScaledToItsFixedHeight) {
    const Model model = wide();
    const buckling::BucklingResults b = two_modes(model);
    svg::DrawingOptions o;
    o.title_block = false;  // ignored: the title block is always drawn
    const std::string svg = render_buckling_mode_svg(model, b, 0, DisplayUnits{}, o);
    EXPECT_NE(svg.find("<g id=\"buckling-mode\">"), std::string::npos);
    EXPECT_NE(svg.find(">Elastic buckling mode 1, α_cr = 12.35</text>"), std::string::npos);
    EXPECT_NE(
        svg.find(
            ">Mode shape normalized (dimensionless), drawn 1.60 m high; perfect structure, imperfections "
            "not included</text>"),
        std::string::npos);
    EXPECT_NE(svg.find("4 parts per member.</text>"), std::string::npos);
    // The "<" right after the digits proves that no further digit follows.
    EXPECT_NE(render_buckling_mode_svg(model, b, 1, DisplayUnits{}, o).find("α_cr = 0.0001235<"),
              std::string::npos);
}

TEST(BucklingSvg, ExplainsWhyNoModeIsDrawn) {
    Model model = wide();
    buckling::BucklingResults b = two_modes(model);
    // The mode index counts from zero, so 2 is one past the last of two modes and the text calls
    // it Mode 3.
    std::string svg = render_buckling_mode_svg(model, b, 2, DisplayUnits{}, {});
    EXPECT_EQ(svg.find("buckling-mode"), std::string::npos);
    EXPECT_NE(svg.find(">Mode 3 was not computed (2 available)</text>"), std::string::npos);
    // Clearing the modes leaves the revision matching, so this reaches the text for missing modes
    // and not the one for outdated results.
    b.modes.clear();
    EXPECT_NE(render_buckling_mode_svg(model, b, 0, DisplayUnits{}, {})
                  .find(">No critical load factor: no member is in "
                        "compression</text>"),
              std::string::npos);
    // The third node takes the model past the revision of results built on a fresh two-node model,
    // so mode 0 exists but must not be drawn.
    Node extra;
    extra.id = NodeId{3};
    ASSERT_TRUE(model.add_node(extra));
    svg = render_buckling_mode_svg(model, two_modes(wide()), 0, DisplayUnits{}, {});
    EXPECT_NE(svg.find(">Results are out of date for this model revision and are not drawn</text>"),
              std::string::npos);
}

}  // namespace buckling_svg_test
}  // namespace qv::report

#include "report/chapters/buckling_section.hpp"

namespace qv::report {
namespace buckling_svg_test {

TEST(BucklingChapter, TableSentenceAndFirstModeDrawing) {
    const Model model = wide();
    const buckling::BucklingResults b = two_modes(model);
    // Copied before clearing, so it keeps the matching revision and yields the sentence about no
    // compression.
    buckling::BucklingResults none = b;
    none.modes.clear();
    const ReportContext context{"Arch", model, DisplayUnits{}, false, true};
    ReportFigures figures{{}, figure_font_database(), 0};
    docx::DocxBody body;
    ASSERT_TRUE(buckling_section(body, figures, context, {&b, &none}));
    EXPECT_NE(body.xml.find(">12.35<"), std::string::npos);
    EXPECT_NE(body.xml.find(">Computed with 4 internal parts per frame member.<"), std::string::npos);
    EXPECT_NE(body.xml.find(">Figure 1. Buckling mode 1, α_cr = 12.35, Load case 0.<"), std::string::npos);
    EXPECT_NE(body.xml.find(">No member is in compression: no critical load factor exists.<"),
              std::string::npos);
    EXPECT_EQ(figures.media.size(), 2u);  // only the first mode of the first result is drawn
}

}  // namespace buckling_svg_test
}  // namespace qv::report
