/*
 * Does the arithmetic of piecewise polynomials and manages the storage of their segments.
 * Coefficients are local to a segment's start, so anything that spans segments first converts
 * between that local coordinate and the member coordinate. Combining two functions cuts both at
 * their merged breakpoints, re-expands each operand about every new start and adds coefficients;
 * the extremes come from comparing segment ends with the points found by roots::critical_points.
 * derivative and add_scaled wrap their _into forms, which write into the caller's object and can
 * reuse its memory. Growth of the segment storage goes through Segments::reserve, on which resize,
 * append and insert rely.
 */
#include "fem/polynomial.hpp"

#include "fem/polynomial/roots.hpp"

#include "core/assert.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace qv {

namespace polynomial {

// For example [6, 4] with constant 1 gives [1, 6, 2], that is 1 + 6t + 2t².
std::vector<double> antiderivative(std::span<const double> coefficients, double constant) {
    std::vector<double> out;
    out.reserve(coefficients.size() + 1);
    out.push_back(constant);
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        out.push_back(coefficients[i] / static_cast<double>(i + 1));
    }
    return out;
}

}  // namespace polynomial

namespace {

// Both the result for a function without segments and the mark for "nothing found yet" in the
// searches for extremes.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// IEEE 754 totalOrder key: negative values reversed below positive ones, -0 before +0.
std::int64_t total_order_key(double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    // The arithmetic shift yields all ones for a negative value, and the logical shift then clears
    // the top bit, so the XOR flips everything but the sign. −0 thus gets key −1, just below the 0
    // of +0; non-negative values keep their bits.
    return bits ^ static_cast<std::int64_t>(static_cast<std::uint64_t>(bits >> 63) >> 1);
}

// Better must be a strict comparison, so that the first of equal values stays.
template <class Better>
PolynomialPoint extreme(const Segments& segments, Better better) {
    PolynomialPoint best{nan, nan};
    auto consider = [&](const PolynomialSegment& s, double x) {
        const double v = s.value(x);
        // A NaN best gives way to whatever comes next, while a NaN candidate never beats a number,
        // so NaN values count only when there is nothing else.
        if (std::isnan(best.value) || better(v, best.value)) best = {x, v};
    };
    for (const PolynomialSegment& s : segments) {
        consider(s, s.start);
        consider(s, s.end);
        // Critical points come in the segment's local coordinate, hence the added start.
        for (double t : roots::critical_points(s.coefficients, s.end - s.start)) consider(s, s.start + t);
    }
    return best;
}

// PiecewisePolynomial::expanded_at of the segments into c, without a vector.
void expand_into(const Segments& segments, double probe, double x0, Coefficients& c) {
    // Stays empty when no segment contains the probe; add_scaled_into reads that as zero.
    c.clear();
    for (const PolynomialSegment& s : segments) {
        // Both ends count, so at a joint the earlier segment is taken, unlike in value_at.
        if (!(s.start <= probe && probe <= s.end)) continue;
        c = s.coefficients;
        const double delta = x0 - s.start;
        if (!(delta == 0.0)) {
            // Taylor shift by repeated synthetic division: p(t) in powers of (t - delta).
            const std::size_t n = c.size();
            for (std::size_t j = 0; j < n; ++j) {
                // k must descend, since each step uses the c[k] just updated. With [1, 2, 3] and
                // delta 2, the pass j = 0 gives [17, 8, 3] and j = 1 gives [17, 14, 3]: the value,
                // the slope and half the second derivative at t = 2.
                for (std::size_t k = n - 1; k > j; --k) c[k - 1] += c[k] * delta;
            }
        }
        return;
    }
}

}  // namespace

