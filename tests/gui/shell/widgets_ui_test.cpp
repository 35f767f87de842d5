// The shared widgets in the headless harness: clicks by label, tone colours in both themes,
// the footer layout and the section frame.

#include "support/harness.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::testing {
namespace widgets_ui_test {

TEST(WidgetsUiTest, FooterButtonsClickByLabel) {
    UiHarness ui;
    FooterClicks clicks;
    int saved = 0, cancelled = 0, discarded = 0;
    DialogFooter footer{"Save", true, "Cancel", ButtonTone::Danger, "Discard changes"};
    ui.set_ui(in_window([&] {
        clicks = widgets::dialog_footer(footer);
        // Each flag counts as 0 or 1, so the totals tell in how many frames a button reported a
        // click.
        saved += clicks.primary;
        cancelled += clicks.second;
        discarded += clicks.third;
    }));
    ui.run_frames(2);
    ASSERT_TRUE(ui.click("Cancel"));
    EXPECT_EQ(cancelled, 1);
    ASSERT_TRUE(ui.click("Save"));
    ASSERT_TRUE(ui.click("Discard changes"));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(discarded, 1);
    // Still one: the clicks on the other two buttons must not be reported as a Cancel.
    EXPECT_EQ(cancelled, 1);
    // A disabled primary button takes no click.
    footer.primary_enabled = false;
    // The drawing code holds the footer by reference, so the change shows only once another frame
    // is drawn.
    ui.frame();
    EXPECT_FALSE(ui.widget("Save").enabled);
    // The click's return value says that a widget of this label was found, not that it reacted.
    // Here it is true while the saved count stays at 1, and for the unknown label below it is
    // false.
    ASSERT_TRUE(ui.click("Save"));
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(ui.click("Nothing of that name"));
}

TEST(WidgetsUiTest, FooterLayout) {
    UiHarness ui;
    // The two empty optionals leave out the second and the third button.
    DialogFooter footer{"Done", true, std::nullopt, ButtonTone::Secondary, std::nullopt};
    ui.set_ui(in_window([&] { widgets::dialog_footer(footer); }));
    ui.run_frames(2);
    // The right edge of the content, for a test window 600 points wide with the style's padding
    // inside.
    const float right_edge = 600.0f - ImGui::GetStyle().WindowPadding.x;
    // One button at the far right.
    ASSERT_EQ(ui.recorder().widgets().size(), 1u);
    EXPECT_NEAR(ui.widget("Done").rect.max.x, right_edge, 1.0f);

    footer = {"Save", true, "Cancel", ButtonTone::Danger, "Discard changes"};
    ui.run_frames(2);
    // These references are taken after the last frame of the test, so no later recording happens
    // while they are in use.
    const RecordedWidget& save = ui.widget("Save");
    const RecordedWidget& cancel = ui.widget("Cancel");
    const RecordedWidget& discard = ui.widget("Discard changes");
    EXPECT_NEAR(save.rect.max.x, right_edge, 1.0f);
    // Save is at the far right with Cancel to its left, while the third button stands apart at the
    // left padding.
    EXPECT_LT(cancel.rect.max.x, save.rect.min.x);
    EXPECT_NEAR(discard.rect.min.x, ImGui::GetStyle().WindowPadding.x, 1.0f);
    // One row.
    EXPECT_EQ(save.rect.min.y, cancel.rect.min.y);
    EXPECT_EQ(save.rect.min.y, discard.rect.min.y);
    // The footer's Danger tone shows on the third button, in the light theme's danger red.
    EXPECT_EQ(ui.widget("Discard changes").fill, Color::hex(0xb91c1c));
}

TEST(WidgetsUiTest, ToneFillsAndBordersInBothThemes) {
    struct Case {
        bool dark;
        ButtonTone tone;
        Color fill;
        float border;
    };
    // The primary fill is the same in both themes, while the secondary and danger fills change.
    // Only the secondary tone has a border.
    const Case cases[] = {
        {false, ButtonTone::Primary, Color::hex(0x2563eb), 0.0f},
        {false, ButtonTone::Secondary, Color::hex(0xe5e7eb), 1.0f},
        {false, ButtonTone::Danger, Color::hex(0xb91c1c), 0.0f},
        {true, ButtonTone::Primary, Color::hex(0x2563eb), 0.0f},
        {true, ButtonTone::Secondary, Color::hex(0x30343b), 1.0f},
        {true, ButtonTone::Danger, Color::hex(0xdc2626), 0.0f},
    };
    for (const Case& c : cases) {
        // The theme is chosen when the harness is built, so each case gets a new one.
        UiHarness::Options options;
        options.dark = c.dark;
        UiHarness ui(options);
        ui.set_ui(in_window([&] {
            widgets::tone_button(c.tone, true, "Enabled");
            widgets::tone_button(c.tone, false, "Disabled");
        }));
        ui.run_frames(2);
        for (const char* label : {"Enabled", "Disabled"}) {
            const RecordedWidget& button = ui.widget(label);
            SCOPED_TRACE(std::string(label) + (c.dark ? " dark " : " light ") + std::to_string(int(c.tone)));
            // The recorded fill is the tone's own colour for the disabled button too; the two
            // records differ in their enabled flag.
            EXPECT_EQ(button.fill, c.fill);
            EXPECT_EQ(button.border.width, c.border);
            if (c.border > 0.0f) {
                // The border is derived from the fill, blended by 0.30 with the text colour that
                // contrasts with it, and so it follows the theme.
                EXPECT_EQ(button.border.color,
                          theme::blend(c.fill, theme::contrast_text_color(c.fill), 0.30f));
            }
            EXPECT_EQ(button.enabled, std::string(label) == "Enabled");
        }
    }
}

// Whether the last frame drew a vertex of this colour.
bool drew_color(Color color) {
    const ImU32 wanted = to_imgui_color(color);
    // ImGui's draw data is valid from the end of a rendered frame until the next one starts, so
    // this has to be called between frames. The match is exact and covers all draw lists, which
    // makes it useful only for a colour that nothing else in the window uses.
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l)
        for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
            if (v.col == wanted) return true;
    return false;
}

