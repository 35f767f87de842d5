#pragma once
// Structure drawings of the report: drawn from a template, rasterised and embedded. With the
// report's figures option off these write nothing.

#include "analysis/results.hpp"
#include "report/docx/body.hpp"
#include "report/figures/figures.hpp"
#include "report/report_context.hpp"
#include "report/report_error.hpp"
#include "report/svg/page.hpp"

#include <expected>
#include <optional>
#include <string>

namespace qv::report {

std::expected<void, ReportError> static_figure(docx::DocxBody& body, ReportFigures& figures,
                                               const ReportContext& context,
                                               const analysis::CaseResults* result,
                                               svg::DrawingOptions options, const std::string& caption);

// The title page's drawing: no result, no caption.
std::expected<void, ReportError> overview_figure(docx::DocxBody& body, ReportFigures& figures,
                                                 const ReportContext& context);

}  // namespace qv::report
