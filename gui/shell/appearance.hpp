#pragma once
// The appearance types: theme colour overrides, the theme mode and how nodal loads are shown. The
// settings file stores them; the theme, the canvas and the 3D view read them.

#include <cstdint>
#include <optional>

namespace qv {

// An opaque colour, three 8-bit channels. In the file: [r, g, b].
struct RgbColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// The colour overrides of one theme; an absent colour means the theme's own colour.
struct ThemeColors {
    std::optional<RgbColor> primary;
    std::optional<RgbColor> secondary;
    float secondary_dimming = 0.0f;  // in [0, 1] once loaded
    std::optional<RgbColor> frames;
    std::optional<RgbColor> trusses;
    std::optional<RgbColor> supports;
    std::optional<RgbColor> loads;
    std::optional<RgbColor> nodes;
    std::optional<RgbColor> deformed;
    std::optional<RgbColor> labels;
    std::optional<RgbColor> grid;
};

struct Appearance {
    ThemeColors light;
    ThemeColors dark;
};

enum class ThemeMode : std::uint8_t { System = 0, Light = 1, Dark = 2 };

enum class NodalLoadDisplay : std::uint8_t { Resultant = 0, Components = 1 };

}  // namespace qv
