/*
 * Resolves an icon to text in steps: enumerator to name, name to code point, code point to glyph,
 * glyph to UTF-8. A step that finds nothing leads to a substitute character instead of an error.
 */
#include "gui/shell/icons.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace qv::gui::icons {
namespace {

// Built from the same list as the Icon enumerators, so an enumerator's value is its index here.
// More names than icon_count do not compile; fewer leave empty names at the end.
constexpr std::array<std::string_view, icon_count> names = {
#define QV_ICON(enumerator, name) name,
#include "gui/shell/icon_names.inc"
#undef QV_ICON
};

struct CodePoint {
    std::string_view name;
    std::uint32_t code;
};

constexpr CodePoint font_table[] = {
#include "gui/shell/icon_code_points.inc"
};

}  // namespace

std::string_view lucide_name(Icon icon) {
    const auto index = static_cast<std::size_t>(icon);
    // A value cast from outside the enumeration gets an empty name instead of a read past the
    // array.
    return index < names.size() ? names[index] : std::string_view{};
}

std::optional<std::uint32_t> font_code_point(std::string_view name) {
    // A linear search on each call; the first entry wins if a name occurs twice.
    const auto it = std::find_if(std::begin(font_table), std::end(font_table),
                                 [name](const CodePoint& entry) { return entry.name == name; });
    if (it == std::end(font_table)) return std::nullopt;
    return it->code;
}

char32_t glyph_or_missing(std::optional<std::uint32_t> code_point) {
    if (!code_point) return missing_glyph;
    const std::uint32_t c = *code_point;
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return missing_glyph;
    return static_cast<char32_t>(c);
}

char32_t glyph(Icon icon) { return glyph_or_missing(font_code_point(lucide_name(icon))); }

std::string glyph_text(Icon icon) { return utf8(glyph(icon)); }

std::string utf8(char32_t c) {
    // Replaced before the length is chosen, so an invalid value takes the three-byte form.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+25A1 becomes E2 96 A1: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string with_icon(Icon icon, std::string_view text) {
    // An icon without a glyph still puts the white square here, so the label keeps its prefix.
    std::string out = glyph_text(icon);
    out += "  ";
    out += text;
    return out;
}

}  // namespace qv::gui::icons
