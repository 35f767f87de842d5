#pragma once
// The "Elastic buckling" chapter: critical load factors, residuals and the first mode's drawing
// of every reported buckling result.

#include "analysis/buckling.hpp"
#include "report/docx/body.hpp"
#include "report/figures/figures.hpp"
#include "report/report_context.hpp"
#include "report/report_error.hpp"

#include <expected>
#include <vector>

namespace qv::report {

std::expected<void, ReportError> buckling_section(
    docx::DocxBody& body, ReportFigures& figures, const ReportContext& context,
    const std::vector<const buckling::BucklingResults*>& results);

}  // namespace qv::report
