// A font atlas read back from the cache, or unpacked from the one packed at build time, equals a
// fresh build of it, and a damaged or stale one gives way to a fresh build.

#include "gui/shell/font_atlas.hpp"
#include "gui/shell/theme_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <thread>

// The atlas packed at build time, as the program has it.
extern "C" const unsigned char qv_packed_font_atlas[];
extern "C" const unsigned long long qv_packed_font_atlas_size;

namespace qv::gui {
namespace font_atlas_ui_test {

namespace fs = std::filesystem;

struct TemporaryDirectory {
    fs::path path;
    TemporaryDirectory() {
        std::string pattern = (fs::temp_directory_path() / "qv-font-atlas-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// A context of its own with its own atlas, as the program has at start-up.
struct Context {
    ImFontAtlas atlas;
    ImGuiContext* context = nullptr;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    Context() {
        context = ImGui::CreateContext(&atlas);
        ImGui::SetCurrentContext(context);
    }
    ~Context() {
        ImGui::DestroyContext(context);
        ImGui::SetCurrentContext(previous);
    }
};

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool same_vec2(ImVec2 a, ImVec2 b) { return a.x == b.x && a.y == b.y; }

void expect_same_atlas(const ImFontAtlas& a, const ImFontAtlas& b) {
    ASSERT_TRUE(a.IsBuilt() && b.IsBuilt());
    ASSERT_EQ(a.TexWidth, b.TexWidth);
    ASSERT_EQ(a.TexHeight, b.TexHeight);
    ASSERT_TRUE(a.TexPixelsAlpha8 && b.TexPixelsAlpha8);
    EXPECT_EQ(std::memcmp(a.TexPixelsAlpha8, b.TexPixelsAlpha8,
                          static_cast<std::size_t>(a.TexWidth) * static_cast<std::size_t>(a.TexHeight)),
              0);
    EXPECT_TRUE(same_vec2(a.TexUvScale, b.TexUvScale));
    EXPECT_TRUE(same_vec2(a.TexUvWhitePixel, b.TexUvWhitePixel));
    EXPECT_EQ(std::memcmp(a.TexUvLines, b.TexUvLines, sizeof(a.TexUvLines)), 0);
    ASSERT_EQ(a.CustomRects.Size, b.CustomRects.Size);
    for (int i = 0; i < a.CustomRects.Size; ++i) {
        EXPECT_EQ(a.CustomRects[i].X, b.CustomRects[i].X) << i;
        EXPECT_EQ(a.CustomRects[i].Y, b.CustomRects[i].Y) << i;
        EXPECT_EQ(a.CustomRects[i].Width, b.CustomRects[i].Width) << i;
    }
    ASSERT_EQ(a.Fonts.Size, b.Fonts.Size);
    for (int i = 0; i < a.Fonts.Size; ++i) {
        const ImFont& f = *a.Fonts[i];
        const ImFont& g = *b.Fonts[i];
        EXPECT_EQ(f.FontSize, g.FontSize);
        EXPECT_EQ(f.Ascent, g.Ascent);
        EXPECT_EQ(f.Descent, g.Descent);
        EXPECT_EQ(f.FallbackChar, g.FallbackChar);
        EXPECT_EQ(f.EllipsisChar, g.EllipsisChar);
        EXPECT_EQ(f.DotChar, g.DotChar);
        EXPECT_EQ(f.FallbackAdvanceX, g.FallbackAdvanceX);
        EXPECT_EQ(f.ConfigDataCount, g.ConfigDataCount);
        EXPECT_EQ(f.MetricsTotalSurface, g.MetricsTotalSurface);
        ASSERT_EQ(f.Glyphs.Size, g.Glyphs.Size) << i;
        EXPECT_EQ(std::memcmp(f.Glyphs.Data, g.Glyphs.Data, sizeof(ImFontGlyph) * f.Glyphs.Size), 0) << i;
        ASSERT_EQ(f.IndexLookup.Size, g.IndexLookup.Size);
        EXPECT_EQ(std::memcmp(f.IndexLookup.Data, g.IndexLookup.Data, sizeof(ImWchar) * f.IndexLookup.Size),
                  0);
        ASSERT_EQ(f.IndexAdvanceX.Size, g.IndexAdvanceX.Size);
        EXPECT_EQ(
            std::memcmp(f.IndexAdvanceX.Data, g.IndexAdvanceX.Data, sizeof(float) * f.IndexAdvanceX.Size), 0);
        EXPECT_EQ(std::memcmp(f.Used4kPagesMap, g.Used4kPagesMap, sizeof(f.Used4kPagesMap)), 0);
        ASSERT_TRUE(f.FallbackGlyph && g.FallbackGlyph);
        EXPECT_EQ(f.FallbackGlyph->Codepoint, g.FallbackGlyph->Codepoint);
    }
}

TEST(FontAtlasTest, TheCachedAtlasEqualsAFreshBuild) {
    TemporaryDirectory dir;
    const fs::path file = dir.path / "quillvane" / "font-atlas.bin";
    Context fresh;
    theme::install_fonts();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    fresh.atlas.GetTexDataAsAlpha8(&pixels, &width, &height);

    {
        // The first run builds and writes the cache; the next one reads it.
        Context first;
        theme::install_fonts(file);
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
        expect_same_atlas(fresh.atlas, first.atlas);
    }
    const std::string cached = read(file);
    {
        Context second;
        theme::install_fonts(file);
        expect_same_atlas(fresh.atlas, second.atlas);
        EXPECT_EQ(ImGui::GetIO().FontDefault->FontSize, 13.0f);
    }
    // Damaged: a changed byte of the texture, a cut file, another key. Each is built afresh and
    // the cache written again.
    std::string flipped = cached;
    flipped[flipped.size() / 2] ^= 0x40;
    std::string other_key = cached;
    other_key[8] ^= 1;
    for (const std::string& damaged : {flipped, cached.substr(0, cached.size() - 1), other_key}) {
        write(file, damaged);
        Context again;
        theme::install_fonts(file);
        expect_same_atlas(fresh.atlas, again.atlas);
        EXPECT_EQ(read(file), cached);
    }
}

// Built on a thread of its own with no toolkit context, as the window builds it while it opens,
// the atlas equals the one install_fonts builds in a context, the first time and from the cache
// then; a context made with it keeps it.
TEST(FontAtlasTest, BuiltWithoutAContextEqualsTheInstalledOne) {
    TemporaryDirectory dir;
    const fs::path file = dir.path / "quillvane" / "font-atlas.bin";
    Context fresh;
    theme::install_fonts();
    for (const bool cached : {false, true}) {
        EXPECT_EQ(fs::is_regular_file(file), cached);
        platform::FontAtlasPtr built;
        ImGui::SetCurrentContext(nullptr);
        std::thread([&] { built = theme::build_font_atlas(file); }).join();
        ImGui::SetCurrentContext(fresh.context);
        ASSERT_TRUE(built);
        expect_same_atlas(fresh.atlas, *built);

        ImGuiContext* context = ImGui::CreateContext(built.get());
        ImGui::SetCurrentContext(context);
        theme::install_fonts(file);
        EXPECT_EQ(ImGui::GetIO().Fonts, built.get());
        EXPECT_EQ(ImGui::GetIO().FontDefault->FontSize, 13.0f);
        expect_same_atlas(fresh.atlas, *built);
        ImGui::DestroyContext(context);
        ImGui::SetCurrentContext(fresh.context);
    }
}

// Unpacked, the atlas packed at build time equals a fresh build, and the cache is left alone; a
// damaged one (a changed byte, cut short, a wrong size) is built afresh and cached.
TEST(FontAtlasTest, ThePackedAtlasEqualsAFreshBuild) {
    TemporaryDirectory dir;
    const fs::path file = dir.path / "quillvane" / "font-atlas.bin";
    Context fresh;
    theme::install_fonts();
    const std::string packed(reinterpret_cast<const char*>(qv_packed_font_atlas),
                             static_cast<std::size_t>(qv_packed_font_atlas_size));
    ASSERT_GT(packed.size(), 8u);
    auto as_bytes = [](const std::string& s) {
        return std::span(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    };
    {
        platform::FontAtlasPtr unpacked = theme::build_font_atlas(file, as_bytes(packed));
        ASSERT_TRUE(unpacked);
        expect_same_atlas(fresh.atlas, *unpacked);
        EXPECT_FALSE(fs::exists(file));
    }
    std::string flipped = packed;
    flipped[flipped.size() / 2] ^= 0x40;
    std::string wrong_size = packed;
    wrong_size[0] ^= 1;
    for (const std::string& damaged : {flipped, packed.substr(0, packed.size() / 2), wrong_size}) {
        fs::remove(file);
        platform::FontAtlasPtr built = theme::build_font_atlas(file, as_bytes(damaged));
        ASSERT_TRUE(built);
        expect_same_atlas(fresh.atlas, *built);
        EXPECT_TRUE(fs::is_regular_file(file));
    }
}

TEST(FontAtlasTest, RestoreRefusesWhatIsNotAWholeAtlasOfItsKey) {
    // The toolkit's own small font keeps this quick.
    auto define = [](ImFontAtlas& atlas) { atlas.AddFontDefault(); };
    ImFontAtlas built;
    define(built);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    built.GetTexDataAsAlpha8(&pixels, &width, &height);
    const std::string saved = font_atlas::save(built, 42);

    ImFontAtlas restored;
    define(restored);
    ASSERT_TRUE(font_atlas::restore(restored, saved, 42));
    expect_same_atlas(built, restored);

    for (std::size_t cut :
         {std::size_t{0}, std::size_t{7}, std::size_t{40}, saved.size() / 2, saved.size() - 1}) {
        ImFontAtlas atlas;
        define(atlas);
        EXPECT_FALSE(font_atlas::restore(atlas, saved.substr(0, cut), 42)) << cut;
        EXPECT_FALSE(atlas.IsBuilt());
    }
    ImFontAtlas stale;
    define(stale);
    EXPECT_FALSE(font_atlas::restore(stale, saved, 43));
    // Other definitions than the saved ones: two fonts where one was saved.
    ImFontAtlas more;
    define(more);
    more.AddFontDefault();
    EXPECT_FALSE(font_atlas::restore(more, saved, 42));
    EXPECT_FALSE(font_atlas::restore(more, saved + "x", 42));
}

}  // namespace font_atlas_ui_test
}  // namespace qv::gui
