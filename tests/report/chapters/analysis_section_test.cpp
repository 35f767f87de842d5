/*
 * Checks the analysis and conventions chapters by turning the generated body into plain lines and
 * comparing those. The chapter helper passes on two result lists, those handed in and those
 * reported, and two counts of left-out results; the tests set all four by hand and nothing here
 * derives one from another. An empty reported list brings the notice about missing results, while
 * model warnings are still gathered from the handed-in list. Expected lines start with their
 * paragraph style, so the right text in the wrong style fails too.
 */
#include "report/chapters/analysis_section.hpp"

#include "core/model/model.hpp"
#include "tests/report/chapters/body_lines.hpp"

#include <gtest/gtest.h>

namespace qv::report {
namespace analysis_section_test {

using testing::body_lines;
using testing::contains;
using testing::count_prefix;
using testing::in_order;
using testing::join;

// Expected with and without current results, so it does not depend on the reported list.
const std::string kEquilibrium =
    "Normal: Each result passed the post-solve equilibrium check (global force and moment balance of applied "
    "loads "
    "and reactions, and the algebraic residual of the solved equations) before it was reported.";
const std::string kNoResults =
    "Warning: No current analysis results: the result chapters are omitted. Run the analysis and export the "
    "report "
    "again.";

// The two lists are separate so that a test can hand in results that are not reported, as happens
// when they are outdated.
std::vector<std::string> chapter(const Model& model,
                                 const std::vector<const analysis::CaseResults*>& handed_in,
                                 const std::vector<const analysis::CaseResults*>& reported,
                                 std::size_t left_out, std::size_t buckling_left_out) {
    const ReportContext context{"Frame", model, DisplayUnits{}, false, false};
    docx::DocxBody body;
    analysis_section(body, context, handed_in, reported, left_out, buckling_left_out);
    return body_lines(body);
}

analysis::CaseResults with_warnings(std::vector<Diagnostic> warnings) {
    analysis::CaseResults result;
    result.warnings = std::move(warnings);
    return result;
}

// Compares the complete list of lines, so an added paragraph or a second-order table would fail
// here, which the in_order checks of the other tests would let pass.
TEST(AnalysisSection, FirstOrderWithCurrentResultsHasNoTableAndNoWarnings) {
    const Model model;
    const analysis::CaseResults result;
    const auto lines = chapter(model, {&result}, {&result}, 0, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Heading1: Analysis", "Normal: Theory: First-order linear elastic", kEquilibrium,
                         "Heading2: Model warnings", "Normal: Validation reported no warnings."}))
        << join(lines);
}

TEST(AnalysisSection, SecondOrderListsItsParameters) {
    Model model;
    AnalysisSettings settings;
    settings.order = AnalysisOrder::SecondOrder;
    model.set_analysis(settings);
    // Both lists are empty, so the chapter shows the settings together with the notice that no
    // results exist.
    auto lines = chapter(model, {}, {}, 0, 0);
    EXPECT_TRUE(in_order(
        lines, {"Normal: Theory: Second-order elastic (P-Δ and P-δ)", "| Second-order parameter | Value |",
                "| Maximum iterations | 50 |", "| Displacement tolerance (relative) | 1e-8 |",
                "| Residual tolerance (relative) | 1e-8 |", "| Internal parts per frame member | 4 |",
                kEquilibrium, kNoResults}))
        << join(lines);
    // Non-default values show that the table follows the settings of the model and does not print
    // fixed text.
    settings.displacement_tolerance = 2.5e-6;
    settings.max_iterations = 7;
    model.set_analysis(settings);
    lines = chapter(model, {}, {}, 0, 0);
    EXPECT_TRUE(contains(lines, "| Displacement tolerance (relative) | 2.5e-6 |")) << join(lines);
    EXPECT_TRUE(contains(lines, "| Maximum iterations | 7 |")) << join(lines);
}

TEST(AnalysisSection, OutdatedResultsAreCountedAndTheirWarningsListedOnceInByteOrder) {
    const Model model;
    const Diagnostic a = Diagnostic::make(DiagnosticCode::Fem001, std::nullopt, "Zero length.");
    const Diagnostic b = Diagnostic::make(DiagnosticCode::Fem004, std::nullopt, "Bad property.");
    const Diagnostic c = Diagnostic::make(DiagnosticCode::Fem003, std::nullopt, "Missing node.");
    // The three results hold six warnings but only three distinct ones: b occurs across two
    // results, and a occurs in two results and twice within the last. Each must be listed once.
    const analysis::CaseResults r1 = with_warnings({b, a});
    const analysis::CaseResults r2 = with_warnings({c, b});
    const analysis::CaseResults r3 = with_warnings({a, a});
    const auto lines = chapter(model, {&r1, &r2, &r3}, {}, 3, 1);
    std::vector<std::string> sorted = {"Normal: " + display(a), "Normal: " + display(b),
                                       "Normal: " + display(c)};
    // Sorts the displayed texts, not the codes. The shared "Normal: " prefix does not affect the
    // order.
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> expected = {
        kEquilibrium, kNoResults,
        "Warning: 3 result(s) belong to an earlier model revision and are not reported.",
        "Warning: 1 buckling result(s) belong to an earlier model revision and are not reported.",
        "Heading2: Model warnings"};
    expected.insert(expected.end(), sorted.begin(), sorted.end());
    EXPECT_TRUE(in_order(lines, expected)) << join(lines);
    // in_order tolerates extra lines in between, so a repeated warning would slip through; the
    // total of five "Normal: " lines rules that out. The notices about missing and outdated
    // results start with "Warning: " and are not counted.
    EXPECT_EQ(count_prefix(lines, "Normal: "), 1u + 1u + 3u)
        << join(lines);  // theory, equilibrium, 3 warnings
    EXPECT_FALSE(contains(lines, "Normal: Validation reported no warnings."));
}

TEST(AnalysisSection, ConventionsNameEveryDisplayUnit) {
    // Sets the units explicitly, so the expected sentence does not depend on the defaults.
    DisplayUnits units;
    units.length = LengthUnit::M;
    units.section_dimension = LengthUnit::Mm;
    units.force = ForceUnit::KN;
    units.moment = MomentUnit::KNM;
    units.distributed_load = DistributedLoadUnit::KNPerM;
    units.stress = StressUnit::MPa;
    units.displacement = LengthUnit::Mm;
    units.rotation = RotationUnit::Rad;
    units.area = AreaUnit::Cm2;
    units.inertia = InertiaUnit::Cm4;
    docx::DocxBody body;
    conventions_section(body, units);
    const auto lines = body_lines(body);
    // Stops the test here if the count is wrong, because the lines are read by index below.
    ASSERT_EQ(lines.size(), 4u) << join(lines);
    EXPECT_EQ(lines[0], "Heading1: Conventions");
    EXPECT_EQ(lines[3],
              "Normal: Units: length m, section dimensions mm, force kN, moment kN·m, distributed load "
              "kN/m, stress MPa, displacement mm, rotation rad, area cm², second moment of area cm⁴.");
    EXPECT_EQ(body.toc_entries.size(), 1u);
    units = preset_units(UnitsPreset::Si);
    docx::DocxBody si;
    conventions_section(si, units);
    // A different preset must change the units sentence, which shows that it is built from the
    // units passed in.
    EXPECT_NE(body_lines(si)[3], lines[3]);
}

}  // namespace analysis_section_test
}  // namespace qv::report
