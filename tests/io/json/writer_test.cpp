/*
 * Checks the exact text that `Writer` and `number_text` give for numbers, strings, lists and
 * objects. The tests drive a writer through nested begin and end calls, where `key` names the
 * value or container that follows and `entry` joins a key with its value, then compare `output()`
 * as a whole. A refused number is not reported at the call: the error stays in `status()`, which
 * the tests read once the document is closed.
 */
#include "io/json/writer.hpp"
#include "io/json/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::io::json {
namespace writer_test {

TEST(JsonWriter, NumberLayout) {
    const struct {
        double value;
        std::string_view text;
    } cases[] = {
        {1.0, "1.0"},
        {7850.0, "7850.0"},
        {2.1e11, "210000000000.0"},
        {1e15, "1000000000000000.0"},
        {9.80665, "9.80665"},
        {1.35, "1.35"},
        {12.5, "12.5"},
        {0.3, "0.3"},
        {0.0094, "0.0094"},
        {1.2e-5, "0.000012"},
        {1e-5, "0.00001"},
        {9.9e-6, "9.9e-6"},
        {1e-8, "1e-8"},
        {1.5e-6, "1.5e-6"},
        {1e16, "1e+16"},
        {2.5e20, "2.5e+20"},
        {5e-324, "5e-324"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {-1.05, "-1.05"},
        {0.9, "0.9"},
        {1.8446744073709552e19, "1.8446744073709552e+19"},
        {0.1 + 0.2, "0.30000000000000004"},
        {6.029925372672534, "6.029925372672534"},
        {-7200.0, "-7200.0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {123456789012345.6, "123456789012345.6"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(JsonWriter, PrettyLayout) {
    Writer w;
    w.begin_object();
    w.entry("format_version", std::uint32_t{1});
    w.key("project");
    w.begin_object();
    // The slash, the 0x7f byte and the UTF-8 letter pass through unescaped, unlike the quote, the
    // backslash and the bytes below 0x20.
    w.entry("name", "a\"b\\c\td\ne/f\x01\x0b\x7f é");
    w.end_object();
    w.key("empty_list");
    w.begin_list();
    w.end_list();
    w.key("empty_object");
    w.begin_object();
    w.end_object();
    w.key("gravity");
    w.begin_list();
    w.value(0.0);
    w.value(-9.80665);
    w.end_list();
    w.key("parts");
    w.begin_list();
    w.begin_object();
    w.entry("flag", true);
    // This is 2^64 - 1, which no double holds exactly, so a detour through floating point would
    // change its last digits.
    w.entry("id", std::uint64_t{18446744073709551615u});
    w.end_object();
    w.end_list();
    w.end_object();
    ASSERT_TRUE(w.status());
    EXPECT_EQ(w.output(),
              "{\n"
              "  \"format_version\": 1,\n"
              "  \"project\": {\n"
              "    \"name\": \"a\\\"b\\\\c\\td\\ne/f\\u0001\\u000b\x7f é\"\n"
              "  },\n"
              "  \"empty_list\": [],\n"
              "  \"empty_object\": {},\n"
              "  \"gravity\": [\n"
              "    0.0,\n"
              "    -9.80665\n"
              "  ],\n"
              "  \"parts\": [\n"
              "    {\n"
              "      \"flag\": true,\n"
              "      \"id\": 18446744073709551615\n"
              "    }\n"
              "  ]\n"
              "}");
}

TEST(JsonWriter, EscapesEveryControlByte) {
    Writer w;
    // The explicit length keeps the final NUL; a length taken from the literal would stop there,
    // after four bytes.
    w.value(std::string_view("\b\f\r\x1f\0", 5));
    EXPECT_EQ(w.output(), "\"\\b\\f\\r\\u001f\\u0000\"");
}

// A non-finite number would make a file that cannot be read back: the writer fails instead and
// names the key (for list elements, the key of the list).
TEST(JsonWriter, RefusesNonFiniteNumbersNamingTheKey) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        Writer w;
        w.begin_object();
        w.entry("x", 1.0);
        w.entry("young_modulus", v);
        // Writing goes on after the failure to show that a later valid entry neither clears nor
        // replaces the error.
        w.entry("y", 2.0);
        w.end_object();
        ASSERT_FALSE(w.status());
        EXPECT_EQ(w.status().error().key, "young_modulus");
        EXPECT_EQ(w.status().error().display(), "cannot write `young_modulus`: the number is not finite");
    }
    Writer w;
    w.begin_object();
    w.key("gravity");
    w.begin_list();
    w.value(0.0);
    w.value(std::numeric_limits<double>::infinity());
    w.end_list();
    w.end_object();
    EXPECT_EQ(w.status().error().key, "gravity");
}

}  // namespace writer_test
}  // namespace qv::io::json
