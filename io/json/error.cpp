/*
 * Builds the texts of JSON reading errors: descriptions of the value found, lists of the accepted
 * names, and the messages composed from them. The functions that create errors fill in only the
 * message and leave the line at 0, so display() adds no position until one has been set. Described
 * strings go through debug_quoted, which decodes UTF-8 to decide what to escape, while field and
 * variant names are put between backticks as they are.
 */
#include "io/json/error.hpp"

#include "io/json/number_format.hpp"

#include <charconv>

namespace qv::io::json {
namespace {

std::string str(std::string_view a) { return std::string(a); }

void append_decimal(std::string& out, std::uint64_t value) {
    // The largest 64-bit value has 20 digits, so to_chars cannot run out of room and its error
    // code needs no check.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void append_hex(std::string& out, std::uint32_t value) {
    char buf[12];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, 16);
    out.append(buf, res.ptr);
}

// Code points shown escaped in descriptions: controls, format characters, separators other
// than the blank, private use and non-characters.
bool printable(std::uint32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
    if (cp == 0xAD || cp == 0x061C || cp == 0x180E) return false;
    if (cp >= 0x2000 && cp <= 0x200F) return cp < 0x200B;
    if (cp >= 0x2028 && cp <= 0x202F) return cp == 0x202F;
    if (cp >= 0x205F && cp <= 0x206F) return false;
    if (cp == 0x3000 || cp == 0xFEFF) return false;
    if (cp >= 0xE000 && cp <= 0xF8FF) return false;
    if (cp >= 0xFFF0 && cp <= 0xFFFB) return false;
    // The last two code points of each plane, such as U+FFFE and U+1FFFF, are non-characters;
    // leaving the lowest bit out of the mask catches both.
    if ((cp & 0xFFFE) == 0xFFFE) return false;
    if (cp >= 0xF0000) return false;
    return true;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is malformed.
std::size_t decode_utf8(std::string_view text, std::size_t i, std::uint32_t& cp) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 110 two bytes, 1110 three, 11110 four. A
    // continuation byte (10) cannot start a sequence and gives 0.
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    // Must come before the loop, which would otherwise read past the end of a text cut off inside
    // a sequence.
    if (len == 0 || i + len > text.size()) return 0;
    cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 =
        // 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    return len;
}

}  // namespace

std::string Error::display() const {
    if (line == 0) return message;
    std::string out = message;
    out += " at line ";
    append_decimal(out, line);
    out += " column ";
    append_decimal(out, column);
    return out;
}

std::string describe_bool(bool value) { return value ? "boolean `true`" : "boolean `false`"; }

std::string describe_unsigned(std::uint64_t value) {
    std::string out = "integer `";
    append_decimal(out, value);
    return out += '`';
}

std::string describe_signed(std::int64_t value) {
    std::string out = "integer `";
    if (value < 0) {
        out += '-';
        // The magnitude is taken in unsigned arithmetic because negating -2^63 as a signed value
        // would overflow; here it gives 9223372036854775808.
        append_decimal(out, static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value));
    } else {
        append_decimal(out, static_cast<std::uint64_t>(value));
    }
    return out += '`';
}

// The value must be finite, since append_number asserts it.
std::string describe_float(double value) {
    std::string out = "floating point `";
    append_number(out, value);
    return out += '`';
}

std::string describe_string(std::string_view text) { return "string " + debug_quoted(text); }

std::string debug_quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t len = decode_utf8(text, i, cp);
        if (len == 0) {  // not UTF-8: keep the byte
            // Moves on by one byte rather than by the length the first byte announced, so a valid
            // character right after a broken sequence is still decoded.
            out += text[i++];
            continue;
        }
        switch (cp) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case 0: out += "\\0"; break;
            default:
                if (printable(cp)) {
                    out.append(text.substr(i, len));
                } else {
                    out += "\\u{";
                    append_hex(out, cp);
                    out += '}';
                }
        }
        i += len;
    }
    out += '"';
    return out;
}

// An empty list would reach the last branch and give a bare "one of ", so unknown_field and
// unknown_variant handle that case before calling.
std::string name_list(NameList names) {
    std::string out;
    auto quoted = [&](std::string_view n) {
        out += '`';
        out += n;
        out += '`';
    };
    if (names.size() == 1) {
        quoted(names[0]);
    } else if (names.size() == 2) {
        quoted(names[0]);
        out += " or ";
        quoted(names[1]);
    } else {
        out += "one of ";
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i) out += ", ";
            quoted(names[i]);
        }
    }
    return out;
}

// The found text is inserted without quoting, so it has to be a finished description such as those
// of the describe functions.
Error invalid_type(std::string_view found, std::string_view expected) {
    return {"invalid type: " + str(found) + ", expected " + str(expected)};
}

// For a value whose type would do but whose content does not, such as a negative integer where a
// u64 is wanted.
Error invalid_value(std::string_view found, std::string_view expected) {
    return {"invalid value: " + str(found) + ", expected " + str(expected)};
}

// The count is the number of elements found, not the number wanted; the wanted length is part of
// the expected text.
Error invalid_length(std::size_t count, std::string_view expected) {
    std::string m = "invalid length ";
    append_decimal(m, count);
    return {m + ", expected " + str(expected)};
}

Error unknown_field(std::string_view key, NameList keys) {
    if (keys.empty()) return {"unknown field `" + str(key) + "`, there are no fields"};
    return {"unknown field `" + str(key) + "`, expected " + name_list(keys)};
}

Error unknown_variant(std::string_view name, NameList variants) {
    if (variants.empty()) return {"unknown variant `" + str(name) + "`, there are no variants"};
    return {"unknown variant `" + str(name) + "`, expected " + name_list(variants)};
}

Error missing_field(std::string_view key) { return {"missing field `" + str(key) + "`"}; }

Error duplicate_field(std::string_view key) { return {"duplicate field `" + str(key) + "`"}; }

}  // namespace qv::io::json
