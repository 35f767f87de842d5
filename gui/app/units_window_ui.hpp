#pragma once
// The display units window: four presets and one choice list per quantity, editing the open
// project's display units directly (UI library for the body).

#include "core/units/display_units.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace qv::gui::units_window {

struct PresetButton {
    std::string_view label_id;
    UnitsPreset preset;
};
// In their grid order: Structural, Structural GPa, Fine detail, Pure SI.
inline constexpr std::array<PresetButton, 4> kPresets{{
    {"units-preset-structural", UnitsPreset::Structural},
    {"units-preset-structural-gpa", UnitsPreset::StructuralGpa},
    {"units-preset-fine", UnitsPreset::Fine},
    {"units-preset-si", UnitsPreset::Si},
}};

// The window's body; sets `done` when Done is clicked.
void body(DisplayUnits& units, bool& done);

}  // namespace qv::gui::units_window
