#pragma once
// UTF-8 encoding shared by every reader that decodes escapes.

#include <cstdint>
#include <string>

namespace qv::text {

// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF become U+FFFD.
void append_utf8(std::string& out, std::uint32_t code_point);

}  // namespace qv::text
