/*
 * Converts colours between straight alpha and the premultiplied bytes that Color stores, and fades
 * them; float results go back to bytes through one helper that rounds and clamps.
 */
#include "gui/shell/color.hpp"

#include <cmath>

namespace qv::gui {
namespace {

std::uint8_t to_byte(float value) {
    // The negated test also catches NaN, which lround could not turn into a meaningful number.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(value));
}

}  // namespace

Color Color::from_unmultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const float alpha = static_cast<float>(a) / 255.0f;
    return {to_byte(static_cast<float>(r) * alpha), to_byte(static_cast<float>(g) * alpha),
            to_byte(static_cast<float>(b) * alpha), a};
}

Color Color::scaled(float factor) const {
    if (!(factor > 0.0f)) return transparent();
    if (factor > 1.0f) factor = 1.0f;
    return {to_byte(static_cast<float>(r) * factor), to_byte(static_cast<float>(g) * factor),
            to_byte(static_cast<float>(b) * factor), to_byte(static_cast<float>(a) * factor)};
}

Color::Unmultiplied Color::unmultiplied() const {
    if (a == 0) return {0.0f, 0.0f, 0.0f, 0.0f};
    const float alpha = static_cast<float>(a);
    auto channel = [alpha](std::uint8_t c) {
        // premultiplied() stores its bytes as given, so a channel may exceed alpha: 200 over alpha
        // 100 gives 2.0 and is capped at 1.
        const float value = static_cast<float>(c) / alpha;
        return value > 1.0f ? 1.0f : value;
    };
    return {channel(r), channel(g), channel(b), alpha / 255.0f};
}

}  // namespace qv::gui
