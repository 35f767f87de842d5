#pragma once
// Display units: for each of ten quantities, the unit in which values are shown and entered.
// The model always stores SI values; a display value is the SI value divided by the unit's factor.

#include "core/units/format.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

enum class LengthUnit : std::uint8_t { M, Cm, Mm };
enum class ForceUnit : std::uint8_t { N, KN, MN };
enum class MomentUnit : std::uint8_t { NM, KNM, MNM };
enum class DistributedLoadUnit : std::uint8_t { NPerM, KNPerM, MNPerM };
enum class StressUnit : std::uint8_t { Pa, MPa, GPa };
enum class RotationUnit : std::uint8_t { Rad, Mrad, Deg };
enum class AreaUnit : std::uint8_t { M2, Cm2, Mm2 };
enum class InertiaUnit : std::uint8_t { M4, Cm4, Mm4 };

// The SI value of one unit and its symbol (UTF-8), for every unit kind above.
namespace DisplayUnit {
double factor(LengthUnit unit);
double factor(ForceUnit unit);
double factor(MomentUnit unit);
double factor(DistributedLoadUnit unit);
double factor(StressUnit unit);
double factor(RotationUnit unit);
double factor(AreaUnit unit);
double factor(InertiaUnit unit);
std::string_view label(LengthUnit unit);
std::string_view label(ForceUnit unit);
std::string_view label(MomentUnit unit);
std::string_view label(DistributedLoadUnit unit);
std::string_view label(StressUnit unit);
std::string_view label(RotationUnit unit);
std::string_view label(AreaUnit unit);
std::string_view label(InertiaUnit unit);
}  // namespace DisplayUnit

template <class Unit>
concept UnitKind = requires(Unit u) {
    { qv::DisplayUnit::factor(u) } -> std::same_as<double>;
    { qv::DisplayUnit::label(u) } -> std::same_as<std::string_view>;
};

// The ten choices, in the order of the project file's units record. The default is the
// Structural preset.
struct DisplayUnits {
    LengthUnit length = LengthUnit::M;
    LengthUnit section_dimension = LengthUnit::Mm;
    ForceUnit force = ForceUnit::KN;
    MomentUnit moment = MomentUnit::KNM;
    DistributedLoadUnit distributed_load = DistributedLoadUnit::KNPerM;
    StressUnit stress = StressUnit::MPa;
    LengthUnit displacement = LengthUnit::Mm;
    RotationUnit rotation = RotationUnit::Mrad;
    AreaUnit area = AreaUnit::Cm2;
    InertiaUnit inertia = InertiaUnit::Cm4;

    friend bool operator==(const DisplayUnits&, const DisplayUnits&) = default;
};

enum class UnitsPreset : std::uint8_t { Structural, StructuralGpa, Fine, Si };

// The record a preset stands for.
DisplayUnits preset_units(UnitsPreset preset);

namespace units {

// The unit formatters for the unit kinds: "12.500 kN", "0.0125 cm²".
template <UnitKind Unit>
std::string format_fixed(Unit unit, unsigned decimals, double value_si) {
    return format_fixed(qv::DisplayUnit::factor(unit), qv::DisplayUnit::label(unit), decimals, value_si);
}

template <UnitKind Unit>
std::string format_significant_with_unit(Unit unit, std::uint32_t digits, double value_si) {
    return format_significant_with_unit(qv::DisplayUnit::factor(unit), qv::DisplayUnit::label(unit), digits,
                                        value_si);
}

}  // namespace units
}  // namespace qv
