#include "io/atomic_write.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::io {
namespace atomic_write_test {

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

// A process id that surely runs no process: a child that has ended and been reaped.
long ended_process_id() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

// Sets a file's modification time `seconds` into the past (a link's own, not its target's).
void age(const std::filesystem::path& path, long seconds) {
    timespec times[2]{};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

bool is_link(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Saving through a link writes the file it names; the link stays a link. A dangling link gets
// its target created; a chain of links is followed to its end.
TEST(AtomicWriteTest, SavingThroughALinkWritesItsTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    write_file(dir / "real" / "hall.json", "old");
    ASSERT_EQ(::chmod((dir / "real" / "hall.json").c_str(), 0640), 0);
    std::filesystem::create_symlink("real/hall.json", dir / "link.json");
    std::filesystem::create_symlink("link.json", dir / "chain.json");
    std::filesystem::create_symlink(dir / "real" / "new.json", dir / "dangling.json");
    struct Case {
        const char* link;
        std::filesystem::path target;
    };
    const Case cases[] = {
        {"link.json", dir / "real" / "hall.json"},
        {"chain.json", dir / "real" / "hall.json"},
        {"dangling.json", dir / "real" / "new.json"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("via ") + c.link;
        const auto stamp = write_file_atomically(dir / c.link, text);
        ASSERT_TRUE(stamp) << c.link << ": " << stamp.error().message;
        EXPECT_TRUE(is_link(dir / c.link)) << c.link;
        EXPECT_EQ(read_file(c.target), text) << c.link;
        EXPECT_EQ(*stamp, stamp_at(dir / c.link).value()) << c.link;
    }
    EXPECT_EQ(mode_of(dir / "real" / "hall.json"), 0640u);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"real", "link.json", "chain.json", "dangling.json"}));
    std::set<std::string> real;
    for (const auto& e : std::filesystem::directory_iterator(dir / "real")) real.insert(e.path().filename());
    EXPECT_EQ(real, (std::set<std::string>{"hall.json", "new.json"}));

    // A loop of links is an error, and nothing is written.
    std::filesystem::create_symlink("loop-b", dir / "loop-a");
    std::filesystem::create_symlink("loop-a", dir / "loop-b");
    const auto loop = write_file_atomically(dir / "loop-a", "x");
    ASSERT_FALSE(loop);
    EXPECT_EQ(loop.error().code, std::errc::too_many_symbolic_link_levels);
}

// Only a regular file is replaced: a named pipe, a device or a directory at the path (or at the
// end of its link) stays what it is, and no temporary file is made.
TEST(AtomicWriteTest, SpecialFilesAreNeverReplaced) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/full", dir / "full.svg");
    std::filesystem::create_directory(dir / "folder.json");
    struct Case {
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"pipe.json", "not a regular file (a named pipe)"},
        {"full.svg", "not a regular file (a device)"},
        {"folder.json", "Is a directory"},
    };
    for (const Case& c : cases) {
        const auto r = write_file_atomically(dir / c.name, "new");
        ASSERT_FALSE(r) << c.name;
        EXPECT_EQ(r.error().message, c.error);
    }
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "pipe.json").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(is_link(dir / "full.svg"));
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"pipe.json", "full.svg", "folder.json"}));
}

// Names of 243 to 255 bytes, which the target's file system still takes, are saved: the
// temporary name is shortened to fit the limit (never the target's name), at a character
// boundary, keeping the target's extension where there is room for it.
TEST(AtomicWriteTest, LongNamesAreSavedWithAShortenedTemporaryName) {
    TempDir dir;
    const std::string two_byte = "\xC5\x81";  // Ł
    const std::string names[] = {
        std::string(238, 'h') + ".json",
        std::string(250, 'h') + ".json",
        std::string(120, 'a') +
            [&] {
                std::string s;
                for (int i = 0; i < 65; ++i) s += two_byte;
                return s;
            }() +
            ".json",
    };
    for (const std::string& name : names) {
        ASSERT_LE(name.size(), 255u);
        write_file(dir / name, "old");
        const auto r = write_file_atomically(dir / name, "new");
        ASSERT_TRUE(r) << name.size() << ": " << r.error().message;
        EXPECT_EQ(read_file(dir / name), "new");
        std::filesystem::remove(dir / name);
    }
    EXPECT_TRUE(dir.entries().empty());

    const struct {
        std::string file_name;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"hall.json", 255, ".hall.json.4242-0.tmp"},
        {std::string(250, 'h') + ".json", 255, "." + std::string(237, 'h') + ".json.4242-17.tmp"},
        {"ab" + two_byte + "cd.svg", 22, ".ab" + two_byte + "c.svg.4242-17.tmp"},
        {"ab" + two_byte + "cd.svg", 20, ".ab.svg.4242-17.tmp"},
        {"a" + std::string(20, 'x') + ".docx", 18, ".axxxx.4242-17.tmp"},
        {"ab" + two_byte + "cd", 18, ".ab" + two_byte + "c.4242-17.tmp"},
        {"ab" + two_byte + "cd", 16, ".ab.4242-17.tmp"},
    };
    for (const auto& c : cases) {
        const std::string name = detail::temporary_name(
            c.file_name, 4242, c.expected.find("-0.") != std::string::npos ? 0 : 17, c.limit);
        EXPECT_EQ(name, c.expected);
        EXPECT_LE(name.size(), c.limit);
    }
}

