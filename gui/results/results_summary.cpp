/*
 * Condenses one result into the finished texts of the Summary view. Both build functions end in
 * the same code: a bare result is first wrapped in a temporary digest. Member extremes, the
 * deflection peak and the scales are read from the digest, the rest from the result itself. The
 * public search functions need no digest, and governing_extreme has to choose the same winner as
 * governing_member_extreme, so their comparison rules must change together.
 */
#include "gui/results/results_summary.hpp"

#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/state/result_extremes.hpp"

#include <bit>
#include <cmath>
#include <limits>

namespace qv::results_summary {
namespace {

constexpr std::string_view kEnDash = "\u2013";
// A fraction of the result's scale, not an absolute limit: with a scale of 5000, a value up to
// 0.000005 counts as zero.
constexpr double kNegligible = 1e-9;

// Gives any two doubles a fixed order as integers: -0.0 becomes -1, below the 0 of +0.0, and a NaN
// with a clear sign bit lies above infinity.
std::int64_t total_order_key(double value) {
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

// The reference points into the given diagrams and is valid only as long as they are. M leaves the
// switch for the last return, so each path returns a curve.
const PiecewisePolynomial& curve_of(const analysis::MemberDiagrams& diagrams, Diagram diagram) {
    switch (diagram) {
        case Diagram::N: return diagrams.axial;
        case Diagram::V: return diagrams.shear;
        case Diagram::M: break;
    }
    return diagrams.moment;
}

std::string analysis_line(const analysis::CaseResults& result) {
    if (!result.second_order) return i18n::tr("results-first-order");
    const analysis::SecondOrderSummary& s = *result.second_order;
    return i18n::tr_args("results-second-order",
                         {{"iterations", s.iterations},
                          {"parts", s.parts_per_member},
                          {"residual", text::exponent_fixed(s.residual, 1)},
                          {"change", text::exponent_fixed(s.displacement_change, 1)}});
}

gui::DiagramCurve curve_kind(Diagram diagram) {
    switch (diagram) {
        case Diagram::N: return gui::DiagramCurve::Axial;
        case Diagram::V: return gui::DiagramCurve::Shear;
        case Diagram::M: break;
    }
    return gui::DiagramCurve::Moment;
}

// governing_member_extreme over the digest's extremes.
std::optional<LocatedExtreme> governing_extreme(gui::ResultDigest& digest, Diagram diagram) {
    std::optional<LocatedExtreme> best;
    const std::vector<DiagramExtremes>& extremes = digest.extremes(curve_kind(diagram));
    std::size_t index = 0;
    for (const auto& [id, diagrams] : digest.result().member_diagrams) {
        // The extremes carry no member id; they are matched to the members by position in the
        // map's iteration order. The index must therefore advance once for each member, whether or
        // not its points are used.
        const DiagramExtremes& e = extremes[index++];
        for (const PolynomialPoint point : {e.min, e.max}) {
            if (std::isfinite(point.value) && (!best || std::fabs(point.value) > std::fabs(best->value)))
                best = LocatedExtreme{id, point.x, point.value};
        }
    }
    return best;
}

std::string member_row(gui::ResultDigest& digest, Diagram diagram, double scale, const DisplayUnits& units) {
    const std::optional<LocatedExtreme> extreme = governing_extreme(digest, diagram);
    if (!extreme) return std::string(kEnDash);
    // The negated comparison also catches a scale of zero with a value of zero, and a NaN scale,
    // for which a plain "less or equal" would be false.
    if (!(std::fabs(extreme->value) > kNegligible * scale)) return "≈ 0";
    // The value was chosen by absolute size but is passed on with its sign.
    const std::string value = diagram == Diagram::M ? units::format_fixed(units.moment, 2, extreme->value)
                                                    : units::format_fixed(units.force, 2, extreme->value);
    return member_place_text(value, extreme->member, extreme->x, units.length);
}

// Both coordinates share one unit, written once after the bracket: x = 1.5 and y = 0 in metres
// give "(1.500, 0.000) m".
std::string point_text(Vec2 point, LengthUnit length) {
    const double factor = DisplayUnit::factor(length);
    std::string out = "(";
    out += text::fixed(point.x / factor, 3);
    out += ", ";
    out += text::fixed(point.y / factor, 3);
    out += ") ";
    out += DisplayUnit::label(length);
    return out;
}

// Residuals get six decimals and the ratios an exponent, because numbers this close to zero would
// vanish at the two or three decimals of the rows above. The revision is the one stored in the
// result.
std::string equilibrium_line(const analysis::CaseResults& result, const DisplayUnits& units) {
    const analysis::EquilibriumCheck& check = result.equilibrium;
    return i18n::tr_args("results-equilibrium",
                         {{"fx", units::format_fixed(units.force, 6, check.residual_force.x)},
                          {"fy", units::format_fixed(units.force, 6, check.residual_force.y)},
                          {"mz", units::format_fixed(units.moment, 6, check.residual_moment)},
                          {"point", point_text(check.reference_point, units.length)},
                          {"force", text::exponent_fixed(check.relative_force, 1)},
                          {"moment", text::exponent_fixed(check.relative_moment, 1)},
                          {"algebraic", text::exponent_fixed(check.algebraic_residual, 1)},
                          {"tolerance", text::exponent_fixed(check.tolerance, 0)},
                          {"revision", std::to_string(result.model_revision)}});
}

}  // namespace

std::optional<NodalMaximum> largest_nodal_displacement(const analysis::CaseResults& result) {
    std::optional<NodalMaximum> best;
    for (const auto& [id, d] : result.node_displacements) {
        const double magnitude = std::hypot(d.ux.value_or(0.0), d.uy.value_or(0.0));
        // With >= a later node replaces an equal earlier one: of two nodes that both move 0.005,
        // the second is reported. The integer keys keep the comparison defined for NaN, where >=
        // on doubles would be false.
        if (!best || total_order_key(magnitude) >= total_order_key(best->magnitude))
            best = NodalMaximum{id, magnitude};
    }
    return best;
}

std::optional<LocatedExtreme> largest_member_deflection(const analysis::CaseResults& result) {
    std::optional<LocatedExtreme> best;
    for (const auto& [id, deflection] : result.member_deflections) {
        // Only the sampled stations compete, so a peak that lies between two of them is not seen.
        for (const analysis::DeflectionStation& station : deflection.sample(32)) {
            const double magnitude = std::hypot(station.displacement.x, station.displacement.y);
            if (std::isfinite(magnitude) && (!best || magnitude > best->value))
                best = LocatedExtreme{id, station.x, magnitude};
        }
    }
    return best;
}

std::optional<LocatedExtreme> governing_member_extreme(const analysis::CaseResults& result, Diagram diagram) {
    std::optional<LocatedExtreme> best;
    for (const auto& [id, diagrams] : result.member_diagrams) {
        const PiecewisePolynomial& curve = curve_of(diagrams, diagram);
        // The largest absolute value of a curve lies at its minimum or its maximum, so two
        // candidates per member are enough.
        for (const PolynomialPoint point : {curve.minimum(), curve.maximum()}) {
            // A tie keeps the first candidate: with a minimum of -5 and a maximum of 5, -5 is
            // reported. Values that are not finite are skipped, since a NaN held as best would win
            // against each later value.
            if (std::isfinite(point.value) && (!best || std::fabs(point.value) > std::fabs(best->value)))
                best = LocatedExtreme{id, point.x, point.value};
        }
    }
    return best;
}

// The value arrives already formatted, so one sentence serves forces, moments and deflections
// alike.
std::string member_place_text(const std::string& value, MemberId member, double x, LengthUnit length) {
    return i18n::tr_args(
        "results-in-member",
        {{"value", value}, {"member", to_string(member)}, {"x", units::format_fixed(length, 3, x)}});
}

SummaryView build(const analysis::CaseResults& result, const DisplayUnits& units) {
    // The digest lives only for this call; the returned view owns its strings and does not refer
    // to it.
    gui::ResultDigest digest(result);
    return build(digest, units);
}

SummaryView build(gui::ResultDigest& digest, const DisplayUnits& units) {
    const analysis::CaseResults& result = digest.result();
    SummaryView view;
    view.analysis_line = analysis_line(result);

    // The rows have fixed positions, and the view draws them in this order.
    view.maxima[0].label = i18n::tr("results-max-nodal-displacement");
    if (const auto nodal = largest_nodal_displacement(result))
        view.maxima[0].value = i18n::tr_args(
            "results-at-node", {{"value", units::format_fixed(units.displacement, 3, nodal->magnitude)},
                                {"node", to_string(nodal->node)}});
    else
        view.maxima[0].value = kEnDash;

    view.maxima[1].label = i18n::tr("results-max-member-deflection");
    // The other fields of the peak are used only when it was found; otherwise the row shows a
    // dash.
    if (const gui::DeflectionPeak& deflection = digest.deflection().hypot; deflection.found)
        view.maxima[1].value =
            member_place_text(units::format_fixed(units.displacement, 3, deflection.magnitude),
                              deflection.member, deflection.x, units.length);
    else
        view.maxima[1].value = kEnDash;

    // N and V share the force scale, so a small shear beside a large axial force is shown as about
    // zero: at a force scale of 1000000 the limit is 0.001.
    const ResultScales scales = digest.scales();
    view.maxima[2] = {i18n::tr_args("results-max-abs", {{"quantity", "N"}}),
                      member_row(digest, Diagram::N, scales.force, units)};
    view.maxima[3] = {i18n::tr_args("results-max-abs", {{"quantity", "V"}}),
                      member_row(digest, Diagram::V, scales.force, units)};
    view.maxima[4] = {i18n::tr_args("results-max-abs", {{"quantity", "M"}}),
                      member_row(digest, Diagram::M, scales.moment, units)};

    view.equilibrium_line = equilibrium_line(result, units);
    return view;
}

}  // namespace qv::results_summary
