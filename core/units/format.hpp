#pragma once
// Display texts of numbers and quantities. Every number shown to the user goes through these
// forms. Locale-independent and thread-safe.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::units {

// A display unit as the formatters see it: the SI value of one unit (0.001 for millimetres,
// 1e3 for kilonewtons) and its label ("mm", "kN").
template <class U>
concept DisplayUnit = requires(const U& u) {
    { u.factor() } -> std::convertible_to<double>;
    { u.label() } -> std::convertible_to<std::string_view>;
};

// The simplest display unit: a factor and a label held by value. The label must outlive it.
struct UnitLike {
    double si_factor = 1.0;
    std::string_view text;
    constexpr double factor() const { return si_factor; }
    constexpr std::string_view label() const { return text; }
};

// `value` with `digits` significant digits: the count of decimals is digits - 1 - floor(log10|v|)
// limited to 0..15, the exact double is rounded to it (ties to even), then trailing zeros and a
// trailing point are removed. Integer digits are never rounded away (123456789 with 4 digits
// reads "123456789"). Zero of either sign reads "0"; non-finite values read "NaN", "inf", "-inf".
// A text that shows zero never carries a sign.
std::string format_significant(double value, std::uint32_t digits);

// Removes the sign of a text that shows zero: "-" followed only by "0" and "." loses its "-"
// ("-0.00" -> "0.00", "-" -> ""); every other text is returned unchanged.
std::string strip_negative_zero(std::string_view text);

// "{value} {label}" with the SI value divided by `factor` and written with exactly `decimals`
// digits after the point (no point for 0), never as a signed zero. `decimals` is limited to 65535.
std::string format_fixed(double factor, std::string_view label, unsigned decimals, double value_si);

// "{value} {label}" with format_significant of the SI value divided by `factor`.
std::string format_significant_with_unit(double factor, std::string_view label, std::uint32_t digits,
                                         double value_si);

template <DisplayUnit U>
std::string format_fixed(const U& unit, unsigned decimals, double value_si) {
    return format_fixed(static_cast<double>(unit.factor()), std::string_view(unit.label()), decimals,
                        value_si);
}

template <DisplayUnit U>
std::string format_significant_with_unit(const U& unit, std::uint32_t digits, double value_si) {
    return format_significant_with_unit(static_cast<double>(unit.factor()), std::string_view(unit.label()),
                                        digits, value_si);
}

}  // namespace qv::units
