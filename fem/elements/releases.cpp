/*
 * Eliminates the released end dofs of a frame element from its 6 × 6 stiffness. condense sorts the
 * indices, copies k and factors K_rr once; the Condensation it returns carries all that
 * solve_released and condensed_stiffness read afterwards. The solves divide by the pivots without
 * testing them, so they rely on a factor that condense has accepted.
 */
#include "fem/elements/releases.hpp"

#include "core/assert.hpp"

#include <cmath>

namespace qv {

std::array<bool, 6> release_flags(const EndReleases& r) {
    return {r.start.axial, r.start.shear, r.start.moment, r.end.axial, r.end.shear, r.end.moment};
}

DenseMatrix Condensation::submatrix(std::span<const std::size_t> rows,
                                    std::span<const std::size_t> columns) const {
    DenseMatrix m(rows.size(), columns.size());
    for (std::size_t a = 0; a < rows.size(); ++a)
        for (std::size_t b = 0; b < columns.size(); ++b) {
            QV_ASSERT(rows[a] < 6 && columns[b] < 6, "an element end index beyond the six end dofs");
            // With released = {2, 5} for both rows and columns this gives [[k22, k25], [k52,
            // k55]].
            m(a, b) = stiffness(rows[a], columns[b]);
        }
    return m;
}

std::vector<double> Condensation::solve_released(std::vector<double> x) const {
    const std::size_t r = released.size();
    QV_ASSERT(x.size() == r, "one value per released dof");
    // Row i reads only x[0..i-1], which already hold y, so the right-hand side can be overwritten
    // in place.
    for (std::size_t i = 0; i < r; ++i) {  // Λ · y = b
        double s = x[i];
        for (std::size_t k = 0; k < i; ++k) s -= factor(i, k) * x[k];
        x[i] = s / factor(i, i);
    }
    // The test runs before the decrement, so the unsigned index stops after 0 instead of wrapping.
    for (std::size_t i = r; i-- > 0;) {  // Λᵀ · x = y
        double s = x[i];
        for (std::size_t k = i + 1; k < r; ++k) s -= factor(k, i) * x[k];
        x[i] = s / factor(i, i);
    }
    return x;
}

DenseMatrix Condensation::solve_released(const DenseMatrix& b) const {
    QV_ASSERT(b.rows == released.size(), "one row per released dof");
    DenseMatrix x(b.rows, b.cols);
    std::vector<double> column(b.rows);
    for (std::size_t c = 0; c < b.cols; ++c) {
        for (std::size_t i = 0; i < b.rows; ++i) column[i] = b(i, c);
        column = solve_released(std::move(column));
        for (std::size_t i = 0; i < b.rows; ++i) x(i, c) = column[i];
    }
    return x;
}

std::expected<Condensation, ElementError> condense(const Matrix6& k, const std::array<bool, 6>& flags) {
    Condensation c;
    for (std::size_t i = 0; i < 6; ++i) (flags[i] ? c.released : c.kept).push_back(i);
    QV_ASSERT(!c.released.empty(), "condensation of an element without releases");
    c.stiffness = k;
    const DenseMatrix krr = c.submatrix(c.released, c.released);
    const std::size_t r = c.released.size();
    const ElementError mechanism{ElementError::ReleaseMechanism{}};

    DenseMatrix& l = c.factor;
    l = DenseMatrix(r, r);
    for (std::size_t j = 0; j < r; ++j) {
        // With both end moments released and no shear flexibility or axial force, K_rr is EI/L ·
        // [[4, 2], [2, 4]] and the pivots are 4 and 4 − 2²/4 = 3. With both axial dofs released
        // the second pivot is a − a, zero up to rounding.
        double pivot = krr(j, j);
        for (std::size_t q = 0; q < j; ++q) pivot -= l(j, q) * l(j, q);
        if (!(pivot > 0.0)) return std::unexpected(mechanism);  // zero, negative or NaN
        const double ljj = std::sqrt(pivot);
        l(j, j) = ljj;
        for (std::size_t i = j + 1; i < r; ++i) {
            double s = krr(i, j);
            for (std::size_t q = 0; q < j; ++q) s -= l(i, q) * l(j, q);
            l(i, j) = s / ljj;
        }
    }
    // A positive but negligible pivot means the released directions are stiff only by rounding.
    for (std::size_t q = 0; q < r; ++q) {
        // The square gives back the pivot; dividing it by the original diagonal entry makes the
        // limit independent of units.
        const double sq = l(q, q) * l(q, q);
        if (std::isnan(sq) || sq <= 1e-10 * krr(q, q)) return std::unexpected(mechanism);
    }
    return c;
}

Matrix6 condensed_stiffness(const Condensation& c) {
    const DenseMatrix kkk = c.submatrix(c.kept, c.kept);
    const DenseMatrix kkr = c.submatrix(c.kept, c.released);
    const DenseMatrix krk = c.submatrix(c.released, c.kept);
    const DenseMatrix x = c.solve_released(krk);
    const std::size_t nk = c.kept.size();
    const std::size_t r = c.released.size();
    Matrix6 m;
    for (std::size_t a = 0; a < nk; ++a)
        for (std::size_t b = 0; b < nk; ++b) {
            // Releasing only index 5 in the same member turns k22 from 4 into 4 − 2 · 2/4 = 3
            // (times EI/L).
            double s = 0.0;
            for (std::size_t q = 0; q < r; ++q) s += kkr(a, q) * x(q, b);
            m(c.kept[a], c.kept[b]) = kkk(a, b) - s;
        }
    // Rounding can make m(i, j) and m(j, i) differ; their mean is exactly symmetric.
    Matrix6 sym;
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j) sym(i, j) = (m(i, j) + m(j, i)) * 0.5;
    return sym;
}

}  // namespace qv
