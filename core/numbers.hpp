#pragma once

#include <limits>

namespace qv {

// The non-finite values, named once: code and tests compare and fill with these.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace qv
