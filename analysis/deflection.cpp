/*
 * Turns the end displacements of a member into curves along and across it, and joins the curves of
 * equal parts into one. deflection_coefficients does the arithmetic for both interpolate
 * functions, which wrap its result in a single segment over [0, length]. join_part_curves reserves
 * the room and hands the parts in order to append_part_curve, which shifts each to its place.
 */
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
    // The cubic meets v and θ at both ends: with l = 2, vj = 1 and the rest 0 it is 0.75x² −
    // 0.25x³, so v(2) = 3 − 2 = 1 with slope 3 − 3 = 0.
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

void interpolate_transverse_deflection_into(const std::array<double, 6>& e, double length, bool axial_only,
                                            PiecewisePolynomial& v) {
    v.segments.resize(1);
    PolynomialSegment& s = v.segments.front();
    s.coefficients = deflection_coefficients(e, length, axial_only).v;
    s.start = 0.0;
    s.end = length;
}

PiecewisePolynomial join_part_curves(std::span<const PiecewisePolynomial> parts, double length) {
    if (parts.size() == 1) return parts.front();
    PiecewisePolynomial joined;
    std::size_t count = 0;
    for (const PiecewisePolynomial& p : parts) count += p.segments.size();
    joined.segments.reserve(count);
    for (std::size_t k = 0; k < parts.size(); ++k)
        append_part_curve(joined, parts[k], k, parts.size(), length);
    return joined;
}

void append_part_curve(PiecewisePolynomial& joined, const PiecewisePolynomial& part, std::size_t k,
                       std::size_t n, double length) {
    const auto& segments = part.segments;
    if (n == 1) {
        joined.segments.insert(joined.segments.end(), segments.begin(), segments.end());
        return;
    }
    const double count = static_cast<double>(n);
    // With length 6 and n = 3, part 1 covers [2, 4]. The last part ends at length itself, free of
    // rounding.
    const double a = static_cast<double>(k) * length / count;
    const double b = k + 1 == n ? length : static_cast<double>(k + 1) * length / count;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        PolynomialSegment s = segments[i];
        s.start = i == 0 ? a : segments[i].start + a;
        if (i + 1 == segments.size()) {
            s.end = b;
        } else {
            const double shifted = segments[i].end + a;
            // std::min would let a NaN through, so b replaces it here.
            s.end = std::isnan(shifted) ? b : std::min(shifted, b);
        }
        joined.segments.push_back(std::move(s));
    }
}

}  // namespace qv::analysis
