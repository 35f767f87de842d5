/*
 * Checks the step from SVG text to PNG bytes: the embedded font, the renderer libraries loaded at
 * run time, repeatable output, the shortening of very long texts and the refusal of bad input. The
 * tests call rasterize_figure with a font database and compare PNG bytes directly, or decode them
 * with cairo when pixels matter. An independent reading of the embedded font through fontconfig
 * confirms its names and characters. A renderer that fails to load is reported when a figure is
 * drawn, not when the database is made.
 */
#include "report/figures/raster.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace qv::report {
namespace raster_test {

// Pixels are stored row by row without padding, so (x, y) is at y · width + x. If the PNG cannot
// be read, the size stays 0 and the list empty.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // premultiplied ARGB
};

// Read position in a buffer that it does not own; the buffer must outlive the decoding.
struct PngReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Cairo expects exactly length bytes or an error. The size is checked before copying, so a
// truncated PNG ends in a read error and not in a read past the buffer.
cairo_status_t read_png(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

Decoded decode(const std::vector<std::uint8_t>& png) {
    PngReader reader{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(read_png, &reader);
    Decoded d;
    // On failure cairo returns a surface in an error state and not null, so the status has to be
    // asked, and the surface is destroyed in both cases.
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        d.width = cairo_image_surface_get_width(s);
        d.height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                std::uint32_t p;
                // Rows are stride bytes apart, which may be more than width · 4. Copying through
                // memcpy avoids reading the bytes through a pointer of another type.
                std::memcpy(&p, data + y * stride + x * 4, 4);
                d.pixels.push_back(p);
            }
    }
    cairo_surface_destroy(s);
    return d;
}

// A 120 × 40 drawing with no background, so pixels with ink come from the text alone. The family
// goes into the attribute unescaped and must not contain quotes or markup.
std::string text_svg(const char* family) {
    return std::string(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"40\">"
               "<text x=\"4\" y=\"28\" font-family=\"") +
           family + "\" font-size=\"20\" fill=\"#000\">M −12 kN·m</text></svg>";
}

TEST(FigureRaster, EmbeddedFontIsTheOnlyFont) {
    // Guards against an empty or cut-off embedded font, which would make the later comparisons
    // meaningless.
    ASSERT_GT(embedded_figure_font().size(), 100000u);
    const FigureFonts fonts = figure_font_database();
    ASSERT_FALSE(fonts.family().empty());
    const auto sans = rasterize_figure(text_svg("sans-serif"), fonts, 2.0f);
    const auto other = rasterize_figure(text_svg("Some Absent Family"), fonts, 2.0f);
    ASSERT_TRUE(sans) << sans.error();
    ASSERT_TRUE(other) << other.error();
    EXPECT_EQ(sans->png, other->png);  // every family resolves to the one face
    const Decoded picture = decode(sans->png);
    EXPECT_EQ(picture.width, 240);
    EXPECT_EQ(picture.height, 80);
    std::size_t inked = 0;
    // The top byte is alpha; each pixel that is not fully transparent adds one.
    for (std::uint32_t p : picture.pixels) inked += (p >> 24) != 0;
    EXPECT_GT(inked, 100u);  // the text was drawn
    // width and height stay in drawing units, while pixel_width includes the scale: 120 · 2 = 240.
    EXPECT_FLOAT_EQ(sans->width, 120.0f);
    EXPECT_FLOAT_EQ(sans->height, 40.0f);
    EXPECT_EQ(sans->pixel_width, 240u);
}

// The renderer comes from its libraries by their fixed names; a missing library or function
// makes every figure fail with the reason, and nothing crashes.
TEST(FigureRaster, LoadsTheRendererByItsLibraryNames) {
    const char* absent[] = {"libqv-no-such-renderer.so.0"};
    // GLib loads but does not contain g_object_unref, which belongs to GObject, so this case
    // reaches the missing-function message.
    const char* incomplete[] = {"libglib-2.0.so.0"};
    struct Case {
        std::span<const char* const> libraries;
        std::string why;
    };
    for (const Case& c : {Case{absent, "libqv-no-such-renderer.so.0: cannot open shared object file"},
                          Case{incomplete, "g_object_unref is missing"}}) {
        // Making the database does not report the failed load; it shows as an empty family here
        // and as an error from rasterize_figure below.
        const FigureFonts fonts = figure_font_database(c.libraries);
        EXPECT_TRUE(fonts.family().empty());
        const auto figure = rasterize_figure(text_svg("sans-serif"), fonts, 2.0f);
        ASSERT_FALSE(figure);
        EXPECT_TRUE(figure.error().starts_with("the figure renderer could not be loaded (" + c.why))
            << figure.error();
    }
    // The explicit library list and the default must lead to the same renderer and the same bytes.
    const FigureFonts named = figure_font_database(figure_renderer_libraries());
    EXPECT_EQ(named.family(), "Ubuntu");
    const auto a = rasterize_figure(text_svg("sans-serif"), named, 2.0f);
    const auto b = rasterize_figure(text_svg("sans-serif"), figure_font_database(), 2.0f);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->png, b->png);
}

