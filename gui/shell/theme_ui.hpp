#pragma once
// Applying themes and fonts to the current ImGui context (UI library only).

#include "gui/platform/font_texture.hpp"
#include "gui/shell/appearance.hpp"
#include "gui/shell/theme.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct ImGuiStyle;
struct ImFont;

namespace qv::gui::theme {

// Stores the appearance copy, builds the light and the dark style from it and installs both;
// the current theme's style becomes the context's style.
void apply_appearance(const Appearance& appearance);

// Shows the dark or the light style (the toolkit's theme preference).
void set_dark(bool dark);
bool is_dark();

// The appearance copy of the current context.
std::optional<Appearance> load_appearance();

// Writes one theme's style values into an ImGui style, starting from the toolkit's own dark or
// light colours.
void install_style(const ThemeStyle& values, ImGuiStyle& style);

// Adds DejaVu Sans with the Lucide icon font merged in, at every size from 10 to 16 pixels, to
// the context's font atlas; 13 pixels becomes the default font. Call before the first frame; an
// atlas that already holds these fonts is kept as it is. With `cache_file`, an atlas built before
// with the same fonts, ranges and building code is read from that file instead of being built,
// and a fresh build is written there (a cache that cannot be read or written only costs the
// build).
void install_fonts(const std::optional<std::filesystem::path>& cache_file = std::nullopt);

// The atlas install_fonts fills, on its own and without a toolkit context, so on any thread while
// no context is made or destroyed (the window builds it while it opens): for a context made with
// it, install_fonts keeps it. Baked for the toolkit's default style.
// `packed` is a packed atlas made at build time (pack_font_atlas): when it holds an atlas of the
// same key it is unpacked, and the cache is neither read nor written.
platform::FontAtlasPtr build_font_atlas(const std::optional<std::filesystem::path>& cache_file,
                                        std::span<const unsigned char> packed = {});

// A fresh build of that atlas, saved and packed (zlib) for build_font_atlas; empty when packing
// fails.
std::string pack_font_atlas();

// The baked font nearest to `pixels` (the default font before install_fonts).
ImFont* font_for_size(float pixels);
// The font of small texts (11 pixels).
ImFont* small_font();

// Pushes the colours of a scope drawn on one fill (themed and segment buttons); the destructor
// pops them.
class ScopedFillVisuals {
public:
    ScopedFillVisuals(Color fill, bool outline);
    explicit ScopedFillVisuals(const FillVisuals& visuals);
    ~ScopedFillVisuals();
    ScopedFillVisuals(const ScopedFillVisuals&) = delete;
    ScopedFillVisuals& operator=(const ScopedFillVisuals&) = delete;

    const FillVisuals& visuals() const { return visuals_; }

private:
    FillVisuals visuals_;
    int colors_ = 0;
    int vars_ = 0;
};

}  // namespace qv::gui::theme
