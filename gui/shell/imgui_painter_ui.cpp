#include "gui/shell/imgui_painter_ui.hpp"

#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace qv::gui {
namespace {

ImVec2 im(Vec2 p) { return {p.x, p.y}; }

bool visible(Stroke stroke) { return stroke.width > 0.0f && stroke.color.a > 0; }

// Screen coordinates within this reach go to the toolkit as they are. Geometry that reaches
// beyond it, however far (or that is not finite), is cut to the clip first, in double precision:
// the toolkit's single-precision maths and its circle tessellation are not made for it, and what
// lies beyond the clip is never seen.
constexpr float kNear = 1e6f;
bool near(Vec2 p) { return std::abs(p.x) < kNear && std::abs(p.y) < kNear; }
bool near_all(std::span<const Vec2> points) {
    return std::all_of(points.begin(), points.end(), [](Vec2 p) { return near(p); });
}
bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
// The clip grown by what a stroke or fringe of `margin` px reaches beyond a cut.
Rect around(Rect clip, float margin) {
    const float by = (std::isfinite(margin) ? std::clamp(margin, 0.0f, 100.0f) : 0.0f) + 2.0f;
    return {{clip.min.x - by, clip.min.y - by}, {clip.max.x + by, clip.max.y + by}};
}
// Paths of more points are drawn in pieces: the toolkit reserves a path's vertices, up to four a
// point, in one go, and one reservation must stay within the 16-bit index space.
constexpr std::size_t kMaxPathPoints = 8192;
// Texts of more bytes that wrap are cut below the clip before the toolkit lays them out: it lays
// out (and draws) every line of a wrapped text however far below the clip it runs.
constexpr std::size_t kLongText = 2048;

// Baked shapes, one block of the atlas. Every shape is drawn once per sixteenth of a pixel of
// where it lies (its phase), so that a tile laid on whole pixels reads, at each pixel centre, the
// coverage the toolkit's own fringed polygon has there, within half a sixteenth of a pixel.
//   Dots: kPhases × kPhases tiles of kDotTile texels from (0, 0); the dot of tile (k, l) is
//   centred at (kDotCenter + k / kPhases, kDotCenter + l / kPhases) from its tile's corner.
//   Label boxes (corner radius kBakedBoxRounding) in nine pieces: four corner tiles of kCornerTile
//   texels per phase pair from (0, kBoxY), the corner of tile (k, l) kCornerAt + (k, l) / kPhases
//   in from the tile's outer side; and per phase of one side a strip across an edge,
//   kCornerTile texels long: top and bottom strips as columns from (0, kStripY) and
//   (kPhases, kStripY), left and right ones as rows from (0, kStripY + kCornerTile) and
//   (kCornerTile, kStripY + kCornerTile). A box of a label's height (kLabelBoxHeight, its two
//   sides at one phase) is three pieces instead, put together from those: per phase pair a left
//   and a right cap kCornerTile texels wide and kCapHeight tall from (kCapX, kCapY) and
//   (kCapX + kCapRow, kCapY), 2 × kPhases tiles a row, and per phase of its sides a column across
//   the middle at (kCapX + 2 × kCapRow + phase, kCapY).
//   Segments along the screen axes, for each width w of kBakedLineWidths and phase p of the
//   centre line (kLinePhases of a pixel, as these are cheap): the coverage across as a column of
//   kLineStrip texels at (kLineX + w × kLinePhases + p, 0), the centre line at
//   kLineCenter + p / kLinePhases; vertical segments read the column turned.
//   Arrowheads (below) along the four screen axes: per direction q, kPhases × kPhases tiles of
//   kHeadTile texels from (q × kPhases × kHeadTile, kHeadY), the head's middle (tip − 4u) of tile
//   (k, l) at (kHeadCenter + k / kPhases, kHeadCenter + l / kPhases) from the tile's corner.
// The block is of an odd size no other rectangle of the atlas has; the texel at (kMarkX, 0)
// marks that the shapes were drawn.
constexpr int kPhases = 16;
constexpr int kDotTile = 12;
constexpr int kDotCenter = 5;
constexpr int kCornerTile = 5;
constexpr int kCornerAt = 1;  // the tile starts a pixel before the box's own first pixel
constexpr int kBoxY = kPhases * kDotTile;
constexpr int kStripY = kBoxY + kPhases * kCornerTile;
constexpr int kLineX = kPhases * kDotTile;
constexpr int kLineStrip = 8;
constexpr int kLineCenter = 4;
constexpr int kLinePhases = 64;
constexpr float kBakedLineWidths[] = {1.25f, 1.5f, 1.6f, 1.75f, 2.5f, 2.75f, 3.5f};
constexpr int kHeadTile = 13;
constexpr int kHeadCenter = 6;
constexpr int kHeadY = kStripY + kCornerTile + kPhases;
constexpr int kMarkX = 4 * kPhases * kHeadTile;
constexpr int kShapesWidth = kMarkX + 1;
//   Small dots (kBakedSmallDotRadius): kPhases × kPhases tiles of kSmallDotTile texels from
//   (kLineX, kLineStrip), below the segments' columns, laid out as the dots.
constexpr int kSmallDotTile = 10;
constexpr int kSmallDotCenter = 4;
constexpr int kSmallDotX = kLineX;
constexpr int kSmallDotY = kLineStrip;
static_assert(kLineX + static_cast<int>(std::size(kBakedLineWidths)) * kLinePhases <= kMarkX &&
              kLineStrip <= kBoxY);
static_assert(kSmallDotX + kPhases * kSmallDotTile <= kMarkX &&
              kSmallDotY + kPhases * kSmallDotTile <= kBoxY);
//   The profile across a strip of kBakedStripWidth: 1 within 0.25 px of the centre line, 0 at
//   1.25 px, as the toolkit's fringe; kStripTexels texels half a pixel apart from 1.25 px on one
//   side to 1.25 px on the other, at (kStripX, kCapY).
constexpr int kStripTexels = 6;
//   Label caps and middle columns, beside the small dots.
constexpr int kLabelBoxHeight = 14;              // an 11-px line grown by 1.5 px above and below
constexpr int kCapHeight = kLabelBoxHeight + 3;  // a pixel above the box to its last whole pixel and one more
constexpr int kCapX = kSmallDotX + kPhases * kSmallDotTile;
constexpr int kCapY = kSmallDotY;
constexpr int kCapRow = 2 * kPhases * kCornerTile;
static_assert(kCapX + 2 * kCapRow + kPhases <= kMarkX && kCapY + kPhases / 2 * kCapHeight <= kBoxY);
constexpr int kStripX = kCapX + 2 * kCapRow + kPhases + 1;
static_assert(kStripX + kStripTexels < kMarkX);
constexpr int kShapesHeight = kHeadY + kPhases * kHeadTile + 2;

// Arrowheads pointing along the four screen axes: the head at tip t with direction u is the
// triangle t, t − 8u + 4n, t − 8u − 4n with n = (−u.y, u.x), as the canvas's arrows draw it.
constexpr Vec2 kHeadDirections[4] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {1.0f, 0.0f}, {-1.0f, 0.0f}};
Vec2 head_normal(Vec2 u) { return {-u.y, u.x}; }

// How far a triangle's corner moves out when both its edges move out by one: along the bisector,
// by 1 / sin of half the corner's angle; `in` is the edge into the corner, `out` the one after it.
Vec2 head_miter(Vec2 in, Vec2 out) {
    auto unit = [](Vec2 d) {
        const float l = std::hypot(d.x, d.y);
        return Vec2{d.x / l, d.y / l};
    };
    const Vec2 e1 = unit(in);
    const Vec2 e2 = unit(out);
    // Outward normals of the two edges, whichever way the corners turn.
    const float turn = e1.x * e2.y - e1.y * e2.x;
    const Vec2 n1 = turn > 0.0f ? Vec2{e1.y, -e1.x} : Vec2{-e1.y, e1.x};
    const Vec2 n2 = turn > 0.0f ? Vec2{e2.y, -e2.x} : Vec2{-e2.y, e2.x};
    const float k = 1.0f + n1.x * n2.x + n1.y * n2.y;
    return (n1 + n2) * (1.0f / k);
}

