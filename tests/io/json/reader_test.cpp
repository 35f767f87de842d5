// Text layer: syntax messages, positions, number classes, nesting budget and skipping, seen
// through the version probe (which skips what it does not read) and through the value readers.

#include "io/json/reader.hpp"
#include "io/schema_v1/version_probe.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::io::json {
namespace reader_test {

using schema_v1::parse_json_version_probe;

// Folds both outcomes into one string so that a table can list them side by side. The parsed value
// is lost, so tests that need it call the probe themselves.
std::string probe_error(std::string_view text) {
    auto r = parse_json_version_probe(text);
    if (r) return "ok";
    return r.error().display();
}

TEST(JsonText, SyntaxErrorsOfTheProbe) {
    // Lines count from 1, and a column is the number of bytes on the line up to and including the
    // offending one. At the end of the text it is the length of the last line, so empty input
    // gives column 0. The same slip reads differently by depth: `{"a": 1,}` is a trailing comma in
    // the object the probe reads, while `{"a": {"b": 1,}}` fails inside a skipped value as a key
    // that must be a string.
    const struct {
        std::string_view text;
        std::string_view error;
    } cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"   ", "EOF while parsing a value at line 1 column 3"},
        {"\n\n", "EOF while parsing a value at line 3 column 0"},
        // Blank runs around eight bytes long, then a tab or the token.
        {"{\"a\":        x}", "expected value at line 1 column 14"},
        {"{\n          \t  \"a\": 1,\n                 }", "trailing comma at line 3 column 18"},
        {"{}                ", "ok"},
        {"{}\n           ", "ok"},
        {"{}         x", "trailing characters at line 1 column 12"},
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {"{} {}", "trailing characters at line 1 column 4"},
        {"{}\n x", "trailing characters at line 2 column 2"},
        {"{} \n\t\r\n", "ok"},
        {"{\"a\": tru}", "expected ident at line 1 column 10"},
        {"{\"a\": nul", "EOF while parsing a value at line 1 column 9"},
        {"{\"a\" 1}", "expected `:` at line 1 column 6"},
        {"{\"a\": 1 \"b\": 2}", "expected `,` or `}` at line 1 column 9"},
        {"{\"a\": [1 2]}", "expected `,` or `]` at line 1 column 10"},
        {"{\"a\": [1}", "expected `,` or `]` at line 1 column 9"},
        {"{\"a\": {\"b\": 1]}", "expected `,` or `}` at line 1 column 14"},
        {"{1: 2}", "key must be a string at line 1 column 2"},
        {"{\"a\": [1,]}", "expected value at line 1 column 10"},
        {"{\"a\": {\"b\": 1,}}", "key must be a string at line 1 column 15"},
        {"{\"a\": 1,}", "trailing comma at line 1 column 9"},
        {"{\"a\": 01}", "invalid number at line 1 column 8"},
        {"{\"a\": -x}", "invalid number at line 1 column 8"},
        {"{\"a\": 1.}", "invalid number at line 1 column 9"},
        {"{\"a\": 1e}", "invalid number at line 1 column 9"},
        {"{\"a\": +1}", "expected value at line 1 column 7"},
        {"{\"a\": .5}", "expected value at line 1 column 7"},
        {"{\"a\": 1e999}", "ok"},  // skipped numbers are not converted
        {"{\"a\": \"x\ty\"}",
         "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 9"},
        {"{\"a\": \"\\q\"}", "invalid escape at line 1 column 9"},
        {"{\"a\": \"\\u12G4\"}", "invalid escape at line 1 column 13"},
        {"{\"a\": \"\\uDC00\"}", "ok"},  // skipping does not judge surrogates
        {"{\"a\": \"abc", "EOF while parsing a string at line 1 column 10"},
        {"{\"a\": [", "EOF while parsing a list at line 1 column 7"},
        {"{\"a\": {", "EOF while parsing an object at line 1 column 7"},
        {"{\"a\": [1,", "EOF while parsing a value at line 1 column 9"},
        {"{\"a\"", "EOF while parsing an object at line 1 column 4"},
        {"{", "EOF while parsing an object at line 1 column 1"},
        {"{\"a\": 1,", "EOF while parsing a value at line 1 column 8"},
        {"[]", "invalid length 0, expected struct VersionProbe with 1 element at line 1 column 2"},
        {"[1, 2]", "trailing characters at line 1 column 5"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"[1]", "ok"},
        {"7", "invalid type: integer `7`, expected struct VersionProbe at line 1 column 1"},
        {"\"x\"", "invalid type: string \"x\", expected struct VersionProbe at line 1 column 3"},
        {"null", "invalid type: null, expected struct VersionProbe at line 1 column 4"},
        {"true", "invalid type: boolean `true`, expected struct VersionProbe at line 1 column 4"},
        {"{\"format_version\": 1, \"format_version\": 2}",
         "duplicate field `format_version` at line 1 column 38"},
        {"{\"format_version\": 1e400}", "number out of range at line 1 column 24"},
        {"{\"format_version\": \"\\uDC00\"}", "lone leading surrogate in hex escape at line 1 column 26"},
        {"{\"format_version\": \"\\uD800x\"}", "unexpected end of hex escape at line 1 column 27"},
        {"{\"format_version\": \"\\uD800\\u0041\"}",
         "lone leading surrogate in hex escape at line 1 column 32"},
        {"{\"format_version\": \"\\uD83D\\uDE00\"}", "ok"},
        {"{\"format_version\": \"\xff\"}", "invalid unicode code point at line 1 column 22"},
    };
    for (const auto& c : cases) EXPECT_EQ(probe_error(c.text), c.error) << c.text;
}

