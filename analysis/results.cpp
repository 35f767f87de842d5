#include "analysis/results.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::analysis {

EntityRef AnalysisTarget::entity() const {
    return {kind == Kind::LoadCase ? EntityKind::LoadCase : EntityKind::LoadCombination, id};
}

std::string AnalysisTarget::display() const {
    return (kind == Kind::LoadCase ? "load case " : "load combination ") + std::to_string(id);
}

bool EquilibriumCheck::passed() const {
    auto within = [&](double v) { return std::isfinite(v) && v <= tolerance; };
    return within(relative_force) && within(relative_moment) && within(algebraic_residual);
}

std::pair<double, double> MemberDeflection::local_displacement_at(double x) const {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double at = std::isnan(x) ? x : std::clamp(x, 0.0, length);
    return {u.value_at(at).value_or(kNaN), v.value_at(at).value_or(kNaN)};
}

Vec2 MemberDeflection::global_displacement_at(double x) const {
    const auto [lu, lv] = local_displacement_at(x);
    const double c = direction.x;
    const double s = direction.y;
    return {lu * c - lv * s, lu * s + lv * c};
}

std::vector<DeflectionStation> MemberDeflection::sample(std::uint32_t n) const {
    const std::uint32_t parts = n == 0 ? 1 : n;
    std::vector<DeflectionStation> stations;
    stations.reserve(std::size_t{parts} + 1);
    for (std::uint32_t i = 0; i <= parts; ++i) {
        const double x = station(i, parts);
        stations.push_back(
            {{start.x + x * direction.x, start.y + x * direction.y}, global_displacement_at(x), x});
    }
    return stations;
}

}  // namespace qv::analysis
