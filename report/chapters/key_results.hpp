#pragma once
// The "Key results" chapter: the five governing values over every reported result, then the same
// five quantities for each result on its own line.

#include "analysis/results.hpp"
#include "core/units/display_units.hpp"
#include "report/docx/body.hpp"
#include "report/report_context.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qv::report {

enum class GoverningQuantity : std::uint8_t {
    Displacement,
    BendingMoment,
    ShearForce,
    AxialForce,
    SupportReaction
};

struct GoverningValue {
    std::string location;
    double value = 0.0;  // signed for M, V, N; a magnitude for u and R
};

// "member {name} at x = {x} {unit}".
std::string member_location(const Model& model, LengthUnit unit, MemberId member, double x);

std::optional<GoverningValue> governing_maximum(GoverningQuantity quantity,
                                                const analysis::CaseResults& result, const Model& model,
                                                LengthUnit length_unit);

// Writes nothing when no result is reported.
void key_results(docx::DocxBody& body, const ReportContext& context,
                 const std::vector<const analysis::CaseResults*>& results);

}  // namespace qv::report
