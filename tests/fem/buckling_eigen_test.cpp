/*
 * Checks the buckling eigenvalue solver, which finds the largest positive θ and their vectors x in
 * −K_G·x = θ·K_E·x, scaled so that xᵀ·K_E·x = 1. The helpers build small matrices and factorize
 * K_E; be::solve takes both matrices, that factorization and the number of pairs wanted, and its
 * last argument picks the Lanczos (true) or the dense method. The tests compare the two methods
 * with each other and with known solutions. Others check the parts below: the mirrored product,
 * the seeded random vectors and the KrylovBasis, which must be extended in sequence because a new
 * vector is made orthogonal to the earlier ones.
 */
#include "fem/buckling/eigen.hpp"
#include "fem/solvers/block_product.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "fem/sparse_fixtures.hpp"

namespace qv {
namespace buckling_eigen_test {

namespace sp = assembly::sparse;
using test_matrices::lower_of;
namespace be = buckling::eigen;

SparseMatrix diagonal(const std::vector<double>& d) {
    std::vector<Triplet> t;
    for (std::size_t i = 0; i < d.size(); ++i) t.push_back({i, i, d[i]});
    return *sp::from_triplets(d.size(), d.size(), t);
}

// A cantilever column of `elements` frame elements along x, fixed at x = 0, under the axial
// force n (N, compression negative): elastic and geometric free-free stiffness.
struct Column {
    SparseMatrix ke, kg;
};
// A node has three unknowns in the order axial displacement, deflection, rotation, so element e
// covers the unknowns 3e to 3e + 5 and shares three with its neighbour. The shared positions occur
// twice among the triplets, and from_triplets sums them, which is what assembles the elements.
Column cantilever(std::size_t elements, double length, double ea, double ei, double n) {
    const double l = length / static_cast<double>(elements);
    const double k[6][6] = {
        {ea / l, 0, 0, -ea / l, 0, 0},
        {0, 12 * ei / (l * l * l), 6 * ei / (l * l), 0, -12 * ei / (l * l * l), 6 * ei / (l * l)},
        {0, 6 * ei / (l * l), 4 * ei / l, 0, -6 * ei / (l * l), 2 * ei / l},
        {-ea / l, 0, 0, ea / l, 0, 0},
        {0, -12 * ei / (l * l * l), -6 * ei / (l * l), 0, 12 * ei / (l * l * l), -6 * ei / (l * l)},
        {0, 6 * ei / (l * l), 2 * ei / l, 0, -6 * ei / (l * l), 4 * ei / l},
    };
    // The common factor of the beam element's geometric stiffness. It carries the sign of n:
    // compression makes K_G negative and so gives −K_G the positive eigenvalues that the solver
    // looks for.
    const double g = n / (30.0 * l);
    const double kg[6][6] = {
        {0, 0, 0, 0, 0, 0},
        {0, 36 * g, 3 * l * g, 0, -36 * g, 3 * l * g},
        {0, 3 * l * g, 4 * l * l * g, 0, -3 * l * g, -l * l * g},
        {0, 0, 0, 0, 0, 0},
        {0, -36 * g, -3 * l * g, 0, 36 * g, -3 * l * g},
        {0, 3 * l * g, -l * l * g, 0, -3 * l * g, 4 * l * l * g},
    };
    std::vector<Triplet> te, tg;
    for (std::size_t e = 0; e < elements; ++e) {
        for (std::size_t a = 0; a < 6; ++a) {
            for (std::size_t b = 0; b < 6; ++b) {
                const std::size_t ga = 3 * e + a, gb = 3 * e + b;
                // Removes the rows and columns of node 0. It must come before the subtraction
                // below, since ga − 3 is unsigned and would wrap for ga < 3; ga = 3 becomes
                // unknown 0.
                if (ga < 3 || gb < 3) continue;  // the fixed base
                if (k[a][b] != 0.0) te.push_back({ga - 3, gb - 3, k[a][b]});
                if (kg[a][b] != 0.0) tg.push_back({ga - 3, gb - 3, kg[a][b]});
            }
        }
    }
    // There are elements + 1 nodes, and the three unknowns of the base are gone: 12 elements give
    // 36.
    const std::size_t size = 3 * elements;
    return {*sp::from_triplets(size, size, te), *sp::from_triplets(size, size, tg)};
}

// Gives null after a failed factorization, so a test must assert the pointer before it
// dereferences it. The failure text is built only when the check fails, as a successful result
// holds no error.
std::unique_ptr<Factorization> factor(const SparseMatrix& k) {
    auto f = SparseCholeskySolver{}.factorize(k);
    EXPECT_TRUE(f.has_value()) << to_string(f.error());
    return f ? std::move(*f) : nullptr;
}

// An operator that must not be used, or that fails.
class FailingOperator final : public Factorization {
public:
    // Mutable because solve is const. The count tells a test whether the operator was used at all.
    mutable int calls = 0;
    std::string debug_text() const override { return "FailingOperator"; }
    std::size_t dimension() const override { return 0; }
    std::expected<std::vector<double>, SolverError> solve(std::span<const double>) const override {
        ++calls;
        return std::unexpected(SolverError::ResidualTooLarge{1.0, 1e-10});
    }
};

double energy(const SparseMatrix& k, const std::vector<double>& x) {
    const std::vector<double> kx = *sp::multiply(k, x);
    double s = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) s += x[i] * kx[i];
    return s;
}

// The product through the rows of a matrix whose entries mirror bit for bit is the column
// product bit for bit; a matrix that does not mirror (a last-bit difference, an entry without its
// mirror, one stored triangle) is told apart.
TEST(BucklingEigenTest, MirroredRowsGiveTheSparseProductBitForBit) {
    const SparseMatrix full = test_matrices::symmetric(61);
    // Copies the entries of full and appends one more. At an occupied position from_triplets adds
    // the value to the stored one, so the value is a change there, not a replacement: passing
    // nextafter(off, 2·off) − off moves entry (2, 1) by one last bit. That needs a nonzero off, or
    // the change would be 0.
    const auto with = [&](std::size_t row, std::size_t column, double value) {
        std::vector<Triplet> t;
        for (std::size_t j = 0; j < full.ncols(); ++j)
            for (std::size_t p = 0; p < full.column_rows(j).size(); ++p)
                t.push_back({full.column_rows(j)[p], j, full.column_values(j)[p]});
        t.push_back({row, column, value});
        return *assembly::sparse::from_triplets(full.nrows(), full.ncols(), t);
    };
    const double off = assembly::sparse::get(full, 2, 1);
    const struct {
        const char* name;
        SparseMatrix a;
        bool mirrored;
    } cases[] = {
        {"symmetric", full, true},
        {"one value a bit off", with(2, 1, std::nextafter(off, 2.0 * off) - off), false},
        {"an entry without its mirror", with(0, 40, 1.0), false},
        {"lower triangle", test_matrices::lower_of(full), false},
    };
    // The factors from e⁻⁴ to e⁴ mix large and small terms, so sums taken in another order would
    // differ in their last bits.
    std::vector<double> x(full.ncols());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = std::sin(1.3 * static_cast<double>(i)) * std::exp(static_cast<double>(i % 9) - 4.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(solvers::mirrored_bit_for_bit(c.a), c.mirrored);
        if (!c.mirrored) continue;
        // Filled with NaN so that an entry left unwritten, or added to instead of set, shows up in
        // the comparison.
        std::vector<double> y(x.size(), std::nan(""));
        be::multiply_mirrored_into(c.a, x, y);
        const auto expected = assembly::sparse::multiply(c.a, x);
        ASSERT_TRUE(expected);
        for (std::size_t i = 0; i < y.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(y[i]), std::bit_cast<std::uint64_t>((*expected)[i])) << i;
    }
}

// The state is passed by reference and moves on with the draws, so the caller continues the
// sequence by passing it again. The exact numbers pin the generator and its mapping to doubles.
TEST(BucklingEigenTest, RandomVectorIsTheSeededXorshiftSequence) {
    std::uint64_t state = be::seed;
    const std::vector<double> v = be::random_vector(state, 3);
    EXPECT_EQ(v, (std::vector<double>{-0.8944182532829836, -0.33775943799629293, 0.3146347114824979}));
    EXPECT_EQ(state, 0x44da53dec8eb16d8ull);
    // Drawing in two parts continues the same sequence.
    std::uint64_t again = be::seed;
    const std::vector<double> first = be::random_vector(again, 1);
    const std::vector<double> rest = be::random_vector(again, 2);
    EXPECT_EQ(first[0], v[0]);
    EXPECT_EQ(rest, (std::vector<double>{v[1], v[2]}));
}

TEST(BucklingEigenTest, CantileverColumnMatchesEulerWithBothMethods) {
    const double length = 5.0, ei = 2.1e11 * 8.36e-5, p = 1.0e3;
    const Column c = cantilever(12, length, 2.1e11 * 5.38e-3, ei, -p);
    const auto f = factor(c.ke);
    ASSERT_TRUE(f);
    // The critical force of a column fixed at one end, π²·EI / (2L)². With EI ≈ 1.756e7 and L = 5
    // it is about 1.733e6 N, so the load factor for p = 1000 N is about 1733 and the first θ about
    // 5.77e-4.
    const double euler = std::numbers::pi * std::numbers::pi * ei / (4.0 * length * length);

    const auto lanczos = be::solve(c.ke, c.kg, *f, 3, true);
    ASSERT_TRUE(lanczos.has_value()) << to_string(lanczos.error());
    const auto dense = be::solve(c.ke, c.kg, *f, 3, false);
    ASSERT_TRUE(dense.has_value()) << to_string(dense.error());
    ASSERT_EQ(lanczos->size(), 3u);
    ASSERT_EQ(dense->size(), 3u);

    // λ = 1/θ is the critical load factor of the reference force p.
    EXPECT_NEAR(1.0 / (*lanczos)[0].theta * p / euler, 1.0, 1e-5);
    for (std::size_t i = 0; i < 3; ++i) {
        // The tolerance is scaled by the largest θ, as the smaller ones carry errors of that size
        // too.
        EXPECT_NEAR((*lanczos)[i].theta, (*dense)[i].theta, 1e-9 * (*dense)[0].theta) << i;
        if (i > 0) {
            EXPECT_GT((*lanczos)[i - 1].theta, (*lanczos)[i].theta);
        }
        EXPECT_NEAR(energy(c.ke, (*lanczos)[i].x), 1.0, 1e-10);
        EXPECT_NEAR(energy(c.ke, (*dense)[i].x), 1.0, 1e-10);
        // Same mode up to its sign.
        double d = 0.0;
        // Both vectors have unit K_E energy, so their K_E product is 1 or −1 exactly when they are
        // the same mode; a plain dot product would have no such fixed value.
        const std::vector<double> kx = *sp::multiply(c.ke, (*dense)[i].x);
        for (std::size_t j = 0; j < kx.size(); ++j) d += (*lanczos)[i].x[j] * kx[j];
        EXPECT_NEAR(std::abs(d), 1.0, 1e-8) << i;
    }

    // The same input gives bit-identical results.
    const auto again = be::solve(c.ke, c.kg, *f, 3, true);
    ASSERT_TRUE(again.has_value());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*again)[i].theta, (*lanczos)[i].theta);
        EXPECT_EQ((*again)[i].x, (*lanczos)[i].x);
    }
}

