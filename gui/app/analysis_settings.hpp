#pragma once
// The analysis settings window's rules: the tolerance texts and choices, the value ranges, and
// when an edit counts as a change.

#include "core/model/entities.hpp"
#include "core/model/model.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace qv::gui {

inline constexpr std::array<double, 5> kToleranceChoices{1e-6, 1e-8, 1e-10, 1e-12, 1e-13};
inline constexpr std::uint32_t kMinIterations = 1;
inline constexpr std::uint32_t kMaxIterations = 1000;
inline constexpr std::uint32_t kMinSubdivisions = 1;
inline constexpr std::uint32_t kMaxSubdivisions = 100;

// The exponent form: shortest mantissa that reads back, "e", the exponent without "+" or
// leading zeros ("1e-8", "2.5e-7").
std::string tolerance_text(double value);

// Whether the edited settings differ from the ones at the start of the frame. Tolerances
// compare by their bits, so a NaN read from a file is not a change in every frame.
bool analysis_settings_changed(const AnalysisSettings& before, const AnalysisSettings& after);

// The step after the window: a changed copy replaces the model's settings and raises the
// revision by one; returns whether it did.
bool apply_analysis_settings(Model& model, const AnalysisSettings& edited);

}  // namespace qv::gui