// Never shrinks. Capacity is at least 1, so a block is allocated only for two or more segments,
// and the allocation comes before any change to the container.
void Segments::reserve(std::size_t n) {
    if (n <= capacity()) return;
    auto* grown = static_cast<PolynomialSegment*>(::operator new(n * sizeof(PolynomialSegment)));
    PolynomialSegment* old = data();
    for (std::size_t i = 0; i < size_; ++i) {
        ::new (static_cast<void*>(grown + i)) PolynomialSegment(std::move(old[i]));
        old[i].~PolynomialSegment();
    }
    // With heap_ null the old segment sat in the inline slot; the loop has already ended its
    // lifetime and there is no block to free.
    if (heap_ != nullptr) ::operator delete(heap_);
    heap_ = grown;
    capacity_ = n;
}

// Segments that remain keep their coefficients and the memory behind them, which derivative_into
// reuses.
void Segments::resize(std::size_t n) {
    if (n == 0) return clear();
    if (size_ > n) {
        // Only a heap block holds more than one.
        std::destroy(heap_ + n, heap_ + size_);
        size_ = n;
    }
    reserve(n);
    while (size_ < n) ::new (static_cast<void*>(data() + size_++)) PolynomialSegment();
}

// Appends the copies, then rotates them into place: C put at index 2 of [A, B, D] goes through [A,
// B, D, C] to [A, B, C, D]. The position is kept as an index because append may move the storage
// and invalidate pos.
Segments::iterator Segments::insert(const_iterator pos, const_iterator first, const_iterator last) {
    const auto at = static_cast<std::size_t>(pos - begin());
    const std::size_t before = size_;
    append(first, last);
    std::rotate(begin() + at, begin() + before, end());
    return begin() + at;
}

// The source must lie outside this container, as reserve may move the segments it would be read
// from.
void Segments::append(const PolynomialSegment* first, const PolynomialSegment* last) {
    reserve(size_ + static_cast<std::size_t>(last - first));
    for (; first != last; ++first) ::new (static_cast<void*>(data() + size_++)) PolynomialSegment(*first);
}

PiecewisePolynomial PiecewisePolynomial::single_segment(std::vector<double> coefficients, double length) {
    return PiecewisePolynomial{{PolynomialSegment{std::move(coefficients), 0.0, length}}};
}

std::optional<double> PiecewisePolynomial::value_at(double x) const {
    if (segments.empty()) return std::nullopt;
    const PolynomialSegment& last = segments.back();
    // Tested ahead of the scan, whose half-open intervals would reject the final end.
    if (x == last.end) return last.value(x);
    for (const PolynomialSegment& s : segments) {
        if (s.start <= x && x < s.end) return s.value(x);
    }
    return std::nullopt;
}

double PiecewisePolynomial::start_value() const {
    if (segments.empty()) return nan;
    const PolynomialSegment& s = segments.front();
    return s.value(s.start);
}

double PiecewisePolynomial::end_value() const {
    if (segments.empty()) return nan;
    const PolynomialSegment& s = segments.back();
    return s.value(s.end);
}

PiecewisePolynomial PiecewisePolynomial::derivative() const {
    PiecewisePolynomial out;
    derivative_into(out);
    return out;
}

void PiecewisePolynomial::derivative_into(PiecewisePolynomial& out) const {
    // Writing in place would shorten the coefficients while they are still being read.
    QV_ASSERT(&out != this, "a derivative into another polynomial");
    out.segments.resize(segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const PolynomialSegment& s = segments[k];
        PolynomialSegment& o = out.segments[k];
        Coefficients& d = o.coefficients;
        if (s.coefficients.size() < 2) {
            d.resize(1);
            d[0] = 0.0;
        } else {
            d.resize(s.coefficients.size() - 1);
            for (std::size_t i = 0; i < d.size(); ++i) {
                // For example [5, 3, 2] becomes [3, 4].
                d[i] = static_cast<double>(i + 1) * s.coefficients[i + 1];
            }
        }
        o.start = s.start;
        o.end = s.end;
    }
}

