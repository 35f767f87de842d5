#pragma once
// Real roots of a polynomial inside an interval, for the extreme search of member functions.

#include <span>
#include <vector>

namespace qv::roots {

// The points t in the open interval (0, L) where c0 + c1*t + ... changes sign, ascending.
// Terms negligible against S = sum |ci|*L^i (relative 1e-12) are dropped from the top; a root
// where the polynomial only touches zero (even multiplicity) is not reported, and roots within
// 1e-9*L of either end are left out. No roots when L is not positive, S is zero or not finite,
// or there are fewer than two coefficients.
std::vector<double> real_roots(std::span<const double> coefficients, double length);

// real_roots of the derivative (coefficients (i+1)*c(i+1)): the interior critical points.
std::vector<double> critical_points(std::span<const double> coefficients, double length);

}  // namespace qv::roots
