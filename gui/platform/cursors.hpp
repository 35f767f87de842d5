#pragma once
// The open and the closed hand of the canvas's pan and load drag, as small RGBA cursor images
// made once by the window layer (the window system offers no such standard cursors).

#include <cstdint>
#include <vector>

namespace qv::gui::cursors {

struct CursorImage {
    int width = 0;
    int height = 0;
    int hot_x = 0;
    int hot_y = 0;
    std::vector<std::uint8_t> rgba;  // row by row, straight alpha
};

CursorImage open_hand();
CursorImage closed_hand();

}  // namespace qv::gui::cursors
