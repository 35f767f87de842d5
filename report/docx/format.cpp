#include "report/docx/format.hpp"

#include "core/units/number_text.hpp"

namespace qv::docx::format {
namespace {

std::string fixed_text(double factor, std::uint16_t decimals, double value_si) {
    std::string text = text::fixed(value_si / factor, decimals);
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace

std::string fixed(LengthUnit u, std::uint16_t d, double v) { return fixed_text(DisplayUnit::factor(u), d, v); }
std::string fixed(ForceUnit u, std::uint16_t d, double v) { return fixed_text(DisplayUnit::factor(u), d, v); }
std::string fixed(MomentUnit u, std::uint16_t d, double v) { return fixed_text(DisplayUnit::factor(u), d, v); }
std::string fixed(DistributedLoadUnit u, std::uint16_t d, double v) { return fixed_text(DisplayUnit::factor(u), d, v); }
std::string fixed(StressUnit u, std::uint16_t d, double v) { return fixed_text(DisplayUnit::factor(u), d, v); }
std::string fixed(RotationUnit u, std::uint16_t d, double v) { return fixed_text(DisplayUnit::factor(u), d, v); }

}  // namespace qv::docx::format
