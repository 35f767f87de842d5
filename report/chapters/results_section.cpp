/*
 * Writes one chapter from one finished analysis result, without computing any mechanics itself.
 * results_section works downwards through the body: heading, kind of analysis, equilibrium
 * figures, drawings, then the tables of displacements, reactions, end forces and extremes. The
 * caption made by result_caption is reused in the heading and under the drawings, so they name the
 * load in the same words. Values are converted to display units only when a cell is written, and
 * the model is consulted just for names. A drawing that fails ends the chapter before the result
 * tables.
 */
#include "report/chapters/results_section.hpp"

#include "core/model/model.hpp"
#include "core/model/names.hpp"
#include "core/units/number_text.hpp"
#include "report/chapters/cells.hpp"
#include "report/docx/format.hpp"
#include "report/figures/static_figure.hpp"

namespace qv::report {
namespace {

using cells::kMissing;
using cells::unit_header;

// Every column right-aligned but the first, equal widths.
docx::TableData table(std::vector<std::string> header) {
    // Alignment is sized from the header, so the header may be moved away only after its size has
    // been read.
    docx::TableData t;
    t.right_aligned.assign(header.size(), true);
    // An empty header leaves an empty list, where index 0 must not be touched.
    if (!t.right_aligned.empty()) t.right_aligned[0] = false;
    t.header = std::move(header);
    return t;
}

// A template because displacement, rotation, force and moment units go through the same path. An
// absent value becomes the missing mark and not 0.000, which would read as a computed zero.
template <class Unit>
std::string optional_fixed(Unit unit, std::uint16_t decimals, const std::optional<double>& value) {
    return value ? docx::format::fixed(unit, decimals, *value) : std::string(kMissing);
}

}  // namespace

// The id is printed even if the model no longer resolves it, so the caption is never empty. Case 3
// named "Wind" gives: Load case 3 "Wind".
std::string result_caption(const Model& model, const analysis::AnalysisTarget& target) {
    const bool combination = target.kind == analysis::AnalysisTarget::Kind::Combination;
    std::string caption = (combination ? "Load combination " : "Load case ") + std::to_string(target.id);
    std::string name;
    // Load cases and combinations have separate id types and lookups, so the same number can
    // belong to one of each. The kind decides which is searched.
    if (combination) {
        if (const auto c = model.load_combination_by_id(LoadCombinationId{target.id}))
            name = names::trim((*c)->name);
    } else if (const auto lc = model.load_case_by_id(LoadCaseId{target.id})) {
        name = names::trim((*lc)->name);
    }
    // Tested after trimming, so a name that trims to nothing adds no empty pair of quotes.
    if (!name.empty()) caption += " \"" + name + "\"";
    return caption;
}

// On a drawing error the text and figures already added stay in place and the error is passed on.
// Callers must treat the body as incomplete in that case.
std::expected<void, ReportError> results_section(docx::DocxBody& body, ReportFigures& figures,
                                                 const ReportContext& context,
                                                 const analysis::CaseResults& result) {
    const Model& model = context.model;
    const DisplayUnits& u = context.units;
    const std::string caption = result_caption(model, result.target);
    docx::heading(body, 1, "Results: " + caption);
    // The order alone is not enough: the sentence reads the iteration count and the parts per
    // member from second_order, which must hold a value before it is dereferenced.
    if (result.order == AnalysisOrder::SecondOrder && result.second_order)
        docx::paragraph(body, "Normal",
                        "Second-order analysis (P-Δ and P-δ), converged in " +
                            std::to_string(result.second_order->iterations) + " iterations with " +
                            std::to_string(result.second_order->parts_per_member) +
                            " internal parts per frame member.");
    else
        docx::paragraph(body, "Normal", "First-order linear elastic analysis.");

    const std::string force = std::string(DisplayUnit::label(u.force));
    const std::string moment = std::string(DisplayUnit::label(u.moment));
    const std::string length = std::string(DisplayUnit::label(u.length));
    const std::string displacement = std::string(DisplayUnit::label(u.displacement));
    const std::string rotation = std::string(DisplayUnit::label(u.rotation));

    docx::paragraph(body, "Heading2", "Equilibrium check");
    const analysis::EquilibriumCheck& ec = result.equilibrium;
    docx::TableData check = table({"Check", "Value"});
    // Residuals of forces and moments carry units and are divided by the display factor, while the
    // relative ones are pure ratios and printed as stored. Exponent form keeps tiny values
    // visible: 2.5e-9 with a factor of 1000 shows as a number near 2.5e-12, where three fixed
    // decimals would show only zeros. The verdict comes from passed() and not from the rounded
    // text in the table.
    check.rows = {
        {unit_header("ΣFx residual", force),
         text::exponent_fixed(ec.residual_force.x / DisplayUnit::factor(u.force), 3)},
        {unit_header("ΣFy residual", force),
         text::exponent_fixed(ec.residual_force.y / DisplayUnit::factor(u.force), 3)},
        {unit_header("ΣMz residual", moment),
         text::exponent_fixed(ec.residual_moment / DisplayUnit::factor(u.moment), 3)},
        {"Relative force residual", text::exponent_fixed(ec.relative_force, 3)},
        {"Relative moment residual", text::exponent_fixed(ec.relative_moment, 3)},
        {"Relative algebraic residual", text::exponent_fixed(ec.algebraic_residual, 3)},
        {"Tolerance", text::exponent_fixed(ec.tolerance, 0)},
        {"Result", ec.passed() ? "passed" : "FAILED"},
    };
    docx::body::write_table(body, check);

    docx::paragraph(body, "Heading2", "Drawings");
    // Either shape is set or diagram has a value. The list below keeps to this, so the deformed
    // shape and a force diagram are not mixed in one drawing.
    struct Drawing {
        bool shape;
        std::optional<svg::DiagramKind> diagram;
        std::string caption;
    };
    const Drawing drawings[] = {
        {true, std::nullopt, "Deformed shape and support reactions, " + caption + "."},
        {false, svg::DiagramKind::AxialForce, "Axial force N, " + caption + "."},
        {false, svg::DiagramKind::ShearForce, "Shear force V, " + caption + "."},
        {false, svg::DiagramKind::BendingMoment, "Bending moment M, " + caption + "."},
    };
    // Drawings reach the body in list order, and the first failure returns, so later ones are not
    // tried.
    for (const Drawing& d : drawings) {
        svg::DrawingOptions options;
        options.subtitle = caption;
        options.title_block = true;
        // Labels, the deformed shape and the reactions are switched together: on for the first
        // drawing, off for the three force diagrams.
        options.labels = options.deformed = options.reactions = d.shape;
        options.diagram = d.diagram;
        if (auto drawn = static_figure(body, figures, context, &result, options, d.caption); !drawn)
            return std::unexpected(drawn.error());
    }

    docx::paragraph(body, "Heading2", "Nodal displacements");
    docx::TableData nodes = table({"Node", unit_header("ux", displacement), unit_header("uy", displacement),
                                   unit_header("rz", rotation)});
    for (const auto& [id, d] : result.node_displacements)
        nodes.rows.push_back({model.node_display_name(id), optional_fixed(u.displacement, 3, d.ux),
                              optional_fixed(u.displacement, 3, d.uy), optional_fixed(u.rotation, 3, d.rz)});
    docx::body::write_table(body, nodes);

    docx::paragraph(body, "Heading2", "Support reactions");
    docx::TableData reactions =
        table({"Node", unit_header("Rx", force), unit_header("Ry", force), unit_header("Mz", moment)});
    // Sums are built from the stored values and rounded once at the end. Adding up the printed
    // cells can therefore differ: three reactions of 0.0004 in display units each print as 0.000,
    // yet their sum of 0.0012 prints as 0.001.
    double sum_x = 0.0;
    double sum_y = 0.0;
    for (const auto& [id, r] : result.support_reactions) {
        reactions.rows.push_back({model.node_display_name(id), optional_fixed(u.force, 3, r.fx),
                                  optional_fixed(u.force, 3, r.fy), optional_fixed(u.moment, 3, r.mz)});
        // A direction without a reaction shows the missing mark in its row but counts as zero in
        // the sum.
        sum_x += r.fx.value_or(0.0);
        sum_y += r.fy.value_or(0.0);
    }
    // bold_rows is written after the ordinary rows, which puts the sum last. The moment cell is
    // empty because adding Mz values alone would leave out the moments of the forces about a
    // common point. The empty string is still needed to fill the fourth column.
    reactions.bold_rows.push_back(
        {"Σ", docx::format::fixed(u.force, 3, sum_x), docx::format::fixed(u.force, 3, sum_y), ""});
    docx::body::write_table(body, reactions);

    docx::paragraph(body, "Heading2", "Member end forces");
    docx::TableData ends = table({"Member", unit_header("N start", force), unit_header("V start", force),
                                  unit_header("M start", moment), unit_header("N end", force),
                                  unit_header("V end", force), unit_header("M end", moment)});
    // End forces are plain numbers, not optionals, so no missing mark is needed here.
    for (const auto& [id, f] : result.member_end_forces)
        ends.rows.push_back(
            {model.member_display_name(id), docx::format::fixed(u.force, 2, f.n_start),
             docx::format::fixed(u.force, 2, f.v_start), docx::format::fixed(u.moment, 2, f.m_start),
             docx::format::fixed(u.force, 2, f.n_end), docx::format::fixed(u.force, 2, f.v_end),
             docx::format::fixed(u.moment, 2, f.m_end)});
    docx::body::write_table(body, ends);

    docx::paragraph(body, "Heading2", "Member force extremes");
    docx::TableData extremes =
        table({"Member", unit_header("N min", force), unit_header("N max", force),
               unit_header("V min", force), unit_header("V max", force), unit_header("M min", moment),
               unit_header("at x", length), unit_header("M max", moment), unit_header("at x", length)});
    for (const auto& [id, d] : result.member_diagrams) {
        // Kept as points because both the value and its place are printed. For axial and shear
        // force only the value is used, so those are read inside the row.
        const PolynomialPoint m_min = d.moment.minimum();
        const PolynomialPoint m_max = d.moment.maximum();
        // The order of the cells must follow the header above, with each moment value directly
        // before its x.
        extremes.rows.push_back(
            {model.member_display_name(id), docx::format::fixed(u.force, 2, d.axial.minimum().value),
             docx::format::fixed(u.force, 2, d.axial.maximum().value),
             docx::format::fixed(u.force, 2, d.shear.minimum().value),
             docx::format::fixed(u.force, 2, d.shear.maximum().value),
             docx::format::fixed(u.moment, 2, m_min.value), docx::format::fixed(u.length, 3, m_min.x),
             docx::format::fixed(u.moment, 2, m_max.value), docx::format::fixed(u.length, 3, m_max.x)});
    }
    docx::body::write_table(body, extremes);
    docx::paragraph(
        body, "Note",
        "Extremes are taken from the exact piecewise-polynomial diagrams along each member; x is measured "
        "from the member's start node.");
    return {};
}

}  // namespace qv::report