// The writer's calls replaced by a full disk or a failing flush: the old file stays byte for
// byte, no temporary is left, and the error is the system's.
TEST(AtomicWriteTest, AFullDiskOrAFailingFlushLeavesTheOldFile) {
    TempDir dir;
    const auto target = dir / "drawing.svg";
    write_file(target, "old drawing");
    std::size_t taken = 0;
    const WriteCalls full_disk{[&](int fd, const char* bytes, std::size_t size) -> ssize_t {
                                   if (taken >= 100) {
                                       errno = ENOSPC;
                                       return -1;
                                   }
                                   const std::size_t n = std::min<std::size_t>(size, 100 - taken);
                                   taken += n;
                                   return ::write(fd, bytes, n);
                               },
                               {}};
    const WriteCalls failing_flush{{}, [](int) {
                                       errno = EIO;
                                       return -1;
                                   }};
    struct Case {
        const WriteCalls* calls;
        const char* error;
    };
    const Case cases[] = {{&full_disk, "No space left on device"}, {&failing_flush, "Input/output error"}};
    for (const Case& c : cases) {
        const auto r =
            write_file_atomically(target, std::string(5000, 'x'), AtomicWriteOptions{0666, c.calls});
        ASSERT_FALSE(r) << c.error;
        EXPECT_EQ(r.error().message, c.error);
        EXPECT_EQ(read_file(target), "old drawing");
        EXPECT_EQ(dir.entries(), (std::set<std::string>{"drawing.svg"}));
    }
}

// A replacement in progress can be given up: the target is untouched and the temporary gone,
// also when the file is dropped without a word; a commit returns the new file's stamp.
TEST(AtomicWriteTest, AnAbandonedReplacementLeavesTheTarget) {
    TempDir dir;
    const auto target = dir / "report.docx";
    write_file(target, "old report");
    {
        auto file = AtomicFile::create(target);
        ASSERT_TRUE(file);
        EXPECT_TRUE(file->replaces_existing());
        ASSERT_TRUE(file->write("half of"));
        EXPECT_TRUE(std::filesystem::exists(file->temporary()));
        file->abandon();
        EXPECT_FALSE(std::filesystem::exists(file->temporary()));
    }
    {
        auto file = AtomicFile::create(target);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->write("dropped"));
    }
    EXPECT_EQ(read_file(target), "old report");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"report.docx"}));

    auto file = AtomicFile::create(dir / "new.docx");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->replaces_existing());
    ASSERT_TRUE(file->write("new "));
    ASSERT_TRUE(file->write("report"));
    const auto stamp = file->commit();
    ASSERT_TRUE(stamp);
    EXPECT_EQ(read_file(dir / "new.docx"), "new report");
    EXPECT_EQ(*stamp, stamp_at(dir / "new.docx").value());
    EXPECT_EQ(stamp->size, 10u);
}

