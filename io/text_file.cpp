#include "io/text_file.hpp"

#include "io/utf8.hpp"

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::io {
namespace {

// The mapping of a large file is a multiple of this, with room for some growth.
constexpr std::size_t kMappingStep = std::size_t{2} << 20;
// Files from this size on get memory of their own.
constexpr std::size_t kLargeFile = std::size_t{4} << 20;

struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

// Appends the rest of the file to `bytes`, which may hold at most `limit` bytes.
std::expected<void, IoError> append_rest(int fd, std::string& bytes, std::uint64_t limit) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(IoError::from_errno(errno));
        }
        if (n == 0) return {};
        if (bytes.size() + static_cast<std::size_t>(n) > limit)
            return std::unexpected(IoError::too_large(limit));
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<IoError> refusal(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return IoError::from_errno(EISDIR);
    if (!S_ISREG(info.st_mode)) return IoError::not_a_regular_file(info.st_mode & S_IFMT);
    if (static_cast<std::uint64_t>(info.st_size) > kMaxTextFileSize)
        return IoError::too_large(kMaxTextFileSize);
    return std::nullopt;
}

// A regular file opened for reading, with its information. The type is looked at before the
// file is opened (opening a named pipe waits for a writer, opening a device may act on it) and
// again on the opened file, which may have been swapped in between.
std::expected<int, IoError> open_regular(const std::filesystem::path& path, struct stat& info) {
    if (::stat(path.c_str(), &info) != 0) return std::unexpected(IoError::from_errno(errno));
    if (auto refused = refusal(info)) return std::unexpected(std::move(*refused));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(IoError::from_errno(errno));
    std::optional<IoError> refused;
    if (::fstat(fd, &info) != 0)
        refused = IoError::from_errno(errno);
    else
        refused = refusal(info);
    if (refused) {
        ::close(fd);
        return std::unexpected(std::move(*refused));
    }
    return fd;
}

// An anonymous mapping of `capacity` bytes; null when the system refuses it.
char* map_text(std::size_t capacity) {
    void* p = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<char*>(p);
}

}  // namespace

FileText::FileText(FileText&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      text_(std::move(other.text_)) {}

FileText& FileText::operator=(FileText&& other) noexcept {
    if (this != &other) {
        release();
        mapped_ = std::exchange(other.mapped_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        text_ = std::move(other.text_);
    }
    return *this;
}

void FileText::release() {
    if (mapped_) ::munmap(mapped_, capacity_);
    mapped_ = nullptr;
    size_ = 0;
    capacity_ = 0;
    std::string().swap(text_);
}

std::expected<FileText, IoError> read_file_text(const std::filesystem::path& path, FileStamp* stamp) {
    struct stat st {};
    const auto opened = open_regular(path, st);
    if (!opened) return std::unexpected(opened.error());
    const int fd = *opened;
    Closer closer{fd};
    if (stamp) *stamp = stamp_of(st);
    FileText out;
    const auto expected_size = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    if (expected_size >= kLargeFile) {
        // Room for the size found and some growth; a file that grew further goes on in a string.
        const std::size_t capacity = (expected_size / kMappingStep + 1) * kMappingStep;
        if (char* p = map_text(capacity)) {
            out.mapped_ = p;
            out.capacity_ = capacity;
            while (out.size_ < capacity) {
                const ssize_t n = ::read(fd, p + out.size_, capacity - out.size_);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    return std::unexpected(IoError::from_errno(errno));
                }
                if (n == 0) break;
                out.size_ += static_cast<std::size_t>(n);
            }
            if (out.size_ == capacity) {
                std::string bytes(p, out.size_);
                out.release();
                out.text_ = std::move(bytes);
                if (auto rest = append_rest(fd, out.text_, kMaxTextFileSize); !rest)
                    return std::unexpected(rest.error());
            }
        }
    }
    if (!out.mapped_ && out.text_.empty()) {
        if (expected_size > 0) out.text_.reserve(expected_size);
        if (auto rest = append_rest(fd, out.text_, kMaxTextFileSize); !rest)
            return std::unexpected(rest.error());
    }
    if (!utf8::is_valid(out.view())) return std::unexpected(IoError::invalid_utf8());
    return out;
}

std::expected<std::string, IoError> read_text_file(const std::filesystem::path& path, FileStamp* stamp) {
    struct stat st {};
    const auto opened = open_regular(path, st);
    if (!opened) return std::unexpected(opened.error());
    const int fd = *opened;
    Closer closer{fd};
    if (stamp) *stamp = stamp_of(st);
    std::string bytes;
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    if (auto rest = append_rest(fd, bytes, kMaxTextFileSize); !rest) return std::unexpected(rest.error());
    if (!utf8::is_valid(bytes)) return std::unexpected(IoError::invalid_utf8());
    return bytes;
}

}  // namespace qv::io
