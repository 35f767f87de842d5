/*
 * Builds a default file name from a project name in steps that depend on their order: trim,
 * replace unsafe characters, cut to the room left by the extension, then fall back if nothing
 * remains. Lengths are counted in bytes, and the cut respects UTF-8 code points.
 */
#include "gui/app/file_names.hpp"

#include "io/atomic_write.hpp"

#include <algorithm>

namespace qv::gui {

namespace {

bool unsafe_ascii(unsigned char c) {
    switch (c) {
        case '"':
        case '*':
        case '/':
        case ':':
        case '<':
        case '>':
        case '?':
        case '\\':
        case '|': return true;
        default: return c < 0x20 || c == 0x7F;
    }
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void trim(std::string_view& text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
}

}  // namespace

std::string file_name_sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (unsafe_ascii(c)) {
            out += '_';
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080 to U+009F: the C1 control characters, two bytes in UTF-8.
            out += '_';
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string proposed_file_name(std::string_view text, std::string_view fallback, std::string_view extension) {
    // Keeps room for the dot and the extension, so "svg" takes 4 bytes. The min stops the unsigned
    // subtraction from wrapping when the extension alone exceeds the limit.
    const std::size_t room = io::kFileNameMax - std::min(io::kFileNameMax, extension.size() + 1);
    trim(text);
    std::string stem = file_name_sanitize(text);
    if (stem.size() > room) {
        // Before the code point that would cross the limit; blanks the cut leaves at the end go.
        std::size_t cut = room;
        while (cut > 0 && continuation_byte(stem[cut])) --cut;
        while (cut > 0 && is_space(stem[cut - 1])) --cut;
        stem.resize(cut);
    }
    if (stem.empty()) stem = fallback.substr(0, room);
    stem += '.';
    stem += extension;
    return stem;
}

}  // namespace qv::gui
