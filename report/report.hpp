#pragma once
// The DOCX analysis report: title page, contents, the chapters and the package, built in memory.

#include "analysis/buckling.hpp"
#include "analysis/results.hpp"
#include "core/units/display_units.hpp"
#include "report/report_error.hpp"
#include "report/report_progress.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

namespace qv {
class Model;
}

namespace qv::report {

struct ReportInput {
    const Model& model;
    DisplayUnits units;
    const analysis::AnalysisResults& results;  // only results of the model's revision are reported
    std::vector<const buckling::BucklingResults*> buckling;  // none, or the one the user included
};

struct ReportOptions {
    std::string title;        // the project name
    std::string description;  // may be empty
    std::string author;       // may be empty
    bool figures = true;
    bool print_theme = false;
};

// The bytes of the DOCX package, or the first drawing or package error; Cancelled once
// `progress` asked to stop. The bytes do not depend on `progress`.
std::expected<std::vector<std::uint8_t>, ReportError> build_report(const ReportInput& input,
                                                                   const ReportOptions& options,
                                                                   const ReportProgress& progress = {});

}  // namespace qv::report
