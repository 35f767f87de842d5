#pragma once
// What a file on disk is at one moment, so that a later look tells whether another program
// changed, replaced or removed it in between.

#include "io/errors.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>

struct stat;

namespace qv::io {

// The identity and state of the file at a path: its device and inode (a file renamed over the
// path is another file), its size and its modification time. `exists` false: nothing was there.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified_ns = 0;  // since the epoch

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file information (of an existing file).
FileStamp stamp_of(const struct stat& info);

// The stamp of what is at the path now, following symbolic links: a stamp with `exists` false
// when there is nothing (also a dangling link); the system's error when it cannot be told (a
// directory on the way may not be searched).
std::expected<FileStamp, IoError> stamp_at(const std::filesystem::path& path);

}  // namespace qv::io
