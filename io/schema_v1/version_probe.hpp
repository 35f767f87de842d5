#pragma once
// The record read before a project file to learn its format version. Only `format_version` is
// built; every other key is skipped with a syntax check.

#include "io/json/buffered_value.hpp"
#include "io/json/error.hpp"

#include <optional>
#include <string_view>

namespace qv::io::schema_v1 {

struct VersionProbe {
    // The value as written (numbers keep their class); absent when the key is missing or null.
    std::optional<json::BufferedValue> format_version;
};

// Reads the whole content of a project file as a VersionProbe.
json::Result<VersionProbe> parse_json_version_probe(std::string_view bytes);

}  // namespace qv::io::schema_v1
