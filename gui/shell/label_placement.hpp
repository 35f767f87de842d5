#pragma once
// One placement of the canvas's labels per frame. The painters propose their labels (node and
// member names, load, reaction and diagram values, dimension texts, the axis letters) to a
// LabelBoard instead of drawing them; once all have proposed, `place_labels` gives each label its
// place by the rules the drawings share (report/placement): by rank, at the first of its
// positions (its own, then a few alternatives along its rays) whose box lies inside the canvas,
// a gap clear of the labels placed before and of the caption, and, for a diagram value, nearer
// its own curve than any other. A label with no clear place is left out; hovering the point it
// names shows it.

#include "gui/shell/painter.hpp"
#include "report/placement/label_placement.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv::gui {

// The order in which labels get their places: a lower rank first. Within one rank, the order
// proposed.
using LabelRank = placement::Rank;

enum class LabelLook : std::uint8_t {
    Boxed = 0,   // the text over its box (paint_label_box)
    Plain = 1,   // the text alone
    Turned = 2,  // the text alone, turned to read upwards
};

// Further positions along a line: the box moved by `step` × k for k = 1 … `steps`.
struct LabelRay {
    Vec2 step;
    std::uint8_t steps = 0;
};

// A label as proposed. `box` is what it covers at its own position (`anchor`); the alternatives
// are that box moved by `step` × k for k = 1 … `steps`, and along `more_rays` (the k-th of each
// ray tried before the k + 1-th of any, or, `rays_in_turn`, one ray after the other).
struct CanvasLabel {
    std::string text;
    Vec2 anchor;
    Align align;
    Rect box;
    Vec2 step;
    std::uint8_t steps = 0;
    std::array<LabelRay, placement::kRays - 1> more_rays{};
    bool rays_in_turn = false;
    LabelRank rank = LabelRank::Load;
    LabelLook look = LabelLook::Boxed;
    // Moved in at the canvas's edge rather than left out (dimension texts keep to their line).
    bool shifts_inside = true;
    float size = 11.0f;
    Color color;
    Color background;
    Vec2 target;  // the point it names
    // The curve of the board (LabelBoard::add_curve) whose value it gives, or kNoCurve.
    std::uint32_t curve = placement::kNoCurve;
};

// Where each label goes: its move from its own position, or none when it found no clear place
// (placement::place). Per position, a box that runs past `area` is first moved inside it (when
// `shifts_inside` and it fits), else the position is not clear; a label past the edge takes its
// alternatives from where it moved in. A clear position keeps placement::kLabelGap to the labels
// placed before and to `obstacles`, which are taken before any label; a position meeting a box of
// `soft` (the axis arrows) is taken only when no other is clear. With `curves`, a label with a
// curve takes only positions at least as near that curve as any other.
std::vector<std::optional<Vec2>> place_labels(std::span<const CanvasLabel> labels, Rect area,
                                              std::span<const Rect> obstacles,
                                              std::span<const Rect> soft = {},
                                              const placement::Curves* curves = nullptr);

// The labels of one frame, in the order proposed, and the curves of the diagram they name.
class LabelBoard {
public:
    void propose(CanvasLabel label) { labels_.push_back(std::move(label)); }
    void propose(std::span<const CanvasLabel> labels) {
        labels_.insert(labels_.end(), labels.begin(), labels.end());
    }
    std::span<const CanvasLabel> labels() const { return labels_; }
    std::size_t size() const { return labels_.size(); }
    // A diagram's curve as drawn (screen points), for the labels that give its values.
    std::uint32_t add_curve(std::span<const Vec2> points);
    const placement::Curves& curves() const { return curves_; }
    void clear() {
        labels_.clear();
        curves_.clear();
    }

private:
    std::vector<CanvasLabel> labels_;
    placement::Curves curves_;
};

// How far from the point a left-out label names the pointer shows it (px).
inline constexpr float kLabelRevealRadius = 12.0f;
// Whether the pointer at `pointer` shows `label` when it is left out.
bool revealed_by(const CanvasLabel& label, Vec2 pointer);

// Whether a label, once placed, is drawn beneath the drawing (in the painter's underlay): the
// decorations, which give way to every other label and do not cover the model either.
inline bool drawn_beneath(const CanvasLabel& label) { return label.rank == LabelRank::Decoration; }

// Which labels a paint draws: all, those drawn beneath, or the others with the left-out ones
// the pointer shows (over everything, whatever their rank).
enum class LabelLayer : std::uint8_t { All, Beneath, Over };

// Draws each placed label of `labels` in `layer`, in the order proposed, then, but for the
// layer beneath, the left-out ones whose point lies within kLabelRevealRadius of `pointer` (at
// their own positions, moved inside `area`). Returns the boxes of the placed ones drawn.
std::vector<Rect> paint_placed_labels(Painter& painter, std::span<const CanvasLabel> labels,
                                      std::span<const std::optional<Vec2>> moves, Rect area,
                                      std::optional<Vec2> pointer, LabelLayer layer = LabelLayer::All);

// One label drawn as it looks, moved by `move`.
void paint_canvas_label(Painter& painter, const CanvasLabel& label, Vec2 move);

// A plain text of the canvas's decorations (an axis letter, the grid-origin mark) as a label of
// the lowest rank: it keeps to its place, giving way to every other label. `target` is the point
// it names.
CanvasLabel decoration_label(Painter& painter, std::string text, Vec2 anchor, const TextStyle& style,
                             Vec2 target);

}  // namespace qv::gui
