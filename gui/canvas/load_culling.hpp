#pragma once
// What the loads layer leaves out where loads crowd so that their glyphs and value labels lie
// over each other: an arrow of a crowded distributed glyph or of a nodal load (its moment arc
// known by its arrowhead) that falls within 1 px of one already drawn with the same direction
// and colour, and a value label whose box meets one already drawn.
// One set per frame; what is drawn is taken into it in drawing order.

#include "gui/canvas/canvas_pen.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui::viewport::canvas {

// Neighbouring stations of a distributed glyph closer than this have their arrowheads (8 px
// wide) meet: the glyph is crowded.
inline constexpr float kCrowdedStationStep = 8.0f;

// Item indices by cell; a cell may hold many. A flat open-addressing table, kept between clears.
class CellIndex {
public:
    void add(std::uint64_t cell, std::uint32_t item);
    // Calls `f(item)` for the items of the cell until it returns true; whether one did.
    template <class F>
    bool any(std::uint64_t cell, F&& f) const {
        if (slots_.empty()) return false;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(cell) & mask; slots_[i].used; i = (i + 1) & mask)
            if (slots_[i].cell == cell && f(slots_[i].item)) return true;
        return false;
    }
    void clear();

    static std::uint64_t key(std::int32_t cx, std::int32_t cy);

private:
    struct Slot {
        std::uint64_t cell = 0;
        std::uint32_t item = 0;
        bool used = false;
    };
    static std::size_t hash(std::uint64_t cell);
    std::vector<Slot> slots_;  // a power of two in size, at most half used
    std::size_t used_ = 0;
};

// The loads layer's set for one frame. Crowded distributed glyphs are not drawn in their turn but
// queued and drawn together by `flush`: their shafts and envelope lines along one screen line
// merged where they overlap or meet (the parts of one that lie on another are not drawn again),
// then their heads, then their value labels, which so stay readable over the crowd.
class LoadCulling {
public:
    // Whether the arrow from `from` to `to` is drawn: not when it is `crowded` and an arrow
    // taken before, of the same colour and direction (within about 1°), has its tail and its
    // tip each within 1 px of this one's. A drawn arrow is taken.
    bool take_arrow(Vec2 from, Vec2 to, Color color, bool crowded);
    // Whether a label box is drawn: not when it overlaps a box taken before. A drawn box is
    // taken; a box with a non-finite corner is drawn and not taken.
    bool take_label(Rect box);
    // Whether a label box overlaps one taken before.
    bool meets_label(Rect box) const;

    // Queues an arrow (as `paint_arrow` draws it), an envelope line and a label box of a crowded
    // glyph.
    void queue_arrow(Vec2 from, Vec2 to, Color color);
    void queue_envelope(std::span<const Vec2> points, Stroke stroke);
    void queue_label(const CanvasPen& pen, Align align, std::string_view text, Vec2 anchor,
                     const LabelPlace& place = {});
    bool queued() const;
    // Draws what is queued and empties the queues.
    void flush(Painter& painter);

private:
    // A straight stroke along a screen axis: x (axis 0) or y (axis 1) = `line`, from..to on the
    // other axis.
    struct AxisStroke {
        std::uint8_t axis = 0;
        float line = 0.0f;
        float from = 0.0f;
        float to = 0.0f;
        Stroke stroke;
    };
    struct Head {
        Vec2 from, to;
        Color color;
    };
    struct Label {
        CanvasPen pen;
        Align align;
        std::string text;
        Vec2 anchor;
        LabelPlace place;
    };
    void queue_stroke(Vec2 a, Vec2 b, Stroke stroke);
    // The label cells a box covers, first to last column and row; none for a box with a
    // non-finite corner or over more cells than a label may cover (such a box is not indexed).
    struct LabelSpan {
        std::int32_t x0, x1, y0, y1;
    };
    static std::optional<LabelSpan> label_span(Rect box);
    bool meets_taken(Rect box, const LabelSpan& span) const;
    std::vector<AxisStroke> strokes_;
    std::vector<Stroke> distinct_;              // flush's distinct strokes
    std::vector<std::uint32_t> ranks_;          // … and which one each queued stroke has
    std::vector<std::uint64_t> lines_, along_;  // … the strokes' keys, and their order
    std::vector<std::uint32_t> order_;
    GroupOrderScratch scratch_;
    std::vector<std::pair<std::pair<Vec2, Vec2>, Stroke>> other_strokes_;
    std::vector<std::vector<Vec2>> polylines_;
    std::vector<Stroke> polyline_strokes_;
    std::vector<Head> heads_;
    std::vector<Vec2> corners_;  // flush's heads of one colour
    std::vector<Label> labels_queued_;

    struct Arrow {
        Vec2 from;
        Vec2 to;
        Vec2 direction;  // unit
        Color color;
    };
    std::vector<Arrow> arrows_;
    CellIndex arrow_cells_;  // by the 2 px cell of the tip
    std::vector<Rect> labels_;
    CellIndex label_cells_;  // every cell the box covers
};

// The label box of `paint_label_box`, drawn only when `culling` (may be null: always drawn)
// takes it; queued instead when `queue`.
void paint_load_label(const CanvasPen& pen, Align align, std::string_view text, Vec2 anchor,
                      LoadCulling* culling, bool queue = false, const LabelPlace& place = {});

}  // namespace qv::gui::viewport::canvas
