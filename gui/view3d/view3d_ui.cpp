/*
 * Runs one frame of the 3D view inside the current ImGui window. An invisible button over the
 * remaining space senses the pointer, its state is packed into a gesture, and paint_scene applies
 * that gesture and draws the solids. The controls and then the texts are drawn afterwards, because
 * the texts need the rectangle the controls occupy. The response is built last, from the button
 * state and the hover found while painting.
 */
#include "gui/view3d/view3d.hpp"

#include "gui/logging/logging.hpp"
#include "gui/shell/imgui_painter_ui.hpp"

#include <spdlog/spdlog.h>

#include <imgui.h>

#include <algorithm>

namespace qv::viewport3d {

View3dResponse paint(ViewState3d& view, const View3dInput& input, View3dCache& cache) {
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // ImGui asserts on a zero-sized invisible button, so a collapsed window still gets one point
    // each way.
    const ImVec2 size{std::max(avail.x, 1.0f), std::max(avail.y, 1.0f)};
    const ViewRect rect{{origin.x, origin.y}, {origin.x + size.x, origin.y + size.y}};
    if (cache.last_rect != rect) {
        // Scripted runs find the view (and its centre) from this line.
        const auto log = gui::logging::get("quillvane::view3d");
        log->debug("view rect {} {} {} {}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
        // Flushing at once lets a reader of the log see the rectangle while the program is still
        // running.
        if (log->should_log(spdlog::level::debug)) log->flush();
        cache.last_rect = rect;
    }

    // The view senses clicks and drags of all three buttons.
    const bool pressed =
        ImGui::InvisibleButton("quillvane_view3d", size,
                               ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                                   ImGuiButtonFlags_MouseButtonMiddle);
    const bool hovered = ImGui::IsItemHovered();
    const bool active = ImGui::IsItemActive();
    const bool double_clicked = hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
    // The controls drawn over the view move the layout cursor, so its place below the button is
    // kept here and restored after them.
    const ImVec2 after_area = ImGui::GetCursorScreenPos();

    PointerGesture gesture;
    // Tied to the active item rather than to hovering, so a drag begun in the view continues when
    // the pointer leaves it.
    gesture.dragging = active && (ImGui::IsMouseDragging(ImGuiMouseButton_Left) ||
                                  ImGui::IsMouseDragging(ImGuiMouseButton_Right) ||
                                  ImGui::IsMouseDragging(ImGuiMouseButton_Middle));
    gesture.dx = io.MouseDelta.x;
    gesture.dy = io.MouseDelta.y;
    gesture.primary = io.MouseDown[ImGuiMouseButton_Left];
    gesture.secondary = io.MouseDown[ImGuiMouseButton_Right];
    gesture.middle = io.MouseDown[ImGuiMouseButton_Middle];
    gesture.shift = io.KeyShift;
    gesture.hovered = hovered;
    if (ImGui::IsMousePosValid()) gesture.pointer = ScreenPoint{io.MousePos.x, io.MousePos.y};
    gesture.wheel_notches = hovered ? io.MouseWheel : 0.0f;

    SceneFrame frame;
    {
        gui::ImGuiPainter painter(ImGui::GetWindowDrawList(), rect);
        View3dInput shown = input;
        // Points coincide with framebuffer pixels only at scale 1 with the main viewport at the
        // origin.
        shown.pixel_grid = io.DisplayFramebufferScale.x == 1.0f && io.DisplayFramebufferScale.y == 1.0f &&
                           ImGui::GetMainViewport()->Pos.x == 0.0f && ImGui::GetMainViewport()->Pos.y == 0.0f;
        const float scale = std::max(io.DisplayFramebufferScale.x, io.DisplayFramebufferScale.y);
        // The larger axis counts, so scales of 1.5 and 2 give 2; a zero scale falls back to 1.
        shown.pixels_per_point = scale > 0.0f ? scale : 1.0f;
        frame = paint_scene(painter, view, shown, rect, gesture, cache);
    }
    if (frame.gesture == GestureKind::Pan) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    if (frame.gesture == GestureKind::Orbit) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeAll);
    if (frame.hover.kind != HoverKind::Nothing) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

    const ViewRect controls = controls_overlay(view, rect, frame.deformation_scale.has_value());
    {
        gui::ImGuiPainter painter(ImGui::GetWindowDrawList(), rect);
        paint_texts(painter, view, input, rect, frame, controls);
    }
    ImGui::SetCursorScreenPos(after_area);

    View3dResponse response;
    response.shift = io.KeyShift;
    const bool over_controls = gesture.pointer && controls.contains(*gesture.pointer);
    // Over the controls the response keeps only shift, so hover and clicks stay at their defaults.
    if (over_controls) return response;
    // `pressed` may come from any of the three buttons, hence the test below for a left release.
    // The drag delta stays zero until ImGui's drag threshold is passed, so slight jitter still
    // counts as a click.
    response.hover = frame.hover;
    // A press and release without a drag in between.
    response.clicked = pressed && ImGui::IsMouseReleased(ImGuiMouseButton_Left) &&
                       ImGui::GetMouseDragDelta(ImGuiMouseButton_Left).x == 0.0f &&
                       ImGui::GetMouseDragDelta(ImGuiMouseButton_Left).y == 0.0f;
    response.double_clicked = double_clicked;
    return response;
}

}  // namespace qv::viewport3d
