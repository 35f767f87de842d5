#pragma once
// Loading and saving project files (JSON, format version 1). Loading answers as if it probed the
// format version before reading the whole document (an accepted document is read in one pass);
// saving converts, prints and replaces the file atomically.
// Every failure is one ProjectFileError; nothing is thrown or logged.

#include "io/atomic_write.hpp"
#include "io/errors.hpp"
#include "io/file_stamp.hpp"
#include "io/project.hpp"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv::io {

inline constexpr std::uint32_t kSupportedFormatVersion = 1;

// Reads the whole file as UTF-8 (Read on any failure, also for bytes that are not UTF-8, for
// anything but a regular file and for a file over 2 GiB: see read_file_text), then
// parse_project. `stamp`, when given, receives the stamp of the file as it was read.
std::expected<Project, ProjectFileError> load_project(const std::filesystem::path& path,
                                                      FileStamp* stamp = nullptr);

// parse_project on text held in memory (the built-in example).
std::expected<Project, ProjectFileError> load_project_text(std::string_view text);

// The version probe (Json on any syntax error; MissingFormatVersion unless `format_version` is a
// non-negative integer; UnsupportedVersion unless it is 1), the full parse (Json), then the
// conversion to a project.
std::expected<Project, ProjectFileError> parse_project(std::string_view text);

// The project as the text of a project file: pretty JSON with two-space indentation and one final
// line feed. NonFinite or NonFiniteAnalysisSetting for a number JSON cannot hold.
std::expected<std::string, ProjectFileError> project_to_json(const Project& project);

// project_to_json, then an atomic replace of the file (Write on failure; AtomicFile: through a
// symbolic link to its target, a regular file only). A failed save leaves the file at the path
// as it was; a conversion error touches nothing on disk. A new file is created with
// `new_file_mode` less the creation mask; a replaced one keeps its permission bits. The stamp of
// the written file.
std::expected<FileStamp, ProjectFileError> save_project(const std::filesystem::path& path,
                                                        const Project& project,
                                                        std::uint32_t new_file_mode = 0666);
std::expected<FileStamp, ProjectFileError> save_project(const std::filesystem::path& path,
                                                        const Project& project,
                                                        const AtomicWriteOptions& options);

}  // namespace qv::io
