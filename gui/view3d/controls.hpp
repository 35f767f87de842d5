#pragma once
// The 3D view's own toolbar, drawn over the top-left corner of the view: the layout of its
// groups into rows (from the widths the groups took in the previous frame) and what each
// control does to the view state. The widgets themselves are in controls_ui.cpp.

#include "gui/state/view_state3d.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv::viewport3d {

// Groups: 0 drawing style, 1 profile scale and joints, 2 fit, presets and projection, 3 ghost.
inline constexpr std::array<float, 4> kDefaultGroupWidths{270.0f, 340.0f, 330.0f, 100.0f};
inline constexpr float kGroupGap = 14.0f;

// The groups of each row; group 3 only with `ghost_group`.
std::vector<std::vector<int>> controls_rows(float view_width, const std::array<float, 4>& widths,
                                            bool ghost_group);

// The area over last frame's overlay rectangle that swallows clicks and drags: the stored
// rectangle clipped to the view; none when nothing is stored or nothing is left.
std::optional<ViewRect> controls_background(std::optional<ViewRect> stored, const ViewRect& view);

struct ViewPreset {
    const char* label_id;
    const char* hint_id;
    double yaw;
    double pitch;
};

inline constexpr std::array<ViewPreset, 4> kViewPresets{{
    {"view3d-preset-iso", "view3d-preset-iso-hint", 0.7853981633974483, kIsoPitch},
    {"view3d-preset-front", "view3d-preset-front-hint", 0.0, 0.0},
    {"view3d-preset-top", "view3d-preset-top-hint", 0.0, 1.5707963267948966},
    {"view3d-preset-side", "view3d-preset-side-hint", 1.5707963267948966, 0.0},
}};

inline constexpr std::array<double, 5> kProfileValues{1.0, 2.0, 3.0, 5.0, 10.0};
inline constexpr double kMinProfileScale = 0.5;
inline constexpr double kMaxProfileScale = 10.0;

// "Real 1×" for 1 (translated), else the shortest decimal form and "×".
std::string profile_button_label(double value);
bool profile_button_selected(const ViewState3d& view, double value);
// Clamped into 0.5 … 10; a non-finite value is ignored.
void set_profile_scale(ViewState3d& view, double value);

// The camera turned to a preset, and a fit requested.
void apply_preset(ViewState3d& view, const ViewPreset& preset);

}  // namespace qv::viewport3d
