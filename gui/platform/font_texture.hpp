#pragma once
// The font atlas's texture, made by the window layer instead of the renderer backend: one channel
// (the atlas's alpha) read as white with that alpha, where the OpenGL context can swizzle, so
// that no four-channel copy of the atlas is made or uploaded (UI library only).

#include <memory>

struct ImFontAtlas;

namespace qv::gui::platform {

// A font atlas of its own, made with the toolkit's IM_NEW.
struct FontAtlasDelete {
    void operator()(ImFontAtlas* atlas) const;
};
using FontAtlasPtr = std::unique_ptr<ImFontAtlas, FontAtlasDelete>;

// Creates the renderer backend's device objects and the texture of the current context's font
// atlas (built, or built here), and makes it the atlas's texture. Call once, with the OpenGL
// context current, after the fonts are installed and before the first frame. Returns the
// texture, which the caller deletes with `delete_font_texture` before the context goes. Of the
// atlas's texels only the rows of its custom rectangles stay in memory then: the glyphs' rows
// read as zeros.
unsigned create_font_texture();
void delete_font_texture(unsigned texture);

}  // namespace qv::gui::platform
