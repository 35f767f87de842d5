#include "io/file_lock.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::io {
namespace file_lock_test {

using qv::testing::TempDir;

// While another process holds the lock, taking it waits out the timeout and fails, so that a
// stuck holder cannot hang the caller; once the holder lets go it is taken at once. The lock
// file is made private and stays.
TEST(FileLockTest, AHeldLockIsWaitedForAtMostTheTimeout) {
    TempDir dir;
    const auto path = dir / "settings.json.lock";
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        auto lock = FileLock::acquire(path);
        if (!lock) ::_exit(3);
        (void)!::write(ready[1], "x", 1);
        char byte = 0;
        (void)!::read(done[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);

    const auto start = std::chrono::steady_clock::now();
    const auto refused = FileLock::acquire(path, 0.2);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, std::errc::resource_unavailable_try_again);
    EXPECT_GE(waited, 0.2);

    ASSERT_EQ(::write(done[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(FileLock::acquire(path, 0.0));
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"settings.json.lock"}));
}

// A lock path that is a symbolic link or a directory is refused, and nothing is created.
TEST(FileLockTest, OnlyARegularFileIsALockFile) {
    TempDir dir;
    std::filesystem::create_symlink("elsewhere", dir / "link.lock");
    std::filesystem::create_directory(dir / "folder.lock");
    EXPECT_EQ(FileLock::acquire(dir / "link.lock").error().code, std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(FileLock::acquire(dir / "folder.lock").error().code, std::errc::is_a_directory);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"link.lock", "folder.lock"}));
}

}  // namespace file_lock_test
}  // namespace qv::io
