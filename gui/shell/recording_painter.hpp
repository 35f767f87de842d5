#pragma once
// A painter that keeps every call, for tests of canvas, preview and 3D painters. Text is laid
// out by an injected measure function; the default is deterministic: every code point is half
// the font size wide, a line is the font size tall, lines break at '\n' and, with a wrap width,
// before the code point that would pass it.

#include "gui/shell/painter.hpp"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qv::gui {

namespace paint {

struct Line {
    Vec2 a, b;
    Stroke stroke;
    friend bool operator==(const Line&, const Line&) = default;
};
struct DashedPolyline {
    std::vector<Vec2> points;
    Stroke stroke;
    float dash, gap;
    friend bool operator==(const DashedPolyline&, const DashedPolyline&) = default;
};
struct Polyline {
    std::vector<Vec2> points;
    Stroke stroke;
    bool closed;
    friend bool operator==(const Polyline&, const Polyline&) = default;
};
struct Circle {
    Vec2 center;
    float radius;
    Color fill;  // transparent for a stroked circle
    Stroke stroke;
    bool filled;
    friend bool operator==(const Circle&, const Circle&) = default;
};
struct RoundedRect {
    Rect rect;
    float corner_radius;
    Color fill;
    Stroke stroke;
    friend bool operator==(const RoundedRect&, const RoundedRect&) = default;
};
struct ConvexPolygon {
    std::vector<Vec2> points;
    Color fill;
    Stroke stroke;
    friend bool operator==(const ConvexPolygon&, const ConvexPolygon&) = default;
};
struct Triangle {
    Vec2 a, b, c;
    Color fill;
    friend bool operator==(const Triangle&, const Triangle&) = default;
};
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    friend bool operator==(const Mesh&, const Mesh&) = default;
};
struct Text {
    Vec2 anchor;
    std::string text;
    TextStyle style;
    Rect rect;  // the covered screen rectangle
    friend bool operator==(const Text&, const Text&) = default;
};
struct PushClip {
    Rect rect;  // as asked
    Rect clip;  // the resulting clip
    friend bool operator==(const PushClip&, const PushClip&) = default;
};
struct PopClip {
    friend bool operator==(const PopClip&, const PopClip&) = default;
};

using Call = std::variant<Line, DashedPolyline, Polyline, Circle, RoundedRect, ConvexPolygon, Triangle, Text,
                          PushClip, PopClip, Mesh>;

}  // namespace paint

using MeasureFunction = std::function<Vec2(std::string_view text, float size, float wrap_width)>;

// The deterministic layout described above.
Vec2 default_text_measure(std::string_view text, float size, float wrap_width);

class RecordingPainter final : public Painter {
public:
    explicit RecordingPainter(Rect clip = {{-1e9f, -1e9f}, {1e9f, 1e9f}},
                              MeasureFunction measure = default_text_measure);

    void line(Vec2 a, Vec2 b, Stroke stroke) override;
    void dashed_polyline(std::span<const Vec2> points, Stroke stroke, float dash, float gap) override;
    void polyline(std::span<const Vec2> points, Stroke stroke, bool closed = false) override;
    void circle_filled(Vec2 center, float radius, Color fill) override;
    void circle_stroke(Vec2 center, float radius, Stroke stroke) override;
    void rect(Rect rect, float corner_radius, Color fill, Stroke stroke) override;
    void convex_polygon(std::span<const Vec2> points, Color fill, Stroke stroke) override;
    void triangle_filled(Vec2 a, Vec2 b, Vec2 c, Color fill) override;
    void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) override;
    Vec2 measure_text(std::string_view text, float size, float wrap_width) override;
    Rect text(Vec2 anchor, std::string_view text, const TextStyle& style) override;
    void push_clip(Rect rect) override;
    void pop_clip() override;
    Rect clip_rect() const override;
    // The calls made while keeping, appended again by draw_kept.
    bool begin_keeping() override;
    std::unique_ptr<KeptDrawing> end_keeping() override;
    bool draw_kept(const KeptDrawing& kept) override;
    // The calls made in the underlay are moved to where it was reserved.
    void reserve_underlay() override;
    void begin_underlay() override;
    void end_underlay() override;

    const std::vector<paint::Call>& calls() const { return calls_; }
    void clear() {
        calls_.clear();
        kept_from_.reset();
        underlay_at_.reset();
        underlay_from_.reset();
    }

    // The calls of one kind, in order.
    template <class T>
    std::vector<T> calls_of() const {
        std::vector<T> out;
        for (const auto& call : calls_)
            if (const T* item = std::get_if<T>(&call)) out.push_back(*item);
        return out;
    }
    // The drawn texts, in order.
    std::vector<std::string> texts() const;

private:
    std::vector<paint::Call> calls_;
    std::optional<std::size_t> kept_from_;      // the first call kept
    std::optional<std::size_t> underlay_at_;    // where the underlay's calls go
    std::optional<std::size_t> underlay_from_;  // its first call, while it is drawn
    std::vector<Rect> clips_;
    MeasureFunction measure_;
};

}  // namespace qv::gui