// k carries the value reached so far into the next segment's constant term, unchanged over a gap.
// With initial 1, [2] on [0, 3] and [4] on [3, 5] become [1, 2] and [7, 4], ending at 15.
PiecewisePolynomial PiecewisePolynomial::integral(double initial) const {
    PiecewisePolynomial out;
    out.segments.reserve(segments.size());
    double k = initial;
    for (const PolynomialSegment& s : segments) {
        // polynomial::antiderivative, without the vector.
        PolynomialSegment integrated{{}, s.start, s.end};
        integrated.coefficients.reserve(s.coefficients.size() + 1);
        integrated.coefficients.push_back(k);
        for (std::size_t i = 0; i < s.coefficients.size(); ++i)
            integrated.coefficients.push_back(s.coefficients[i] / static_cast<double>(i + 1));
        // Must be read before the move below, which leaves these coefficients empty.
        k = integrated.value(s.end);
        out.segments.push_back(std::move(integrated));
    }
    return out;
}

double PiecewisePolynomial::definite_integral() const {
    if (segments.empty()) return nan;
    return integral(0.0).end_value();
}

// The copy is a temporary, so the call picks the in-place overload.
PiecewisePolynomial PiecewisePolynomial::scaled(double factor) const& {
    return PiecewisePolynomial(*this).scaled(factor);
}

PiecewisePolynomial PiecewisePolynomial::scaled(double factor) && {
    for (PolynomialSegment& s : segments) {
        for (double& c : s.coefficients) c *= factor;
    }
    // *this is an lvalue even here; without the move the segments would be copied.
    return std::move(*this);
}

PiecewisePolynomial PiecewisePolynomial::add_linear(double a, double b) const& {
    return PiecewisePolynomial(*this).add_linear(a, b);
}

PiecewisePolynomial PiecewisePolynomial::add_linear(double a, double b) && {
    for (PolynomialSegment& s : segments) {
        if (s.coefficients.size() < 2) s.coefficients.resize(2);
        // In the local coordinate a + b·x is (b·start + a) + b·t: with a = 1, b = 2 and start = 3
        // the coefficients gain 7 and 2.
        s.coefficients[0] += b * s.start + a;
        s.coefficients[1] += b;
    }
    return std::move(*this);
}

// The same selection and shift as expand_into. x0 may lie outside the segment found, whose
// polynomial is then simply extended.
std::vector<double> PiecewisePolynomial::expanded_at(double probe, double x0) const {
    for (const PolynomialSegment& s : segments) {
        if (!(s.start <= probe && probe <= s.end)) continue;
        std::vector<double> c(s.coefficients.begin(), s.coefficients.end());
        const double delta = x0 - s.start;
        if (!(delta == 0.0)) {
            // Taylor shift by repeated synthetic division: p(t) in powers of (t - delta).
            const std::size_t n = c.size();
            for (std::size_t j = 0; j < n; ++j) {
                for (std::size_t k = n - 1; k > j; --k) c[k - 1] += c[k] * delta;
            }
        }
        return c;
    }
    return {};
}

PiecewisePolynomial PiecewisePolynomial::add_scaled(const PiecewisePolynomial& other, double factor) const {
    PiecewisePolynomial out;
    add_scaled_into(other, factor, out);
    return out;
}

