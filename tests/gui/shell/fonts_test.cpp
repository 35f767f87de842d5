// The baked fonts cover every character the GUI can show: the message catalogues, the string
// literals of gui/ and the icons.

#include "gui/shell/fonts.hpp"
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qv::gui {
namespace fonts_test {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which Font turns into ok() == false. Binary
// mode keeps the bytes as they are on disk.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Decodes UTF-8; malformed bytes become U+FFFD so that they fail the coverage check.
std::vector<char32_t> code_points(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte tell how many bytes follow: 0xC5 >> 5 is 6, so one more.
        // A continuation byte in first place matches no pattern and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the text. For a single byte the bound is
        // raised by one, so the test cannot fail there.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte, five, four or three of them. For ł,
        // bytes C5 82: 0xC5 & 0x1F is 5, then 5 << 6 | 2 is 0x142.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The contents of the string literals of a C++ source (comments and character literals skipped).
std::vector<std::string> string_literals(std::string_view src) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < src.size();) {
        // Comments are tested before quotes, so that a quote or an apostrophe inside a comment
        // does not open a literal.
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            i += 2;
        } else if (src.compare(i, 3, "R\"(") == 0 ||
                   (src[i] == 'R' && i + 1 < src.size() && src[i + 1] == '"')) {
            // In a raw string the text between the quote and the parenthesis is part of the
            // closing mark: R"x( ends at )x". Backslashes are ordinary characters in it, so it
            // cannot go through the escape handling below.
            const std::size_t open = src.find('(', i);
            const std::string delimiter = ")" + std::string(src.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t close = src.find(delimiter, open);
            out.emplace_back(src.substr(open + 1, close - open - 1));
            i = close + delimiter.size();
        } else if (src[i] == '"' || src[i] == '\'') {
            // Character literals are scanned in the same way and dropped at the end; otherwise the
            // quote in '"' would open a string and shift all that follows.
            const char quote = src[i];
            std::string literal;
            for (++i; i < src.size() && src[i] != quote; ++i) {
                // The backslash and the character after it are both left out, so an escaped quote
                // does not end the literal.
                if (src[i] == '\\')
                    ++i;
                else
                    literal += src[i];
            }
            ++i;
            if (quote == '"') out.push_back(std::move(literal));
        } else {
            ++i;
        }
    }
    return out;
}

// A font file held in memory with the stb_truetype state to look up its glyphs. Check ok() before
// has(), which reads the state set up by the constructor.
class Font {
public:
    explicit Font(const char* path) : data_(read_file(path)) {
        // The empty check comes first, so that stb_truetype never reads from a file that was not
        // there.
        ok_ = !data_.empty() && stbtt_InitFont(&info_, reinterpret_cast<const unsigned char*>(data_.data()),
                                               stbtt_GetFontOffsetForIndex(
                                                   reinterpret_cast<const unsigned char*>(data_.data()), 0));
    }
    bool ok() const { return ok_; }
    // Glyph index 0 is the font's sign for a missing character.
    bool has(char32_t c) const { return stbtt_FindGlyphIndex(&info_, static_cast<int>(c)) != 0; }

private:
    // info_ keeps a pointer into these bytes, so they must neither change nor move while the Font
    // is in use.
    std::string data_;
    stbtt_fontinfo info_{};
    bool ok_ = false;
};

// Where each shown character came from, for the failure message.
using Sources = std::map<char32_t, std::string>;

// Control characters such as line breaks and tabs need no glyph. emplace keeps the first place a
// character was found in, so a failure names one source only.
void collect(std::string_view text, const std::string& where, Sources& sources) {
    for (char32_t c : code_points(text))
        if (c >= 0x20) sources.emplace(c, where);
}

// Gathers characters from the catalogues and the sources first, then checks each one twice: that
// it lies in the baked ranges, and that the font meant to draw it has a glyph. The first check
// alone would pass a character that the font file lacks.
TEST(FontsTest, EveryShownCharacterIsBaked) {
    const fs::path root = QV_SOURCE_DIR;
    Sources sources;
    int catalogues = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "gui/i18n/catalogs")) {
        if (entry.path().extension() != ".ftl") continue;
        collect(read_file(entry.path()), entry.path().lexically_relative(root).string(), sources);
        ++catalogues;
    }
    // Guards against a scan that finds too little and passes for that reason; the number has to
    // follow when a catalogue file is added or removed.
    EXPECT_EQ(catalogues, 9 * 6);
    for (const auto& entry : fs::recursive_directory_iterator(root / "gui")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".hpp" && ext != ".inc") continue;
        // Every literal counts, whether shown or not, include paths among them; this can ask for
        // too many characters but needs no list of the shown strings.
        for (const std::string& literal : string_literals(read_file(entry.path())))
            collect(literal, entry.path().lexically_relative(root).string(), sources);
    }
    const Font text(QV_GUI_TEXT_FONT);
    const Font icons(QV_LUCIDE_FONT);
    ASSERT_TRUE(text.ok());
    ASSERT_TRUE(icons.ok());
    for (const auto& [c, where] : sources) {
        // Characters in the icon range are looked up in the icon font, all others in the text
        // font.
        const bool in_icons = c >= fonts::icon_range.first && c <= fonts::icon_range.last;
        EXPECT_TRUE(fonts::covers(c)) << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c)
                                      << " of " << where << " is outside the baked ranges";
        EXPECT_TRUE(in_icons ? icons.has(c) : text.has(c))
            << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c) << " of " << where
            << " has no glyph in its font";
    }
    // The scan saw the catalogues' own characters.
    EXPECT_TRUE(sources.contains(U'ł'));
    EXPECT_TRUE(sources.contains(U'Ж'));
}

