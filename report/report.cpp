/*
 * Builds the report in one pass: results and buckling runs are first cut down to those of the
 * model's current revision, then the title page and the chapters append to one body in reading
 * order. Chapters that draw are also handed the shared figure store, whose media joins the
 * document in the package at the end. One step counter runs through the build and is reachable
 * from the figures. A refusal or a drawing error leaves the function at once, so no partial
 * document is returned.
 */
#include "report/report.hpp"

#include "core/model/model.hpp"
#include "core/model/names.hpp"
#include "core/version.hpp"
#include "report/chapters/analysis_section.hpp"
#include "report/chapters/buckling_section.hpp"
#include "report/chapters/key_results.hpp"
#include "report/chapters/loads_section.hpp"
#include "report/chapters/model_section.hpp"
#include "report/chapters/results_section.hpp"
#include "report/docx/body.hpp"
#include "report/docx/package.hpp"
#include "report/figures/figures.hpp"
#include "report/figures/static_figure.hpp"

namespace qv::report {

std::expected<std::vector<std::uint8_t>, ReportError> build_report(const ReportInput& input,
                                                                   const ReportOptions& options,
                                                                   const ReportProgress& progress) {
    const Model& model = input.model;
    std::vector<const analysis::CaseResults*> handed_in;
    // Load cases go in before combinations, and the result chapters keep this order. The pointers
    // refer into input.results, which must stay unchanged during the build.
    for (const auto& [id, r] : input.results.load_cases) handed_in.push_back(&r);
    for (const auto& [id, r] : input.results.combinations) handed_in.push_back(&r);
    std::vector<const analysis::CaseResults*> reported;
    std::size_t load_case_results = 0;
    for (const analysis::CaseResults* r : handed_in) {
        // Stale results stay in handed_in, so that the analysis chapter can be given the number
        // left out.
        if (r->model_revision != model.revision()) continue;
        reported.push_back(r);
        // The comparison adds 1 or 0: with five results reported, three of them for load cases,
        // the title page shows 3 load cases and 2 load combinations.
        load_case_results += r->target.kind == analysis::AnalysisTarget::Kind::LoadCase;
    }

    std::vector<const buckling::BucklingResults*> reported_buckling;
    for (const buckling::BucklingResults* b : input.buckling)
        if (b && b->model_revision == model.revision()) reported_buckling.push_back(b);

    // The title page, the model, each load case's loads, the analysis, each result, buckling and
    // the package.
    ReportSteps steps(progress, 5 + model.load_cases().size() + reported.size());
    const auto stopped = [] { return std::unexpected(ReportError::cancelled()); };
    // Tells a fraction of 0 before any drawing, so a caller can refuse before work starts.
    if (!steps.go_on()) return stopped();
    docx::DocxBody body;
    // Holds a pointer to steps, which must therefore outlive it.
    ReportFigures figures{{}, figure_font_database(), 0, &steps};
    std::string title(names::trim(options.title));
    if (title.empty()) title = "Untitled project";
    // Filled by position: print_theme comes before figures, the reverse of their order in
    // ReportOptions, and swapped flags would still compile.
    const ReportContext context{title, model, input.units, options.print_theme, options.figures};

    docx::paragraph(body, "Title", title);
    docx::paragraph(body, "Subtitle", "Structural analysis report");
    if (options.figures && !model.members().empty())
        if (auto drawn = overview_figure(body, figures, context); !drawn)
            return std::unexpected(drawn.error());
    const std::string description(names::trim(options.description));
    if (!description.empty()) docx::paragraph(body, "Normal", description);
    const std::string author(names::trim(options.author));

    docx::TableData title_table;
    title_table.header = {"Item", "Value"};
    title_table.right_aligned = {false, false};
    if (!author.empty()) title_table.rows.push_back({"Author", author});
    title_table.rows.push_back({"Program", std::string(kProgramAndVersion)});
    title_table.rows.push_back({"Model revision", std::to_string(model.revision())});
    title_table.rows.push_back({"Model", std::to_string(model.nodes().size()) + " nodes, " +
                                             std::to_string(model.members().size()) + " members, " +
                                             std::to_string(model.supports().size()) + " supports"});
    title_table.rows.push_back({"Analysis theory", model.analysis().order == AnalysisOrder::SecondOrder
                                                       ? "Second-order elastic (P-Δ and P-δ)"
                                                       : "First-order linear elastic"});
    title_table.rows.push_back(
        {"Results reported", reported.empty() ? "none"
                                              : std::to_string(load_case_results) + " load cases and " +
                                                    std::to_string(reported.size() - load_case_results) +
                                                    " load combinations"});
    docx::body::write_table(body, title_table);

    body.xml += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    body.xml += "<w:p><w:pPr><w:pStyle w:val=\"TOCHeading\"/></w:pPr><w:r><w:t>Contents</w:t></w:r></w:p>";
    // Marks the place of the contents list. The chapters are not written yet, so insert_toc has to
    // wait until the body is complete.
    body.xml += "<!--toc-->";
    if (!steps.done()) return stopped();

    key_results(body, context, reported);
    if (auto done = model_section(body, figures, context); !done) return std::unexpected(done.error());
    if (!steps.done()) return stopped();
    // The plan holds one step for each load case here, so no single done() for the whole chapter
    // follows, unlike after the model and the analysis.
    if (auto done = loads_section(body, figures, context); !done) return std::unexpected(done.error());
    analysis_section(body, context, handed_in, reported, handed_in.size() - reported.size(),
                     input.buckling.size() - reported_buckling.size());
    if (!steps.done()) return stopped();
    for (const analysis::CaseResults* r : reported) {
        if (auto done = results_section(body, figures, context, *r); !done)
            return std::unexpected(done.error());
        if (!steps.done()) return stopped();
    }
    // The chapter is left out when no current buckling result exists, but its step is still
    // counted below, because the plan includes it either way.
    if (!reported_buckling.empty())
        if (auto done = buckling_section(body, figures, context, reported_buckling); !done)
            return std::unexpected(done.error());
    conventions_section(body, input.units);
    if (!steps.done()) return stopped();

    // The body is moved from here, so anything to be printed must be appended before this line.
    const std::string document = docx::insert_toc(std::move(body));
    const docx::CoreProperties properties{title, "Structural analysis report", author, description};
    auto package = docx::write_package(document, figures.media, properties);
    // A package error is returned as it is and takes precedence over a stop. A refusal at this
    // last step discards the finished package.
    if (package && !steps.done()) return stopped();
    return package;
}

}  // namespace qv::report