// K_E and K_G that store their lower triangles alone give the pairs of the whole matrices, through
// several blocks of the Lanczos method: every product with them reads the mirrored entries too.
TEST(BucklingEigenTest, LowerTrianglesGiveThePairsOfTheWholeMatrices) {
    // Sixty elements give 180 unknowns. The factorization stays that of the whole K_E in the runs
    // below, so what changes between them is how the products read their matrices.
    const Column c = cantilever(60, 5.0, 2.1e11 * 5.38e-3, 2.1e11 * 8.36e-5, -1.0e3);
    const SparseMatrix ke = lower_of(c.ke), kg = lower_of(c.kg);
    const auto f = factor(c.ke);
    ASSERT_TRUE(f);
    const auto whole = be::solve(c.ke, c.kg, *f, 4, true);
    ASSERT_TRUE(whole.has_value()) << to_string(whole.error());
    ASSERT_EQ(whole->size(), 4u);
    for (const auto& [e, g] : {std::pair{&ke, &c.kg}, std::pair{&c.ke, &kg}, std::pair{&ke, &kg}}) {
        SCOPED_TRACE(::testing::Message()
                     << "lower K_E " << e->lower_triangle() << " lower K_G " << g->lower_triangle());
        const auto half = be::solve(*e, *g, *f, 4, true);
        ASSERT_TRUE(half.has_value()) << to_string(half.error());
        ASSERT_EQ(half->size(), whole->size());
        // The two storages sum in other orders; the column's axial stiffness is 10⁴ times its
        // bending stiffness, which lifts those last bits to about 1e-10 of the bending energy.
        for (std::size_t i = 0; i < whole->size(); ++i) {
            EXPECT_NEAR((*half)[i].theta, (*whole)[i].theta, 1e-9 * (*whole)[0].theta) << i;
            EXPECT_NEAR(energy(*e, (*half)[i].x), 1.0, 1e-9) << i;
            double d = 0.0;
            const std::vector<double> kx = *sp::multiply(c.ke, (*whole)[i].x);
            for (std::size_t j = 0; j < kx.size(); ++j) d += (*half)[i].x[j] * kx[j];
            EXPECT_NEAR(std::abs(d), 1.0, 1e-6) << i;
        }
    }
}

