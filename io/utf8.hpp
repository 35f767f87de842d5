#pragma once
// UTF-8 checks for bytes that come from outside: file contents and file names.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::io::utf8 {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool is_valid(std::string_view bytes);

// The bytes with every maximal ill-formed subsequence replaced by U+FFFD, the replacement that
// Unicode recommends ("a\xF0\x9F\x98b" reads "a\uFFFDb").
std::string lossy(std::string_view bytes);

}  // namespace qv::io::utf8
