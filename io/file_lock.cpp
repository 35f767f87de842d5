#include "io/file_lock.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::io {

std::expected<FileLock, IoError> FileLock::acquire(const std::filesystem::path& path, double timeout_s,
                                                   unsigned mode) {
    // Read and write: on NFS an exclusive flock is a write lock, which a read-only descriptor
    // cannot take. O_NONBLOCK keeps a named pipe put in its place from blocking the open.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          static_cast<mode_t>(mode & 0777));
    if (fd < 0) return std::unexpected(IoError::from_errno(errno));
    FileLock lock(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::unexpected(IoError::from_errno(errno));
    if (!S_ISREG(info.st_mode)) return std::unexpected(IoError::not_a_regular_file(info.st_mode & S_IFMT));

    // Polled rather than blocking, so that a holder that never lets go costs a bounded wait.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout_s));
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK || Clock::now() >= deadline)
            return std::unexpected(IoError::from_errno(error));
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    // Closing the only descriptor releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace qv::io