TEST(BucklingEigenTest, OnlyPositiveEigenvaluesInDescendingOrder) {
    // B = −K_G = diag(2, 3, −1, −1, −1, −1, 0.5, −1): positive θ 3, 2 and 0.5.
    const SparseMatrix ke = diagonal(std::vector<double>(8, 1.0));
    const SparseMatrix kg = diagonal({-2.0, -3.0, 1.0, 1.0, 1.0, 1.0, -0.5, 1.0});
    const auto f = factor(ke);
    ASSERT_TRUE(f);
    for (bool lanczos : {true, false}) {
        const auto pairs = be::solve(ke, kg, *f, 5, lanczos);
        ASSERT_TRUE(pairs.has_value()) << to_string(pairs.error());
        // Five pairs are wanted but three θ are positive, so the list is shorter than asked and
        // holds none of the negative ones.
        ASSERT_EQ(pairs->size(), 3u) << lanczos;
        const double theta[] = {3.0, 2.0, 0.5};
        // K_E is the identity, so the vectors are unit vectors: θ = 3 sits at position 1, θ = 2 at
        // position 0 and θ = 0.5 at position 6.
        const std::size_t index[] = {1, 0, 6};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR((*pairs)[i].theta, theta[i], 1e-12) << lanczos;
            EXPECT_NEAR(std::abs((*pairs)[i].x[index[i]]), 1.0, 1e-10) << lanczos;
        }
        // Fewer wanted than exist: the largest ones.
        const auto two = be::solve(ke, kg, *f, 2, lanczos);
        ASSERT_TRUE(two.has_value());
        ASSERT_EQ(two->size(), 2u);
        EXPECT_NEAR((*two)[1].theta, 2.0, 1e-12);
    }
}

