/*
 * Checks the polynomial code from the bottom up: the free functions on coefficient lists, the two
 * containers that keep short contents inline, the piecewise polynomial built on them, and the root
 * finder that locates extremes. Coefficients run from the constant term upwards, and each
 * segment's polynomial is written in t = x - start, not in x itself. Most expected values are
 * small enough to be exact in binary, so the tests compare with EXPECT_EQ and keep tolerances for
 * results that come from root finding.
 */
#include "fem/polynomial.hpp"
#include "fem/polynomial/roots.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace qv {
namespace polynomial_test {

using Coeffs = std::vector<double>;
// Compares unequal to everything, itself included, so results that may be NaN are checked with
// std::isnan or by their bytes.
const double nan = std::numeric_limits<double>::quiet_NaN();

// The value is 1 on [0, 2] and 3 on [2, 5]. The jump at the shared point 2 shows which segment
// answers there, which a continuous function would hide.
PiecewisePolynomial two_steps() { return PiecewisePolynomial{{{{1.0}, 0.0, 2.0}, {{3.0}, 2.0, 5.0}}}; }

TEST(PolynomialTest, EvaluateAndAntiderivative) {
    // An empty list stands for the zero polynomial, so evaluating it gives 0 and not an error.
    EXPECT_EQ(polynomial::evaluate(Coeffs{}, 3.0), 0.0);
    // 1 - 2*2 + 3*4 = 9.
    EXPECT_EQ(polynomial::evaluate(Coeffs{1.0, -2.0, 3.0}, 2.0), 9.0);
    // Coefficient k moves up one place and is divided by k + 1: 6, 4/2 = 2 and 3/3 = 1, behind the
    // given constant 5.
    EXPECT_EQ(polynomial::antiderivative(Coeffs{6.0, 4.0, 3.0}, 5.0), (Coeffs{5.0, 6.0, 2.0, 1.0}));
    EXPECT_EQ(polynomial::antiderivative(Coeffs{}, 2.0), (Coeffs{2.0}));
}

// Past the inline capacity the coefficients move to the heap; copies, moves and growth keep
// every value, in both places.
TEST(CoefficientsTest, KeepTheirValuesInlineAndOnTheHeap) {
    // The sizes straddle the switch of storage: empty, partly filled, exactly full, one past full,
    // and far enough past for the heap block to grow again.
    for (const std::size_t n : {std::size_t{0}, std::size_t{3}, Coefficients::inline_capacity,
                                Coefficients::inline_capacity + 1, std::size_t{40}}) {
        SCOPED_TRACE(n);
        Coeffs expected;
        Coefficients c;
        for (std::size_t i = 0; i < n; ++i) {
            // The values -1, -0.5, 0, 0.5 and so on are exact and all different, so a lost,
            // repeated or swapped entry shows up.
            expected.push_back(0.5 * static_cast<double>(i) - 1.0);
            c.push_back(expected.back());
        }
        EXPECT_EQ(c, Coefficients(expected));
        EXPECT_EQ(c.size(), n);
        Coefficients copy = c;
        Coefficients moved = std::move(copy);
        EXPECT_EQ(moved, c);
        // Reading the source after the move is deliberate: a moved-from list must be empty, and
        // the next assignment shows that it can be filled again.
        EXPECT_TRUE(copy.empty());
        copy = moved;
        EXPECT_EQ(copy, c);
        moved = std::move(copy);
        EXPECT_EQ(moved, c);
        // Self-assignment must not release or overwrite the storage it is about to read.
        moved = moved;
        EXPECT_EQ(moved, c);
        // Growing fills with zeros; shrinking keeps the front.
        moved.resize(n + 9);
        EXPECT_EQ(moved.size(), n + 9);
        for (std::size_t i = 0; i < n + 9; ++i) EXPECT_EQ(moved[i], i < n ? expected[i] : 0.0);
        // Shrinks from n + 9 to n / 2. With n = 40 that is 49 down to 20, and with small n the
        // size drops from above to below the inline capacity.
        moved.resize(n / 2);
        EXPECT_EQ(moved, Coefficients(std::span<const double>(expected).first(n / 2)));
        // The same evaluation must accept both kinds of list and give the same value for each.
        EXPECT_EQ(polynomial::evaluate(c, 2.0), polynomial::evaluate(expected, 2.0));
    }
    // A common prefix is not enough for equality; the sizes count too.
    EXPECT_NE(Coefficients({1.0, 2.0}), Coefficients({1.0}));
    EXPECT_NE(Coefficients({nan}), Coefficients({nan}));  // as a vector compares
}

// The first segment lives inside the container, more on the heap: copies, moves, growth,
// shrinking and insertion keep every segment (their coefficients on the heap included) in order.
TEST(SegmentsTest, KeepTheirSegmentsInlineAndOnTheHeap) {
    // Segment i covers [i, i + 1] and has i in all its coefficients, so any segment can be
    // recognised by its contents. Numbers 2 and 5 bring heap coefficients into the larger cases.
    const auto segment = [](std::size_t i) {
        const double x = static_cast<double>(i);
        // Every third with more coefficients than fit inline.
        Coeffs c(i % 3 == 2 ? Coefficients::inline_capacity + 2 : 2, x);
        return PolynomialSegment{c, x, x + 1.0};
    };
    // None, the one that fits inline, the first size that needs the heap, and one that makes the
    // heap block grow more than once or hold several heap lists.
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
        SCOPED_TRACE(n);
        std::vector<PolynomialSegment> expected;
        Segments s;
        for (std::size_t i = 0; i < n; ++i) {
            expected.push_back(segment(i));
            // Alternates the two ways of appending, so that both meet the step from inline to heap
            // storage and later growth.
            if (i % 2 == 0)
                s.push_back(expected.back());
            else
                s.emplace_back(segment(i));
        }
        EXPECT_EQ(s, Segments(expected));
        EXPECT_EQ(s.size(), n);
        EXPECT_TRUE(std::equal(s.begin(), s.end(), expected.begin(), expected.end()));
        Segments copy = s;
        Segments moved = std::move(copy);
        EXPECT_EQ(moved, s);
        EXPECT_TRUE(copy.empty());
        copy = moved;
        EXPECT_EQ(copy, s);
        moved = std::move(copy);
        EXPECT_EQ(moved, s);
        // Growing appends empty segments; shrinking keeps the front.
        moved.resize(n + 2);
        ASSERT_EQ(moved.size(), n + 2);
        // A grown segment must equal a default one, with nothing left from segments that used the
        // memory before.
        EXPECT_EQ(moved.back(), PolynomialSegment{});
        moved.resize(n / 2);
        EXPECT_EQ(moved, Segments(std::vector(expected.begin(), expected.begin() + n / 2)));
        // Inserted in the middle, at the end, and nothing.
        moved.insert(moved.begin() + (n / 4), s.begin(), s.begin() + n / 2);
        // With n = 7 the shrunken list is 0 1 2; the insertion at place 1 makes it 0 0 1 2 1 2,
        // and this one appends 0 to 6, which gives 13 segments.
        moved.insert(moved.end(), s.begin(), s.end());
        // An empty range must change nothing, even when the target itself is empty.
        moved.insert(moved.begin(), s.end(), s.end());
        // Repeats the same steps on a std::vector, whose result serves as the reference.
        std::vector<PolynomialSegment> joined(expected.begin(), expected.begin() + n / 2);
        joined.insert(joined.begin() + (n / 4), expected.begin(), expected.begin() + n / 2);
        joined.insert(joined.end(), expected.begin(), expected.end());
        EXPECT_EQ(moved, Segments(joined));
        moved.clear();
        EXPECT_TRUE(moved.empty());
        // A cleared list must take new segments; number 2 is used since its coefficients are on
        // the heap.
        moved.push_back(segment(2));
        EXPECT_EQ(moved, Segments({segment(2)}));
    }
    EXPECT_NE(Segments({segment(0), segment(1)}), Segments({segment(0)}));
}

