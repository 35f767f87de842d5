#include "io/text_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qv::io {
namespace text_file_test {

using qv::testing::TempDir;
using qv::testing::write_file;

// Text of `size` bytes: lines with a two-byte character, so the UTF-8 check has work everywhere.
std::string text_of(std::size_t size) {
    std::string out;
    out.reserve(size);
    while (out.size() < size) out += out.size() % 97 == 0 ? "\xC3\xA9" : "ab\n";
    out.resize(size);
    if (size > 0 && static_cast<unsigned char>(out.back()) == 0xC3) out.back() = 'x';
    return out;
}

// Small files, the size where files get memory of their own, sizes around large-page multiples.
TEST(FileTextTest, HoldsTheBytesAndErrorsOfReadTextFile) {
    constexpr std::size_t mib = std::size_t{1} << 20;
    TempDir dir("file-text");
    const std::size_t sizes[] = {0, 1, 4 * mib - 1, 4 * mib, 6 * mib - 1, 6 * mib, 6 * mib + 1};
    for (std::size_t size : sizes) {
        const auto path = dir / "f.txt";
        const std::string bytes = text_of(size);
        write_file(path, bytes);
        auto held = read_file_text(path);
        ASSERT_TRUE(held) << size;
        EXPECT_TRUE(held->view() == bytes) << size;
        EXPECT_EQ(read_text_file(path).value(), bytes) << size;

        // A byte that is not UTF-8 at the very end is found in either form.
        std::string broken = bytes + "\xFF";
        write_file(path, broken);
        auto refused = read_file_text(path);
        ASSERT_FALSE(refused) << size;
        EXPECT_EQ(refused.error(), IoError::invalid_utf8());
    }
    for (const auto& path : {dir.path(), dir / "missing.txt"}) {
        auto held = read_file_text(path);
        ASSERT_FALSE(held);
        EXPECT_EQ(held.error(), read_text_file(path).error());
    }
}

// Anything but a regular file is refused before it is read: a named pipe without a writer would
// block, a device like /dev/zero would stream without end. A file over 2 GiB is refused by its
// size, before any byte is read (the sparse file takes no room).
TEST(FileTextTest, SpecialAndOversizedFilesAreRefusedAtOnce) {
    TempDir dir("file-text");
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = (dir / "socket.json").string();
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const auto big = dir / "big.json";
    {
        const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, (off_t{2} << 30) + 1), 0);
        ::close(fd);
    }
    struct Case {
        std::filesystem::path path;
        const char* error;
    };
    const Case cases[] = {
        {dir / "pipe.json", "not a regular file (a named pipe)"},
        {"/dev/zero", "not a regular file (a device)"},
        {dir / "zero.json", "not a regular file (a device)"},
        {dir / "socket.json", "not a regular file (a socket)"},
        {big, "the file is larger than 2 GiB"},
        {dir.path(), "Is a directory"},
    };
    for (const Case& c : cases) {
        const auto text = read_text_file(c.path);
        ASSERT_FALSE(text) << c.path;
        EXPECT_EQ(text.error().message, c.error) << c.path;
        const auto held = read_file_text(c.path);
        ASSERT_FALSE(held) << c.path;
        EXPECT_EQ(held.error(), text.error()) << c.path;
    }
    ::close(sock);
}

TEST(FileTextTest, TheStampIsThatOfTheFileRead) {
    TempDir dir("file-text");
    write_file(dir / "a.json", "{}");
    FileStamp stamp;
    ASSERT_TRUE(read_text_file(dir / "a.json", &stamp));
    EXPECT_TRUE(stamp.exists);
    EXPECT_EQ(stamp.size, 2u);
    EXPECT_EQ(stamp, stamp_at(dir / "a.json").value());
    FileStamp held_stamp;
    ASSERT_TRUE(read_file_text(dir / "a.json", &held_stamp));
    EXPECT_EQ(held_stamp, stamp);
    EXPECT_FALSE(stamp_at(dir / "missing.json").value().exists);
}

TEST(FileTextTest, MovesAndReleases) {
    TempDir dir("file-text");
    for (std::size_t size : {std::size_t{10}, std::size_t{5} << 20}) {
        const std::string bytes = text_of(size);
        write_file(dir / "f.txt", bytes);
        FileText a = std::move(read_file_text(dir / "f.txt").value());
        FileText b = std::move(a);
        EXPECT_TRUE(a.view().empty());
        EXPECT_TRUE(b.view() == bytes);
        FileText c;
        c = std::move(b);
        EXPECT_TRUE(c.view() == bytes);
        c.release();
        EXPECT_TRUE(c.view().empty());
        c.release();
    }
}

}  // namespace text_file_test
}  // namespace qv::io
