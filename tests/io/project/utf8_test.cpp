#include "io/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qv::io::utf8 {
namespace utf8_test {

TEST(Utf8Test, ValidityAndLossyReplacement) {
    const struct {
        std::string_view bytes;
        bool valid;
        std::string_view lossy;
    } cases[] = {
        {"", true, ""},
        {"plain ascii", true, "plain ascii"},
        {"kN\xC2\xB7m cm\xE2\x81\xB4 \xF0\x9F\x98\x80", true, "kN\xC2\xB7m cm\xE2\x81\xB4 \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         false, "a\uFFFDb"},
        {"\xC0\xAF", false, "\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", false, "\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", false, "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"a\xF0\x9F\x98"
         "b",
         false, "a\uFFFDb"},  // truncated: one replacement
        {"end\xE2\x81", false, "end\uFFFD"},
        {"\x80\x80", false, "\uFFFD\uFFFD"},
        // Long ASCII runs, with the first other byte at either side of an eight-byte boundary.
        {"0123456789abcdef", true, "0123456789abcdef"},
        {"abcdefgh\xFF", false, "abcdefgh\uFFFD"},
        {"abcdefg\xFF"
         "h",
         false, "abcdefg\uFFFDh"},
        {"abcdefghijklmno\xC2\xB7"
         "pqrstuvwx",
         true, "abcdefghijklmno\xC2\xB7pqrstuvwx"},
        {"abc\xE2\x81\xB4"
         "defghijklmnop",
         true,
         "abc\xE2\x81\xB4"
         "defghijklmnop"},
        {"abcdefghijklmnop\xE2\x81", false, "abcdefghijklmnop\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_valid(c.bytes), c.valid) << ::testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(lossy(c.bytes), c.lossy) << ::testing::PrintToString(std::string(c.bytes));
    }
}

// ASCII is taken in blocks of words: a sequence anywhere in a long text, at every offset from
// the blocks' edges, must still be checked.
TEST(Utf8Test, SequencesAtEveryOffsetOfALongAsciiText) {
    const struct {
        std::string_view inner;
        bool valid;
    } cases[] = {
        {"\xC2\xB7", true},  {"\xF0\x9F\x98\x80", true}, {"\xFF", false},
        {"\xC0\xAF", false}, {"\xE2\x81", false},
    };
    for (std::size_t k = 0; k <= 70; ++k) {
        for (const auto& c : cases) {
            const std::string text = std::string(k, 'a') + std::string(c.inner) + std::string(70 - k, 'b');
            EXPECT_EQ(is_valid(text), c.valid) << k << ' ' << ::testing::PrintToString(std::string(c.inner));
        }
    }
}

}  // namespace utf8_test
}  // namespace qv::io::utf8
