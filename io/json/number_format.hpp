#pragma once
// The number form of project files: shortest round-trip digits, plain notation for decimal
// exponents -5..15 (always with a point: "1.0", "0.00001"), scientific otherwise ("1e+16",
// "1.5e-7", "5e-324"); zero is "0.0", negative zero "-0.0".

#include <string>

namespace qv::io::json {

// Appends the form of `value` to `out`. Precondition: value is finite.
void append_number(std::string& out, double value);
std::string number_text(double value);

}  // namespace qv::io::json
