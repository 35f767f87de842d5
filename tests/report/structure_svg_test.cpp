/*
 * Renders structures to SVG text and checks which layers, notes and values appear, and in what
 * order. Most cases pair beam() with the hand-written results of sagging(), so the expected
 * numbers follow from a few polynomial coefficients; the progress test runs real analyses instead.
 * Results count as current only while their model_revision equals that of the model, so a fixture
 * must copy it after its last change to the model. notes_of() and attribute() pick single values
 * out of the text by plain search, without parsing the SVG.
 */
#include "report/structure_svg.hpp"

#include "analysis/buckling.hpp"
#include "analysis/run.hpp"
#include "core/model/model.hpp"
#include "report/buckling_svg.hpp"
#include "report/figures/raster.hpp"
#include "tests/support/model_builder.hpp"
#include "tests/support/portal_frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace qv::report {
namespace structure_svg_test {

// A 10 m beam held at node 1 against movement but not rotation. No solver runs on it, so one
// support is enough.
Model beam() {
    Model model = qv::testing::horizontal_beam(10.0);
    Support pin;
    pin.ux = pin.uy = true;
    model.set_support(NodeId{1}, pin);
    return model;
}

analysis::CaseResults sagging(const Model& model) {
    analysis::CaseResults r;
    // Taken from the finished model: a later change to the model would make these results stale.
    r.model_revision = model.revision();
    analysis::MemberDeflection d;
    d.length = 10.0;
    d.direction = {1.0, 0.0};
    d.u = PiecewisePolynomial::single_segment({0.0}, 10.0);
    // Coefficients go by rising powers of x in metres: v(5) = −0.002 + 0.001 = −0.001, a sag of 1
    // mm at the middle, and v is 0 at both ends.
    d.v = PiecewisePolynomial::single_segment({0.0, -0.0004, 0.00004}, 10.0);
    r.member_deflections[MemberId{1}] = d;
    // Axial force, shear and moment in that order, then the length. M(5) = 100000 − 50000 = 50000
    // N·m, which is the 50.00 kN·m looked for in the drawing, and the shear is the derivative of
    // M.
    r.member_diagrams[MemberId{1}] = {PiecewisePolynomial::single_segment({0.0}, 10.0),
                                      PiecewisePolynomial::single_segment({20000.0, -4000.0}, 10.0),
                                      PiecewisePolynomial::single_segment({0.0, 20000.0, -2000.0}, 10.0),
                                      10.0};
    r.support_reactions[NodeId{1}] = {0.0, 50000.0, std::nullopt};
    return r;
}

// Returns an empty string when no element has that y, as in a drawing without a title block. It
// takes the first match, so the notes line must be the first element written at that height.
std::string notes_of(const std::string& svg) {
    const auto at = svg.find("y=\"798.00\"");  // notes line: y0 + 70 with y0 = 850 − 122
    if (at == std::string::npos) return "";
    const auto open = svg.find('>', at) + 1;
    return svg.substr(open, svg.find("</text>", open) - open);
}

// Both drawings told their progress: the same text when they go on, with rising fractions up to
// 1; nothing once asked to stop, and no question after that answer.
TEST(StructureSvg, ADrawingToldItsProgressStopsWhenAsked) {
    const Model model = qv::testing::portal(8, 1);
    const std::vector<LoadCaseId> cases{LoadCaseId{1}};
    const auto results = analysis::run(model, cases, {});
    ASSERT_TRUE(results);
    // A reference into `results`, which therefore has to outlive the drawings below.
    const analysis::CaseResults& result = results->load_cases.at(LoadCaseId{1});
    const auto modes = buckling::run(model, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 1);
    ASSERT_TRUE(modes);
    svg::DrawingOptions o;
    o.loads_case = LoadCaseId{1};
    o.labels = o.deformed = o.reactions = o.title_block = true;
    o.diagram = svg::DiagramKind::BendingMoment;

    using Drawing = std::function<std::optional<std::string>(const ReportProgress&)>;
    // Each drawing is held as a call that takes a progress listener, next to the text rendered
    // without one. The calls capture by reference and are used only within this test.
    const struct {
        const char* name;
        Drawing draw;
        std::string whole;
    } drawings[] = {
        {"structure", [&](const ReportProgress& p) { return render_structure_svg(model, &result, {}, o, p); },
         render_structure_svg(model, &result, {}, o)},
        {"buckling mode",
         [&](const ReportProgress& p) { return render_buckling_mode_svg(model, *modes, 0, {}, o, p); },
         render_buckling_mode_svg(model, *modes, 0, {}, o)},
    };
    for (const auto& d : drawings) {
        SCOPED_TRACE(d.name);
        std::vector<double> told;
        // The listener version returns an optional, so a drawing wrongly ended early would be
        // empty and differ from the whole text.
        EXPECT_EQ(d.draw([&](double fraction) {
            told.push_back(fraction);
            return true;
        }),
                  d.whole);
        // At least three reports are needed for the stop at the third question below.
        ASSERT_GE(told.size(), 3u);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_GT(told.front(), 0.0);
        // The last fraction told need not be 1 here, only above 0.8.
        EXPECT_GT(told.back(), 0.8);
        EXPECT_LE(told.back(), 1.0);
        for (const std::size_t stop_at : {1u, 3u}) {
            std::size_t asked = 0;
            // With stop_at = 3 the answers are yes, yes, no; a fourth question would make `asked`
            // 4 and fail the next check.
            EXPECT_EQ(d.draw([&](double) { return ++asked < stop_at; }), std::nullopt);
            EXPECT_EQ(asked, stop_at);
        }
    }
}

TEST(StructureSvg, EmptyModelIsGeometryOnly) {
    svg::DrawingOptions o;
    o.title_block = true;
    // No results and no nodes: the page, its background and an empty structure group must still be
    // written, and the notes name neither loads nor results.
    const std::string svg = render_structure_svg(Model{}, nullptr, DisplayUnits{}, o);
    EXPECT_TRUE(svg.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "width=\"1200.00\" height=\"850.00\" viewBox=\"0 0 1200.00 850.00\" "
        "font-family=\"sans-serif\">\n<rect x=\"0.00\" y=\"0.00\" width=\"1200.00\" "
        "height=\"850.00\" fill=\"#fafaf8\"/>\n<g id=\"structure\">\n</g>\n"));
    EXPECT_EQ(notes_of(svg), "Geometry only");
    EXPECT_TRUE(svg.ends_with("</g>\n</svg>\n"));
}