const ImFontAtlasCustomRect* shapes_rect(const ImFontAtlas& atlas) {
    for (const ImFontAtlasCustomRect& r : atlas.CustomRects)
        if (r.Width == kShapesWidth && r.Height == kShapesHeight && r.Font == nullptr) return &r;
    return nullptr;
}

// The atlas's alpha at a texel: the 8-bit alpha buffer, else the alpha of the RGBA one.
unsigned char* atlas_alpha(ImFontAtlas& atlas, int x, int y) {
    if (atlas.TexPixelsAlpha8) return &atlas.TexPixelsAlpha8[y * atlas.TexWidth + x];
    if (atlas.TexPixelsRGBA32)
        return reinterpret_cast<unsigned char*>(&atlas.TexPixelsRGBA32[y * atlas.TexWidth + x]) + 3;
    return nullptr;
}

// The coverage of the list's triangles at a point: the vertex alpha interpolated over the
// triangle that holds it, 0 outside all.
float coverage(const ImDrawList& list, float px, float py) {
    auto alpha_of = [](const ImDrawVert& v) {
        return static_cast<float>((v.col >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f;
    };
    for (int t = 0; t + 2 < list.IdxBuffer.Size; t += 3) {
        const ImDrawVert& a = list.VtxBuffer[list.IdxBuffer[t]];
        const ImDrawVert& b = list.VtxBuffer[list.IdxBuffer[t + 1]];
        const ImDrawVert& c = list.VtxBuffer[list.IdxBuffer[t + 2]];
        const float area =
            (b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (b.pos.y - a.pos.y) * (c.pos.x - a.pos.x);
        if (std::abs(area) < 1e-12f) continue;
        const float w0 = ((b.pos.x - px) * (c.pos.y - py) - (b.pos.y - py) * (c.pos.x - px)) / area;
        const float w1 = ((c.pos.x - px) * (a.pos.y - py) - (c.pos.y - py) * (a.pos.x - px)) / area;
        const float w2 = 1.0f - w0 - w1;
        if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
        return std::clamp(w0 * alpha_of(a) + w1 * alpha_of(b) + w2 * alpha_of(c), 0.0f, 1.0f);
    }
    return 0.0f;
}

// std::lround of a value in [0, 2^23): the same whole number without the library call (the
// difference to its truncation is exact there).
int round_nonnegative(float x) {
    const int r = static_cast<int>(x);
    return x - static_cast<float>(r) >= 0.5f ? r + 1 : r;
}

// A value's whole pixel and phase: v ≈ base + phase / kPhases.
struct Phased {
    int base;
    int phase;
};
Phased phased(float v, int phases = kPhases) {
    const float f = std::floor(v);
    const int k = round_nonnegative((v - f) * static_cast<float>(phases));
    return {static_cast<int>(f) + k / phases, k % phases};
}

// The widest row of the toolkit's baked line texture: 63 opaque texels between two clear ones.
constexpr int kWidestBakedLine = IM_DRAWLIST_TEX_LINES_WIDTH_MAX;

// An anti-aliased segment of any width drawn from the widest baked line row: two quads with a
// constant colour, each reading one edge of the row (1 texel per px) and its opaque middle, so
// coverage falls from 1 at (width − 1) / 2 to 0 at (width + 1) / 2 from the centre line, as the
// toolkit's own polygon fringe does, at a third of its triangles and without per-vertex alpha.
// The toolkit draws whole widths from the texture itself; false when the texture is not there.
bool textured_segment(ImDrawList* list, ImVec2 a, ImVec2 b, ImU32 color, float width, bool centres,
                      const BakedBlockUv* baked) {
    if (!(width > 1.0f) || !(width <= 2.0f * (kWidestBakedLine - 1))) return false;
    if (std::abs(width - std::round(width)) <= 1e-5f) return false;
    if ((list->Flags & ImDrawListFlags_AntiAliasedLines) == 0 ||
        (list->Flags & ImDrawListFlags_AntiAliasedLinesUseTex) == 0 || list->_FringeScale != 1.0f)
        return false;
    const ImDrawListSharedData* data = list->_Data;
    if (!data || !data->Font || !data->TexUvLines || !data->Font->ContainerAtlas) return false;
    const ImFontAtlas* atlas = data->Font->ContainerAtlas;
    if ((atlas->Flags & ImFontAtlasFlags_NoBakedLines) != 0) return false;
    // Lines start and end at pixel centres, as the toolkit's own lines; paths do not.
    if (centres) {
        a = ImVec2(a.x + 0.5f, a.y + 0.5f);
        b = ImVec2(b.x + 0.5f, b.y + 0.5f);
    }
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    const float d2 = dx * dx + dy * dy;
    if (!(d2 > 0.0f) || !std::isfinite(d2)) return true;  // nothing to draw
    // Along a screen axis, a width with a baked profile: one quad over whole pixels across.
    const auto* known = std::find(std::begin(kBakedLineWidths), std::end(kBakedLineWidths), width);
    if (baked && known != std::end(kBakedLineWidths) && (dx == 0.0f || dy == 0.0f) && std::abs(a.x) < 1e6f &&
        std::abs(a.y) < 1e6f && std::abs(b.x) < 1e6f && std::abs(b.y) < 1e6f) {
        const int w = static_cast<int>(known - std::begin(kBakedLineWidths));
        const Phased c = phased(dy == 0.0f ? a.y : a.x, kLinePhases);
        const float u =
            baked->u + (static_cast<float>(kLineX + w * kLinePhases + c.phase) + 0.5f) * baked->du;
        // Only the texels the fringe can reach from a centre line within its pixel.
        const float reach = (width + 1.0f) * 0.5f;
        const int lo =
            std::max(0, static_cast<int>(std::floor(static_cast<float>(kLineCenter) - 0.5f - reach)));
        const int hi =
            std::min(kLineStrip, static_cast<int>(std::ceil(static_cast<float>(kLineCenter) + 1.5f + reach)));
        const float v0 = baked->v + static_cast<float>(lo) * baked->dv;
        const float v1 = baked->v + static_cast<float>(hi) * baked->dv;
        const auto across0 = static_cast<float>(c.base - kLineCenter + lo);
        const auto across1 = static_cast<float>(c.base - kLineCenter + hi);
        list->PrimReserve(6, 4);
        const auto base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
        if (dy == 0.0f) {
            const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
            list->PrimWriteVtx(ImVec2(x0, across0), ImVec2(u, v0), color);
            list->PrimWriteVtx(ImVec2(x1, across0), ImVec2(u, v0), color);
            list->PrimWriteVtx(ImVec2(x1, across1), ImVec2(u, v1), color);
            list->PrimWriteVtx(ImVec2(x0, across1), ImVec2(u, v1), color);
        } else {
            const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
            list->PrimWriteVtx(ImVec2(across0, y0), ImVec2(u, v0), color);
            list->PrimWriteVtx(ImVec2(across1, y0), ImVec2(u, v1), color);
            list->PrimWriteVtx(ImVec2(across1, y1), ImVec2(u, v1), color);
            list->PrimWriteVtx(ImVec2(across0, y1), ImVec2(u, v0), color);
        }
        for (const int k : {0, 1, 2, 0, 2, 3}) list->PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
        return true;
    }
    const float inv = 1.0f / std::sqrt(d2);
    dx *= inv;
    dy *= inv;
    const float half = width * 0.5f + 1.0f;
    const ImVec2 n(dy * half, -dx * half);
    const ImVec4 row = data->TexUvLines[kWidestBakedLine];
    const float du = half * atlas->TexUvScale.x;
    const float v = row.y;
    const ImVec2 outer_left(row.x, v);
    const ImVec2 inner_left(row.x + du, v);
    const ImVec2 inner_right(row.z - du, v);
    const ImVec2 outer_right(row.z, v);
    list->PrimReserve(12, 8);
    auto quad = [&](ImVec2 p0, ImVec2 uv0, ImVec2 p1, ImVec2 uv1, ImVec2 q1, ImVec2 q0) {
        const auto base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
        list->PrimWriteVtx(p0, uv0, color);
        list->PrimWriteVtx(p1, uv1, color);
        list->PrimWriteVtx(q1, uv1, color);
        list->PrimWriteVtx(q0, uv0, color);
        for (const int k : {0, 1, 2, 0, 2, 3}) list->PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
    };
    quad(ImVec2(a.x + n.x, a.y + n.y), outer_left, a, inner_left, b, ImVec2(b.x + n.x, b.y + n.y));
    quad(ImVec2(a.x - n.x, a.y - n.y), outer_right, a, inner_right, b, ImVec2(b.x - n.x, b.y - n.y));
    return true;
}

// A line as the toolkit's AddLine draws it (through pixel centres).
void segment(ImDrawList* list, Vec2 a, Vec2 b, ImU32 color, float width, const BakedBlockUv* baked) {
    if (!textured_segment(list, im(a), im(b), color, width, true, baked))
        list->AddLine(im(a), im(b), color, width);
}

// A two-point path as the toolkit's AddPolyline draws it.
void path_segment(ImDrawList* list, Vec2 a, Vec2 b, ImU32 color, float width, const BakedBlockUv* baked) {
    if (textured_segment(list, im(a), im(b), color, width, false, baked)) return;
    const ImVec2 points[2] = {im(a), im(b)};
    list->AddPolyline(points, 2, color, ImDrawFlags_None, width);
}

// Whether an open polyline runs straight on, each point beyond the last in one direction.
bool runs_straight(std::span<const Vec2> points) {
    const Vec2 d = points.back() - points.front();
    const float length2 = d.x * d.x + d.y * d.y;
    if (!(length2 > 0.0f) || !std::isfinite(length2)) return false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 s = points[i] - points[i - 1];
        if (!(s.x * d.x + s.y * d.y > 0.0f)) return false;
        if (std::abs(s.x * d.y - s.y * d.x) > 1e-6f * length2) return false;
    }
    return true;
}

float wrap_or_zero(float wrap_width) {
    return std::isfinite(wrap_width) && wrap_width > 0.0f ? wrap_width : 0.0f;
}

}  // namespace

void reserve_baked_shapes(ImFontAtlas& atlas) {
    if (!shapes_rect(atlas)) atlas.AddCustomRectRegular(kShapesWidth, kShapesHeight);
}

void bake_shapes(ImFontAtlas& atlas, float circle_tessellation_max_error) {
    const ImFontAtlasCustomRect* r = shapes_rect(atlas);
    if (!r || !r->IsPacked() || !atlas_alpha(atlas, 0, 0)) return;
    for (int j = 0; j < kShapesHeight; ++j)
        for (int i = 0; i < kShapesWidth; ++i) *atlas_alpha(atlas, r->X + i, r->Y + j) = 0;
    auto put = [&](int x, int y, float alpha) {
        *atlas_alpha(atlas, r->X + x, r->Y + y) = static_cast<unsigned char>(std::lround(alpha * 255.0f));
    };
    // The toolkit's own shapes, as the frame's style tessellates them.
    ImDrawListSharedData data;
    data.SetCircleTessellationMaxError(circle_tessellation_max_error);
    data.TexUvWhitePixel = atlas.TexUvWhitePixel;
    ImDrawList list(&data);
    auto fresh = [&] {
        list._ResetForNewFrame();
        list.Flags = ImDrawListFlags_AntiAliasedFill;
        list.PushClipRectFullScreen();
        list.PushTextureID(atlas.TexID);
    };
    auto f = [](int whole, int phase) {
        return static_cast<float>(whole) + static_cast<float>(phase) / kPhases;
    };
    for (int l = 0; l < kPhases; ++l) {
        for (int k = 0; k < kPhases; ++k) {
            fresh();
            list.AddCircleFilled(ImVec2(f(kDotCenter, k), f(kDotCenter, l)), kBakedDotRadius, IM_COL32_WHITE);
            for (int j = 0; j < kDotTile; ++j)
                for (int i = 0; i < kDotTile; ++i)
                    put(k * kDotTile + i, l * kDotTile + j,
                        coverage(list, static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f));
        }
    }
    for (int l = 0; l < kPhases; ++l) {
        for (int k = 0; k < kPhases; ++k) {
            fresh();
            list.AddCircleFilled(ImVec2(f(kSmallDotCenter, k), f(kSmallDotCenter, l)), kBakedSmallDotRadius,
                                 IM_COL32_WHITE);
            for (int j = 0; j < kSmallDotTile; ++j)
                for (int i = 0; i < kSmallDotTile; ++i)
                    put(kSmallDotX + k * kSmallDotTile + i, kSmallDotY + l * kSmallDotTile + j,
                        coverage(list, static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f));
        }
    }
    // Label boxes: a box from (20, 20) to (60, 60) with the phased side moved; tiles are read at
    // its corners and the middle of its edges. Corner c: 0 top left, 1 top right, 2 bottom right,
    // 3 bottom left; k is the phase of the box's x side at that corner, l of its y side.
    constexpr int lo = 20;
    constexpr int hi = 60;
    auto box = [&](float x0, float y0, float x1, float y1) {
        fresh();
        list.AddRectFilled(ImVec2(x0, y0), ImVec2(x1, y1), IM_COL32_WHITE, kBakedBoxRounding);
    };
    auto read = [&](int px, int py) {
        return coverage(list, static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f);
    };
    for (int l = 0; l < kPhases; ++l) {
        for (int k = 0; k < kPhases; ++k) {
            for (int c = 0; c < 4; ++c) {
                const bool right = c == 1 || c == 2;
                const bool bottom = c >= 2;
                box(right ? lo : f(lo, k), bottom ? lo : f(lo, l), right ? f(hi, k) : hi,
                    bottom ? f(hi, l) : hi);
                // The tile's first pixel: a pixel before the box's first one, or the box's last
                // whole pixel less three.
                const int x0 = right ? hi - (kCornerTile - 2) : lo - kCornerAt;
                const int y0 = bottom ? hi - (kCornerTile - 2) : lo - kCornerAt;
                for (int j = 0; j < kCornerTile; ++j)
                    for (int i = 0; i < kCornerTile; ++i)
                        put(c * kPhases * kCornerTile + k * kCornerTile + i, kBoxY + l * kCornerTile + j,
                            read(x0 + i, y0 + j));
            }
        }
        // Strips across the edges at the middle of the box, for phase l of that side.
        constexpr int mid = (lo + hi) / 2;
        box(lo, f(lo, l), hi, hi);
        for (int j = 0; j < kCornerTile; ++j) put(l, kStripY + j, read(mid, lo - kCornerAt + j));
        box(lo, lo, hi, f(hi, l));
        for (int j = 0; j < kCornerTile; ++j)
            put(kPhases + l, kStripY + j, read(mid, hi - (kCornerTile - 2) + j));
        box(f(lo, l), lo, hi, hi);
        for (int i = 0; i < kCornerTile; ++i)
            put(i, kStripY + kCornerTile + l, read(lo - kCornerAt + i, mid));
        box(lo, lo, f(hi, l), hi);
        for (int i = 0; i < kCornerTile; ++i)
            put(kCornerTile + i, kStripY + kCornerTile + l, read(hi - (kCornerTile - 2) + i, mid));
    }
    // Label caps and middle columns, texel for texel the pieces they stand for.
    auto get = [&](int x, int y) { return *atlas_alpha(atlas, r->X + x, r->Y + y); };
    auto set = [&](int x, int y, unsigned char a) { *atlas_alpha(atlas, r->X + x, r->Y + y) = a; };
    constexpr int t = kCornerTile;
    constexpr int lower = kCapHeight - t;  // the first row of the lower corners
    for (int l = 0; l < kPhases; ++l) {
        for (int k = 0; k < kPhases; ++k) {
            const int cx = kCapX + (k + (l % 2) * kPhases) * t;
            const int cy = kCapY + (l / 2) * kCapHeight;
            for (int j = 0; j < kCapHeight; ++j) {
                for (int i = 0; i < t; ++i) {
                    const bool upper = j < t;
                    const bool corner = upper || j >= lower;
                    const int row = kBoxY + l * t + (upper ? j : j - lower);
                    const int left_corner = upper ? 0 : 3;
                    const int right_corner = upper ? 1 : 2;
                    set(cx + i, cy + j,
                        corner ? get(left_corner * kPhases * t + k * t + i, row) : get(i, kStripY + t + k));
                    set(cx + kCapRow + i, cy + j,
                        corner ? get(right_corner * kPhases * t + k * t + i, row)
                               : get(t + i, kStripY + t + k));
                }
            }
        }
        for (int j = 0; j < kCapHeight; ++j)
            set(kCapX + 2 * kCapRow + l, kCapY + j,
                j < t        ? get(l, kStripY + j)
                : j >= lower ? get(kPhases + l, kStripY + j - lower)
                             : 255);
    }
    for (int i = 0; i < kStripTexels; ++i) {
        const float across = -1.25f + 0.5f * static_cast<float>(i);
        put(kStripX + i, kCapY, std::clamp(1.25f - std::abs(across), 0.0f, 1.0f));
    }
    for (int w = 0; w < static_cast<int>(std::size(kBakedLineWidths)); ++w) {
        const float reach = (kBakedLineWidths[w] + 1.0f) * 0.5f;
        for (int p = 0; p < kLinePhases; ++p) {
            const float centre = static_cast<float>(kLineCenter) + static_cast<float>(p) / kLinePhases;
            for (int j = 0; j < kLineStrip; ++j) {
                // The toolkit's fringe: 1 within (width − 1) / 2 of the centre line, 0 at (width + 1) / 2.
                const float alpha =
                    std::clamp(reach - std::abs(static_cast<float>(j) + 0.5f - centre), 0.0f, 1.0f);
                put(kLineX + w * kLinePhases + p, j, alpha);
            }
        }
    }
    for (int q = 0; q < 4; ++q) {
        const Vec2 u = kHeadDirections[q];
        const Vec2 n = head_normal(u);
        for (int l = 0; l < kPhases; ++l) {
            for (int k = 0; k < kPhases; ++k) {
                fresh();
                const Vec2 tip = Vec2{f(kHeadCenter, k), f(kHeadCenter, l)} + u * 4.0f;
                list.AddTriangleFilled(im(tip), im(tip - u * 8.0f + n * 4.0f), im(tip - u * 8.0f - n * 4.0f),
                                       IM_COL32_WHITE);
                for (int j = 0; j < kHeadTile; ++j)
                    for (int i = 0; i < kHeadTile; ++i)
                        put(q * kPhases * kHeadTile + k * kHeadTile + i, kHeadY + l * kHeadTile + j,
                            coverage(list, static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f));
            }
        }
    }
    *atlas_alpha(atlas, r->X + kMarkX, r->Y) = 255;
}

unsigned int to_imgui_color(Color color) {
    const Color::Unmultiplied c = color.unmultiplied();
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

unsigned int ImGuiPainter::packed(Color color) {
    if (!(packed_valid_ && color == packed_from_)) {
        packed_from_ = color;
        packed_ = to_imgui_color(color);
        packed_valid_ = true;
    }
    return packed_;
}

ImGuiPainter::ImGuiPainter(ImDrawList* list, Rect clip) : list_(list) {
    list_->PushClipRect(im(clip.min), im(clip.max), true);
    const ImVec2 min = list_->GetClipRectMin();
    const ImVec2 max = list_->GetClipRectMax();
    clips_.push_back({{min.x, min.y}, {max.x, max.y}});
    // Baked shapes come from the atlas only where it holds them, drawn, and the list fills
    // anti-aliased with the toolkit's one-pixel fringe.
    const ImDrawListSharedData* data = list_->_Data;
    if (data && data->Font && data->Font->ContainerAtlas &&
        (list_->Flags & ImDrawListFlags_AntiAliasedFill) && list_->_FringeScale == 1.0f) {
        ImFontAtlas& atlas = *data->Font->ContainerAtlas;
        const ImFontAtlasCustomRect* r = shapes_rect(atlas);
        const unsigned char* mark = r && r->IsPacked() ? atlas_alpha(atlas, r->X + kMarkX, r->Y) : nullptr;
        if (mark && *mark == 255) {
            shapes_ = true;
            shapes_u_ = static_cast<float>(r->X) * atlas.TexUvScale.x;
            shapes_v_ = static_cast<float>(r->Y) * atlas.TexUvScale.y;
            texel_u_ = atlas.TexUvScale.x;
            texel_v_ = atlas.TexUvScale.y;
            block_ = BakedBlockUv{shapes_u_, shapes_v_, texel_u_, texel_v_};
        }
    }
}

ImGuiPainter::~ImGuiPainter() {
    end_underlay();
    for (std::size_t i = 0; i < clips_.size(); ++i) list_->PopClipRect();
}

void ImGuiPainter::line(Vec2 a, Vec2 b, Stroke stroke) {
    if (!visible(stroke)) return;
    if (near(a) && near(b)) {
        segment(list_, a, b, packed(stroke.color), stroke.width, baked());
    } else if (const auto part = clip_segment(a, b, around(clips_.back(), stroke.width))) {
        segment(list_, part->first, part->second, packed(stroke.color), stroke.width, baked());
    }
}

void ImGuiPainter::dashed_polyline(std::span<const Vec2> points, Stroke stroke, float dash, float gap) {
    if (!visible(stroke)) return;
    const unsigned int color = packed(stroke.color);
    for (const auto& [a, b] : dash_segments(points, dash, gap, around(clips_.back(), stroke.width)))
        segment(list_, a, b, color, stroke.width, baked());
}

void ImGuiPainter::clipped_polyline(std::span<const Vec2> points, Stroke stroke, bool closed) {
    // The runs of consecutive segments whose parts inside the clip meet end to end.
    const Rect clip = around(clips_.back(), stroke.width);
    std::vector<Vec2> run;
    auto flush = [&] {
        if (run.size() >= 2) polyline(run, stroke, false);
        run.clear();
    };
    const std::size_t n = points.size();
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % n];
        const auto span = clipped_span(a, b, clip);
        if (!span) {
            flush();
            continue;
        }
        if (span->first != 0.0) flush();
        if (run.empty()) run.push_back(point_along(a, b, span->first));
        run.push_back(point_along(a, b, span->second));
        if (span->second != 1.0) flush();
    }
    flush();
}

