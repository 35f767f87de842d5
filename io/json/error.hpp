#pragma once
// Reading errors of the strict JSON layer: a message and the line and column it is placed at.
// Value errors are created unplaced (line 0) and placed by the reader at the point the rules of
// the file format fix (see Reader::place).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace qv::io::json {

struct Error {
    std::string message;
    std::size_t line = 0;  // 1-based once placed; 0 while the error has no position yet
    std::size_t column = 0;

    bool placed() const { return line != 0; }
    // "{message} at line {line} column {column}", or the message alone while unplaced.
    std::string display() const;
    friend bool operator==(const Error&, const Error&) = default;
};

template <class T>
using Result = std::expected<T, Error>;

using NameList = std::span<const std::string_view>;

// Descriptions of an offending value, as they stand in "invalid type" and "invalid value".
std::string describe_bool(bool value);               // boolean `true`
std::string describe_unsigned(std::uint64_t value);  // integer `7`
std::string describe_signed(std::int64_t value);     // integer `-7`
std::string describe_float(double value);            // floating point `7.0`
std::string describe_string(std::string_view text);  // string "a\tb"
inline constexpr std::string_view kDescribeNull = "null";
inline constexpr std::string_view kDescribeSequence = "sequence";
inline constexpr std::string_view kDescribeMap = "map";

// The string as a quoted literal with \\, \", \t, \r, \n, \0 escapes and \u{hex} for other
// characters without a visible glyph.
std::string debug_quoted(std::string_view text);

// "`a`", "`a` or `b`", "one of `a`, `b`, `c`".
std::string name_list(NameList names);

// Unplaced value errors.
Error invalid_type(std::string_view found, std::string_view expected);
Error invalid_value(std::string_view found, std::string_view expected);
Error invalid_length(std::size_t count, std::string_view expected);
Error unknown_field(std::string_view key, NameList keys);
Error unknown_variant(std::string_view name, NameList variants);
Error missing_field(std::string_view key);
Error duplicate_field(std::string_view key);

// Syntax messages of the text layer.
namespace msg {
inline constexpr std::string_view kEofValue = "EOF while parsing a value";
inline constexpr std::string_view kEofList = "EOF while parsing a list";
inline constexpr std::string_view kEofObject = "EOF while parsing an object";
inline constexpr std::string_view kEofString = "EOF while parsing a string";
inline constexpr std::string_view kExpectedValue = "expected value";
inline constexpr std::string_view kExpectedIdent = "expected ident";
inline constexpr std::string_view kExpectedColon = "expected `:`";
inline constexpr std::string_view kExpectedListCommaOrEnd = "expected `,` or `]`";
inline constexpr std::string_view kExpectedObjectCommaOrEnd = "expected `,` or `}`";
inline constexpr std::string_view kKeyMustBeString = "key must be a string";
inline constexpr std::string_view kTrailingComma = "trailing comma";
inline constexpr std::string_view kInvalidNumber = "invalid number";
inline constexpr std::string_view kNumberOutOfRange = "number out of range";
inline constexpr std::string_view kControlCharacter =
    "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr std::string_view kInvalidEscape = "invalid escape";
inline constexpr std::string_view kLoneLeadingSurrogate = "lone leading surrogate in hex escape";
inline constexpr std::string_view kUnexpectedEndOfHexEscape = "unexpected end of hex escape";
inline constexpr std::string_view kInvalidUnicode = "invalid unicode code point";
inline constexpr std::string_view kTrailingCharacters = "trailing characters";
inline constexpr std::string_view kRecursionLimit = "recursion limit exceeded";
}  // namespace msg

}  // namespace qv::io::json
