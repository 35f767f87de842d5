/*
 * Checks the drawing of analysis results: deformed shapes, reaction arrows and force diagrams,
 * with the reference magnitudes and scales they are sized by. The tests build results by hand from
 * polynomials on one 10 m member, so no solver runs. Diagrams take two steps: diagram_group writes
 * the filled shapes and returns the labels, and diagram_labels_group writes those labels
 * afterwards. The tests therefore look at the shapes and the labels in separate writers.
 */
#include "report/svg/results.hpp"
#include "report/svg/diagram.hpp"

#include "core/model/model.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::svg {
namespace results_test {

// With scale 1 and both centres at zero, page coordinates equal model coordinates with y negated,
// so expected pixels can be read straight from the metres.
const PageTransform kUnit{{0, 0}, {0, 0}, {1000, 1000}, 1.0};
const DrawingPalette kPalette = drawing_palette(false);

// Callers include the opening bracket in the searched text, so that "<line" does not also count
// "<polyline" elements.
std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A 10 m member along +x with the given diagrams and a parabolic sag.
analysis::CaseResults beam(PiecewisePolynomial n, PiecewisePolynomial v, PiecewisePolynomial m) {
    analysis::CaseResults r;
    analysis::MemberDeflection d;
    d.length = 10.0;
    // The member's axis is global +x, so its transverse deflection v is a displacement along
    // global y.
    d.direction = {1.0, 0.0};
    d.u = PiecewisePolynomial::single_segment({0.0}, 10.0);
    d.v = PiecewisePolynomial::single_segment({0.0, -0.0004, 0.00004}, 10.0);  // 0 at both ends, −0.001 mid
    r.member_deflections[MemberId{1}] = d;
    r.member_diagrams[MemberId{1}] = {std::move(n), std::move(v), std::move(m), 10.0};
    return r;
}

PiecewisePolynomial constant(double c) { return PiecewisePolynomial::single_segment({c}, 10.0); }

TEST(SvgResults, ReferencesMixForcesAndMomentsOverTheSize) {
    analysis::CaseResults r = beam(constant(0.0), constant(100.0), constant(5000.0));
    // The sign must not matter, so the reaction is negative: its size of 300 beats the shear of
    // 100 and competes with the moment divided by the length.
    r.support_reactions[NodeId{1}] = {-300.0, std::nullopt, std::nullopt};
    const ReferenceMagnitudes refs = reference_magnitudes(r);
    EXPECT_EQ(refs.force, 500.0);    // max(300, 5000 / 10)
    EXPECT_EQ(refs.moment, 5000.0);  // max(5000, 300 × 10)
    // Without members there is no length to convert between forces and moments, so each reference
    // is just the largest reaction of its kind, taken without sign.
    analysis::CaseResults bare;
    bare.support_reactions[NodeId{1}] = {10.0, -20.0, 7.0};
    const ReferenceMagnitudes only = reference_magnitudes(bare);
    EXPECT_EQ(only.force, 20.0);
    EXPECT_EQ(only.moment, 7.0);
}

TEST(SvgResults, AutomaticDeformationScale) {
    // The ideal factor brings the displacement to 8% of the size and is then rounded down to 1, 2
    // or 5 times a power of ten. Here 0.08 × 10 / 0.001 = 800 becomes 500; the next two cases give
    // about 195, hence 100, and 320, hence 200.
    EXPECT_EQ(automatic_deformation_scale(10.0, 0.001), 500.0);
    EXPECT_EQ(automatic_deformation_scale(10.0, 0.0041), 100.0);
    EXPECT_EQ(automatic_deformation_scale(12.0, 0.003), 200.0);
    // A structure that does not move has no factor, since the division would be by zero.
    EXPECT_FALSE(automatic_deformation_scale(10.0, 0.0));
    // The ideal factor is 0.37 here, which shows that the rounding also works below 1.
    EXPECT_DOUBLE_EQ(*automatic_deformation_scale(1.0, 0.08 / 0.37), 0.2);
    // Small factors need more than two decimals to stay visible, while 12.4 loses its fraction and
    // whole numbers get no trailing zeros.
    const struct {
        double scale;
        const char* text;
    } notes[] = {
        {0.0005, "0.0005"}, {2.5, "2.5"},   {12.4, "12"},     {2.0, "2"},
        {0.25, "0.25"},     {500.0, "500"}, {0.005, "0.005"},
    };
    for (const auto& n : notes) EXPECT_EQ(deformation_scale_text(n.scale), n.text) << n.scale;
    // Both ends of the member are at rest, so the 0.001 is found only by looking along its length.
    EXPECT_DOUBLE_EQ(
        largest_displacement(beam(constant(0), constant(0), constant(0)).member_deflections, 0.0), 0.001);
}

TEST(SvgResults, DeformedShapeIsOneDashedPolylinePerMember) {
    const analysis::CaseResults r = beam(constant(0), constant(0), constant(0));
    SvgWriter w;
    deformed_group(w, "deformed", r.member_deflections, kUnit, kPalette, 1000.0);
    EXPECT_TRUE(w.text.starts_with("<g id=\"deformed\">\n<polyline points=\"0.00,0.00 "));
    // The spaces on both sides make this an interior point of the polyline, so mid-span must be
    // one of the sampled positions.
    EXPECT_NE(w.text.find(" 5.00,1.00 "), std::string::npos);  // midpoint sags 1 mm × 1000 = 1 m
    EXPECT_NE(w.text.find("stroke=\"#cc33aa\" stroke-width=\"1.80\""), std::string::npos);
    EXPECT_NE(w.text.find("stroke-dasharray=\"6 4\""), std::string::npos);
}

TEST(SvgResults, ReactionArrowsPointAlongTheForce) {
    Model model;
    Node n;
    n.id = NodeId{1};
    n.x = 100.0;
    ASSERT_TRUE(model.add_node(n));
    analysis::CaseResults r;
    // The three entries cover a force to draw, an exact zero, and a moment that is only rounding
    // noise beside the reference of 1000.
    r.support_reactions[NodeId{1}] = {-12000.0, 0.0, 1e-12};
    SvgWriter w;
    reactions_group(w, r, model, kUnit, DisplayUnits{}, kPalette, ReferenceMagnitudes{12000.0, 1000.0});
    // The force acts towards −x, so the arrow starts at 160 and its tip stops at 118, 18 px short
    // of the node at 100. The label begins 4 px beyond the tail and shows the size without a sign.
    EXPECT_NE(w.text.find("<line x1=\"160.00\" y1=\"0.00\" x2=\"118.00\" y2=\"0.00\""), std::string::npos);
    EXPECT_NE(w.text.find("<text x=\"164.00\" y=\"3.85\" font-size=\"11.00\" fill=\"#14823c\" "
                          "text-anchor=\"start\">12.00 kN</text>"),
              std::string::npos);
    EXPECT_EQ(count(w.text, "<line"), 1u);      // nothing for fy = 0
    EXPECT_EQ(count(w.text, "<polyline"), 0u);  // the tiny moment is below the threshold
}

// The labels as the drawing writes them, after the structure.
std::string labels_text(const std::vector<DiagramLabel>& labels) {
    SvgWriter w;
    diagram_labels_group(w, labels, kPalette);
    return w.text;
}

TEST(SvgDiagram, SaggingMomentIsBelowTheMemberWithOneLabel) {
    // M = 4x − 0.4x²: zero at both ends, 10 at mid-span.
    const analysis::CaseResults r = beam(constant(0), PiecewisePolynomial::single_segment({4.0, -0.8}, 10.0),
                                         PiecewisePolynomial::single_segment({0.0, 4.0, -0.4}, 10.0));
    SvgWriter w;
    const auto labels = diagram_group(w, r, DiagramKind::BendingMoment, kUnit, DisplayUnits{}, kPalette, 2.0,
                                      reference_magnitudes(r));
    ASSERT_TRUE(labels);
    EXPECT_EQ(count(w.text, "<polygon"), 1u);
    EXPECT_NE(w.text.find("fill=\"#7fb3e6\""), std::string::npos);
    EXPECT_EQ(count(w.text, "<text"), 0u);  // the values are written later, over the structure
    EXPECT_TRUE(w.text.ends_with("</g>\n"));
    // The peak is drawn 2 m below the member (page y +2), its label baseline 16 px lower.
    EXPECT_EQ(labels_text(*labels),
              "<g id=\"diagram-labels\">\n<text x=\"5.00\" y=\"18.00\" font-size=\"10.00\" fill=\"#222c38\" "
              "text-anchor=\"middle\">0.01 kN·m</text>\n</g>\n");
    // The peak is the unscaled value in N·m, which the label above shows as 0.01 kN·m.
    EXPECT_DOUBLE_EQ(diagram_peak(r, DiagramKind::BendingMoment), 10.0);
    EXPECT_EQ(labels_text({}), "");  // no empty group
}

TEST(SvgDiagram, ShearChangingSignGivesTwoRunsAndEndLabels) {
    // V = 4000 − 800x falls from 4000 to −4000 and crosses zero at x = 5, so one polygon lies on
    // either side of the member.
    const analysis::CaseResults r =
        beam(constant(0), PiecewisePolynomial::single_segment({4000.0, -800.0}, 10.0), constant(0));
    SvgWriter w;
    const auto labels = diagram_group(w, r, DiagramKind::ShearForce, kUnit, DisplayUnits{}, kPalette, 1.0,
                                      reference_magnitudes(r));
    ASSERT_TRUE(labels);
    EXPECT_EQ(count(w.text, "<polygon"), 2u);
    EXPECT_NE(w.text.find("fill=\"#e69a8f\""), std::string::npos);
    // The maximum at the start, then the minimum at the end; the end values are duplicates.
    ASSERT_EQ(labels->size(), 2u);
    EXPECT_EQ((*labels)[0].text, "4.00 kN");
    EXPECT_EQ((*labels)[1].text, "-4.00 kN");
    const std::string text = labels_text(*labels);
    // The leading bracket matters: without it the search for 4.00 kN would also match inside -4.00
    // kN.
    EXPECT_NE(text.find(">4.00 kN</text>"), std::string::npos);
    EXPECT_LT(text.find(">4.00 kN</text>"), text.find(">-4.00 kN</text>"));
    EXPECT_EQ(count(text, "<text"), 2u);
    const auto runs = diagram_runs(r.member_diagrams.at(MemberId{1}).shear.sample_points(24));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_DOUBLE_EQ(runs[0].points.back().x, 5.0);  // the zero crossing closes the first run
    EXPECT_DOUBLE_EQ(runs[1].points.front().x, 5.0);
}

TEST(SvgDiagram, FlatAndZeroDiagrams) {
    // In a constant diagram the maximum, the minimum and both end values coincide, so a single
    // label at mid-span stands for them all.
    const analysis::CaseResults r = beam(constant(-50000.0), constant(0), constant(0));
    SvgWriter w;
    const auto labels = diagram_group(w, r, DiagramKind::AxialForce, kUnit, DisplayUnits{}, kPalette, 1.0,
                                      reference_magnitudes(r));
    ASSERT_TRUE(labels);
    const std::string text = labels_text(*labels);
    EXPECT_EQ(count(text, "<text"), 1u);
    EXPECT_NE(text.find("<text x=\"5.00\""), std::string::npos);
    EXPECT_NE(text.find(">-50.00 kN</text>"), std::string::npos);
    SvgWriter none;
    // A diagram that is zero throughout yields no labels object and leaves the writer untouched,
    // so not even an empty group appears.
    EXPECT_FALSE(diagram_group(none, r, DiagramKind::BendingMoment, kUnit, DisplayUnits{}, kPalette, 1.0,
                               reference_magnitudes(r)));
    EXPECT_TRUE(none.text.empty());
}

TEST(SvgDiagram, RunsSplitAtNonFiniteSamplesAndDropZeroRuns) {
    // The NaN at x = 2 ends the first run, which holds only zeros and is dropped; the samples at 3
    // and 4 form the one that remains.
    const std::vector<PolynomialPoint> samples{{0, 0}, {1, 0}, {2, std::nan("")}, {3, 1}, {4, 2}};
    const auto runs = diagram_runs(samples);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].points.size(), 2u);
    EXPECT_EQ(runs[0].points[0].x, 3.0);
}

}  // namespace results_test
}  // namespace qv::svg
