/*
 * Checks the conversion between SI values and the units shown to the user. A unit carries a factor
 * and a label; the formatting functions divide an SI value by the factor, round it and append the
 * label. Presets choose a unit for each quantity at once.
 */
#include "core/units/display_units.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace display_units_test {

TEST(DisplayUnits, FactorsAndSymbols) {
    EXPECT_EQ(DisplayUnit::factor(LengthUnit::Cm), 0.01);
    // One degree in radians, π / 180.
    EXPECT_EQ(DisplayUnit::factor(RotationUnit::Deg), 0.017453292519943295);
    EXPECT_EQ(DisplayUnit::factor(InertiaUnit::Cm4), 1.0e-8);
    EXPECT_EQ(DisplayUnit::label(MomentUnit::KNM), "kN\u00B7m");
    EXPECT_EQ(DisplayUnit::label(AreaUnit::Mm2), "mm\u00B2");
    EXPECT_EQ(DisplayUnit::label(InertiaUnit::M4), "m\u2074");
    EXPECT_EQ(DisplayUnit::label(DistributedLoadUnit::MNPerM), "MN/m");
}

TEST(DisplayUnits, PresetsOverwriteEveryField) {
    const DisplayUnits fine = preset_units(UnitsPreset::Fine);
    EXPECT_EQ(fine.length, LengthUnit::Mm);
    EXPECT_EQ(fine.force, ForceUnit::N);
    EXPECT_EQ(fine.inertia, InertiaUnit::Mm4);
    EXPECT_EQ(preset_units(UnitsPreset::StructuralGpa).stress, StressUnit::GPa);
    const DisplayUnits si = preset_units(UnitsPreset::Si);
    EXPECT_EQ(si.rotation, RotationUnit::Rad);
    EXPECT_EQ(si.section_dimension, LengthUnit::M);
    // Pure SI, then Structural, restores a new project's units exactly.
    DisplayUnits units = si;
    units = preset_units(UnitsPreset::Structural);
    EXPECT_EQ(units, DisplayUnits{});
}

}  // namespace display_units_test
}  // namespace qv

namespace qv {
namespace display_units_test {

TEST(DisplayUnits, QuantityTexts) {
    // Rounds to -0.000, whose sign is then dropped.
    EXPECT_EQ(units::format_fixed(LengthUnit::M, 3, -0.0004), "0.000 m");
    EXPECT_EQ(units::format_fixed(RotationUnit::Deg, 1, 1.0), "57.3 deg");
    EXPECT_EQ(units::format_fixed(RotationUnit::Mrad, 2, 0.0025), "2.50 mrad");
    EXPECT_EQ(units::format_fixed(ForceUnit::KN, 3, 12500.0), "12.500 kN");
    EXPECT_EQ(units::format_significant_with_unit(StressUnit::GPa, 3, 2.1e11), "210 GPa");
    // Significant digits limit only the decimals, so all integer digits stay.
    EXPECT_EQ(units::format_significant_with_unit(StressUnit::MPa, 3, 2.1e11), "210000 MPa");
    EXPECT_EQ(units::format_significant_with_unit(InertiaUnit::Cm4, 4, 8.36e-5), "8360 cm⁴");
    // 1.25e-6 m² divided by 1e-4 is 0.0125 cm².
    EXPECT_EQ(units::format_significant_with_unit(AreaUnit::Cm2, 4, 1.25e-6), "0.0125 cm²");
}

}  // namespace display_units_test
}  // namespace qv
