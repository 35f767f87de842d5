#pragma once
// The support tool's options in the Supports stage strip: the preset buttons, the custom
// restraints, the angle of the support axes with its quarter-turn buttons, Remove support and
// applying the template to the selected nodes. The choices below are plain functions on the tool
// state; the strip (support_options_ui.cpp) draws them.

#include "core/model/model.hpp"
#include "gui/canvas/support_symbols.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace qv::gui {

class Messages;

namespace tools {

inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;
// The angle field's range (degrees).
inline constexpr double kSupportAngleLimit = 360.0;
// A quarter-turn button is highlighted while the angle is this close to it (rad).
inline constexpr double kAngleButtonTolerance = 1e-6;
// The quarter turns of the angle buttons: their captions in degrees and their exact radians.
inline constexpr std::array<int, 4> kAngleButtonDegrees = {0, 90, 180, 270};
inline constexpr std::array<double, 4> kAngleButtonRadians = {0.0, 1.5707963267948966, 3.141592653589793,
                                                              4.71238898038469};
// The presets shown as picture buttons, in order.
inline constexpr std::array<SupportPresetKind, 4> kPicturePresets = {
    SupportPresetKind::Fixed, SupportPresetKind::Pinned, SupportPresetKind::RollerX,
    SupportPresetKind::RollerY};
// Size of a preset's picture button (points).
inline constexpr float kPresetButtonWidth = 32.0f;
inline constexpr float kPresetButtonHeight = 24.0f;

// The translated name of a preset ("Fixed", "Roller (slides along X)", "Remove support", ...).
std::string support_preset_label(SupportPresetKind kind);
// The canvas symbol of one of the four picture presets.
viewport::canvas::SupportGlyph support_preset_glyph(SupportPresetKind kind);
// The support Custom starts from when chosen while another preset is set: ux and uy restrained.
Support custom_support_start();

// "90°" for the second quarter-turn button.
std::string angle_button_caption(std::size_t index);
bool angle_button_selected(double angle, std::size_t index);

// The choices of the strip. Each makes the support tool the active tool so that the next click
// on a node applies the edited template; ticking a custom restraint does not.
void choose_support_preset(ToolState& tools, SupportPresetKind kind);
// Custom keeps its restraints when it is already chosen, else starts from `custom_support_start`.
void choose_custom_support(ToolState& tools);
// The angle typed or dragged in degrees, kept within ±360°.
void set_support_angle_degrees(ToolState& tools, double degrees);
void choose_angle_button(ToolState& tools, std::size_t index);
void choose_remove_support(ToolState& tools);

// The selected nodes (members), in the selection's order (ascending id).
std::vector<NodeId> selected_nodes(const Selection& selection);
std::vector<MemberId> selected_members(const Selection& selection);

// The Supports strip's options after its tool buttons (UI library): all of it disabled while the
// 3D view is shown.
void stage_support_options(ToolState& tools, const ViewState& view, Model& model, const Selection& selection,
                           Messages& messages);

}  // namespace tools
}  // namespace qv::gui
