#pragma once
// The "Model" chapter of the report: object counts, extent, a labelled drawing and one table per
// kind of model object. Only reads the model.

#include "core/model/entities.hpp"
#include "core/units/display_units.hpp"
#include "report/docx/body.hpp"
#include "report/figures/figures.hpp"
#include "report/report_context.hpp"
#include "report/report_error.hpp"

#include <cstdint>
#include <expected>
#include <string>

namespace qv::report {

// Appends the chapter; the only error is that of the geometry drawing, after which nothing more
// of the chapter is written.
std::expected<void, ReportError> model_section(docx::DocxBody& body, ReportFigures& figures,
                                               const ReportContext& context);

// "N", "V", "M" for the released actions of one member end, in that order; "—" for none.
std::string release_text(const EndRelease& release);

// One direction of a support (0 = ux, 1 = uy, 2 = rz): "fixed", "spring {value} {unit}" in
// display units for a positive spring, else "free".
std::string support_dof_text(const Support& support, std::uint8_t direction, const DisplayUnits& units);

}  // namespace qv::report
