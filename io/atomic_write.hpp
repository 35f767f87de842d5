#pragma once
// Replacing a file atomically: at every moment the path holds either the complete old file or
// the complete new one, also when the process is killed during the write.

#include "io/errors.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qv::io {

// Writes `bytes` to a new temporary file ".{name}.{pid}-{counter}.tmp" in the target's
// directory (created exclusively, at most 64 names tried, never more open than the file it
// replaces), gives it the permission bits of the file it replaces (a new target gets
// `new_file_mode` less the creation mask, 0600 for a private file), flushes it to the device,
// renames it over `path` and flushes the directory (a directory that cannot be flushed is
// ignored). On failure the old file is untouched and the temporary file removed.
// Errors: "path does not name a file" for a path without a last component (empty, a root, "."
// or ".."), the last name-exists error after 64 taken names, "failed to write whole buffer"
// when a write takes nothing, otherwise the system's error.
std::expected<void, IoError> write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                                                   std::uint32_t new_file_mode = 0666);

// The temporary names a write tries in turn, for files that have their own naming.
struct TemporaryNames {
    int attempts = 0;
    std::function<std::string(int attempt)> name;  // the file name of attempt 0, 1, ...
};

// Where an atomic write failed, for callers that word their own messages.
struct AtomicWriteFailure {
    enum class Step : std::uint8_t {
        target,       // the path names no file
        names_taken,  // every temporary name tried exists
        temporary,    // creating, writing, flushing or closing the temporary file
        replace,      // renaming the temporary file over the target
    };
    Step step = Step::temporary;
    std::filesystem::path temporary;  // the temporary file of the failing step, if any
    IoError error;
};

// The same write with the caller's temporary names.
std::expected<void, AtomicWriteFailure> write_file_atomically(const std::filesystem::path& path,
                                                              std::string_view bytes,
                                                              const TemporaryNames& names,
                                                              std::uint32_t new_file_mode = 0666);

namespace detail {
// The temporary name for a target file name, a process id and a counter value.
std::string temporary_name(std::string_view file_name, long pid, std::uint64_t counter);
// The counter value the next name attempt of this process takes.
std::uint64_t peek_attempt_counter();
inline constexpr int kMaxNameAttempts = 64;
}  // namespace detail

}  // namespace qv::io
