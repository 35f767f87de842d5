/*
 * Hands proposed canvas labels to the shared placement rules, turns the answer into one optional
 * move per label, and paints labels by those moves. Labels and moves are matched by index from
 * place_labels to paint_placed_labels, so the label list must keep its order and length in
 * between. A label with an empty move was left out and is painted only while the pointer is near
 * its target. A curve must be added to the board before a label can carry its number.
 */
#include "gui/shell/label_placement.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qv::gui {
namespace {

bool finite_rect(const Rect& r) {
    return std::isfinite(r.min.x) && std::isfinite(r.min.y) && std::isfinite(r.max.x) &&
           std::isfinite(r.max.y);
}

Rect moved(const Rect& r, Vec2 by) { return {r.min + by, r.max + by}; }

placement::Point point(Vec2 v) { return {v.x, v.y}; }
placement::Box box(const Rect& r) { return {point(r.min), point(r.max)}; }

std::vector<placement::Box> boxes(std::span<const Rect> rects) {
    std::vector<placement::Box> out;
    out.reserve(rects.size());
    for (const Rect& r : rects) out.push_back(box(r));
    return out;
}

}  // namespace

std::vector<std::optional<Vec2>> place_labels(std::span<const CanvasLabel> labels, Rect area,
                                              std::span<const Rect> obstacles, std::span<const Rect> soft,
                                              const placement::Curves* curves) {
    std::vector<placement::Candidate> candidates;
    candidates.reserve(labels.size());
    for (const CanvasLabel& l : labels) {
        placement::Candidate& c = candidates.emplace_back();
        c.box = box(l.box);
        // The label's own step is ray 0 and `more_rays` follow from index 1; their kRays - 1
        // entries end at index kRays - 1.
        c.rays[0] = {point(l.step), l.steps};
        for (std::size_t r = 0; r < l.more_rays.size(); ++r)
            c.rays[r + 1] = {point(l.more_rays[r].step), l.more_rays[r].steps};
        c.rank = l.rank;
        c.shifts_inside = l.shifts_inside;
        c.rays_in_turn = l.rays_in_turn;
        c.curve = l.curve;
    }
    const std::vector<placement::Box> taken = boxes(obstacles);
    const std::vector<placement::Box> under = boxes(soft);
    const auto placed = placement::place(candidates, box(area), taken, under, curves);
    // Moves start out empty; a label that keeps its own position gets {0, 0}, which is not the
    // same as none.
    std::vector<std::optional<Vec2>> moves(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (placed[i]) moves[i] = Vec2{placed[i]->x, placed[i]->y};
    return moves;
}

std::uint32_t LabelBoard::add_curve(std::span<const Vec2> points) {
    for (const Vec2 p : points) curves_.add_point(point(p));
    return curves_.end_curve();
}

bool revealed_by(const CanvasLabel& label, Vec2 pointer) {
    const Vec2 d = label.target - pointer;
    // Squared distances need no root: an offset of (6, 8) gives 100 against 144 and shows the
    // label, (9, 9) gives 162 and does not. A box that is not finite is refused, as it gives no
    // usable place to draw at.
    return d.x * d.x + d.y * d.y <= kLabelRevealRadius * kLabelRevealRadius && finite_rect(label.box);
}

void paint_canvas_label(Painter& painter, const CanvasLabel& label, Vec2 move) {
    const TextStyle style{.size = label.size,
                          .color = label.color,
                          .align = label.align,
                          .rotated = label.look == LabelLook::Turned};
    if (label.look == LabelLook::Boxed)
        painter.rect(moved(label.box, move), 2.0f, label.background, Stroke{0.0f, Color::transparent()});
    painter.text(label.anchor + move, label.text, style);
}

std::vector<Rect> paint_placed_labels(Painter& painter, std::span<const CanvasLabel> labels,
                                      std::span<const std::optional<Vec2>> moves, Rect area,
                                      std::optional<Vec2> pointer, LabelLayer layer) {
    std::vector<Rect> drawn;
    for (std::size_t i = 0; i < labels.size() && i < moves.size(); ++i) {
        if (!moves[i]) continue;
        // A decoration passes in Beneath and is skipped in Over, other labels the reverse, so
        // painting both layers draws each placed label once.
        if (layer != LabelLayer::All && drawn_beneath(labels[i]) != (layer == LabelLayer::Beneath)) continue;
        paint_canvas_label(painter, labels[i], *moves[i]);
        drawn.push_back(moved(labels[i].box, *moves[i]));
    }
    // Left-out labels come after the placed ones, to lie over them, and stay out of `drawn`.
    if (!pointer || layer == LabelLayer::Beneath) return drawn;
    for (std::size_t i = 0; i < labels.size() && i < moves.size(); ++i) {
        if (moves[i]) continue;
        const CanvasLabel& label = labels[i];
        if (!revealed_by(label, *pointer)) continue;
        const std::optional<placement::Point> in = placement::move_inside(box(label.box), box(area));
        const Vec2 move = in ? Vec2{in->x, in->y} : Vec2{};
        paint_canvas_label(painter, label, move);
    }
    return drawn;
}

CanvasLabel decoration_label(Painter& painter, std::string text, Vec2 anchor, const TextStyle& style,
                             Vec2 target) {
    CanvasLabel label;
    // Measured first, because the next line moves `text` away.
    label.box = aligned_text_rect(anchor, painter.measure_text(text, style.size, 0.0f), style.align, false);
    label.text = std::move(text);
    label.anchor = anchor;
    label.align = style.align;
    label.rank = LabelRank::Decoration;
    label.look = LabelLook::Plain;
    label.shifts_inside = false;
    label.size = style.size;
    label.color = style.color;
    label.target = target;
    return label;
}

}  // namespace qv::gui
