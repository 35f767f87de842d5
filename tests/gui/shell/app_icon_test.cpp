/*
 * Tests the decoding of the window icon, from raw PNG bytes up to the embedded picture. make_png
 * builds small valid files in memory, so that colour type, bit depth and length can be varied one
 * at a time and the exact error text compared. The strict decoder is tested on a table of accepted
 * and refused images, and the outer call, which yields an empty icon instead of an error, through
 * the log line it leaves behind.
 */
#include "gui/shell/app_icon.hpp"

#include <gtest/gtest.h>

#include "gui/logging/logging.hpp"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace qv::gui::app_icon {
namespace app_icon_test {

// A minimal PNG of one colour type and bit depth (filter 0 rows of zeros).
std::vector<std::uint8_t> make_png(std::uint32_t width, std::uint32_t height, std::uint8_t bit_depth,
                                   std::uint8_t color_type, int channels) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto be32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
    };
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        // The length field counts the data alone, while the CRC covers the four type bytes and the
        // data, so the two are joined before the checksum is taken.
        be32(out, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> crc_input(type, type + 4);
        crc_input.insert(crc_input.end(), data.begin(), data.end());
        out.insert(out.end(), crc_input.begin(), crc_input.end());
        be32(out,
             static_cast<std::uint32_t>(crc32(0, crc_input.data(), static_cast<uInt>(crc_input.size()))));
    };
    std::vector<std::uint8_t> header;
    be32(header, width);
    be32(header, height);
    header.insert(header.end(), {bit_depth, color_type, 0, 0, 0});
    chunk("IHDR", header);
    // One filter byte, then the pixel bits rounded up to whole bytes. For 4 pixels of 4 channels
    // at 8 bits this is 1 + (128 + 7) / 8 = 17 bytes, and three such rows make 51.
    const std::size_t row = 1 + (static_cast<std::size_t>(width) * channels * bit_depth + 7) / 8;
    std::vector<std::uint8_t> raw(row * height, 0);
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    // compress takes the buffer's capacity in size and leaves the bytes really written there; the
    // resize then drops the unused tail, which would otherwise end up in the chunk.
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return out;
}

TEST(AppIconTest, TheEmbeddedIconDecodes) {
    const auto icon = decode_app_icon();
    EXPECT_EQ(icon->width, 256u);
    EXPECT_EQ(icon->height, 256u);
    EXPECT_EQ(icon->rgba.size(), 262144u);
    // The corners are transparent, the middle of the top edge is the blue of the tile.
    EXPECT_EQ(icon->rgba[3], 0);
    // Row 20, column 128, at four bytes a pixel; the alpha is the fourth byte, hence the + 3.
    const std::size_t at = (20 * 256 + 128) * 4;
    EXPECT_EQ(icon->rgba[at + 3], 255);
}

TEST(AppIconTest, RefusedImages) {
    struct Case {
        std::vector<std::uint8_t> png;
        std::string error;  // empty: accepted
    };
    const auto good = make_png(4, 3, 8, 6, 4);
    auto truncated = good;
    // Half the file still holds the whole signature but no longer the end chunk, so the error has
    // to be about missing data and not about the file type.
    truncated.resize(good.size() / 2);
    const Case cases[] = {
        {good, ""},
        {make_png(4, 3, 8, 2, 3), "expected 8-bit RGBA, got RGB 8"},
        {make_png(4, 3, 16, 6, 4), "expected 8-bit RGBA, got RGBA 16"},
        {make_png(4, 3, 8, 0, 1), "expected 8-bit RGBA, got Gray 8"},
        {make_png(4, 3, 8, 4, 2), "expected 8-bit RGBA, got GrayAlpha 8"},
        {truncated, "unexpected end of the PNG data"},
        {{}, "unexpected end of the PNG data"},
        {{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', 0, 0, 0, 0, 0, 0, 0, 0}, "Not a PNG file"},
    };
    for (const Case& c : cases) {
        const auto decoded = decode_png(c.png);
        if (c.error.empty()) {
            ASSERT_TRUE(decoded) << decoded.error();
            EXPECT_EQ(decoded->width, 4u);
            EXPECT_EQ(decoded->rgba.size(), 48u);
        } else {
            ASSERT_FALSE(decoded) << c.error;
            EXPECT_EQ(decoded.error(), c.error);
        }
    }
}

TEST(AppIconTest, AFailedDecodeLogsOneWarningAndGivesTheEmptyIcon) {
    // The capture works only if decode_icon logs through this same logger. The sink is appended
    // here and taken off with pop_back after the call, so nothing else may add a sink in between.
    auto logger = logging::get("quillvane::app_icon");
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    sink->set_pattern("%l %n: %v");
    logger->sinks().push_back(sink);
    const std::vector<std::uint8_t> rgb = make_png(2, 2, 8, 2, 3);
    const auto icon = decode_icon(rgb);
    logger->sinks().pop_back();
    // The ring holds eight lines, so a second warning would show up in the count. A formatted line
    // ends in a line break, which is why the text is searched for and not compared whole.
    const std::vector<std::string> lines = sink->last_formatted();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(
                  "warning quillvane::app_icon: could not decode the embedded window icon: expected 8-bit "
                  "RGBA, got RGB 8"),
              std::string::npos)
        << lines[0];
    EXPECT_TRUE(icon->empty());
    EXPECT_EQ(icon->width, 0u);
    EXPECT_EQ(icon->height, 0u);
}

}  // namespace app_icon_test
}  // namespace qv::gui::app_icon
