/*
 * Checks the conversion between typed text, field units and SI values without drawing anything.
 * Text is split into a number and a unit, the unit label is normalised, and the result comes back
 * in the field's unit or empty when it is refused. The other direction takes an SI value and a
 * format and gives the shown text. Tables of cases fix the borders between accepted and refused
 * input, and the remaining tests cover drag speeds and the split position.
 */
#include "gui/shell/unit_field.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qv::gui::unit_field {
namespace unit_field_test {

TEST(UnitFieldTest, NormalizeUnitLabel) {
    struct Case {
        const char* text;
        const char* normal;
    };
    // Blanks, asterisks and middle dots are dropped and superscripts become digits. Case is kept,
    // so "KN" does not turn into "kN", and the force test below refuses it.
    const Case cases[] = {
        {"kN*m", "kNm"}, {"kN m", "kNm"}, {"kNm", "kNm"}, {"kN·m", "kNm"}, {"cm2", "cm2"},
        {"cm²", "cm2"},  {"mm⁴", "mm4"},  {"KN", "KN"},   {" * ", ""},     {"µm", "µm"},
    };
    for (const Case& c : cases) EXPECT_EQ(normalize_unit_label(c.text), c.normal) << c.text;
}

TEST(UnitFieldTest, ForceFieldInKilonewtons) {
    struct Case {
        const char* text;
        std::optional<double> shown;  // kN
    };
    // A bare number is taken in the field's own unit, so "2" is 2 kN, while a written unit is
    // converted: 500 N / 1000 = 0.5 kN.
    const Case cases[] = {
        {"500 N", 0.5},           {"2 MN", 2000.0},      {"2", 2.0},           {"  1.5 kN  ", 1.5},
        {"-3kN", -3.0},           {"+4", 4.0},           {"KN", std::nullopt}, {"1 KN", std::nullopt},
        {"5 kN·m", std::nullopt}, {"++4", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_with_unit(c.text, ForceUnit::KN), c.shown) << c.text;
}

TEST(UnitFieldTest, LengthFieldInMetres) {
    struct Case {
        const char* text;
        std::optional<double> shown;  // m
    };
    // An exponent needs digits right behind its "e", otherwise the letter starts the unit. "1E+2
    // cm" is 100 cm and so 1 m. A decimal comma is refused as a whole, not cut to the digits
    // before it.
    const Case cases[] = {
        {"250mm", 0.25},
        {"1.5e3 mm", 1.5},
        {"1e-3m", 0.001},
        {"1E+2 cm", 1.0},
        {".5", 0.5},
        {"3.", 3.0},
        {"2e", std::nullopt},    // the unit text is "e"
        {"5 e3", std::nullopt},  // the unit text is "e3"
        {"inf", std::nullopt},
        {"NaN", std::nullopt},
        {"-inf m", std::nullopt},
        {"1e400", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,5", std::nullopt},
        {"1,5 m", std::nullopt},
        {"0x10", std::nullopt},
        {"m", std::nullopt},
        {"3 kN", std::nullopt},  // another quantity's unit
        {"1 2 m", std::nullopt},
        {"1e308 km", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = parse_with_unit(c.text, LengthUnit::M);
        if (c.shown) {
            // Stops the test before the dereference below when the text was refused.
            ASSERT_TRUE(got) << c.text;
            EXPECT_DOUBLE_EQ(*got, *c.shown) << c.text;
        } else {
            // The streamed *got is evaluated only if the expectation fails, which is exactly when
            // there is a value to read.
            EXPECT_FALSE(got) << c.text << " gave " << *got;
        }
    }
    // A unit too large for a double after conversion is refused rather than stored as infinity.
    EXPECT_FALSE(parse_with_unit("1e308 m", LengthUnit::Mm));
}

TEST(UnitFieldTest, MomentRotationAreaAndInertiaFields) {
    for (const char* text : {"3 kN*m", "3kNm", "3 kN·m", "3 kN m"})
        EXPECT_EQ(parse_with_unit(text, MomentUnit::KNM), 3.0) << text;
    // The slash is not dropped like the dot or the blank, or a force per length would be read as a
    // moment.
    EXPECT_FALSE(parse_with_unit("3 kN/m", MomentUnit::KNM));
    const auto rotation = parse_with_unit("1 deg", RotationUnit::Mrad);
    ASSERT_TRUE(rotation);
    // The parser answers in the field's unit, here about 17.453 mrad, and the factor 0.001 takes
    // that to radians.
    EXPECT_DOUBLE_EQ(*rotation * 0.001, std::numbers::pi / 180.0);
    EXPECT_EQ(fixed_format(RotationUnit::Mrad, 3).factor, 0.001);
    EXPECT_EQ(display_text(std::numbers::pi / 180.0, fixed_format(RotationUnit::Mrad, 3)), "17.453 mrad");
    const auto area = parse_with_unit("20 cm2", AreaUnit::Cm2);
    ASSERT_TRUE(area);
    EXPECT_DOUBLE_EQ(*area * 1e-4, 0.002);
    const auto inertia = parse_with_unit("8.36e-5 m4", InertiaUnit::Cm4);
    ASSERT_TRUE(inertia);
    // 8.36e-5 m4 / 1e-8 = 8360 cm4, and multiplying by the factor leads back to the SI value.
    EXPECT_DOUBLE_EQ(*inertia * 1e-8, 8.36e-5);
    EXPECT_TRUE(parse_with_unit("8.36e-5 m⁴", InertiaUnit::Cm4));
}

TEST(UnitFieldTest, DisplayTexts) {
    // At most the given decimals, trailing zeros dropped.
    const auto trimmed = [](FieldFormat format) {
        // The format is taken by value, so the caller's copy stays untrimmed.
        format.trim_zeros = true;
        return format;
    };
    FieldFormat plain = trimmed(fixed_format(LengthUnit::M, 4));
    plain.label.clear();
    struct Case {
        double si;
        FieldFormat format;
        const char* text;
    };
    // Values are given in SI and divided by the unit's factor: 8.36e-5 / 1e-8 = 8360. A small
    // negative value that rounds to zero loses its sign, as -0.0004 m does with three decimals.
    // The significant formats choose their decimals from the value, so 1.25e-6 m² still shows as
    // 0.0125 cm².
    const Case cases[] = {
        {500.0, fixed_format(ForceUnit::KN, 3), "0.500 kN"},
        {-0.0004, fixed_format(LengthUnit::M, 3), "0.000 m"},
        {12.5, fixed_format(LengthUnit::M, 1), "12.5 m"},
        {0.25, fixed_format(LengthUnit::Mm, 2), "250.00 mm"},
        {8.36e-5, significant_format(InertiaUnit::Cm4, 8.36e-5), "8360 cm⁴"},
        {1.25e-6, significant_format(AreaUnit::Cm2, 1.25e-6), "0.0125 cm²"},
        {0.0, significant_format(AreaUnit::Cm2, 0.0), "0 cm²"},
        {3000.0, fixed_format(MomentUnit::KNM, 2), "3.00 kN·m"},
        {0.25, trimmed(fixed_format(LengthUnit::Mm, 3)), "250 mm"},
        {0.0125, trimmed(fixed_format(LengthUnit::Mm, 3)), "12.5 mm"},
        {-1e-7, trimmed(fixed_format(LengthUnit::Mm, 3)), "0 mm"},
        {1.23456, plain, "1.2346"},  // no unit: no blank either
        {-1.5, plain, "-1.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(display_text(c.si, c.format), c.text);
}

TEST(UnitFieldTest, PropertySpeedFollowsTheValue) {
    // The speed is 0.5 % of the magnitude, so 8360 gives 41.8 and -200 gives 1. Zero and NaN fall
    // back to 1e-9, which keeps the speed positive.
    EXPECT_EQ(property_speed(0.0), 1e-9);
    EXPECT_DOUBLE_EQ(property_speed(8360.0), 41.8);
    EXPECT_DOUBLE_EQ(property_speed(-200.0), 1.0);
    EXPECT_EQ(property_speed(std::nan("")), 1e-9);
    EXPECT_EQ(significant_format(InertiaUnit::Cm4, 0.0).speed, 1e-9);
    EXPECT_EQ(fixed_format(LengthUnit::M, 3).speed, 0.1);
}

TEST(UnitFieldTest, UnitSplit) {
    struct Case {
        const char* text;
        std::size_t split;
    };
    // The split is a byte offset, and blanks before the unit count to the number's side: "1.5e3
    // mm" splits at 5 + 1 = 6. In "5 e3" the blank ends the number, so "e3" is the unit. Without a
    // unit the split is the text's length, which for "4 ²" is 1 + 1 + 2 = 4 bytes.
    const Case cases[] = {
        {"250mm", 3}, {"1.5e3 mm", 6}, {"1e-3m", 4}, {"2e", 1},   {"5 e3", 2}, {"e5", 0},
        {"12", 2},    {".e5", 3},      {"1.e5x", 4}, {"3 µm", 2}, {"4 ²", 4},  // "²" is not a letter
    };
    for (const Case& c : cases) EXPECT_EQ(unit_split(c.text), c.split) << c.text;
}

}  // namespace unit_field_test
}  // namespace qv::gui::unit_field
