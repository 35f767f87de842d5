/*
 * Turns a built ImGui font atlas into one byte string and fills a fresh atlas from it without
 * rasterising again. Writer and Reader copy raw memory, so save and restore must handle the same
 * fields, with the same types, in the same order. The payload is assembled first, because the
 * header in front of it carries its hash and length. On the way back everything is parsed into
 * local copies and compared with the atlas's own definitions before the texture, rectangle
 * positions and fonts are written, and the toolkit then finishes the build.
 */
#include "gui/shell/font_atlas.hpp"

#include "gui/shell/font_cache.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

namespace qv::gui::font_atlas {
namespace {

// If the payload layout changes while these bytes and the key stay the same, an older file passes
// the header checks and is parsed under the new layout.
constexpr char kMagic[8] = {'Q', 'V', 'A', 'T', 'L', 'A', 'S', '1'};
// 8 bytes of magic and three 64-bit values (key, hash, payload size): the payload starts at offset
// 32.
constexpr std::size_t kHeaderSize = sizeof(kMagic) + 3 * sizeof(std::uint64_t);
constexpr int kLineUvCount = IM_DRAWLIST_TEX_LINES_WIDTH_MAX + 1;

static_assert(std::is_trivially_copyable_v<ImFontGlyph>);

class Writer {
public:
    // The static type of the argument decides how many bytes are written, hence the explicit casts
    // of the counts.
    template <class T>
    void put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&value, sizeof(T));
    }
    void bytes(const void* data, std::size_t size) {
        if (size > 0) out.append(static_cast<const char*>(data), size);
    }
    std::string out;
};

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    template <class T>
    bool get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return bytes(&value, sizeof(T));
    }
    bool bytes(void* data, std::size_t size) {
        // Compares with what is left instead of adding to at_, which could wrap for a huge size. A
        // failed read moves nothing.
        if (size > in_.size() - at_) return false;
        if (size > 0) std::memcpy(data, in_.data() + at_, size);
        at_ += size;
        return true;
    }
    std::size_t left() const { return in_.size() - at_; }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

// Width and height serve only to recognise the rectangle on restore; x and y are what is taken
// back.
struct SavedRect {
    unsigned short width, height, x, y;
};

struct SavedFont {
    float size, ascent, descent;
    ImWchar fallback, ellipsis, dot;
    int surface;
    short config_count;
    std::vector<ImFontGlyph> glyphs;
};

std::uint64_t payload_hash(std::string_view payload) {
    return fonts::content_hash(
        std::span(reinterpret_cast<const unsigned char*>(payload.data()), payload.size()));
}

}  // namespace

std::string save(const ImFontAtlas& atlas, std::uint64_t key) {
    Writer w;
    w.put(atlas.TexWidth);
    w.put(atlas.TexHeight);
    w.put(static_cast<std::uint32_t>(atlas.CustomRects.Size));
    for (const ImFontAtlasCustomRect& r : atlas.CustomRects) w.put(SavedRect{r.Width, r.Height, r.X, r.Y});
    w.put(static_cast<std::uint32_t>(atlas.Fonts.Size));
    for (const ImFont* font : atlas.Fonts) {
        w.put(font->FontSize);
        w.put(font->Ascent);
        w.put(font->Descent);
        w.put(font->FallbackChar);
        w.put(font->EllipsisChar);
        w.put(font->DotChar);
        w.put(font->MetricsTotalSurface);
        w.put(font->ConfigDataCount);
        w.put(static_cast<std::uint32_t>(font->Glyphs.Size));
        w.bytes(font->Glyphs.Data, sizeof(ImFontGlyph) * static_cast<std::size_t>(font->Glyphs.Size));
    }
    const std::size_t texels =
        static_cast<std::size_t>(atlas.TexWidth) * static_cast<std::size_t>(atlas.TexHeight);
    // No length precedes the texels: restore expects exactly width * height bytes to remain, one
    // per texel.
    if (atlas.TexPixelsAlpha8) w.bytes(atlas.TexPixelsAlpha8, texels);

    Writer file;
    file.bytes(kMagic, sizeof(kMagic));
    file.put(key);
    file.put(payload_hash(w.out));
    file.put(static_cast<std::uint64_t>(w.out.size()));
    return file.out + w.out;
}

