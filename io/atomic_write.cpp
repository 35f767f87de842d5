#include "io/atomic_write.hpp"

#include "io/utf8.hpp"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <ctime>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::io {
namespace {

// Shared by every save of the process so that concurrent saves never pick the same name; the
// process id in the name separates processes, the exclusive creation catches the rest.
std::atomic<std::uint64_t> g_attempt_counter{0};

constexpr int kMaxLinkDepth = 40;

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

std::filesystem::path directory_of(const std::filesystem::path& target) {
    std::filesystem::path dir = target.parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}

std::size_t name_max_of(const std::filesystem::path& dir) {
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : kFileNameMax;
}

// A number as this writer prints it: decimal digits, no sign, no leading zero, fitting `T`.
template <class T>
std::optional<T> printed_number(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// What the name of one of this writer's temporaries tells: the file name of its target (as far
// as the name keeps it) and the process that made it.
struct TemporaryOrigin {
    std::string_view target;
    long pid = 0;
};

// The settings file's temporaries, ".settings.json.tmp.{pid}.{attempt}".
constexpr std::string_view kSettingsTemporaryPrefix = ".settings.json.tmp.";

// The origin of a name of exactly one of the two patterns, ".{target}.{pid}-{counter}.tmp" and
// the settings file's; none for any other name.
std::optional<TemporaryOrigin> temporary_origin(std::string_view name) {
    if (name.starts_with(kSettingsTemporaryPrefix)) {
        const std::string_view rest = name.substr(kSettingsTemporaryPrefix.size());
        const std::size_t dot = rest.find('.');
        if (dot != std::string_view::npos && printed_number<unsigned>(rest.substr(dot + 1)))
            if (auto pid = printed_number<long>(rest.substr(0, dot)); pid && *pid > 0)
                return TemporaryOrigin{"settings.json", *pid};
    }
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(".tmp")) return std::nullopt;
    const std::string_view rest = name.substr(1, name.size() - 5);
    const std::size_t dash = rest.rfind('-');
    if (dash == std::string_view::npos || !printed_number<std::uint64_t>(rest.substr(dash + 1)))
        return std::nullopt;
    const std::size_t dot = rest.rfind('.', dash);
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const auto pid = printed_number<long>(rest.substr(dot + 1, dash - dot - 1));
    if (!pid || *pid <= 0) return std::nullopt;
    return TemporaryOrigin{rest.substr(0, dot), *pid};
}

bool ends_with_ascii_nocase(std::string_view text, std::string_view lower_suffix) {
    if (text.size() < lower_suffix.size()) return false;
    const std::string_view tail = text.substr(text.size() - lower_suffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
        if (c != lower_suffix[i]) return false;
    }
    return true;
}

// The files this program replaces through a temporary: projects and their recovery copies
// (.json, in any case as the user named them), settings.json, SVG drawings, DOCX reports and the
// font atlas cache.
bool written_by_this_program(std::string_view target) {
    return target.size() > 4 &&
           (ends_with_ascii_nocase(target, ".json") || ends_with_ascii_nocase(target, ".svg") ||
            ends_with_ascii_nocase(target, ".docx") || target == "font-atlas.bin");
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary at `path`, which was `seen` there, if its lock can be taken: a writer
// holds it for the temporary's whole life, here or on another machine sharing the directory. The
// lock is taken on the opened file, and the name must still lead to that file when it is removed.
bool remove_if_unlocked(const std::filesystem::path& path, const struct stat& seen) {
    // Read-only first; NFS maps an exclusive flock onto a write lock, which needs a descriptor
    // open for writing (EBADF otherwise), and a file of mode 0200 opens for writing only.
    for (const int access : {O_RDONLY, O_WRONLY}) {
        const int fd = ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == EACCES) continue;
            return false;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !same_file(opened, seen)) {
            ::close(fd);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EBADF) continue;
            return false;
        }
        struct stat now {};
        const bool removed =
            ::lstat(path.c_str(), &now) == 0 && same_file(now, opened) && ::unlink(path.c_str()) == 0;
        ::close(fd);
        return removed;
    }
    return false;
}

double seconds_since(const timespec& then) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec - then.tv_sec) +
           1e-9 * static_cast<double>(now.tv_nsec - then.tv_nsec);
}

}  // namespace

