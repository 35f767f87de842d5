#include "io/text_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace qv::io {
namespace {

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

}  // namespace
}  // namespace qv::io
