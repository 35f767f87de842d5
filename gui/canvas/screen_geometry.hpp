#pragma once
// Screen-space helpers the canvas painters share.

#include <cmath>

#include "gui/shell/painter.hpp"

namespace qv::gui::viewport::canvas {

// The rectangle widened by `by` on every side.
inline Rect grown(Rect r, float by) { return {{r.min.x - by, r.min.y - by}, {r.max.x + by, r.max.y + by}}; }

// The direction of `d`; zero for a zero or non-finite vector.
inline Vec2 unit(Vec2 d) {
    const float length = std::hypot(d.x, d.y);
    if (!(length > 0.0f) || !std::isfinite(length)) return {};
    return {d.x / length, d.y / length};
}

// The alignment of a label placed beside its anchor in the screen direction `u`, so that the text
// lies on that side: right of the anchor for a direction to the right, below for one downward.
inline Align label_align(Vec2 u) {
    if (u.x > 0.3f) return {0, 1};
    if (u.x < -0.3f) return {2, 1};
    return u.y > 0.0f ? Align{1, 0} : Align{1, 2};
}

}  // namespace qv::gui::viewport::canvas
