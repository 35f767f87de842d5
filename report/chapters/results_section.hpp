#pragma once
// One results chapter per reported static result: how it was computed, the equilibrium proof,
// four drawings and the result tables in display units.

#include "analysis/results.hpp"
#include "report/docx/body.hpp"
#include "report/figures/figures.hpp"
#include "report/report_context.hpp"
#include "report/report_error.hpp"

#include <expected>
#include <string>

namespace qv::report {

// "Load case {id}" or "Load combination {id}", followed by the trimmed name in double quotes
// when the object exists and has one.
std::string result_caption(const Model& model, const analysis::AnalysisTarget& target);

std::expected<void, ReportError> results_section(docx::DocxBody& body, ReportFigures& figures,
                                                 const ReportContext& context,
                                                 const analysis::CaseResults& result);

}  // namespace qv::report