// The embedded face as fontconfig reads it, from a file that lives only in memory.
struct EmbeddedFace {
    // Owned by this object and released in the destructor. It stays null if the font could not be
    // written or read, so tests must check it first.
    FcPattern* pattern = nullptr;
    EmbeddedFace() {
        const auto bytes = embedded_figure_font();
        const int fd = memfd_create("figure-font-test", MFD_CLOEXEC);
        if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return;
        // FcFreeTypeQuery wants a file name, and this path gives the memory file one. Opening it
        // starts at offset 0 although the write left fd at the end. The descriptor must stay open
        // until the query is done, since the path is gone after close.
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        int faces = 0;
        pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces);
        close(fd);
    }
    ~EmbeddedFace() {
        if (pattern) FcPatternDestroy(pattern);
    }
    // Gives an empty text if the property has no value at that index. The result is a copy,
    // because the string fontconfig hands out belongs to the pattern.
    std::string string(const char* object, int index) const {
        FcChar8* value = nullptr;
        if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch) return "";
        return reinterpret_cast<const char*>(value);
    }
};

TEST(FigureRaster, EmbeddedFontIsUbuntuLightWithTheDrawingsCharacters) {
    const EmbeddedFace face;
    ASSERT_NE(face.pattern, nullptr);
    EXPECT_EQ(face.string(FC_FAMILY, 0), "Ubuntu");
    EXPECT_EQ(face.string(FC_FAMILY, 1), "Ubuntu Light");
    EXPECT_EQ(face.string(FC_STYLE, 0), "Light");
    int weight = 0;
    ASSERT_EQ(FcPatternGetInteger(face.pattern, FC_WEIGHT, 0, &weight), FcResultMatch);
    EXPECT_EQ(weight, FC_WEIGHT_LIGHT);
    // The renderer has to know the face by its first family name, not by "Ubuntu Light".
    EXPECT_EQ(figure_font_database().family(), "Ubuntu");
    // Every character the drawings write besides ASCII, and Greek and Cyrillic letters: with one
    // face and no fallback, a missing glyph would print as a box.
    FcCharSet* chars = nullptr;
    // The character set belongs to the pattern and must not be destroyed here.
    ASSERT_EQ(FcPatternGetCharSet(face.pattern, FC_CHARSET, 0, &chars), FcResultMatch);
    const struct {
        char32_t c;
        const char* what;
    } needed[] = {
        {U'·', "unit products"}, {U'×', "deformation note"}, {U'−', "minus in loads"},
        {U'…', "load ranges"},   {U'²', "squared units"},    {U'⁴', "fourth powers"},
        {U'Δ', "settlements"},   {U'θ', "rotations"},        {U'α', "load factor"},
        {U'δ', "P-δ"},           {U'Ж', "Cyrillic"},         {U'–', "en dash"},
    };
    for (const auto& n : needed) EXPECT_TRUE(FcCharSetHasChar(chars, static_cast<FcChar32>(n.c))) << n.what;
    // The printable ASCII range, space to tilde, is 95 characters.
    for (char32_t c = U' '; c <= U'~'; ++c) EXPECT_TRUE(FcCharSetHasChar(chars, c)) << static_cast<char>(c);
}

TEST(FigureRaster, SameDrawingSameBytes) {
    const FigureFonts fonts = figure_font_database();
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90.5\" height=\"30\">"
        "<rect width=\"90.5\" height=\"30\" fill=\"#ffffff\"/>"
        "<text x=\"45\" y=\"20\" font-size=\"10\" text-anchor=\"middle\">-7.07 kN·m Δθ</text></svg>";
    const auto a = rasterize_figure(svg, fonts, 2.0f);
    const auto again = rasterize_figure(svg, fonts, 2.0f);
    // A fresh database must give the same bytes as the reused one, so nothing left over from
    // earlier figures may influence a drawing.
    const auto fresh = rasterize_figure(svg, figure_font_database(), 2.0f);
    ASSERT_TRUE(a && again && fresh);
    EXPECT_EQ(a->png, again->png);
    EXPECT_EQ(a->png, fresh->png);
    // 90.5 · 2 = 181: the scale is applied before rounding to pixels; rounding the width first
    // would give 180 or 182.
    EXPECT_EQ(a->pixel_width, 181u);
    EXPECT_EQ(a->pixel_height, 60u);
    const Decoded picture = decode(a->png);
    EXPECT_EQ(picture.pixels.front(), 0xffffffffu);  // opaque white, painted by the drawing itself
    // The mask leaves out alpha and compares colour alone.
    EXPECT_TRUE(std::any_of(picture.pixels.begin(), picture.pixels.end(),
                            [](std::uint32_t p) { return (p & 0xffffffu) != 0xffffffu; }));  // the text
}