TEST(WidgetsUiTest, HoveredAndPressedFillsMoveTowardTheTextColour) {
    UiHarness ui;
    ui.set_ui(in_window([] { widgets::primary_button("Go"); }));
    ui.run_frames(2);
    const Color fill = Color::hex(0x2563eb);
    // The expected colours come from the theme's own function, so the test checks that the button
    // uses them and not what their values are.
    const theme::FillVisuals visuals = theme::fill_visuals(fill, false);
    EXPECT_TRUE(drew_color(fill));
    // Shows that the hovered fill is absent at rest, without which finding it after the pointer
    // moves would prove nothing.
    EXPECT_FALSE(drew_color(visuals.hovered_fill));
    ui.move_pointer(ui.widget("Go").rect.center());
    ui.run_frames(2);
    EXPECT_TRUE(drew_color(visuals.hovered_fill));
    EXPECT_TRUE(drew_color(visuals.hovered_text));
    ui.press();
    // The pointer still rests on the button, so the press turns the hovered fill into the pressed
    // one.
    ui.run_frames(2);
    EXPECT_TRUE(drew_color(visuals.pressed_fill));
    ui.release();
    ui.frame();
}

TEST(WidgetsUiTest, DeleteButtonGlyphIsRed) {
    for (bool dark : {false, true}) {
        UiHarness::Options options;
        options.dark = dark;
        UiHarness ui(options);
        ui.set_ui(in_window([] { widgets::delete_button("Delete"); }));
        ui.run_frames(2);
        // The glyph colour depends on the theme, so it is asked for with the same dark flag that
        // the harness was built with.
        EXPECT_TRUE(drew_color(widgets::delete_glyph_color(dark))) << dark;
    }
}

TEST(WidgetsUiTest, SecondaryFollowsTheAppearanceAndDimming) {
    UiHarness ui;
    Appearance appearance;
    // Full dimming takes the secondary fill from its usual 0xe5e7eb to 0xf3f4f6, the light window
    // background. The border checked below is then what sets the button off from the window.
    appearance.light.secondary_dimming = 1.0f;
    appearance.light.primary = RgbColor{10, 20, 30};
    theme::apply_appearance(appearance);
    ui.set_ui(in_window([&] {
        widgets::secondary_button("Second");
        widgets::primary_button("First");
    }));
    ui.run_frames(2);
    EXPECT_EQ(ui.widget("Second").fill, Color::hex(0xf3f4f6));
    EXPECT_EQ(ui.widget("Second").border.width, 1.0f);
    EXPECT_EQ(ui.widget("First").fill, Color::rgb(10, 20, 30));
}

TEST(WidgetsUiTest, SegmentButtonsAndToolbarToggles) {
    UiHarness ui;
    int tab = 0;
    bool grid = false;
    ui.set_ui(in_window([&] {
        // The selection lives in the test's variable: a button is told whether it is selected and
        // only reports its click. The toolbar toggle differs, as it flips the bool passed to it.
        if (widgets::segment_button(tab == 0, "Canvas").clicked) tab = 0;
        ImGui::SameLine();
        if (widgets::segment_button(tab == 1, "Buttons").clicked) tab = 1;
        toolbar::icon_button(grid, Icon::Grid3x3, "Grid");
    }));
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget("Canvas").selected);
    // This is the accent 0x2563eb moved 60 % toward the light background 0xf3f4f6: red 37 + 0.6 *
    // 206 = 161 (a1), green 99 + 0.6 * 145 = 186 (ba), blue 235 + 0.6 * 11 = 242 (f2).
    EXPECT_EQ(ui.widget("Canvas").fill, Color::hex(0xa1baf2));
    EXPECT_EQ(ui.widget("Canvas").border, (Stroke{1.0f, Color::hex(0x2563eb)}));
    EXPECT_FALSE(ui.widget("Buttons").selected);
    EXPECT_EQ(ui.widget("Buttons").border.width, 0.0f);
    // A pill is as wide as its text, not the whole row.
    EXPECT_LT(ui.widget("Canvas").rect.width(), 100.0f);
    ASSERT_TRUE(ui.click("Buttons"));
    EXPECT_EQ(tab, 1);
    // In the frame that takes the click, the button is drawn before tab changes, so one more frame
    // runs before its selection is read.
    ui.frame();
    EXPECT_TRUE(ui.widget("Buttons").selected);
    // The toggle has no text of its own and is found by its glyph. The second click shows that it
    // also switches off again.
    ASSERT_TRUE(ui.click(icons::glyph_text(Icon::Grid3x3)));
    EXPECT_TRUE(grid);
    ASSERT_TRUE(ui.click(icons::glyph_text(Icon::Grid3x3)));
    EXPECT_FALSE(grid);
}

