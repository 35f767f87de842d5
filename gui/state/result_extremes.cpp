/*
 * Finds one reference force and one reference moment for a result from its reactions and member
 * diagrams, then relates the two through the size of the structure. Both result_extremes overloads
 * collect raw maxima and finish in scales_of; one searches the curves itself, the other takes
 * extremes already worked out.
 */
#include "gui/state/result_extremes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qv {
namespace {

void take(double& largest, double value) {
    // Keeps the largest absolute value, so -7 after 5 gives 7. NaN and infinities are skipped, as
    // one of them would spoil the scale.
    if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
}

void take(double& largest, const std::optional<double>& value) {
    if (value) take(largest, *value);
}

void take_extremes(double& largest, const PiecewisePolynomial& curve) {
    const auto [low, high] = curve.min_max();
    take(largest, low.value);
    take(largest, high.value);
}

void take_extremes(double& largest, const std::vector<DiagramExtremes>& extremes) {
    for (const DiagramExtremes& e : extremes) {
        take(largest, e.min.value);
        take(largest, e.max.value);
    }
}

void take_reactions(double& force, double& moment, const analysis::CaseResults& result) {
    for (const auto& [node, reaction] : result.support_reactions) {
        take(force, reaction.fx);
        take(force, reaction.fy);
        take(moment, reaction.mz);
    }
}

ResultScales scales_of(const analysis::CaseResults& result, double force, double moment) {
    // The bounds start inverted at infinity so that the first point replaces them.
    double min_x = std::numeric_limits<double>::infinity(), max_x = -min_x;
    double min_y = min_x, max_y = -min_x;
    for (const auto& [member, deflection] : result.member_deflections) {
        const Vec2 a = deflection.start;
        const Vec2 b{a.x + deflection.length * deflection.direction.x,
                     a.y + deflection.length * deflection.direction.y};
        for (const Vec2 p : {a, b}) {
            min_x = std::min(min_x, p.x);
            max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y);
            max_y = std::max(max_y, p.y);
        }
    }
    // The longer side of the box around the member ends. Without deflection records the bounds are
    // still infinite, so the length is set to 0 instead.
    const double length = result.member_deflections.empty() ? 0.0 : std::max(max_x - min_x, max_y - min_y);
    ResultScales scales;
    // Each scale is raised to what the other amounts to over the length: force 10, moment 200 and
    // length 4 give a force of max(10, 50) = 50 and a moment of max(200, 40) = 200. A zero length
    // skips the division.
    scales.force = length > 0.0 ? std::max(force, moment / length) : force;
    scales.moment = std::max(moment, force * length);
    return scales;
}

}  // namespace

ResultScales result_extremes(const analysis::CaseResults& result) {
    double force = 0.0;
    double moment = 0.0;
    take_reactions(force, moment, result);
    for (const auto& [member, diagrams] : result.member_diagrams) {
        take_extremes(force, diagrams.axial);
        take_extremes(force, diagrams.shear);
        take_extremes(moment, diagrams.moment);
    }
    return scales_of(result, force, moment);
}

// The three lists must come from this same result, since the reactions and the length are still
// read from it.
ResultScales result_extremes(const analysis::CaseResults& result, const std::vector<DiagramExtremes>& axial,
                             const std::vector<DiagramExtremes>& shear,
                             const std::vector<DiagramExtremes>& moment) {
    double force = 0.0;
    double largest_moment = 0.0;
    take_reactions(force, largest_moment, result);
    take_extremes(force, axial);
    take_extremes(force, shear);
    take_extremes(largest_moment, moment);
    return scales_of(result, force, largest_moment);
}

}  // namespace qv