TEST(FontsTest, EveryIconHasAGlyphInTheIconFont) {
    const Font icons(QV_LUCIDE_FONT);
    ASSERT_TRUE(icons.ok());
    std::set<char32_t> distinct;
    // The cast relies on the Icon values running from 0 without gaps.
    for (std::size_t i = 0; i < icons::icon_count; ++i) {
        const auto icon = static_cast<Icon>(i);
        const char32_t c = icons::glyph(icon);
        EXPECT_NE(c, icons::missing_glyph) << icons::lucide_name(icon);
        EXPECT_TRUE(icons.has(c)) << icons::lucide_name(icon);
        EXPECT_TRUE(fonts::covers(c)) << icons::lucide_name(icon);
        distinct.insert(c);
    }
    // Info and StatusInfo share one glyph; every other icon has its own.
    EXPECT_EQ(icons::glyph(Icon::Info), icons::glyph(Icon::StatusInfo));
    // One less than the number of icons, for the shared pair; a second pair with the same glyph
    // would make the set smaller still.
    EXPECT_EQ(distinct.size(), icons::icon_count - 1);
}

TEST(FontsTest, NearestBakedSize) {
    struct Case {
        float pixels;
        int size;
    };
    // A half goes up, 12.5 to 13, and sizes beyond the ends are held to 10 and 16. NaN, which
    // compares false with everything, has to give 10 too.
    const Case cases[] = {{13.0f, 13}, {12.5f, 13}, {12.4f, 12},
                          {9.0f, 10},  {40.0f, 16}, {-1.0f, 10},
                          {16.0f, 16}, {10.0f, 10}, {std::numeric_limits<float>::quiet_NaN(), 10}};
    for (const Case& c : cases) EXPECT_EQ(fonts::nearest_size(c.pixels), c.size) << c.pixels;
}

TEST(FontsTest, LiteralScannerSkipsCommentsAndCharacters) {
    // Two of the quoted words stand in comments and one quote in a character literal, so only the
    // escaped string and the raw string may come back.
    const auto literals =
        string_literals("// \"no\"\n/* \"no\" */ auto a = \"yes\\\"\"; char c = '\"'; R\"x(raw)x\"");
    ASSERT_EQ(literals.size(), 2u);
    EXPECT_EQ(literals[0], "yes");
    EXPECT_EQ(literals[1], "raw");
}

}  // namespace fonts_test
}  // namespace qv::gui
