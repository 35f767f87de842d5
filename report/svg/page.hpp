#pragma once
// The page model of every SVG drawing: the caller's options, the palette, the fit of the model's
// bounding box into the page and the title block at the foot of the page.

#include "core/model/ids.hpp"
#include "report/svg/writer.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {
class Model;
}

namespace qv::svg {

enum class DiagramKind : std::uint8_t { AxialForce, ShearForce, BendingMoment };

// "N", "V" or "M".
std::string_view diagram_letter(DiagramKind kind);

struct DrawingOptions {
    std::optional<LoadCaseId> loads_case;     // whose loads are drawn; none draws no loads group
    std::optional<double> deformation_scale;  // manual factor, used when positive and finite
    std::string title;
    std::string subtitle;
    double width = 1200.0;       // px; not finite -> 1200, else 240 … 100000
    double height = 850.0;       // px; not finite -> 850, else 200 … 100000
    double diagram_scale = 0.1;  // largest ordinate / extent; invalid -> 0.1
    bool print_theme = false;
    bool labels = false;
    bool deformed = false;
    bool reactions = false;
    bool title_block = false;  // reserves 94 px at the foot of the page
    std::optional<DiagramKind> diagram;
};

// The thirteen colours of a drawing, "#rrggbb".
struct DrawingPalette {
    std::string_view background, frame, truss, node, support, label, load, reaction, deformed,
        diagram_positive, diagram_negative, diagram_outline, ink;
};

// The screen column, or the print column when `print_theme`.
DrawingPalette drawing_palette(bool print_theme);

// Model (m, y up) to page (px, y down): p = page_centre + (x − model_centre.x, −(y − model_centre.y))·scale.
struct PageTransform {
    Point model_centre;  // m
    Point page_centre;   // px
    Point page_size;     // px
    double scale = 1.0;  // px per m

    Point to_page(double x, double y) const {
        return {page_centre.x + (x - model_centre.x) * scale, page_centre.y - (y - model_centre.y) * scale};
    }
};

struct PageLayout {
    double width = 0;          // valid page width W, px
    double height = 0;         // valid page height H, px
    double diagram_scale = 0;  // valid diagram scale
    double extent = 0;         // model extent e, m (what deformations and diagrams scale to)
    PageTransform transform;
};

// Valid options, the model box and its fit into the page with 40 px margins (and 94 px for a
// title block). A model without nodes, or with a non-finite coordinate, is laid out as the
// 10 m × 10 m box around (5, 5).
PageLayout page_layout(const Model& model, const DrawingOptions& options);

struct TitleBlockText {
    std::string title, subtitle, units_line, notes_line, revision_line, analysis_line;
};

// The title-block group at the foot of the page.
void title_block(SvgWriter& writer, const PageTransform& transform, const DrawingPalette& palette,
                 const TitleBlockText& text);

// Places the labels written so far (place_labels) within the page, clear of the title block when
// the page has one.
void place_page_labels(SvgWriter& writer, const PageTransform& transform, bool title_block);

}  // namespace qv::svg
