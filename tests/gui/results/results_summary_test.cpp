/*
 * Checks the summary of one case: the line naming the analysis, five maxima in a fixed order and
 * the equilibrium line. The functions that pick a governing node or member are tested directly on
 * handmade results, and the text built from the same results is checked after that. Solved models
 * cover what depends on the solver, with loose matches where rounding could change the outcome.
 * Handmade records cover ties, NaN, missing values and the limit below which a value counts as
 * zero.
 */
#include "gui/results/results_summary.hpp"

#include "core/numbers.hpp"
#include "fixtures.hpp"
#include "gui/state/result_extremes.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace qv::results_summary {
namespace results_summary_test {

using namespace qv::results_fixtures;

// Coefficients start with the constant term, and x runs from the member start: {5.0, 1.0} is 5 +
// x, which reaches 7 at the default length of 2.
analysis::MemberDiagrams diagrams(std::vector<double> n, std::vector<double> v, std::vector<double> m,
                                  double length = 2.0) {
    analysis::MemberDiagrams d;
    d.axial = PiecewisePolynomial::single_segment(std::move(n), length);
    d.shear = PiecewisePolynomial::single_segment(std::move(v), length);
    d.moment = PiecewisePolynomial::single_segment(std::move(m), length);
    d.length = length;
    return d;
}

// A member along x from `start`, deflecting v(x) = coefficients.
analysis::MemberDeflection deflection(Vec2 start, double length, std::vector<double> v) {
    analysis::MemberDeflection d;
    // With no axial part and a direction along x, the deflection at each station is |v| alone.
    d.u = PiecewisePolynomial::single_segment({0.0}, length);
    d.v = PiecewisePolynomial::single_segment(std::move(v), length);
    d.start = start;
    d.length = length;
    d.direction = {1.0, 0.0};
    return d;
}

// A pin-jointed triangle: truss members only, so no shear and no moment anywhere.
Model truss() {
    Model model;
    add_steel(model);
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, 4.0, 0.0);
    add_node(model, 3, 2.0, 2.0);
    add_member(model, 1, 1, 2, MemberType::Truss2d);
    add_member(model, 2, 2, 3, MemberType::Truss2d);
    add_member(model, 3, 1, 3, MemberType::Truss2d);
    // The pin holds two directions and the roller one. With three bars that makes six unknowns for
    // the six equilibrium equations of three joints, so the truss is stable and statically
    // determinate.
    Support pin;
    pin.ux = pin.uy = true;
    model.set_support(NodeId{1}, pin);
    Support roller;
    roller.uy = true;
    model.set_support(NodeId{2}, roller);
    add_case(model, 1, "Q");
    add_nodal_load(model, 1, 3, 0.0, -10000.0);
    return model;
}

TEST(ResultsSummary, AnalysisLineNamesTheTheory) {
    Model model = two_support_beam();
    const analysis::AnalysisResults first = solve(model);
    EXPECT_EQ(build(first.load_cases.begin()->second, DisplayUnits{}).analysis_line,
              "First-order linear analysis");

    // Changes a copy of the model's settings and puts it back, so that everything except the order
    // stays as it was.
    AnalysisSettings settings = model.analysis();
    settings.order = AnalysisOrder::SecondOrder;
    model.set_analysis(settings);
    const analysis::AnalysisResults second = solve(model);
    const analysis::CaseResults& result = second.load_cases.begin()->second;
    ASSERT_TRUE(result.second_order);
    const std::string line = build(result, DisplayUnits{}).analysis_line;
    // With position 0, rfind can match only at the start, so this tests for a prefix. The residual
    // itself comes from the solve and is left out of the comparison.
    EXPECT_EQ(
        line.rfind("Second-order analysis (P-Δ / P-δ): " + std::to_string(result.second_order->iterations) +
                       " iterations, 4 parts per member, residual ",
                   0),
        0u)
        << line;

    analysis::CaseResults handmade;
    // The first two numbers are the last displacement change and the residual, which the text
    // prints in the opposite order. Both are shortened to two significant digits, and the
    // iteration count has no thousands separator.
    handmade.second_order = analysis::SecondOrderSummary{1.0, 1.234e-10, 12345, 4};
    EXPECT_EQ(
        build(handmade, DisplayUnits{}).analysis_line,
        "Second-order analysis (P-Δ / P-δ): 12345 iterations, 4 parts per member, residual 1.2e-10, last "
        "displacement change 1.0e0. Combinations are solved directly; the equilibrium check below is on the "
        "deformed structure.");
}

