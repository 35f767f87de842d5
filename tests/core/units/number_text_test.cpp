/*
 * Checks the exact text the formatters give for doubles. The plain and exponent forms print the
 * shortest digits that read back as the same double, while the fixed-count forms round to a given
 * number of decimals. NaN, the infinities and negative zero have expected spellings of their own.
 */
#include "core/units/number_text.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qv::text {
namespace number_text_test {

TEST(NumberText, PlainIsShortestPositional) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {300.0, "300"},
        {0.0, "0"},
        {-0.0, "-0"},
        {12.5, "12.5"},
        {1e-9, "0.000000001"},
        {1e23, "100000000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-1234.5, "-1234.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plain(c.value), c.text) << c.value;
    }
    // 5e-324 is the smallest positive double; its single digit stands at the 324th decimal place,
    // so 323 zeros come before it.
    EXPECT_EQ(plain(5e-324), "0." + std::string(323, '0') + "5");
    EXPECT_EQ(plain(kNaN), "NaN");
    EXPECT_EQ(plain(kInf), "inf");
    EXPECT_EQ(plain(-kInf), "-inf");
}

TEST(NumberText, ExponentForms) {
    EXPECT_EQ(exponent(1e-9), "1e-9");
    EXPECT_EQ(exponent(2500.0), "2.5e3");
    EXPECT_EQ(exponent(1234.5), "1.2345e3");
    EXPECT_EQ(exponent(0.0), "0e0");
    EXPECT_EQ(exponent(-1e-10), "-1e-10");
    EXPECT_EQ(exponent(kInf), "inf");
    EXPECT_EQ(exponent(kNaN), "NaN");
    EXPECT_EQ(exponent_fixed(0.000123456, 3), "1.235e-4");
    EXPECT_EQ(exponent_fixed(2.0, 3), "2.000e0");
    EXPECT_EQ(exponent_fixed(1e-8, 0), "1e-8");
    EXPECT_EQ(exponent_fixed(1.5e-9, 3), "1.500e-9");
    EXPECT_EQ(exponent_fixed(0.0, 3), "0.000e0");
    EXPECT_EQ(exponent_fixed(1.23e100, 1), "1.2e100");
}

TEST(NumberText, FixedRoundsExactValueTiesToEven) {
    EXPECT_EQ(fixed(0.125, 2), "0.12");  // exact tie, even digit kept
    EXPECT_EQ(fixed(0.375, 2), "0.38");
    EXPECT_EQ(fixed(2.5, 0), "2");
    // The sign survives rounding to zero.
    EXPECT_EQ(fixed(-1e-7, 2), "-0.00");
    // 1e23 has no exact double, so fixed writes out the digits of the stored neighbour, where
    // plain gives the short form.
    EXPECT_EQ(fixed(1e23, 0), "99999999999999991611392");
    EXPECT_EQ(fixed(1.005, 2), "1.00");  // 1.005 is just below the tie
}

TEST(NumberText, DebugForm) {
    const std::vector<double> values{0.0, kNaN, 0.0};
    EXPECT_EQ(debug_list(values), "[0.0, NaN, 0.0]");
    EXPECT_EQ(debug(12.0), "12.0");
    EXPECT_EQ(debug(1e-5), "1e-5");
    EXPECT_EQ(debug(1e16), "1e16");
    EXPECT_EQ(debug(0.25), "0.25");
}

}  // namespace number_text_test
}  // namespace qv::text
