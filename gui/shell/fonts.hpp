#pragma once
// The text fonts: DejaVu Sans baked at every size from 10 to 16 pixels, each with the Lucide icon
// font merged in, over the code point ranges below.

#include <array>
#include <cstdint>
#include <span>

namespace qv::gui::fonts {

struct CodePointRange {
    char32_t first;
    char32_t last;  // inclusive
};

inline constexpr int smallest_size = 10;
inline constexpr int largest_size = 16;
inline constexpr int body_size = 13;
inline constexpr int small_size = 11;

// The text ranges of DejaVu Sans: Latin-1, Latin Extended-A and B, Greek, Cyrillic, general
// punctuation, superscripts and subscripts, arrows, mathematical operators and U+25A1.
inline constexpr std::array<CodePointRange, 10> text_ranges = {{
    {0x0020, 0x00FF},
    {0x0100, 0x017F},
    {0x0180, 0x024F},
    {0x0370, 0x03FF},
    {0x0400, 0x04FF},
    {0x2000, 0x206F},
    {0x2070, 0x209F},
    {0x2190, 0x21FF},
    {0x2200, 0x22FF},
    {0x25A1, 0x25A1},
}};

// The Lucide private-use block.
inline constexpr CodePointRange icon_range = {0xE000, 0xF8FF};

// Whether the baked fonts cover a code point.
bool covers(char32_t code_point);

// The baked size nearest to `pixels` (ties to the larger one), within 10..16.
int nearest_size(float pixels);

}  // namespace qv::gui::fonts