void ImGuiPainter::polyline(std::span<const Vec2> points, Stroke stroke, bool closed) {
    if (!visible(stroke) || points.size() < 2) return;
    if (!near_all(points)) {
        clipped_polyline(points, stroke, closed);
        return;
    }
    if (points.size() > kMaxPathPoints) {
        // Pieces that share their end points.
        for (std::size_t from = 0; from + 1 < points.size(); from += kMaxPathPoints - 1)
            polyline(points.subspan(from, std::min(kMaxPathPoints, points.size() - from)), stroke, false);
        if (closed)
            path_segment(list_, points.back(), points.front(), packed(stroke.color), stroke.width, baked());
        return;
    }
    // A straight open run is one segment: the toolkit's joins there add nothing.
    if (!closed && runs_straight(points)) {
        path_segment(list_, points.front(), points.back(), packed(stroke.color), stroke.width, baked());
        return;
    }
    std::vector<ImVec2> path;
    path.reserve(points.size());
    for (Vec2 p : points) path.push_back(im(p));
    list_->AddPolyline(path.data(), static_cast<int>(path.size()), packed(stroke.color),
                       closed ? ImDrawFlags_Closed : ImDrawFlags_None, stroke.width);
}

void ImGuiPainter::baked_dot(Vec2 center, const BakedDotTiles& tiles, unsigned int color) {
    // The tile drawn for the nearest sixteenth of a pixel, laid on whole pixels so that every
    // pixel centre reads one texel's centre.
    const float fx = std::floor(center.x);
    const float fy = std::floor(center.y);
    int k = round_nonnegative((center.x - fx) * kPhases);
    int l = round_nonnegative((center.y - fy) * kPhases);
    const float x0 = fx - static_cast<float>(tiles.center) + static_cast<float>(k / kPhases);
    const float y0 = fy - static_cast<float>(tiles.center) + static_cast<float>(l / kPhases);
    k %= kPhases;
    l %= kPhases;
    // Only the texels the dot can reach: radius and fringe from a centre within a pixel.
    const int lo = tiles.lo;
    const int hi = tiles.hi;
    const ImVec2 uv0(shapes_u_ + static_cast<float>(tiles.x + k * tiles.size + lo) * texel_u_,
                     shapes_v_ + static_cast<float>(tiles.y + l * tiles.size + lo) * texel_v_);
    const ImVec2 uv1(uv0.x + static_cast<float>(hi - lo) * texel_u_,
                     uv0.y + static_cast<float>(hi - lo) * texel_v_);
    list_->PrimReserve(6, 4);
    list_->PrimRectUV(ImVec2(x0 + static_cast<float>(lo), y0 + static_cast<float>(lo)),
                      ImVec2(x0 + static_cast<float>(hi), y0 + static_cast<float>(hi)), uv0, uv1, color);
}

