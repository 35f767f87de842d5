/*
 * Turns drawing options and the model's bounding box into page geometry, and writes the title
 * block in the space reserved for it. page_layout corrects the options first, then derives one
 * scale and two centres, which form the transform that the drawing layers use. title_block and
 * place_page_labels rely on the same fixed distances from the page foot, so those numbers must
 * change together.
 */
#include "report/svg/page.hpp"

#include "core/model/model.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::svg {
namespace {

// NaN and infinities take the fallback, while finite values are clamped: a width of 50 becomes
// 240, not 1200.
double valid_size(double value, double fallback, double low) {
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, low, 100000.0);
}

// max(a, b) where a NaN b gives a.
double larger(double a, double b) { return std::isnan(b) ? a : std::max(a, b); }

}  // namespace

std::string_view diagram_letter(DiagramKind kind) {
    switch (kind) {
        case DiagramKind::AxialForce: return "N";
        case DiagramKind::ShearForce: return "V";
        case DiagramKind::BendingMoment: return "M";
    }
    // Reached only by a value outside the enumerators.
    return "M";
}

// The colours are filled in by position, so both lists must follow the field order of
// DrawingPalette. The views point to string literals, which live as long as the program.
DrawingPalette drawing_palette(bool print_theme) {
    if (print_theme)
        return {"#ffffff", "#000000", "#333333", "#000000", "#000000", "#333333", "#000000",
                "#000000", "#555555", "#cccccc", "#999999", "#000000", "#000000"};
    return {"#fafaf8", "#222c38", "#465260", "#222c38", "#3c4652", "#464e5a", "#b91e46",
            "#14823c", "#cc33aa", "#7fb3e6", "#e69a8f", "#2a4a6a", "#222c38"};
}

PageLayout page_layout(const Model& model, const DrawingOptions& options) {
    PageLayout layout;
    layout.width = valid_size(options.width, 1200.0, 240.0);
    layout.height = valid_size(options.height, 850.0, 200.0);
    layout.diagram_scale =
        std::isfinite(options.diagram_scale) && options.diagram_scale > 0.0 ? options.diagram_scale : 0.1;

    double dx = 10.0;
    double dy = 10.0;
    Point centre{5.0, 5.0};
    if (const auto box = model.bounding_box()) {
        dx = box->max.x - box->min.x;
        dy = box->max.y - box->min.y;
        centre = {(box->min.x + box->max.x) / 2.0, (box->min.y + box->max.y) / 2.0};
        // The lower bound keeps the extent above zero for a model with a single node.
        layout.extent = std::max(larger(dx, dy), 1e-6);
    } else {
        layout.extent = 1.0;
    }

    // 82 px of block plus a 12 px gap between it and the drawing area.
    const double t = options.title_block ? 94.0 : 0.0;
    const double e2 = std::max(larger(dx, dy), 1e-6);
    // Each side gets at least 5 % of the larger one, plus 30 % for loads and labels, so a flat
    // model never divides by zero. A 10 m by 0 m beam is fitted as 13 m by 3.5 m; with 1120 by 770
    // px usable that gives about 86 and 220 px per m, and the smaller is used.
    const Point fitted{std::max(dx, 0.05 * e2) + 0.3 * e2, std::max(dy, 0.05 * e2) + 0.3 * e2};
    const Point usable{std::max(layout.width - 80.0, 1.0), std::max(layout.height - 80.0 - t, 1.0)};
    const double sx = usable.x / fitted.x;
    const double sy = usable.y / fitted.y;
    layout.transform.scale = std::isnan(sy) ? sx : std::min(sx, sy);
    layout.transform.model_centre = centre;
    // Centred in the usable area, not the page: at height 850 with a title block, usable.y is 676
    // and the centre lies at 378.
    layout.transform.page_centre = {layout.width / 2.0, 40.0 + usable.y / 2.0};
    layout.transform.page_size = {layout.width, layout.height};
    return layout;
}

void title_block(SvgWriter& writer, const PageTransform& transform, const DrawingPalette& palette,
                 const TitleBlockText& text) {
    const double height = transform.page_size.y;
    // The frame is 82 px high and ends 40 px above the foot of the page.
    const double y0 = height - 122.0;
    const double w = std::max(transform.page_size.x - 80.0, 1.0);
    writer.text += "<g id=\"title-block\">\n";
    writer.rect({40.0, y0}, {w, 82.0}, SvgStyle{palette.ink, 1.0, std::nullopt, false});
    writer.text_at({50.0, y0 + 20.0}, palette.ink, TextAnchor::Start, text.title, 15.0);
    writer.text_at({50.0, y0 + 38.0}, palette.ink, TextAnchor::Start, text.subtitle, 12.0);
    writer.text_at({50.0, y0 + 54.0}, palette.ink, TextAnchor::Start, text.units_line, 10.0);
    writer.text_at({50.0, y0 + 70.0}, palette.ink, TextAnchor::Start, text.notes_line, 10.0);
    // The frame's right edge is at w + 40, so these lines end 10 px inside it.
    writer.text_at({w + 30.0, y0 + 20.0}, palette.ink, TextAnchor::End, text.revision_line, 10.0);
    writer.text_at({w + 30.0, y0 + 38.0}, palette.ink, TextAnchor::End, text.analysis_line, 10.0);
    writer.text += "</g>\n";
}

// Call it after the labels have been written, as it works on those the writer holds.
void place_page_labels(SvgWriter& writer, const PageTransform& transform, bool title_block) {
    const auto w = static_cast<float>(transform.page_size.x);
    const auto h = static_cast<float>(transform.page_size.y);
    std::vector<placement::Box> obstacles;
    // The same rectangle that title_block frames; the 41 keeps it at least 1 px wide on a very
    // narrow page.
    if (title_block) obstacles.push_back({{40.0f, h - 122.0f}, {std::max(w - 40.0f, 41.0f), h - 40.0f}});
    place_labels(writer, {{0.0f, 0.0f}, {w, h}}, obstacles);
}

}  // namespace qv::svg
