#pragma once
// Reading a whole text file.

#include "io/errors.hpp"

#include <expected>
#include <filesystem>
#include <string>

namespace qv::io {

// The file's bytes, which must be UTF-8: the system's error on any failure (a directory gives
// EISDIR), IoError::invalid_utf8() for bytes that are not UTF-8.
std::expected<std::string, IoError> read_text_file(const std::filesystem::path& path);

}  // namespace qv::io