// Under tension −K_G has no positive eigenvalue, and its empty axial rows add zeros that must not
// be taken for small positive ones. This is a valid answer, not an error: the result has a value,
// and the list in it is empty.
TEST(BucklingEigenTest, NoPositiveEigenvalueGivesAnEmptyList) {
    const Column tension = cantilever(6, 4.0, 1e9, 1e7, 5e4);
    const auto f = factor(tension.ke);
    ASSERT_TRUE(f);
    for (bool lanczos : {true, false}) {
        const auto pairs = be::solve(tension.ke, tension.kg, *f, 2, lanczos);
        ASSERT_TRUE(pairs.has_value()) << to_string(pairs.error());
        EXPECT_TRUE(pairs->empty()) << lanczos;
    }
}

TEST(BucklingEigenTest, SmallProblemsAreExact) {
    // n = 2 < block size: the start block spans everything.
    const SparseMatrix ke =
        *sp::from_triplets(2, 2, std::vector<Triplet>{{0, 0, 2.0}, {1, 1, 1.0}, {0, 1, 0.5}, {1, 0, 0.5}});
    // −K_G is the identity here, so the problem reduces to x = θ·K_E·x.
    const SparseMatrix kg = diagonal({-1.0, -1.0});
    const auto f = factor(ke);
    ASSERT_TRUE(f);
    const auto lanczos = be::solve(ke, kg, *f, 2, true);
    const auto dense = be::solve(ke, kg, *f, 2, false);
    ASSERT_TRUE(lanczos.has_value() && dense.has_value());
    ASSERT_EQ(lanczos->size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR((*lanczos)[i].theta, (*dense)[i].theta, 1e-14);
    // θ are the eigenvalues of K_E⁻¹: 1 / the eigenvalues of K_E, (3 ∓ √2) / 2.
    EXPECT_NEAR((*dense)[0].theta, 2.0 / (3.0 - std::sqrt(2.0)), 1e-14);
}

// Nothing wanted, no unknowns, a K_G of zeros and a K_G without entries can be answered with an
// empty list before any solve. The operator would fail if it were called, and its counter must
// still be 0 after both methods have run.
TEST(BucklingEigenTest, EarlyResultsDoNotTouchTheOperator) {
    const FailingOperator op;
    const SparseMatrix ke = diagonal({1.0, 1.0});
    const struct {
        SparseMatrix ke, kg;
        std::size_t m;
    } cases[] = {
        {ke, diagonal({-1.0, -1.0}), 0},
        {SparseMatrix{}, SparseMatrix{}, 2},
        {ke, diagonal({0.0, 0.0}), 2},
        {ke, *sp::from_triplets(2, 2, std::vector<Triplet>{}), 2},
    };
    for (const auto& c : cases) {
        for (bool lanczos : {true, false}) {
            const auto pairs = be::solve(c.ke, c.kg, op, c.m, lanczos);
            ASSERT_TRUE(pairs.has_value());
            EXPECT_TRUE(pairs->empty());
        }
    }
    EXPECT_EQ(op.calls, 0);
}

TEST(BucklingEigenTest, Failures) {
    // The operator's error ends the Lanczos method.
    const FailingOperator op;
    const SparseMatrix ke = diagonal({1.0, 2.0, 3.0, 4.0});
    // −K_G is the identity, so positive θ exist and the Lanczos method cannot finish early without
    // the operator.
    const SparseMatrix kg = diagonal({-1.0, -1.0, -1.0, -1.0});
    const auto failed = be::solve(ke, kg, op, 2, true);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(),
              FemError(FemError::NumericalFailure{SolverError::ResidualTooLarge{1.0, 1e-10}, std::nullopt}));

    // The dense method refuses an elastic stiffness that is not positive definite.
    const SparseMatrix indefinite = diagonal({1.0, -1.0});
    // The same failing operator is passed, yet the error names the elastic stiffness: the dense
    // method finds the negative diagonal entry itself.
    const auto dense = be::solve(indefinite, diagonal({-1.0, -1.0}), op, 1, false);
    ASSERT_FALSE(dense.has_value());
    EXPECT_EQ(to_string(dense.error()),
              "FEM002: the stiffness matrix is singular or nearly singular (the elastic stiffness of the "
              "unreleased "
              "system is not positive definite). The cause could not be localized; check supports, "
              "connectivity and "
              "possible mechanisms.");

    // A lost basis independence reads as a solver failure.
    EXPECT_EQ(to_string(FemError(FemError::NumericalFailure{
                  SolverError::Backend{std::string(be::lost_independence)}, std::nullopt})),
              "numerical failure: sparse solver failure: the Krylov basis lost its linear independence");
}

