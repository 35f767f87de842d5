#include "io/atomic_write.hpp"

#include "io/utf8.hpp"

#include <atomic>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::io {
namespace {

// Shared by every save of the process so that concurrent saves never pick the same name; the
// process id in the name separates processes, the exclusive creation catches the rest.
std::atomic<std::uint64_t> g_attempt_counter{0};

std::expected<void, IoError> write_all(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(IoError::from_errno(errno));
        }
        if (n == 0) return std::unexpected(IoError::write_zero());
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return {};
}

// The permission bits of the file being replaced; none when there is no regular file.
std::optional<mode_t> mode_of_existing(const std::filesystem::path& target) {
    struct stat old_file {};
    if (::stat(target.c_str(), &old_file) != 0 || !S_ISREG(old_file.st_mode)) return std::nullopt;
    return old_file.st_mode & 0777;
}

// A replaced file keeps its permission bits: a private project file must not become readable by
// others because it was saved. Set-id and sticky bits are not carried over.
std::expected<void, IoError> restore_mode(int fd, mode_t wanted) {
    if (::fchmod(fd, wanted) == 0) return {};
    const int error = errno;
    // Some file systems (FAT) refuse modes; that is harmless while the new file is no more open
    // than the old one.
    struct stat tmp {};
    if (::fstat(fd, &tmp) == 0 && (tmp.st_mode & 0777 & ~wanted) == 0) return {};
    return std::unexpected(IoError::from_errno(error));
}

bool names_no_file(const std::filesystem::path& name) { return name.empty() || name == "." || name == ".."; }

}  // namespace

namespace detail {

std::string temporary_name(std::string_view file_name, long pid, std::uint64_t counter) {
    std::string name = ".";
    name += utf8::lossy(file_name);
    name += ".";
    name += std::to_string(pid);
    name += "-";
    name += std::to_string(counter);
    name += ".tmp";
    return name;
}

std::uint64_t peek_attempt_counter() { return g_attempt_counter.load(); }

}  // namespace detail

std::expected<void, AtomicWriteFailure> write_file_atomically(const std::filesystem::path& path,
                                                              std::string_view bytes,
                                                              const TemporaryNames& names,
                                                              std::uint32_t new_file_mode) {
    using Step = AtomicWriteFailure::Step;
    const std::filesystem::path file_name = path.filename();
    if (names_no_file(file_name))
        return std::unexpected(AtomicWriteFailure{Step::target, {}, IoError::not_a_file_name()});
    const std::filesystem::path dir = path.parent_path();

    // The temporary file is created no more open than the file it replaces, so its content is
    // never exposed while it is written.
    const std::optional<mode_t> old_mode = mode_of_existing(path);
    const mode_t create_mode = old_mode ? *old_mode : static_cast<mode_t>(new_file_mode & 0777);

    std::filesystem::path tmp;
    int fd = -1;
    IoError last_exists;
    for (int attempt = 0; attempt < names.attempts && fd < 0; ++attempt) {
        tmp = dir / names.name(attempt);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, create_mode);
        if (fd < 0) {
            if (errno != EEXIST)
                return std::unexpected(AtomicWriteFailure{Step::temporary, tmp, IoError::from_errno(errno)});
            last_exists = IoError::from_errno(errno);
        }
    }
    if (fd < 0) return std::unexpected(AtomicWriteFailure{Step::names_taken, {}, last_exists});

    const auto fail = [&](Step step, IoError error) -> std::expected<void, AtomicWriteFailure> {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return std::unexpected(AtomicWriteFailure{step, tmp, std::move(error)});
    };

    if (auto w = write_all(fd, bytes); !w) return fail(Step::temporary, w.error());
    // The creation mask may have narrowed the bits.
    if (old_mode) {
        if (auto m = restore_mode(fd, *old_mode); !m) return fail(Step::temporary, m.error());
    }
    if (::fsync(fd) != 0) return fail(Step::temporary, IoError::from_errno(errno));
    const int closed = ::close(fd);
    fd = -1;
    // A failed close can report a delayed write error (network file systems); EINTR leaves the
    // descriptor closed on Linux and the data already flushed.
    if (closed != 0 && errno != EINTR) return fail(Step::temporary, IoError::from_errno(errno));
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(Step::replace, IoError::from_errno(errno));

    // Make the rename itself durable; a directory that cannot be flushed does not fail the save.
    const std::filesystem::path dir_to_sync = dir.empty() ? std::filesystem::path(".") : dir;
    const int dir_fd = ::open(dir_to_sync.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        (void)::fsync(dir_fd);
        ::close(dir_fd);
    }
    return {};
}

std::expected<void, IoError> write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                                                   std::uint32_t new_file_mode) {
    const std::string file_name = path.filename().native();
    const long pid = static_cast<long>(::getpid());
    const TemporaryNames names{
        detail::kMaxNameAttempts,
        [&](int) { return detail::temporary_name(file_name, pid, g_attempt_counter.fetch_add(1)); }};
    auto written = write_file_atomically(path, bytes, names, new_file_mode);
    if (!written) return std::unexpected(std::move(written.error().error));
    return {};
}

}  // namespace qv::io
