/*
 * Writes doubles as text on top of std::to_chars, which ignores the locale. shortest_digits splits
 * a value into sign, digits and point position; plain and exponent lay those parts out, and debug
 * picks between the two by magnitude. The forms with a given number of decimals let to_chars do
 * the rounding instead. The text forms handle non-finite values first, because shortest_digits
 * expects a finite one.
 */
#include "core/units/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace qv::text {
namespace {

// NaN has to be tested first: it compares false with 0 and would otherwise read "inf".
const char* non_finite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-inf" : "inf";
}

// Rewrites the exponent of a to_chars scientific text ("1.5e+03", "2e-07") without "+" and
// without leading zeros.
std::string tidy_exponent(std::string_view sci) {
    const auto e = sci.find('e');
    std::string out(sci.substr(0, e));
    out += 'e';
    std::string_view exp = sci.substr(e + 1);
    // The minus is copied before the zeros are stripped. Stripping stops at the last digit, so
    // "2.0e+00" becomes "2.0e0".
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
        if (exp[0] == '-') out += '-';
        exp.remove_prefix(1);
    }
    while (exp.size() > 1 && exp[0] == '0') exp.remove_prefix(1);
    out += exp;
    return out;
}

}  // namespace

ShortestDigits shortest_digits(double value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    ShortestDigits out;
    if (!sci.empty() && sci[0] == '-') {
        out.negative = true;
        sci.remove_prefix(1);
    }
    const auto e = sci.find('e');
    for (char c : sci.substr(0, e))
        if (c != '.') out.digits += c;
    int exp = 0;
    std::string_view exp_text = sci.substr(e + 1);
    // std::from_chars accepts a leading minus but not a plus.
    if (!exp_text.empty() && exp_text[0] == '+') exp_text.remove_prefix(1);
    std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exp);
    // Scientific text has one digit before its point, while `point` counts from in front of the
    // first digit, hence the 1. For 1500 the text "1.5e+03" gives digits "15" and point 4, as
    // 0.15·10^4.
    out.point = exp + 1;
    if (out.digits == "0") out.point = 1;
    return out;
}

std::string plain(double value) {
    if (!std::isfinite(value)) return non_finite(value);
    const ShortestDigits d = shortest_digits(value);
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    // Three layouts: 0.0025 has digits "25" and point -2, so two zeros follow "0."; 1500 has point
    // 4 and two digits, so two zeros are appended; 12.5 has point 2 within "125", so the digits
    // are split there.
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= n) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.point - n), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(d.point));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.point));
    }
    return out;
}

std::string exponent(double value) {
    if (!std::isfinite(value)) return non_finite(value);
    const ShortestDigits d = shortest_digits(value);
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    out += 'e';
    out += std::to_string(d.digits == "0" ? 0 : d.point - 1);
    return out;
}

std::string exponent_fixed(double value, unsigned decimals) {
    if (!std::isfinite(value)) return non_finite(value);
    std::vector<char> buf(decimals + 32);
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific,
                                   static_cast<int>(decimals));
    return tidy_exponent(std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())));
}

std::string fixed(double value, unsigned decimals) {
    if (!std::isfinite(value)) return non_finite(value);
    // The largest double has 309 integer digits; the extra room covers these, the sign and the
    // point.
    std::vector<char> buf(decimals + 340);
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed,
                                   static_cast<int>(decimals));
    return std::string(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
}

std::string debug(double value) {
    if (!std::isfinite(value)) return non_finite(value);
    const double magnitude = std::fabs(value);
    // Zero is excluded from the small-magnitude test so that it reads "0.0" and not "0e0".
    if (magnitude != 0.0 && (magnitude < 1e-4 || magnitude >= 1e16)) return exponent(value);
    std::string out = plain(value);
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

std::string debug_list(std::span<const double> values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += debug(values[i]);
    }
    out += ']';
    return out;
}

}  // namespace qv::text