TEST(JsonText, ColumnsCountBytesAndLinesRestartAfterLineFeeds) {
    // "é" is two bytes; the error column counts both.
    EXPECT_EQ(probe_error("{\n  \"é\": [1 2]\n}"), "expected `,` or `]` at line 2 column 12");
}

TEST(JsonText, NumberClassesOfTheVersion) {
    using K = BufferedValue::Kind;
    // Whole numbers are unsigned up to 2^64-1 and negative integers down to -2^63; one step beyond
    // either limit they turn floating. A fraction or an exponent makes a number floating even when
    // its value is whole. `-0` is floating too, because an integer would lose its sign.
    const struct {
        std::string_view text;
        K kind;
        double value;
    } cases[] = {
        {"1", K::unsigned_integer, 1},
        {"18446744073709551615", K::unsigned_integer, 18446744073709551615.0},
        {"18446744073709551616", K::floating, 18446744073709551616.0},
        {"-1", K::negative_integer, -1},
        {"-9223372036854775808", K::negative_integer, -9223372036854775808.0},
        {"-9223372036854775809", K::floating, -9223372036854775809.0},
        {"-0", K::floating, -0.0},
        {"1.0", K::floating, 1.0},
        {"1e0", K::floating, 1.0},
        {"1e-400", K::floating, 0.0},
        {"-1e-400", K::floating, -0.0},
        {"0.1", K::floating, 0.1},
        {"2.2250738585072011e-308", K::floating, 2.2250738585072011e-308},
        {"9007199254740993", K::unsigned_integer, 9007199254740992.0},
        {"9007199254740993.0", K::floating, 9007199254740992.0},
    };
    for (const auto& c : cases) {
        const std::string text = "{\"format_version\": " + std::string(c.text) + "}";
        auto r = parse_json_version_probe(text);
        ASSERT_TRUE(r && r->format_version) << c.text;
        const BufferedValue& v = *r->format_version;
        EXPECT_EQ(v.kind, c.kind) << c.text;
        // Reads the member that belongs to the kind. The casts round to the nearest double, which
        // is why 9007199254740993, one above 2^53, is listed with the value 9007199254740992.
        const double got = v.kind == K::unsigned_integer   ? static_cast<double>(v.unsigned_value)
                           : v.kind == K::negative_integer ? static_cast<double>(v.negative_value)
                                                           : v.floating;
        EXPECT_EQ(got, c.value) << c.text;
        // `0.0 == -0.0` holds, so the comparison above can't tell a lost sign; `signbit` can.
        EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << c.text;
    }
    // As a double this number rounds up to 2^64, so the table can't see an error in its last
    // digits. Here the integer is compared exactly.
    auto max = parse_json_version_probe("{\"format_version\": 18446744073709551615}");
    EXPECT_EQ(max->format_version->unsigned_value, 18446744073709551615u);
}

// A null version and a missing key both give an empty optional. A version of the wrong type, such
// as the string "1", is no error for the probe: it comes back with its kind, and the caller has to
// judge it.
TEST(JsonText, ProbeSkipsOtherKeysAndReadsNullAsAbsent) {
    auto r = parse_json_version_probe(
        "{\"nodes\": [{\"id\": 1, \"x\": [true, false, null, -0.5e-3, \"\\\"\"]}], \"format_version\": "
        "null}");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->format_version);
    auto s = parse_json_version_probe("{\"format_version\": \"1\"}");
    ASSERT_TRUE(s && s->format_version);
    EXPECT_EQ(s->format_version->kind, BufferedValue::Kind::text);
    EXPECT_TRUE(parse_json_version_probe("{}").value().format_version == std::nullopt);
}

