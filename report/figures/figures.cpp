/*
 * Sizes the report's drawings and files the finished ones. figure_options sets size and
 * report-wide settings before drawing; embed_figure then turns the SVG into media parts and an
 * inline picture. Numbers come from the state of the figure store, so the order of calls fixes
 * file names, ids and captions.
 */
#include "report/figures/figures.hpp"

#include "core/model/model.hpp"

#include <algorithm>
#include <cmath>

namespace qv::report {
namespace {

double figure_height(const Model& model, bool title_block) {
    const auto box = model.bounding_box();
    if (!box) return 640.0;
    const double dx = box->max.x - box->min.x;
    const double dy = box->max.y - box->min.y;
    double e = std::isnan(dy) ? dx : std::isnan(dx) ? dy : std::max(dx, dy);
    // Negated so that NaN, left when both extents are NaN, takes the minimum as well.
    if (!(e >= 1e-6)) e = 1e-6;
    const double f = 0.05 * e;
    const double pad = 0.15 * e;
    auto side = [&](double d) { return (std::isnan(d) ? f : std::max(d, f)) + 2.0 * pad; };
    // Without a title block, dx = 10 and dy = 2 give e = 10, f = 0.5 and pad = 1.5, so h = 5 × 820
    // / 13 + 80, about 395.
    const double h = side(dy) * 820.0 / side(dx) + 80.0 + (title_block ? 94.0 : 0.0);
    return std::isfinite(h) ? std::clamp(h, 320.0, 640.0) : 640.0;
}

}  // namespace

svg::DrawingOptions figure_options(const ReportContext& context, svg::DrawingOptions options) {
    options.width = 900.0;
    options.height = figure_height(context.model, options.title_block);
    options.title = context.title;
    options.print_theme = context.print_theme;
    return options;
}

std::expected<void, ReportError> embed_figure(ReportFigures& figures, docx::DocxBody& body,
                                              const std::string& svg,
                                              const std::optional<std::string>& caption) {
    if (figures.steps && !figures.steps->go_on()) return std::unexpected(ReportError::cancelled());
    // With four parts stored this is figure 3. Captions count separately, so the two numbers can
    // differ.
    const std::string n = std::to_string(figures.media.size() / 2 + 1);
    auto picture = rasterize_figure(svg, figures.fonts, 2.0f);
    if (!picture) return std::unexpected(ReportError::render_figure("drawing " + n + ": " + picture.error()));
    const float aspect = picture->height / picture->width;
    figures.media.push_back({"figure" + n + ".png", "rIdPng" + n, std::move(picture->png)});
    figures.media.push_back(
        {"figure" + n + ".svg", "rIdSvg" + n, std::vector<std::uint8_t>(svg.begin(), svg.end())});
    std::optional<std::string> paragraph;
    if (caption) {
        figures.caption_count += 1;
        paragraph = "Figure " + std::to_string(figures.caption_count) + ". " + *caption;
    }
    docx::inline_figure(body, "rIdPng" + n, "rIdSvg" + n, static_cast<double>(aspect), paragraph);
    return {};
}

}  // namespace qv::report
