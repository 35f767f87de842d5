#pragma once
// Functions along a member made of polynomial segments (loads, N, V, M, deflections).
//
// Each segment holds coefficients in its own local coordinate t = x - start, constant term
// first; x is the distance from the member's start node in m. Every operation is a pure
// function: inputs are never changed and every result is a new value.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace qv {

namespace polynomial {

// c0 + c1*t + c2*t^2 + ... by Horner's rule; an empty list is the zero polynomial. Inline: it
// runs per station of every drawn and sampled curve.
inline double evaluate(std::span<const double> coefficients, double t) {
    double v = 0.0;
    for (std::size_t i = coefficients.size(); i-- > 0;) v = v * t + coefficients[i];
    return v;
}

// [constant, c0/1, c1/2, ..., c(n-1)/n]: the antiderivative taking `constant` at t = 0.
std::vector<double> antiderivative(std::span<const double> coefficients, double constant);

}  // namespace polynomial

// The coefficients of one segment, constant term first: up to inline_capacity inside the object
// (as many as every segment the engine builds has), more on the heap. Compares like a vector.
class Coefficients {
public:
    using value_type = double;
    using iterator = double*;
    using const_iterator = const double*;
    static constexpr std::size_t inline_capacity = 6;

    Coefficients() = default;
    Coefficients(std::initializer_list<double> values) { assign(values.begin(), values.size()); }
    Coefficients(std::span<const double> values) { assign(values.data(), values.size()); }
    Coefficients(const std::vector<double>& values) { assign(values.data(), values.size()); }
    Coefficients(const Coefficients& other) { assign(other.data(), other.size_); }
    Coefficients(Coefficients&& other) noexcept { take(other); }
    Coefficients& operator=(const Coefficients& other) {
        if (this != &other) assign(other.data(), other.size_);
        return *this;
    }
    Coefficients& operator=(Coefficients&& other) noexcept {
        if (this != &other) {
            delete[] heap_;
            heap_ = nullptr;
            take(other);
        }
        return *this;
    }
    ~Coefficients() { delete[] heap_; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return heap_ != nullptr ? capacity_ : inline_capacity; }
    double* data() { return heap_ != nullptr ? heap_ : inline_; }
    const double* data() const { return heap_ != nullptr ? heap_ : inline_; }
    double* begin() { return data(); }
    double* end() { return data() + size_; }
    const double* begin() const { return data(); }
    const double* end() const { return data() + size_; }
    double& operator[](std::size_t i) { return data()[i]; }
    double operator[](std::size_t i) const { return data()[i]; }
    double back() const { return data()[size_ - 1]; }

    void reserve(std::size_t n) {
        if (n <= capacity()) return;
        double* grown = new double[n];
        std::copy(begin(), end(), grown);
        delete[] heap_;
        heap_ = grown;
        capacity_ = n;
    }
    // New coefficients are 0.
    void resize(std::size_t n) {
        reserve(n);
        std::fill(data() + std::min(n, size_), data() + n, 0.0);
        size_ = n;
    }
    void push_back(double v) {
        if (size_ == capacity()) reserve(2 * capacity());
        data()[size_++] = v;
    }
    void clear() { size_ = 0; }

    friend bool operator==(const Coefficients& a, const Coefficients& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void assign(const double* values, std::size_t n) {
        size_ = 0;
        reserve(n);
        std::copy(values, values + n, data());
        size_ = n;
    }
    void take(Coefficients& other) noexcept {
        size_ = other.size_;
        capacity_ = other.capacity_;
        heap_ = other.heap_;
        if (heap_ == nullptr) std::copy(other.inline_, other.inline_ + size_, inline_);
        other.heap_ = nullptr;
        other.size_ = 0;
    }

    double inline_[inline_capacity];
    double* heap_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // of heap_
};

struct PolynomialSegment {
    Coefficients coefficients;  // constant term first, in t = x - start
    double start = 0.0;         // m
    double end = 0.0;           // m

    // The segment's polynomial at x (evaluated at t = x - start); no range check.
    double value(double x) const { return polynomial::evaluate(coefficients, x - start); }

    friend bool operator==(const PolynomialSegment&, const PolynomialSegment&) = default;
};

// The segments of one function, in a vector's manner: the first inside the object (most members
// carry one segment per function, so most functions need no heap block of their own), from the
// second on all of them on the heap. Compares like a vector.
class Segments {
public:
    using value_type = PolynomialSegment;
    using iterator = PolynomialSegment*;
    using const_iterator = const PolynomialSegment*;

