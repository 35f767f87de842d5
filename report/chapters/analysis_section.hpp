#pragma once
// The "Analysis" chapter (theory, second-order settings, which results are left out, the
// warnings of the analysed results) and the closing "Conventions" chapter (axes, signs, units).

#include "analysis/results.hpp"
#include "core/units/display_units.hpp"
#include "report/docx/body.hpp"
#include "report/report_context.hpp"

#include <cstddef>
#include <vector>

namespace qv::report {

// `handed_in`: every result given to the report, in report order; `reported`: those of the
// model's current revision. The two counts are the handed-in static and buckling results left
// out of the report.
void analysis_section(docx::DocxBody& body, const ReportContext& context,
                      const std::vector<const analysis::CaseResults*>& handed_in,
                      const std::vector<const analysis::CaseResults*>& reported,
                      std::size_t results_not_reported, std::size_t buckling_not_reported);

void conventions_section(docx::DocxBody& body, const DisplayUnits& units);

}  // namespace qv::report