TEST(JsonText, NestingBudgetAndDeepSkipping) {
    // `depth` counts the enclosing object, so `depth - 1` brackets are written: `nested(127, ...)`
    // holds 126 lists inside one object.
    auto nested = [](int depth, char open, char close) {
        return "{\"format_version\": " + std::string(static_cast<std::size_t>(depth - 1), open) +
               std::string(static_cast<std::size_t>(depth - 1), close) + "}";
    };
    // The top-level object counts: 127 open at once are read, the 128th is refused at its bracket.
    EXPECT_EQ(probe_error(nested(127, '[', ']')), "ok");
    // The key, colon and blank with the opening brace take 19 bytes, and the 127th bracket is the
    // one refused: 19 + 127 = 146.
    EXPECT_EQ(probe_error(nested(128, '[', ']')), "recursion limit exceeded at line 1 column 146");
    // Skipped values take no budget and no recursion, however deep.
    std::string deep = "{\"x\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    EXPECT_EQ(probe_error(deep), "ok");
    std::string open_only(1000000, '[');
    // Six bytes precede the run, so the text ends at column 1000006. The message must still name
    // the innermost open container, a list, after a million levels.
    EXPECT_EQ(probe_error("{\"x\": " + open_only), "EOF while parsing a list at line 1 column 1000006");
}

TEST(JsonText, ValueKindErrorsArePlacedAfterTheValue) {
    // Reads one value from a fresh Reader and doesn't ask what follows it. An error comes back as
    // its displayed text, so one comparison covers message and position.
    auto u64 = [](std::string_view text) {
        Reader r(text);
        auto v = r.read_u64();
        return v ? std::to_string(*v) : v.error().display();
    };
    EXPECT_EQ(u64("7"), "7");
    EXPECT_EQ(u64("7.0"), "invalid type: floating point `7.0`, expected u64 at line 1 column 3");
    // The message shows the converted number, not its spelling, so `7e0` and `7.0` both appear as
    // `7.0`.
    EXPECT_EQ(u64("7e0"), "invalid type: floating point `7.0`, expected u64 at line 1 column 3");
    EXPECT_EQ(u64("-0"), "invalid type: floating point `-0.0`, expected u64 at line 1 column 2");
    EXPECT_EQ(u64("-7"), "invalid value: integer `-7`, expected u64 at line 1 column 2");
    EXPECT_EQ(u64("18446744073709551616"),
              "invalid type: floating point `1.8446744073709552e+19`, expected u64 at line 1 column 20");
    // A list or map is refused on seeing its bracket, before taking it, so the position is that of
    // the byte before: 1 after the leading blank here, 0 for `{}` below. Numbers and strings are
    // read first and give the column of their last byte.
    EXPECT_EQ(u64(" [1]"), "invalid type: sequence, expected u64 at line 1 column 1");
    EXPECT_EQ(u64("{}"), "invalid type: map, expected u64 at line 1 column 0");
    EXPECT_EQ(u64("\"a\\nb\""), "invalid type: string \"a\\nb\", expected u64 at line 1 column 6");
    auto u32 = [](std::string_view text) {
        Reader r(text);
        auto v = r.read_u32();
        return v ? std::to_string(*v) : v.error().display();
    };
    EXPECT_EQ(u32("4294967295"), "4294967295");
    // An integer that fits 64 bits but not 32 is an invalid value. Compare 2^64 above, which has
    // already turned floating and so is reported as an invalid type.
    EXPECT_EQ(u32("4294967296"), "invalid value: integer `4294967296`, expected u32 at line 1 column 10");
    EXPECT_EQ(u32("-1"), "invalid value: integer `-1`, expected u32 at line 1 column 2");
    EXPECT_EQ(u32("1.5"), "invalid type: floating point `1.5`, expected u32 at line 1 column 3");
    Reader f("5");
    EXPECT_EQ(f.read_f64().value(), 5.0);
    Reader out_of_range("-1e400");
    // A magnitude too large for a double is an error and not infinity. The small side differs: the
    // table of number classes reads `1e-400` as zero.
    EXPECT_EQ(out_of_range.read_f64().error().display(), "number out of range at line 1 column 6");
    Reader b("null");
    EXPECT_EQ(b.read_bool().error().display(), "invalid type: null, expected a boolean at line 1 column 4");
}

