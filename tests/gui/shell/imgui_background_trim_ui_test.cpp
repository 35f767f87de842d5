// The canvas painter's first opaque fill keeps what the window drew before it (background and
// border) off the pixels it covers: those earlier commands are drawn again once per strip around
// the fill, with the same indices, so that every pixel outside the fill gets the same fragments
// in the same order and none inside it.

#include "support/harness.hpp"

#include "gui/shell/imgui_painter_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <vector>

namespace qv::gui::testing {
namespace imgui_background_trim_ui_test {

struct Command {
    ImVec4 clip;
    std::vector<ImDrawIdx> indices;
    unsigned int vtx_offset = 0;
};

std::vector<Command> commands(const ImDrawList& list) {
    std::vector<Command> out;
    for (const ImDrawCmd& cmd : list.CmdBuffer)
        out.push_back(
            {cmd.ClipRect,
             {list.IdxBuffer.Data + cmd.IdxOffset, list.IdxBuffer.Data + cmd.IdxOffset + cmd.ElemCount},
             cmd.VtxOffset});
    return out;
}

// How a window's list looks before and after a painter over it makes its first fill.
struct Lists {
    std::vector<Command> before;
    std::vector<Command> after;
    int vertices_before = 0;
    int vertices_after = 0;
};

Lists paint_fill(Rect canvas, Rect fill, float rounding, Color color, bool trim, bool second_fill = false) {
    UiHarness ui;
    Lists lists;
    ui.frame([&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({200, 150});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 6.0f);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
        ImGui::Begin("trim", nullptr, ImGuiWindowFlags_NoDecoration);
        ImDrawList* list = ImGui::GetWindowDrawList();
        {
            ImGuiPainter painter(list, canvas);
            if (trim) painter.trim_background_under_first_fill();
            lists.before = commands(*list);
            lists.vertices_before = list->VtxBuffer.Size;
            painter.rect(fill, rounding, color, Stroke{0.0f, Color::transparent()});
            if (second_fill)
                painter.rect({{20, 20}, {60, 60}}, 0.0f, Color::rgb(1, 2, 3),
                             Stroke{0.0f, Color::transparent()});
            lists.after = commands(*list);
            lists.vertices_after = list->VtxBuffer.Size;
        }
        ImGui::End();
        ImGui::PopStyleVar(2);
    });
    return lists;
}

// The scissor box the OpenGL backend sets for a clip rect (display at the origin, scale 1).
struct Box {
    int x0, y0, x1, y1;
    bool has(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
Box scissor(ImVec4 c) {
    const int x = static_cast<int>(c.x), w = static_cast<int>(c.z - c.x), h = static_cast<int>(c.w - c.y);
    const int y = static_cast<int>(800.0f - c.w);
    return {x, 800 - (y + h), x + w, 800 - y};
}

TEST(ImGuiPainterBackgroundTrim, EarlierCommandsReachOnlyPixelsAroundTheFill) {
    // The canvas inside the border, as the window's content area; its fill covers it all.
    for (const float inset : {1.0f, 0.0f, 3.25f}) {
        const Rect canvas{{1, 1}, {199, 149}};
        const Rect fill{{1 + inset, 1 + inset}, {199 - inset, 149 - inset}};
        const Lists lists = paint_fill(canvas, fill, 0.0f, Color::rgb(250, 250, 248), true);
        ASSERT_GE(lists.before.size(), 2u);
        // Pixels the fill covers: centres inside, within the canvas's clip.
        const Box covered{
            static_cast<int>(std::ceil(fill.min.x - 0.5f)), static_cast<int>(std::ceil(fill.min.y - 0.5f)),
            static_cast<int>(std::ceil(fill.max.x - 0.5f)), static_cast<int>(std::ceil(fill.max.y - 0.5f))};
        const Box canvas_clip = scissor(lists.before.back().clip);
        std::size_t at = 0;
        for (std::size_t k = 0; k + 1 < lists.before.size(); ++k) {
            const Command& original = lists.before[k];
            if (original.indices.empty()) continue;
            // Its strips follow one another, each with the original's indices and vertex offset.
            std::vector<Box> strips;
            while (at < lists.after.size() && lists.after[at].indices == original.indices &&
                   lists.after[at].vtx_offset == original.vtx_offset)
                strips.push_back(scissor(lists.after[at++].clip));
            ASSERT_FALSE(strips.empty()) << k;
            const Box reach = scissor(original.clip);
            for (int y = 0; y < 160; ++y) {
                for (int x = 0; x < 210; ++x) {
                    int hits = 0;
                    for (const Box& s : strips) hits += s.has(x, y) ? 1 : 0;
                    const bool hidden = covered.has(x, y) && canvas_clip.has(x, y);
                    ASSERT_EQ(hits, reach.has(x, y) && !hidden ? 1 : 0) << inset << " " << x << "," << y;
                }
            }
        }
        // Then the fill's own command, with the fill's quad and nothing else of before.
        ASSERT_EQ(at + 1, lists.after.size()) << inset;
        EXPECT_EQ(lists.after.back().indices.size(), 6u);
        EXPECT_EQ(lists.vertices_after, lists.vertices_before + 4);
    }
}

TEST(ImGuiPainterBackgroundTrim, LeftAloneUnlessAskedAndOpaqueAndUnrounded) {
    const Rect canvas{{1, 1}, {199, 149}};
    const Rect fill{{1, 1}, {199, 149}};
    struct Case {
        float rounding;
        Color color;
        bool trim;
    };
    for (const Case& c : {Case{0.0f, Color::rgb(250, 250, 248), false},
                          Case{0.0f, Color::premultiplied(200, 200, 200, 220), true},
                          Case{2.0f, Color::rgb(250, 250, 248), true}}) {
        const Lists lists = paint_fill(canvas, fill, c.rounding, c.color, c.trim);
        ASSERT_EQ(lists.after.size(), lists.before.size());
        for (std::size_t k = 0; k + 1 < lists.before.size(); ++k) {
            EXPECT_EQ(lists.after[k].indices, lists.before[k].indices);
            EXPECT_EQ(scissor(lists.after[k].clip).x0, scissor(lists.before[k].clip).x0);
            EXPECT_EQ(scissor(lists.after[k].clip).y1, scissor(lists.before[k].clip).y1);
        }
    }
    // Only the first opaque fill trims: a second one draws plainly.
    const Lists once = paint_fill(canvas, fill, 0.0f, Color::rgb(250, 250, 248), true, true);
    const Lists plain = paint_fill(canvas, fill, 0.0f, Color::rgb(250, 250, 248), true, false);
    ASSERT_EQ(once.after.size(), plain.after.size());
    EXPECT_EQ(once.after.back().indices.size(), 12u);
}

}  // namespace imgui_background_trim_ui_test
}  // namespace qv::gui::testing
