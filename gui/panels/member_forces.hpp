#pragma once
// A member's internal forces as numbers: the values at one station (also used by the canvas
// probe), the start, end and extreme values of N, V and M, and the texts of the internal forces
// section shown by the inspector and the member window. Signs are the engine's; nothing here is
// converted or cached.

#include "analysis/results.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/member_station.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::panels::member_forces {

using gui::MemberStationResult;
using gui::result_at_station;

// Start, end and extremes of one diagram (positions in m from the member start). The extremes
// keep the first candidate of a tie; a diagram without segments gives NaN throughout.
struct DiagramSummary {
    double min_x = 0.0;
    double min_value = 0.0;
    double max_x = 0.0;
    double max_value = 0.0;
    double start_value = 0.0;
    double end_value = 0.0;
};
DiagramSummary diagram_summary(const PiecewisePolynomial& diagram);

// What the section shows: the Solve hint and button without results, only the hint when the
// results have no diagrams of the member, otherwise the values.
enum class ForcesBody : std::uint8_t { NoResults, NoDiagram, Values };
ForcesBody forces_body(const analysis::CaseResults* results, MemberId member);

// One row of the summary table: "N [kN]", the four numbers (3 decimals, no unit) and the
// tooltips "x = 2.500 m" of the minimum and the maximum.
struct SummaryRow {
    std::string quantity;
    std::string start, end, min, max;
    std::string min_at, max_at;
    friend bool operator==(const SummaryRow&, const SummaryRow&) = default;
};
// N, V and M in that order.
std::array<SummaryRow, 3> summary_rows(const analysis::MemberDiagrams& diagrams, const DisplayUnits& units);

// The probe station as a fraction of the member length: the remembered value clamped to [0, 1],
// 0.5 when nothing (or no number) is remembered.
double station_fraction(std::optional<double> remembered);
// The member length in the display length unit, the slider's upper end.
double display_length(double length_m, LengthUnit unit);
// The fraction after the slider reports `x_display`; a member of length 0 keeps `t`.
double fraction_from_slider(double t, double x_display, double length_display);

// The station values: "N(x)", "V(x)", "M(x)" and, with a deflection, "Deflection v(x)" and
// "Axial u(x)", each in its display unit with 3 decimals and the unit symbol.
struct ValueRow {
    std::string name;
    std::string value;
    friend bool operator==(const ValueRow&, const ValueRow&) = default;
};
std::vector<ValueRow> station_rows(const MemberStationResult& station, const DisplayUnits& units);

// The dimmed hint of the section without values.
std::string no_results_text();

// The widget-memory id of the station fraction of `member`.
inline constexpr const char* kStationId = "member_station_t";

}  // namespace qv::gui::panels::member_forces
