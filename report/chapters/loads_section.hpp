#pragma once
// The "Loads" chapter of the report: the load case table, the loads, settlements and a drawing
// of each load case, and the load combination table.

#include "report/docx/body.hpp"
#include "report/figures/figures.hpp"
#include "report/report_context.hpp"
#include "report/report_error.hpp"

#include <expected>
#include <string>
#include <string_view>
#include <utility>

namespace qv::report {

// Appends the chapter; a drawing error is returned at once and ends the chapter.
std::expected<void, ReportError> loads_section(docx::DocxBody& body, ReportFigures& figures,
                                               const ReportContext& context);

// "{name} = {value}" for each pair whose value is not zero (NaN counts as not zero), joined by
// ", "; both pairs when both are zero. `text` is the quantity text of the value.
struct NamedValue {
    std::string_view name;
    double value;
    std::string text;
};
std::string component_list(const NamedValue& first, const NamedValue& second);

}  // namespace qv::report