TEST(StructureSvg, TitleBlockTexts) {
    const Model model = beam();
    svg::DrawingOptions o;
    o.title_block = true;
    o.title = "Bridge";
    // beam() adds no such load case. Asking for one is enough to write the loads group and to
    // change the note from geometry only to geometry and loads.
    o.loads_case = LoadCaseId{9};
    const std::string svg = render_structure_svg(model, nullptr, DisplayUnits{}, o);
    EXPECT_NE(
        svg.find("Units: length m, force kN, moment kN·m, distributed load kN/m, displacement mm, rotation "
                 "mrad. Drawing scale 1 m = 86.15 px.</text>"),
        std::string::npos);
    EXPECT_EQ(notes_of(svg), "Geometry and loads only");
    EXPECT_NE(svg.find(">Model revision " + std::to_string(model.revision()) + "</text>"), std::string::npos);
    EXPECT_NE(svg.find("<g id=\"loads\">"), std::string::npos);
}

TEST(StructureSvg, CurrentResultLayersInDocumentOrder) {
    const Model model = beam();
    const analysis::CaseResults r = sagging(model);
    svg::DrawingOptions o;
    o.title_block = true;
    o.deformed = true;
    o.reactions = true;
    o.diagram = svg::DiagramKind::BendingMoment;
    const std::string svg = render_structure_svg(model, &r, DisplayUnits{}, o);
    // SVG paints later elements over earlier ones, so positions in the text are the stacking
    // order: the diagram's fill lies under the structure, while its values, the deformed shape and
    // the reactions lie over it.
    const auto diagram = svg.find("<g id=\"diagram\">");
    const auto structure = svg.find("<g id=\"structure\">");
    const auto values = svg.find("<g id=\"diagram-labels\">");
    const auto deformed = svg.find("<g id=\"deformed\">");
    const auto reactions = svg.find("<g id=\"reactions\">");
    ASSERT_NE(diagram, std::string::npos);
    EXPECT_LT(diagram, structure);
    EXPECT_LT(structure, values);
    EXPECT_LT(values, deformed);
    EXPECT_LT(deformed, reactions);
    // The diagram group keeps the fills and the outline; its values all moved over the structure.
    EXPECT_EQ(svg.substr(diagram, structure - diagram).find("<text"), std::string::npos);
    EXPECT_NE(svg.substr(values, deformed - values).find(">50.00 kN·m</text>"), std::string::npos);
    // Extent 10 m, largest displacement 1 mm: scale 500. Reactions with a diagram add no note.
    EXPECT_EQ(notes_of(svg), "M diagram: largest |M| = 50.00 kN·m drawn 1.00 m high · Deformation ×500");
    EXPECT_NE(svg.find(">First-order linear</text>"), std::string::npos);
    // The document parses and renders.
    EXPECT_TRUE(rasterize_figure(svg, figure_font_database(), 0.5f));
}

// Reads a number from the first match at or after `element`, which may lie in a later element if
// this one lacks the attribute. With no match it gives NaN, which equals nothing, so an EXPECT_EQ
// on it fails.
double attribute(const std::string& svg, std::size_t element, std::string_view name) {
    // The leading space keeps x from matching inside cx, and the equals sign keeps it from
    // matching x1.
    const std::string key = " " + std::string(name) + "=\"";
    const auto at = svg.find(key, element);
    if (at == std::string::npos) return std::nan("");
    return std::stod(svg.substr(at + key.size()));
}

