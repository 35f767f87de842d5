/*
 * Checks how numbers become text, first without and then with a unit. format_significant derives
 * the number of decimals from the value's magnitude, rounds, and trims trailing zeros;
 * strip_negative_zero removes the sign from a text that shows zero. The unit functions divide by a
 * factor first and append a label last.
 */
#include "core/units/format.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace qv::units {
namespace format_test {

TEST(FormatSignificant, RoundsToSignificantDigitsAndTrims) {
    // 9.9996 with 4 digits gets 3 decimals, rounds to 10.000 and is trimmed to 10. A request for 0
    // digits acts like 1, and integer digits are never rounded away.
    const struct {
        double value;
        std::uint32_t digits;
        const char* text;
    } cases[] = {
        {1234.5678, 4, "1235"},
        {200.0, 4, "200"},
        {5.6, 4, "5.6"},
        {0.000123456, 3, "0.000123"},
        {-0.00001, 4, "-0.00001"},
        {123456789.0, 4, "123456789"},
        {9.9996, 4, "10"},
        {1e-20, 4, "0"},
        {-1e-20, 4, "0"},
        {0.1 + 0.2, 4, "0.3"},
        {0.0, 4, "0"},
        {-0.0, 4, "0"},
        {5.0, 0, "5"},
        {-2.75, 2, "-2.8"},
        // Exact ties round to even; a double just above a tie rounds up.
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 1, "2"},
        {3.5, 1, "4"},
        {0.35, 1, "0.3"},                      // the double is 0.34999999999999997779...
        {1e23, 4, "99999999999999991611392"},  // all exact integer digits of the double
        {1.0 / 3.0, 40, "0.333333333333333"},  // at most 15 decimals
        {1e-300, 4, "0"},
        {std::numeric_limits<double>::denorm_min(), 4, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_significant(c.value, c.digits), c.text) << c.value << " digits " << c.digits;
    }
}

TEST(FormatSignificant, NonFiniteValuesUseTheirStandardTexts) {
    EXPECT_EQ(format_significant(kNaN, 4), "NaN");
    // The sign bit of a NaN must not show.
    EXPECT_EQ(format_significant(-kNaN, 4), "NaN");
    EXPECT_EQ(format_significant(kInf, 4), "inf");
    EXPECT_EQ(format_significant(-kInf, 4), "-inf");
    EXPECT_EQ(format_significant(1.0, std::numeric_limits<std::uint32_t>::max()), "1");
    // The largest double has 309 integer digits, and none may be cut off.
    EXPECT_EQ(format_significant(std::numeric_limits<double>::max(), 4).size(), 309u);
}

// Without any nonzero digit the sign goes, even for a lone minus; letters or a second minus keep
// the text as it is.
TEST(StripNegativeZero, RemovesOnlyTheSignOfZeroTexts) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"-0.00", "0.00"}, {"-0", "0"}, {"-0.01", "-0.01"}, {"12", "12"},     {"-", ""},      {"", ""},
        {"-.", "."},       {"0", "0"},  {"-10", "-10"},     {"-inf", "-inf"}, {"--0", "--0"},
    };
    for (const auto& c : cases) EXPECT_EQ(strip_negative_zero(c.in), c.out) << c.in;
}

// Any type with factor() and label() can serve as a unit, without deriving from UnitLike.
struct Centimetre {
    double factor() const { return 0.01; }
    std::string label() const { return "cm"; }
};

TEST(FormatWithUnit, DividesByTheFactorAndAppendsTheLabel) {
    const UnitLike mm{0.001, "mm"};
    const UnitLike kn{1e3, "kN"};
    // -1e-7 m is -0.0001 mm, which would print as -0.00 without the sign removal.
    EXPECT_EQ(format_fixed(mm, 2, -1e-7), "0.00 mm");
    EXPECT_EQ(format_fixed(mm, 2, 0.0125), "12.50 mm");
    EXPECT_EQ(format_fixed(mm, 0, 0.0125), "12 mm");  // 12.5 ties to even
    EXPECT_EQ(format_fixed(kn, 1, -12345.0), "-12.3 kN");
    // The label follows even when the value is not a number.
    EXPECT_EQ(format_fixed(kn, 3, kNaN), "NaN kN");
    EXPECT_EQ(format_significant_with_unit(Centimetre{}, 4, 0.3), "30 cm");
    EXPECT_EQ(format_significant_with_unit(mm, 3, -1e-25), "0 mm");
    EXPECT_EQ(format_significant_with_unit(kn, 4, 1234567.0), "1235 kN");
}

}  // namespace format_test
}  // namespace qv::units
