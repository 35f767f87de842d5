#include "support/harness.hpp"

#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::gui::testing {
namespace layout_ui_test {

TEST(LayoutUiTest, OptionWindowIsCentredOnItsFirstShowOnly) {
    UiHarness ui;
    bool open = true;
    ui.set_ui([&] {
        if (!open) return;
        layout::option_window("Display units", &open,
                              [] { widgets::secondary_button("A fairly wide button"); });
    });
    ui.run_frames(3);
    ImGuiWindow* window = ImGui::FindWindowByName("Display units");
    ASSERT_NE(window, nullptr);
    EXPECT_NEAR(window->Pos.x + window->Size.x * 0.5f, 640.0f, 1.0f);
    EXPECT_NEAR(window->Pos.y + window->Size.y * 0.5f, 400.0f, 1.0f);
    // Moved by the user, it stays where it was put while it stays open.
    ImGui::SetWindowPos("Display units", {10, 10});
    ui.run_frames(2);
    EXPECT_EQ(window->Pos.x, 10.0f);
    // Closed and shown again, it is centred again.
    open = false;
    ui.run_frames(2);
    open = true;
    ui.run_frames(3);
    EXPECT_NEAR(window->Pos.x + window->Size.x * 0.5f, 640.0f, 1.0f);
    EXPECT_TRUE(window->Flags & ImGuiWindowFlags_NoCollapse);
    EXPECT_TRUE(window->Flags & ImGuiWindowFlags_NoResize);
}

TEST(LayoutUiTest, WindowContentRunsOnlyWhileShownAndEndAlwaysRuns) {
    UiHarness ui;
    int ran = 0;
    ui.set_ui([&] {
        ImGui::SetNextWindowCollapsed(true, ImGuiCond_Always);
        layout::window("Collapsed", nullptr, 0, [&] { ++ran; });
        layout::window("Open", nullptr, 0, [&] { ++ran; });
    });
    ui.run_frames(2);  // a new window takes a frame to apply the collapse
    ran = 0;
    ui.run_frames(3);  // a missing End would assert inside ImGui
    EXPECT_EQ(ran, 3);
}

TEST(LayoutUiTest, GridRightToLeftRowAndFramedGroup) {
    UiHarness ui;
    ui.set_ui([&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({500, 400});
        ImGui::Begin("layout", nullptr, ImGuiWindowFlags_NoDecoration);
        layout::grid("grid", [] {
            layout::grid_row("Length", [] { widgets::secondary_button("Value 1"); });
            layout::grid_row("A much longer label", [] { widgets::secondary_button("Value 2"); });
        });
        layout::RightToLeftRow row;
        row.place(layout::button_width("Last"));
        widgets::secondary_button("Last");
        row.place(layout::button_width("Before"));
        widgets::secondary_button("Before");
        layout::framed_group([] { widgets::secondary_button("Framed"); });
        widgets::secondary_button("After");
        ImGui::End();
    });
    ui.run_frames(2);
    // The values share one column.
    EXPECT_EQ(ui.widget("Value 1").rect.min.x, ui.widget("Value 2").rect.min.x);
    EXPECT_LT(ui.widget("Value 1").rect.min.y, ui.widget("Value 2").rect.min.y);
    // The row ends at the right edge and runs leftwards on one line.
    EXPECT_NEAR(ui.widget("Last").rect.max.x, 500.0f - ImGui::GetStyle().WindowPadding.x, 1.0f);
    EXPECT_LT(ui.widget("Before").rect.max.x, ui.widget("Last").rect.min.x);
    EXPECT_EQ(ui.widget("Before").rect.min.y, ui.widget("Last").rect.min.y);
    // The framed content is inset by the margin and what follows comes below the frame.
    EXPECT_NEAR(ui.widget("Framed").rect.min.x, ImGui::GetStyle().WindowPadding.x + 8.0f, 0.5f);
    EXPECT_GE(ui.widget("After").rect.min.y, ui.widget("Framed").rect.max.y + 8.0f);
}

// A grid in a region too narrow for its widest label beside a value stacks each label above its
// value, which then takes the whole width; widened again, it goes back to two columns.
TEST(LayoutUiTest, GridStacksItsLabelsAboveTheValuesWhenNarrow) {
    UiHarness ui;
    float width = 500.0f;
    bool stacked = false;
    ui.set_ui([&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({width, 400});
        ImGui::Begin("layout", nullptr, ImGuiWindowFlags_NoDecoration);
        layout::grid("grid", [&] {
            stacked = layout::grid_stacked();
            layout::grid_row("Length", [] { widgets::secondary_button("Value 1"); });
            layout::grid_row("A much longer label", [] { widgets::secondary_button("Value 2"); });
        });
        ImGui::End();
    });
    ui.run_frames(1);
    const float padding = ImGui::GetStyle().WindowPadding.x;
    const float label = ImGui::CalcTextSize("A much longer label").x;
    const struct {
        float width;
        bool stacked;
    } cases[] = {
        {500.0f, false},
        {padding * 2.0f + label + layout::kMinValueWidth - 10.0f, true},
        {120.0f, true},
        {500.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        width = c.width;
        ui.run_frames(3);
        EXPECT_EQ(stacked, c.stacked);
        const Rect v1 = ui.widget("Value 1").rect;
        const Rect v2 = ui.widget("Value 2").rect;
        EXPECT_EQ(v1.min.x, v2.min.x);
        if (c.stacked) {
            // Each value below its label, at the start of the line.
            EXPECT_NEAR(v1.min.x, padding, 1.0f);
            EXPECT_GT(v2.min.y, v1.max.y + ImGui::GetTextLineHeight());
        } else {
            EXPECT_GT(v1.min.x, padding + label);
            EXPECT_LT(v2.min.y - v1.max.y, ImGui::GetTextLineHeight());
        }
    }
}

// Wrapped texts break between words only, never after the full stop inside a number.
TEST(LayoutUiTest, WrappedTextsBreakBetweenWordsOnly) {
    UiHarness ui;
    std::vector<std::optional<std::string>> got;
    const auto width = [](const char* s) { return ImGui::CalcTextSize(s).x; };
    ui.set_ui([&] {
        got = {
            ellipsis::wrapped_lines("L = 7.000 m", width("7.000 m") + 1.0f),  // "L = 7." fits too
            ellipsis::wrapped_lines("L = 7.000 m", width("L = 7.000 m") + 1.0f),
            ellipsis::wrapped_lines("two\nlines  here", width("lines here") + 1.0f),
            ellipsis::wrapped_lines("a Timoshenko beam", width("Timoshenko") - 1.0f),
        };
    });
    ui.run_frames(1);
    const std::vector<std::optional<std::string>> expected = {"L =\n7.000 m", "L = 7.000 m",
                                                              "two\nlines here", std::nullopt};
    EXPECT_EQ(got, expected);
}

}  // namespace layout_ui_test
}  // namespace qv::gui::testing
