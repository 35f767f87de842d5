#pragma once
// A canvas layer drawn again from what the painter kept of it, while the words that stand for
// everything it is drawn from stay the same.

#include "gui/shell/label_placement.hpp"
#include "gui/shell/painter.hpp"
#include "gui/state/view_state.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qv::gui::viewport::canvas {

// Writes a layer's key: values by their bits, so that any change (also of a sign of zero or
// a NaN's payload) draws afresh.
class LayerKey {
public:
    explicit LayerKey(std::vector<std::uint64_t>& words) : words_(words) { words_.clear(); }
    void add(std::uint64_t w) { words_.push_back(w); }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    void add(Vec2 v) {
        add(std::uint64_t{std::bit_cast<std::uint32_t>(v.x)} << 32 | std::bit_cast<std::uint32_t>(v.y));
    }
    void add(Rect r) {
        add(r.min);
        add(r.max);
    }
    void add(Color c) { add(std::uint64_t{std::bit_cast<std::uint32_t>(c)}); }
    void add(std::span<const Rect> boxes) {
        add(std::uint64_t{boxes.size()});
        for (const Rect& r : boxes) add(r);
    }

private:
    std::vector<std::uint64_t>& words_;
};

// Draws a layer whose key was written into `kept.next_key`: the kept drawing when the key is the
// kept one and the painter can draw it (true), its labels proposed again to `board`; else by
// `draw`, kept with the labels it proposed to `board` when the key is the one of the frame before
// (and the painter keeps drawings).
template <class Draw>
bool draw_kept_layer(Painter& painter, KeptLayer& kept, LabelBoard* board, Draw&& draw) {
    if (kept.next_key != kept.key) {
        kept.key.swap(kept.next_key);
        kept.drawing.reset();
        kept.labels.clear();
        draw();
        return false;
    }
    if (kept.drawing && painter.draw_kept(*kept.drawing)) {
        if (board) board->propose(kept.labels);
        return true;
    }
    const std::size_t before = board ? board->size() : 0;
    const bool keeping = painter.begin_keeping();
    draw();
    kept.drawing = keeping ? painter.end_keeping() : nullptr;
    kept.labels.clear();
    if (board && kept.drawing)
        kept.labels.assign(board->labels().begin() + static_cast<std::ptrdiff_t>(before),
                           board->labels().end());
    return false;
}

}  // namespace qv::gui::viewport::canvas