TEST(FigureRaster, TextsFarLongerThanThePictureAreCutToWhatCanShow) {
    const auto svg = [](const std::string& texts) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"30\">" + texts + "</svg>";
    };
    const auto text = [](const char* anchor, const std::string& content) {
        return std::string("<text x=\"10\" y=\"20\" font-size=\"10\" text-anchor=\"") + anchor + "\">" +
               content + "</text>";
    };
    // (10 + 100) / (0.1 × 10) = 110 characters; an entity and a two-byte letter are one each.
    std::string content;
    // One round is 8 bytes but 3 characters: a, the five-byte entity and the two-byte ü. That
    // makes 800 bytes and 300 characters, so cutting by bytes would give a different result.
    for (int i = 0; i < 100; ++i) content += "a&amp;ü";
    ASSERT_EQ(content.size(), 800u);
    const std::string short_text = svg(text("start", "short &amp; plain"));
    // An empty result means that nothing had to be cut and the original can be used.
    EXPECT_FALSE(visible_texts(short_text, 100.0));
    std::string first, last, middle;
    // 36 · 3 = 108 characters, and "a" and the entity bring it to 110. Text anchored at its end
    // keeps its last 110 instead, so there the two extra characters lead.
    for (int i = 0; i < 36; ++i) first += "a&amp;ü";
    first += "a&amp;";  // 110
    last = "&amp;ü";
    for (int i = 0; i < 36; ++i) last += "a&amp;ü";
    const auto cut = visible_texts(svg(text("start", content) + text("end", content)), 100.0);
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, svg(text("start", first) + text("end", last)));
    // A centred one keeps 220 of its 300 from the middle: 40 off each end.
    const auto centred = visible_texts(svg(text("middle", content)), 100.0);
    ASSERT_TRUE(centred);
    // 40 = 13 · 3 + 1, so the cut takes 13 rounds and the "a" at the front, and 13 rounds and the
    // "ü" at the back. What is left is 2 + 72 · 3 + 2 = 220.
    middle = "&amp;ü";
    for (int i = 0; i < 72; ++i) middle += "a&amp;ü";
    middle += "a&amp;";
    EXPECT_EQ(*centred, svg(text("middle", middle)));
    // Without a width there is no limit to derive, so the text is left alone.
    EXPECT_FALSE(visible_texts(svg(text("start", content)), 0.0));

    // What shows of a long text starting at its anchor is the same once cut.
    const FigureFonts fonts = figure_font_database();
    std::string words;
    for (int i = 0; i < 2000; ++i) words += "word ";
    const std::string long_text = svg(text("start", words));
    ASSERT_TRUE(visible_texts(long_text, 100.0));
    const auto whole = rasterize_figure(long_text, fonts, 2.0f);
    // The words are plain ASCII, so 110 bytes are 110 characters and substr cuts where
    // visible_texts would.
    const auto shown = rasterize_figure(svg(text("start", words.substr(0, 110))), fonts, 2.0f);
    ASSERT_TRUE(whole && shown);
    EXPECT_EQ(whole->png, shown->png);
}

TEST(FigureRaster, RefusesBadScalesDrawingsAndSizes) {
    const FigureFonts fonts = figure_font_database();
    // A valid drawing, so the scale alone can cause the next two errors.
    const std::string ok = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>";
    EXPECT_EQ(rasterize_figure(ok, fonts, 0.0f).error(), "invalid scale 0");
    EXPECT_EQ(rasterize_figure(ok, fonts, -1.5f).error(), "invalid scale -1.5");
    // For broken markup just the failure is checked, not the wording.
    EXPECT_FALSE(rasterize_figure("<svg", fonts, 2.0f));
    EXPECT_FALSE(rasterize_figure("not xml at all", fonts, 2.0f));
    EXPECT_EQ(
        rasterize_figure("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>", fonts, 2.0f)
            .error(),
        "a 0×0 px picture is empty or larger than 16384 px");
    // The limit applies to the scaled size, and one side is enough: 9000 · 2 = 18000 is over 16384
    // although the height is only 20.
    EXPECT_EQ(rasterize_figure("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9000\" height=\"10\"/>",
                               fonts, 2.0f)
                  .error(),
              "a 18000×20 px picture is empty or larger than 16384 px");
}

}  // namespace raster_test
}  // namespace qv::report
