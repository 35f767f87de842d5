/*
 * Turns a solved member's displacement curves into global displacements at points along it, and
 * names and judges the results they belong to. A lookup evaluates both curves in member axes
 * first, then rotates the pair by the member's direction. sample() makes one StationDisplacements
 * for the whole walk, whose constructor settles whether each curve can be evaluated directly; if
 * either cannot, at() falls back to the record's clamped lookup.
 */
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
    // The finiteness test matters for minus infinity, which would satisfy the comparison; NaN
    // fails either way.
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
    // With direction (0, 1), the local pair (2, 1) becomes (-1, 2).
    return {lu * c - lv * s, lu * s + lv * c};
}

std::vector<DeflectionStation> MemberDeflection::sample(std::uint32_t n) const {
    const std::uint32_t parts = n == 0 ? 1 : n;
    const StationDisplacements displacements(*this);
    std::vector<DeflectionStation> stations;
    stations.reserve(std::size_t{parts} + 1);
    for (std::uint32_t i = 0; i <= parts; ++i) {
        const double x = station(i, parts);
        stations.push_back({{start.x + x * direction.x, start.y + x * direction.y}, displacements.at(x), x});
    }
    return stations;
}

namespace {

// The curve's one segment when it spans exactly [0, length] of a finite length.
const PolynomialSegment* whole_member(const PiecewisePolynomial& curve, double length) {
    if (curve.segments.size() != 1 || !std::isfinite(length)) return nullptr;
    const PolynomialSegment& s = curve.segments.front();
    return s.start == 0.0 && s.end == length ? &s : nullptr;
}

}  // namespace

StationDisplacements::StationDisplacements(const MemberDeflection& deflection)
    : deflection_(&deflection),
      u_(whole_member(deflection.u, deflection.length)),
      v_(whole_member(deflection.v, deflection.length)) {}

Vec2 StationDisplacements::at(double x) const {
    // Written as a negated range test so that a NaN x also takes the record's lookup, as does an x
    // outside the member, which is clamped there.
    if (!u_ || !v_ || !(x >= 0.0 && x <= deflection_->length)) return deflection_->global_displacement_at(x);
    const double lu = u_->value(x);
    const double lv = v_->value(x);
    const double c = deflection_->direction.x;
    const double s = deflection_->direction.y;
    return {lu * c - lv * s, lu * s + lv * c};
}

}  // namespace qv::analysis
