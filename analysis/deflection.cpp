#include "analysis/deflection.hpp"

#include <algorithm>
#include <cmath>

namespace qv::analysis {

DeflectionCoefficients deflection_coefficients(const std::array<double, 6>& e, double length,
                                               bool axial_only) {
    const auto [ui, vi, ti, uj, vj, tj] = e;
    const double l = length;
    DeflectionCoefficients c;
    c.u = {ui, (uj - ui) / l};
    if (axial_only)
        c.v = {vi, (vj - vi) / l};
    else
        c.v = {vi, ti, (-3.0 * vi - 2.0 * ti * l + 3.0 * vj - tj * l) / (l * l),
               (2.0 * vi + ti * l - 2.0 * vj + tj * l) / (l * l * l)};
    return c;
}

DeflectionCurves interpolate_deflection(const std::array<double, 6>& e, double length, bool axial_only) {
    DeflectionCoefficients c = deflection_coefficients(e, length, axial_only);
    DeflectionCurves curves;
    curves.u.segments.push_back({std::move(c.u), 0.0, length});
    curves.v.segments.push_back({std::move(c.v), 0.0, length});
    return curves;
}

PiecewisePolynomial join_part_curves(std::span<const PiecewisePolynomial> parts, double length) {
    if (parts.size() == 1) return parts.front();
    PiecewisePolynomial joined;
    std::size_t count = 0;
    for (const PiecewisePolynomial& p : parts) count += p.segments.size();
    joined.segments.reserve(count);
    const double n = static_cast<double>(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const double a = static_cast<double>(k) * length / n;
        const double b = k + 1 == parts.size() ? length : static_cast<double>(k + 1) * length / n;
        const auto& segments = parts[k].segments;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            PolynomialSegment s = segments[i];
            s.start = i == 0 ? a : segments[i].start + a;
            if (i + 1 == segments.size()) {
                s.end = b;
            } else {
                const double shifted = segments[i].end + a;
                s.end = std::isnan(shifted) ? b : std::min(shifted, b);
            }
            joined.segments.push_back(std::move(s));
        }
    }
    return joined;
}

}  // namespace qv::analysis