namespace {
// A node dot of radius 3.5 reaches 4 px with its fringe, a small dot of 2.5 px 3 px, from a
// centre anywhere within its pixel.
constexpr BakedDotTiles kNodeDots{0, 0, kDotTile, kDotCenter, kDotCenter - 4, kDotCenter + 5};
constexpr BakedDotTiles kSmallDots{kSmallDotX,      kSmallDotY,          kSmallDotTile,
                                   kSmallDotCenter, kSmallDotCenter - 3, kSmallDotCenter + 4};
bool bakeable(Vec2 center) { return std::abs(center.x) < 1e6f && std::abs(center.y) < 1e6f; }
}  // namespace

void ImGuiPainter::circle_filled(Vec2 center, float radius, Color fill) {
    if (fill.a == 0 || !(radius > 0.0f)) return;
    if (!near(center) || !(radius < kNear)) {
        far_circle(center, radius, fill, Stroke{0.0f, Color::transparent()});
        return;
    }
    if (shapes_ && radius == kBakedDotRadius && bakeable(center)) {
        baked_dot(center, kNodeDots, packed(fill));
        return;
    }
    list_->AddCircleFilled(im(center), radius, packed(fill));
}

void ImGuiPainter::dots(std::span<const Vec2> centers, float radius, Color fill) {
    if (!shapes_ || radius != kBakedSmallDotRadius) {
        Painter::dots(centers, radius, fill);
        return;
    }
    if (fill.a == 0) return;
    const unsigned int color = packed(fill);
    for (const Vec2 c : centers) {
        if (bakeable(c))
            baked_dot(c, kSmallDots, color);
        else if (near(c))
            list_->AddCircleFilled(im(c), radius, color);
    }
}

