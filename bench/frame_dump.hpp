#pragma once
// Frame dumps of the GUI benches: with QV_FRAME_DUMP set to a directory, the rendered frame of
// each case is read back (glReadPixels, RGBA, bottom row first) and written there as NAME.rgba,
// so that two builds can be compared byte for byte (`cmp`). Needs the current OpenGL context.

#include <GL/gl.h>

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

}  // namespace qv::bench
