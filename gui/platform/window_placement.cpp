/*
 * Works inwards from the work area: the room inside the frame bounds the minimum size, both bound
 * the size, and the size bounds the position.
 */
#include "gui/platform/window_placement.hpp"

#include <algorithm>

namespace qv::gui {

std::optional<WindowPlacement> place_window(ScreenArea wanted, int min_width, int min_height,
                                            ScreenArea work_area, FrameExtents frame) {
    // In 64 bits: sums of coordinates near the largest int must not wrap round.
    using Wide = long long;
    const Wide left = std::max(frame.left, 0), top = std::max(frame.top, 0);
    const Wide right = std::max(frame.right, 0), bottom = std::max(frame.bottom, 0);
    const Wide room_w = Wide{work_area.width} - left - right;
    const Wide room_h = Wide{work_area.height} - top - bottom;
    if (work_area.width <= 0 || work_area.height <= 0 || room_w < 1 || room_h < 1) return std::nullopt;
    const int fit_w = static_cast<int>(room_w), fit_h = static_cast<int>(room_h);
    WindowPlacement out;
    // Capped to the room first, so the size clamps below never get a lower bound above the upper
    // one.
    out.min_width = std::clamp(min_width, 1, fit_w);
    out.min_height = std::clamp(min_height, 1, fit_h);
    out.inner.width = std::clamp(wanted.width, out.min_width, fit_w);
    out.inner.height = std::clamp(wanted.height, out.min_height, fit_h);
    const Wide x0 = Wide{work_area.x} + left, y0 = Wide{work_area.y} + top;
    out.inner.x = static_cast<int>(std::clamp(Wide{wanted.x}, x0, x0 + room_w - out.inner.width));
    // With an area 1080 high at y 0 and a title bar of 30, room_h is 1050; a window 800 high
    // wanted at y 500 moves up to 30 + 1050 - 800 = 280.
    out.inner.y = static_cast<int>(std::clamp(Wide{wanted.y}, y0, y0 + room_h - out.inner.height));
    return out;
}

}  // namespace qv::gui