void ImGuiPainter::crowded_polyline(std::span<const Vec2> points, Stroke stroke) {
    if (!visible(stroke) || points.size() < 2) return;
    const bool lines_aa =
        (list_->Flags & ImDrawListFlags_AntiAliasedLines) != 0 && list_->_FringeScale == 1.0f;
    const bool finite = std::all_of(points.begin(), points.end(),
                                    [](Vec2 p) { return std::abs(p.x) < 1e6f && std::abs(p.y) < 1e6f; });
    if (!shapes_ || stroke.width != kBakedStripWidth || !lines_aa || !finite || points.size() > 16384) {
        polyline(points, stroke, false);
        return;
    }
    // As the toolkit draws a polyline of a whole width from its baked lines: at each point its
    // normals averaged and mitred, one vertex on either outer edge of the fringe (1.25 px out),
    // the profile across read from the atlas. Between two points this is the quad the toolkit's
    // own 1.5-px polyline cuts into a core and two fringes at the same distances from the line,
    // so the coverage is the same there; where a sharp turn's mitre folds a quad, the fold is
    // shaded as the toolkit's textured lines shade theirs.
    const auto n = static_cast<int>(points.size());
    normals_.resize(points.size());
    for (int i = 0; i + 1 < n; ++i) {
        float dx = points[i + 1].x - points[i].x;
        float dy = points[i + 1].y - points[i].y;
        const float d2 = dx * dx + dy * dy;
        if (d2 > 0.0f) {
            const float inv = ImRsqrt(d2);
            dx *= inv;
            dy *= inv;
        }
        normals_[i] = {dy, -dx};
    }
    normals_[n - 1] = normals_[n - 2];
    constexpr float half = 1.25f;  // (width − 1) / 2 + the one-pixel fringe
    const unsigned int color = packed(stroke.color);
    const float v = shapes_v_ + (static_cast<float>(kCapY) + 0.5f) * texel_v_;
    const ImVec2 uv_left(shapes_u_ + (static_cast<float>(kStripX) + 0.5f) * texel_u_, v);
    const ImVec2 uv_right(shapes_u_ + (static_cast<float>(kStripX + kStripTexels - 1) + 0.5f) * texel_u_, v);
    list_->PrimReserve((n - 1) * 6, n * 2);
    const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
    for (int i = 0; i < n; ++i) {
        Vec2 dm = normals_[i];
        if (i > 0) {
            dm = (normals_[i - 1] + normals_[i]) * 0.5f;
            const float d2 = dm.x * dm.x + dm.y * dm.y;
            if (d2 > 0.000001f) dm = dm * std::min(1.0f / d2, 100.0f);
        }
        list_->PrimWriteVtx(im(points[i] + dm * half), uv_left, color);
        list_->PrimWriteVtx(im(points[i] - dm * half), uv_right, color);
    }
    for (int i = 0; i + 1 < n; ++i) {
        const auto a = static_cast<ImDrawIdx>(base + 2 * i);
        for (const int k : {2, 0, 1, 3, 1, 2}) list_->PrimWriteIdx(static_cast<ImDrawIdx>(a + k));
    }
}

void ImGuiPainter::circle_stroke(Vec2 center, float radius, Stroke stroke) {
    if (!visible(stroke) || !(radius > 0.0f)) return;
    if (near(center) && radius < kNear)
        list_->AddCircle(im(center), radius, packed(stroke.color), 0, stroke.width);
    else
        far_circle(center, radius, Color::transparent(), stroke);
}

void ImGuiPainter::far_circle(Vec2 center, float radius, Color fill, Stroke stroke) {
    if (!finite(center) || !std::isfinite(radius)) return;
    const Rect clip = around(clips_.back(), stroke.width);
    const double cx = center.x, cy = center.y, r = radius;
    // The clip's corners as seen from the centre: all within the circle, or the circle beside it.
    const double corners[4][2] = {{clip.min.x, clip.min.y},
                                  {clip.max.x, clip.min.y},
                                  {clip.max.x, clip.max.y},
                                  {clip.min.x, clip.max.y}};
    double farthest = 0.0;
    for (const auto& c : corners) farthest = std::max(farthest, std::hypot(c[0] - cx, c[1] - cy));
    const double nx = std::clamp(cx, static_cast<double>(clip.min.x), static_cast<double>(clip.max.x));
    const double ny = std::clamp(cy, static_cast<double>(clip.min.y), static_cast<double>(clip.max.y));
    if (std::hypot(nx - cx, ny - cy) > r) return;  // the circle misses the clip
    if (farthest < r) {
        // The clip lies inside: filled all over, its outline nowhere to be seen.
        if (fill.a > 0) list_->AddRectFilled(im(clip.min), im(clip.max), packed(fill));
        return;
    }
    // The arc across the clip, from the angles under which the centre sees its corners (the
    // centre lies outside the clip here, as the circle is larger than the clip), sampled finely
    // enough that the chords keep to the circle within a fraction of a pixel.
    const double towards = std::atan2(ny - cy, nx - cx);
    const bool inside = nx == cx && ny == cy;
    double lo = -std::numbers::pi, hi = std::numbers::pi;
    if (!inside) {
        lo = hi = 0.0;
        for (const auto& c : corners) {
            const double a =
                std::remainder(std::atan2(c[1] - cy, c[0] - cx) - towards, 2.0 * std::numbers::pi);
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
    }
    constexpr int kArcPoints = 128;
    std::vector<Vec2> arc;
    arc.reserve(kArcPoints + 2);
    for (int i = 0; i <= kArcPoints; ++i) {
        const double a = towards + lo + (hi - lo) * i / kArcPoints;
        arc.push_back({static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a))});
    }
    if (visible(stroke)) clipped_polyline(arc, stroke, false);
    if (fill.a > 0) {
        arc.push_back(center);
        const std::vector<Vec2> cut = clip_convex_polygon(arc, clip);
        if (cut.size() >= 3) fill_convex(cut, packed(fill));
    }
}

void ImGuiPainter::fill_convex(std::span<const Vec2> points, unsigned int color) {
    std::vector<ImVec2> path;
    path.reserve(points.size());
    for (Vec2 p : points) path.push_back(im(p));
    list_->AddConvexPolyFilled(path.data(), static_cast<int>(path.size()), color);
}

