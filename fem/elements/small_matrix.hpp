#pragma once
// Small dense matrices of fixed size for element computations (at most 6 x 6).
// Products sum in ascending index order, so results are reproducible bit for bit.

#include <array>
#include <cstddef>
#include <vector>

namespace qv {

template <std::size_t R, std::size_t C>
struct SmallMatrix {
    std::array<double, R * C> data{};  // row-major, zero-initialised

    static constexpr std::size_t rows() { return R; }
    static constexpr std::size_t cols() { return C; }
    double& operator()(std::size_t r, std::size_t c) { return data[r * C + c]; }
    double operator()(std::size_t r, std::size_t c) const { return data[r * C + c]; }
    bool operator==(const SmallMatrix&) const = default;

    SmallMatrix<C, R> transposed() const {
        SmallMatrix<C, R> t;
        for (std::size_t r = 0; r < R; ++r)
            for (std::size_t c = 0; c < C; ++c) t(c, r) = (*this)(r, c);
        return t;
    }
};

using Matrix4 = SmallMatrix<4, 4>;
using Matrix6 = SmallMatrix<6, 6>;
using Vector4 = std::array<double, 4>;
using Vector6 = std::array<double, 6>;

template <std::size_t R, std::size_t K, std::size_t C>
SmallMatrix<R, C> operator*(const SmallMatrix<R, K>& a, const SmallMatrix<K, C>& b) {
    SmallMatrix<R, C> p;
    for (std::size_t r = 0; r < R; ++r)
        for (std::size_t c = 0; c < C; ++c) {
            double s = 0.0;
            for (std::size_t k = 0; k < K; ++k) s += a(r, k) * b(k, c);
            p(r, c) = s;
        }
    return p;
}

template <std::size_t R, std::size_t C>
std::array<double, R> operator*(const SmallMatrix<R, C>& a, const std::array<double, C>& x) {
    std::array<double, R> y{};
    for (std::size_t r = 0; r < R; ++r) {
        double s = 0.0;
        for (std::size_t c = 0; c < C; ++c) s += a(r, c) * x[c];
        y[r] = s;
    }
    return y;
}

// Tᵀ · k · T, formed as (Tᵀ · k) · T.
template <std::size_t N>
SmallMatrix<N, N> congruence(const SmallMatrix<N, N>& t, const SmallMatrix<N, N>& k) {
    return (t.transposed() * k) * t;
}

// A dense matrix of run-time size (row-major), for sub-blocks of element matrices.
struct DenseMatrix {
    std::size_t rows = 0;
    std::size_t cols = 0;
    std::vector<double> data;  // rows * cols entries

    DenseMatrix() = default;
    DenseMatrix(std::size_t r, std::size_t c) : rows(r), cols(c), data(r * c, 0.0) {}
    double& operator()(std::size_t r, std::size_t c) { return data[r * cols + c]; }
    double operator()(std::size_t r, std::size_t c) const { return data[r * cols + c]; }
    bool operator==(const DenseMatrix&) const = default;
};

}  // namespace qv
