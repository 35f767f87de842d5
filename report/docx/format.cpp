/*
 * Turns SI values into the report's number texts: each overload only looks up the factor of its
 * unit type, and one shared helper divides, rounds and cleans the sign.
 */
#include "report/docx/format.hpp"

#include "core/units/format.hpp"
#include "core/units/number_text.hpp"

namespace qv::docx::format {
namespace {

std::string fixed_text(double factor, std::uint16_t decimals, double value_si) {
    // The sign is stripped after rounding, since only then is it settled: -0.0004 at two decimals
    // rounds to -0.00 and becomes 0.00.
    return units::strip_negative_zero(text::fixed(value_si / factor, decimals));
}

}  // namespace

std::string fixed(LengthUnit u, std::uint16_t d, double v) {
    return fixed_text(DisplayUnit::factor(u), d, v);
}
std::string fixed(ForceUnit u, std::uint16_t d, double v) { return fixed_text(DisplayUnit::factor(u), d, v); }
std::string fixed(MomentUnit u, std::uint16_t d, double v) {
    return fixed_text(DisplayUnit::factor(u), d, v);
}
std::string fixed(DistributedLoadUnit u, std::uint16_t d, double v) {
    return fixed_text(DisplayUnit::factor(u), d, v);
}
std::string fixed(StressUnit u, std::uint16_t d, double v) {
    return fixed_text(DisplayUnit::factor(u), d, v);
}
std::string fixed(RotationUnit u, std::uint16_t d, double v) {
    return fixed_text(DisplayUnit::factor(u), d, v);
}

}  // namespace qv::docx::format