// extend returns true when the vector joined the basis and false when nothing usable was left of
// it. The first vector has the energy 4 and is divided by 2, giving (0.5, 0, 0). For (1, 1, 0) the
// product with K_E·v0 is 2, so 2·v0 is taken off and (0, 1, 0) with energy 1 remains.
TEST(BucklingEigenTest, ExtendDropsDependentVectors) {
    const SparseMatrix ke = diagonal({4.0, 1.0, 1.0});
    const SparseMatrix kg = diagonal({-1.0, -1.0, -1.0});
    be::KrylovBasis basis;
    EXPECT_TRUE(*basis.extend(ke, kg, {1.0, 0.0, 0.0}));
    EXPECT_FALSE(*basis.extend(ke, kg, {3.0, 0.0, 0.0}));  // in the span
    EXPECT_FALSE(*basis.extend(ke, kg, {0.0, 0.0, 0.0}));  // zero energy
    EXPECT_TRUE(*basis.extend(ke, kg, {1.0, 1.0, 0.0}));
    ASSERT_EQ(basis.size(), 2u);
    EXPECT_NEAR(basis.a_row(1, 0), 0.0, 1e-15);  // K_E-orthogonal
    EXPECT_NEAR(basis.a_row(1, 1), 1.0, 1e-15);  // K_E-normalised
    const std::vector<double> v0(basis.v(0).begin(), basis.v(0).end());
    EXPECT_EQ(v0, (std::vector<double>{0.5, 0.0, 0.0}));
    EXPECT_NEAR(basis.b_row(0, 0), 0.25, 1e-15);  // vᵀ·B·v with B = −K_G = I
}

