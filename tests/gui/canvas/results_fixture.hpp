#pragma once
// Hand-made results of the results overlay tests: members along given lines with chosen
// diagrams and displacements.

#include "analysis/results.hpp"
#include "gui/state/view_state.hpp"

namespace qv::gui::testing {

inline PiecewisePolynomial constant(double value, double length) {
    return PiecewisePolynomial::single_segment({value}, length);
}

// A member deflection from `start` along the unit `direction` with constant local u and v.
inline analysis::MemberDeflection deflection(qv::Vec2 start, qv::Vec2 direction, double length,
                                             double u = 0.0, double v = 0.0) {
    analysis::MemberDeflection d;
    d.start = start;
    d.direction = direction;
    d.length = length;
    d.u = constant(u, length);
    d.v = constant(v, length);
    return d;
}

// Member `id` with the same curve for N, V and M.
inline void add_member_result(analysis::CaseResults& r, std::uint64_t id, const analysis::MemberDeflection& d,
                              const PiecewisePolynomial& curve) {
    r.member_deflections[MemberId{id}] = d;
    r.member_diagrams[MemberId{id}] = {curve, curve, curve, d.length};
}

// Centre (2, 0), 40 px per m on a 200 × 200 canvas: (x, y) m is (20 + 40x, 100 − 40y).
inline CanvasTransform beam_view() {
    return CanvasTransform{{2.0, 0.0}, 40.0, Rect{{0.0f, 0.0f}, {200.0f, 200.0f}}};
}

}  // namespace qv::gui::testing
