/*
 * Decides how the toolbar groups wrap into rows, which area the overlay covers, and how a button
 * or field changes the view state. The functions draw nothing: they take widths, rectangles and
 * values and leave the widgets to their caller.
 */
#include "gui/view3d/controls.hpp"

#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <cmath>

namespace qv::viewport3d {

std::vector<std::vector<int>> controls_rows(float view_width, const std::array<float, 4>& widths,
                                            bool ghost_group) {
    const float available = view_width - 32.0f;
    const int groups = ghost_group ? 4 : 3;
    std::vector<std::vector<int>> rows{{0}};
    float row_width = widths[0];
    // Groups are placed greedily and in order. With the default widths a view 1000 wide leaves
    // 968, which groups 0 to 2 fill exactly (270 + 14 + 340 + 14 + 330), so group 3 starts a
    // second row.
    for (int i = 1; i < groups; ++i) {
        const float w = widths[static_cast<std::size_t>(i)];
        if (available >= row_width + kGroupGap + w) {
            rows.back().push_back(i);
            row_width += kGroupGap + w;
        } else {
            rows.push_back({i});
            row_width = w;
        }
    }
    return rows;
}

std::optional<ViewRect> controls_background(std::optional<ViewRect> stored, const ViewRect& view) {
    if (!stored) return std::nullopt;
    const ViewRect clipped{{std::max(stored->min.x, view.min.x), std::max(stored->min.y, view.min.y)},
                           {std::min(stored->max.x, view.max.x), std::min(stored->max.y, view.max.y)}};
    if (clipped.is_empty()) return std::nullopt;
    return clipped;
}

std::string profile_button_label(double value) {
    if (value == 1.0) return i18n::tr("view3d-profile-real");
    return text::plain(value) + "×";
}

bool profile_button_selected(const ViewState3d& view, double value) {
    return std::abs(view.profile_scale - value) < 1e-9;
}

void set_profile_scale(ViewState3d& view, double value) {
    // This must come before the clamp, which would let a NaN through.
    if (!std::isfinite(value)) return;
    view.profile_scale = std::clamp(value, kMinProfileScale, kMaxProfileScale);
}

void apply_preset(ViewState3d& view, const ViewPreset& preset) {
    view.camera.yaw = preset.yaw;
    view.camera.pitch = preset.pitch;
    // The angles alone do not reframe the model; position and projection are not set here.
    view.fit_pending = true;
}

}  // namespace qv::viewport3d
