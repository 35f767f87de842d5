#pragma once
// The program's icon: a 256 × 256 RGBA PNG compiled into the program, decoded for the window
// and the About window. Decoding never fails the program: a broken image only costs the icon.

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qv::gui::app_icon {

// Decoded pixels: 4 bytes per pixel (straight alpha), rows from the top.
struct IconData {
    std::vector<std::uint8_t> rgba;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool empty() const { return rgba.empty(); }
};

// Decodes a PNG that must be 8 bits per channel RGBA; otherwise the error text: the decoder's
// own, "PNG is too large to decode" or "expected 8-bit RGBA, got {colour type} {bit depth}".
std::expected<IconData, std::string> decode_png(std::span<const std::uint8_t> png);

// The embedded PNG's bytes.
std::span<const std::uint8_t> embedded_png();

// Decodes `png`; on failure logs "could not decode the embedded window icon: {error}" (target
// quillvane::app_icon) and gives the empty icon.
std::shared_ptr<const IconData> decode_icon(std::span<const std::uint8_t> png);

// The embedded icon, decoded.
std::shared_ptr<const IconData> decode_app_icon();

}  // namespace qv::gui::app_icon
