/*
 * Writes a finite double as JSON number text, placing the point or exponent around its shortest
 * digits.
 */
#include "io/json/number_format.hpp"

#include "core/assert.hpp"
#include "core/units/number_text.hpp"

#include <cmath>
#include <cstdlib>

namespace qv::io::json {

void append_number(std::string& out, double value) {
    QV_ASSERT(std::isfinite(value), "only finite numbers have a JSON form");
    // The sign bit, unlike a comparison with zero, also tells -0.0 from 0.0.
    if (std::signbit(value)) out += '-';
    if (value == 0.0) {
        out += "0.0";
        return;
    }
    const text::ShortestDigits d = text::shortest_digits(value);
    const std::string& digits = d.digits;
    const int n = static_cast<int>(digits.size());
    const int e = d.point - 1;  // decimal exponent of the first digit
    if (e >= -5 && e <= 15) {
        // Whole numbers: digits "12" with e = 3 get two zeros and ".0", giving 1200.0.
        if (e >= n - 1) {
            out += digits;
            out.append(static_cast<std::size_t>(e - n + 1), '0');
            out += ".0";
        } else if (e >= 0) {
            // Digits "125" with e = 1 split after two digits, giving 12.5.
            out.append(digits, 0, static_cast<std::size_t>(e + 1));
            out += '.';
            out.append(digits, static_cast<std::size_t>(e + 1));
        } else {
            out += "0.";
            // Digits "15" with e = -3 get two zeros after the point, giving 0.0015.
            out.append(static_cast<std::size_t>(-e - 1), '0');
            out += digits;
        }
        return;
    }
    out += digits[0];
    if (n > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += e < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(e));
}

std::string number_text(double value) {
    std::string out;
    append_number(out, value);
    return out;
}

}  // namespace qv::io::json
