#pragma once
// Text matching shared by the section and material catalogues. Locale-independent: case
// mapping uses the Unicode default (root) rules. Invalid UTF-8 is read as U+FFFD.

#include <string>
#include <string_view>
#include <vector>

namespace qv::catalog {

// Full Unicode lower-case mapping of a UTF-8 text ("İ" becomes "i̇", "ΣΑ" becomes "σα").
std::string lower_case(std::string_view utf8);

// The words of a text split at runs of Unicode white space, without empty words.
std::vector<std::string> split_words(std::string_view utf8);

// The text with every Unicode white-space character removed.
std::string remove_white_space(std::string_view utf8);

// The text without leading and trailing Unicode white space.
std::string trim_white_space(std::string_view utf8);

// True when `text` contains every word as a substring (bytes); true for no words.
bool contains_all(std::string_view text, const std::vector<std::string>& words);

}  // namespace qv::catalog