namespace detail {

std::string temporary_name(std::string_view file_name, long pid, std::uint64_t counter,
                           std::size_t name_max) {
    std::string suffix = ".";
    suffix += std::to_string(pid);
    suffix += "-";
    suffix += std::to_string(counter);
    suffix += ".tmp";
    std::string stem = utf8::lossy(file_name);
    const std::size_t room = name_max > suffix.size() + 2 ? name_max - suffix.size() - 1 : 1;
    if (stem.size() > room) {
        // The extension stays when there is room for it, so that the name still tells what kind of
        // file is being written; the cut falls on a character boundary, so the name stays valid
        // text.
        std::string extension;
        const std::size_t dot = stem.rfind('.');
        if (dot != std::string::npos && dot > 0 && stem.size() - dot + 1 < room) extension = stem.substr(dot);
        std::size_t cut = room - extension.size();
        while (cut > 1 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
        stem += extension;
    }
    return "." + stem + suffix;
}

std::uint64_t peek_attempt_counter() { return g_attempt_counter.load(); }

}  // namespace detail

bool process_may_run(long pid) {
    if (pid <= 0) return true;
    if (pid > INT_MAX) return false;
    if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
    return errno != ESRCH;
}

int remove_stale_temporaries(const std::filesystem::path& dir, double min_age_s) {
    std::error_code error;
    std::filesystem::directory_iterator entries(dir, error);
    if (error) return 0;
    const long own = static_cast<long>(::getpid());
    const uid_t user = ::geteuid();
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().native();
        const std::optional<TemporaryOrigin> origin = temporary_origin(name);
        // This process's own are left alone: on NFS its locks do not shut out its own other
        // descriptors, and closing one would let go of a live writer's lock.
        if (!origin || origin->pid == own || !written_by_this_program(origin->target)) continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != user)
            continue;
        // A writer creates its temporary before it can lock it: a young one may be unlocked yet.
        if (seconds_since(info.st_mtim) < min_age_s || process_may_run(origin->pid)) continue;
        if (remove_if_unlocked(entry.path(), info)) ++removed;
    }
    return removed;
}

std::expected<std::filesystem::path, IoError> link_target(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(current, error);
        if (error) return std::unexpected(IoError::from_errno(error.value()));
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return std::unexpected(IoError::from_errno(ELOOP));
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)),
      active_(std::exchange(other.active_, false)),
      replaces_existing_(other.replaces_existing_),
      restore_mode_(other.restore_mode_),
      calls_(other.calls_) {}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
    if (this != &other) {
        abandon();
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        fd_ = std::exchange(other.fd_, -1);
        active_ = std::exchange(other.active_, false);
        replaces_existing_ = other.replaces_existing_;
        restore_mode_ = other.restore_mode_;
        calls_ = other.calls_;
    }
    return *this;
}

std::expected<AtomicFile, AtomicWriteFailure> AtomicFile::create(const std::filesystem::path& path,
                                                                 const AtomicWriteOptions& options) {
    const auto target = link_target(path);
    const std::filesystem::path file_name = target ? target->filename() : path.filename();
    const long pid = static_cast<long>(::getpid());
    const std::size_t name_max = target ? name_max_of(directory_of(*target)) : kFileNameMax;
    const TemporaryNames names{detail::kMaxNameAttempts, [&](int) {
                                   return detail::temporary_name(file_name.native(), pid,
                                                                 g_attempt_counter.fetch_add(1), name_max);
                               }};
    return create(path, names, options);
}

