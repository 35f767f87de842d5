#pragma once
// The painter that draws into an ImGui draw list (the UI library only). Colours are
// un-premultiplied for the toolkit; text uses the current font at the asked size.

#include "gui/shell/painter.hpp"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;

namespace qv::gui {

// Where the painter's baked shapes lie in the atlas: the block's top-left uv and a texel's size.
struct BakedBlockUv {
    float u = 0.0f, v = 0.0f, du = 0.0f, dv = 0.0f;
};

// Where a dot's tiles lie in the baked block: the first tile, a tile's size in texels, the
// centre's texel in it and the texels [lo, hi) the dot can reach.
struct BakedDotTiles {
    int x, y, size, center, lo, hi;
};

class ImGuiPainter final : public Painter {
public:
    // Draws into `list`, clipped to `clip` (intersected with the list's current clip).
    ImGuiPainter(ImDrawList* list, Rect clip);
    ~ImGuiPainter() override;
    ImGuiPainter(const ImGuiPainter&) = delete;
    ImGuiPainter& operator=(const ImGuiPainter&) = delete;

    void line(Vec2 a, Vec2 b, Stroke stroke) override;
    void dashed_polyline(std::span<const Vec2> points, Stroke stroke, float dash, float gap) override;
    void polyline(std::span<const Vec2> points, Stroke stroke, bool closed = false) override;
    void circle_filled(Vec2 center, float radius, Color fill) override;
    // Dots of kBakedSmallDotRadius come from the atlas's tiles (one quad each).
    void dots(std::span<const Vec2> centers, float radius, Color fill) override;
    // A polyline of kBakedStripWidth as one strip of the atlas's profile across it.
    void crowded_polyline(std::span<const Vec2> points, Stroke stroke) override;
    void circle_stroke(Vec2 center, float radius, Stroke stroke) override;
    void rect(Rect rect, float corner_radius, Color fill, Stroke stroke) override;
    void convex_polygon(std::span<const Vec2> points, Color fill, Stroke stroke) override;
    void triangle_filled(Vec2 a, Vec2 b, Vec2 c, Color fill) override;
    void triangles_filled(std::span<const Vec2> corners, Color fill) override;
    void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) override;
    Vec2 measure_text(std::string_view text, float size, float wrap_width) override;
    Rect text(Vec2 anchor, std::string_view text, const TextStyle& style) override;
    void push_clip(Rect rect) override;
    void pop_clip() override;
    Rect clip_rect() const override;
    // Keeps the vertices and indices added to the list (under one clip and texture); drawn again
    // by copying them while the list's atlas, fringe and flags are those they were made with.
    bool begin_keeping() override;
    std::unique_ptr<KeptDrawing> end_keeping() override;
    bool draw_kept(const KeptDrawing& kept) override;
    // The underlay splits the list into two channels, the reserved one below, merged again at
    // end_underlay (or when the painter goes); a list its window has split already draws in
    // place. The channels' buffers stay with the list from frame to frame.
    void reserve_underlay() override;
    void begin_underlay() override;
    void end_underlay() override;

    // With the painter's first opaque unrounded fill, what the list holds before it (a window's
    // background and border) is drawn only around the pixels that fill covers: the rendered
    // picture stays the same byte for byte, with one window-sized fill less. Needs the toolkit
    // context; meant for the canvas, whose background covers its window but for the border.
    void trim_background_under_first_fill() { trim_background_ = true; }

private:
    // A polyline with points far off or not finite: its runs inside the clip.
    void clipped_polyline(std::span<const Vec2> points, Stroke stroke, bool closed);
    // A circle too large or too far off for the toolkit: the part of it inside the clip.
    void far_circle(Vec2 center, float radius, Color fill, Stroke stroke);
    void fill_convex(std::span<const Vec2> points, unsigned int color);
    // A filled triangle, cut to the clip when a corner lies far off.
    void triangle(Vec2 a, Vec2 b, Vec2 c, unsigned int color);
    // Keeps what the list holds so far off the pixels the fill `rect` will cover.
    void trim_background_under(Rect rect);
    void baked_dot(Vec2 center, const BakedDotTiles& tiles, unsigned int color);
    // An arrowhead along a screen axis from the baked tiles; false when the triangle is none.
    bool baked_head(Vec2 a, Vec2 b, Vec2 c, unsigned int color);
    // The toolkit's packed colour, kept for the colour asked last: most calls repeat it.
    unsigned int packed(Color color);
    // The toolkit's font for a size, kept for the size asked last.
    ImFont* font_for(float size);
    // Whether the list is split into channels by another than this painter's underlay, or the
    // painter draws into its underlay: then it keeps nothing and draws nothing kept.
    bool split_otherwise() const;
    // A filled label box from the baked pieces; false when it cannot be.
    bool baked_box(Rect rect, unsigned int color);
    // The baked shapes' place, when the atlas holds them.
    const BakedBlockUv* baked() const { return shapes_ ? &block_ : nullptr; }

