// Build step: builds the window's font atlas and writes it packed to the file named by the one
// argument, for the program to unpack at start instead of rasterising the fonts.

#include "gui/shell/theme_ui.hpp"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const std::string packed = qv::gui::theme::pack_font_atlas();
    if (packed.empty()) {
        std::fprintf(stderr, "%s: the atlas could not be packed\n", argv[0]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(packed.data(), 1, packed.size(), out) == packed.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