// Example with factor 3: [1] on [0, 4] and [0, 1] on [2, 6] have breakpoints 0, 2, 4, 6 and give
// [1], [1, 3] and [6, 3], the last after shifting the second operand's origin from 2 to 4.
void PiecewisePolynomial::add_scaled_into(const PiecewisePolynomial& other, double factor,
                                          PiecewisePolynomial& out) const {
    QV_ASSERT(&out != this && &out != &other, "a sum into another polynomial");
    // The breakpoints of both, sorted stably in total order and without repeats; the few of the
    // usual operands on the stack, sorted by insertion (stable, as stable_sort).
    constexpr std::size_t few = 32;
    const std::size_t count = 2 * (segments.size() + other.segments.size());
    std::array<double, few> near;
    std::vector<double> far(count > few ? count : 0);
    const std::span<double> breaks =
        count > few ? std::span<double>(far) : std::span<double>(near.data(), count);
    std::size_t filled = 0;
    for (const auto* p : {this, &other}) {
        for (const PolynomialSegment& s : p->segments) {
            breaks[filled++] = s.start;
            breaks[filled++] = s.end;
        }
    }
    // Plain < is no valid sort order once a NaN is present. Under this key NaNs gather at the two
    // ends, by sign, and cannot split a proper interval.
    const auto before = [](double a, double b) { return total_order_key(a) < total_order_key(b); };
    if (count > few) {
        std::stable_sort(breaks.begin(), breaks.end(), before);
    } else {
        for (std::size_t i = 1; i < count; ++i)
            for (std::size_t k = i; k > 0 && before(breaks[k], breaks[k - 1]); --k)
                std::swap(breaks[k], breaks[k - 1]);
    }
    std::size_t unique = 0;
    for (double x : breaks) {
        // Compacts in place, the write index never passing the read index: 0, 3, 3, 5 leaves 0, 3,
        // 5. −0 and +0 compare equal and merge; NaNs do not.
        if (unique == 0 || !(x == breaks[unique - 1])) breaks[unique++] = x;
    }

    out.segments.clear();
    // The guard keeps unique − 1 from wrapping around when there are no breakpoints.
    if (unique > 1) out.segments.reserve(unique - 1);
    Coefficients p, q;
    for (std::size_t i = 0; i + 1 < unique; ++i) {
        const double x0 = breaks[i];
        const double x1 = breaks[i + 1];
        // The negated form also drops intervals with a NaN end.
        if (!(x1 > x0)) continue;
        // No breakpoint lies between x0 and x1, so the midpoint identifies the segment covering
        // the interval without the ambiguity of a joint.
        const double mid = 0.5 * (x0 + x1);
        expand_into(segments, mid, x0, p);
        expand_into(other.segments, mid, x0, q);
        Coefficients r;
        r.resize(std::max(p.size(), q.size()));
        // The shorter operand is padded with zeros. Where neither has a segment, r stays empty,
        // which evaluates to zero.
        for (std::size_t j = 0; j < r.size(); ++j) {
            const double pj = j < p.size() ? p[j] : 0.0;
            const double qj = j < q.size() ? q[j] : 0.0;
            r[j] = pj + factor * qj;
        }
        out.segments.push_back({std::move(r), x0, x1});
    }
}

std::vector<PolynomialPoint> PiecewisePolynomial::sample_points(std::size_t n) const {
    const std::size_t k = n == 0 ? 1 : n;
    std::vector<PolynomialPoint> out;
    out.reserve(segments.size() * (k + 1));
    for (const PolynomialSegment& s : segments) {
        for (std::size_t j = 0; j <= k; ++j) {
            // The last point takes s.end itself, as the interpolation could round to a
            // neighbouring value.
            const double x =
                j == k ? s.end
                       : s.start + (s.end - s.start) * (static_cast<double>(j) / static_cast<double>(k));
            out.push_back({x, s.value(x)});
        }
    }
    return out;
}

PolynomialPoint PiecewisePolynomial::maximum() const {
    return extreme(segments, [](double v, double best) { return v > best; });
}

PolynomialPoint PiecewisePolynomial::minimum() const {
    return extreme(segments, [](double v, double best) { return v < best; });
}

// Visits the candidates in the order extreme does, with the same strict comparisons, so ties and
// NaNs resolve as in minimum() and maximum().
std::pair<PolynomialPoint, PolynomialPoint> PiecewisePolynomial::min_max() const {
    PolynomialPoint low{nan, nan};
    PolynomialPoint high{nan, nan};
    auto consider = [&](const PolynomialSegment& s, double x) {
        const double v = s.value(x);
        if (std::isnan(low.value) || v < low.value) low = {x, v};
        // Not an else branch: the first value has to set both low and high.
        if (std::isnan(high.value) || v > high.value) high = {x, v};
    };
    for (const PolynomialSegment& s : segments) {
        consider(s, s.start);
        consider(s, s.end);
        for (double t : roots::critical_points(s.coefficients, s.end - s.start)) consider(s, s.start + t);
    }
    return {low, high};
}

}  // namespace qv
