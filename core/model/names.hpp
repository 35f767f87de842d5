#pragma once
// Texts under which model objects are shown.

#include <string>
#include <string_view>

namespace qv::names {

// The text without leading and trailing Unicode white space (UTF-8). Invalid UTF-8 at an end is
// kept as it is.
std::string_view trim(std::string_view text);

// Both texts trimmed: "{a} · {b}" when both are non-empty, the non-empty one when only one is,
// "Profile" when both are empty.
std::string join_with_dot(std::string_view a, std::string_view b);

}  // namespace qv::names
