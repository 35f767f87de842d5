/*
 * Feeds hand-made analysis results to the report's results section and key-results list and checks
 * the markup they append to a document body. No analysis is run: a small model supplies names and
 * nodes, and the diagrams and reactions are literals, so expected texts can be worked out by hand.
 * Texts are searched together with their surrounding > and <, so a match covers the whole text and
 * not a part of it. Values go in as N, m and N·m and come out in display units.
 */
#include "report/chapters/key_results.hpp"
#include "report/chapters/results_section.hpp"

#include "core/model/model.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::report {
namespace results_chapters_test {

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Load case 3 has a name with outer spaces and case 4 a name of spaces alone, so captions can show
// the trimming and the fall-back to the bare number. There are no members or combinations.
Model named_model() {
    Model model;
    LoadCase lc;
    lc.id = LoadCaseId{3};
    lc.name = "  Dead ";
    EXPECT_TRUE(model.add_load_case(lc));
    lc.id = LoadCaseId{4};
    lc.name = "   ";
    EXPECT_TRUE(model.add_load_case(lc));
    for (std::uint64_t i = 1; i <= 2; ++i) {
        Node n;
        n.id = NodeId{i};
        n.x = static_cast<double>(i);
        EXPECT_TRUE(model.add_node(n));
    }
    return model;
}

// The moment grows linearly from 0 to moment_peak at the far end. Coefficients run from the
// constant term up, so 120000 gives 30000·x, which is 120000 at x = 4.
analysis::CaseResults result_with(double moment_peak, analysis::AnalysisTarget target) {
    analysis::CaseResults r;
    r.target = target;
    r.member_diagrams[MemberId{1}] = {
        PiecewisePolynomial::single_segment({-1000.0}, 4.0), PiecewisePolynomial::single_segment({0.0}, 4.0),
        PiecewisePolynomial::single_segment({0.0, moment_peak / 4.0}, 4.0), 4.0};
    return r;
}

TEST(ResultsChapter, Captions) {
    const Model model = named_model();
    EXPECT_EQ(result_caption(model, analysis::AnalysisTarget::load_case(LoadCaseId{3})),
              "Load case 3 \"Dead\"");
    EXPECT_EQ(result_caption(model, analysis::AnalysisTarget::load_case(LoadCaseId{4})), "Load case 4");
    EXPECT_EQ(result_caption(model, analysis::AnalysisTarget::combination(LoadCombinationId{9})),
              "Load combination 9");
}

TEST(ResultsChapter, EmptyResultStillHasEveryTableAndTheSumRow) {
    const Model model = named_model();
    const ReportContext context{"R", model, DisplayUnits{}, false, false};
    ReportFigures figures{{}, FigureFonts{}, 0};
    docx::DocxBody body;
    analysis::CaseResults r;
    r.target = analysis::AnalysisTarget::load_case(LoadCaseId{3});
    r.support_reactions[NodeId{1}] = {-0.4, std::nullopt, std::nullopt};
    // NaN compares false with every limit, so a check for "too large" alone would accept it. The
    // expected verdict is FAILED.
    r.equilibrium.relative_force = std::nan("");
    ASSERT_TRUE(results_section(body, figures, context, r));
    EXPECT_EQ(body.toc_entries.at(0).text, "Results: Load case 3 \"Dead\"");
    EXPECT_NE(body.xml.find(">First-order linear elastic analysis.<"), std::string::npos);
    EXPECT_NE(body.xml.find(">ΣFx residual [kN]<"), std::string::npos);
    EXPECT_NE(body.xml.find(">FAILED<"), std::string::npos);
    EXPECT_EQ(count(body.xml, "<w:tbl>"), 5u);
    // Drawings heading followed directly by the next subheading when figures are off.
    EXPECT_NE(body.xml.find(
                  ">Drawings</w:t></w:r></w:p><w:p><w:pPr><w:pStyle w:val=\"Heading2\"/></w:pPr><w:r><w:t "
                  "xml:space=\"preserve\">Nodal displacements<"),
              std::string::npos);
    EXPECT_NE(body.xml.find(">0.000<"), std::string::npos);  // −0.4 N in kN
    // −0.4 N is −0.0004 kN, which rounds to zero at three decimals and must not keep its minus
    // sign.
    EXPECT_EQ(body.xml.find(">-0.000<"), std::string::npos);
    EXPECT_NE(body.xml.find(">—<"), std::string::npos);
    EXPECT_NE(body.xml.find(">Σ<"), std::string::npos);
    EXPECT_TRUE(figures.media.empty());
}

TEST(KeyResults, LaterResultWinsEqualMagnitudesAndEmptyListWritesNothing) {
    const Model model = named_model();
    const ReportContext context{"R", model, DisplayUnits{}, false, false};
    docx::DocxBody none;
    key_results(none, context, {});
    EXPECT_TRUE(none.xml.empty());

    const analysis::CaseResults a = result_with(120000.0, analysis::AnalysisTarget::load_case(LoadCaseId{3}));
    const analysis::CaseResults b =
        result_with(-120000.0, analysis::AnalysisTarget::combination(LoadCombinationId{1}));
    docx::DocxBody body;
    // Both peaks have magnitude 120000, so the order of this list decides: b comes last and its
    // negative value is shown.
    key_results(body, context, {&a, &b});
    EXPECT_NE(body.xml.find(">Largest bending moment M<"), std::string::npos);
    EXPECT_NE(body.xml.find(">-120.00 kN·m<"), std::string::npos);
    EXPECT_NE(body.xml.find(">member M1 at x = 4.000 m<"), std::string::npos);
    // Without reactions the text line is left out, but the table keeps its column.
    EXPECT_EQ(body.xml.find(">Largest support reaction<"), std::string::npos);
    EXPECT_NE(body.xml.find(">R max [kN]<"), std::string::npos);
    EXPECT_EQ(count(body.xml, ">—<"), 4u);  // u and R missing in both lines
}

TEST(KeyResults, GoverningValuesWithinOneResult) {
    const Model model = named_model();
    analysis::CaseResults r;
    // The axial force −50 + 25·x runs from −50 at x = 0 to +50 at x = 4, a tie in magnitude.
    r.member_diagrams[MemberId{1}] = {PiecewisePolynomial::single_segment({-50.0, 25.0}, 4.0), {}, {}, 4.0};
    const auto n = governing_maximum(GoverningQuantity::AxialForce, r, model, LengthUnit::Cm);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->value, -50.0);  // the minimum is met first; the equal maximum does not replace it
    EXPECT_EQ(n->location, "member M1 at x = 0.000 cm");
    // √(3² + 4²) = 5 at node 1 ties with 5 at node 2, where the absent components add nothing.
    // Here the later node wins, unlike the tie within one diagram above.
    r.support_reactions[NodeId{1}] = {3.0, 4.0, std::nullopt};
    r.support_reactions[NodeId{2}] = {std::nullopt, -5.0, std::nullopt};
    const auto reaction = governing_maximum(GoverningQuantity::SupportReaction, r, model, LengthUnit::M);
    ASSERT_TRUE(reaction);
    EXPECT_EQ(reaction->value, 5.0);
    EXPECT_EQ(reaction->location, "node N2");
    EXPECT_FALSE(governing_maximum(GoverningQuantity::Displacement, r, model, LengthUnit::M));
}

}  // namespace results_chapters_test
}  // namespace qv::report
