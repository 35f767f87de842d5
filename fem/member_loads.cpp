/*
 * Turns the load pieces on one member into piecewise polynomials of the axial load, transverse
 * load and moment accumulated from its start. Piece positions are first sorted and merged into
 * breakpoints, so that each segment between neighbours has linear distributed load and takes point
 * loads at its ends. A sweep then carries the running sums across the segments. The mean axial
 * force combines that result with the element's end forces.
 */
#include "fem/member_loads.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "fem/elements/element_data.hpp"
#include "fem/recovery.hpp"

namespace qv::member_loads {
namespace {

// IEEE total order: negative zero before positive zero, NaNs at the ends by sign.
std::int64_t total_order_key(double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    // Flipping the low 63 bits of a negative value reverses its magnitude order: -0.0 gives -1,
    // just below +0.0 at 0.
    return bits < 0 ? bits ^ INT64_MAX : bits;
}

// visit(x) for the positions of a piece in order: a distribution's start and end, a point load's
// position; none for a thermal piece.
template <class Visit>
void for_each_position(const LoadPiece& piece, Visit&& visit) {
    if (const auto* d = piece.get_if<LoadPiece::Distributed>()) {
        visit(d->start);
        visit(d->end);
    } else if (const auto* f = piece.get_if<LoadPiece::PointForce>()) {
        visit(f->position);
    } else if (const auto* m = piece.get_if<LoadPiece::PointMoment>()) {
        visit(m->position);
    }
}

// Also places positions that breakpoints() dropped or merged: one beyond the member goes to the
// nearer end. A tie takes the lower index; b must not be empty.
std::size_t nearest_breakpoint(const std::vector<double>& b, double position) {
    std::size_t best = 0;
    double best_distance = std::abs(b[0] - position);
    for (std::size_t k = 1; k < b.size(); ++k) {
        const double d = std::abs(b[k] - position);
        if (d < best_distance) {
            best = k;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace

std::vector<double> breakpoints(std::span<const LoadPiece> pieces, double length) {
    const double window = length * 1e-12;
    const double upper = length * 0.999999999999;
    std::vector<double> result;
    result.reserve(2 * pieces.size() + 2);
    result.push_back(0.0);
    // The positions inside, in the list after the leading 0, sorted in place. Equal keys are
    // equal bit patterns, so the order of ties does not show; a few positions need no buffer.
    for (const LoadPiece& p : pieces)
        for_each_position(p, [&](double x) {
            // Positions within about 1e-12 of the length from either end are left out, so no
            // sliver segment forms there. A NaN fails the test and is dropped too.
            if (window < x && x < upper) result.push_back(x);
        });
    const auto before = [](double a, double b) { return total_order_key(a) < total_order_key(b); };
    if (result.size() <= 17) {
        for (std::size_t i = 2; i < result.size(); ++i)
            for (std::size_t j = i; j > 1 && before(result[j], result[j - 1]); --j)
                std::swap(result[j], result[j - 1]);
    } else {
        std::stable_sort(result.begin() + 1, result.end(), before);
    }

    std::size_t kept = 1;
    // Each position is measured against the last one kept, so a chain of close positions cannot
    // swallow a wider gap. With length 10 the window is 1e-11, and 4 and 4 + 5e-12 become one
    // breakpoint.
    for (std::size_t i = 1; i < result.size(); ++i)
        if (result[i] - result[kept - 1] > window) result[kept++] = result[i];
    result.resize(kept);
    result.push_back(length);
    return result;
}

// Sums the distributed loads that cover the probe point b, as value and slope at a. A load rising
// from 2 to 6 between 1 and 5 gives {4, 1} at a = 3.
LinearIntensity linear_intensity_at(std::span<const LoadPiece> pieces, double a, double b) {
    double c0x = 0.0, c1x = 0.0, c0y = 0.0, c1y = 0.0;
    for (const LoadPiece& p : pieces) {
        const auto* d = p.get_if<LoadPiece::Distributed>();
        // The strict test also skips a distribution of zero length, which would divide by zero.
        if (d == nullptr || !(d->start < b && b < d->end)) continue;
        const double span = d->end - d->start;
        const double slope_x = (d->qx_end - d->qx_start) / span;
        const double slope_y = (d->qy_end - d->qy_start) / span;
        c0x += d->qx_start + (a - d->start) * slope_x;
        c1x += slope_x;
        c0y += d->qy_start + (a - d->start) * slope_y;
        c1y += slope_y;
    }
    return {{c0x, c1x}, {c0y, c1y}};
}

MemberLoadIntegral integrate_loads(std::span<const LoadPiece> pieces, double length) {
    const std::vector<double> b = breakpoints(pieces, length);
    const std::size_t n = b.size();

    struct Jump {
        double x = 0.0, y = 0.0, m = 0.0;
    };
    // The jumps at the breakpoints; a few fit on the stack.
    constexpr std::size_t few = 8;
    std::array<Jump, few> near{};
    std::vector<Jump> far(n > few ? n : 0);
    const std::span<Jump> jumps = n > few ? std::span<Jump>(far) : std::span<Jump>(near.data(), n);
    MemberLoadIntegral result;
    result.axial.segments.reserve(n - 1);
    result.transverse.segments.reserve(n - 1);
    result.moment.segments.reserve(n - 1);
    for (const LoadPiece& p : pieces) {
        if (const auto* f = p.get_if<LoadPiece::PointForce>()) {
            Jump& j = jumps[nearest_breakpoint(b, f->position)];
            j.x += f->fx;
            j.y += f->fy;
        } else if (const auto* m = p.get_if<LoadPiece::PointMoment>()) {
            jumps[nearest_breakpoint(b, m->position)].m -= m->mz;
        } else if (const auto* t = p.get_if<LoadPiece::Thermal>()) {
            result.thermal_strain += t->strain;
            result.thermal_curvature += t->curvature;
        }
    }

    double axial = 0.0, shear = 0.0, moment = 0.0;
    // Jumps at a segment's start are added before its polynomials are formed, and all three use
    // the start values before the sums move to the segment's end. A uniform qy of -3 over length 4
    // ends with shear -12 and moment -24.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        axial += jumps[k].x;
        shear += jumps[k].y;
        moment += jumps[k].m;
        // Coverage is probed at the midpoint, since a load starting at b[k] fails the strict test
        // there.
        const LinearIntensity q = linear_intensity_at(pieces, b[k], (b[k] + b[k + 1]) * 0.5);
        PolynomialSegment ax{{axial, q.qx[0], q.qx[1] / 2}, b[k], b[k + 1]};
        PolynomialSegment tr{{shear, q.qy[0], q.qy[1] / 2}, b[k], b[k + 1]};
        PolynomialSegment mo{{moment, shear, q.qy[0] / 2, q.qy[1] / 6}, b[k], b[k + 1]};
        const double t = b[k + 1] - b[k];
        axial = polynomial::evaluate(ax.coefficients, t);
        shear = polynomial::evaluate(tr.coefficients, t);
        moment = polynomial::evaluate(mo.coefficients, t);
        result.axial.segments.push_back(std::move(ax));
        result.transverse.segments.push_back(std::move(tr));
        result.moment.segments.push_back(std::move(mo));
    }
    // Jumps at the far end belong to no segment and show only in these totals.
    result.total_fx = axial + jumps[n - 1].x;
    result.total_fy = shear + jumps[n - 1].y;
    result.moment_end = moment + jumps[n - 1].m;
    result.length = length;
    return result;
}

// Keeps results by length, compared by bits so that even a NaN length finds its entry. When full,
// the oldest entry goes, so use the reference before the next call, which may evict it.
const MemberLoadIntegral& UnloadedIntegrals::of(double length) {
    for (const auto& [l, in] : cache_)
        if (std::bit_cast<std::uint64_t>(l) == std::bit_cast<std::uint64_t>(length)) return in;
    if (cache_.size() == kSize) cache_.erase(cache_.begin());
    cache_.emplace_back(length, integrate_loads({}, length));
    return cache_.back().second;
}

std::expected<double, FemError> mean_axial_force(const ElementData& element,
                                                 std::span<const ElementEndForces> end_forces,
                                                 const GroupedElementLoads& loads) {
    const MemberId member = element.member();
    const auto record = std::find_if(end_forces.begin(), end_forces.end(),
                                     [&](const ElementEndForces& r) { return r.member == member; });
    if (record == end_forces.end()) return std::unexpected(FemError::NotFound{EntityRef::of(member)});
    const auto group = loads.find(member);
    const std::span<const LoadPiece> pieces =
        group == loads.end() ? std::span<const LoadPiece>{} : std::span<const LoadPiece>(group->second);
    const double l = element.length();
    const MemberLoadIntegral in = integrate_loads(pieces, l);
    // The axial force starts at the negated start end force and drops by the load accumulated so
    // far; this is its mean. A start force of -10 with qx = 2 over length 4 gives 10 - 16 / 4 = 6.
    const double n = -record->end_forces[0] - in.axial.definite_integral() / l;
    if (!std::isfinite(n))
        return std::unexpected(FemError::Element{member, ElementError::NonFiniteAxialForce{n}});
    return n;
}

// The order of pieces counts. Comparing bits makes 0.0 and -0.0 differ, while a NaN matches its
// exact copy.
bool same_bits(std::span<const LoadPiece> a, std::span<const LoadPiece> b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Has to come first: std::get below throws when the alternatives differ.
        if (a[i].detail.index() != b[i].detail.index()) return false;
        const bool same = std::visit(
            [&](const auto& x) {
                using K = std::decay_t<decltype(x)>;
                using Bits = std::array<std::uint64_t, sizeof(K) / sizeof(std::uint64_t)>;
                return std::bit_cast<Bits>(x) == std::bit_cast<Bits>(std::get<K>(b[i].detail));
            },
            a[i].detail);
        if (!same) return false;
    }
    return true;
}

}  // namespace qv::member_loads