// A save removes only the temporaries that are provably this program's and dead: of its own
// name patterns exactly, for a kind of file it writes, regular files unchanged for a minute, of an
// ended process and not locked. Look-alikes, live temporaries whose writer holds the lock (also
// under an ended process id, as another machine's on a shared folder) and everything else stay.
TEST(AtomicWriteTest, OnlyDeadTemporariesOfThisProgramAreRemoved) {
    TempDir dir;
    const std::string ended = std::to_string(ended_process_id());
    const std::string running = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());

    // A writer in another process whose temporary carries the ended id, left open and locked.
    const std::string live = ".live.json." + ended + "-0.tmp";
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        auto file = AtomicFile::create(dir / "live.json", TemporaryNames{1, [&](int) { return live; }});
        if (!file || !file->write("written while the save ran")) ::_exit(3);
        (void)!::write(ready[1], "x", 1);
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1) ::_exit(4);
        ::_exit(file->commit() ? 0 : 5);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    age(dir / live, 3600);

    enum class Entry { file, directory, link };
    struct Case {
        std::string name;
        bool removed;
        long age_s = 3600;
        Entry entry = Entry::file;
    };
    const std::vector<Case> cases = {
        {".p.json." + ended + "-0.tmp", true},
        {"." + std::string(200, 'p') + ".json." + ended + "-12.tmp", true, 120},
        {".settings.json.tmp." + ended + ".3", true},
        {".P.JSON." + ended + "-1.tmp", true},
        {".p.autosave.json." + ended + "-2.tmp", true},
        {".drawing.svg." + ended + "-3.tmp", true},
        {".report.docx." + ended + "-4.tmp", true},
        {".font-atlas.bin." + ended + "-5.tmp", true},
        {".hall 2 – a.b.json." + ended + "-6.tmp", true},
        // Recent: perhaps created and not yet locked.
        {".p.json." + ended + "-7.tmp", false, 5},
        {".p.json." + running + "-0.tmp", false},
        {".p.json." + own + "-0.tmp", false},
        // Not this program's names.
        {".." + ended + "-0.tmp", false},
        {".p.json." + ended + "-x.tmp", false},
        {".p.json.x" + ended + "-0.tmp", false},
        {".p.json.0" + ended + "-0.tmp", false},
        {".p.json.+" + ended + "-0.tmp", false},
        {".p.json." + ended + "-00.tmp", false},
        {".p.json." + ended + "-+1.tmp", false},
        {".p.json." + ended + "-1.tmp.tmp", false},
        {".." + ended + "-0.tmp", false},
        {"." + ended + "-0.tmp", false},
        {".p.json.tmp", false},
        {".settings.json.tmp." + ended, false},
        {".settings.json.tmp." + ended + ".3x", false},
        // Kinds of file this program never writes.
        {".budget." + ended + "-12.tmp", false},
        {".budget.1999-12.tmp", false},
        {".notes.txt." + ended + "-0.tmp", false},
        {".photo.png." + ended + "-0.tmp", false},
        {".other.json.tmp." + ended + ".3", false},
        // Not regular files.
        {".folder.json." + ended + "-0.tmp", false, 3600, Entry::directory},
        {".link.json." + ended + "-0.tmp", false, 3600, Entry::link},
    };
    write_file(dir / "victim.json", "linked");
    for (const Case& c : cases) {
        switch (c.entry) {
            case Entry::file: write_file(dir / c.name, "temporary"); break;
            case Entry::directory: std::filesystem::create_directory(dir / c.name); break;
            case Entry::link: std::filesystem::create_symlink("victim.json", dir / c.name); break;
        }
        age(dir / c.name, c.age_s);
    }
    ASSERT_TRUE(write_file_atomically(dir / "p.json", "saved"));
    for (const Case& c : cases)
        EXPECT_EQ(is_link(dir / c.name) || std::filesystem::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_EQ(read_file(dir / "victim.json"), "linked");

    // The live temporary stayed, and its writer's commit goes through.
    EXPECT_TRUE(std::filesystem::exists(dir / live));
    ASSERT_EQ(::write(go[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read_file(dir / "live.json"), "written while the save ran");
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);

    // What a save killed with SIGKILL left behind goes with the next save into the directory.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto file = AtomicFile::create(dir / "big.json");
        if (!file || !file->write(std::string(1 << 20, 'b'))) ::_exit(3);
        (void)!::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char signal_byte = 0;
    ASSERT_EQ(::read(ready[0], &signal_byte, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    std::set<std::string> stale;
    for (const auto& name : dir.entries())
        if (name.starts_with(".big.json." + std::to_string(child) + "-")) stale.insert(name);
    ASSERT_EQ(stale.size(), 1u);
    for (const auto& name : stale) age(dir / name, 3600);
    ASSERT_TRUE(write_file_atomically(dir / "p.json", "saved again"));
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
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

}  // namespace atomic_write_test
}  // namespace qv::io