std::expected<AtomicFile, AtomicWriteFailure> AtomicFile::create(const std::filesystem::path& path,
                                                                 const TemporaryNames& names,
                                                                 const AtomicWriteOptions& options) {
    using Step = AtomicWriteFailure::Step;
    if (names_no_file(path.filename()))
        return std::unexpected(AtomicWriteFailure{Step::target, {}, IoError::not_a_file_name()});
    auto target = link_target(path);
    if (!target) return std::unexpected(AtomicWriteFailure{Step::target, {}, std::move(target.error())});
    if (names_no_file(target->filename()))
        return std::unexpected(AtomicWriteFailure{Step::target, {}, IoError::not_a_file_name()});

    AtomicFile file;
    file.target_ = std::move(*target);
    file.calls_ = options.calls;
    struct stat old_file {};
    if (::lstat(file.target_.c_str(), &old_file) == 0) {
        // A rename would put a regular file in the place of a pipe or a device: refused.
        if (S_ISDIR(old_file.st_mode))
            return std::unexpected(AtomicWriteFailure{Step::target, {}, IoError::from_errno(EISDIR)});
        if (!S_ISREG(old_file.st_mode))
            return std::unexpected(
                AtomicWriteFailure{Step::target, {}, IoError::not_a_regular_file(old_file.st_mode & S_IFMT)});
        file.replaces_existing_ = true;
        file.restore_mode_ = old_file.st_mode & 0777;
    }
    const std::filesystem::path dir = directory_of(file.target_);
    remove_stale_temporaries(dir);

    // The temporary file is created no more open than the file it replaces, so its content is
    // never exposed while it is written.
    const mode_t create_mode = file.restore_mode_ ? static_cast<mode_t>(*file.restore_mode_)
                                                  : static_cast<mode_t>(options.new_file_mode & 0777);
    const std::filesystem::path parent = file.target_.parent_path();
    IoError last_exists;
    for (int attempt = 0; attempt < names.attempts && file.fd_ < 0; ++attempt) {
        file.temporary_ = parent / names.name(attempt);
        file.fd_ = ::open(file.temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, create_mode);
        if (file.fd_ < 0) {
            if (errno != EEXIST)
                return std::unexpected(
                    AtomicWriteFailure{Step::temporary, file.temporary_, IoError::from_errno(errno)});
            last_exists = IoError::from_errno(errno);
        } else if (::flock(file.fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // Someone else holds the lock of the file just made: it is left, the next name taken.
            ::unlink(file.temporary_.c_str());
            ::close(file.fd_);
            file.fd_ = -1;
            last_exists = IoError::from_errno(EEXIST);
        }
        // A file system without locks keeps the temporary unlocked; the age rule of the removal
        // of stale temporaries still spares it.
    }
    if (file.fd_ < 0) return std::unexpected(AtomicWriteFailure{Step::names_taken, {}, last_exists});
    file.active_ = true;
    return file;
}

std::expected<void, AtomicWriteFailure> AtomicFile::fail(AtomicWriteFailure::Step step, IoError error) {
    std::filesystem::path temporary = temporary_;
    abandon();
    return std::unexpected(AtomicWriteFailure{step, std::move(temporary), std::move(error)});
}

void AtomicFile::abandon() {
    // Removed while still open, so while still locked.
    if (active_) ::unlink(temporary_.c_str());
    active_ = false;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::expected<void, AtomicWriteFailure> AtomicFile::write(std::string_view bytes) {
    using Step = AtomicWriteFailure::Step;
    if (!active_ || fd_ < 0)
        return std::unexpected(AtomicWriteFailure{Step::temporary, temporary_, IoError::from_errno(EBADF)});
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = calls_ && calls_->write ? calls_->write(fd_, p, left) : ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Step::temporary, IoError::from_errno(errno));
        }
        if (n == 0) return fail(Step::temporary, IoError::write_zero());
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return {};
}

std::expected<FileStamp, AtomicWriteFailure> AtomicFile::commit() {
    using Step = AtomicWriteFailure::Step;
    const auto failed = [&](Step step, IoError error) -> std::expected<FileStamp, AtomicWriteFailure> {
        return std::unexpected(fail(step, std::move(error)).error());
    };
    if (!active_ || fd_ < 0) return failed(Step::temporary, IoError::from_errno(EBADF));
    // The creation mask may have narrowed the bits.
    if (restore_mode_) {
        if (auto m = restore_mode(fd_, static_cast<mode_t>(*restore_mode_)); !m)
            return failed(Step::temporary, m.error());
    }
    const int synced = calls_ && calls_->sync ? calls_->sync(fd_) : ::fsync(fd_);
    if (synced != 0) return failed(Step::temporary, IoError::from_errno(errno));
    struct stat written {};
    if (::fstat(fd_, &written) != 0) return failed(Step::temporary, IoError::from_errno(errno));
    // The temporary stays open, and so locked, until it has replaced the target. Its data is on
    // the device already (a network file system reports its delayed write errors to the flush
    // above), so the close has nothing left to report.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return failed(Step::replace, IoError::from_errno(errno));
    active_ = false;
    ::close(fd_);
    fd_ = -1;

    // Make the rename itself durable; a directory that cannot be flushed does not fail the save.
    const int dir_fd = ::open(directory_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        (void)::fsync(dir_fd);
        ::close(dir_fd);
    }
    return stamp_of(written);
}

std::expected<FileStamp, AtomicWriteFailure> write_file_atomically(const std::filesystem::path& path,
                                                                   std::string_view bytes,
                                                                   const TemporaryNames& names,
                                                                   const AtomicWriteOptions& options) {
    auto file = AtomicFile::create(path, names, options);
    if (!file) return std::unexpected(std::move(file.error()));
    if (auto written = file->write(bytes); !written) return std::unexpected(std::move(written.error()));
    return file->commit();
}

std::expected<FileStamp, IoError> write_file_atomically(const std::filesystem::path& path,
                                                        std::string_view bytes,
                                                        const AtomicWriteOptions& options) {
    auto file = AtomicFile::create(path, options);
    if (!file) return std::unexpected(std::move(file.error().error));
    if (auto written = file->write(bytes); !written) return std::unexpected(std::move(written.error().error));
    auto committed = file->commit();
    if (!committed) return std::unexpected(std::move(committed.error().error));
    return *committed;
}

std::expected<FileStamp, IoError> write_file_atomically(const std::filesystem::path& path,
                                                        std::string_view bytes, std::uint32_t new_file_mode) {
    return write_file_atomically(path, bytes, AtomicWriteOptions{new_file_mode, nullptr});
}

}  // namespace qv::io
