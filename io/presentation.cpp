/*
 * Turns a section's colour text into three channel bytes and back. Parsing checks length and the
 * leading "#" before decoding three digit pairs, and every failure returns the same error carrying
 * the section and the original text. Printing yields text that parsing reads back as the same
 * colour.
 */
#include "io/presentation.hpp"

namespace qv::io::schema_v1::presentation {
namespace {

std::optional<std::uint8_t> hex_digit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

}  // namespace

std::optional<std::uint8_t> parse_hex_pair(char high, char low) {
    const auto h = hex_digit(high);
    const auto l = hex_digit(low);
    // One bad digit refuses the pair. The largest pair, "ff", gives 15 * 16 + 15 = 255, so the
    // result fits a byte.
    if (!h || !l) return std::nullopt;
    return static_cast<std::uint8_t>(*h * 16 + *l);
}

std::expected<Rgb, ProjectFileError> parse_display_color(SectionId section, std::string_view text) {
    const auto refuse = [&] {
        return std::unexpected(
            ProjectFileError(ProjectFileError::InvalidDisplayColor{section, std::string(text)}));
    };
    // Non-ASCII bytes are never hexadecimal digits, so the pair check refuses them too.
    if (text.size() != 7 || text[0] != '#') return refuse();
    // The length check above makes indices 1 to 6 valid here.
    const auto r = parse_hex_pair(text[1], text[2]);
    const auto g = parse_hex_pair(text[3], text[4]);
    const auto b = parse_hex_pair(text[5], text[6]);
    if (!r || !g || !b) return refuse();
    return Rgb{*r, *g, *b};
}

std::string display_color_text(Rgb color) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "#";
    for (const std::uint8_t v : {color.r, color.g, color.b}) {
        // High half first: 170 is 10 * 16 + 10, giving "aa".
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

}  // namespace qv::io::schema_v1::presentation
