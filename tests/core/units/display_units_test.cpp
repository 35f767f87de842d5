#include "core/units/display_units.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(DisplayUnits, FactorsAndSymbols) {
    EXPECT_EQ(DisplayUnit::factor(LengthUnit::Cm), 0.01);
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

}  // namespace
}  // namespace qv
