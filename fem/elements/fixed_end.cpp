// Fixed-end forces of frame elements by the flexibility method, and the end displacements
// of released degrees of freedom.

#include <cmath>

#include "fem/elements/frame.hpp"
#include "fem/member_loads.hpp"

namespace qv {
namespace {

// Entry q of the result belongs to indices[q], the order in which the condensed solve numbers its
// unknowns.
std::vector<double> gather(const Vector6& v, const std::vector<std::size_t>& indices) {
    std::vector<double> out;
    out.reserve(indices.size());
    for (std::size_t i : indices) out.push_back(v[i]);
    return out;
}

// PiecewisePolynomial::definite_integral, and the definite integral of integral(0.0), without
// building the integrated polynomials: the same operations in the same order, so the same bits.
// These run for every loaded element of every case.
constexpr std::size_t kMaxTerms = 8;

// Two integrations lengthen a segment from n to n + 2 coefficients, so at most 6 may go in; this
// bound keeps the fixed buffers below from overrunning.
bool fits(const PiecewisePolynomial& p) {
    for (const PolynomialSegment& s : p.segments)
        if (s.coefficients.size() + 2 > kMaxTerms) return false;
    return true;
}

// a = antiderivative of c with the constant k (count + 1 terms), and its value at t.
double integrate_segment(const double* c, std::size_t count, double k, double t, double* a) {
    a[0] = k;
    for (std::size_t i = 0; i < count; ++i) a[i + 1] = c[i] / static_cast<double>(i + 1);
    double v = 0.0;
    // Horner's scheme from the highest power down: c = {2, 6}, k = 1, t = 2 gives a = {1, 2, 3}
    // and the value 17.
    for (std::size_t i = count + 1; i-- > 0;) v = v * t + a[i];
    return v;
}

// Each segment has its own coordinate starting at 0, so k carries the integral reached so far into
// the next one: constant 2 over lengths 1 and 3 gives 2, then 8.
double definite_integral(const PiecewisePolynomial& p) {
    if (p.segments.empty() || !fits(p)) return p.definite_integral();
    double a[kMaxTerms];
    double k = 0.0;
    for (const PolynomialSegment& s : p.segments)
        k = integrate_segment(s.coefficients.data(), s.coefficients.size(), k, s.end - s.start, a);
    return k;
}

double double_integral(const PiecewisePolynomial& p) {
    if (p.segments.empty() || !fits(p)) return p.integral(0.0).definite_integral();
    double a[kMaxTerms], b[kMaxTerms];
    double k1 = 0.0, k2 = 0.0;
    for (const PolynomialSegment& s : p.segments) {
        const double t = s.end - s.start;
        const std::size_t n = s.coefficients.size();
        k1 = integrate_segment(s.coefficients.data(), n, k1, t, a);
        // The first antiderivative, n + 1 terms in a, is the integrand here, so this must follow
        // the call that fills a. Constant 1 over two segments of length 2 gives k2 = 2, then 8.
        k2 = integrate_segment(a, n + 1, k2, t, b);
    }
    return k2;
}

}  // namespace

Vector6 FrameElement::fixed_end_forces(const MemberLoadIntegral& loads) const {
    const double l = length;
    const double s = shear_flexibility;
    const double i_n = definite_integral(loads.axial);
    const double i_v = definite_integral(loads.transverse);
    const double i_m = definite_integral(loads.moment);
    const double ii_m = double_integral(loads.moment);

    // Start forces that close the gaps of the cantilever released at the start.
    const double n1 = ea * loads.thermal_strain - i_n / l;
    // Thermal curvature is absent because, being constant, it causes equal and opposite end
    // moments and no shear. With transverse = qx and moment = qx²/2, i_m = ql³/6 and ii_m =
    // ql⁴/24, so v1 = −ql/2 and m1 = −ql²/12.
    const double v1 = -(s * i_v + l * i_m * 0.5 - ii_m) / (l * s + l * l * l / 12.0);
    const double m1 = ei * loads.thermal_curvature + i_m / l + l * v1 * 0.5;
    // The end forces follow from equilibrium with the load totals, so a change to the start forces
    // carries over to them.
    Vector6 f{n1, v1, m1, -n1 - loads.total_fx, -v1 - loads.total_fy, l * v1 - m1 + loads.moment_end};

    const Vector6& u0 = initial_displacements;
    const bool has_initial = u0 != Vector6{};
    // Adds the geometric stiffness under axial_force times the initial displacements. Only the
    // transverse and rotation rows change, and equal v at both ends with zero rotations adds
    // nothing.
    if (axial_force != 0.0 && has_initial) {
        const FrameGeometricTerms g = frame_geometric_terms(l, s, axial_force);
        const double v_a = u0[1], t_a = u0[2], v_b = u0[4], t_b = u0[5];
        f[1] += g.vv * v_a + g.vt * t_a - g.vv * v_b + g.vt * t_b;
        f[2] += g.vt * v_a + g.tt * t_a - g.vt * v_b + g.tt_far * t_b;
        f[4] += -g.vv * v_a - g.vt * t_a + g.vv * v_b - g.vt * t_b;
        f[5] += g.vt * v_a + g.tt_far * t_a - g.vt * v_b + g.tt * t_b;
    }
    return f;
}

// Computes f_k − K_kr · K_rr⁻¹ · f_r; released entries stay 0. Under uniform load without shear
// flexibility or axial force, releasing the start rotation raises the end moment from ql²/12 to
// ql²/8.
Vector6 FrameElement::condensed_fixed_end_forces(const MemberLoadIntegral& loads) const {
    const Vector6 f = fixed_end_forces(loads);
    const auto c = condensation();
    if (!c || !c->has_value()) return f;
    const Condensation& cond = **c;
    const DenseMatrix kkr = cond.submatrix(cond.kept, cond.released);
    const std::vector<double> y = cond.solve_released(gather(f, cond.released));
    Vector6 out{};
    for (std::size_t a = 0; a < cond.kept.size(); ++a) {
        double s = 0.0;
        for (std::size_t q = 0; q < y.size(); ++q) s += kkr(a, q) * y[q];
        out[cond.kept[a]] = f[cond.kept[a]] - s;
    }
    return out;
}

// Rotates the global displacements into local axes, then replaces the released entries by those
// that make the released end forces vanish: K_rr · u_r = −(K_rk · u_k + f_r).
Vector6 FrameElement::local_end_displacements(const Vector6& ug, const MemberLoadIntegral& loads) const {
    Vector6 u{cos * ug[0] + sin * ug[1], cos * ug[1] - sin * ug[0], ug[2],
              cos * ug[3] + sin * ug[4], cos * ug[4] - sin * ug[3], ug[5]};
    const auto c = condensation();
    if (!c || !c->has_value()) return u;
    const Condensation& cond = **c;
    // The uncondensed forces are needed here, since the condensed ones are 0 at exactly the
    // released entries read below.
    const Vector6 f = fixed_end_forces(loads);
    const DenseMatrix krk = cond.submatrix(cond.released, cond.kept);
    std::vector<double> y(cond.released.size());
    for (std::size_t q = 0; q < y.size(); ++q) {
        double s = 0.0;
        // Only kept entries are read, so whatever ug holds for a released direction has no
        // influence.
        for (std::size_t a = 0; a < cond.kept.size(); ++a) s += krk(q, a) * u[cond.kept[a]];
        y[q] = s + f[cond.released[q]];
    }
    const std::vector<double> x = cond.solve_released(std::move(y));
    for (std::size_t q = 0; q < x.size(); ++q) u[cond.released[q]] = -x[q];
    return u;
}

}  // namespace qv
