// The section preview and thumbnail take their area in the current layout.

#include "support/harness.hpp"

#include "gui/canvas/section_preview.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::viewport::canvas {
namespace section_preview_ui_test {

TEST(SectionPreviewUi, PreviewAndThumbnailAllocateTheirSize) {
    testing::UiHarness ui;
    Section section;
    section.id = SectionId{1};
    section.shape = shape::Rectangular{0.2, 0.3};
    struct Case {
        bool thumbnail;
        Vec2 size;
    };
    for (const Case c : {Case{false, {340.0f, 250.0f}}, Case{true, {16.0f, 16.0f}}}) {
        ImVec2 before, min, max;
        ui.frame(testing::in_window([&] {
            // The cursor is read before painting because submitting an item moves it; this is the
            // corner the item has to start from.
            before = ImGui::GetCursorScreenPos();
            if (c.thumbnail)
                paint_section_thumbnail(section, Rgb{10, 20, 30}, c.size);
            else
                paint_section_preview(section, DisplayUnits{}, std::nullopt, c.size);
            // ImGui's item rectangle belongs to the last submitted item, so it must be read right
            // after the paint call and inside the same frame.
            min = ImGui::GetItemRectMin();
            max = ImGui::GetItemRectMax();
        }));
        EXPECT_EQ(min.x, before.x);
        EXPECT_EQ(min.y, before.y);
        EXPECT_EQ(max.x - min.x, c.size.x);
        EXPECT_EQ(max.y - min.y, c.size.y);
    }
}

TEST(SectionPreviewUi, ColoursOfTheCurrentTheme) {
    for (const bool dark : {false, true}) {
        testing::UiHarness::Options options;
        options.dark = dark;
        testing::UiHarness ui(options);
        SectionPreviewColors colors{};
        // The colours are copied out of the frame, so the checks below can run after it has ended.
        ui.frame([&] { colors = section_preview_colors(std::nullopt); });
        EXPECT_EQ(colors.centroid, dark ? Color::hex(0x60a5fa) : Color::hex(0x1d4ed8));
        // The expected fill comes from a palette built on default ThemeColors, so this check
        // relies on the harness using the same defaults.
        EXPECT_EQ(colors.fill, UiPalette::from_colors(ThemeColors{}, dark).accent_soft);
        EXPECT_EQ(colors.dimension.a, 255);
    }
}

}  // namespace section_preview_ui_test
}  // namespace qv::gui::viewport::canvas
