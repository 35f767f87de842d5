/*
 * Every drawing method overridden here only raises one shared counter, so a frame's time is that
 * of deciding what to draw. Queries return cheap, fixed answers that need no font or ImGui
 * context. The count runs on over the painter's life.
 */
#pragma once
// A painter that draws nothing and counts its calls: the canvas's own work without the toolkit.

#include "gui/shell/painter.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qv::bench {

class NullPainter final : public gui::Painter {
public:
    void line(gui::Vec2, gui::Vec2, gui::Stroke) override { ++calls; }
    void dashed_polyline(std::span<const gui::Vec2>, gui::Stroke, float, float) override { ++calls; }
    void polyline(std::span<const gui::Vec2>, gui::Stroke, bool) override { ++calls; }
    void circle_filled(gui::Vec2, float, gui::Color) override { ++calls; }
    void circle_stroke(gui::Vec2, float, gui::Stroke) override { ++calls; }
    void rect(gui::Rect, float, gui::Color, gui::Stroke) override { ++calls; }
    void convex_polygon(std::span<const gui::Vec2>, gui::Color, gui::Stroke) override { ++calls; }
    void triangle_filled(gui::Vec2, gui::Vec2, gui::Vec2, gui::Color) override { ++calls; }
    void mesh(std::span<const gui::MeshVertex>, std::span<const std::uint16_t>) override { ++calls; }
    // Each byte counts as half the text size, on one line whatever the wrap width: 6 bytes at size
    // 12 give 36 × 12.
    gui::Vec2 measure_text(std::string_view text, float size, float) override {
        return {static_cast<float>(text.size()) * size * 0.5f, size};
    }
    // The returned box is empty and sits at the anchor, whatever the text.
    gui::Rect text(gui::Vec2 anchor, std::string_view, const gui::TextStyle&) override {
        ++calls;
        return {anchor, anchor};
    }
    void push_clip(gui::Rect) override {}
    void pop_clip() override {}
    // Stays the full canvas, as pushed clips are ignored.
    gui::Rect clip_rect() const override { return {{0, 0}, {1400, 900}}; }
    std::size_t calls = 0;
};

}  // namespace qv::bench