bool restore(ImFontAtlas& atlas, std::string_view bytes, std::uint64_t key) {
    // The length test comes first, so the magic comparison and the three header reads below cannot
    // run out of bytes.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) return false;
    Reader header(bytes.substr(sizeof(kMagic), kHeaderSize - sizeof(kMagic)));
    std::uint64_t saved_key = 0, hash = 0, size = 0;
    header.get(saved_key);
    header.get(hash);
    header.get(size);
    const std::string_view payload = bytes.substr(kHeaderSize);
    if (saved_key != key || size != payload.size() || payload_hash(payload) != hash) return false;

    // The toolkit's own rectangles (mouse cursors, lines) come first, as a build adds them.
    ImFontAtlasBuildInit(&atlas);
    Reader r(payload);
    int width = 0, height = 0;
    std::uint32_t rect_count = 0;
    if (!r.get(width) || !r.get(height) || !r.get(rect_count)) return false;
    // Positive sizes keep the casts to size_t and the divisions below meaningful.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    if (rect_count != static_cast<std::uint32_t>(atlas.CustomRects.Size)) return false;
    std::vector<SavedRect> rects(rect_count);
    for (std::uint32_t i = 0; i < rect_count; ++i) {
        SavedRect& s = rects[i];
        const ImFontAtlasCustomRect& own = atlas.CustomRects[static_cast<int>(i)];
        if (!r.get(s) || s.width != own.Width || s.height != own.Height) return false;
        // The shorts are added as int, so the sum cannot wrap: x 500 with width 20 gives 520 and
        // is refused in a texture 512 wide.
        if (s.x + s.width > width || s.y + s.height > height) return false;
    }
    std::uint32_t font_count = 0;
    if (!r.get(font_count) || font_count != static_cast<std::uint32_t>(atlas.Fonts.Size)) return false;
    std::vector<SavedFont> fonts(font_count);
    for (SavedFont& f : fonts) {
        std::uint32_t glyphs = 0;
        if (!r.get(f.size) || !r.get(f.ascent) || !r.get(f.descent) || !r.get(f.fallback) ||
            !r.get(f.ellipsis) || !r.get(f.dot) || !r.get(f.surface) || !r.get(f.config_count) ||
            !r.get(glyphs))
            return false;
        // Dividing avoids an overflowing product, and testing before the resize keeps a wrong
        // count from causing a huge allocation.
        if (glyphs > r.left() / sizeof(ImFontGlyph)) return false;
        f.glyphs.resize(glyphs);
        if (!r.bytes(f.glyphs.data(), sizeof(ImFontGlyph) * glyphs)) return false;
    }
    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (r.left() != texels) return false;
    // Every font's first definition; a merged one adds to the font before it.
    std::vector<ImFontConfig*> first_config(font_count, nullptr);
    // A merged definition names the same DstFont, so the null test keeps the earlier one. The
    // pointers lead into atlas.ConfigData, which must not grow while they are in use.
    for (ImFontConfig& config : atlas.ConfigData) {
        for (std::uint32_t i = 0; i < font_count; ++i)
            if (atlas.Fonts[static_cast<int>(i)] == config.DstFont && !first_config[i])
                first_config[i] = &config;
    }
    // The last check: from here on nothing returns false.
    for (std::uint32_t i = 0; i < font_count; ++i)
        if (!first_config[i] || fonts[i].size != first_config[i]->SizePixels) return false;

    // Frees the old pixels, so it has to run before the new buffer is assigned.
    atlas.ClearTexData();
    atlas.TexWidth = width;
    atlas.TexHeight = height;
    atlas.TexUvScale = ImVec2(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    // The atlas owns this buffer and releases it with the toolkit's allocator, hence IM_ALLOC.
    atlas.TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(texels));
    r.bytes(atlas.TexPixelsAlpha8, texels);
    for (std::uint32_t i = 0; i < rect_count; ++i) {
        ImFontAtlasCustomRect& own = atlas.CustomRects[static_cast<int>(i)];
        own.X = rects[i].x;
        own.Y = rects[i].y;
    }
    for (std::uint32_t i = 0; i < font_count; ++i) {
        ImFont* font = atlas.Fonts[static_cast<int>(i)];
        const SavedFont& f = fonts[i];
        // Resets the font's metrics and glyphs, so it must come before the assignments below.
        font->ClearOutputData();
        font->FontSize = f.size;
        font->ConfigData = first_config[i];
        font->ConfigDataCount = f.config_count;
        font->ContainerAtlas = &atlas;
        font->Ascent = f.ascent;
        font->Descent = f.descent;
        font->FallbackChar = f.fallback;
        font->EllipsisChar = f.ellipsis;
        font->DotChar = f.dot;
        font->Glyphs.resize(static_cast<int>(f.glyphs.size()));
        if (!f.glyphs.empty())
            std::memcpy(font->Glyphs.Data, f.glyphs.data(), sizeof(ImFontGlyph) * f.glyphs.size());
        font->MetricsTotalSurface = f.surface;
        // The glyphs were copied in directly, so the lookup tables do not match them until they
        // are rebuilt.
        font->DirtyLookupTables = true;
    }
    // Draws the toolkit's own rectangles again (the same texels), sets their texture coordinates
    // and builds each font's lookup tables.
    ImFontAtlasBuildFinish(&atlas);
    atlas.TexReady = true;
    return true;
}

}  // namespace qv::gui::font_atlas