bool ImGuiPainter::baked_box(Rect rect, unsigned int color) {
    if (!shapes_) return false;
    for (const float v : {rect.min.x, rect.min.y, rect.max.x, rect.max.y})
        if (!(std::abs(v) < 1e6f)) return false;
    const Phased x0 = phased(rect.min.x), x1 = phased(rect.max.x);
    const Phased y0 = phased(rect.min.y), y1 = phased(rect.max.y);
    // Pixel columns and rows of the pieces: the corner tiles, and between them the edges and the
    // inside. Boxes too small for whole corner tiles keep the toolkit's shape.
    const int left = x0.base - kCornerAt, right = x1.base - (kCornerTile - 2);
    const int top = y0.base - kCornerAt, bottom = y1.base - (kCornerTile - 2);
    if (right < left + kCornerTile || bottom < top + kCornerTile) return false;
    auto uv = [&](int tx, int ty) {
        return ImVec2(shapes_u_ + static_cast<float>(tx) * texel_u_,
                      shapes_v_ + static_cast<float>(ty) * texel_v_);
    };
    auto piece = [&](int px0, int py0, int px1, int py1, ImVec2 uv0, ImVec2 uv1) {
        if (px1 <= px0 || py1 <= py0) return;
        list_->PrimReserve(6, 4);
        list_->PrimRectUV(ImVec2(static_cast<float>(px0), static_cast<float>(py0)),
                          ImVec2(static_cast<float>(px1), static_cast<float>(py1)), uv0, uv1, color);
    };
    constexpr int t = kCornerTile;
    if (y1.phase == y0.phase && bottom + t - top == kCapHeight) {
        // A label's height: a cap at either end and a column stretched between them.
        const int l = y0.phase;
        const int cy = kCapY + (l / 2) * kCapHeight;
        const int left_x = kCapX + (x0.phase + (l % 2) * kPhases) * t;
        const int right_x = kCapX + kCapRow + (x1.phase + (l % 2) * kPhases) * t;
        piece(left, top, left + t, bottom + t, uv(left_x, cy), uv(left_x + t, cy + kCapHeight));
        const float u = shapes_u_ + (static_cast<float>(kCapX + 2 * kCapRow + l) + 0.5f) * texel_u_;
        piece(left + t, top, right, bottom + t, ImVec2(u, uv(0, kCapY).y),
              ImVec2(u, uv(0, kCapY + kCapHeight).y));
        piece(right, top, right + t, bottom + t, uv(right_x, cy), uv(right_x + t, cy + kCapHeight));
        return true;
    }
    const int corners[4][4] = {{left, top, x0.phase, y0.phase},
                               {right, top, x1.phase, y0.phase},
                               {right, bottom, x1.phase, y1.phase},
                               {left, bottom, x0.phase, y1.phase}};
    for (int c = 0; c < 4; ++c) {
        const int tx = c * kPhases * t + corners[c][2] * t;
        const int ty = kBoxY + corners[c][3] * t;
        piece(corners[c][0], corners[c][1], corners[c][0] + t, corners[c][1] + t, uv(tx, ty),
              uv(tx + t, ty + t));
    }
    // Edge strips: one texel across, read at that texel's centre all along the strip.
    auto column = [&](int tx, int px0, int py0, int px1, int py1) {
        const float u = shapes_u_ + (static_cast<float>(tx) + 0.5f) * texel_u_;
        piece(px0, py0, px1, py1, ImVec2(u, uv(0, kStripY).y), ImVec2(u, uv(0, kStripY + t).y));
    };
    auto row = [&](int tx, int ty, int px0, int py0, int px1, int py1) {
        const float v = shapes_v_ + (static_cast<float>(ty) + 0.5f) * texel_v_;
        piece(px0, py0, px1, py1, ImVec2(uv(tx, 0).x, v), ImVec2(uv(tx + t, 0).x, v));
    };
    column(y0.phase, left + t, top, right, top + t);
    column(kPhases + y1.phase, left + t, bottom, right, bottom + t);
    row(0, kStripY + t + x0.phase, left, top + t, left + t, bottom);
    row(t, kStripY + t + x1.phase, right, top + t, right + t, bottom);
    const ImVec2 white = list_->_Data->TexUvWhitePixel;
    piece(left + t, top + t, right, bottom, white, white);
    return true;
}

void ImGuiPainter::rect(Rect rect, float corner_radius, Color fill, Stroke stroke) {
    if (!finite(rect.min) || !finite(rect.max)) return;
    if (!near(rect.min) || !near(rect.max)) {
        // Only the part that can show; its cut sides lie beyond the clip with their corners.
        rect = rect.intersect(around(clips_.back(), std::max(corner_radius, 0.0f) + stroke.width));
        if (!(rect.max.x >= rect.min.x) || !(rect.max.y >= rect.min.y)) return;
    }
    if (trim_background_ && fill.a == 255 && corner_radius == 0.0f) trim_background_under(rect);
    if (fill.a > 0 && !(corner_radius == kBakedBoxRounding && baked_box(rect, packed(fill))))
        list_->AddRectFilled(im(rect.min), im(rect.max), packed(fill), corner_radius);
    if (visible(stroke))
        list_->AddRect(im(rect.min), im(rect.max), packed(stroke.color), corner_radius, 0, stroke.width);
}

void ImGuiPainter::convex_polygon(std::span<const Vec2> points, Color fill, Stroke stroke) {
    if (points.size() < 3) return;
    if (!near_all(points) || points.size() > kMaxPathPoints) {
        if (fill.a > 0) {
            if (!near_all(points)) {
                const std::vector<Vec2> cut = clip_convex_polygon(points, around(clips_.back(), 0.0f));
                if (cut.size() >= 3) fill_convex(cut, packed(fill));
            } else {
                // Fans from the first corner, each of at most kMaxPathPoints corners.
                std::vector<Vec2> fan;
                for (std::size_t from = 1; from + 1 < points.size(); from += kMaxPathPoints - 2) {
                    fan.assign(1, points[0]);
                    const std::size_t to = std::min(points.size(), from + kMaxPathPoints - 1);
                    fan.insert(fan.end(), points.begin() + static_cast<std::ptrdiff_t>(from),
                               points.begin() + static_cast<std::ptrdiff_t>(to));
                    fill_convex(fan, packed(fill));
                }
            }
        }
        if (visible(stroke)) polyline(points, stroke, true);
        return;
    }
    std::vector<ImVec2> path;
    path.reserve(points.size());
    for (Vec2 p : points) path.push_back(im(p));
    if (fill.a > 0) list_->AddConvexPolyFilled(path.data(), static_cast<int>(path.size()), packed(fill));
    if (visible(stroke))
        list_->AddPolyline(path.data(), static_cast<int>(path.size()), packed(stroke.color),
                           ImDrawFlags_Closed, stroke.width);
}

bool ImGuiPainter::baked_head(Vec2 a, Vec2 b, Vec2 c, unsigned int color) {
    if (!shapes_ || !(std::abs(a.x) < 1e6f && std::abs(a.y) < 1e6f)) return false;
    auto close = [](Vec2 p, Vec2 q) { return std::abs(p.x - q.x) <= 1e-3f && std::abs(p.y - q.y) <= 1e-3f; };
    for (int q = 0; q < 4; ++q) {
        const Vec2 u = kHeadDirections[q];
        const Vec2 n = head_normal(u);
        if (!close(b - a, u * -8.0f + n * 4.0f) || !close(c - a, u * -8.0f - n * 4.0f)) continue;
        const Vec2 middle = a - u * 4.0f;
        const Phased x = phased(middle.x);
        const Phased y = phased(middle.y);
        const ImVec2 p0(static_cast<float>(x.base - kHeadCenter), static_cast<float>(y.base - kHeadCenter));
        const ImVec2 uv0(
            shapes_u_ + static_cast<float>(q * kPhases * kHeadTile + x.phase * kHeadTile) * texel_u_,
            shapes_v_ + static_cast<float>(kHeadY + y.phase * kHeadTile) * texel_v_);
        // One triangle over the head grown by its fringe (half a pixel, mitred at the corners)
        // and the phase's slack; the tile is read where it lies. The mitres depend on the edges
        // alone, which most heads share to the bit.
        const Vec2 edges[3] = {a - c, b - a, c - b};  // into each corner
        HeadMiters& memo = head_miters_;
        if (!memo.valid || std::memcmp(memo.edges, edges, sizeof edges) != 0) {
            std::memcpy(memo.edges, edges, sizeof edges);
            for (int i = 0; i < 3; ++i) memo.offsets[i] = head_miter(edges[i], edges[(i + 1) % 3]) * 0.6f;
            memo.valid = true;
        }
        const Vec2 corners[3] = {a, b, c};
        list_->PrimReserve(3, 3);
        const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
        for (int i = 0; i < 3; ++i) {
            const Vec2 grown = corners[i] + memo.offsets[i];
            list_->PrimWriteVtx(
                im(grown), ImVec2(uv0.x + (grown.x - p0.x) * texel_u_, uv0.y + (grown.y - p0.y) * texel_v_),
                color);
            list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        }
        return true;
    }
    return false;
}