// A joint belongs to the segment that starts there, so the value at 2 is 3 and not 1. Just the end
// of the last segment is included, which is why 5 has a value while 5.000001 has none. NaN lies in
// no segment.
TEST(PiecewisePolynomialTest, ValueAtIsHalfOpenWithTheLastEndIncluded) {
    const PiecewisePolynomial p = two_steps();
    const struct {
        double x;
        std::optional<double> value;
    } cases[] = {
        {0.0, 1.0},           {1.999, 1.0},        {2.0, 3.0}, {5.0, 3.0}, {5.000001, std::nullopt},
        {-0.1, std::nullopt}, {nan, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(p.value_at(c.x), c.value) << c.x;
    EXPECT_EQ(PiecewisePolynomial{}.value_at(0.0), std::nullopt);
    // A gap between segments is absent.
    const PiecewisePolynomial gap{{{{1.0}, 0.0, 1.0}, {{2.0}, 2.0, 3.0}}};
    EXPECT_EQ(gap.value_at(1.5), std::nullopt);
    // The end of the first segment is open although no other segment starts there, because that
    // segment is not the last.
    EXPECT_EQ(gap.value_at(1.0), std::nullopt);
}

TEST(PiecewisePolynomialTest, StartAndEndValues) {
    // With no segments there is no value to report, so the answer is NaN; a segment with an empty
    // list is different and counts as zero.
    EXPECT_TRUE(std::isnan(PiecewisePolynomial{}.start_value()));
    EXPECT_TRUE(std::isnan(PiecewisePolynomial{}.end_value()));
    const PiecewisePolynomial empty_coeffs{{{{}, 0.0, 1.0}}};
    EXPECT_EQ(empty_coeffs.start_value(), 0.0);
    EXPECT_EQ(empty_coeffs.end_value(), 0.0);
    const PiecewisePolynomial p{{{{1.0, 1.0}, 1.0, 2.0}, {{5.0, 0.0, 1.0}, 2.0, 4.0}}};
    EXPECT_EQ(p.start_value(), 1.0);
    // The last segment starts at 2, so its end at 4 is t = 2 and the value is 5 + 2*2 = 9. Using x
    // = 4 directly would give 21.
    EXPECT_EQ(p.end_value(), 9.0);
}

TEST(PiecewisePolynomialTest, DerivativeIntegralAndDefiniteIntegral) {
    const PiecewisePolynomial p{{{{5.0}, 0.0, 1.0}, {{1.0, 2.0, 3.0}, 1.0, 2.0}, {{}, 2.0, 3.0}}};
    const PiecewisePolynomial d = p.derivative();
    ASSERT_EQ(d.segments.size(), 3u);
    // The derivative of a constant is the list {0}, not an empty one, and the same holds for the
    // empty list in the third segment.
    EXPECT_EQ(d.segments[0], (PolynomialSegment{{0.0}, 0.0, 1.0}));
    EXPECT_EQ(d.segments[1], (PolynomialSegment{{2.0, 6.0}, 1.0, 2.0}));
    EXPECT_EQ(d.segments[2], (PolynomialSegment{{0.0}, 2.0, 3.0}));

    const PiecewisePolynomial steps{{{{1.0}, 0.0, 2.0}, {{2.0}, 2.0, 4.0}}};
    const PiecewisePolynomial i = steps.integral(0.0);
    EXPECT_EQ(i.segments[0], (PolynomialSegment{{0.0, 1.0}, 0.0, 2.0}));
    // The running constant keeps the integral continuous: the first step collects 1*2 = 2, so the
    // second starts at 2 and rises with slope 2 to 6.
    EXPECT_EQ(i.segments[1], (PolynomialSegment{{2.0, 2.0}, 2.0, 4.0}));
    EXPECT_EQ(steps.definite_integral(), 6.0);
    EXPECT_EQ(steps.integral(10.0).start_value(), 10.0);
    // The start constant shifts the whole integral, 10 + 6 = 16, and leaves the definite integral
    // alone.
    EXPECT_EQ(steps.integral(10.0).end_value(), 16.0);
    // An empty coefficient list integrates to the running constant.
    EXPECT_EQ(p.integral(0.0).segments[2].coefficients, (Coeffs{p.integral(0.0).segments[1].value(2.0)}));
    EXPECT_TRUE(std::isnan(PiecewisePolynomial{}.definite_integral()));
}

TEST(PiecewisePolynomialTest, ScaledAndAddLinear) {
    const PiecewisePolynomial p{{{{4.0}, 3.0, 5.0}, {{1.0, 2.0, 3.0}, 5.0, 6.0}}};
    EXPECT_EQ(p.scaled(-2.0).segments[1].coefficients, (Coeffs{-2.0, -4.0, -6.0}));
    const PiecewisePolynomial q = p.add_linear(1.0, 2.0);
    EXPECT_EQ(q.segments[0], (PolynomialSegment{{11.0, 2.0}, 3.0, 5.0}));
    // At x = 5 the line is 11, which gives 1 + 11 = 12 and 2 + 2 = 4; the square term is
    // untouched.
    EXPECT_EQ(q.segments[1], (PolynomialSegment{{12.0, 4.0, 3.0}, 5.0, 6.0}));
    // The added line is continuous in the member coordinate.
    EXPECT_EQ(*q.value_at(4.0) - *p.value_at(4.0), 9.0);
}

TEST(PiecewisePolynomialTest, ExpandedAtRewritesAboutANewOrigin) {
    // 1 + 2t + 3t^2 on [1, 3], t = x - 1; about x0 = 2: 6 + 8s + 3s^2 with s = x - 2.
    const PiecewisePolynomial p{{{{1.0, 2.0, 3.0}, 1.0, 3.0}}};
    // The first argument picks the segment and the second is the new origin; the two need not
    // agree.
    EXPECT_EQ(p.expanded_at(2.5, 2.0), (Coeffs{6.0, 8.0, 3.0}));
    EXPECT_EQ(p.expanded_at(3.0, 1.0), (Coeffs{1.0, 2.0, 3.0}));  // both ends count, no shift
    // A position outside all segments gives an empty list.
    EXPECT_TRUE(p.expanded_at(3.5, 2.0).empty());
}

TEST(PiecewisePolynomialTest, AddScaledMergesBreakpoints) {
    const PiecewisePolynomial a{{{{0.0, 1.0}, 0.0, 4.0}}};                     // x
    const PiecewisePolynomial b{{{{1.0}, 0.0, 2.0}, {{2.0, 1.0}, 2.0, 4.0}}};  // 1, then 2 + (x - 2)
    const PiecewisePolynomial s = a.add_scaled(b, 2.0);
    // The breakpoint of b at 2 splits the single segment of a, which has none there.
    ASSERT_EQ(s.segments.size(), 2u);
    EXPECT_EQ(s.segments[0], (PolynomialSegment{{2.0, 1.0}, 0.0, 2.0}));
    // a re-expanded about 2 is 2 + s; plus 2*(2 + s).
    EXPECT_EQ(s.segments[1], (PolynomialSegment{{6.0, 3.0}, 2.0, 4.0}));

    // Where only one has a segment the other counts as zero; where neither, the result is zero.
    const PiecewisePolynomial c{{{{1.0}, 0.0, 1.0}}};
    const PiecewisePolynomial d{{{{2.0}, 2.0, 3.0}}};
    const PiecewisePolynomial e = c.add_scaled(d, 1.0);
    // The gap between 1 and 2 stays as a segment with no coefficients, so the sum covers its whole
    // range without holes.
    ASSERT_EQ(e.segments.size(), 3u);
    EXPECT_EQ(e.segments[0], (PolynomialSegment{{1.0}, 0.0, 1.0}));
    EXPECT_EQ(e.segments[1], (PolynomialSegment{{}, 1.0, 2.0}));
    EXPECT_EQ(e.segments[2], (PolynomialSegment{{2.0}, 2.0, 3.0}));

    // -0 and +0 are one breakpoint; NaN breakpoints are skipped.
    const PiecewisePolynomial f{{{{1.0}, -0.0, 1.0}, {{1.0}, 1.0, nan}}};
    const PiecewisePolynomial g{{{{1.0}, 0.0, 1.0}}};
    const PiecewisePolynomial h = f.add_scaled(g, 1.0);
    ASSERT_EQ(h.segments.size(), 1u);
    EXPECT_EQ(h.segments[0].coefficients, (Coeffs{2.0}));
    // When the two zeros merge, the one kept here is the -0 of f, the polynomial the sum is called
    // on.
    EXPECT_TRUE(std::signbit(h.segments[0].start));

    EXPECT_TRUE(PiecewisePolynomial{}.add_scaled(PiecewisePolynomial{}, 1.0).segments.empty());
}

// The forms that write into kept memory give the plain results whatever the target held before:
// more or fewer segments, longer coefficient lists, coefficients on the heap.
TEST(PiecewisePolynomialTest, IntoKeptMemoryEqualsThePlainResult) {
    const PiecewisePolynomial inputs[] = {
        PiecewisePolynomial{{{{1.0, -2.0, 3.0, 0.5}, 0.0, 1.5}, {{0.25}, 1.5, 4.0}}},
        PiecewisePolynomial{{{{-0.0, -0.0}, 0.0, 4.0}}},
        PiecewisePolynomial{{{{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}, 0.0, 2.0}}},
        PiecewisePolynomial{},
        two_steps(),
    };
    // Starts with more segments than any of the inputs and a long first list, so leftovers would
    // show in the first results.
    PiecewisePolynomial kept_derivative{
        {{{9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0}, 0.0, 1.0}, {{9.0}, 1.0, 2.0}, {{9.0}, 2.0, 3.0}}};
    PiecewisePolynomial kept_sum = kept_derivative;
    // The targets are never reset, so each result is written over the one before. The pairs
    // include each polynomial with itself and with the empty one, which makes the targets shrink
    // and grow in turn.
    for (const PiecewisePolynomial& p : inputs)
        for (const PiecewisePolynomial& q : inputs) {
            p.derivative_into(kept_derivative);
            EXPECT_EQ(kept_derivative, p.derivative());
            p.add_scaled_into(q, -1.5, kept_sum);
            EXPECT_EQ(kept_sum, p.add_scaled(q, -1.5));
        }
}

TEST(PiecewisePolynomialTest, SamplePointsListJointsTwice) {
    const PiecewisePolynomial one = PiecewisePolynomial::single_segment({1.0, 1.0}, 2.0);
    // Zero intervals still give both ends of the segment.
    EXPECT_EQ(one.sample_points(0), (std::vector<PolynomialPoint>{{0.0, 1.0}, {2.0, 3.0}}));

    const std::vector<PolynomialPoint> pts = two_steps().sample_points(4);
    // Four intervals make five points for each segment, so two segments give ten. Points 4 and 5
    // share x = 2 but hold 1 and 3, which lets a plot draw the jump as a vertical step.
    ASSERT_EQ(pts.size(), 10u);
    EXPECT_EQ(pts[1], (PolynomialPoint{0.5, 1.0}));
    EXPECT_EQ(pts[4], (PolynomialPoint{2.0, 1.0}));
    EXPECT_EQ(pts[5], (PolynomialPoint{2.0, 3.0}));
    EXPECT_EQ(pts[9], (PolynomialPoint{5.0, 3.0}));
}

TEST(PiecewisePolynomialTest, ExtremesAtEndsAndCriticalPoints) {
    const PiecewisePolynomial constant = two_steps();
    // On a tie the first point wins: the value 3 holds from 2 to 5 and the answer is 2.
    EXPECT_EQ(constant.maximum(), (PolynomialPoint{2.0, 3.0}));
    EXPECT_EQ(constant.minimum(), (PolynomialPoint{0.0, 1.0}));

    const PiecewisePolynomial hump = PiecewisePolynomial::single_segment({0.0, 2.0, -1.0}, 2.0);  // t(2 - t)
    const PolynomialPoint top = hump.maximum();
    EXPECT_DOUBLE_EQ(top.x, 1.0);
    EXPECT_DOUBLE_EQ(top.value, 1.0);
    // Both ends have the value 0, and again the earlier one is reported.
    EXPECT_EQ(hump.minimum(), (PolynomialPoint{0.0, 0.0}));

    const PiecewisePolynomial bowl = PiecewisePolynomial::single_segment({1.0, -2.0, 1.0}, 2.0);  // (t - 1)^2
    EXPECT_EQ(bowl.maximum(), (PolynomialPoint{0.0, 1.0}));
    // The lowest point lies inside the segment, where neither end would find it, so it depends on
    // the critical points.
    const PolynomialPoint bottom = bowl.minimum();
    EXPECT_DOUBLE_EQ(bottom.x, 1.0);
    EXPECT_NEAR(bottom.value, 0.0, 1e-15);

    const PolynomialPoint none = PiecewisePolynomial{}.maximum();
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.value));

    // NaN values are passed over once a number is found.
    const PiecewisePolynomial with_nan{{{{nan}, 0.0, 1.0}, {{2.0}, 1.0, 2.0}}};
    EXPECT_EQ(with_nan.maximum(), (PolynomialPoint{1.0, 2.0}));
}

