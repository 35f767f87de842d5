/*
 * Strips Unicode white space from both ends of UTF-8 text and builds a display name from two texts
 * stripped that way. Trimming decodes one code point at a time from the front, then works back
 * from the end by finding where the last code point starts and decoding it forwards. A sequence
 * that doesn't decode stops the trimming at its end, so malformed bytes stay in place.
 */
#include "core/model/names.hpp"

#include <cstdint>

namespace qv::names {
namespace {

// Code points with the Unicode White_Space property.
bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes the code point starting at `pos`; its byte length goes to `length` (0 when invalid).
char32_t decode_at(std::string_view s, std::size_t pos, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t n = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        c = b0 & 0x07;
    } else {
        length = 0;
        return 0;
    }
    // A lead byte can promise more bytes than are left: E2 as the last byte needs three. Testing
    // here keeps the loop below from reading past the end.
    if (pos + n > s.size()) {
        length = 0;
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if (!is_continuation(b)) {
            length = 0;
            return 0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    length = n;
    return c;
}

}  // namespace

// The result is a view into the caller's buffer and must not outlive it. Text of white space alone
// gives an empty view.
std::string_view trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t length = 0;
        const char32_t c = decode_at(text, begin, length);
        if (length == 0 || !is_white_space(c)) {
            break;
        }
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the first byte of the last code point (at most four bytes).
        std::size_t start = end - 1;
        while (start > begin && end - start < 4 && is_continuation(static_cast<unsigned char>(text[start]))) {
            --start;
        }
        std::size_t length = 0;
        const char32_t c = decode_at(text, start, length);
        // The length must equal the bytes stepped over. For 20 80 the step covers two bytes but
        // decoding yields a one-byte space, so both stay.
        if (length != end - start || !is_white_space(c)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string join_with_dot(std::string_view a, std::string_view b) {
    const std::string_view first = trim(a);
    const std::string_view second = trim(b);
    if (!first.empty() && !second.empty()) {
        std::string text(first);
        text += " \u00B7 ";
        text += second;
        return text;
    }
    if (!first.empty()) {
        return std::string(first);
    }
    if (!second.empty()) {
        return std::string(second);
    }
    return "Profile";
}

}  // namespace qv::names
