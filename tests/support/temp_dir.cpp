/*
 * Ties a directory on disk to an object's lifetime, and reads and writes whole files as unchanged
 * bytes.
 */
#include "tests/support/temp_dir.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <stdlib.h>

namespace qv::testing {

TempDir::TempDir(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("qv-" + std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the six trailing X in place, so it needs a writable string, which then
    // holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot create a temporary directory %s: %s\n", pattern.c_str(),
                     std::strerror(errno));
        std::abort();
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code these calls report failures without throwing out of the destructor.
    // Permissions come first, since removal needs them.
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(path_, ec);
}

std::set<std::string> TempDir::entries() const {
    std::set<std::string> names;
    // Lists one level only, without "." and "..".
    for (const auto& e : std::filesystem::directory_iterator(path_))
        names.insert(e.path().filename().string());
    return names;
}

std::string read_file(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace qv::testing
