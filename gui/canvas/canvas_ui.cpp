// The toolkit side of the 2D canvas: the widget over the free area, its input gathered into a
// CanvasInput, the painter over the window's draw list and the cursor request.

#include "gui/canvas/canvas_frame.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <imgui.h>

#include <algorithm>

namespace qv::gui::viewport::canvas {
namespace {

// One wheel notch scrolls this many points, so a notch zooms by exp(0.0015 × 50) ≈ 1.078. GLFW
// 3.3 reports whole notches (and fractions from touchpads) and no pinch, so the zoom delta is 1.
constexpr float kPointsPerWheelNotch = 50.0f;

float distance_sqr(ImVec2 a, ImVec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

CanvasInput gather_input(Rect rect) {
    const ImGuiIO& io = ImGui::GetIO();
    CanvasInput in;
    in.rect = rect;
    const bool active = ImGui::IsItemActive();
    const bool released_here = ImGui::IsItemDeactivated();
    in.hovered = ImGui::IsItemHovered();
    const bool pos_valid = ImGui::IsMousePosValid();
    const Vec2 mouse{io.MousePos.x, io.MousePos.y};
    if (pos_valid) in.latest_pos = mouse;
    if (pos_valid && in.hovered) in.hover_pos = mouse;
    if (pos_valid && (in.hovered || active)) in.interact_pos = mouse;
    in.delta = {io.MouseDelta.x, io.MouseDelta.y};
    const float threshold = io.MouseDragThreshold * io.MouseDragThreshold;
    in.primary_down = active && io.MouseDown[0];
    in.secondary_down = active && io.MouseDown[1];
    in.middle_down = active && io.MouseDown[2];
    for (int b = 0; b < 3; ++b) {
        if (!active || !io.MouseDown[b]) continue;
        if (!in.press_origin) in.press_origin = Vec2{io.MouseClickedPos[b].x, io.MouseClickedPos[b].y};
        if (io.MouseDragMaxDistanceSqr[b] >= threshold) {
            in.dragged = true;
            // MousePosPrev already equals MousePos after NewFrame; the last frame's position is
            // the position less this frame's movement.
            const ImVec2 previous{io.MousePos.x - io.MouseDelta.x, io.MousePos.y - io.MouseDelta.y};
            if (distance_sqr(previous, io.MouseClickedPos[b]) < threshold &&
                distance_sqr(io.MousePos, io.MouseClickedPos[b]) >= threshold)
                in.drag_started = true;
        }
    }
    if (released_here) {
        in.primary_drag_ended = io.MouseReleased[0] && io.MouseDragMaxDistanceSqr[0] >= threshold;
        const bool inside = pos_valid && rect.contains(mouse);
        auto click = [&](int b) {
            return inside && io.MouseReleased[b] && io.MouseDragMaxDistanceSqr[b] < threshold;
        };
        in.primary_clicked = click(0);
        in.primary_double_clicked = in.primary_clicked && io.MouseClickedLastCount[0] == 2;
        in.secondary_clicked = click(1);
        in.clicked = in.primary_clicked || in.secondary_clicked || click(2);
        if (!in.press_origin) {
            for (int b = 0; b < 3; ++b)
                if (io.MouseReleased[b]) {
                    in.press_origin = Vec2{io.MouseClickedPos[b].x, io.MouseClickedPos[b].y};
                    break;
                }
        }
    }
    if (in.hovered) in.scroll_y = io.MouseWheel * kPointsPerWheelNotch;
    in.alt = io.KeyAlt;
    in.shift = io.KeyShift;
    in.dark = theme::is_dark();
    in.time = ImGui::GetTime();
    return in;
}

}  // namespace

CanvasResponse show(ViewState& view, const Model& model, const Selection& selection, HoverMode hover_mode,
                    const CanvasContext& context) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const ImVec2 size{std::max(avail.x, 1.0f), std::max(avail.y, 1.0f)};
    ImGui::InvisibleButton("canvas", size,
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                               ImGuiButtonFlags_MouseButtonMiddle);
    const Rect rect{{pos.x, pos.y}, {pos.x + size.x, pos.y + size.y}};
    const CanvasInput input = gather_input(rect);
    auto painter = std::make_shared<ImGuiPainter>(ImGui::GetWindowDrawList(), rect);
    painter->trim_background_under_first_fill();  // the canvas's background hides the window's
    return run_canvas_frame(std::move(painter), view, model, selection, hover_mode, context, input);
}

}  // namespace qv::gui::viewport::canvas