TEST(JsonText, NamedValues) {
    constexpr std::string_view names[] = {"frame2d", "truss2d"};
    // `read_named` yields an index into `names`, which is looked up here to get the text back. A
    // name may be written as a string or as an object whose single key is the name and whose value
    // is null.
    auto named = [&](std::string_view text) {
        Reader r(text);
        auto v = r.read_named(names);
        return v ? std::string(names[*v]) : v.error().display();
    };
    EXPECT_EQ(named("\"truss2d\""), "truss2d");
    EXPECT_EQ(named("{\"truss2d\": null}"), "truss2d");
    EXPECT_EQ(named("\"Truss2d\""),
              "unknown variant `Truss2d`, expected `frame2d` or `truss2d` at line 1 column 9");
    EXPECT_EQ(named("{\"truss2d\" null}"), "expected `:` at line 1 column 12");
    EXPECT_EQ(named("{\"truss2d\": 1}"), "invalid type: integer `1`, expected unit at line 1 column 13");
    // The object must close after its one key. The comma is looked at but not taken, so the error
    // sits on the last byte of `null`, column 16.
    EXPECT_EQ(named("{\"truss2d\": null, \"x\": null}"), "expected value at line 1 column 16");
    // A value that is neither a string nor an object gets the plain syntax message at its first
    // byte, unlike the typed readers, which name the type they found.
    EXPECT_EQ(named("7"), "expected value at line 1 column 1");
    EXPECT_EQ(named("null"), "expected value at line 1 column 1");
    EXPECT_EQ(named("[\"frame2d\"]"), "expected value at line 1 column 1");
    // Names are matched in place; a longer, shorter or escaped spelling reads as the string it is.
    EXPECT_EQ(named("\"fr\\u0061me2d\""), "frame2d");
    EXPECT_EQ(named("\"truss2\""),
              "unknown variant `truss2`, expected `frame2d` or `truss2d` at line 1 column 8");
    EXPECT_EQ(named("\"truss2dd\""),
              "unknown variant `truss2dd`, expected `frame2d` or `truss2d` at line 1 column 10");
    EXPECT_EQ(named("\"truss2d"), "EOF while parsing a string at line 1 column 8");
    // An empty string is still a string, so it is an unknown name that prints as nothing between
    // the backquotes.
    EXPECT_EQ(named("\"\""), "unknown variant ``, expected `frame2d` or `truss2d` at line 1 column 2");
}

TEST(JsonText, PairsAndTextMaps) {
    // The second argument of `read_numbers` is the wording placed after "expected" in its
    // messages. `std::to_string` prints six decimals, which explains the padded values expected
    // below.
    auto pair = [](std::string_view text) {
        Reader r(text);
        double v[2] = {};
        auto res = r.read_numbers(v, "an array of length 2");
        return res ? std::to_string(v[0]) + "," + std::to_string(v[1]) : res.error().display();
    };
    EXPECT_EQ(pair("[0, -9.81]"), "0.000000,-9.810000");
    EXPECT_EQ(pair("[0]"), "invalid length 1, expected an array of length 2 at line 1 column 3");
    // Once the array is full and a comma has been taken, the next byte decides: another element is
    // trailing characters at that element, while a bracket, as in `[0, 1,]`, is a trailing comma
    // at the bracket.
    EXPECT_EQ(pair("[0, 1, 2]"), "trailing characters at line 1 column 8");
    // A missing comma reads the same whether the array is full or not.
    EXPECT_EQ(pair("[0 -9.81]"), "expected `,` or `]` at line 1 column 4");
    EXPECT_EQ(pair("[0, -9.81 5]"), "expected `,` or `]` at line 1 column 11");
    EXPECT_EQ(pair("[0, -9.81 ["), "expected `,` or `]` at line 1 column 11");
    EXPECT_EQ(pair("[0, 1,]"), "trailing comma at line 1 column 7");
    EXPECT_EQ(pair("3"), "invalid type: integer `3`, expected an array of length 2 at line 1 column 1");

    // Text maps accept a repeated key and keep the last value: `b` ends as "3" and the size is 2.
    // Records, tested further down, refuse a duplicate.
    Reader m("{\"b\": \"1\", \"a\": \"2\", \"b\": \"3\"}");
    auto map = m.read_text_map();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 2u);
    EXPECT_EQ(map->at("b"), "3");
    Reader bad("{\"a\": 1}");
    EXPECT_EQ(bad.read_text_map().error().display(),
              "invalid type: integer `1`, expected a string at line 1 column 7");
    // Null does not stand for an empty map; a caller that allows null has to handle it before
    // calling this.
    Reader null_map("null");
    EXPECT_EQ(null_map.read_text_map().error().display(),
              "invalid type: null, expected a map at line 1 column 4");
}

