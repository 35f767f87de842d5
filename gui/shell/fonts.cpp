/*
 * Tests code points against the baked ranges and rounds a wanted pixel size to a baked one.
 */
#include "gui/shell/fonts.hpp"

#include <cmath>

namespace qv::gui::fonts {

bool covers(char32_t c) {
    if (c >= icon_range.first && c <= icon_range.last) return true;
    for (const CodePointRange& range : text_ranges)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

int nearest_size(float pixels) {
    if (!(pixels > static_cast<float>(smallest_size))) return smallest_size;  // also NaN
    if (pixels >= static_cast<float>(largest_size)) return largest_size;
    // Halves go up: 12.5 becomes 13, while 12.4 becomes 12.
    return static_cast<int>(std::floor(pixels + 0.5f));
}

}  // namespace qv::gui::fonts
