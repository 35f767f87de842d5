#pragma once
// The severity tones of result view texts and their colours in the two themes.

#include "gui/shell/appearance.hpp"

#include <cstdint>

namespace qv {

enum class TextTone : std::uint8_t { Normal, Warning, Error };

// Warning #fbbf24 (dark) / #b45309 (light); error #f87171 (dark) / #b91c1c (light). Nothing for
// Normal: the theme's own text colour.
std::optional<RgbColor> tone_color(TextTone tone, bool dark);

}  // namespace qv
