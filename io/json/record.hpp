#pragma once
// Descriptions of records and tagged unions as the readers need them: the expected text used in
// type errors, the keys in key order and which of them must occur.

#include "io/json/error.hpp"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qv::io::json {

inline constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

struct RecordShape {
    std::string_view expected;         // "struct MaterialV1"
    NameList keys;                     // key order; at most 64 keys
    std::uint64_t required = 0;        // bit i set: keys[i] must occur
    bool skip_unknown = false;         // skip unlisted keys instead of refusing them
    std::uint64_t array_required = 0;  // further keys that only the array form must hold

    bool is_required(std::size_t i) const { return (required >> i) & 1u; }
    bool is_required_in_array(std::size_t i) const { return ((required | array_required) >> i) & 1u; }
    // "struct MaterialV1 with 7 elements" ("with 1 element" for one key).
    std::string length_text() const;
};

struct UnionShape {
    std::string_view expected;  // "internally tagged enum ShapeV1"
    NameList tags;              // declaration order; the index of a tag is its variant index
};

inline constexpr std::string_view kTagKey = "type";

constexpr std::uint64_t key_bits(std::initializer_list<std::size_t> indices) {
    std::uint64_t bits = 0;
    for (std::size_t i : indices) bits |= std::uint64_t{1} << i;
    return bits;
}

// Bits 0..n-1: every key of an n-key record is required.
constexpr std::uint64_t all_keys(std::size_t n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// Index of `name` in `names` by exact byte comparison, or kNotFound.
std::size_t find_name(NameList names, std::string_view name);

}  // namespace qv::io::json