    ImDrawList* list_;
    std::vector<Rect> clips_;
    std::vector<Vec2> normals_;  // crowded_polyline's, kept between calls
    // The baked shapes of the atlas, when it has them: the block's top-left uv and a texel's size.
    bool shapes_ = false;
    float shapes_u_ = 0.0f, shapes_v_ = 0.0f, texel_u_ = 0.0f, texel_v_ = 0.0f;
    BakedBlockUv block_;
    bool trim_background_ = false;
    Color packed_from_;
    unsigned int packed_ = 0;
    bool packed_valid_ = false;
    // The grown corners' offsets of the last arrowhead, by its three edges (compared bit for bit).
    struct HeadMiters {
        Vec2 edges[3];
        Vec2 offsets[3];
        bool valid = false;
    };
    HeadMiters head_miters_;
    // Where keeping started: the list's command, vertex and index counts then.
    struct KeepMark {
        int command = 0;
        int vertex = 0;
        int index = 0;
    };
    std::optional<KeepMark> keep_mark_;
    enum class Underlay : std::uint8_t { None, Reserved, Drawing };
    Underlay underlay_ = Underlay::None;
    ImFont* font_ = nullptr;
    float font_size_ = 0.0f;
    // The last texts measured (labels of a crowded frame repeat a few values); a size that is
    // NaN is never found.
    struct Measured {
        std::string text;
        float size = std::numeric_limits<float>::quiet_NaN();
        float wrap = 0.0f;
        Vec2 extent;
    };
    std::array<Measured, 4> measured_;
    std::size_t next_measured_ = 0;
};

// The shapes the painter draws from the atlas: the canvas's node dots, the filled label boxes,
// the arrowheads of the canvas's arrows along the screen axes and horizontal and vertical
// segments of the canvas's fractional widths.
inline constexpr float kBakedDotRadius = 3.5f;
inline constexpr float kBakedSmallDotRadius = 2.5f;  // drawn baked through `dots` only
inline constexpr float kBakedBoxRounding = 2.0f;
inline constexpr float kBakedStripWidth = 1.5f;  // drawn baked through `crowded_polyline` only

// Pre-drawn anti-aliased dots of kBakedDotRadius and pieces of boxes rounded by
// kBakedBoxRounding, drawn once per sixteenth of a pixel of where they lie, so that a node dot is
// one textured quad instead of a fringed polygon of 34 triangles, a label box nine quads instead
// of 34 triangles, an axis arrowhead one quad instead of 7 triangles and an axis segment one quad
// instead of two. `reserve_baked_shapes` asks for their place before the atlas is built;
// `bake_shapes` writes them after the build (the toolkit's own polygons, rasterised with their
// fringes, tessellated as a style with `circle_tessellation_max_error` does), before the texture
// is handed to the renderer. Neither needs a toolkit context.
void reserve_baked_shapes(ImFontAtlas& atlas);
void bake_shapes(ImFontAtlas& atlas, float circle_tessellation_max_error);

// The toolkit's packed colour of a premultiplied colour.
unsigned int to_imgui_color(Color color);

}  // namespace qv::gui
