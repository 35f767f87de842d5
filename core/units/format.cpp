/*
 * Turns SI values into display text: divide by the unit's factor, write the digits with
 * text::fixed, drop a meaningless minus sign, then append a space and the label. The fixed and
 * significant forms differ in how the count of decimals is found: given by the caller, or derived
 * from the value's magnitude.
 */
#include "core/units/format.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/units/number_text.hpp"

namespace qv::units {
namespace {

constexpr unsigned kMaxFixedDecimals = 65535;
constexpr std::int64_t kMaxSignificantDecimals = 15;

std::string with_label(std::string number, std::string_view label) {
    number += ' ';
    number += label;
    return number;
}

}  // namespace

std::string strip_negative_zero(std::string_view text) {
    if (text.empty() || text.front() != '-') return std::string(text);
    const std::string_view rest = text.substr(1);
    // all_of holds for an empty range, which is why a lone "-" becomes an empty text.
    const bool shows_zero =
        std::all_of(rest.begin(), rest.end(), [](char c) { return c == '0' || c == '.'; });
    return std::string(shows_zero ? rest : text);
}

std::string format_significant(double value, std::uint32_t digits) {
    if (!std::isfinite(value)) return text::fixed(value, 0);
    if (value == 0.0) return "0";
    // floor(log10|x|) of a finite non-zero double lies within [-324, 308]; the clamp keeps the
    // conversion defined whatever the library's log10 returns.
    const double magnitude = std::floor(std::log10(std::fabs(value)));
    const double limited = std::clamp(magnitude, double(std::numeric_limits<std::int32_t>::min()),
                                      double(std::numeric_limits<std::int32_t>::max()));
    const auto g = static_cast<std::int64_t>(limited);
    // With 3 digits, 0.012345 has g = -2 and gets 4 decimals ("0.0123"), while 1234.5 has g = 3,
    // so -1 is raised to 0. The signed 64-bit arithmetic lets the count go negative before the
    // clamp.
    const std::int64_t decimals =
        std::clamp<std::int64_t>(std::int64_t(digits) - 1 - g, 0, kMaxSignificantDecimals);
    std::string out = text::fixed(value, static_cast<unsigned>(decimals));
    // Without a point the zeros are integer digits, and trimming them would turn "100" into "1".
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    // The decimals limit can round a tiny value away: -1e-20 is trimmed to "-0" and ends as "0".
    return strip_negative_zero(out);
}

std::string format_fixed(double factor, std::string_view label, unsigned decimals, double value_si) {
    const unsigned d = std::min(decimals, kMaxFixedDecimals);
    return with_label(strip_negative_zero(text::fixed(value_si / factor, d)), label);
}

std::string format_significant_with_unit(double factor, std::string_view label, std::uint32_t digits,
                                         double value_si) {
    return with_label(format_significant(value_si / factor, digits), label);
}

}  // namespace qv::units
