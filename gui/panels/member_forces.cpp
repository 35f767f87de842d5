/*
 * Turns a member's force diagrams into finished table strings and does the arithmetic of the probe
 * station, without drawing. `forces_body` decides whether there are values to print,
 * `summary_rows` sends each diagram through `diagram_summary` and formats the result, and
 * `station_rows` formats a station that was already evaluated. The station travels as a fraction
 * of the member length, converted to a display length for the slider and back. No state is kept
 * here, so the caller stores the fraction.
 */
#include "gui/panels/member_forces.hpp"

#include "core/units/format.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/tools/force_input.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::gui::panels::member_forces {

DiagramSummary diagram_summary(const PiecewisePolynomial& diagram) {
    const PolynomialPoint min = diagram.minimum();
    const PolynomialPoint max = diagram.maximum();
    return {min.x, min.value, max.x, max.value, diagram.start_value(), diagram.end_value()};
}

ForcesBody forces_body(const analysis::CaseResults* results, MemberId member) {
    if (!results) return ForcesBody::NoResults;
    // `Values` is what lets a caller look the member up with `at` without a throw.
    return results->member_diagrams.contains(member) ? ForcesBody::Values : ForcesBody::NoDiagram;
}

namespace {

std::string at_text(LengthUnit unit, double x) {
    return fmt::format("x = {}", units::format_fixed(unit, 3, x));
}

template <class Text>
SummaryRow summary_row(std::string quantity, const PiecewisePolynomial& diagram, LengthUnit length,
                       Text&& text) {
    // `text` runs four times, so it is called as an lvalue and never forwarded. Positions use the
    // length unit whatever the quantity is.
    const DiagramSummary s = diagram_summary(diagram);
    return {std::move(quantity), text(s.start_value),      text(s.end_value),       text(s.min_value),
            text(s.max_value),   at_text(length, s.min_x), at_text(length, s.max_x)};
}

}  // namespace

std::array<SummaryRow, 3> summary_rows(const analysis::MemberDiagrams& diagrams, const DisplayUnits& units) {
    const auto force = [&](double v) { return load_forms::force_text(units, v); };
    const auto moment = [&](double v) { return load_forms::moment_text(units, v); };
    const std::string_view f = DisplayUnit::label(units.force);
    const std::string_view m = DisplayUnit::label(units.moment);
    return {summary_row(fmt::format("N [{}]", f), diagrams.axial, units.length, force),
            summary_row(fmt::format("V [{}]", f), diagrams.shear, units.length, force),
            summary_row(fmt::format("M [{}]", m), diagrams.moment, units.length, moment)};
}

double station_fraction(std::optional<double> remembered) {
    // The NaN test has to come first, because `std::clamp` would hand a NaN straight through.
    if (!remembered || std::isnan(*remembered)) return 0.5;
    return std::clamp(*remembered, 0.0, 1.0);
}

// The factor is the size of one unit in metres: 2.5 m at a factor of 0.001 gives 2500.
double display_length(double length_m, LengthUnit unit) { return length_m / DisplayUnit::factor(unit); }

double fraction_from_slider(double t, double x_display, double length_display) {
    // The negated comparison also catches a NaN length. Otherwise 1.25 of 5 gives 0.25.
    if (!(length_display > 0.0) || std::isnan(x_display)) return t;
    return std::clamp(x_display / length_display, 0.0, 1.0);
}

std::vector<ValueRow> station_rows(const MemberStationResult& station, const DisplayUnits& units) {
    std::vector<ValueRow> rows{
        {"N(x)", units::format_fixed(units.force, 3, station.n)},
        {"V(x)", units::format_fixed(units.force, 3, station.v_force)},
        {"M(x)", units::format_fixed(units.moment, 3, station.m)},
    };
    // The two displacements are printed together or not at all.
    if (station.v && station.u) {
        rows.push_back(
            {i18n::tr("member-forces-deflection"), units::format_fixed(units.displacement, 3, *station.v)});
        rows.push_back(
            {i18n::tr("member-forces-axial-disp"), units::format_fixed(units.displacement, 3, *station.u)});
    }
    return rows;
}

std::string no_results_text() { return i18n::tr("member-forces-no-results"); }

}  // namespace qv::gui::panels::member_forces
