/*
 * Appends the chapter on how the analysis was run and the one on axes, signs and units to the
 * document body, each in one pass from top to bottom. The analysis chapter takes its theory text
 * from the model's settings and its warnings from the results. The two entry functions share no
 * state besides the body they are given, so the order of the calls sets the order of the chapters.
 * Neither reports an error.
 */
#include "report/chapters/analysis_section.hpp"

#include "core/model/model.hpp"
#include "core/units/number_text.hpp"
#include "core/validation/diagnostics.hpp"

#include <algorithm>
#include <string>

namespace qv::report {
namespace {

// Reads the settings, not a result, so the table appears even when no result is reported. The
// tolerances go through the exponent format, which keeps very small values readable.
void second_order_table(docx::DocxBody& body, const AnalysisSettings& settings) {
    docx::TableData table;
    table.header = {"Second-order parameter", "Value"};
    table.right_aligned = {false, true};
    table.rows = {
        {"Maximum iterations", std::to_string(settings.max_iterations)},
        {"Displacement tolerance (relative)", text::exponent(settings.displacement_tolerance)},
        {"Residual tolerance (relative)", text::exponent(settings.residual_tolerance)},
        {"Internal parts per frame member", std::to_string(settings.member_subdivisions)},
    };
    docx::body::write_table(body, table);
}

// Several results of one model tend to repeat the same warning, so duplicates are removed on the
// displayed text: "B", "A", "B" from three results is written as "A", "B". Two diagnostics that
// display alike therefore become one line.
void warning_list(docx::DocxBody& body, const std::vector<const analysis::CaseResults*>& handed_in) {
    std::vector<std::string> texts;
    for (const analysis::CaseResults* result : handed_in) {
        for (const Diagnostic& warning : result->warnings) texts.push_back(display(warning));
    }
    // std::unique drops only neighbouring duplicates, so the sort has to come first. It also makes
    // the output independent of the order of the results.
    std::stable_sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    if (texts.empty()) {
        docx::paragraph(body, "Normal", "Validation reported no warnings.");
        return;
    }
    for (const std::string& text : texts) docx::paragraph(body, "Normal", text);
}

}  // namespace

void analysis_section(docx::DocxBody& body, const ReportContext& context,
                      const std::vector<const analysis::CaseResults*>& handed_in,
                      const std::vector<const analysis::CaseResults*>& reported,
                      std::size_t results_not_reported, std::size_t buckling_not_reported) {
    const AnalysisSettings& settings = context.model.analysis();
    const bool second_order = settings.order == AnalysisOrder::SecondOrder;
    docx::heading(body, 1, "Analysis");
    docx::labelled_paragraph(
        body, "Theory: ", second_order ? "Second-order elastic (P-Δ and P-δ)" : "First-order linear elastic");
    if (second_order) second_order_table(body, settings);
    docx::paragraph(
        body, "Normal",
        "Each result passed the post-solve equilibrium check (global force and moment balance of applied "
        "loads and reactions, and the algebraic residual of the solved equations) before it was "
        "reported.");
    // The chapter goes on after this notice: the counts and the model warnings below are still
    // written.
    if (reported.empty()) {
        docx::paragraph(
            body, "Warning",
            "No current analysis results: the result chapters are omitted. Run the analysis and export "
            "the report again.");
    }
    // Tested apart from the empty case above, since some results can be current while others are
    // outdated; both notices can appear together.
    if (results_not_reported > 0) {
        docx::paragraph(body, "Warning",
                        std::to_string(results_not_reported) +
                            " result(s) belong to an earlier model revision and are not reported.");
    }
    if (buckling_not_reported > 0) {
        docx::paragraph(body, "Warning",
                        std::to_string(buckling_not_reported) +
                            " buckling result(s) belong to an earlier model revision and are not reported.");
    }
    // The warnings come from all results handed in, including those left out as outdated, so this
    // list can be filled while no result is reported.
    docx::paragraph(body, "Heading2", "Model warnings");
    warning_list(body, handed_in);
}

void conventions_section(docx::DocxBody& body, const DisplayUnits& units) {
    docx::heading(body, 1, "Conventions");
    docx::paragraph(
        body, "Normal",
        "Global axes: X to the right, Y up; rotations and moments are positive counterclockwise. Member "
        "local x runs from the start node to the end node, local y is x rotated 90° counterclockwise.");
    docx::paragraph(
        body, "Normal",
        "Internal forces: N is positive in tension; M is positive when it compresses the local +y side; "
        "V = dM/dx. Support reactions are the forces the supports exert on the structure, in global "
        "axes.");
    // A generic lambda, because each quantity has its own unit type. It returns std::string so
    // that the pieces can be joined with + to the literals.
    const auto symbol = [](auto unit) { return std::string(DisplayUnit::label(unit)); };
    docx::paragraph(body, "Normal",
                    "Units: length " + symbol(units.length) + ", section dimensions " +
                        symbol(units.section_dimension) + ", force " + symbol(units.force) + ", moment " +
                        symbol(units.moment) + ", distributed load " + symbol(units.distributed_load) +
                        ", stress " + symbol(units.stress) + ", displacement " + symbol(units.displacement) +
                        ", rotation " + symbol(units.rotation) + ", area " + symbol(units.area) +
                        ", second moment of area " + symbol(units.inertia) + ".");
}

}  // namespace qv::report
