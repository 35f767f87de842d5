#pragma once
// One placement of the canvas's labels per frame. The painters propose their labels (node and
// member names, load, reaction and diagram values, dimension texts) to a LabelBoard instead of
// drawing them; once all have proposed, `place_labels` gives each label its place: by rank, at the
// first of its positions (its own, then a few alternatives along its own offset) whose box lies
// inside the canvas and clear of the labels placed before and of the caption. A label with no
// clear place is left out; hovering the point it names shows it.

#include "gui/shell/painter.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv::gui {

// The order in which labels get their places: a lower rank first. Within one rank, the order
// proposed.
enum class LabelRank : std::uint8_t {
    Emphasised = 0,  // the selected or hovered object's
    Reaction = 1,
    Diagram = 2,
    Load = 3,
    Node = 4,
    Member = 5,
    Dimension = 6,
};

enum class LabelLook : std::uint8_t {
    Boxed = 0,   // the text over its box (paint_label_box)
    Plain = 1,   // the text alone
    Turned = 2,  // the text alone, turned to read upwards
};

// A label as proposed. `box` is what it covers at its own position (`anchor`); the alternatives
// are that box moved by `step` × k for k = 1 … `steps`.
struct CanvasLabel {
    std::string text;
    Vec2 anchor;
    Align align;
    Rect box;
    Vec2 step;
    std::uint8_t steps = 0;
    LabelRank rank = LabelRank::Load;
    LabelLook look = LabelLook::Boxed;
    // Moved in at the canvas's edge rather than left out (dimension texts keep to their line).
    bool shifts_inside = true;
    float size = 11.0f;
    Color color;
    Color background;
    Vec2 target;  // the point it names
};

// Where each label goes: its move from its own position, or none when it found no clear place.
// Per position, a box that runs past `area` is first moved inside it (when `shifts_inside` and
// it fits), else the position is not clear. `obstacles` are taken before any label.
std::vector<std::optional<Vec2>> place_labels(std::span<const CanvasLabel> labels, Rect area,
                                              std::span<const Rect> obstacles);

// The labels of one frame, in the order proposed.
class LabelBoard {
public:
    void propose(CanvasLabel label) { labels_.push_back(std::move(label)); }
    void propose(std::span<const CanvasLabel> labels) {
        labels_.insert(labels_.end(), labels.begin(), labels.end());
    }
    std::span<const CanvasLabel> labels() const { return labels_; }
    std::size_t size() const { return labels_.size(); }
    void clear() { labels_.clear(); }

private:
    std::vector<CanvasLabel> labels_;
};

// How far from the point a left-out label names the pointer shows it (px).
inline constexpr float kLabelRevealRadius = 12.0f;
// Whether the pointer at `pointer` shows `label` when it is left out.
bool revealed_by(const CanvasLabel& label, Vec2 pointer);

// Draws each placed label of `labels` in the order proposed, then the left-out ones whose point
// lies within kLabelRevealRadius of `pointer` (at their own positions, moved inside `area`).
// Returns the boxes drawn.
std::vector<Rect> paint_placed_labels(Painter& painter, std::span<const CanvasLabel> labels,
                                      std::span<const std::optional<Vec2>> moves, Rect area,
                                      std::optional<Vec2> pointer);

// One label drawn as it looks, moved by `move`.
void paint_canvas_label(Painter& painter, const CanvasLabel& label, Vec2 move);

}  // namespace qv::gui