void ImGuiPainter::triangle_filled(Vec2 a, Vec2 b, Vec2 c, Color fill) {
    if (fill.a == 0) return;
    // An arrowhead along a screen axis: the tile drawn for the nearest sixteenth of a pixel.
    const unsigned int color = packed(fill);
    if (!baked_head(a, b, c, color)) triangle(a, b, c, color);
}

void ImGuiPainter::triangle(Vec2 a, Vec2 b, Vec2 c, unsigned int color) {
    if (near(a) && near(b) && near(c)) {
        list_->AddTriangleFilled(im(a), im(b), im(c), color);
        return;
    }
    const Vec2 corners[3] = {a, b, c};
    const std::vector<Vec2> cut = clip_convex_polygon(corners, around(clips_.back(), 0.0f));
    if (cut.size() >= 3) fill_convex(cut, color);
}

void ImGuiPainter::triangles_filled(std::span<const Vec2> corners, Color fill) {
    if (fill.a == 0) return;
    const unsigned int color = packed(fill);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec2 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        if (!baked_head(a, b, c, color)) triangle(a, b, c, color);
    }
}

void ImGuiPainter::mesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) {
    if (vertices.empty() || vertices.size() > 65536) return;
    std::size_t count = 0;  // complete triangles whose indices all name a vertex
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < vertices.size() && indices[i + 1] < vertices.size() &&
            indices[i + 2] < vertices.size())
            count += 3;
    if (count == 0) return;
    if (!std::all_of(vertices.begin(), vertices.end(), [](const MeshVertex& v) { return finite(v.pos); })) {
        // Triangles with a corner that is not finite are left out.
        std::vector<std::uint16_t> kept;
        kept.reserve(count);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            bool drawable = true;
            for (std::size_t k = 0; k < 3; ++k)
                drawable =
                    drawable && indices[i + k] < vertices.size() && finite(vertices[indices[i + k]].pos);
            if (drawable)
                kept.insert(kept.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                            indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
        std::vector<MeshVertex> moved(vertices.begin(), vertices.end());
        for (MeshVertex& v : moved)
            if (!finite(v.pos)) v.pos = {};
        if (!kept.empty()) mesh(moved, kept);
        return;
    }
    // The vertex offset of the draw command is moved on when the 16-bit index space is used up.
    list_->PrimReserve(static_cast<int>(count), static_cast<int>(vertices.size()));
    const ImVec2 uv = list_->_Data->TexUvWhitePixel;
    const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
    for (const MeshVertex& v : vertices) list_->PrimWriteVtx(im(v.pos), uv, packed(v.color));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size())
            continue;
        for (std::size_t k = 0; k < 3; ++k)
            list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + indices[i + k]));
    }
}

ImFont* ImGuiPainter::font_for(float size) {
    // The baked size nearest to the asked one, scaled to it.
    if (!(font_ && font_size_ == size)) {
        font_ = theme::font_for_size(size);
        font_size_ = size;
    }
    return font_;
}

Vec2 ImGuiPainter::measure_text(std::string_view text, float size, float wrap_width) {
    for (const Measured& m : measured_)
        if (m.size == size && m.wrap == wrap_width && m.text == text) return m.extent;
    ImFont* font = font_for(size);
    const ImVec2 measured =
        font->CalcTextSizeA(size, FLT_MAX, wrap_or_zero(wrap_width), text.data(), text.data() + text.size());
    Measured& m = measured_[next_measured_];
    next_measured_ = (next_measured_ + 1) % measured_.size();
    m.text.assign(text);
    m.size = size;
    m.wrap = wrap_width;
    m.extent = {measured.x, measured.y};
    return m.extent;
}

Rect ImGuiPainter::text(Vec2 anchor, std::string_view text, const TextStyle& style) {
    const Vec2 size = measure_text(text, style.size, style.rotated ? 0.0f : style.wrap_width);
    const Rect covered = aligned_text_rect(anchor, size, style.align, style.rotated);
    if (style.color.a == 0 || text.empty()) return covered;
    // A text that cannot show, or whose place is not a number, draws nothing.
    const Rect clip = around(clips_.back(), 0.0f);
    if (!finite(covered.min) || !finite(covered.max) || covered.intersect(clip).is_empty()) return covered;
    ImFont* font = font_for(style.size);
    const unsigned int color = packed(style.color);
    if (!style.rotated) {
        const float wrap = wrap_or_zero(style.wrap_width);
        // A long wrapped text down to a line past the clip's bottom.
        const double lines = std::ceil((static_cast<double>(clip.max.y) - covered.min.y) / style.size) + 1.0;
        const std::string_view shown =
            wrap > 0.0f && text.size() > kLongText
                ? ellipsis::wrapped_start(*font, style.size, text, wrap,
                                          static_cast<int>(std::clamp(lines, 1.0, 1e5)))
                : text;
        list_->AddText(font, style.size, im(covered.min), color, shown.data(), shown.data() + shown.size(),
                       wrap);
        return covered;
    }
    // Turned text: each glyph quad is laid out unturned from the origin and turned by −π/2 about
    // the box's bottom-left corner, (x, y) → (x0 + y, y1 − x). Turned labels are single words, so
    // wrapping is not applied.
    const float scale = style.size / font->FontSize;
    const float line_height = font->FontSize * scale;
    const ImVec2 origin(covered.min.x, covered.max.y);
    auto turn = [&](float x, float y) { return ImVec2(origin.x + y, origin.y - x); };
    float x = 0.0f;
    float y = 0.0f;
    const char* s = text.data();
    const char* end = text.data() + text.size();
    while (s < end) {
        unsigned int c = 0;
        const int bytes = ImTextCharFromUtf8(&c, s, end);
        s += bytes > 0 ? bytes : 1;
        if (c == '\n') {
            x = 0.0f;
            y += line_height;
            continue;
        }
        const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(c));
        if (!glyph) continue;
        // Only glyphs that can show: a turned text is laid out here, not by the toolkit.
        const ImVec2 g0 = turn(x + glyph->X0 * scale, y + glyph->Y0 * scale);
        const ImVec2 g1 = turn(x + glyph->X1 * scale, y + glyph->Y1 * scale);
        const bool shows = std::max(g0.x, g1.x) >= clip.min.x && std::min(g0.x, g1.x) <= clip.max.x &&
                           std::max(g0.y, g1.y) >= clip.min.y && std::min(g0.y, g1.y) <= clip.max.y;
        if (glyph->Visible && shows) {
            list_->PrimReserve(6, 4);
            list_->PrimQuadUV(turn(x + glyph->X0 * scale, y + glyph->Y0 * scale),
                              turn(x + glyph->X1 * scale, y + glyph->Y0 * scale),
                              turn(x + glyph->X1 * scale, y + glyph->Y1 * scale),
                              turn(x + glyph->X0 * scale, y + glyph->Y1 * scale),
                              ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V0),
                              ImVec2(glyph->U1, glyph->V1), ImVec2(glyph->U0, glyph->V1), color);
        }
        x += glyph->AdvanceX * scale;
    }
    return covered;
}

