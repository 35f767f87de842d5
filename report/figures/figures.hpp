#pragma once
// The figure store of a report: every drawing goes in as a PNG and an SVG media part and into
// the body as an inline picture with an optional numbered caption.

#include "report/docx/body.hpp"
#include "report/docx/package.hpp"
#include "report/figures/raster.hpp"
#include "report/report_context.hpp"
#include "report/report_error.hpp"
#include "report/report_progress.hpp"
#include "report/svg/page.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace qv::report {

struct ReportFigures {
    std::vector<docx::MediaPart> media;  // two per figure, the PNG first
    FigureFonts fonts;                   // built once per report
    std::uint64_t caption_count = 0;     // captioned figures so far
    ReportSteps* steps = nullptr;        // asked before each figure whether to go on
};

// The figure's drawing options: 900 px wide, as high as the model's proportions ask within
// 320 … 640 px (plus the title block), the report's title and print theme; the rest from the
// chapter's template.
svg::DrawingOptions figure_options(const ReportContext& context, svg::DrawingOptions options);

// Rasterises the drawing at scale 2, stores both media parts and writes the inline figure with
// the caption "Figure {n}. {caption}". A drawing that cannot be rasterised gives RenderFigure
// "drawing {n}: {reason}" and stores nothing; a build its caller stopped gives Cancelled first.
std::expected<void, ReportError> embed_figure(ReportFigures& figures, docx::DocxBody& body,
                                              const std::string& svg,
                                              const std::optional<std::string>& caption);

}  // namespace qv::report
