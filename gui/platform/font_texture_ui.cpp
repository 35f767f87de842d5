#include "gui/platform/font_texture.hpp"

#include "core/memory/release_pages.hpp"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#ifndef GL_RED
#define GL_RED 0x1903
#endif
#ifndef GL_R8
#define GL_R8 0x8229
#endif
#ifndef GL_TEXTURE_SWIZZLE_RGBA
#define GL_TEXTURE_SWIZZLE_RGBA 0x8E46
#endif

namespace qv::gui::platform {
namespace {

bool can_swizzle() {
    GLFWwindow* context = glfwGetCurrentContext();
    if (!context) return false;
    const int major = glfwGetWindowAttrib(context, GLFW_CONTEXT_VERSION_MAJOR);
    const int minor = glfwGetWindowAttrib(context, GLFW_CONTEXT_VERSION_MINOR);
    return major > 3 || (major == 3 && minor >= 3) || glfwExtensionSupported("GL_ARB_texture_swizzle") ||
           glfwExtensionSupported("GL_EXT_texture_swizzle");
}

// The rows from the top of the atlas down to the lowest custom rectangle's end: what is read of
// the atlas's texels after the upload (the baked shapes' mark, the white texel).
int custom_rect_rows(const ImFontAtlas& atlas) {
    int rows = 0;
    for (const ImFontAtlasCustomRect& r : atlas.CustomRects)
        if (r.IsPacked()) rows = std::max(rows, static_cast<int>(r.Y) + static_cast<int>(r.Height));
    return std::min(rows, atlas.TexHeight);
}

// The texels below those rows leave memory once uploaded (a glyph row reads as zeros then).
void release_glyph_rows(const ImFontAtlas& atlas) {
    const std::size_t row = static_cast<std::size_t>(std::max(atlas.TexWidth, 0));
    const std::size_t kept = static_cast<std::size_t>(custom_rect_rows(atlas));
    const std::size_t rows = static_cast<std::size_t>(std::max(atlas.TexHeight, 0));
    if (kept >= rows) return;
    if (atlas.TexPixelsAlpha8) memory::release_pages(atlas.TexPixelsAlpha8 + kept * row, (rows - kept) * row);
    if (atlas.TexPixelsRGBA32)
        memory::release_pages(atlas.TexPixelsRGBA32 + kept * row, (rows - kept) * row * sizeof(unsigned int));
}

}  // namespace

unsigned create_font_texture() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* alpha = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
    // The backend makes its font texture with its device objects; it is handed a single texel
    // for it, and that texture is dropped at once.
    unsigned int texel = 0xFFFFFFFFu;
    unsigned int* const atlas_rgba = atlas.TexPixelsRGBA32;
    atlas.TexPixelsRGBA32 = &texel;
    atlas.TexWidth = 1;
    atlas.TexHeight = 1;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    atlas.TexPixelsRGBA32 = atlas_rgba;
    atlas.TexWidth = width;
    atlas.TexHeight = height;
    ImGui_ImplOpenGL3_DestroyFontsTexture();

    GLint last_texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (can_swizzle()) {
        const GLint white_with_alpha[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_with_alpha);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
    } else {
        unsigned char* rgba = nullptr;
        atlas.GetTexDataAsRGBA32(&rgba, &width, &height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    release_glyph_rows(atlas);
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)));
    return texture;
}

void FontAtlasDelete::operator()(ImFontAtlas* atlas) const { IM_DELETE(atlas); }

void delete_font_texture(unsigned texture) {
    if (texture == 0) return;
    const GLuint name = texture;
    glDeleteTextures(1, &name);
    ImGui::GetIO().Fonts->SetTexID(nullptr);
}

}  // namespace qv::gui::platform
