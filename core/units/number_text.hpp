#pragma once
// Number-to-text forms shared by every layer. All functions are locale-independent and
// thread-safe. Non-finite values read "NaN", "inf" and "-inf" in every form.

#include <cstdint>
#include <span>
#include <string>

namespace qv::text {

// The shortest decimal digits that read back to the same double (Ryu/Schubfach output):
// value = (negative ? -1 : 1) * 0.d1d2...dn * 10^(point), i.e. `point` is the position of the
// decimal point relative to the first digit. Zero has digits "0" and point 1.
// Precondition: value is finite.
struct ShortestDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};
ShortestDigits shortest_digits(double value);

// Plain form: shortest round-trip digits, always positional, never an exponent; integral
// values have no point ("300", "0.000000001", "-0").
std::string plain(double value);

// Exponent form: shortest digits, one digit before the point, the point only when more digits
// follow, "e", the exponent with "-" when negative, no "+" and no leading zeros
// ("1e-9", "1.2345e3", "0e0").
std::string exponent(double value);

// Exponent form with exactly `decimals` mantissa digits after the point, nearest to the exact
// value of the double (ties to even): exponent_fixed(0.000123456, 3) == "1.235e-4",
// exponent_fixed(2.0, 3) == "2.000e0", exponent_fixed(1e-8, 0) == "1e-8".
std::string exponent_fixed(double value, unsigned decimals);

// Fixed form: exactly `decimals` digits after the point (no point for 0), correctly rounded from
// the exact value of the double with ties to even. Large values print all their exact digits.
std::string fixed(double value, unsigned decimals);

// Debugging form: like plain, but integral values keep ".0" and a non-zero magnitude below 1e-4
// or at or above 1e16 switches to the exponent form ("0.0", "12.0", "1e-5").
std::string debug(double value);

// "[" + debug forms separated by ", " + "]".
std::string debug_list(std::span<const double> values);

}  // namespace qv::text
