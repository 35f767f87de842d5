/*
 * Picks the text colour for a tone and theme; Normal falls out of the switch and yields no colour.
 */
#include "gui/results/text_tone.hpp"

namespace qv {

std::optional<RgbColor> tone_color(TextTone tone, bool dark) {
    switch (tone) {
        case TextTone::Normal: break;
        case TextTone::Warning: return dark ? RgbColor{0xfb, 0xbf, 0x24} : RgbColor{0xb4, 0x53, 0x09};
        case TextTone::Error: return dark ? RgbColor{0xf8, 0x71, 0x71} : RgbColor{0xb9, 0x1c, 0x1c};
    }
    return std::nullopt;
}

}  // namespace qv