TEST(ResultsSummary, MaximaOfASolvedBeam) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    const SummaryView view = build(results.load_cases.begin()->second, DisplayUnits{});
    EXPECT_EQ(view.maxima[0].label, "Max nodal displacement");
    EXPECT_EQ(view.maxima[1].label, "Max member deflection");
    EXPECT_EQ(view.maxima[2].label, "Max |N|");
    EXPECT_EQ(view.maxima[3].label, "Max |V|");
    EXPECT_EQ(view.maxima[4].label, "Max |M|");
    // The amount depends on the stiffness of the beam, so only the unit and the place are checked.
    EXPECT_NE(view.maxima[0].value.find(" mm at node 2"), std::string::npos) << view.maxima[0].value;
    EXPECT_EQ(view.maxima[2].value, "≈ 0");
    // The shear is 10 kN in both halves and the peak moment sits at the node they share. Rounding
    // in the solve decides which member wins, so its number is not part of the match.
    EXPECT_NE(view.maxima[3].value.find("10.00 kN in member"), std::string::npos) << view.maxima[3].value;
    EXPECT_NE(view.maxima[4].value.find("20.00 kN·m in member"), std::string::npos) << view.maxima[4].value;
}

TEST(ResultsSummary, EachMaximumKeepsItsOwnTieRule) {
    analysis::CaseResults result;
    // Equal displacements at nodes 2 and 5: the higher id wins.
    result.node_displacements[NodeId{2}] = {0.003, -0.004, 1.0};
    result.node_displacements[NodeId{3}] = {0.001, std::nullopt, std::nullopt};
    // Nodes 2 and 5 both move by sqrt(0.003² + 0.004²) = 0.005. The rotation of 1.0 at node 2 must
    // not count, or that node would win.
    result.node_displacements[NodeId{5}] = {-0.004, 0.003, std::nullopt};
    // Equal |N| in members 1 and 2 and equal |M| at both ends of member 2: the first candidate wins.
    result.member_diagrams[MemberId{1}] = diagrams({-1000.0}, {kNaN}, {0.0});
    // The moment runs from -50000 at x = 0 to -50000 + 50000·2 = 50000 at x = 2, a tie in
    // magnitude between the two ends. The shear 5 + x peaks at 7.
    result.member_diagrams[MemberId{2}] = diagrams({1000.0}, {5.0, 1.0}, {-50000.0, 50000.0});
    // Equal deflections at mid-span of members 3 and 4: the first member and station win.
    result.member_deflections[MemberId{3}] = deflection({0.0, 0.0}, 4.0, {0.0, -0.004, 0.001});
    // At mid-span v(2) = -0.004·2 + 0.001·4 = -0.004, the largest magnitude along the member.
    result.member_deflections[MemberId{4}] = deflection({4.0, 0.0}, 4.0, {0.0, -0.004, 0.001});

    EXPECT_EQ(largest_nodal_displacement(result), (NodalMaximum{NodeId{5}, 0.005}));
    // The choice goes by magnitude but the reported value keeps its sign, unlike the member
    // deflection below, which is reported as a positive amount.
    EXPECT_EQ(governing_member_extreme(result, Diagram::N), (LocatedExtreme{MemberId{1}, 0.0, -1000.0}));
    EXPECT_EQ(governing_member_extreme(result, Diagram::M), (LocatedExtreme{MemberId{2}, 0.0, -50000.0}));
    // NaN never becomes a maximum.
    EXPECT_EQ(governing_member_extreme(result, Diagram::V), (LocatedExtreme{MemberId{2}, 2.0, 7.0}));
    EXPECT_EQ(largest_member_deflection(result), (LocatedExtreme{MemberId{3}, 2.0, 0.004}));

    const SummaryView view = build(result, DisplayUnits{});
    EXPECT_EQ(view.maxima[0].value, "5.000 mm at node 5");
    EXPECT_EQ(view.maxima[1].value, "4.000 mm in member 3 at x = 2.000 m");
    EXPECT_EQ(view.maxima[2].value, "-1.00 kN in member 1 at x = 0.000 m");
    EXPECT_EQ(view.maxima[4].value, "-50.00 kN·m in member 2 at x = 0.000 m");
}

