#pragma once
// Section display colours as the project file writes them: "#rrggbb".

#include "io/errors.hpp"
#include "io/project.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace qv::io::schema_v1::presentation {

// Two hexadecimal digits (either case) as a byte, or none.
std::optional<std::uint8_t> parse_hex_pair(char high, char low);

// Exactly "#" and six hexadecimal digits (ASCII, either case); anything else is
// InvalidDisplayColor with the section and the text as found.
std::expected<Rgb, ProjectFileError> parse_display_color(SectionId section, std::string_view text);

// "#" and two lower-case hexadecimal digits per channel: {255, 170, 0} gives "#ffaa00".
std::string display_color_text(Rgb color);

}  // namespace qv::io::schema_v1::presentation