TEST(WidgetsUiTest, PictureSegmentPaintsInTheContrastColour) {
    UiHarness ui;
    Color painted = Color::transparent();
    Rect where;
    ui.set_ui(in_window([&] {
        widgets::segment_picture_button(true, "fixed_support", {32, 32},
                                        [&](Painter&, Rect rect, Color color) {
                                            // The callback only notes what it was given, so the
                                            // colour and the rectangle can be checked after the
                                            // frame.
                                            painted = color;
                                            where = rect;
                                        });
    }));
    ui.run_frames(2);
    // The picture is drawn on the selected fill, so its colour must contrast with that fill and
    // not with the window background.
    EXPECT_EQ(painted, theme::contrast_text_color(Color::hex(0xa1baf2)));
    EXPECT_EQ(where.width(), 32.0f);
    EXPECT_TRUE(ui.widget("fixed_support").selected);
}

TEST(WidgetsUiTest, IconButtons) {
    UiHarness ui;
    int edits = 0, deletes = 0, adds = 0;
    ui.set_ui(in_window([&] {
        edits += widgets::icon_button(Icon::Pencil, "Edit").clicked;
        ImGui::SameLine();
        deletes += widgets::delete_button("Delete").clicked;
        adds += widgets::icon_label_button(Icon::Plus, "Add node").clicked;
    }));
    ui.run_frames(2);
    // A button with only an icon is recorded under its glyph, and its text becomes the tooltip.
    const RecordedWidget& edit = ui.widget(icons::glyph_text(Icon::Pencil));
    EXPECT_EQ(edit.kind, WidgetKind::IconButton);
    EXPECT_EQ(edit.tooltip, "Edit");
    EXPECT_EQ(edit.border.width, 1.0f);  // secondary tone
    ASSERT_TRUE(ui.click("Delete"));     // by its hover text
    // With a label beside the icon, the recorded name is the glyph and the text together.
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Plus, "Add node")));
    // Edit shares its row with Delete, so this also shows that the click did not land on the
    // neighbour.
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(adds, 1);
}

TEST(WidgetsUiTest, SectionFrameOpensFirstAndRemembersItsState) {
    UiHarness ui;
    int shown = 0;
    std::optional<int> result;
    ui.set_ui(in_window([&] {
        // The frame hands back what its content returned, wrapped in an optional that is empty
        // when the content did not run.
        result = widgets::section_frame("loads_frame", "Loads", [&] {
            ++shown;
            widgets::secondary_button("Inside");
            return 7;
        });
        widgets::secondary_button("Below");
    }));
    ui.run_frames(2);
    EXPECT_EQ(result, 7);
    // One run for each of the two frames, so the section was open from the first frame on.
    EXPECT_EQ(shown, 2);
    const RecordedWidget& header = ui.widget("Loads");
    EXPECT_EQ(header.kind, WidgetKind::Section);
    // The content sits inside the 8-point margin, and the next widget below the frame.
    EXPECT_GE(ui.widget("Inside").rect.min.x, header.rect.min.x);
    EXPECT_GT(header.rect.min.x, ImGui::GetStyle().WindowPadding.x);
    // The 8 points are the frame's bottom margin, which lies between its content and the next
    // widget.
    EXPECT_GT(ui.widget("Below").rect.min.y, ui.widget("Inside").rect.max.y + 8.0f);
    ASSERT_TRUE(ui.click("Loads"));
    ui.frame();
    // Closed, the section skips its content: there is no result and no "Inside" button, and the
    // header's selected flag, which stands for open, is off.
    EXPECT_FALSE(result);
    EXPECT_FALSE(ui.find("Inside"));
    EXPECT_FALSE(ui.widget("Loads").selected);
}

TEST(WidgetsUiTest, GridOriginEntryOpensItsPopup) {
    UiHarness ui;
    int content = 0;
    ui.set_ui(in_window([&] { toolbar::grid_origin_entry(0.5, 0.0, false, false, [&] { ++content; }); }));
    ui.run_frames(2);
    // The content callback must not run while the popup is closed.
    EXPECT_EQ(content, 0);
    EXPECT_EQ(ui.widget("Grid (0,0)*").kind, WidgetKind::Menu);
    ASSERT_TRUE(ui.click("Grid (0,0)*"));
    ui.frame();
    // Only more than zero is asked for, because the content runs again in each frame in which the
    // popup is open.
    EXPECT_GT(content, 0);
}

}  // namespace widgets_ui_test
}  // namespace qv::gui::testing
