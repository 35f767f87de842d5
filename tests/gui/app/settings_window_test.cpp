// The Settings window's headless parts: the canvas preview drawing, the reset and what the frame
// does after the window.

#include "gui/app/settings_window.hpp"

#include "app_fixture.hpp"
#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

namespace qv::gui::settings_window {
namespace settings_window_test {

// The expected values follow from the area, whose left edge is 100 and top edge is 50: grid lines
// come at a pitch of 22, starting one pitch inside the edge.
TEST(SettingsPreview, SizeAndGridLines) {
    // A requested width of 100 is raised to 320 while 500 is kept, so 320 is a lower bound; the
    // height is 86 in both cases.
    EXPECT_EQ(preview_size(100.0f), (Vec2{320.0f, 86.0f}));
    EXPECT_EQ(preview_size(500.0f), (Vec2{500.0f, 86.0f}));
    const CanvasPalette base = CanvasPalette::base(false);
    ThemeColors colors;
    colors.grid = RgbColor{10, 20, 30};
    const CanvasPalette palette = CanvasPalette::with_overrides(base, colors);
    RecordingPainter painter;
    const Rect area = Rect::from_min_size({100.0f, 50.0f}, {320.0f, 86.0f});
    paint_canvas_preview(painter, area, palette);
    const auto rects = painter.calls_of<paint::RoundedRect>();
    // Stops the test here when nothing was drawn, because the next lines index the first
    // rectangle, which must be the background filling the whole area.
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].rect, area);
    EXPECT_EQ(rects[0].corner_radius, 4.0f);
    EXPECT_EQ(rects[0].fill, palette.background);
    std::vector<float> vertical, horizontal;
    for (const auto& line : painter.calls_of<paint::Line>()) {
        // Vertical lines are picked by the minor grid colour and by having equal x at both ends,
        // horizontal ones by the main grid colour, equal y and width 1.
        if (line.stroke.color == palette.grid_minor && line.a.x == line.b.x) vertical.push_back(line.a.x);
        if (line.stroke.color == palette.grid && line.a.y == line.b.y && line.stroke.width == 1.0f)
            horizontal.push_back(line.a.y);
    }
    ASSERT_FALSE(vertical.empty());
    EXPECT_EQ(vertical.front(), 122.0f);
    EXPECT_EQ(vertical.size(), 14u);  // 122 … 408 below 420
    // Rows run 50 + 22 = 72, then 94 and 116; the next would be 138, past the bottom edge at 136.
    EXPECT_EQ(horizontal, (std::vector<float>{72.0f, 94.0f, 116.0f}));
    // The grid override reaches both line sets through the palette.
    EXPECT_EQ(palette.grid, Color::rgb(10, 20, 30));
    // Only the main grid colour was overridden, so a changed minor colour shows that it is derived
    // from the override.
    EXPECT_NE(palette.grid_minor, base.grid_minor);
    // Nodes at L, T and R, the label and the load text.
    const auto circles = painter.calls_of<paint::Circle>();
    std::size_t nodes = 0;
    // The condition adds 1 for a matching circle and 0 otherwise.
    for (const auto& c : circles) nodes += c.filled && c.fill == palette.nodes && c.radius == 3.5f;
    EXPECT_EQ(nodes, 3u);
    const auto texts = painter.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "10 kN"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "N1"), texts.end());
    const auto dashed = painter.calls_of<paint::DashedPolyline>();
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_EQ(dashed[0].stroke, (Stroke{1.5f, palette.deformed}));
}

TEST(SettingsColors, DefaultsAndTheEditedSet) {
    AppSettings settings;
    // Comparing addresses proves that the function returns a reference into the settings, so an
    // edit made through it lands there.
    EXPECT_EQ(&edited_colors(settings, true), &settings.appearance.dark);
    EXPECT_EQ(&edited_colors(settings, false), &settings.appearance.light);
    EXPECT_EQ(secondary_default(true), (RgbColor{0x94, 0xa3, 0xb8}));
    EXPECT_EQ(secondary_default(false), (RgbColor{0x47, 0x55, 0x69}));
    // An unset colour falls back to the given default; a set one wins over it.
    EXPECT_EQ(effective(std::nullopt, kPrimaryDefault), kPrimaryDefault);
    EXPECT_EQ(effective(RgbColor{1, 2, 3}, kPrimaryDefault), (RgbColor{1, 2, 3}));
    EXPECT_EQ(kPrimarySwatches[0], kPrimaryDefault);

    settings.language = i18n::Language::Pl;
    settings.theme = ThemeMode::Dark;
    settings.auto_solve = false;
    settings.member_window_on_click = true;
    settings.nodal_load_display = NodalLoadDisplay::Components;
    settings.appearance.dark.secondary_dimming = 0.4f;
    settings.appearance.light.grid = RgbColor{1, 1, 1};
    reset_all(settings);
    EXPECT_TRUE(settings::settings_equal(settings, AppSettings{}));
}

class SettingsAfterWindow : public testing::AppTest {};

TEST_F(SettingsAfterWindow, CopiesTheAppearanceSwitchesLanguageAndSavesOnClose) {
    AppState state = AppState::create(options());
    state.system_language = i18n::Language::De;
    state.windows.settings_window_open = true;
    state.settings.appearance.dark.frames = RgbColor{9, 9, 9};
    // A true first flag means the window is still open, so the appearance and language take effect
    // while nothing is written to disk yet.
    after_window(state, {true, false, true});
    EXPECT_EQ(state.view.appearance_dark.frames, (RgbColor{9, 9, 9}));
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::De);  // none: the system's
    EXPECT_TRUE(state.windows.units_window_open);
    EXPECT_TRUE(state.windows.settings_window_open);
    EXPECT_FALSE(std::filesystem::exists(dir() / "settings.json"));

    // An explicit language replaces the system's German, and closing is what writes the settings
    // file.
    state.settings.language = i18n::Language::Sv;
    after_window(state, {false, false, false});  // the close button
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::Sv);
    EXPECT_FALSE(state.windows.settings_window_open);
    EXPECT_TRUE(std::filesystem::exists(dir() / "settings.json"));
}

}  // namespace settings_window_test
}  // namespace qv::gui::settings_window