TEST(ResultsSummary, NonFiniteDeflectionsAndEmptyResults) {
    analysis::CaseResults result;
    // The deflection is NaN along the whole member, so no station is left to choose and the result
    // is empty instead of zero.
    result.member_deflections[MemberId{1}] = deflection({0.0, 0.0}, 2.0, {kNaN});
    EXPECT_EQ(largest_member_deflection(result), std::nullopt);
    const SummaryView empty = build(analysis::CaseResults{}, DisplayUnits{});
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(empty.maxima[i].value, "\u2013") << i;
    EXPECT_FALSE(empty.equilibrium_line.empty());
}

TEST(ResultsSummary, NegligibleAgainstTheResultsOwnScale) {
    const Model model = truss();
    const analysis::AnalysisResults results = solve(model);
    const analysis::CaseResults& result = results.load_cases.begin()->second;
    const SummaryView view = build(result, DisplayUnits{});
    EXPECT_EQ(view.maxima[3].value, "≈ 0");
    EXPECT_EQ(view.maxima[4].value, "≈ 0");
    EXPECT_NE(view.maxima[2].value, "≈ 0");

    // The edge: a value at exactly 1e-9 of the scale is negligible, just above it is not.
    struct Case {
        double shear;
        const char* text;
    };
    // The axial force of 1000 N sets the scale, so the limit is 1000·1e-9 = 1e-6 N. A shear of
    // 2e-6 N is above it and is printed with its place, even though it rounds to 0.00 kN.
    for (const Case c :
         {Case{1e-6, "≈ 0"}, Case{2e-6, "0.00 kN in member 1 at x = 0.000 m"}, Case{0.0, "≈ 0"}}) {
        analysis::CaseResults handmade;
        handmade.member_diagrams[MemberId{1}] = diagrams({1000.0}, {c.shear}, {0.0});
        // The cases hold only for this scale, so it is confirmed before the text is compared.
        ASSERT_EQ(result_extremes(handmade).force, 1000.0);
        EXPECT_EQ(build(handmade, DisplayUnits{}).maxima[3].value, c.text) << c.shear;
    }
    // No force at all: zero is not greater than zero.
    analysis::CaseResults unloaded;
    unloaded.member_diagrams[MemberId{1}] = diagrams({0.0}, {0.0}, {0.0});
    EXPECT_EQ(build(unloaded, DisplayUnits{}).maxima[2].value, "≈ 0");
}

TEST(ResultsSummary, EquilibriumLineInDisplayUnitsWithTheResultsRevision) {
    analysis::CaseResults result;
    result.model_revision = 7;
    // Only the length unit differs from the default: 2.5 m prints as 2500.000 mm, while forces
    // stay in kN and the moment of 1234.5 N·m prints as 1.234500 kN·m.
    result.equilibrium.reference_point = {2.5, 1.0};
    // Both components vanish at six decimals of a kN, and the negative one must print without a
    // minus.
    result.equilibrium.residual_force = {1.5e-7, -2e-10};
    result.equilibrium.residual_moment = 1234.5;
    result.equilibrium.relative_force = 3.24e-9;
    result.equilibrium.relative_moment = 0.0;
    // Rounding to two digits carries into the exponent here, so 9.96e-12 prints as 1.0e-11.
    result.equilibrium.algebraic_residual = 9.96e-12;
    DisplayUnits units;
    units.length = LengthUnit::Mm;
    EXPECT_EQ(
        build(result, units).equilibrium_line,
        "Equilibrium passed: ΣFx = 0.000000 kN, ΣFy = 0.000000 kN, ΣMz = 1.234500 kN·m about (2500.000, "
        "1000.000) mm; relative force 3.2e-9, moment 0.0e0, algebraic residual 1.0e-11 (tolerance 1e-8); "
        "model revision 7.");
    units.length = LengthUnit::M;
    // A coordinate that rounds to zero keeps its minus, unlike the force residuals above.
    result.equilibrium.reference_point = {-0.0001, 0.0};
    EXPECT_NE(build(result, units).equilibrium_line.find("about (-0.000, 0.000) m;"), std::string::npos);
}

TEST(ResultsSummary, MemberPlaceText) {
    // The value text is passed through unchanged, and only the position is converted: 0.12345 m is
    // 12.345 cm. The id is printed without digit grouping.
    EXPECT_EQ(member_place_text("1.00 kN", MemberId{1234567}, 0.12345, LengthUnit::Cm),
              "1.00 kN in member 1234567 at x = 12.345 cm");
    EXPECT_EQ(member_place_text("v", MemberId{3}, -0.0, LengthUnit::M), "v in member 3 at x = 0.000 m");
}

}  // namespace results_summary_test
}  // namespace qv::results_summary
