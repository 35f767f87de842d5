#pragma once
// Deflection curves built from end displacements alone and joined from the parts of a member.

#include "fem/polynomial.hpp"

#include <array>
#include <cstddef>
#include <span>

namespace qv::analysis {

struct DeflectionCurves {
    PiecewisePolynomial u;  // along member x, m
    PiecewisePolynomial v;  // along member y, m
};

// The coefficients of interpolate_deflection's two curves, constant term first, in x from the
// start.
struct DeflectionCoefficients {
    Coefficients u;
    Coefficients v;
};
DeflectionCoefficients deflection_coefficients(const std::array<double, 6>& ends, double length,
                                               bool axial_only);

// One segment over [0, L] each: u linear; v linear for an axial-only member, else the cubic
// Hermite curve through both end displacements and rotations. End displacements in member axes:
// start u, v, θ, end u, v, θ.
DeflectionCurves interpolate_deflection(const std::array<double, 6>& ends, double length, bool axial_only);
// interpolate_deflection's v written into v, whose memory serves again.
void interpolate_transverse_deflection_into(const std::array<double, 6>& ends, double length, bool axial_only,
                                            PiecewisePolynomial& v);

// The curves of n equal parts, in order from the member start, as one curve over [0, L].
PiecewisePolynomial join_part_curves(std::span<const PiecewisePolynomial> parts, double length);
// Appends part k of n to joined as join_part_curves places it there (a single part unchanged).
void append_part_curve(PiecewisePolynomial& joined, const PiecewisePolynomial& part, std::size_t k,
                       std::size_t n, double length);

}  // namespace qv::analysis
