#pragma once
// Colours of the GUI and the canvas: 8-bit RGBA with premultiplied alpha, as stored bytes.

#include <cstdint>

namespace qv::gui {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // An opaque colour.
    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
    // From stored (already premultiplied) bytes.
    static constexpr Color premultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return {r, g, b, a};
    }
    // From straight-alpha channels: each colour channel is multiplied by alpha / 255.
    static Color from_unmultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // "#rrggbb", opaque.
    static constexpr Color hex(std::uint32_t rrggbb) {
        return rgb(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                   static_cast<std::uint8_t>(rrggbb));
    }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }

    // Fading: all four channels times `factor` (clamped to 0..1; NaN counts as 0).
    Color scaled(float factor) const;

    // Straight-alpha channels in 0..1 (for the toolkit): colour channels divided by alpha.
    struct Unmultiplied {
        float r, g, b, a;
    };
    Unmultiplied unmultiplied() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace qv::gui
