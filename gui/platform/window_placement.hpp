#pragma once
// Where the window opens: its inner size fitted to the monitor's work area (the screen less the
// desktop's panels) together with the frame the window system draws around it, and moved as
// little as it takes to lie wholly in that area, title bar included.

#include <optional>

namespace qv::gui {

// Screen coordinates (pixels), y downwards.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// What the window system's frame adds on each side of the inner area (its title bar on top).
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct WindowPlacement {
    ScreenArea inner;  // the inner area's place and size
    // The smallest inner size the user may make it: the wanted minimum, or the whole work area
    // where that is smaller.
    int min_width = 0;
    int min_height = 0;
    friend constexpr bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The inner area `wanted` (where the window is now, at the size asked for: the default or one
// kept from an earlier run), cut to what the work area leaves inside the frame, raised to the
// minimum where that fits, and moved the least distance that puts the framed window inside the
// work area. None when the work area is empty (no monitor known): the window then keeps its
// size and place. Frame extents that are negative count as 0.
std::optional<WindowPlacement> place_window(ScreenArea wanted, int min_width, int min_height,
                                            ScreenArea work_area, FrameExtents frame);

}  // namespace qv::gui