    Segments() noexcept {}
    Segments(std::initializer_list<PolynomialSegment> values) { append(values.begin(), values.end()); }
    Segments(const std::vector<PolynomialSegment>& values) {
        append(values.data(), values.data() + values.size());
    }
    Segments(const Segments& other) { append(other.begin(), other.end()); }
    Segments(Segments&& other) noexcept { take(other); }
    Segments& operator=(const Segments& other) {
        if (this != &other) {
            clear();
            append(other.begin(), other.end());
        }
        return *this;
    }
    Segments& operator=(Segments&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~Segments() { release(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return heap_ != nullptr ? capacity_ : 1; }
    PolynomialSegment* data() { return heap_ != nullptr ? heap_ : &inline_; }
    const PolynomialSegment* data() const { return heap_ != nullptr ? heap_ : &inline_; }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    PolynomialSegment& operator[](std::size_t i) { return data()[i]; }
    const PolynomialSegment& operator[](std::size_t i) const { return data()[i]; }
    PolynomialSegment& front() { return data()[0]; }
    const PolynomialSegment& front() const { return data()[0]; }
    PolynomialSegment& back() { return data()[size_ - 1]; }
    const PolynomialSegment& back() const { return data()[size_ - 1]; }

    void reserve(std::size_t n);
    // New segments are value-initialised.
    void resize(std::size_t n);
    void push_back(const PolynomialSegment& s) { emplace_back(s); }
    void push_back(PolynomialSegment&& s) { emplace_back(std::move(s)); }
    template <class... Args>
    PolynomialSegment& emplace_back(Args&&... args) {
        if (size_ == capacity()) {
            // The argument may live in this container: build the segment before growing.
            PolynomialSegment s(std::forward<Args>(args)...);
            reserve(size_ == 0 ? 1 : 2 * size_);
            return *::new (static_cast<void*>(data() + size_++)) PolynomialSegment(std::move(s));
        }
        return *::new (static_cast<void*>(data() + size_++)) PolynomialSegment(std::forward<Args>(args)...);
    }
    // Copies of [first, last) (not in this container) before pos.
    iterator insert(const_iterator pos, const_iterator first, const_iterator last);
    void clear() noexcept {
        if (heap_ != nullptr)
            std::destroy_n(heap_, size_);
        else if (size_ == 1)
            inline_.~PolynomialSegment();
        size_ = 0;
    }

    friend bool operator==(const Segments& a, const Segments& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void append(const PolynomialSegment* first, const PolynomialSegment* last);
    void take(Segments& other) noexcept {
        if (other.heap_ != nullptr) {
            heap_ = std::exchange(other.heap_, nullptr);
            capacity_ = std::exchange(other.capacity_, 0);
        } else if (other.size_ == 1) {
            ::new (static_cast<void*>(&inline_)) PolynomialSegment(std::move(other.inline_));
            other.inline_.~PolynomialSegment();
        }
        size_ = std::exchange(other.size_, 0);
    }
    // Destroys the segments and frees the heap block; the container is then empty and inline.
    void release() noexcept {
        clear();
        if (heap_ != nullptr) ::operator delete(heap_);
        heap_ = nullptr;
        capacity_ = 0;
    }

    union {
        PolynomialSegment inline_;  // the only segment while heap_ is null and size_ is 1
    };
    PolynomialSegment* heap_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // of heap_
};

// A position along the member (m) with the function's value there.
struct PolynomialPoint {
    double x = 0.0;
    double value = 0.0;

    friend bool operator==(const PolynomialPoint&, const PolynomialPoint&) = default;
};

// Segments in order of increasing x. The engine builds them back to back (each start equal to
// the previous end); every operation is also defined for gaps and overlaps.
struct PiecewisePolynomial {
    Segments segments;

    // One segment on [0, length].
    static PiecewisePolynomial single_segment(std::vector<double> coefficients, double length);

    // Segments are half-open [start, end) except that the end of the last segment is included;
    // at a joint the segment starting there wins. Absent before the first start, after the last
    // end, in a gap, or for NaN. Does not allocate.
    std::optional<double> value_at(double x) const;

    // The first segment at its own start and the last at its own end; NaN without segments.
    double start_value() const;
    double end_value() const;

    // Per-segment derivative; a segment with fewer than two coefficients becomes [0].
    PiecewisePolynomial derivative() const;
    // derivative() written into out, whose memory serves again. Precondition: out is not *this.
    void derivative_into(PiecewisePolynomial& out) const;
    // Antiderivative continuous across segments, equal to `initial` at the first start.
    PiecewisePolynomial integral(double initial) const;
    // Integral from the first start to the last end; NaN without segments.
    double definite_integral() const;
    // Every coefficient times factor. On a temporary the work is done in place (the same
    // arithmetic, without a copy).
    PiecewisePolynomial scaled(double factor) const&;
    PiecewisePolynomial scaled(double factor) &&;
    // Adds a + b*x in the member coordinate x; in place on a temporary.
    PiecewisePolynomial add_linear(double a, double b) const&;
    PiecewisePolynomial add_linear(double a, double b) &&;
    // self + factor*other over the merged breakpoints of both; where neither has a segment the
    // result is the zero polynomial.
    PiecewisePolynomial add_scaled(const PiecewisePolynomial& other, double factor) const;
    // add_scaled written into out, whose memory serves again. Precondition: out is neither *this
    // nor other.
    void add_scaled_into(const PiecewisePolynomial& other, double factor, PiecewisePolynomial& out) const;
    // The coefficients of the first segment with start <= probe <= end, rewritten in powers of
    // (x - x0); empty when no segment contains the probe.
    std::vector<double> expanded_at(double probe, double x0) const;

    // n + 1 points per segment (n = 0 counts as 1), both ends included, so a joint appears twice
    // with each segment's value and a jump draws as a vertical step.
    std::vector<PolynomialPoint> sample_points(std::size_t n) const;

    // Largest / smallest value over the segment ends and interior critical points; the first
    // occurrence wins a tie; {NaN, NaN} without segments.
    PolynomialPoint maximum() const;
    PolynomialPoint minimum() const;
    // {minimum(), maximum()} from one search for the critical points.
    std::pair<PolynomialPoint, PolynomialPoint> min_max() const;

    friend bool operator==(const PiecewisePolynomial&, const PiecewisePolynomial&) = default;
};

}  // namespace qv
