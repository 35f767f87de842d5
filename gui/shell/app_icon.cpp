/*
 * Decodes PNG bytes in memory into RGBA pixels with libpng and supplies the embedded window icon.
 * decode_app_icon hands the embedded bytes to decode_icon, which calls decode_png and turns a
 * failure into a logged warning and a default IconData. Inside, the libpng callbacks share one
 * Reader: read_bytes advances through the data, and on_error stores the message and jumps back
 * into run_decoder. decode_png then frees the libpng structures and reports the outcome as a value
 * or an error text.
 */
#include "gui/shell/app_icon.hpp"

#include "gui/logging/logging.hpp"

#include <png.h>
#include <spdlog/spdlog.h>

#include <csetjmp>
#include <cstring>
#include <limits>

extern "C" const unsigned char qv_app_icon_png[];
extern "C" const unsigned long long qv_app_icon_png_size;

namespace qv::gui::app_icon {
namespace {

struct Reader {
    std::span<const std::uint8_t> data;
    // Stays at or below data.size(), because read_bytes advances it only after checking the
    // remaining length.
    std::size_t at = 0;
    std::string error;
};

void on_error(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    // Keeps the first message. The function must not return to libpng, so it ends with the jump to
    // the setjmp in run_decoder.
    if (reader->error.empty()) reader->error = message ? message : "PNG decoding failed";
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void read_bytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    // Subtracting avoids the overflow that at + count could have. With 100 bytes and at = 96, a
    // request for 8 exceeds the remaining 4, and png_error does not return, so the copy is
    // skipped.
    if (count > reader->data.size() - reader->at) png_error(png, "unexpected end of the PNG data");
    std::memcpy(out, reader->data.data() + reader->at, count);
    reader->at += count;
}

const char* color_type_name(int type) {
    switch (type) {
        case PNG_COLOR_TYPE_GRAY: return "Gray";
        case PNG_COLOR_TYPE_RGB: return "RGB";
        case PNG_COLOR_TYPE_PALETTE: return "Palette";
        case PNG_COLOR_TYPE_GRAY_ALPHA: return "GrayAlpha";
        case PNG_COLOR_TYPE_RGB_ALPHA: return "RGBA";
        default: return "unknown";
    }
}

// What the decode below fills in; kept outside the setjmp frame.
struct Decoded {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bit_depth = 0;
    int color_type = 0;
    std::vector<std::uint8_t> pixels;
    // Pointers into pixels, so pixels must not be reallocated while libpng uses them.
    std::vector<png_bytep> rows;
    bool too_large = false;
};

// Returns false on a decoder error (the text is in reader.error). No C++ object with a
// destructor is created between setjmp and a longjmp out of libpng.
bool run_decoder(png_structp png, png_infop info, Decoded& out) {
    // setjmp returns 0 on the direct call and non-zero when on_error jumps back.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    out.bit_depth = png_get_bit_depth(png, info);
    out.color_type = png_get_color_type(png, info);
    const png_size_t row_bytes = png_get_rowbytes(png, info);
    // Dividing tests whether row_bytes * height would overflow; the height check avoids a division
    // by zero.
    if (out.height != 0 && row_bytes > std::numeric_limits<std::size_t>::max() / out.height) {
        out.too_large = true;
        return true;
    }
    out.pixels.assign(row_bytes * out.height, 0);
    out.rows.resize(out.height);
    for (png_uint_32 y = 0; y < out.height; ++y) out.rows[y] = out.pixels.data() + row_bytes * y;
    // No format conversion is requested, so rows keep the file's own layout, and decode_png has to
    // check for 8-bit RGBA afterwards.
    png_read_image(png, out.rows.data());
    return true;
}

}  // namespace

std::expected<IconData, std::string> decode_png(std::span<const std::uint8_t> data) {
    Reader reader{data, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, on_error, on_warning);
    if (!png) return std::unexpected(std::string("PNG decoder could not start"));
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::unexpected(std::string("PNG decoder could not start"));
    }
    png_set_read_fn(png, &reader, read_bytes);
    Decoded decoded;
    const bool ok = run_decoder(png, info, decoded);
    // Runs on success and failure alike, before any of the checks below can return.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return std::unexpected(reader.error.empty() ? std::string("PNG decoding failed") : reader.error);
    if (decoded.too_large) return std::unexpected(std::string("PNG is too large to decode"));
    if (decoded.bit_depth != 8 || decoded.color_type != PNG_COLOR_TYPE_RGB_ALPHA)
        return std::unexpected("expected 8-bit RGBA, got " +
                               std::string(color_type_name(decoded.color_type)) + " " +
                               std::to_string(decoded.bit_depth));
    IconData icon;
    icon.width = decoded.width;
    icon.height = decoded.height;
    // Widened before multiplying, so the product is not computed in 32 bits where size_t is wider.
    // A 256 × 256 icon gives 262144 bytes.
    const std::size_t wanted = static_cast<std::size_t>(decoded.width) * decoded.height * 4;
    decoded.pixels.resize(std::min(wanted, decoded.pixels.size()));
    icon.rgba = std::move(decoded.pixels);
    return icon;
}

std::span<const std::uint8_t> embedded_png() {
    return {qv_app_icon_png, static_cast<std::size_t>(qv_app_icon_png_size)};
}

std::shared_ptr<const IconData> decode_icon(std::span<const std::uint8_t> png) {
    auto decoded = decode_png(png);
    if (!decoded) {
        logging::get("quillvane::app_icon")
            ->warn("could not decode the embedded window icon: {}", decoded.error());
        // A failed decode still yields a non-null pointer.
        return std::make_shared<const IconData>();
    }
    return std::make_shared<const IconData>(std::move(*decoded));
}

std::shared_ptr<const IconData> decode_app_icon() { return decode_icon(embedded_png()); }

}  // namespace qv::gui::app_icon