// Bit for bit: the same points in the same order, NaN where the separate searches give NaN.
TEST(PiecewisePolynomialTest, MinMaxIsBothSeparateSearches) {
    // Compares bytes because == would call two equal NaN points different and would take -0 and +0
    // as the same.
    const auto same = [](PolynomialPoint a, PolynomialPoint b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const PiecewisePolynomial cases[] = {
        PiecewisePolynomial{},
        two_steps(),
        PiecewisePolynomial::single_segment({0.0, 2.0, -1.0}, 2.0),
        PiecewisePolynomial::single_segment({1.0, -2.0, 1.0}, 2.0),
        PiecewisePolynomial::single_segment({0.0, -3.0, 0.0, 1.0}, 4.0),  // t^3 - 3t: both inside
        PiecewisePolynomial::single_segment({5.0}, 1.0),                  // ties everywhere
        PiecewisePolynomial{{{{nan}, 0.0, 1.0}, {{2.0}, 1.0, 2.0}}},
        PiecewisePolynomial{{{{nan}, 0.0, 1.0}}},
        PiecewisePolynomial{{{{1.0, -1.0}, 0.0, 1.0}, {{0.0, 3.0, -3.0}, 1.0, 2.0}, {{-2.0}, 2.0, 3.0}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto [low, high] = cases[i].min_max();
        EXPECT_TRUE(same(low, cases[i].minimum()));
        EXPECT_TRUE(same(high, cases[i].maximum()));
    }
}

// Each row gives coefficients, an interval length and the roots expected inside it. Roots come
// back in ascending order, and input without a usable interval or finite coefficients gives an
// empty list, not an error.
TEST(RootsTest, RealRoots) {
    const struct {
        Coeffs c;
        double length;
        std::vector<double> roots;
    } cases[] = {
        {{-1.0, 0.0, 1.0}, 2.0, {1.0}},                   // t^2 - 1
        {{1.0, -2.0, 1.0}, 2.0, {}},                      // (t - 1)^2 touches only
        {{-1.0, 1.0}, 1.0, {}},                           // root at L itself
        {{0.0, 0.0, 0.0}, 1.0, {}},                       // S = 0
        {{1.0}, 1.0, {}},                                 // constant
        {{-1.0, 1.0}, 0.0, {}},                           // L not positive
        {{-1.0, 1.0}, nan, {}},                           // L NaN
        {{nan, 1.0}, 2.0, {}},                            // S not finite
        {{-0.5, 1.0, 1e-20}, 1.0, {0.5}},                 // negligible top term dropped
        {{6.0, -11.0, 6.0, -1.0}, 4.0, {1.0, 2.0, 3.0}},  // (1 - t)(2 - t)(3 - t)
    };
    for (const auto& c : cases) {
        const std::vector<double> r = roots::real_roots(c.c, c.length);
        // The sizes must agree before the loop indexes the expected roots with the positions of
        // the found ones.
        ASSERT_EQ(r.size(), c.roots.size()) << c.c.size();
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.roots[i], 1e-12);
    }
    // A bracketed root that is not exactly representable is found to full precision.
    const std::vector<double> sqrt2 = roots::real_roots(Coeffs{-2.0, 0.0, 1.0}, 3.0);
    ASSERT_EQ(sqrt2.size(), 1u);
    // Doubles near 1.414 are about 2.2e-16 apart, so this allows less than two steps.
    EXPECT_NEAR(sqrt2[0], std::sqrt(2.0), 4e-16);
}

TEST(RootsTest, CriticalPoints) {
    // A constant has a derivative that is zero everywhere, and this counts as no critical point.
    EXPECT_TRUE(roots::critical_points(Coeffs{3.0}, 1.0).empty());
    const std::vector<double> c = roots::critical_points(Coeffs{0.0, 2.0, -1.0}, 2.0);
    ASSERT_EQ(c.size(), 1u);
    // The derivative of 2t - t^2 is 2 - 2t, which is zero at t = 1.
    EXPECT_DOUBLE_EQ(c[0], 1.0);
}

}  // namespace polynomial_test
}  // namespace qv
