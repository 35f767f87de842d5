/*
 * Tests two helpers of the font cache: the choice of the cache file's path from environment
 * variables, and the hash of a run of bytes. The path function takes the variable lookup as a
 * parameter, so each case brings its own environment and the real one is not touched.
 */
#include "gui/shell/font_cache.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qv::gui::fonts {
namespace font_cache_test {

TEST(FontCacheTest, PathFromTheCacheHomeOnlyWhenAbsolute) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<std::filesystem::path> path;
    };
    // An empty or relative cache home is passed over in favour of HOME; with no absolute directory
    // in either there is no path at all.
    const Case cases[] = {
        {{{"XDG_CACHE_HOME", "/c"}, {"HOME", "/h"}}, "/c/quillvane/font-atlas.bin"},
        {{{"XDG_CACHE_HOME", ""}, {"HOME", "/h"}}, "/h/.cache/quillvane/font-atlas.bin"},
        {{{"XDG_CACHE_HOME", "relative/dir"}, {"HOME", "/h"}}, "/h/.cache/quillvane/font-atlas.bin"},
        {{{"XDG_CACHE_HOME", "../up"}}, std::nullopt},
        {{{"HOME", "h"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto path = cache_path_from([&](const char* name) -> const char* {
            // An unset variable gives a null pointer and an empty one an empty string, as getenv
            // does.
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(path, c.path) << (path ? path->string() : "none");
    }
}

TEST(FontCacheTest, HashSeesEveryByteTheLengthAndTheSeed) {
    // With 37 bytes, a hash that reads eight at a time has five left over, and the loop below
    // changes those too.
    std::vector<unsigned char> bytes(37);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
    const std::uint64_t h = content_hash(bytes);
    EXPECT_EQ(content_hash(bytes), h);
    EXPECT_NE(content_hash(bytes, 1), h);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<unsigned char> changed = bytes;
        changed[i] ^= 1;
        EXPECT_NE(content_hash(changed), h) << i;
    }
    // The first 36 of the 37 bytes.
    const std::vector<unsigned char> longer(bytes.begin(), bytes.end() - 1);
    EXPECT_NE(content_hash(longer), h);
    EXPECT_NE(content_hash({}), content_hash(std::vector<unsigned char>{0}));
}

}  // namespace font_cache_test
}  // namespace qv::gui::fonts
