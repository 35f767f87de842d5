#pragma once
// Unit symbols as the project file writes them: exactly the display labels ("kN·m", "cm⁴").

#include "core/units/display_units.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::io {

// The unit of kind U whose symbol is exactly `symbol` (byte for byte), or none.
template <UnitKind U>
std::optional<U> unit_from_symbol(std::string_view symbol) {
    for (std::uint8_t i = 0; i < 3; ++i) {
        const U unit = static_cast<U>(i);
        if (qv::DisplayUnit::label(unit) == symbol) return unit;
    }
    return std::nullopt;
}

namespace schema_v1 {
inline std::optional<RotationUnit> parse_rotation_unit(std::string_view s) {
    return unit_from_symbol<RotationUnit>(s);
}
inline std::optional<AreaUnit> parse_area_unit(std::string_view s) { return unit_from_symbol<AreaUnit>(s); }
inline std::optional<InertiaUnit> parse_inertia_unit(std::string_view s) {
    return unit_from_symbol<InertiaUnit>(s);
}
}  // namespace schema_v1

}  // namespace qv::io
