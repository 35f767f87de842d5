#pragma once
// Where the built font atlas is kept between runs, and the hash that keys and checks it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

namespace qv::gui::fonts {

// The atlas file in the user's cache directory: $XDG_CACHE_HOME/quillvane/font-atlas.bin, else
// $HOME/.cache/quillvane/font-atlas.bin. Only absolute values count (a relative one is ignored);
// none when neither gives one.
std::optional<std::filesystem::path> cache_path_from(const std::function<const char*(const char*)>& get_env);
std::optional<std::filesystem::path> cache_path();

// A 64-bit hash of the bytes, continued from `seed` (not cryptographic: it keys and checks a
// file only this program writes).
std::uint64_t content_hash(std::span<const unsigned char> bytes, std::uint64_t seed = 0);

}  // namespace qv::gui::fonts
