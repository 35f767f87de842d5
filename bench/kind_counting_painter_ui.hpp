/*
 * Each drawing call is forwarded to an inner ImGuiPainter, and the growth of the draw list's
 * buffers across that call is booked to one kind of mark. The kind comes from the method called,
 * from the colour passed in, or from both, by way of of_line(), and counted() does the measuring.
 * Text measuring, clipping and the underlay calls pass straight through without being booked.
 * Totals are read with count() once the frame has been painted, and they add up over the painter's
 * life, so figures for a single frame need a new painter.
 */
#pragma once
// A painter over the toolkit's painter that adds up the vertices and indices each kind of mark
// puts into the draw list: a frame's breakdown by what it draws. The kind is told by the call
// and the palette colour it draws in.

#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/theme.hpp"

#include <imgui.h>

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace qv::bench {

// The values index both kMarkKindNames and counts_, so they run from 0 without gaps, and Count
// stays last because it gives the size of both arrays.
enum class MarkKind : std::size_t {
    DiagramFill,
    DiagramOutline,
    DeformedLine,
    DeformedDot,
    Text,
    LabelBox,
    Loads,
    Reactions,
    Supports,
    Members,
    Nodes,
    Other,
    Count
};

// Matched to MarkKind by position alone: a new kind needs its name in the same place. A missing
// name still compiles and leaves an empty string at the end.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(MarkKind::Count)> kMarkKindNames{
    "diagram_fill", "diagram_outline", "deformed_line", "deformed_dot", "text",  "label_box",
    "loads",        "reactions",       "supports",      "members",      "nodes", "other"};

class KindCountingPainter final : public gui::Painter {
public:
    // The list is not owned and must outlive the painter. It has to be the one the inner painter
    // draws into, as the growth is measured on it.
    KindCountingPainter(ImDrawList* list, gui::Rect clip, const gui::CanvasPalette& palette)
        : list_(list), inner_(list, clip), palette_(palette) {}

    struct Count {
        std::size_t vertices = 0;
        std::size_t indices = 0;
        std::size_t calls = 0;
    };
    // MarkKind::Count is not a valid argument: it would index one past the end, and nothing checks
    // it.
    const Count& count(MarkKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    // Marks drawn directly through this reference reach the draw list but are not counted.
    gui::ImGuiPainter& inner() { return inner_; }

    void line(gui::Vec2 a, gui::Vec2 b, gui::Stroke stroke) override {
        counted(of_line(stroke.color), [&] { inner_.line(a, b, stroke); });
    }
    void dashed_polyline(std::span<const gui::Vec2> points, gui::Stroke stroke, float dash,
                         float gap) override {
        counted(of_line(stroke.color), [&] { inner_.dashed_polyline(points, stroke, dash, gap); });
    }
    void polyline(std::span<const gui::Vec2> points, gui::Stroke stroke, bool closed) override {
        counted(of_line(stroke.color), [&] { inner_.polyline(points, stroke, closed); });
    }
    void crowded_polyline(std::span<const gui::Vec2> points, gui::Stroke stroke) override {
        counted(of_line(stroke.color), [&] { inner_.crowded_polyline(points, stroke); });
    }
    // The deformed colour is tested here first, since of_line() would book the dot as
    // DeformedLine.
    void circle_filled(gui::Vec2 center, float radius, gui::Color fill) override {
        const MarkKind kind = fill == palette_.deformed ? MarkKind::DeformedDot : of_line(fill);
        counted(kind, [&] { inner_.circle_filled(center, radius, fill); });
    }
    // A whole batch is one call: 500 centres raise calls by 1, while vertices and indices grow by
    // all that the batch adds.
    void dots(std::span<const gui::Vec2> centers, float radius, gui::Color fill) override {
        const MarkKind kind = fill == palette_.deformed ? MarkKind::DeformedDot : of_line(fill);
        counted(kind, [&] { inner_.dots(centers, radius, fill); });
    }
    void circle_stroke(gui::Vec2 center, float radius, gui::Stroke stroke) override {
        counted(of_line(stroke.color), [&] { inner_.circle_stroke(center, radius, stroke); });
    }
    // Only the fill decides the kind; what the stroke adds is booked under it too.
    void rect(gui::Rect r, float corner_radius, gui::Color fill, gui::Stroke stroke) override {
        const MarkKind kind = fill == palette_.label_background ? MarkKind::LabelBox : of_line(fill);
        counted(kind, [&] { inner_.rect(r, corner_radius, fill, stroke); });
    }
    void convex_polygon(std::span<const gui::Vec2> points, gui::Color fill, gui::Stroke stroke) override {
        counted(of_line(fill), [&] { inner_.convex_polygon(points, fill, stroke); });
    }
    void triangle_filled(gui::Vec2 a, gui::Vec2 b, gui::Vec2 c, gui::Color fill) override {
        counted(of_line(fill), [&] { inner_.triangle_filled(a, b, c, fill); });
    }
    // No colour is passed as an argument, so every mesh counts as DiagramFill.
    void mesh(std::span<const gui::MeshVertex> vertices, std::span<const std::uint16_t> indices) override {
        counted(MarkKind::DiagramFill, [&] { inner_.mesh(vertices, indices); });
    }
    gui::Vec2 measure_text(std::string_view text, float size, float wrap_width) override {
        return inner_.measure_text(text, size, wrap_width);
    }
    gui::Rect text(gui::Vec2 anchor, std::string_view text, const gui::TextStyle& style) override {
        gui::Rect r;
        counted(MarkKind::Text, [&] { r = inner_.text(anchor, text, style); });
        return r;
    }
    void reserve_underlay() override { inner_.reserve_underlay(); }
    void begin_underlay() override { inner_.begin_underlay(); }
    void end_underlay() override { inner_.end_underlay(); }
    void push_clip(gui::Rect r) override { inner_.push_clip(r); }
    void pop_clip() override { inner_.pop_clip(); }
    gui::Rect clip_rect() const override { return inner_.clip_rect(); }

private:
    // The first match wins: if a palette gave loads and reactions the same colour, both would be
    // booked as Loads.
    MarkKind of_line(gui::Color c) const {
        if (c == palette_.diagram) return MarkKind::DiagramOutline;
        if (c == palette_.deformed) return MarkKind::DeformedLine;
        if (c == palette_.loads) return MarkKind::Loads;
        if (c == palette_.reactions) return MarkKind::Reactions;
        if (c == palette_.supports) return MarkKind::Supports;
        if (c == palette_.frames || c == palette_.trusses) return MarkKind::Members;
        if (c == palette_.nodes) return MarkKind::Nodes;
        return MarkKind::Other;
    }
    template <class F>
    void counted(MarkKind kind, F&& draw) {
        // Sizes are taken before drawing, and only the difference is booked. If the vertices go
        // from 100 to 104 and the indices from 150 to 156, the kind gains 4, 6 and one call.
        const int v = list_->VtxBuffer.Size;
        const int i = list_->IdxBuffer.Size;
        draw();
        Count& c = counts_[static_cast<std::size_t>(kind)];
        c.vertices += static_cast<std::size_t>(list_->VtxBuffer.Size - v);
        c.indices += static_cast<std::size_t>(list_->IdxBuffer.Size - i);
        ++c.calls;
    }

    ImDrawList* list_;
    gui::ImGuiPainter inner_;
    gui::CanvasPalette palette_;
    std::array<Count, static_cast<std::size_t>(MarkKind::Count)> counts_{};
};

}  // namespace qv::bench