TEST(JsonText, DecodedStringsAndDescriptions) {
    // Covers each short escape, then U+00E9, which becomes two UTF-8 bytes, and a surrogate pair:
    // D83D and DE00 combine to U+1F600, stored as the four bytes F0 9F 98 80.
    Reader r("\"a\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\uD83D\\uDE00\"");
    EXPECT_EQ(r.read_string().value(), "a\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(debug_quoted(std::string("q\"\\\t\r\n", 6) + std::string(1, '\0') +
                           "\x01\x7f"
                           "é\xE2\x80\x8B"),
              "\"q\\\"\\\\\\t\\r\\n\\0\\u{1}\\u{7f}é\\u{200b}\"");
    // The wording depends on the count: one name stands alone, two are joined by "or" as in the
    // unknown variant messages above, and three get "one of".
    EXPECT_EQ(name_list(std::vector<std::string_view>{"a"}), "`a`");
    EXPECT_EQ(name_list(std::vector<std::string_view>{"a", "b", "c"}), "one of `a`, `b`, `c`");
}

// Plain string bytes are taken eight at a time: every special byte must stop the run wherever it
// falls in a word, and a non-ASCII byte anywhere must still be checked.
TEST(JsonText, StringsStopAtSpecialBytesInAnyPosition) {
    // Head and tail always add up to 19 letters, so the string keeps its length while the byte
    // under test moves through more than two eight-byte words.
    for (std::size_t k = 0; k < 20; ++k) {
        const std::string head(k, 'a');
        const std::string tail(19 - k, 'b');
        const auto text = [&](std::string_view inner) {
            return "\"" + head + std::string(inner) + tail + "\" 1";
        };
        {
            // Here the special byte is the closing quote itself. The offset after it is the k
            // letters plus both quotes, and the letters of the tail must not be touched.
            const std::string t = "\"" + head + "\"" + tail;
            Reader r(t);
            EXPECT_EQ(r.read_string().value(), head) << k;
            EXPECT_EQ(r.offset(), k + 2);
        }
        // A control character is reported where it stands: the opening quote and k letters come
        // first, giving k + 2. Bad UTF-8 is reported at the closing quote, after 1 + 19 + 1 bytes,
        // so its column is 22 whatever k is. Byte 0x7F is accepted, since JSON bars just the bytes
        // below 0x20.
        const struct {
            std::string inner;
            std::string value;  // empty: refused with `error`
            std::string_view error = {};
            std::size_t column = 0;
        } cases[] = {
            {"\\n", head + "\n" + tail},
            {"\\u00e9", head + "\xC3\xA9" + tail},
            {"\xC3\xA9", head + "\xC3\xA9" + tail},
            {"\x7f ", head + "\x7f " + tail},
            {std::string(1, '\x1f'), "", msg::kControlCharacter, k + 2},
            {std::string(1, '\0'), "", msg::kControlCharacter, k + 2},
            {"\xFF", "", msg::kInvalidUnicode, 22},
            {"\xC3", "", msg::kInvalidUnicode, 22},
        };
        for (const auto& c : cases) {
            const std::string t = text(c.inner);
            Reader r(t);
            auto v = r.read_string();
            // An empty value can serve as the mark for refusal because accepted rows hold at least
            // the 19 letters of head and tail.
            if (c.value.empty()) {
                ASSERT_FALSE(v) << k << ' ' << debug_quoted(c.inner);
                EXPECT_EQ(v.error().message, c.error) << k;
                EXPECT_EQ(v.error().column, c.column) << k << ' ' << debug_quoted(c.inner);
            } else {
                ASSERT_TRUE(v) << k << ' ' << debug_quoted(c.inner) << ' ' << v.error().display();
                EXPECT_EQ(*v, c.value) << k;
                // The text ends in a blank and a `1` after the closing quote; the reader must stop
                // before those two bytes.
                EXPECT_EQ(r.offset(), t.size() - 2);
            }
        }
    }
}

