// The ImGui painter's underlay: what is drawn into it comes out of the draw list at its mark,
// the same triangles as drawing it there, also when the drawing after the mark passes the 16-bit
// vertex offsets, when that drawing is kept and drawn again, for a renderer without vertex
// offsets, and in place in a list its window has split.

#include "draw_list_triangles.hpp"
#include "support/harness.hpp"

#include "gui/platform/draw_pieces.hpp"
#include "gui/shell/imgui_painter_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

namespace qv::gui::testing {
namespace imgui_underlay_ui_test {

// `n` rows of texts, lines, dots and boxes in colour `c`, from `x0` on.
void rows(Painter& p, int n, float x0, Color c) {
    for (int i = 0; i < n; ++i) {
        const float y = 5.0f + static_cast<float>(i % 90) * 2.2f;
        const float x = x0 + static_cast<float>(i / 90) * 7.3f;
        p.line({x, y}, {x + 40.0f, y + 3.0f}, Stroke{1.5f, c});
        p.circle_filled({x + 1.3f, y}, 3.5f, c);
        p.rect({{x, y}, {x + 30.0f, y + 14.0f}}, 2.0f, c, Stroke{});
        p.text({x, y}, std::to_string(i) + " kN", TextStyle{11.0f, c, Align{1, 1}});
    }
}

// The vertices of every triangle of the frame's lists, in the order drawn.
std::vector<ImDrawVert> triangles(const ImDrawData& data) {
    std::vector<ImDrawVert> out;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const std::vector<ImDrawVert> list = testing::triangles(*data.CmdLists[n]);
        out.insert(out.end(), list.begin(), list.end());
    }
    return out;
}

TEST(ImGuiPainterUnderlay, DrawsAtItsMarkUnderWhatCameAfter) {
    UiHarness ui;
    ImGui::SetCurrentContext(ui.context());
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // The rows drawn before the mark, after it, into the underlay, and after the underlay.
    const Color before = Color::rgb(200, 20, 20), after = Color::rgb(20, 20, 200);
    const Color under = Color::rgb(20, 150, 20), last = Color::rgb(90, 0, 90);
    enum class Order { Underlay, UnderFirst, AfterFirst };
    struct Drawn {
        std::vector<ImDrawVert> triangles;    // as the list holds them
        std::vector<ImDrawVert> offset_free;  // as a renderer without vertex offsets gets them
        int offsets = 0;                      // runs of commands under one vertex offset
        bool drawn_kept = false;
    };
    // One frame of the four parts: through the underlay, or in the order given. The part after
    // the mark is `after_rows` rows, kept into `keep`, or `kept` drawn again. With `split`, the
    // window's list is split into channels around the painter.
    auto run = [&](Order order, int after_rows, bool split, std::unique_ptr<KeptDrawing>* keep,
                   const KeptDrawing* kept) {
        Drawn d;
        ui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({1000, 400});
            ImGui::Begin("underlay", nullptr, ImGuiWindowFlags_NoDecoration);
            ImDrawList* list = ImGui::GetWindowDrawList();
            if (split) {
                list->ChannelsSplit(2);
                list->ChannelsSetCurrent(1);
            }
            {
                ImGuiPainter painter(list, {{0, 0}, {1000, 400}});
                auto draw_after = [&] {
                    if (kept) {
                        d.drawn_kept = painter.draw_kept(*kept);
                        return;
                    }
                    const bool keeping = keep && painter.begin_keeping();
                    rows(painter, after_rows, 20.0f, after);
                    if (keeping) *keep = painter.end_keeping();
                };
                rows(painter, 3, 3.0f, before);
                if (order == Order::Underlay) {
                    painter.reserve_underlay();
                    draw_after();
                    painter.begin_underlay();
                    rows(painter, 4, 11.0f, under);
                    painter.end_underlay();
                } else if (order == Order::UnderFirst) {
                    rows(painter, 4, 11.0f, under);
                    draw_after();
                } else {
                    draw_after();
                    rows(painter, 4, 11.0f, under);
                }
                rows(painter, 1, 60.0f, last);
            }
            if (split) list->ChannelsMerge();
            ImDrawData data;
            data.Valid = true;
            data.CmdLists = &list;
            data.CmdListsCount = 1;
            d.triangles = triangles(data);
            platform::OffsetFreeDrawData offset_free(data, true);
            d.offset_free = triangles(*offset_free.get());
            for (int c = 0; c < list->CmdBuffer.Size; ++c)
                if (c == 0 || list->CmdBuffer[c].VtxOffset != list->CmdBuffer[c - 1].VtxOffset) ++d.offsets;
            ImGui::End();
        });
        return d;
    };
    // 2,500 rows pass 65,536 vertices: the underlay comes under a later offset than what follows.
    for (const int after_rows : {6, 2500}) {
        SCOPED_TRACE(after_rows);
        const Drawn expected = run(Order::UnderFirst, after_rows, false, nullptr, nullptr);
        std::unique_ptr<KeptDrawing> kept;
        const Drawn drawn = run(Order::Underlay, after_rows, false, &kept, nullptr);
        EXPECT_TRUE(same_vertices(drawn.triangles, expected.triangles));
        EXPECT_TRUE(same_vertices(drawn.offset_free, expected.triangles));
        if (after_rows > 1000) {
            EXPECT_GE(drawn.offsets, 4);  // the first, those after the mark, the underlay's, ...
        }
        // What was drawn over the underlay is kept, and drawn again there the same.
        ASSERT_TRUE(kept);
        const Drawn again = run(Order::Underlay, 0, false, nullptr, kept.get());
        EXPECT_TRUE(again.drawn_kept);
        EXPECT_TRUE(same_vertices(again.triangles, expected.triangles));
        EXPECT_TRUE(same_vertices(again.offset_free, expected.triangles));
    }
    // In a list its window has split the underlay is drawn in place.
    const Drawn split = run(Order::Underlay, 6, true, nullptr, nullptr);
    const Drawn in_place = run(Order::AfterFirst, 6, false, nullptr, nullptr);
    EXPECT_TRUE(same_vertices(split.triangles, in_place.triangles));
}

}  // namespace imgui_underlay_ui_test
}  // namespace qv::gui::testing
