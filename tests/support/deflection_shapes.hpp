#pragma once
// Member deflections whose curves take every shape the station lookups tell apart: one segment
// over the whole member, several segments, a segment starting or ending inside the member, no
// segment, and a NaN length (header only: its users link the analysis library).

#include "analysis/results.hpp"

#include <initializer_list>
#include <limits>
#include <vector>

namespace qv::testing {

struct DeflectionShape {
    const char* name;
    analysis::MemberDeflection deflection;
};

inline std::vector<DeflectionShape> deflection_shapes() {
    const auto curve = [](std::initializer_list<PolynomialSegment> segments) {
        PiecewisePolynomial p;
        for (const PolynomialSegment& s : segments) p.segments.push_back(s);
        return p;
    };
    const auto shape = [](const char* name, PiecewisePolynomial u, PiecewisePolynomial v, double length) {
        analysis::MemberDeflection d;
        d.u = std::move(u);
        d.v = std::move(v);
        d.length = length;
        d.direction = {0.6, 0.8};
        return DeflectionShape{name, std::move(d)};
    };
    const PolynomialSegment cubic{{1e-3, -2.5e-4, 3.1e-5, -1.7e-6}, 0.0, 4.0};
    return {
        shape("cubics over the member", curve({cubic}), curve({{{0.0, 7e-4, -1e-4}, 0.0, 4.0}}), 4.0),
        shape("two segments", curve({cubic}),
              curve({{{0.0, 1e-3}, 0.0, 1.5}, {{1.5e-3, -2e-4, 1e-5}, 1.5, 4.0}}), 4.0),
        shape("a segment from inside", curve({cubic}), curve({{{2e-3, 1e-4}, 0.5, 4.0}}), 4.0),
        shape("a segment ending inside", curve({{{1e-3, 1e-4}, 0.0, 3.9}}), curve({cubic}), 4.0),
        shape("no segment", PiecewisePolynomial{}, curve({cubic}), 4.0),
        shape("a NaN length", curve({cubic}), curve({cubic}), std::numeric_limits<double>::quiet_NaN()),
    };
}

}  // namespace qv::testing
