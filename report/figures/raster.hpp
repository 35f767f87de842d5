#pragma once
// Rasterising report figures: SVG text to an 8-bit RGBA PNG, with the embedded Ubuntu Light face as the
// only font the renderer knows (whatever fonts the computer has).

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::report {

// The bytes of the embedded figure font (a TrueType face).
std::span<const std::uint8_t> embedded_figure_font();

// The SVG parser options with the figure font database. Built once per report; not shared
// between threads.
class FigureFonts {
public:
    FigureFonts();
    ~FigureFonts();
    FigureFonts(FigureFonts&&) noexcept;
    FigureFonts& operator=(FigureFonts&&) noexcept;

    // The family name of the embedded face; empty when the font could not be loaded.
    const std::string& family() const;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

// The libraries of the figure renderer, by fixed names: the program loads them at its first
// figure, not at start, and keeps them loaded.
std::span<const char* const> figure_renderer_libraries();

// Loads the embedded font into a private font database whose every family, "sans-serif"
// included, resolves to it; the renderer is loaded at the first call. When a library or one of
// its functions is missing, every rasterize_figure with these fonts fails with "the figure
// renderer could not be loaded ({why})".
FigureFonts figure_font_database();
// The same with a renderer loaded from `libraries` (names as dlopen takes them), anew each call.
FigureFonts figure_font_database(std::span<const char* const> libraries);

struct RasterizedFigure {
    std::vector<std::uint8_t> png;
    float width = 0;  // the drawing's own size in SVG user units
    float height = 0;
    std::uint32_t pixel_width = 0;
    std::uint32_t pixel_height = 0;
};

// The renderer lays out and draws every glyph of a text, seen or not. A text of the drawing with
// more characters than kVisibleTextEms of its size could hold across the distance from the
// picture's left edge to its anchor plus the picture's `width` (twice that for a centred text)
// is cut to that many characters:
// its start kept when it starts at its anchor, its end when it ends there, its middle when
// centred (which may move a centred text's letters). Characters are code points, an entity one.
// The drawing with its texts cut, or none when no text is that long.
inline constexpr double kVisibleTextEms = 0.1;
std::optional<std::string> visible_texts(std::string_view svg, double width);

// Renders the SVG at `scale` (pixels per user unit) into a transparent picture of
// ceil(size × scale) pixels, at most 16384 on a side, its texts cut as visible_texts does. Errors are texts:
// "invalid scale {}", the renderer's loading error, the parser's error, "a {}×{} px picture is empty or larger than 16384 px",
// "empty drawing", or the encoder's error.
std::expected<RasterizedFigure, std::string> rasterize_figure(std::string_view svg, const FigureFonts& fonts,
                                                              float scale);

}  // namespace qv::report
