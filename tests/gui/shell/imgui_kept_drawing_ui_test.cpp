// Drawings the ImGui painter keeps and adds again: the same triangles as drawing them afresh,
// also where the list has to start a new command within them, and nothing under another clip.

#include "draw_list_triangles.hpp"
#include "support/harness.hpp"

#include "gui/shell/imgui_painter_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::gui::testing {
namespace imgui_kept_drawing_ui_test {

// Texts, lines, dots, boxes and arrowheads; `n` rows of them.
void shapes(Painter& p, int n) {
    for (int i = 0; i < n; ++i) {
        const float y = 5.0f + static_cast<float>(i % 90) * 2.2f;
        const float x = 3.0f + static_cast<float>(i / 90) * 7.3f;
        p.line({x, y}, {x + 40.0f, y + 3.0f}, Stroke{1.5f, Color::rgb(200, 20, 20)});
        p.circle_filled({x + 1.3f, y}, 3.5f, Color::rgb(20, 20, 200));
        p.circle_stroke({x, y}, 9.0f, Stroke{1.0f, Color::rgb(20, 120, 20)});
        p.triangle_filled({x, y}, {x + 4.0f, y + 8.0f}, {x - 4.0f, y + 8.0f}, Color::rgb(90, 0, 90));
        p.rect({{x, y}, {x + 30.0f, y + 14.0f}}, 2.0f, Color::rgb(250, 250, 240), Stroke{});
        p.text({x, y}, std::to_string(i) + " kN/m", TextStyle{11.0f, Color::rgb(0, 0, 0), Align{1, 1}});
    }
}

TEST(ImGuiPainterKeeping, KeptTrianglesAreTheFreshOnesWhereverTheyStart) {
    UiHarness ui;
    ImGui::SetCurrentContext(ui.context());
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // One frame that draws `before` rows, then the kept rows (or `rows` fresh ones); the
    // triangles drawn after `before` and the commands of the list.
    struct Drawn {
        std::vector<ImDrawVert> triangles;
        int commands = 0;
        bool drawn_kept = false;
    };
    auto run = [&](int before, int rows, const KeptDrawing* kept, std::unique_ptr<KeptDrawing>* keep,
                   Rect clip) {
        Drawn d;
        ui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({1000, 400});
            ImGui::Begin("kept", nullptr, ImGuiWindowFlags_NoDecoration);
            ImDrawList* list = ImGui::GetWindowDrawList();
            {
                ImGuiPainter painter(list, clip);
                shapes(painter, before);
                const int from = list->IdxBuffer.Size;
                if (kept) {
                    d.drawn_kept = painter.draw_kept(*kept);
                } else {
                    const bool keeping = keep && painter.begin_keeping();
                    shapes(painter, rows);
                    if (keeping) *keep = painter.end_keeping();
                }
                d.triangles = triangles(*list, from);
                d.commands = list->CmdBuffer.Size;
            }
            ImGui::End();
        });
        return d;
    };
    const Rect clip{{0, 0}, {1000, 400}};
    std::unique_ptr<KeptDrawing> kept;
    // Thousands of rows pass 65,536 vertices: the list starts new commands within them.
    const Drawn first = run(3, 2500, nullptr, &kept, clip);
    ASSERT_TRUE(kept);
    ASSERT_GT(first.commands, 2);
    for (const int before : {3, 0, 1, 700, 1900}) {
        SCOPED_TRACE(before);
        const Drawn fresh = run(before, 2500, nullptr, nullptr, clip);
        const Drawn again = run(before, 0, kept.get(), nullptr, clip);
        EXPECT_TRUE(again.drawn_kept);
        EXPECT_TRUE(same_vertices(again.triangles, fresh.triangles));
        EXPECT_EQ(again.triangles.size(), first.triangles.size());
    }
    // A layer that drew nothing is drawn again as nothing.
    std::unique_ptr<KeptDrawing> empty;
    run(3, 0, nullptr, &empty, clip);
    ASSERT_TRUE(empty);
    const Drawn none = run(3, 0, empty.get(), nullptr, clip);
    EXPECT_TRUE(none.drawn_kept);
    EXPECT_TRUE(none.triangles.empty());
    // Under another clip the same calls would draw otherwise: nothing is drawn.
    const Drawn clipped = run(3, 0, kept.get(), nullptr, {{0, 0}, {500, 400}});
    EXPECT_FALSE(clipped.drawn_kept);
    EXPECT_TRUE(clipped.triangles.empty());
}

}  // namespace imgui_kept_drawing_ui_test
}  // namespace qv::gui::testing
