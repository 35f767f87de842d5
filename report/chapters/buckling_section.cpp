/*
 * Writes one subsection per buckling result: a table of all its modes, a note on the member
 * subdivision and, when figures are wanted, a drawing of the first mode. Text goes straight into
 * the body, while a drawing is first rendered to an SVG string and then embedded through the
 * shared figure state. A failed embedding ends the chapter, and what was appended before it stays
 * in the body.
 */
#include "report/chapters/buckling_section.hpp"

#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "report/buckling_svg.hpp"
#include "report/chapters/results_section.hpp"

namespace qv::report {

std::expected<void, ReportError> buckling_section(
    docx::DocxBody& body, ReportFigures& figures, const ReportContext& context,
    const std::vector<const buckling::BucklingResults*>& results) {
    docx::heading(body, 1, "Elastic buckling");
    docx::paragraph(
        body, "Normal",
        "Linearized elastic buckling of the reference state of each load case or combination: the loads "
        "multiplied by the critical load factor α_cr buckle the structure. Mode shapes are normalized and "
        "dimensionless.");
    for (const buckling::BucklingResults* result : results) {
        const std::string caption = result_caption(context.model, result->target);
        docx::paragraph(body, "Heading2", caption);
        // This check must precede the drawing code, which reads modes.front(). The loop then goes
        // on with the next result.
        if (result->modes.empty()) {
            docx::paragraph(body, "Normal", "No member is in compression: no critical load factor exists.");
            continue;
        }
        docx::TableData table;
        table.header = {"Mode", "α_cr", "Relative residual"};
        table.right_aligned = {false, true, true};
        // Modes are numbered from 1 for the reader but indexed from 0 in the code: index 0 is the
        // mode the caption below calls "Buckling mode 1".
        for (std::size_t i = 0; i < result->modes.size(); ++i)
            table.rows.push_back({std::to_string(i + 1),
                                  units::format_significant(result->modes[i].alpha_cr, 4),
                                  text::exponent_fixed(result->modes[i].relative_residual, 2)});
        docx::body::write_table(body, table);
        docx::paragraph(body, "Normal",
                        "Computed with " + std::to_string(result->parts_per_member) +
                            " internal parts per frame member.");
        // With figures switched off, the table and the note above remain.
        if (!context.figures) continue;
        svg::DrawingOptions options;
        options.title = context.title;
        options.subtitle = caption;
        options.width = 900.0;
        options.height = 640.0;
        options.print_theme = context.print_theme;
        options.title_block = true;
        const std::string svg = render_buckling_mode_svg(context.model, *result, 0, context.units, options);
        const std::string figure_caption =
            "Buckling mode 1, α_cr = " + units::format_significant(result->modes.front().alpha_cr, 4) + ", " +
            caption + ".";
        // Returns the embedding error unchanged; later results are not written.
        if (auto embedded = embed_figure(figures, body, svg, figure_caption); !embedded)
            return std::unexpected(embedded.error());
    }
    return {};
}

}  // namespace qv::report
