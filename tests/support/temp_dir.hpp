#pragma once
// A fresh directory under the system temporary directory, removed with everything in it, and
// whole-file reads and writes for the tests that use one.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace qv::testing {

class TempDir {
public:
    // "qv-{prefix}-XXXXXX" under the temporary directory.
    explicit TempDir(std::string_view prefix = "test");
    // Removed even where a test took the owner's permissions away.
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The names of the directory's entries.
    std::set<std::string> entries() const;

private:
    std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace qv::testing
