#pragma once
// The standalone SVG drawing of the structure, optionally with one result, its loads and a title
// block with notes. Never fails: bad geometry is skipped and counted in the notes.

#include "analysis/results.hpp"
#include "core/units/display_units.hpp"
#include "report/report_progress.hpp"
#include "report/svg/page.hpp"

#include <optional>
#include <string>

namespace qv {
class Model;
}

namespace qv::report {

// A result is drawn only when it is current (computed for the model's revision).
std::string render_structure_svg(const Model& model, const analysis::CaseResults* result,
                                 const DisplayUnits& units, const svg::DrawingOptions& options);
// The same drawing, telling `progress` the fraction drawn as it goes (every few dozen objects);
// none once `progress` asked to stop.
std::optional<std::string> render_structure_svg(const Model& model, const analysis::CaseResults* result,
                                                const DisplayUnits& units, const svg::DrawingOptions& options,
                                                const ReportProgress& progress);

}  // namespace qv::report
