/*
 * Turns two character drawings into 16 × 16 RGBA images, both with the hot spot at (8, 8), so
 * changing from the open to the closed hand does not shift the point being dragged.
 */
#include "gui/platform/cursors.hpp"

#include <string_view>

namespace qv::gui::cursors {
namespace {

// 'X' outline (black), '.' fill (white), ' ' transparent; 16 × 16.
CursorImage from_art(const std::string_view (&rows)[16]) {
    CursorImage image{16, 16, 8, 8, {}};
    image.rgba.reserve(16 * 16 * 4);
    for (const std::string_view row : rows) {
        for (int x = 0; x < 16; ++x) {
            // A row shorter than 16 characters is filled up with transparent pixels, and
            // characters beyond the sixteenth are ignored.
            const char c = x < static_cast<int>(row.size()) ? row[x] : ' ';
            // Only '.' becomes white; any other character except a blank comes out as opaque
            // black.
            const std::uint8_t v = c == '.' ? 255 : 0;
            image.rgba.insert(image.rgba.end(), {v, v, v, static_cast<std::uint8_t>(c == ' ' ? 0 : 255)});
        }
    }
    return image;
}

}  // namespace

CursorImage open_hand() {
    // from_art takes an array of exactly 16 rows, so a drawing declared with another bound does
    // not compile.
    static constexpr std::string_view rows[16] = {
        "       XX       ", "   XX X..XXX    ", "  X..XX..X..X   ", "  X..XX..X..X X ",
        "   X..X..X..XX.X", "   X..X..X..X..X", " XX X.......X..X", "X..XX..........X",
        "X...X.........X ", " X............X ", "  X...........X ", "  X..........X  ",
        "   X.........X  ", "    X.......X   ", "     X......X   ", "     X......X   ",
    };
    return from_art(rows);
}

CursorImage closed_hand() {
    static constexpr std::string_view rows[16] = {
        "                ", "                ", "                ", "    XX XX XX    ",
        "   X..X..X..XX  ", "   X........X.X ", "    X.........X ", "   XX.........X ",
        "  X...........X ", "  X...........X ", "  X..........X  ", "   X.........X  ",
        "    X.......X   ", "     X......X   ", "     X......X   ", "                ",
    };
    return from_art(rows);
}

}  // namespace qv::gui::cursors