TEST(BucklingEigenTest, ExtendingByABlockEqualsExtendingOneByOne) {
    const Column c = cantilever(4, 3.0, 1e9, 1e7, -2e4);
    const std::size_t n = c.ke.nrows();
    std::uint64_t state = be::seed;
    std::vector<std::vector<double>> r;
    for (int i = 0; i < 4; ++i) r.push_back(be::random_vector(state, n));
    // The third repeats the first (dependent) and the last has no energy: both are dropped.
    const std::vector<std::vector<double>> candidates{r[0], r[1], r[0],
                                                      r[2], r[3], std::vector<double>(n, 0.0)};

    be::KrylovBasis one_by_one, block;
    ASSERT_TRUE(*one_by_one.extend(c.ke, c.kg, candidates[0]));
    ASSERT_TRUE(*block.extend(c.ke, c.kg, candidates[0]));
    // Checks that the call succeeded, not that the vector was added: for the repeated and the zero
    // candidate the bool inside is false.
    for (std::size_t q = 1; q < candidates.size(); ++q)
        ASSERT_TRUE(one_by_one.extend(c.ke, c.kg, candidates[q]));
    const auto added = block.extend_all(c.ke, c.kg, std::vector(candidates.begin() + 1, candidates.end()));
    ASSERT_TRUE(added.has_value());
    // These are positions in the basis, not in the candidate list: r[0] already holds position 0,
    // and r[1], r[2] and r[3] follow it, although they stand at 0, 2 and 3 among the candidates
    // passed.
    EXPECT_EQ(*added, (std::vector<std::size_t>{1, 2, 3}));
    ASSERT_EQ(block.size(), 4u);
    ASSERT_EQ(one_by_one.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Exact equality for the vectors and their products with K_E and B. The projected rows
        // below may differ by rounding, and for the B rows that margin is scaled by the diagonal
        // entry.
        const auto same = [](std::span<const double> a, std::span<const double> b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end());
        };
        EXPECT_TRUE(same(block.v(i), one_by_one.v(i))) << i;
        EXPECT_TRUE(same(block.ke_v(i), one_by_one.ke_v(i))) << i;
        EXPECT_TRUE(same(block.b_v(i), one_by_one.b_v(i))) << i;
        for (std::size_t j = 0; j <= i; ++j) {
            EXPECT_NEAR(block.a_row(i, j), i == j ? 1.0 : 0.0, 1e-12) << i << ", " << j;
            EXPECT_NEAR(block.a_row(i, j), one_by_one.a_row(i, j), 1e-14) << i << ", " << j;
            EXPECT_NEAR(block.b_row(i, j), one_by_one.b_row(i, j), 1e-14 * std::abs(one_by_one.b_row(i, i)))
                << i << ", " << j;
        }
    }
}

// An extension by several vectors takes effect as a whole or not at all, so a caller may keep
// using the basis after an error.
TEST(BucklingEigenTest, AFailedExtensionLeavesTheBasisUnchanged) {
    const SparseMatrix ke = diagonal({4.0, 1.0, 1.0});
    const SparseMatrix kg = diagonal({-1.0, -1.0, -1.0});
    be::KrylovBasis basis;
    ASSERT_TRUE(*basis.extend(ke, kg, {1.0, 0.0, 0.0}));
    // The second candidate would be added before the third fails on its length.
    const auto failed = basis.extend_all(ke, kg, {{0.0, 1.0, 0.0}, {1.0, 1.0}});
    ASSERT_FALSE(failed.has_value());
    EXPECT_TRUE(failed.error().is<FemError::DimensionMismatch>()) << to_string(failed.error());
    ASSERT_EQ(basis.size(), 1u);
    // The blocks store their vectors one after another, so three numbers mean one vector of length
    // 3; a leftover from the second candidate would make it six.
    EXPECT_EQ(basis.v_block().size(), 3u);
    EXPECT_EQ(basis.ke_v_block().size(), 3u);
    EXPECT_EQ(basis.b_v_block().size(), 3u);
    // It goes on as before.
    EXPECT_TRUE(*basis.extend(ke, kg, {0.0, 1.0, 0.0}));
    EXPECT_NEAR(basis.a_row(1, 0), 0.0, 1e-15);
    EXPECT_NEAR(basis.b_row(1, 1), 1.0, 1e-15);
}

}  // namespace buckling_eigen_test
}  // namespace qv
