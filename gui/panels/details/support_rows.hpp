#pragma once
// The support, spring and settlement rows of the node section: the preset derived from the
// restraint flags, the support angle's quick choices, the spring fields' display factors and the
// two commits (the support through the tools' support command, the settlement into its load
// case). The rows work on a copy of the node's support; nothing survives a frame.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/shell/unit_field.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::panels::inspector {

// The preset of three restraint flags; springs and angle play no part. Custom is shown, never
// offered.
enum class SupportPreset : std::uint8_t { Free, Fixed, Pinned, RollerX, RollerY, Custom };

// The presets the box offers, in order.
inline constexpr std::array<SupportPreset, 5> kOfferedPresets = {
    SupportPreset::Free, SupportPreset::Fixed, SupportPreset::Pinned, SupportPreset::RollerX,
    SupportPreset::RollerY};

SupportPreset derive_preset(const Support& support);
std::string preset_label(SupportPreset preset);
// Sets the three flags of `preset` unless it is the derived one; true when the flags changed.
// Springs and angle stay.
bool pick_preset(Support& support, SupportPreset preset);

// The candidates of Align to member: the direction angle (rad) of every member at the node in
// ascending id; members without a direction are skipped.
std::vector<double> align_candidates(const Model& model, NodeId node);
// The angle after one click: the candidate after the first one within 1e-4 rad of `angle`
// (wrapping), else the first candidate. `candidates` must not be empty.
double next_aligned_angle(const std::vector<double>& candidates, double angle);

// The five quick angles in degrees and whether one is shown selected (within 1e-6 rad).
inline constexpr std::array<int, 5> kQuickAngles = {0, 45, 90, 180, 270};
bool quick_angle_selected(double angle, int degrees);
std::string quick_angle_label(int degrees);

// The support angle field keeps −360° … 360°.
double clamp_angle(double radians);

enum class SpringAxis : std::uint8_t { X, Y, Rz };
// The shown value of a stiffness is the stored value times this factor.
double spring_factor(const DisplayUnits& units, SpringAxis axis);
// " kN/m", " kN·m/rad", …
std::string spring_suffix(const DisplayUnits& units, SpringAxis axis);
std::string_view spring_name(SpringAxis axis);
// The spring field: the shown value without fixed decimals, the suffix, drag speed 10; typed text
// is a number of at least 0, optionally followed by the field's own unit.
unit_field::FieldFormat spring_field_format(const DisplayUnits& units, SpringAxis axis);
// The spring field is enabled while its degree of freedom is not restrained.
bool spring_enabled(const Support& support, SpringAxis axis);
double& spring_value(Support& support, SpringAxis axis);
// The commit after both sections: springs on restrained directions are dropped; an effective
// copy is applied to the node, otherwise its support is removed. An unchanged support makes no
// edit. Returns the number of nodes changed.
std::size_t commit_support(Model& model, NodeId node, Support copy);

// The settlement block is shown for a load case the model holds and a stored support at the node
// that restrains at least one direction.
bool shows_settlement(const Model& model, NodeId node, std::optional<LoadCaseId> load_case);
SupportDisplacement settlement_of(const LoadCase& load_case, NodeId node);
// Writes the three values into the case when they differ from what it holds: all zero removes
// the node's entry. Silent: a missing case or a failed replace changes nothing.
void commit_settlement(Model& model, LoadCaseId load_case, NodeId node, const SupportDisplacement& values);

}  // namespace qv::gui::panels::inspector
