#include "gui/state/result_extremes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qv {
namespace {

void take(double& largest, double value) {
    if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
}

void take(double& largest, const std::optional<double>& value) {
    if (value) take(largest, *value);
}

void take_extremes(double& largest, const PiecewisePolynomial& curve) {
    take(largest, curve.minimum().value);
    take(largest, curve.maximum().value);
}

}  // namespace

ResultScales result_extremes(const analysis::CaseResults& result) {
    double force = 0.0;
    double moment = 0.0;
    for (const auto& [node, reaction] : result.support_reactions) {
        take(force, reaction.fx);
        take(force, reaction.fy);
        take(moment, reaction.mz);
    }
    for (const auto& [member, diagrams] : result.member_diagrams) {
        take_extremes(force, diagrams.axial);
        take_extremes(force, diagrams.shear);
        take_extremes(moment, diagrams.moment);
    }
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
    const double length = result.member_deflections.empty() ? 0.0 : std::max(max_x - min_x, max_y - min_y);
    ResultScales scales;
    scales.force = length > 0.0 ? std::max(force, moment / length) : force;
    scales.moment = std::max(moment, force * length);
    return scales;
}

}  // namespace qv
