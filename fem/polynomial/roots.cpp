/*
 * Finds where a polynomial changes sign inside an interval by recursing through its derivatives.
 * real_roots asks critical_points for the stationary points, and critical_points calls real_roots
 * on the derivative, one degree lower, until fewer than two coefficients are left. Between
 * neighbouring stationary points the polynomial is monotonic, so a change of sign there brackets
 * one root for bisect.
 */
#include "fem/polynomial/roots.hpp"

#include "fem/polynomial.hpp"

#include <cmath>

namespace qv::roots {

namespace {

constexpr double relative_tolerance = 1e-12;
constexpr double end_margin = 1e-9;
constexpr int max_halvings = 200;

// Sign classification shared by the scan and the bisection: above 0 is +, anything else -.
bool positive(double v) { return v > 0.0; }

double bisect(std::span<const double> p, double a, double b) {
    const bool pa = positive(polynomial::evaluate(p, a));
    for (int i = 0; i < max_halvings; ++i) {
        const double mid = 0.5 * (a + b);
        // When a and b are neighbouring doubles the midpoint rounds onto one of them; no finer
        // bracket exists.
        if (mid <= a || mid >= b) return mid;
        const double pm = polynomial::evaluate(p, mid);
        if (pm == 0.0) return mid;
        if (positive(pm) != pa) {
            b = mid;
        } else {
            a = mid;
        }
    }
    return 0.5 * (a + b);
}

}  // namespace

std::vector<double> real_roots(std::span<const double> c, double length) {
    const std::size_t n = c.size();
    if (!(length > 0.0) || n < 2) return {};
    // Terms |ci|*L^i with the integer powers formed by repeated products.
    std::vector<double> terms(n);
    double power = 1.0;
    double s = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        terms[i] = std::abs(c[i]) * power;
        s += terms[i];
        power *= length;
    }
    if (!(s > 0.0) || !std::isfinite(s)) return {};
    const double tol = s * relative_tolerance;

    std::size_t m = n;
    while (m >= 2 && terms[m - 1] <= tol) --m;
    if (m < 2) return {};
    const std::span<const double> p = c.first(m);

    // With 1 - 3t + 2t² and L = 2 the critical point is 0.75. The values at 0, 0.75 and 2 are 1,
    // -0.125 and 3, so the two brackets give the roots 0.5 and 1.
    const std::vector<double> critical = critical_points(p, length);

    std::vector<double> found;
    // The last point with a sign, and the first near-zero point met since then. Plain flags
    // rather than std::optional: g++ 12 warns falsely about the latter here.
    bool has_signed = false;
    double signed_at = 0.0;
    bool signed_positive = false;
    bool has_near_zero = false;
    double near_zero = 0.0;
    auto visit = [&](double x) {
        const double v = polynomial::evaluate(p, x);
        if (std::abs(v) <= tol) {
            if (!has_near_zero) {
                has_near_zero = true;
                near_zero = x;
            }
            return;
        }
        const bool pos = positive(v);
        if (has_signed && pos != signed_positive) {
            // A near-zero point between opposite signs is itself the root, as at a triple root.
            // Between equal signs, as for (t - 1)², nothing is pushed and the flag is cleared
            // below.
            found.push_back(has_near_zero ? near_zero : bisect(p, signed_at, x));
        }
        has_signed = true;
        signed_at = x;
        signed_positive = pos;
        has_near_zero = false;
    };
    visit(0.0);
    for (double x : critical) visit(x);
    visit(length);

    std::vector<double> inside;
    const double lo = end_margin * length;
    const double hi = length - end_margin * length;
    for (double r : found) {
        if (lo < r && r < hi) inside.push_back(r);
    }
    return inside;
}

std::vector<double> critical_points(std::span<const double> c, double length) {
    if (c.size() < 2) return {};
    std::vector<double> derivative(c.size() - 1);
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        derivative[i] = static_cast<double>(i + 1) * c[i + 1];
    }
    return real_roots(derivative, length);
}

}  // namespace qv::roots
