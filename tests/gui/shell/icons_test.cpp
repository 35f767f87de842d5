/*
 * Checks how icon values map to names, code points and UTF-8 text. Enum values and names are
 * pinned together, unusable code points must fall back to the white square, and labels are built
 * from the glyph's encoded text.
 */
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace icons_test {

TEST(IconsTest, NamesInValueOrder) {
    struct Case {
        Icon icon;
        int value;
        const char* name;
    };
    // Names need not be unique: values 26 and 41 both give "info", so a name cannot be turned back
    // into one icon.
    const Case cases[] = {
        {Icon::MousePointer2, 0, "mouse-pointer-2"},
        {Icon::Grid3x3, 10, "grid-3x3"},
        {Icon::Settings, 25, "settings"},
        {Icon::Info, 26, "info"},
        {Icon::Trash2, 31, "trash-2"},
        {Icon::StatusInfo, 41, "info"},
        {Icon::TriangleAlert, 42, "triangle-alert"},
        {Icon::ArrowLeftRight, 58, "arrow-left-right"},
        {Icon::Box, 64, "box"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.icon), c.value) << c.name;
        EXPECT_EQ(icons::lucide_name(c.icon), c.name);
    }
    // 65 is one past Box, the highest value in the table, and gives an empty name.
    EXPECT_EQ(icons::lucide_name(static_cast<Icon>(65)), "");
}

TEST(IconsTest, UnknownNamesAndBadCodePointsGiveTheWhiteSquare) {
    EXPECT_FALSE(icons::font_code_point("no-such-icon"));
    EXPECT_EQ(icons::glyph(static_cast<Icon>(200)), icons::missing_glyph);
    struct Case {
        std::optional<std::uint32_t> code;
        char32_t glyph;
    };
    // Surrogates, 0xD800 to 0xDFFF, and values above 0x10FFFF are rejected; their valid neighbours
    // 0xD7FF and 0x10FFFF pass through unchanged.
    const Case cases[] = {
        {std::nullopt, U'\u25A1'}, {0xD800, U'\u25A1'},       {0xDFFF, U'\u25A1'}, {0x110000, U'\u25A1'},
        {0xE349, U'\uE349'},       {0x10FFFF, U'\U0010FFFF'}, {0xD7FF, U'\uD7FF'},
    };
    for (const Case& c : cases) EXPECT_EQ(icons::glyph_or_missing(c.code), c.glyph);
}

TEST(IconsTest, Utf8AndIconLabels) {
    EXPECT_EQ(icons::utf8(U'A'), "A");
    EXPECT_EQ(icons::utf8(U'·'), "·");
    EXPECT_EQ(icons::utf8(U'\u25A1'), "□");
    EXPECT_EQ(icons::utf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
    // A surrogate has no valid UTF-8 form, so the bytes of U+FFFD come out instead.
    EXPECT_EQ(icons::utf8(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(icons::with_icon(Icon::Sun, "Light theme"), icons::glyph_text(Icon::Sun) + "  Light theme");
    EXPECT_EQ(icons::glyph_text(Icon::CircleDot), "\xEE\x8D\x89");  // U+E349 in the pinned font
}

}  // namespace icons_test
}  // namespace qv::gui
