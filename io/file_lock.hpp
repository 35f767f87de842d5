#pragma once
// An exclusive advisory lock (flock) on a lock file, held for one read-change-write of a file
// that several processes share. flock also binds other machines on NFS, where the kernel maps it
// onto the server's byte-range locks.

#include "io/errors.hpp"

#include <expected>
#include <filesystem>

namespace qv::io {

class FileLock {
public:
    // Opens the lock file (created with `mode` less the creation mask when missing; a symbolic
    // link or anything but a regular file is refused) and takes its exclusive lock, waiting at
    // most `timeout_s` seconds for another holder to let go. The lock file is never removed: a
    // process that opened it before a removal would lock a file that no one else sees.
    // A file system without locks: the system's ENOLCK (or EOPNOTSUPP); a holder that keeps the
    // lock past the timeout: the system's EWOULDBLOCK.
    static std::expected<FileLock, IoError> acquire(const std::filesystem::path& path,
                                                    double timeout_s = 10.0, unsigned mode = 0600);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Lets go of the lock.
    ~FileLock();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace qv::io
