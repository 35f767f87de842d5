// What the ImGui painter's cheaper shapes cover, sampled from the atlas as the renderer does, next
// to the toolkit's own shapes. Segments: the baked line texture gives the toolkit's fringe
// profile, 1 inside (width − 1) / 2 of the centre line falling to 0 at (width + 1) / 2, for whole
// and fractional widths in any direction, around a line through pixel centres and around a
// straight path through its points. Node dots, label boxes and axis arrowheads: the baked pieces
// cover every pixel as the toolkit's fringed polygon does, wherever the shape lies within a pixel.

#include "support/harness.hpp"

#include "gui/shell/imgui_painter_ui.hpp"

#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qv::gui::testing {
namespace imgui_coverage_ui_test {

struct Triangle {
    ImDrawVert v[3];
};

// The triangles a draw call added to the list.
template <class Draw>
std::vector<Triangle> triangles_of(UiHarness& ui, Draw&& draw) {
    std::vector<Triangle> out;
    ui.frame([&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({400, 400});
        ImGui::Begin("lines", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        ImDrawList* list = ImGui::GetWindowDrawList();
        ImGuiPainter painter(list, {{0, 0}, {400, 400}});
        const int v0 = list->VtxBuffer.Size;
        const int i0 = list->IdxBuffer.Size;
        const int base = static_cast<int>(list->_VtxCurrentIdx);
        draw(painter);
        for (int i = i0; i + 2 < list->IdxBuffer.Size; i += 3) {
            Triangle t;
            for (int k = 0; k < 3; ++k) t.v[k] = list->VtxBuffer[v0 + list->IdxBuffer[i + k] - base];
            out.push_back(t);
        }
        ImGui::End();
    });
    return out;
}

// Texture alpha at a uv, sampled bilinearly as the renderer does.
float sample_alpha(ImVec2 uv) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    const float x = uv.x * static_cast<float>(w) - 0.5f;
    const float y = uv.y * static_cast<float>(h) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    auto texel = [&](int i, int j) {
        i = std::clamp(i, 0, w - 1);
        j = std::clamp(j, 0, h - 1);
        return static_cast<float>(pixels[(j * w + i) * 4 + 3]) / 255.0f;
    };
    return (texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx) * (1 - fy) +
           (texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx) * fy;
}

// Coverage at a screen point: texture alpha times vertex alpha of the triangle holding it.
std::optional<float> coverage_at(const std::vector<Triangle>& tris, ImVec2 p) {
    for (const Triangle& t : tris) {
        const ImVec2 a = t.v[0].pos, b = t.v[1].pos, c = t.v[2].pos;
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-9f) continue;
        const float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
        const float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
        const float w2 = 1.0f - w0 - w1;
        if (w0 < -1e-5f || w1 < -1e-5f || w2 < -1e-5f) continue;
        const ImVec2 uv(w0 * t.v[0].uv.x + w1 * t.v[1].uv.x + w2 * t.v[2].uv.x,
                        w0 * t.v[0].uv.y + w1 * t.v[1].uv.y + w2 * t.v[2].uv.y);
        auto alpha = [](ImU32 col) { return static_cast<float>((col >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f; };
        const float vertex_alpha = w0 * alpha(t.v[0].col) + w1 * alpha(t.v[1].col) + w2 * alpha(t.v[2].col);
        return sample_alpha(uv) * vertex_alpha;
    }
    return std::nullopt;
}

// Coverage at a screen point with every triangle that holds it blended over the ones before, as
// the renderer blends one colour.
float blended_at(const std::vector<Triangle>& tris, ImVec2 p) {
    float covered = 0.0f;
    for (const Triangle& t : tris) {
        const std::optional<float> c = coverage_at(std::vector<Triangle>{t}, p);
        if (c) covered += *c * (1.0f - covered);
    }
    return covered;
}

TEST(ImGuiPainterLine, CoverageFollowsTheFringeProfile) {
    UiHarness ui;
    const Color color = Color::rgb(20, 40, 200);
    for (const float width : {1.0f, 1.25f, 1.5f, 1.6f, 1.75f, 2.0f, 2.5f, 2.75f, 3.5f, 7.3f}) {
        for (const float angle : {0.0f, 0.5f, 1.5707964f, 2.2f}) {
            for (const Vec2 a : {Vec2{200.0f, 200.0f}, Vec2{200.3f, 200.7f}, Vec2{199.55f, 200.1f}}) {
                const bool axis = angle == 0.0f || angle == 1.5707964f;
                const Vec2 dir = angle == 0.0f ? Vec2{1.0f, 0.0f}
                                 : axis        ? Vec2{0.0f, 1.0f}
                                               : Vec2{std::cos(angle), std::sin(angle)};
                const Vec2 b = a + dir * 60.0f;
                const auto tris = triangles_of(ui, [&](Painter& p) { p.line(a, b, Stroke{width, color}); });
                ASSERT_FALSE(tris.empty()) << width;
                // Across the middle of the segment; the toolkit's lines run through pixel centres.
                const Vec2 mid = (a + b) * 0.5f + Vec2{0.5f, 0.5f};
                const Vec2 normal{-dir.y, dir.x};
                auto expected_at = [&](Vec2 p) {
                    const float d = (p.x - mid.x) * normal.x + (p.y - mid.y) * normal.y;
                    return std::clamp((width + 1.0f) * 0.5f - std::abs(d), 0.0f, 1.0f);
                };
                if (axis) {
                    // Read at the pixel centres of a row across: the renderer reads nothing else, and a
                    // baked profile stands within 1/128 of a pixel of the centre line.
                    for (int k = -4; k <= 4; ++k) {
                        const Vec2 p = dir.x != 0.0f
                                           ? Vec2{std::floor(mid.x) + 0.5f, std::floor(mid.y) + 0.5f + k}
                                           : Vec2{std::floor(mid.x) + 0.5f + k, std::floor(mid.y) + 0.5f};
                        EXPECT_NEAR(coverage_at(tris, ImVec2(p.x, p.y)).value_or(0.0f), expected_at(p),
                                    1.0f / 128.0f + 2.0f / 255.0f)
                            << "width " << width << " angle " << angle << " at " << a.x << ", " << a.y
                            << " k " << k;
                    }
                    continue;
                }
                for (float d = -(width + 3.0f) * 0.5f; d <= (width + 3.0f) * 0.5f; d += 0.125f) {
                    const Vec2 p = mid + normal * d;
                    EXPECT_NEAR(coverage_at(tris, ImVec2(p.x, p.y)).value_or(0.0f), expected_at(p), 0.02f)
                        << "width " << width << " angle " << angle << " d " << d;
                }
            }
        }
    }
}

TEST(ImGuiPainterLine, StraightPolylineKeepsThePathProfile) {
    // Paths run through their points, lines through pixel centres (half a pixel on): a straight
    // polyline drawn as one segment keeps the path's place.
    UiHarness ui;
    for (const float width : {1.5f, 2.0f, 2.5f}) {
        const Stroke stroke{width, Color::rgb(200, 30, 60)};
        const std::vector<Vec2> straight{{10, 10}, {30, 20}, {70, 40}};
        const auto run = triangles_of(ui, [&](Painter& p) { p.polyline(straight, stroke); });
        const Vec2 dir = Vec2{60, 30} * (1.0f / std::hypot(60.0f, 30.0f));
        const Vec2 normal{-dir.y, dir.x};
        for (const Vec2 at : {Vec2{20, 15}, Vec2{50, 30}}) {
            for (float d = -(width + 3.0f) * 0.5f; d <= (width + 3.0f) * 0.5f; d += 0.25f) {
                const Vec2 p = at + normal * d;
                const float expected = std::clamp((width + 1.0f) * 0.5f - std::abs(d), 0.0f, 1.0f);
                EXPECT_NEAR(coverage_at(run, ImVec2(p.x, p.y)).value_or(0.0f), expected, 0.02f)
                    << "width " << width << " d " << d;
            }
        }
    }
    // Along an axis too, read at pixel centres.
    const std::vector<Vec2> level{{10.0f, 20.3f}, {40.0f, 20.3f}, {70.0f, 20.3f}};
    const auto row = triangles_of(ui, [&](Painter& p) {
        p.polyline(level, Stroke{1.5f, Color::rgb(9, 9, 9)});
    });
    for (int k = 16; k <= 24; ++k) {
        const float y = static_cast<float>(k) + 0.5f;
        EXPECT_NEAR(coverage_at(row, ImVec2(50.5f, y)).value_or(0.0f),
                    std::clamp(1.25f - std::abs(y - 20.3f), 0.0f, 1.0f), 1.0f / 128.0f + 2.0f / 255.0f)
            << "row " << k;
    }
    // A bend keeps the toolkit's join: it covers the corner point the two segments meet at.
    const std::vector<Vec2> bent{{10, 10}, {30, 20}, {70, 20}};
    const auto joined = triangles_of(ui, [&](Painter& p) {
        p.polyline(bent, Stroke{1.5f, Color::rgb(9, 9, 9)});
    });
    EXPECT_TRUE(coverage_at(joined, ImVec2(30.0f, 20.0f)).has_value());
}

TEST(ImGuiPainterStrip, CrowdedPolylineCoversAsTheToolkitsPolyline) {
    UiHarness ui;
    auto parabola = [](Vec2 a, float length, float height, float tilt) {
        std::vector<Vec2> p{a};
        for (int i = 0; i <= 8; ++i) {
            const float x = length * static_cast<float>(i) / 8.0f;
            const float s = x / length;
            p.push_back(a + Vec2{x, -height * (1.0f - 4.0f * (s - 0.5f) * (s - 0.5f)) - 6.0f + tilt * x});
        }
        p.push_back(a + Vec2{length, 0.0f});
        return p;
    };
    // Paths with gentle joins cover every pixel as the toolkit's 1.5-px polyline; at a sharp turn
    // or a fold the mitre is shaded as the toolkit's textured lines shade theirs, the ink within
    // a tenth of the toolkit's. Two triangles a part either way.
    struct Case {
        std::vector<Vec2> path;
        bool gentle;
    };
    const std::vector<Case> cases{
        {parabola({100.3f, 200.6f}, 60.0f, 20.0f, 0.0f), true},
        {parabola({150.55f, 120.1f}, 13.1f, 21.0f, 0.3f), true},
        {{{40.2f, 40.7f}, {90.6f, 55.1f}, {130.0f, 41.3f}, {175.4f, 70.9f}}, true},
        {{{300.0f, 300.0f}, {340.0f, 300.0f}}, true},
        {{{250.25f, 50.5f}, {250.25f, 80.5f}, {280.75f, 80.5f}}, true},
        {{{100.0f, 360.0f}, {112.0f, 360.0f}, {112.0f, 366.3f}, {100.0f, 366.3f}}, true},
        {{{320.3f, 240.2f},
          {321.1f, 226.4f},
          {322.4f, 222.0f},
          {324.2f, 221.3f},
          {326.9f, 224.8f},
          {327.5f, 240.2f}},
         true},
        {{{320.3f, 200.2f}, {335.6f, 200.2f}, {334.1f, 206.5f}, {320.3f, 206.5f}}, false},
        {{{200.0f, 330.0f}, {215.0f, 330.0f}, {214.0f, 331.0f}, {200.3f, 331.2f}}, false},
        {{{200.0f, 360.0f}, {212.0f, 360.0f}, {200.0f, 360.0f}}, false},
    };
    const Color color = Color::rgb(255, 255, 255);
    for (const auto& [path, gentle] : cases) {
        const auto strip = triangles_of(ui, [&](Painter& p) {
            p.crowded_polyline(path, Stroke{1.5f, color});
        });
        std::vector<ImVec2> im_path;
        for (const Vec2 q : path) im_path.emplace_back(q.x, q.y);
        const auto own = triangles_of(ui, [&](Painter&) {
            ImGui::GetWindowDrawList()->AddPolyline(im_path.data(), static_cast<int>(im_path.size()),
                                                    IM_COL32_WHITE, ImDrawFlags_None, 1.5f);
        });
        EXPECT_EQ(strip.size(), 2 * (path.size() - 1))
            << "path from " << path.front().x << ", " << path.front().y;
        float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
        for (const Vec2 q : path) {
            min_x = std::min(min_x, q.x), max_x = std::max(max_x, q.x);
            min_y = std::min(min_y, q.y), max_y = std::max(max_y, q.y);
        }
        float ink = 0.0f, own_ink = 0.0f;
        for (float y = std::floor(min_y) - 16.0f; y <= max_y + 16.0f; y += 1.0f)
            for (float x = std::floor(min_x) - 16.0f; x <= max_x + 16.0f; x += 1.0f) {
                const ImVec2 p(x + 0.5f, y + 0.5f);
                const float got = blended_at(strip, p), expected = blended_at(own, p);
                ink += got;
                own_ink += expected;
                // The profile's texels hold 8 bits.
                if (gentle) {
                    EXPECT_NEAR(got, expected, 2.0f / 255.0f)
                        << "path from " << path.front().x << ", " << path.front().y << " pixel " << x << ", "
                        << y;
                }
            }
        EXPECT_NEAR(ink, own_ink, 0.1f * own_ink) << "path from " << path.front().x << ", " << path.front().y;
    }
    // Other widths and points far off keep the toolkit's polyline.
    const std::vector<Vec2> zigzag{{10, 10}, {30, 20}, {50, 10}};
    for (const auto& [points, width] :
         {std::pair{zigzag, 2.5f}, std::pair{std::vector<Vec2>{{10, 10}, {2e6f, 20}}, 1.5f}}) {
        const auto tris = triangles_of(ui, [&](Painter& p) {
            p.crowded_polyline(points, Stroke{width, color});
        });
        EXPECT_GT(tris.size(), 2 * (points.size() - 1));
    }
}

TEST(ImGuiPainterDot, BakedDotCoversAsTheToolkitsCircle) {
    UiHarness ui;
    const ImU32 white = IM_COL32_WHITE;
    float worst = 0.0f;
    // Node dots through circle_filled, small dots through dots.
    for (const float radius : {kBakedDotRadius, kBakedSmallDotRadius})
        for (const Vec2 center : {Vec2{100.0f, 100.0f}, Vec2{100.5f, 100.5f}, Vec2{100.03f, 100.97f},
                                  Vec2{100.2188f, 100.7813f}, Vec2{37.99f, 151.49f}, Vec2{250.61f, 12.34f}}) {
            const auto baked = triangles_of(ui, [&](Painter& p) {
                if (radius == kBakedDotRadius)
                    p.circle_filled(center, radius, Color::rgb(255, 255, 255));
                else
                    p.dots(std::span<const Vec2>(&center, 1), radius, Color::rgb(255, 255, 255));
            });
            ASSERT_EQ(baked.size(), 2u) << "one quad per dot";
            const auto own = triangles_of(ui, [&](Painter& p) {
                // The toolkit's circle on the same list, past the painter.
                (void)p;
                ImGui::GetWindowDrawList()->AddCircleFilled(ImVec2(center.x, center.y), radius, white);
            });
            ASSERT_GT(own.size(), 2u);
            for (int j = -6; j <= 6; ++j) {
                for (int i = -6; i <= 6; ++i) {
                    const ImVec2 p(std::floor(center.x) + static_cast<float>(i) + 0.5f,
                                   std::floor(center.y) + static_cast<float>(j) + 0.5f);
                    const float expected = coverage_at(own, p).value_or(0.0f);
                    const float got = coverage_at(baked, p).value_or(0.0f);
                    worst = std::max(worst, std::abs(got - expected));
                    // The tile's centre lies within half a sixteenth of a pixel in x and in y, which
                    // moves a fringe's coverage (1 per px across it) by at most √2 / 32; the texels
                    // hold 8 bits.
                    EXPECT_NEAR(got, expected, 1.4143f / 32.0f + 2.0f / 255.0f)
                        << "centre " << center.x << ", " << center.y << " pixel " << i << ", " << j;
                }
            }
        }
    EXPECT_GT(worst, 0.0f);  // the two really are different shapes on the list
    // Other radii keep the toolkit's circle, and so does a small dot through circle_filled.
    const Vec2 at{50, 50};
    for (const auto& draw : std::initializer_list<std::function<void(Painter&)>>{
             [&](Painter& p) { p.circle_filled(at, 5.0f, Color::rgb(1, 2, 3)); },
             [&](Painter& p) { p.dots(std::span<const Vec2>(&at, 1), 5.0f, Color::rgb(1, 2, 3)); },
             [&](Painter& p) { p.circle_filled(at, kBakedSmallDotRadius, Color::rgb(1, 2, 3)); }})
        EXPECT_GT(triangles_of(ui, draw).size(), 2u);
}

TEST(ImGuiPainterBox, BakedLabelBoxCoversAsTheToolkitsBox) {
    UiHarness ui;
    // A label's box is 14 px high: three quads at any phase; other boxes nine at most.
    for (const Rect box :
         {Rect{{100.0f, 100.0f}, {140.0f, 114.0f}}, Rect{{100.5f, 100.25f}, {131.3f, 113.7f}},
          Rect{{37.97f, 151.03f}, {46.02f, 159.99f}}, Rect{{250.61f, 12.34f}, {330.09f, 26.66f}},
          Rect{{10.0f, 10.0f}, {18.0f, 18.0f}}, Rect{{37.3f, 151.4f}, {77.9f, 165.4f}},
          Rect{{250.61f, 12.34f}, {300.02f, 26.34f}}, Rect{{60.97f, 80.97f}, {70.03f, 94.97f}},
          Rect{{120.5f, 300.5f}, {130.5f, 314.5f}}}) {
        const auto baked = triangles_of(ui, [&](Painter& p) {
            p.rect(box, kBakedBoxRounding, Color::rgb(255, 255, 255), Stroke{0.0f, Color::transparent()});
        });
        if (box.height() == 14.0f)
            ASSERT_EQ(baked.size(), 6u) << "three quads for a label's box";
        else
            ASSERT_LE(baked.size(), 18u) << "nine quads at most";
        const auto own = triangles_of(ui, [&](Painter&) {
            ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(box.min.x, box.min.y),
                                                      ImVec2(box.max.x, box.max.y), IM_COL32_WHITE,
                                                      kBakedBoxRounding);
        });
        for (float y = std::floor(box.min.y) - 2.0f; y <= box.max.y + 2.0f; y += 1.0f) {
            for (float x = std::floor(box.min.x) - 2.0f; x <= box.max.x + 2.0f; x += 1.0f) {
                const ImVec2 p(x + 0.5f, y + 0.5f);
                EXPECT_NEAR(coverage_at(baked, p).value_or(0.0f), coverage_at(own, p).value_or(0.0f),
                            1.4143f / 32.0f + 2.0f / 255.0f)
                    << "box " << box.min.x << ", " << box.min.y << " pixel " << x << ", " << y;
            }
        }
    }
    // Too small for whole corner pieces, or another rounding: the toolkit's box.
    for (const auto& [box, rounding] : {std::pair{Rect{{10.0f, 10.0f}, {15.0f, 30.0f}}, kBakedBoxRounding},
                                        std::pair{Rect{{10.0f, 10.0f}, {50.0f, 30.0f}}, 4.0f}}) {
        const auto tris = triangles_of(ui, [&](Painter& p) {
            p.rect(box, rounding, Color::rgb(1, 2, 3), Stroke{0.0f, Color::transparent()});
        });
        EXPECT_GT(tris.size(), 18u);
    }
}

TEST(ImGuiPainterArrowhead, BakedHeadCoversAsTheToolkitsTriangle) {
    UiHarness ui;
    for (const Vec2 u : {Vec2{0.0f, 1.0f}, Vec2{0.0f, -1.0f}, Vec2{1.0f, 0.0f}, Vec2{-1.0f, 0.0f}}) {
        const Vec2 n{-u.y, u.x};
        for (const Vec2 tip :
             {Vec2{100.0f, 100.0f}, Vec2{100.5f, 100.25f}, Vec2{37.97f, 151.03f}, Vec2{250.61f, 12.34f}}) {
            const Vec2 b = tip - u * 8.0f + n * 4.0f;
            const Vec2 c = tip - u * 8.0f - n * 4.0f;
            const auto baked = triangles_of(
                ui, [&](Painter& p) { p.triangle_filled(tip, b, c, Color::rgb(255, 255, 255)); });
            ASSERT_EQ(baked.size(), 1u) << "one triangle per head";
            const auto own = triangles_of(ui, [&](Painter&) {
                ImGui::GetWindowDrawList()->AddTriangleFilled(ImVec2(tip.x, tip.y), ImVec2(b.x, b.y),
                                                              ImVec2(c.x, c.y), IM_COL32_WHITE);
            });
            for (int j = -12; j <= 12; ++j) {
                for (int i = -12; i <= 12; ++i) {
                    const ImVec2 p(std::floor(tip.x) + static_cast<float>(i) + 0.5f,
                                   std::floor(tip.y) + static_cast<float>(j) + 0.5f);
                    EXPECT_NEAR(coverage_at(baked, p).value_or(0.0f), coverage_at(own, p).value_or(0.0f),
                                1.4143f / 32.0f + 2.0f / 255.0f)
                        << "direction " << u.x << ", " << u.y << " tip " << tip.x << ", " << tip.y
                        << " pixel " << i << ", " << j;
                }
            }
        }
    }
    // Other triangles keep the toolkit's shape.
    const auto slanted = triangles_of(ui, [&](Painter& p) {
        p.triangle_filled({50, 50}, {44, 42}, {38, 56}, Color::rgb(1, 2, 3));
    });
    EXPECT_GT(slanted.size(), 2u);
}

// Heads drawn one after another (the painter keeps the last head's mitres and the packed colour)
// and through triangles_filled give each head the vertices it gets alone on a fresh painter: the
// kept mitres are those of the head's own edges, to the bit, also where the edges' rounding
// differs (tips near 0, where the corners' differences round, and beyond 1024 px).
TEST(ImGuiPainterArrowhead, HeadsInARowMatchEachHeadAlone) {
    UiHarness ui;
    std::vector<Vec2> corners;
    for (const Vec2 tip : {Vec2{100.3f, 50.0f}, Vec2{0.7f, 0.2f}, Vec2{100.3f, 50.0f}, Vec2{1023.9f, 3.1f},
                           Vec2{1030.25f, 700.6f}, Vec2{0.1f, 7.9f}}) {
        for (const Vec2 u : {Vec2{0.0f, 1.0f}, Vec2{1.0f, 0.0f}, Vec2{-1.0f, 0.0f}}) {
            const Vec2 n{-u.y, u.x};
            corners.insert(corners.end(), {tip, tip - u * 8.0f + n * 4.0f, tip - u * 8.0f - n * 4.0f});
        }
    }
    corners.insert(corners.end(), {Vec2{50, 50}, Vec2{44, 42}, Vec2{38, 56}});  // no head: the toolkit's
    const Color color = Color::rgb(200, 40, 10);
    auto bytes = [](const std::vector<Triangle>& tris) {
        std::vector<unsigned char> out(tris.size() * sizeof(Triangle));
        if (!tris.empty()) std::memcpy(out.data(), tris.data(), out.size());
        return out;
    };
    std::vector<Triangle> alone;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const auto one = triangles_of(
            ui, [&](Painter& p) { p.triangle_filled(corners[i], corners[i + 1], corners[i + 2], color); });
        alone.insert(alone.end(), one.begin(), one.end());
    }
    const auto in_a_row = triangles_of(ui, [&](Painter& p) {
        for (std::size_t i = 0; i < corners.size(); i += 3)
            p.triangle_filled(corners[i], corners[i + 1], corners[i + 2], color);
    });
    const auto batched = triangles_of(ui, [&](Painter& p) {
        std::vector<Vec2> with_rest = corners;
        with_rest.push_back({1, 1});  // an incomplete triangle, skipped
        p.triangles_filled(with_rest, color);
    });
    EXPECT_EQ(bytes(in_a_row), bytes(alone));
    EXPECT_EQ(bytes(batched), bytes(alone));
}

}  // namespace imgui_coverage_ui_test
}  // namespace qv::gui::testing
