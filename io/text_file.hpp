#pragma once
// Reading a whole text file.

#include "io/errors.hpp"
#include "io/file_stamp.hpp"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv::io {

// The largest text file read: a project of the largest models takes a few hundred MB.
inline constexpr std::uint64_t kMaxTextFileSize = std::uint64_t{2} << 30;

// The file's bytes, which must be UTF-8: the system's error on any failure (a directory gives
// EISDIR), IoError::invalid_utf8() for bytes that are not UTF-8. Only a regular file is read
// (a link is followed): anything else (a named pipe, a device, a socket) is refused with
// IoError::not_a_regular_file before it is opened for reading, so that nothing blocks or
// streams without end; a file over kMaxTextFileSize, or one growing past it while it is read, is
// refused with IoError::too_large. `stamp`, when given, receives the file's stamp as it was
// opened.
std::expected<std::string, IoError> read_text_file(const std::filesystem::path& path,
                                                   FileStamp* stamp = nullptr);

// The bytes of a text file held for reading once. A large regular file is read straight into a
// mapping of its own, which goes back to the system as soon as it is released; everything else is
// held in a string.
class FileText {
public:
    FileText() = default;
    FileText(FileText&& other) noexcept;
    FileText& operator=(FileText&& other) noexcept;
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    ~FileText() { release(); }

    std::string_view view() const {
        return mapped_ ? std::string_view(mapped_, size_) : std::string_view(text_);
    }
    // Frees the bytes; the view is then empty.
    void release();

private:
    friend std::expected<FileText, IoError> read_file_text(const std::filesystem::path& path,
                                                           FileStamp* stamp);
    char* mapped_ = nullptr;  // null: the bytes are in text_
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // of the mapping
    std::string text_;
};

// read_text_file's bytes, errors and stamp, held as a FileText.
std::expected<FileText, IoError> read_file_text(const std::filesystem::path& path,
                                                FileStamp* stamp = nullptr);

}  // namespace qv::io