// The key expected next is matched against the text without scanning it; every other spelling,
// a longer or shorter key, an escaped one or a cut text, must read as a scanned key does.
TEST(JsonText, RecordKeysMatchedInPlaceReadAsScannedKeys) {
    constexpr std::string_view keys[] = {"id", "material_id", "x"};
    // `all_keys(2)` covers the first two keys: the rows show a record without `material_id`
    // refused and one without `x` accepted. The order in `keys` therefore matters, with optional
    // keys last.
    const RecordShape shape{"struct Item", keys, all_keys(2)};
    // Near misses such as `idx` and `material_i` check that a match needs the closing quote right
    // after the last letter. Unknown and duplicate keys are placed at the closing quote of the
    // key, a missing one at the closing brace: `{"id": 1}` ends at column 9.
    const struct {
        std::string_view text;
        std::string outcome;  // the values read, in text order, or the error
    } cases[] = {
        {R"({"id": 1, "material_id": 2, "x": 3})", "0=1 1=2 2=3"},
        {R"({"x": 3, "material_id": 2, "id": 1})", "2=3 1=2 0=1"},
        {R"({"i\u0064": 1, "material_id": 2})", "0=1 1=2"},
        {R"({"id":1,"material_id":2})", "0=1 1=2"},
        {R"({"idx": 1})", "unknown field `idx`, expected one of `id`, `material_id`, `x` at line 1 column 6"},
        {R"({"i": 1})", "unknown field `i`, expected one of `id`, `material_id`, `x` at line 1 column 4"},
        {R"({"id": 1, "material_i": 2})",
         "unknown field `material_i`, expected one of `id`, `material_id`, `x` at line 1 column 22"},
        {R"({"id": 1, "material_idx": 2})",
         "unknown field `material_idx`, expected one of `id`, `material_id`, `x` at line 1 column 24"},
        {R"({"id": 1, "id": 2})", "duplicate field `id` at line 1 column 14"},
        {R"({"id": 1, "material_id": 2, "x": 3, "x": 4})", "duplicate field `x` at line 1 column 39"},
        {R"({"id": 1})", "missing field `material_id` at line 1 column 9"},
        {R"({"id": 1, "material_id)", "EOF while parsing a string at line 1 column 22"},
        {R"({"id": 1, "material_id")", "EOF while parsing an object at line 1 column 23"},
        {R"({"id)", "EOF while parsing a string at line 1 column 4"},
        {"{ \"id\" : 1 ,\n\t\"material_id\"\r\n:2 }", "0=1 1=2"},
        {R"({"id": 1 "material_id": 2})", "expected `,` or `}` at line 1 column 10"},
        {R"({"id": 1,, "material_id": 2})", "key must be a string at line 1 column 10"},
        {R"({"id": 1, "material_id": 2,})", "trailing comma at line 1 column 28"},
        {R"({, "id": 1})", "key must be a string at line 1 column 2"},
        {R"({"id" 1})", "expected `:` at line 1 column 7"},
    };
    for (const auto& c : cases) {
        Reader r(c.text);
        std::string read;
        // The callback receives the position of the key in `keys`, not its place in the text, and
        // must itself read the value from the same reader. `{"x": 3, "material_id": 2, "id": 1}`
        // thus logs 2, 1, 0. An error it returns ends the record and becomes the result.
        auto v = r.read_record(shape, [&](std::size_t k) -> Result<void> {
            auto n = r.read_u64();
            if (!n) return std::unexpected(n.error());
            read += (read.empty() ? "" : " ") + std::to_string(k) + "=" + std::to_string(*n);
            return {};
        });
        // When the record fails, the values logged before the failure are dropped and the error
        // alone is compared.
        EXPECT_EQ(v ? read : v.error().display(), c.outcome) << c.text;
    }
}

// Short plain keys of an object are taken from one or two words: keys at the edges of that
// window, escaped, non-ASCII or cut must read as scanned keys do.
TEST(JsonText, ObjectKeysAtTheEdgesOfTheShortPath) {
    // Fifteen letters and the closing quote fill exactly two eight-byte words; with sixteen
    // letters the quote falls outside them. The padding leaves more than 16 bytes after the start
    // of each key, while the rows without it bring a key close to the end of the text.
    const std::string k15(15, 'k');
    const std::string k16(16, 'k');
    const std::string pad(20, ' ');
    const struct {
        std::string text;
        std::string outcome;  // the keys read, or the error
    } cases[] = {
        {"{\"a\": 1, \"" + k15 + "\": 2, \"" + k16 + "\": 3}" + pad, "a " + k15 + " " + k16},
        {"{\"" + k15 + "\": 1}", k15},
        {"{\"b\\u0061\": 1, \"caf\xC3\xA9\": 2}" + pad, "ba caf\xC3\xA9"},
        {"{\"a\": 1, \"\": 2}" + pad, "a "},
        {"{\"a\xFF\": 1}" + pad, "invalid unicode code point at line 1 column 5"},
        {"{\"a\tb\": 1}" + pad,
         "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 4"},
        {"{\"a\": 1 \"b\": 2}" + pad, "expected `,` or `}` at line 1 column 9"},
        {"{\"a\": 1, \"b\" 2}" + pad, "expected `:` at line 1 column 14"},
        {"{\"a\": 1, \"b", "EOF while parsing a string at line 1 column 11"},
    };
    for (const auto& c : cases) {
        Reader r(c.text);
        std::string keys;
        // The callback has to consume the value, and `skip_value` does so for any kind. An empty
        // key adds just the separator, hence the outcome "a " with its trailing blank.
        auto v = r.read_object([&](std::string_view key) -> Result<void> {
            keys += (keys.empty() ? "" : " ") + std::string(key);
            return r.skip_value();
        });
        EXPECT_EQ(v ? keys : v.error().display(), c.outcome) << debug_quoted(c.text);
    }
}

