/*
 * Picks the atlas file's path from the environment and computes the hash used for its key and its
 * content check. The path lookup takes the environment as a function, so it can run on other
 * values than the process's own.
 */
#include "gui/shell/font_cache.hpp"

#include <cstdlib>
#include <cstring>

namespace qv::gui::fonts {

std::optional<std::filesystem::path> cache_path_from(const std::function<const char*(const char*)>& get_env) {
    auto absolute = [&](const char* name) -> std::optional<std::filesystem::path> {
        const char* v = get_env(name);
        // Unset and empty variables count alike, and the caller falls through to the next one.
        if (!v || !*v) return std::nullopt;
        std::filesystem::path path(v);
        if (!path.is_absolute()) return std::nullopt;
        return path;
    };
    if (auto dir = absolute("XDG_CACHE_HOME")) return *dir / "quillvane" / "font-atlas.bin";
    if (auto dir = absolute("HOME")) return *dir / ".cache" / "quillvane" / "font-atlas.bin";
    return std::nullopt;
}

std::optional<std::filesystem::path> cache_path() {
    return cache_path_from([](const char* name) { return std::getenv(name); });
}

namespace {
std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}
}  // namespace

std::uint64_t content_hash(std::span<const unsigned char> bytes, std::uint64_t seed) {
    // The length goes into the start value, so inputs that differ only in trailing zero bytes
    // start differently.
    std::uint64_t h = mix(seed ^ 0x9e3779b97f4a7c15ULL ^ bytes.size());
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ mix(word)) * 0x9e3779b97f4a7c15ULL;
    }
    // The last 0 to 7 bytes, zero-filled: 11 bytes make one full word and a tail of 3.
    std::uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    return mix(h ^ mix(tail ^ (bytes.size() - i)));
}

}  // namespace qv::gui::fonts