namespace {

// Pixels [x0, x1) × [y0, y1) of the framebuffer, rows from the top.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    PixelBox meet(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The pixels the OpenGL backend lets a command with this clip reach (its own rounding of the
// scissor box, on a framebuffer at a scale of 1 from the display's origin); nullopt where that
// is not known.
std::optional<PixelBox> scissor_pixels(const ImVec4& clip, int width, int height) {
    for (const float v : {clip.x, clip.y, clip.z, clip.w})
        if (!(std::abs(v) < 1e7f)) return std::nullopt;
    if (clip.z <= clip.x || clip.w <= clip.y) return PixelBox{};
    const int x = static_cast<int>(clip.x);
    const int y = static_cast<int>(static_cast<float>(height) - clip.w);
    const int w = static_cast<int>(clip.z - clip.x);
    const int h = static_cast<int>(clip.w - clip.y);
    if (x < 0 || y < 0 || w < 0 || h < 0) return std::nullopt;
    return PixelBox{x, height - (y + h), x + w, height - y}.meet({0, 0, width, height});
}

// The alpha the renderer gets for an atlas texel (the RGBA texture when there is one); 0 outside.
int uploaded_alpha(const ImFontAtlas& atlas, int x, int y) {
    if (x < 0 || y < 0 || x >= atlas.TexWidth || y >= atlas.TexHeight) return 0;
    const std::size_t at =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.TexWidth) + static_cast<std::size_t>(x);
    if (atlas.TexPixelsRGBA32)
        return static_cast<int>((atlas.TexPixelsRGBA32[at] >> IM_COL32_A_SHIFT) & 0xFF);
    if (atlas.TexPixelsAlpha8) return atlas.TexPixelsAlpha8[at];
    return 0;
}

bool whole(float v) { return std::abs(v) < 1e6f && v == std::floor(v); }

}  // namespace

void ImGuiPainter::trim_background_under(Rect rect) {
    trim_background_ = false;  // only the first opaque fill
    if (!ImGui::GetCurrentContext()) return;
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 origin = ImGui::GetMainViewport()->Pos;
    if (io.DisplayFramebufferScale.x != 1.0f || io.DisplayFramebufferScale.y != 1.0f || origin.x != 0.0f ||
        origin.y != 0.0f || list_->_Splitter._Count > 1 || !(io.DisplaySize.x >= 1.0f) ||
        !(io.DisplaySize.y >= 1.0f) || io.DisplaySize.x > 32768.0f || io.DisplaySize.y > 32768.0f)
        return;
    const int width = static_cast<int>(io.DisplaySize.x);
    const int height = static_cast<int>(io.DisplaySize.y);
    // The fill is one quad of the white texel: exactly opaque where the texel is read at its
    // centre and is fully opaque itself.
    const ImDrawListSharedData* data = list_->_Data;
    if (!data || !data->Font || !data->Font->ContainerAtlas) return;
    const ImFontAtlas& atlas = *data->Font->ContainerAtlas;
    const float wx = data->TexUvWhitePixel.x * static_cast<float>(atlas.TexWidth) - 0.5f;
    const float wy = data->TexUvWhitePixel.y * static_cast<float>(atlas.TexHeight) - 0.5f;
    if (!whole(wx) || !whole(wy) || uploaded_alpha(atlas, static_cast<int>(wx), static_cast<int>(wy)) != 255)
        return;
    for (const float v : {rect.min.x, rect.min.y, rect.max.x, rect.max.y})
        if (!(std::abs(v) < 1e6f)) return;
    // The fill's pixels: centres inside, kept clear of its edges by more than the renderer's
    // snapping, within the scissor it is drawn under.
    constexpr float margin = 1.0f / 64.0f;
    const auto fill_scissor = scissor_pixels(list_->_CmdHeader.ClipRect, width, height);
    if (!fill_scissor) return;
    const PixelBox covered = PixelBox{static_cast<int>(std::ceil(rect.min.x - 0.5f + margin)),
                                      static_cast<int>(std::ceil(rect.min.y - 0.5f + margin)),
                                      static_cast<int>(std::floor(rect.max.x - 0.5f - margin)) + 1,
                                      static_cast<int>(std::floor(rect.max.y - 0.5f - margin)) + 1}
                                 .meet(*fill_scissor);
    if (covered.empty()) return;

    // Everything drawn before the fill lies in earlier commands (the fill's own one is still
    // empty): each is drawn again once per strip of the framebuffer around the hidden box, its
    // scissor cut to the strip. Every pixel outside the box gets the same fragments in the same
    // order as before; those inside get none, and the fill overwrites them exactly.
    ImVector<ImDrawCmd>& cmds = list_->CmdBuffer;
    if (cmds.Size < 2 || cmds.back().ElemCount != 0 || cmds.back().UserCallback ||
        cmds.back().IdxOffset != static_cast<unsigned int>(list_->IdxBuffer.Size))
        return;
    unsigned int next = 0;
    for (int k = 0; k + 1 < cmds.Size; ++k) {
        if (cmds[k].UserCallback || cmds[k].IdxOffset != next) return;
        next += cmds[k].ElemCount;
    }
    if (next != static_cast<unsigned int>(list_->IdxBuffer.Size)) return;
    const PixelBox strips[4] = {PixelBox{0, 0, width, covered.y0}, PixelBox{0, covered.y1, width, height},
                                PixelBox{0, covered.y0, covered.x0, covered.y1},
                                PixelBox{covered.x1, covered.y0, width, covered.y1}};
    std::vector<ImDrawCmd> out_cmds;
    std::vector<ImDrawIdx> out_idx;
    for (int k = 0; k + 1 < cmds.Size; ++k) {
        const ImDrawCmd& cmd = cmds[k];
        const auto reach = scissor_pixels(cmd.ClipRect, width, height);
        if (!reach) return;
        for (const PixelBox& strip : strips) {
            const PixelBox box = reach->meet(strip);
            if (box.empty() || cmd.ElemCount == 0) continue;
            ImDrawCmd piece = cmd;
            // Whole pixels, so that the backend's scissor box is exactly this one.
            piece.ClipRect = ImVec4(static_cast<float>(box.x0), static_cast<float>(box.y0),
                                    static_cast<float>(box.x1), static_cast<float>(box.y1));
            piece.IdxOffset = static_cast<unsigned int>(out_idx.size());
            out_idx.insert(out_idx.end(), list_->IdxBuffer.Data + cmd.IdxOffset,
                           list_->IdxBuffer.Data + cmd.IdxOffset + cmd.ElemCount);
            out_cmds.push_back(piece);
        }
    }
    ImDrawCmd current = cmds.back();
    current.IdxOffset = static_cast<unsigned int>(out_idx.size());
    out_cmds.push_back(current);
    cmds.resize(static_cast<int>(out_cmds.size()));
    std::copy(out_cmds.begin(), out_cmds.end(), cmds.Data);
    list_->IdxBuffer.resize(static_cast<int>(out_idx.size()));
    std::copy(out_idx.begin(), out_idx.end(), list_->IdxBuffer.Data);
    list_->_IdxWritePtr = list_->IdxBuffer.Data + list_->IdxBuffer.Size;
}

void ImGuiPainter::push_clip(Rect rect) {
    list_->PushClipRect(im(rect.min), im(rect.max), true);
    const ImVec2 min = list_->GetClipRectMin();
    const ImVec2 max = list_->GetClipRectMax();
    clips_.push_back({{min.x, min.y}, {max.x, max.y}});
}

void ImGuiPainter::pop_clip() {
    if (clips_.size() <= 1) return;
    clips_.pop_back();
    list_->PopClipRect();
}

Rect ImGuiPainter::clip_rect() const { return clips_.back(); }

void ImGuiPainter::reserve_underlay() {
    if (underlay_ != Underlay::None || list_->_Splitter._Count > 1) return;
    keep_mark_.reset();
    // Channel 0 holds what is drawn so far and then the underlay; channel 1 what is drawn after
    // the mark. They share the vertices, so that each command keeps its vertex offset.
    list_->ChannelsSplit(2);
    list_->ChannelsSetCurrent(1);
    underlay_ = Underlay::Reserved;
}

void ImGuiPainter::begin_underlay() {
    if (underlay_ != Underlay::Reserved) return;
    keep_mark_.reset();
    list_->ChannelsSetCurrent(0);
    underlay_ = Underlay::Drawing;
}

void ImGuiPainter::end_underlay() {
    if (underlay_ == Underlay::None) return;
    keep_mark_.reset();
    list_->ChannelsMerge();
    underlay_ = Underlay::None;
}

bool ImGuiPainter::split_otherwise() const {
    return underlay_ == Underlay::Drawing || (list_->_Splitter._Count > 1 && underlay_ != Underlay::Reserved);
}

}  // namespace qv::gui
