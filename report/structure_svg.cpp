/*
 * Draws the page layer by layer into one SvgWriter: background, diagram, structure, diagram
 * values, deformed shape, loads, reactions, then the placed labels and the title block. SVG paints
 * later elements over earlier ones, so the order of the calls is also the stacking order. Remarks
 * about what was drawn or left out gather in one list of notes, which the title block prints as a
 * single line. Stops are looked for between layers, and a stopped drawing yields nothing rather
 * than a cut-off document.
 */
#include "report/structure_svg.hpp"

#include "core/model/model.hpp"
#include "report/svg/diagram.hpp"
#include "report/svg/loads.hpp"
#include "report/svg/results.hpp"
#include "report/svg/structure.hpp"

#include <cmath>
#include <vector>

namespace qv::report {
namespace {

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::string units_line(const DisplayUnits& u, double scale) {
    return "Units: length " + std::string(DisplayUnit::label(u.length)) + ", force " +
           std::string(DisplayUnit::label(u.force)) + ", moment " +
           std::string(DisplayUnit::label(u.moment)) + ", distributed load " +
           std::string(DisplayUnit::label(u.distributed_load)) + ", displacement " +
           std::string(DisplayUnit::label(u.displacement)) + ", rotation " +
           std::string(DisplayUnit::label(u.rotation)) + ". Drawing scale 1 m = " + svg::number(scale) +
           " px.";
}

// The objects the layers visit, for the fraction drawn.
std::uint64_t planned_objects(const Model& model, const analysis::CaseResults* result, bool current,
                              const svg::DrawingOptions& options) {
    // The structure counts whatever the options are, while a result layer counts only when it will
    // be drawn. These terms must follow the layers called below, or the fraction told drifts from
    // the work done.
    std::uint64_t planned = model.members().size() + model.supports().size() + model.nodes().size();
    if (current && options.diagram) planned += result->member_diagrams.size();
    if (current && options.deformed) planned += result->member_deflections.size();
    if (options.loads_case) {
        planned += model.nodal_loads().size() + model.member_loads().size();
        if (const auto lc = model.load_case_by_id(*options.loads_case))
            planned += (*lc)->support_displacements.size();
    }
    if (current && options.reactions) planned += result->support_reactions.size();
    return planned;
}

}  // namespace

std::string render_structure_svg(const Model& model, const analysis::CaseResults* result,
                                 const DisplayUnits& units, const svg::DrawingOptions& options) {
    // An empty progress leaves keep_going unset, so nothing can stop the drawing and the optional
    // holds a value.
    return *render_structure_svg(model, result, units, options, {});
}

std::optional<std::string> render_structure_svg(const Model& model, const analysis::CaseResults* result,
                                                const DisplayUnits& units, const svg::DrawingOptions& options,
                                                const ReportProgress& progress) {
    const svg::PageLayout layout = svg::page_layout(model, options);
    const svg::DrawingPalette palette = svg::drawing_palette(options.print_theme);
    const svg::PageTransform& t = layout.transform;
    // True only for a non-null result of this revision, so the layers below test it before they
    // follow the pointer.
    const bool current = result && result->model_revision == model.revision();
    std::vector<std::string> notes;

    svg::SvgWriter w;
    if (progress)
        w.keep_going = svg::fraction_told(progress, planned_objects(model, result, current, options));
    w.text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string width = svg::number(layout.width);
    const std::string height = svg::number(layout.height);
    // The viewBox repeats the page size, which makes one drawing unit equal one px.
    w.text += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
              "\" viewBox=\"0 0 " + width + " " + height + "\" font-family=\"sans-serif\">\n";
    // Comes first so that the background lies under everything else.
    w.rect({0.0, 0.0}, {layout.width, layout.height},
           svg::SvgStyle{std::nullopt, 1.0, palette.background, false});

    svg::ReferenceMagnitudes references;
    if (current) references = svg::reference_magnitudes(*result);
    std::vector<svg::DiagramLabel> diagram_labels;
    if (current && options.diagram) {
        const svg::DiagramKind kind = *options.diagram;
        const std::string letter(svg::diagram_letter(kind));
        // A length in the model, not on the page: a diagram scale of 0.1 and an extent of 20 give
        // 2. The note below can therefore print it in the user's length unit, and diagram_group
        // applies the page transform itself.
        const double diagram_height = layout.diagram_scale * layout.extent;
        auto labels = svg::diagram_group(w, *result, kind, t, units, palette, diagram_height, references);
        // A stopped drawing ends between its layers; what is left of them is not computed.
        if (w.stopped()) return std::nullopt;
        // No value means that the diagram is negligible, which the note reports as zero. A stop
        // has to be ruled out first, since it would leave only part of the labels.
        if (labels) {
            diagram_labels = std::move(*labels);
            const double peak = svg::diagram_peak(*result, kind);
            const std::string value = kind == svg::DiagramKind::BendingMoment
                                          ? svg::unit_text(units.moment, 2, peak)
                                          : svg::unit_text(units.force, 2, peak);
            notes.push_back(letter + " diagram: largest |" + letter + "| = " + value + " drawn " +
                            svg::unit_text(units.length, 2, diagram_height) + " high");
        } else {
            notes.push_back(letter + " diagram: zero");
        }
    }

    svg::structure_group(w, model, t, palette, options.labels);
    // The diagram's values go over the structure: a member line must not strike out a sign.
    svg::diagram_labels_group(w, diagram_labels, palette);
    if (w.stopped()) return std::nullopt;

    if (current && options.deformed) {
        // A given scale is used only when it is finite and above zero; otherwise one is derived
        // from the page extent and the largest displacement. That may yield none, and then a note
        // replaces the deformed shape.
        std::optional<double> scale;
        if (options.deformation_scale && std::isfinite(*options.deformation_scale) &&
            *options.deformation_scale > 0.0)
            scale = *options.deformation_scale;
        else
            scale = svg::automatic_deformation_scale(
                layout.extent, svg::largest_displacement(result->member_deflections, 0.0));
        if (scale) {
            svg::deformed_group(w, "deformed", result->member_deflections, t, palette, *scale);
            notes.push_back("Deformation ×" + svg::deformation_scale_text(*scale));
        } else {
            notes.push_back("Deformation: no displacement");
        }
    }

    if (w.stopped()) return std::nullopt;
    if (options.loads_case) {
        svg::loads_group(w, model, *options.loads_case, t, units, palette);
        if (const auto lc = model.load_case_by_id(*options.loads_case); lc && (*lc)->include_self_weight)
            notes.push_back("Self-weight included");
    }

    if (current && options.reactions) {
        svg::reactions_group(w, *result, model, t, units, palette, references);
        // The diagram and the deformed shape leave notes of their own, so the reactions are named
        // only when neither was asked for.
        if (!options.diagram && !options.deformed) notes.push_back("Support reactions");
    }
    // A missing result is no cause for a note; only one that was handed in and is stale gets this
    // remark.
    if (result && !current)
        notes.push_back("Results are out of date for this model revision and are not drawn");

    // Elements skipped so far, before the title block adds its own.
    if (w.skipped > 0)
        notes.push_back(std::to_string(w.skipped) + " element(s) with non-finite coordinates not drawn");

    // Labels compete for room by rank in one pass, so this must follow the layers that propose
    // them.
    svg::place_page_labels(w, t, options.title_block);
    if (options.title_block) {
        svg::TitleBlockText text;
        text.title = options.title;
        text.subtitle = options.subtitle;
        text.units_line = units_line(units, t.scale);
        // Without notes the line says what the drawing shows. Otherwise they are joined in the
        // order they were added, for example "Self-weight included · Support reactions".
        if (notes.empty())
            text.notes_line = options.loads_case ? "Geometry and loads only" : "Geometry only";
        else
            text.notes_line = join(notes, " · ");
        text.revision_line = "Model revision " + std::to_string(model.revision());
        // A stale result gets no analysis line, because nothing of it is on the page.
        if (current) {
            if (result->order == AnalysisOrder::SecondOrder && result->second_order)
                text.analysis_line = "Second-order (P-Δ/P-δ), " +
                                     std::to_string(result->second_order->iterations) + " iterations, " +
                                     std::to_string(result->second_order->parts_per_member) +
                                     " parts per member";
            else
                text.analysis_line = "First-order linear";
        }
        svg::title_block(w, t, palette, text);
    }
    // Last look for a stop, before the closing tag makes the document complete.
    if (w.stopped()) return std::nullopt;
    w.text += "</svg>\n";
    // The explicit move is needed because a member of a local object is not moved from implicitly,
    // and the whole text would be copied.
    return std::move(w.text);
}

}  // namespace qv::report
