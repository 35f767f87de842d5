#pragma once
// The SVG drawing of one elastic buckling mode: the structure, the mode shape scaled to a fixed
// height, and a title block naming the mode and its critical load factor. Never fails.

#include "analysis/buckling.hpp"
#include "core/units/display_units.hpp"
#include "report/report_progress.hpp"
#include "report/svg/page.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace qv {
class Model;
}

namespace qv::report {

// Only width, height, print theme, labels, title and subtitle of the options are used; the title
// block is always drawn. `mode` is 0-based.
std::string render_buckling_mode_svg(const Model& model, const buckling::BucklingResults& buckling,
                                     std::size_t mode, const DisplayUnits& units,
                                     const svg::DrawingOptions& options);
// The same drawing, telling `progress` the fraction drawn as it goes; none once it asked to stop.
std::optional<std::string> render_buckling_mode_svg(const Model& model,
                                                    const buckling::BucklingResults& buckling,
                                                    std::size_t mode, const DisplayUnits& units,
                                                    const svg::DrawingOptions& options,
                                                    const ReportProgress& progress);

}  // namespace qv::report
