/*
 * Builds the length text used in array-form errors and finds names by a linear scan in which the
 * first match wins.
 */
#include "io/json/record.hpp"

namespace qv::io::json {

std::string RecordShape::length_text() const {
    const std::size_t n = keys.size();
    return std::string(expected) + " with " + std::to_string(n) + (n == 1 ? " element" : " elements");
}

std::size_t find_name(NameList names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    return kNotFound;
}

}  // namespace qv::io::json