// Plain integers take a short path; its edges must read as the full number grammar does.
TEST(JsonText, UnsignedIntegersAtTheEdgesOfTheShortPath) {
    // Any 19-digit number fits 64 bits but a 20-digit one may not, so both lengths appear, up to
    // the maximum and one past it. `/` and `:` are the neighbours of `0` and `9` in ASCII, and
    // 0xB0 is `0` with its high bit set: each must end the digits. That byte is a literal of its
    // own because a hex escape would swallow the digits after it.
    const struct {
        std::string_view text;
        std::string outcome;  // the value and the offset after it, or the error
    } cases[] = {
        {"0", "0 @1"},
        {"7,", "7 @1"},
        {" 102}", "102 @4"},
        {"1234567890123456789]", "1234567890123456789 @19"},
        {"12345678901234567890", "12345678901234567890 @20"},
        {"18446744073709551615 ", "18446744073709551615 @20"},
        {"18446744073709551616",
         "invalid type: floating point `1.8446744073709552e+19`, expected u64 at line 1 column 20"},
        {"01", "invalid number at line 1 column 2"},
        {"00", "invalid number at line 1 column 2"},
        {"0x", "0 @1"},
        {"1.0", "invalid type: floating point `1.0`, expected u64 at line 1 column 3"},
        {"1e2", "invalid type: floating point `100.0`, expected u64 at line 1 column 3"},
        {"0E0", "invalid type: floating point `0.0`, expected u64 at line 1 column 3"},
        {"5.", "EOF while parsing a value at line 1 column 2"},
        {"-1", "invalid value: integer `-1`, expected u64 at line 1 column 2"},
        {"-0", "invalid type: floating point `-0.0`, expected u64 at line 1 column 2"},
        // Eight bytes or more to read: the digits are found and converted within one word.
        {"1       ", "1 @1"},
        {"0       ", "0 @1"},
        {"1234567,89", "1234567 @7"},
        {"9999999}  ", "9999999 @7"},
        {"12345678 ", "12345678 @8"},
        {"1/2345678", "1 @1"},
        {"1:2345678", "1 @1"},
        {"123\xB0"
         "4567",
         "123 @3"},
        {"05      ", "invalid number at line 1 column 2"},
        {"0123456 ", "invalid number at line 1 column 2"},
        {"42.5    ", "invalid type: floating point `42.5`, expected u64 at line 1 column 4"},
        {"42e1    ", "invalid type: floating point `420.0`, expected u64 at line 1 column 4"},
        {"4200000E", "EOF while parsing a value at line 1 column 8"},
    };
    // A value ends where its digits end, and the next byte is left for the caller: `0x` reads as 0
    // with offset 1. A second digit after a leading zero is different, as the number grammar
    // itself refuses it.
    for (const auto& c : cases) {
        Reader r(c.text);
        auto v = r.read_u64();
        const std::string outcome =
            v ? std::to_string(*v) + " @" + std::to_string(r.offset()) : v.error().display();
        EXPECT_EQ(outcome, c.outcome) << c.text;
    }
}

