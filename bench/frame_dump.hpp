#pragma once
// Frame dumps of the GUI benches: with QV_FRAME_DUMP set to a directory, the rendered frame of
// each case is read back (glReadPixels, RGBA, bottom row first) and written there as NAME.rgba,
// so that two builds can be compared byte for byte (`cmp`). Needs the current OpenGL context.
// With QV_DRAW_DUMP set to a directory, the toolkit's draw data of the case is written there as
// NAME.draw: per list its commands (clip, texture, offsets, counts), vertices and indices, so that
// a change of what is drawn shows even where the pixels stay the same.

#include <GL/gl.h>
#include <imgui.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace qv::bench {

inline void dump_frame(const std::string& name, int width, int height) {
    const char* dir = std::getenv("QV_FRAME_DUMP");
    if (!dir || !*dir) return;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const std::string path = std::string(dir) + "/" + name + ".rgba";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return;
    }
    std::fwrite(pixels.data(), 1, pixels.size(), f);
    std::fclose(f);
}

// The draw data of the last rendered toolkit frame (ImGui::GetDrawData), when QV_DRAW_DUMP names
// a directory.
inline void dump_draw_data(const std::string& name) {
    const char* dir = std::getenv("QV_DRAW_DUMP");
    const ImDrawData* data = ImGui::GetDrawData();
    if (!dir || !*dir || !data) return;
    const std::string path = std::string(dir) + "/" + name + ".draw";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return;
    }
    auto put = [&](const void* bytes, std::size_t size) { std::fwrite(bytes, 1, size, f); };
    const auto count = static_cast<std::int32_t>(data->CmdListsCount);
    put(&count, sizeof count);
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList& list = *data->CmdLists[l];
        const std::int32_t sizes[3] = {list.CmdBuffer.Size, list.VtxBuffer.Size, list.IdxBuffer.Size};
        put(sizes, sizeof sizes);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // The fields that decide what is drawn; the texture as a number, callbacks as a flag.
            const float clip[4] = {cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z, cmd.ClipRect.w};
            const std::uint64_t texture = reinterpret_cast<std::uintptr_t>(cmd.TextureId);
            const std::uint32_t offsets[4] = {cmd.VtxOffset, cmd.IdxOffset, cmd.ElemCount,
                                              cmd.UserCallback != nullptr ? 1u : 0u};
            put(clip, sizeof clip);
            put(&texture, sizeof texture);
            put(offsets, sizeof offsets);
        }
        for (const ImDrawVert& v : list.VtxBuffer) {
            const float xyuv[4] = {v.pos.x, v.pos.y, v.uv.x, v.uv.y};
            const std::uint32_t colour = v.col;
            put(xyuv, sizeof xyuv);
            put(&colour, sizeof colour);
        }
        for (const ImDrawIdx i : list.IdxBuffer) {
            const std::uint32_t index = i;
            put(&index, sizeof index);
        }
    }
    std::fclose(f);
}

// Both dumps of a case.
inline void dump_case(const std::string& name, int width, int height) {
    dump_frame(name, width, height);
    dump_draw_data(name);
}

}  // namespace qv::bench
