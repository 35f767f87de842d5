#pragma once
// A built font atlas as bytes and back: the texture's alpha, the packed custom rectangles and every
// font's metrics and glyphs, so that a later run restores in milliseconds what building takes
// most of a second (UI library only).

#include <cstdint>
#include <string>
#include <string_view>

struct ImFontAtlas;

namespace qv::gui::font_atlas {

// The built atlas's state behind a header with `key` and a hash of the rest. Needs an atlas with
// its one-channel texture data (GetTexDataAsAlpha8).
std::string save(const ImFontAtlas& atlas, std::uint64_t key);

// Makes `atlas` built from `bytes` of `save`. The atlas holds the same font definitions and
// custom rectangles as the saved one did before its build, and is not built. Returns false, the
// atlas unchanged, when the bytes are not a whole saved atlas of this key or do not fit the
// definitions.
bool restore(ImFontAtlas& atlas, std::string_view bytes, std::uint64_t key);

}  // namespace qv::gui::font_atlas