// Short decimals take an exact fast path; every text must give the bits from_chars gives.
TEST(JsonText, NumbersConvertAsFromChars) {
    // Doubles hold integers up to 2^53 and powers of ten up to 10^22 exactly, so one
    // multiplication or division of such a pair rounds once and is correct. The rows lie on both
    // sides of these limits, as with `1e22` and `1e23`, and add signed zeros, subnormals and the
    // largest finite double.
    std::vector<std::string> texts = {
        "0.0",
        "-0.0",
        "-0",
        "0e5",
        "-0E-3",
        "6.0",
        "-10000.0",
        "0.3",
        "0.1",
        "4.35",
        "210000000000.0",
        "1e22",
        "1e23",
        "-1e-22",
        "1e-23",
        "9007199254740991.0",
        "9007199254740992.0",
        "9007199254740993.0",
        "900719925474099.3",
        "0.0000000000000000000000001",
        "123456789012345678901234567890.0",
        "1.7976931348623157e308",
        "5e-324",
        "2.2250738585072014e-308",
        "3.14159e-5",
        "12.5e+3",
        "1e0000000000000000000001",
        "0.30000000000000004",
        "1234567.891e-10",
        "7E22",
        "7E-22",
        // Where all digits just stay below 2^53 or reach it, and exponents at the edge of 10^22.
        "9007199254740991e-22",
        "9007199254740991e22",
        "9007199254740992e-1",
        "900719925474099.1e-7",
        "90071992547409.92",
        "0.9007199254740993",
        "1.2345678901234567890e5",
        "0.000001e22",
        "1000000e-28",
        "1.5e-0",
        "123e-2",
        "-5E+22",
        "12345678901234567890",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551616",
    };
    // A fixed start value keeps the generator independent of the clock, and unsigned arithmetic
    // wraps modulo 2^64 by definition.
    std::uint64_t state = 42;
    const auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state;
    };
    for (int i = 0; i < 3000; ++i) {
        // Doubles of every magnitude, short decimals with few digits and their shortest texts.
        const double wide = std::bit_cast<double>(next() >> 2 | (next() & 1) << 63);
        // An integer below 2000000 over a power of ten from 10^0 to 10^8: 1234567 and 3 give
        // 1234.567, a text with few digits.
        const double shortish =
            static_cast<double>(next() % 2000000) / std::pow(10.0, static_cast<double>(next() % 9));
        for (double v : {wide, shortish}) {
            if (!std::isfinite(v)) continue;
            char buffer[64];
            // Without a precision, `to_chars` writes the shortest text that reads back as the same
            // double. It adds no terminating NUL, so the returned end is needed to build the
            // string.
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
            std::string t(buffer, end);
            // A whole value prints bare, as `42`; the added `.0` gives it the form of a decimal.
            if (t.find_first_of(".e") == std::string::npos) t += ".0";
            texts.push_back(t);
        }
    }
    for (const std::string& t : texts) {
        double expected = 0.0;
        // `from_chars` rounds correctly and serves as the reference. The assertion also guards the
        // list: a text outside the range of a double would fail here and not in the reader.
        const auto res = std::from_chars(t.data(), t.data() + t.size(), expected);
        ASSERT_EQ(res.ec, std::errc()) << t;
        // Alone, and followed by more text as in a file, where short numbers take a path of their own.
        for (const std::string& text : {t, t + ",       0"}) {
            Reader r(text);
            auto v = r.read_f64();
            ASSERT_TRUE(v) << text;
            // Comparing bits catches a difference in the last place and tells -0.0 from 0.0, which
            // `==` would not.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*v), std::bit_cast<std::uint64_t>(expected)) << text;
            EXPECT_EQ(r.offset(), t.size()) << text;
        }
    }
}

// Numbers followed by more text: the short path must refuse what the grammar refuses, at the same
// place, and leave longer numbers to the full path.
TEST(JsonText, NumbersBeforeMoreText) {
    // Seven digits on each side of the point are followed by rows with eight on one side. A bare
    // `5.` fails at column 3 because a blank stands where a digit is needed; when the text ends
    // there instead, the integer table above expects an EOF error.
    const struct {
        std::string_view text;
        std::string outcome;  // the value and the offset after it, or the error
    } cases[] = {
        {"1234567.1234567,        ", "1234567.1234567 @15"},
        {"-0.0000001]        ", "-1e-07 @10"},
        {"-0        ", "-0 @2"},
        {"7654321}        ", "7654321 @7"},
        {"12345678.5        ", "12345678.5 @10"},
        {"1.12345678        ", "1.12345678 @10"},
        {"0.5e3        ", "500 @5"},
        {"2.5E-1        ", "0.25 @6"},
        {"05.5        ", "invalid number at line 1 column 2"},
        {"-05        ", "invalid number at line 1 column 3"},
        {"5.e1        ", "invalid number at line 1 column 3"},
        {"5.        ", "invalid number at line 1 column 3"},
        {"-.5        ", "invalid number at line 1 column 2"},
        {"1.5E+        ", "invalid number at line 1 column 6"},
        {"- 1        ", "invalid number at line 1 column 2"},
    };
    for (const auto& c : cases) {
        Reader r(c.text);
        auto v = r.read_f64();
        std::string outcome;
        if (v) {
            // The shortest form is printed, so `-0.0000001` appears as `-1e-07` and `0.5e3` as
            // `500`, while the sign of `-0` is kept. Such texts are at most 24 characters long and
            // fit the buffer.
            char buffer[32];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, *v).ptr;
            outcome = std::string(buffer, end) + " @" + std::to_string(r.offset());
        } else {
            outcome = v.error().display();
        }
        EXPECT_EQ(outcome, c.outcome) << c.text;
    }
}

}  // namespace reader_test
}  // namespace qv::io::json
