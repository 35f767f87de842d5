/*
 * Draws one buckling mode over the undeformed structure as a complete SVG page with a title block.
 * Text is appended to a single writer in painting order: background, structure, mode shape,
 * labels, title block. When the results are stale or the mode does not exist, the page is still
 * produced, and its notes say why no shape appears.
 */
#include "report/buckling_svg.hpp"

#include "core/model/model.hpp"
#include "core/units/format.hpp"
#include "report/svg/page.hpp"
#include "report/svg/results.hpp"
#include "report/svg/structure.hpp"

namespace qv::report {

std::string render_buckling_mode_svg(const Model& model, const buckling::BucklingResults& buckling,
                                     std::size_t mode, const DisplayUnits& units,
                                     const svg::DrawingOptions& options) {
    // An empty progress installs no `keep_going`, and the other overload returns nothing only when
    // the writer was stopped; the dereference relies on that.
    return *render_buckling_mode_svg(model, buckling, mode, units, options, {});
}

std::optional<std::string> render_buckling_mode_svg(const Model& model,
                                                    const buckling::BucklingResults& buckling,
                                                    std::size_t mode, const DisplayUnits& units,
                                                    const svg::DrawingOptions& options,
                                                    const ReportProgress& progress) {
    svg::DrawingOptions page = options;
    // Set before the layout is computed, because the layout is made from these options and the
    // title block is drawn whatever the caller chose.
    page.title_block = true;
    const svg::PageLayout layout = svg::page_layout(model, page);
    const svg::DrawingPalette palette = svg::drawing_palette(options.print_theme);
    // Height of the drawn shape in metres: an extent of 10 gives 0.8. A model without a bounding
    // box gets a fixed 0.08.
    const double amplitude = model.bounding_box() ? 0.08 * layout.extent : 0.08;

    const bool current = buckling.model_revision == model.revision();
    // Guards each use of `modes[mode]` below, so an index past the end or results of another
    // revision never reach the list.
    const bool drawn = current && mode < buckling.modes.size();

    svg::SvgWriter w;
    if (progress)
        w.keep_going = svg::fraction_told(
            progress, model.members().size() + model.supports().size() + model.nodes().size() +
                          (drawn ? buckling.modes[mode].member_deflections.size() : 0));
    w.text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string width = svg::number(layout.width);
    const std::string height = svg::number(layout.height);
    w.text += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
              "\" viewBox=\"0 0 " + width + " " + height + "\" font-family=\"sans-serif\">\n";
    // Comes first because SVG paints later elements over earlier ones.
    w.rect({0.0, 0.0}, {layout.width, layout.height},
           svg::SvgStyle{std::nullopt, 1.0, palette.background, false});
    svg::structure_group(w, model, layout.transform, palette, options.labels);
    if (w.stopped()) return std::nullopt;

    svg::TitleBlockText text;
    text.title = options.title;
    text.subtitle = options.subtitle;
    text.units_line = "Units: length " + std::string(DisplayUnit::label(units.length)) + ", force " +
                      std::string(DisplayUnit::label(units.force)) +
                      ". Drawing scale 1 m = " + svg::number(layout.transform.scale) + " px. " +
                      std::to_string(buckling.parts_per_member) + " parts per member.";
    text.revision_line = "Model revision " + std::to_string(model.revision());
    if (drawn) {
        const buckling::BucklingMode& m = buckling.modes[mode];
        const double largest = svg::largest_displacement(m.member_deflections, 0.0);
        // Brings the largest displacement to the chosen amplitude: 0.5 with amplitude 0.8 gives a
        // factor of 1.6. An all-zero shape would divide by zero, so it takes the amplitude itself.
        const double scale = largest > 0.0 ? amplitude / largest : amplitude;
        svg::deformed_group(w, "buckling-mode", m.member_deflections, layout.transform, palette, scale);
        text.analysis_line = "Elastic buckling mode " + std::to_string(mode + 1) +
                             ", α_cr = " + units::format_significant(m.alpha_cr, 4);
        text.notes_line = "Mode shape normalized (dimensionless), drawn " +
                          svg::unit_text(units.length, 2, amplitude) +
                          " high; perfect structure, imperfections not included";
    } else if (!current) {
        // Tested before the empty list, so that outdated results without modes are not reported as
        // a model free of compression.
        text.notes_line = "Results are out of date for this model revision and are not drawn";
    } else if (!buckling.modes.empty()) {
        text.analysis_line = "Elastic buckling";
        // `mode` counts from zero and the text from one: index 5 with three modes reads "Mode 6
        // was not computed (3 available)".
        text.notes_line = "Mode " + std::to_string(mode + 1) + " was not computed (" +
                          std::to_string(buckling.modes.size()) + " available)";
    } else {
        text.analysis_line = "Elastic buckling";
        text.notes_line = "No critical load factor: no member is in compression";
    }
    svg::place_page_labels(w, layout.transform, true);
    svg::title_block(w, layout.transform, palette, text);
    // Catches a stop during the mode shape, labels or title block, so a partial page is not closed
    // and returned as finished.
    if (w.stopped()) return std::nullopt;
    w.text += "</svg>\n";
    // A member of a local is not moved implicitly; without the move the whole page text would be
    // copied.
    return std::move(w.text);
}

}  // namespace qv::report
