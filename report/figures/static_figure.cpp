/*
 * Both public functions end in one helper that turns the model into an SVG drawing and hands it to
 * embed_figure, differing only in the result, options and caption they pass.
 */
#include "report/figures/static_figure.hpp"

#include "report/structure_svg.hpp"

namespace qv::report {
namespace {

// `result` may be null, as overview_figure passes it, and goes on to render_structure_svg
// unchecked.
std::expected<void, ReportError> draw(docx::DocxBody& body, ReportFigures& figures,
                                      const ReportContext& context, const analysis::CaseResults* result,
                                      svg::DrawingOptions options,
                                      const std::optional<std::string>& caption) {
    // Switched-off figures count as success, and leaving before the drawing is made keeps `body`
    // and `figures` untouched.
    if (!context.figures) return {};
    // `options` is moved from here, so only `figure` may be used below.
    const svg::DrawingOptions figure = figure_options(context, std::move(options));
    return embed_figure(figures, body, render_structure_svg(context.model, result, context.units, figure),
                        caption);
}

}  // namespace

std::expected<void, ReportError> static_figure(docx::DocxBody& body, ReportFigures& figures,
                                               const ReportContext& context,
                                               const analysis::CaseResults* result,
                                               svg::DrawingOptions options, const std::string& caption) {
    return draw(body, figures, context, result, std::move(options), caption);
}

std::expected<void, ReportError> overview_figure(docx::DocxBody& body, ReportFigures& figures,
                                                 const ReportContext& context) {
    svg::DrawingOptions overview;
    overview.title.clear();
    overview.diagram_scale = 0.1;
    return draw(body, figures, context, nullptr, overview, std::nullopt);
}

}  // namespace qv::report
