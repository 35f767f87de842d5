/*
 * Maps each unit enumerator to its SI factor and symbol through one three-row table per quantity,
 * and builds the unit records of the presets. The factor and label overloads differ only in the
 * table they hand to row, so both texts and numbers for a unit come from the same entry.
 */
#include "core/units/display_units.hpp"

#include <array>

namespace qv::DisplayUnit {
namespace {

struct UnitRow {
    double factor;
    std::string_view label;
};

using Table = std::array<UnitRow, 3>;

// Rows stand in the order of the enumerators in the header, since the enumerator's value is the
// index: LengthUnit::Mm is 2 and reads {0.001, "mm"}. Reordering either side alone would pair
// values with the wrong unit.
constexpr Table kLength{{{1.0, "m"}, {0.01, "cm"}, {0.001, "mm"}}};
constexpr Table kForce{{{1.0, "N"}, {1000.0, "kN"}, {1000000.0, "MN"}}};
constexpr Table kMoment{{{1.0, "N·m"}, {1000.0, "kN·m"}, {1000000.0, "MN·m"}}};
constexpr Table kDistributed{{{1.0, "N/m"}, {1000.0, "kN/m"}, {1000000.0, "MN/m"}}};
constexpr Table kStress{{{1.0, "Pa"}, {1.0e6, "MPa"}, {1.0e9, "GPa"}}};
// A degree is π/180 rad.
constexpr Table kRotation{{{1.0, "rad"}, {0.001, "mrad"}, {0.017453292519943295, "deg"}}};
constexpr Table kArea{{{1.0, "m²"}, {1.0e-4, "cm²"}, {1.0e-6, "mm²"}}};
constexpr Table kInertia{{{1.0, "m⁴"}, {1.0e-8, "cm⁴"}, {1.0e-12, "mm⁴"}}};

template <class Unit>
const UnitRow& row(const Table& table, Unit unit) {
    // The remainder keeps the index inside the table even for a value that is no enumerator: 4
    // would read row 1. The 3 has to follow the size of Table.
    return table[static_cast<std::size_t>(unit) % 3];
}

}  // namespace

double factor(LengthUnit u) { return row(kLength, u).factor; }
double factor(ForceUnit u) { return row(kForce, u).factor; }
double factor(MomentUnit u) { return row(kMoment, u).factor; }
double factor(DistributedLoadUnit u) { return row(kDistributed, u).factor; }
double factor(StressUnit u) { return row(kStress, u).factor; }
double factor(RotationUnit u) { return row(kRotation, u).factor; }
double factor(AreaUnit u) { return row(kArea, u).factor; }
double factor(InertiaUnit u) { return row(kInertia, u).factor; }
std::string_view label(LengthUnit u) { return row(kLength, u).label; }
std::string_view label(ForceUnit u) { return row(kForce, u).label; }
std::string_view label(MomentUnit u) { return row(kMoment, u).label; }
std::string_view label(DistributedLoadUnit u) { return row(kDistributed, u).label; }
std::string_view label(StressUnit u) { return row(kStress, u).label; }
std::string_view label(RotationUnit u) { return row(kRotation, u).label; }
std::string_view label(AreaUnit u) { return row(kArea, u).label; }
std::string_view label(InertiaUnit u) { return row(kInertia, u).label; }

}  // namespace qv::DisplayUnit

namespace qv {

DisplayUnits preset_units(UnitsPreset preset) {
    // The member defaults are already the Structural preset, so that case changes nothing, and a
    // value matching no case returns it too.
    DisplayUnits units;  // Structural
    switch (preset) {
        case UnitsPreset::Structural: break;
        case UnitsPreset::StructuralGpa: units.stress = StressUnit::GPa; break;
        case UnitsPreset::Fine:
            // The values are positional and must follow the member order of DisplayUnits. Three
            // members are LengthUnit, so swapping those would still compile.
            units = {LengthUnit::Mm,
                     LengthUnit::Mm,
                     ForceUnit::N,
                     MomentUnit::NM,
                     DistributedLoadUnit::NPerM,
                     StressUnit::MPa,
                     LengthUnit::Mm,
                     RotationUnit::Mrad,
                     AreaUnit::Mm2,
                     InertiaUnit::Mm4};
            break;
        case UnitsPreset::Si:
            units = {
                LengthUnit::M,  LengthUnit::M, ForceUnit::N,      MomentUnit::NM, DistributedLoadUnit::NPerM,
                StressUnit::Pa, LengthUnit::M, RotationUnit::Rad, AreaUnit::M2,   InertiaUnit::M4};
            break;
    }
    return units;
}

}  // namespace qv
