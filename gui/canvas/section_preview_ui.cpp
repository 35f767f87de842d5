/*
 * Connects the section drawing functions to the current ImGui window. The two paint functions
 * first reserve their area in the layout, then take colours from the ImGui style and draw through
 * an ImGuiPainter on the window's draw list. The reserved rectangle is both the painter's area and
 * the rectangle the drawing is fitted into, so a window must be open when they are called.
 */
#include "gui/canvas/section_preview.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <imgui.h>

#include <cmath>

namespace qv::gui::viewport::canvas {
namespace {

Color style_color(ImGuiCol index) {
    const ImVec4 c = ImGui::GetStyleColorVec4(index);
    auto byte = [](float v) {
        // The clamp comes before the rounding because a style value above 1 would not fit a byte;
        // 0.5 gives 127.5, which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return Color::from_unmultiplied(byte(c.x), byte(c.y), byte(c.z), byte(c.w));
}

// Reserves `size` at the cursor and returns its screen rectangle.
Rect allocate(Vec2 size) {
    // Read before Dummy, which moves the cursor past the reserved item.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(std::max(size.x, 0.0f), std::max(size.y, 0.0f)));
    return Rect::from_min_size({min.x, min.y}, {std::max(size.x, 0.0f), std::max(size.y, 0.0f)});
}

}  // namespace

SectionPreviewColors section_preview_colors(std::optional<Rgb> display_color) {
    const Color text = style_color(ImGuiCol_Text);
    return section_preview_colors(UiPalette::for_ui(), text, text, display_color);
}

void paint_section_preview(const Section& section, const DisplayUnits& units,
                           std::optional<Rgb> display_color, Vec2 size) {
    const Rect area = allocate(size);
    const SectionPreviewColors colors = section_preview_colors(display_color);
    const PreviewFrame frame{style_color(ImGuiCol_FrameBg), style_color(ImGuiCol_Border), theme::is_dark()};
    ImGuiPainter painter(ImGui::GetWindowDrawList(), area);
    draw_section_preview(painter, area, section, units, colors, frame);
}

void paint_section_thumbnail(const Section& section, std::optional<Rgb> display_color, Vec2 size) {
    const Rect area = allocate(size);
    ImGuiPainter painter(ImGui::GetWindowDrawList(), area);
    draw_section_thumbnail(painter, area, section, section_preview_colors(display_color));
}

}  // namespace qv::gui::viewport::canvas
