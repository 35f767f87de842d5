#include "gui/shell/label_placement.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace qv::gui {
namespace {

// Cells of about a label's size, coarser over an area of more than kMaxCells a side.
constexpr float kCellWidth = 48.0f;
constexpr float kCellHeight = 24.0f;
constexpr float kMaxCells = 256.0f;
constexpr std::uint32_t kEnd = ~std::uint32_t{0};

bool finite_rect(const Rect& r) {
    return std::isfinite(r.min.x) && std::isfinite(r.min.y) && std::isfinite(r.max.x) &&
           std::isfinite(r.max.y);
}

bool meets(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The boxes taken so far, in a grid of cells over the placing area: each cell heads a list of
// the boxes that cover it.
class TakenGrid {
public:
    explicit TakenGrid(Rect area)
        : area_(area),
          cell_w_(std::max(kCellWidth, area.width() / kMaxCells)),
          cell_h_(std::max(kCellHeight, area.height() / kMaxCells)) {
        columns_ = std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(area.width() / cell_w_)), 1,
                                           static_cast<std::size_t>(kMaxCells));
        rows_ = std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(area.height() / cell_h_)), 1,
                                        static_cast<std::size_t>(kMaxCells));
        heads_.assign(columns_ * rows_, kEnd);
    }

    void add(const Rect& box) {
        if (!finite_rect(box)) return;
        const auto index = static_cast<std::uint32_t>(boxes_.size());
        boxes_.push_back(box);
        for_cells(box, [&](std::size_t cell) {
            links_.push_back({index, heads_[cell]});
            heads_[cell] = static_cast<std::uint32_t>(links_.size() - 1);
            return false;
        });
    }

    bool meets_any(const Rect& box) const {
        return for_cells(box, [&](std::size_t cell) {
            for (std::uint32_t l = heads_[cell]; l != kEnd; l = links_[l].next)
                if (meets(box, boxes_[links_[l].box])) return true;
            return false;
        });
    }

private:
    struct Link {
        std::uint32_t box;
        std::uint32_t next;
    };
    // Calls `f` for each cell `box` covers (clamped to the grid) until it returns true.
    template <class F>
    bool for_cells(const Rect& box, F&& f) const {
        auto column = [&](float x) {
            const float c = std::floor((x - area_.min.x) / cell_w_);
            return static_cast<std::size_t>(std::clamp(c, 0.0f, static_cast<float>(columns_ - 1)));
        };
        auto row = [&](float y) {
            const float r = std::floor((y - area_.min.y) / cell_h_);
            return static_cast<std::size_t>(std::clamp(r, 0.0f, static_cast<float>(rows_ - 1)));
        };
        const std::size_t c0 = column(box.min.x), c1 = column(box.max.x);
        const std::size_t r0 = row(box.min.y), r1 = row(box.max.y);
        for (std::size_t r = r0; r <= r1; ++r)
            for (std::size_t c = c0; c <= c1; ++c)
                if (f(r * columns_ + c)) return true;
        return false;
    }

    Rect area_;
    float cell_w_;
    float cell_h_;
    std::size_t columns_ = 1;
    std::size_t rows_ = 1;
    std::vector<std::uint32_t> heads_;
    std::vector<Link> links_;
    std::vector<Rect> boxes_;
};

bool inside(const Rect& box, const Rect& area) {
    return box.min.x >= area.min.x && box.max.x <= area.max.x && box.min.y >= area.min.y &&
           box.max.y <= area.max.y;
}

// The move that brings `box` inside `area`, when it fits.
std::optional<Vec2> move_inside(const Rect& box, const Rect& area) {
    if (box.width() > area.width() || box.height() > area.height()) return std::nullopt;
    Vec2 move;
    if (box.min.x < area.min.x) move.x = area.min.x - box.min.x;
    if (box.max.x > area.max.x) move.x = area.max.x - box.max.x;
    if (box.min.y < area.min.y) move.y = area.min.y - box.min.y;
    if (box.max.y > area.max.y) move.y = area.max.y - box.max.y;
    return move;
}

Rect moved(const Rect& r, Vec2 by) { return {r.min + by, r.max + by}; }

}  // namespace

std::vector<std::optional<Vec2>> place_labels(std::span<const CanvasLabel> labels, Rect area,
                                              std::span<const Rect> obstacles) {
    std::vector<std::optional<Vec2>> moves(labels.size());
    if (labels.empty() || !finite_rect(area) || area.is_empty()) return moves;
    TakenGrid taken(area);
    for (const Rect& r : obstacles) taken.add(r);
    std::vector<std::uint32_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return labels[a].rank < labels[b].rank; });
    for (const std::uint32_t i : order) {
        const CanvasLabel& label = labels[i];
        if (!finite_rect(label.box)) continue;
        for (unsigned k = 0; k <= label.steps; ++k) {
            Vec2 move = label.step * static_cast<float>(k);
            Rect box = moved(label.box, move);
            if (!inside(box, area)) {
                if (!label.shifts_inside) continue;
                const std::optional<Vec2> in = move_inside(box, area);
                if (!in) continue;
                move = move + *in;
                box = moved(box, *in);
            }
            if (taken.meets_any(box)) continue;
            taken.add(box);
            moves[i] = move;
            break;
        }
    }
    return moves;
}

bool revealed_by(const CanvasLabel& label, Vec2 pointer) {
    const Vec2 d = label.target - pointer;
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
                                      std::optional<Vec2> pointer) {
    std::vector<Rect> drawn;
    for (std::size_t i = 0; i < labels.size() && i < moves.size(); ++i) {
        if (!moves[i]) continue;
        paint_canvas_label(painter, labels[i], *moves[i]);
        drawn.push_back(moved(labels[i].box, *moves[i]));
    }
    if (!pointer) return drawn;
    for (std::size_t i = 0; i < labels.size() && i < moves.size(); ++i) {
        if (moves[i]) continue;
        const CanvasLabel& label = labels[i];
        if (!revealed_by(label, *pointer)) continue;
        const Vec2 move = move_inside(label.box, area).value_or(Vec2{});
        paint_canvas_label(painter, label, move);
    }
    return drawn;
}

}  // namespace qv::gui
