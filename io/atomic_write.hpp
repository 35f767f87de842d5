#pragma once
// Replacing a file atomically: at every moment the path holds either the complete old file or
// the complete new one, also when the process is killed during the write.

#include "io/errors.hpp"
#include "io/file_stamp.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace qv::io {

// The longest file name, in bytes, that the usual file systems take (NAME_MAX).
inline constexpr std::size_t kFileNameMax = 255;

// The calls that move a temporary file's bytes to the device; tests put a full disk or a failing
// flush in their place. Empty members use the system's write(2) and fsync(2).
struct WriteCalls {
    std::function<ssize_t(int fd, const char* bytes, std::size_t size)> write;
    std::function<int(int fd)> sync;
};

struct AtomicWriteOptions {
    // The permission bits of a new target, less the creation mask; a replaced file keeps its own.
    std::uint32_t new_file_mode = 0666;
    const WriteCalls* calls = nullptr;  // none: the system's calls
};

// The temporary names a write tries in turn, for files that have their own naming.
struct TemporaryNames {
    int attempts = 0;
    std::function<std::string(int attempt)> name;  // the file name of attempt 0, 1, ...
};

// Where an atomic write failed, for callers that word their own messages.
struct AtomicWriteFailure {
    enum class Step : std::uint8_t {
        target,       // the path names no file, or names something other than a regular file
        names_taken,  // every temporary name tried exists
        temporary,    // creating, writing, flushing or closing the temporary file
        replace,      // renaming the temporary file over the target
    };
    Step step = Step::temporary;
    std::filesystem::path temporary;  // the temporary file of the failing step, if any
    IoError error;
};

// One replacement in progress: a temporary file beside the target that takes the new bytes and
// then either replaces the target in one rename (commit) or is removed (abandon, also by the
// destructor), leaving the target as it was.
//
// The target is the file the path names after its symbolic links are followed, so that saving
// through a link writes the linked file and the link stays. A target that exists must be a
// regular file: a directory gives the system's EISDIR, anything else (a named pipe, a device, a
// socket) IoError::not_a_regular_file; nothing is created then.
//
// The temporary file is locked (flock, exclusive) from its creation until it has replaced the
// target or is removed, so that a live temporary is told from a dead one, also by another machine
// sharing the directory. Before it is created, dead temporaries of this writer's own patterns in
// the directory (a save killed half-way) are removed (see remove_stale_temporaries).
class AtomicFile {
public:
    // The temporary file ".{name}.{pid}-{counter}.tmp" (the name shortened, its extension kept,
    // when the whole would not fit the directory's file-name limit; at most 64 names tried, each
    // created exclusively), created no more open than the file it replaces: a replaced file's
    // permission bits (set-id and sticky bits aside), else `new_file_mode` less the creation mask.
    static std::expected<AtomicFile, AtomicWriteFailure> create(const std::filesystem::path& path,
                                                                const AtomicWriteOptions& options = {});
    // The same with the caller's temporary names.
    static std::expected<AtomicFile, AtomicWriteFailure> create(const std::filesystem::path& path,
                                                                const TemporaryNames& names,
                                                                const AtomicWriteOptions& options = {});

    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&& other) noexcept;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() { abandon(); }

    // Appends bytes to the temporary file. On failure the temporary file is removed and the
    // replacement is over ("failed to write whole buffer" when a write takes nothing).
    std::expected<void, AtomicWriteFailure> write(std::string_view bytes);
    // Flushes the temporary file to the device, renames it over the target, closes it and flushes
    // the directory (a directory that cannot be flushed is ignored). The stamp of the new file.
    // On failure the temporary file is removed and the target is untouched.
    std::expected<FileStamp, AtomicWriteFailure> commit();
    // Closes and removes the temporary file; the target stays as it was. Nothing after a commit.
    void abandon();

    // The file that is replaced (the path with its links followed).
    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temporary() const { return temporary_; }
    // Whether a file was there to be replaced when the write began.
    bool replaces_existing() const { return replaces_existing_; }

private:
    AtomicFile() = default;
    std::expected<void, AtomicWriteFailure> fail(AtomicWriteFailure::Step step, IoError error);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool active_ = false;  // the temporary file exists and is ours to remove
    bool replaces_existing_ = false;
    std::optional<std::uint32_t> restore_mode_;  // the replaced file's permission bits
    const WriteCalls* calls_ = nullptr;
};

// Writes `bytes` through an AtomicFile: create, write, commit. The new file's stamp.
// Errors: "path does not name a file" for a path without a last component (empty, a root, "."
// or ".."), the last name-exists error after 64 taken names, "failed to write whole buffer"
// when a write takes nothing, otherwise the system's error.
std::expected<FileStamp, IoError> write_file_atomically(const std::filesystem::path& path,
                                                        std::string_view bytes,
                                                        std::uint32_t new_file_mode = 0666);
std::expected<FileStamp, IoError> write_file_atomically(const std::filesystem::path& path,
                                                        std::string_view bytes,
                                                        const AtomicWriteOptions& options);

// The same write with the caller's temporary names.
std::expected<FileStamp, AtomicWriteFailure> write_file_atomically(const std::filesystem::path& path,
                                                                   std::string_view bytes,
                                                                   const TemporaryNames& names,
                                                                   const AtomicWriteOptions& options = {});

// The file a path names once its symbolic links are followed: the path itself when it is no
// link or names nothing, else the link's target (relative to the link's directory), in turn,
// at most 40 links deep (ELOOP past that). A dangling link gives its missing target.
std::expected<std::filesystem::path, IoError> link_target(const std::filesystem::path& path);

// Removes from `dir` the temporaries that are provably this program's and dead, and nothing else:
// - the name is exactly one of the writer's patterns, ".{name}.{pid}-{counter}.tmp" or the
//   settings file's ".settings.json.tmp.{pid}.{attempt}", with the numbers as printed (decimal,
//   no sign, no leading zero);
// - the target is a kind of file this program writes: a name ending in ".json", ".svg" or
//   ".docx" (in any case), or the font atlas cache "font-atlas.bin";
// - it is a regular file of this user (no link, no directory), unchanged for at least `min_age_s`
//   seconds (a writer locks its temporary just after creating it), of a process other than this
//   one that no longer runs here;
// - its lock can be taken: a writer holds it, here or on another machine, for the temporary's
//   whole life. The lock is taken on the opened file, which the name must still lead to when it
//   is removed.
// Failures are ignored. The number removed.
int remove_stale_temporaries(const std::filesystem::path& dir, double min_age_s = 60.0);

// Whether a process of that id may run: false only when the system says there is none.
bool process_may_run(long pid);

namespace detail {
// The temporary name for a target file name, a process id and a counter value, with the file
// name cut (at a character boundary) so that the whole fits `name_max` bytes.
std::string temporary_name(std::string_view file_name, long pid, std::uint64_t counter,
                           std::size_t name_max = kFileNameMax);
// The counter value the next name attempt of this process takes.
std::uint64_t peek_attempt_counter();
inline constexpr int kMaxNameAttempts = 64;
}  // namespace detail

}  // namespace qv::io
