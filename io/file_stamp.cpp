/*
 * Turns the result of a stat call into a comparable stamp, and looks up a path so that finding
 * nothing there is an ordinary answer rather than an error.
 */
#include "io/file_stamp.hpp"

#include <cerrno>

#include <sys/stat.h>

namespace qv::io {

FileStamp stamp_of(const struct stat& info) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modified_ns = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return stamp;
}

std::expected<FileStamp, IoError> stamp_at(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return stamp_of(info);
    // ENOTDIR means a parent on the way is not a directory, so nothing can be at the path either.
    if (errno == ENOENT || errno == ENOTDIR) return FileStamp{};
    return std::unexpected(IoError::from_errno(errno));
}

}  // namespace qv::io
