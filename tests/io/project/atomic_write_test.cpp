#include "io/atomic_write.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::io {
namespace {

using qv::testing::read_file;
using qv::testing::TempDir;
using qv::testing::write_file;

mode_t mode_of(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
}

mode_t current_umask() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

TEST(AtomicWriteTest, CreatesANewFileWithTheDefaultMode) {
    TempDir dir;
    const auto target = dir / "hall.json";
    ASSERT_TRUE(write_file_atomically(target, "{}\n"));
    EXPECT_EQ(read_file(target), "{}\n");
    EXPECT_EQ(mode_of(target), 0666 & ~current_umask());
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"hall.json"}));
}

TEST(AtomicWriteTest, ANewFileModeAppliesToNewFilesOnly) {
    // Without a creation mask the requested mode is what the file gets.
    const mode_t saved_mask = ::umask(0);
    TempDir dir;
    const auto fresh = dir / "copy.autosave.json";
    EXPECT_TRUE(write_file_atomically(fresh, "{}\n", 0600));
    EXPECT_TRUE(write_file_atomically(dir / "default.json", "{}\n"));
    const auto replaced = dir / "shared.json";
    write_file(replaced, "old");
    ASSERT_EQ(::chmod(replaced.c_str(), 0644), 0);
    EXPECT_TRUE(write_file_atomically(replaced, "new", 0600));
    ::umask(saved_mask);
    EXPECT_EQ(mode_of(fresh), 0600u);
    EXPECT_EQ(mode_of(dir / "default.json"), 0666u);
    EXPECT_EQ(mode_of(replaced), 0644u);
}

TEST(AtomicWriteTest, ReplacingKeepsTheModeOfTheReplacedFile) {
    for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0644}, mode_t{0604}, mode_t{0400}, mode_t{0666}}) {
        TempDir dir;
        const auto target = dir / "private.json";
        write_file(target, "old content that is longer than the new one");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(write_file_atomically(target, "new"));
        EXPECT_EQ(read_file(target), "new");
        EXPECT_EQ(mode_of(target), mode) << std::oct << mode;
        EXPECT_EQ(dir.entries(), (std::set<std::string>{"private.json"}));
    }
}

TEST(AtomicWriteTest, PathsWithoutAFileNameAreRefused) {
    TempDir dir;
    for (const std::filesystem::path& p : {std::filesystem::path(""), std::filesystem::path("/"),
                                           dir.path() / "..", dir.path() / ".", dir.path() / "sub/"}) {
        const auto r = write_file_atomically(p, "x");
        ASSERT_FALSE(r) << p;
        EXPECT_EQ(r.error().message, "path does not name a file");
    }
    EXPECT_TRUE(dir.entries().empty());
}

TEST(AtomicWriteTest, MissingDirectoryFailsAndLeavesNothing) {
    TempDir dir;
    const auto r = write_file_atomically(dir / "missing/hall.json", "x");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().code, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(dir.entries().empty());
}

TEST(AtomicWriteTest, UnwritableDirectoryFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    TempDir dir;
    const auto target = dir / "hall.json";
    write_file(target, "old");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
    const auto r = write_file_atomically(target, "new");
    ::chmod(dir.path().c_str(), 0700);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().code, std::errc::permission_denied);
    EXPECT_EQ(read_file(target), "old");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"hall.json"}));
}

TEST(AtomicWriteTest, TakenTemporaryNamesAreSkippedNotOverwritten) {
    TempDir dir;
    const auto target = dir / "hall.json";
    const auto stale = dir / detail::temporary_name("hall.json", ::getpid(), detail::peek_attempt_counter());
    write_file(stale, "stale");
    ASSERT_TRUE(write_file_atomically(target, "fresh"));
    EXPECT_EQ(read_file(stale), "stale");
    EXPECT_EQ(read_file(target), "fresh");
    EXPECT_EQ(dir.entries().size(), 2u);
}

TEST(AtomicWriteTest, SixtyFourTakenNamesInARowFail) {
    TempDir dir;
    const auto target = dir / "hall.json";
    write_file(target, "old");
    const std::uint64_t first = detail::peek_attempt_counter();
    for (int i = 0; i < detail::kMaxNameAttempts; ++i)
        write_file(dir / detail::temporary_name("hall.json", ::getpid(), first + i), "stale");
    const auto r = write_file_atomically(target, "new");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().code, std::errc::file_exists);
    EXPECT_EQ(read_file(target), "old");
    EXPECT_EQ(dir.entries().size(), 1u + detail::kMaxNameAttempts);
    // The counter moved on: the next save finds a free name at once.
    EXPECT_TRUE(write_file_atomically(target, "new"));
    EXPECT_EQ(read_file(target), "new");
}

TEST(AtomicWriteTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const auto target = dir / "hall.json";
    write_file(target, "old");
    // A file-size limit makes the write fail part-way (EFBIG once the signal is ignored).
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto r = write_file_atomically(target, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().code, std::errc::file_too_large);
    EXPECT_EQ(read_file(target), "old");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"hall.json"}));
}

TEST(AtomicWriteTest, AFailedRenameLeavesNoTemporary) {
    TempDir dir;
    const auto target = dir / "taken";
    std::filesystem::create_directory(target);
    write_file(target / "inside", "x");
    const auto r = write_file_atomically(target, "new");
    ASSERT_FALSE(r);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"taken"}));
    EXPECT_EQ(read_file(target / "inside"), "x");
}

TEST(AtomicWriteTest, ARelativePathWithoutDirectoryWritesIntoTheWorkingDirectory) {
    TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const auto r = write_file_atomically("plain.json", "text");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(r);
    EXPECT_EQ(read_file(dir / "plain.json"), "text");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"plain.json"}));
}

// A reader never sees a partial file: while a child process saves two large contents in turn,
// every read finds one of them whole, and killing the child mid-save leaves one of them whole.
TEST(AtomicWriteTest, ReadersAndKillsNeverSeeATruncatedFile) {
    TempDir dir;
    const auto target = dir / "big.json";
    const std::string a(1 << 17, 'a');
    const std::string b(1 << 17, 'b');
    ASSERT_TRUE(write_file_atomically(target, a));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0;; ++i)
            if (!write_file_atomically(target, i % 2 ? a : b)) ::_exit(3);
    }
    for (int i = 0; i < 50; ++i) {
        const std::string seen = read_file(target);
        ASSERT_TRUE(seen == a || seen == b) << "read " << i << " saw " << seen.size() << " bytes";
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    const std::string last = read_file(target);
    EXPECT_TRUE(last == a || last == b);
}

}  // namespace
}  // namespace qv::io