TEST(StructureSvg, DiagramValueIsWrittenOverAMemberThatCrossesIt) {
    // Member 1 along x carries N = −50 kN, labelled below its middle; member 2 is a vertical bar
    // through that middle and straight through the label's box.
    Model model = qv::testing::horizontal_beam(10.0);
    ASSERT_TRUE(model.add_node(qv::testing::node(3, 5.0, -3.0)));
    ASSERT_TRUE(model.add_node(qv::testing::node(4, 5.0, 3.0)));
    Member bar = qv::testing::frame_member(2, 3, 4);
    bar.member_type = MemberType::Truss2d;
    ASSERT_TRUE(model.add_member(bar));
    analysis::CaseResults r;
    r.model_revision = model.revision();
    analysis::MemberDeflection d;
    d.length = 10.0;
    d.direction = {1.0, 0.0};
    // Flat deflections still give a deformed layer, which marks the upper limit for the label's
    // position below.
    d.u = d.v = PiecewisePolynomial::single_segment({0.0}, 10.0);
    r.member_deflections[MemberId{1}] = d;
    r.member_diagrams[MemberId{1}] = {PiecewisePolynomial::single_segment({-50000.0}, 10.0),
                                      PiecewisePolynomial::single_segment({0.0}, 10.0),
                                      PiecewisePolynomial::single_segment({0.0}, 10.0), 10.0};
    svg::DrawingOptions o;
    o.diagram = svg::DiagramKind::AxialForce;
    o.deformed = true;
    const std::string svg = render_structure_svg(model, &r, DisplayUnits{}, o);

    const auto label_end = svg.find(">-50.00 kN</text>");
    ASSERT_NE(label_end, std::string::npos);
    // The text is found by its content, then searched backwards for the start of its element,
    // where the attributes are.
    const auto label = svg.rfind("<text", label_end);
    const auto structure = svg.find("<g id=\"structure\">");
    const auto first_line = svg.find("<line", structure);
    // Member 1 is expected to be the first line of the structure group and the bar the second; the
    // x1 and x2 checks below would fail if another line were taken.
    const auto bar_line = svg.find("<line", first_line + 1);
    ASSERT_NE(bar_line, std::string::npos);
    // The fixture really crosses: the bar's line runs through the label's box (3 px per character
    // on each side, 10 px above to 3 px below the baseline).
    const double x = attribute(svg, label, "x");
    const double baseline = attribute(svg, label, "y");
    EXPECT_EQ(attribute(svg, bar_line, "x1"), x);
    EXPECT_EQ(attribute(svg, bar_line, "x2"), x);
    // Page y points down, so the smaller y is the bar's upper end: it must start above the label's
    // box and end below it.
    EXPECT_LT(std::min(attribute(svg, bar_line, "y1"), attribute(svg, bar_line, "y2")), baseline - 10.0);
    EXPECT_GT(std::max(attribute(svg, bar_line, "y1"), attribute(svg, bar_line, "y2")), baseline + 3.0);
    // The value is written after the bar and the rest of the structure, before the deformed shape.
    EXPECT_GT(label, bar_line);
    EXPECT_GT(label, svg.find("</g>", structure));
    EXPECT_LT(label, svg.find("<g id=\"deformed\">"));
}

TEST(StructureSvg, StaleResultsAreNotDrawn) {
    const Model model = beam();
    analysis::CaseResults r = sagging(model);
    // One revision behind is enough: the deformed shape is dropped, and the title block says why
    // instead of naming an analysis.
    r.model_revision = model.revision() - 1;
    svg::DrawingOptions o;
    o.title_block = true;
    o.deformed = true;
    const std::string svg = render_structure_svg(model, &r, DisplayUnits{}, o);
    EXPECT_EQ(svg.find("<g id=\"deformed\">"), std::string::npos);
    EXPECT_EQ(notes_of(svg), "Results are out of date for this model revision and are not drawn");
    EXPECT_NE(svg.find("text-anchor=\"end\"></text>"), std::string::npos);  // empty analysis line

    // The warning belongs to the title block, so without the block stale results vanish with no
    // message in the drawing.
    o.title_block = false;
    const std::string bare = render_structure_svg(model, &r, DisplayUnits{}, o);
    EXPECT_EQ(bare.find("out of date"), std::string::npos);
    EXPECT_EQ(bare.find("title-block"), std::string::npos);
}

// The same results and block as in the layer test, but with no diagram or deformed shape: only
// then do reactions get a note of their own.
TEST(StructureSvg, ReactionsAloneAddTheirNote) {
    const Model model = beam();
    const analysis::CaseResults r = sagging(model);
    svg::DrawingOptions o;
    o.title_block = true;
    o.reactions = true;
    EXPECT_EQ(notes_of(render_structure_svg(model, &r, DisplayUnits{}, o)), "Support reactions");
}

}  // namespace structure_svg_test
}  // namespace qv::report
