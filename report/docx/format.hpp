#pragma once
// Number texts of the report: a value in a display unit with a fixed count of decimals, rounded
// from the exact double (ties to even), never showing a negative zero. No unit symbol.

#include "core/units/display_units.hpp"

#include <cstdint>
#include <string>

namespace qv::docx::format {

std::string fixed(LengthUnit unit, std::uint16_t decimals, double value_si);
std::string fixed(ForceUnit unit, std::uint16_t decimals, double value_si);
std::string fixed(MomentUnit unit, std::uint16_t decimals, double value_si);
std::string fixed(DistributedLoadUnit unit, std::uint16_t decimals, double value_si);
std::string fixed(StressUnit unit, std::uint16_t decimals, double value_si);
std::string fixed(RotationUnit unit, std::uint16_t decimals, double value_si);

}  // namespace qv::docx::format
