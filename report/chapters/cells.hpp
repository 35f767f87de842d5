#pragma once
// Texts of the report's table cells that every chapter writes alike.

#include <string>
#include <string_view>

#include "core/units/format.hpp"

namespace qv::report::cells {

// A cell without a value.
inline constexpr std::string_view kMissing = "—";

// A column header in a unit: "name [symbol]".
inline std::string unit_header(std::string_view name, std::string_view symbol) {
    std::string text(name);
    text += " [";
    text += symbol;
    text += ']';
    return text;
}

// A value to four significant digits.
inline std::string sig4(double value) { return units::format_significant(value, 4); }

}  // namespace qv::report::cells
