/*
 * Gives a test its own directory for as long as a TempDir object lives, with helpers that read and
 * write whole files as raw bytes. The constructor creates the directory and the destructor removes
 * it, so paths taken from the object must not be used after it is gone.
 */
#pragma once
// A fresh directory under the system temporary directory, removed with everything in it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <stdlib.h>

namespace qv::io::testing {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-io-XXXXXX").string();
        // mkdtemp replaces the six X characters inside pattern, so it needs a writable buffer, and
        // returns that same buffer.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The error code overloads keep a failed clean-up from throwing out of the destructor.
        // Owner rights come back first, since a directory made read-only could not be emptied.
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same directory a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The names of the directory's entries.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.insert(e.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace qv::io::testing
