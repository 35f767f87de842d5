/*
 * Checks how theme colours reach ImGui and how the painter turns its own colours and text into
 * vertices. An Appearance is applied to the running harness, and the ImGui style and the UiPalette
 * are then read back for the theme that shows. Colours are compared as packed 32-bit values, since
 * ImGui's style holds floats and its vertices hold packed integers. The painter is tested inside a
 * frame, where a window draw list exists, by looking at the vertices that one call appended.
 */
#include "support/harness.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::testing {
namespace theme_ui_test {

ImU32 packed(ImGuiCol slot) { return ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[slot]); }
ImU32 packed(Color color) { return to_imgui_color(color); }

TEST(ThemeUiTest, BothStylesAreSetWhicheverShows) {
    UiHarness::Options options;
    options.dark = true;
    options.apply_theme = false;
    UiHarness ui(options);
    Appearance appearance;
    appearance.light.primary = RgbColor{0, 0, 0};
    theme::apply_appearance(appearance);
    // Dark is showing, so the new black light-theme primary must not appear yet: the background is
    // the dark one and the accent is still 0x2563eb.
    EXPECT_EQ(packed(ImGuiCol_WindowBg), packed(Color::hex(0x202328)));
    EXPECT_EQ(UiPalette::for_ui().accent, Color::hex(0x2563eb));
    // Switching to light shows the light style made from the new colours at once.
    theme::set_dark(false);
    EXPECT_EQ(packed(ImGuiCol_WindowBg), packed(Color::hex(0xf3f4f6)));
    EXPECT_EQ(packed(ImGuiCol_Header), packed(theme::blend(Color::hex(0), Color::hex(0xf3f4f6), 0.6f)));
    EXPECT_EQ(UiPalette::for_ui().accent, Color::hex(0x000000));
    EXPECT_EQ(theme::load_appearance()->light.primary, (RgbColor{0, 0, 0}));
    const ImGuiStyle& style = ImGui::GetStyle();
    EXPECT_EQ(style.ItemSpacing.x, 6.0f);
    EXPECT_EQ(style.ItemSpacing.y, 5.0f);
    EXPECT_EQ(style.FramePadding.x, 8.0f);
    EXPECT_EQ(style.IndentSpacing, 14.0f);
    EXPECT_EQ(style.FrameRounding, 4.0f);
    EXPECT_EQ(style.WindowRounding, 6.0f);
    EXPECT_EQ(packed(ImGuiCol_FrameBg), packed(Color::hex(0xffffff)));
    EXPECT_EQ(packed(ImGuiCol_Button), packed(Color::hex(0xe5e7eb)));
    EXPECT_EQ(packed(ImGuiCol_TableRowBgAlt), packed(Color::hex(0xeceef1)));
}

TEST(ThemeUiTest, FillVisualsScopeRestoresTheStyle) {
    UiHarness ui;
    // Read before the frame and compared again after it, so a colour left pushed by the scope
    // would show up at the end of the test.
    const ImU32 before = packed(ImGuiCol_Button);
    ui.frame([] {
        ImGui::Begin("w");
        {
            theme::ScopedFillVisuals scope(Color::hex(0x2563eb), true);
            EXPECT_EQ(packed(ImGuiCol_Button), packed(Color::hex(0x2563eb)));
            EXPECT_EQ(packed(ImGuiCol_Text), packed(theme::light_text));
            EXPECT_EQ(ImGui::GetStyle().FrameBorderSize, 1.0f);
        }
        // Checked before End, so widgets drawn later in the same window no longer get the scope's
        // border.
        EXPECT_EQ(ImGui::GetStyle().FrameBorderSize, 0.0f);
        ImGui::End();
    });
    EXPECT_EQ(packed(ImGuiCol_Button), before);
}

TEST(ImGuiPainterTest, UnpremultipliesColoursAndTurnsText) {
    UiHarness ui;
    ui.frame([] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({600, 600});
        ImGui::Begin("w", nullptr, ImGuiWindowFlags_NoDecoration);
        ImDrawList* list = ImGui::GetWindowDrawList();
        ImGuiPainter painter(list, {{0, 0}, {400, 400}});
        // The window may already have put vertices in this list, so the count is kept and only
        // those from this index on belong to the painter.
        int first = list->VtxBuffer.Size;
        // Premultiplied red 128 at alpha 128 is full red at half opacity: 128 * 255 / 128 = 255.
        // The vertex must hold this undivided-by-alpha red, with the alpha kept at 128.
        painter.rect({{10, 10}, {20, 20}}, 0.0f, Color::premultiplied(128, 0, 0, 128),
                     {0.0f, Color::transparent()});
        // An assertion rather than an expectation, because the next line would index past the end
        // if nothing had been drawn.
        ASSERT_GT(list->VtxBuffer.Size, first);
        EXPECT_EQ(list->VtxBuffer[first].col, IM_COL32(255, 0, 0, 128));

        TextStyle style;
        style.size = 13.0f;
        style.color = Color::rgb(0, 0, 0);
        style.rotated = true;
        first = list->VtxBuffer.Size;
        const Rect covered = painter.text({100, 200}, "Mx", style);
        EXPECT_GT(covered.height(), covered.width());  // turned: taller than wide
        ASSERT_GT(list->VtxBuffer.Size, first);
        // Each glyph corner has to lie in the returned rectangle, with half a point of slack, so
        // the rectangle describes the text after turning and not before.
        for (int i = first; i < list->VtxBuffer.Size; ++i) {
            const ImVec2 p = list->VtxBuffer[i].pos;
            EXPECT_GE(p.x, covered.min.x - 0.5f);
            EXPECT_LE(p.x, covered.max.x + 0.5f);
            EXPECT_GE(p.y, covered.min.y - 0.5f);
            EXPECT_LE(p.y, covered.max.y + 0.5f);
        }
        // Nothing is drawn for an invisible stroke.
        first = list->VtxBuffer.Size;
        painter.line({0, 0}, {10, 10}, {0.0f, Color::rgb(1, 2, 3)});
        EXPECT_EQ(list->VtxBuffer.Size, first);
        const Rect outer = painter.clip_rect();  // the window's clip within the asked one
        EXPECT_GE(outer.min.x, 0.0f);
        EXPECT_LE(outer.max.x, 400.0f);
        painter.push_clip({{50, 50}, {500, 500}});
        // The asked clip reaches to 500, beyond the outer one, which ends at 400 or less. The
        // result is the intersection, so a nested clip cannot widen its parent, and the pop brings
        // the parent back.
        EXPECT_EQ(painter.clip_rect(), outer.intersect({{50, 50}, {500, 500}}));
        painter.pop_clip();
        EXPECT_EQ(painter.clip_rect(), outer);
        ImGui::End();
    });
}

}  // namespace theme_ui_test
}  // namespace qv::gui::testing
