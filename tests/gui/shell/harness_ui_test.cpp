// The headless GUI harness delivers its scripted input to ImGui.

#include "support/fakes.hpp"
#include "support/harness.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>

namespace qv::gui::testing {
namespace harness_ui_test {

// The button covers x 20 to 120 and y 20 to 50, so the click at (70, 35) lands on its centre.
TEST(UiHarnessTest, ScriptedPointerButtonsWheelAndTime) {
    UiHarness ui;
    bool clicked = false;
    float wheel = 0.0f;
    ui.set_ui([&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({400, 300});
        ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::SetCursorScreenPos({20, 20});
        if (ImGui::Button("Press me", {100, 30})) clicked = true;
        // Summed rather than assigned, so a wheel value that stayed for both later frames would
        // show up as 4 instead of 2.
        wheel += ImGui::GetIO().MouseWheel;
        ImGui::End();
    });
    // ImGui finds the hovered window from the layout of earlier frames, so the window has to be
    // drawn before a click can reach the button.
    ui.run_frames(2);
    EXPECT_FALSE(clicked);
    ui.click_at({70, 35});
    EXPECT_TRUE(clicked);
    ui.wheel(2.0f);
    ui.frame();
    ui.frame();  // the wheel applies to one frame only
    EXPECT_EQ(wheel, 2.0f);
    const double before = ui.time();
    ui.set_time_step(0.5f);
    ui.frame();
    EXPECT_NEAR(ui.time() - before, 0.5, 1e-9);
}

TEST(UiHarnessTest, KeysModifiersAndTypedText) {
    UiHarness ui;
    std::string text;
    bool ctrl_s = false;
    ui.set_ui([&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({400, 300});
        ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoDecoration);
        char buffer[64] = {};
        // string::copy writes no terminator; stopping one byte short leaves the last zero of the
        // cleared buffer in place.
        text.copy(buffer, sizeof buffer - 1);
        // Focus is requested only on the frame the window appears. The two frames run before
        // typing let the field become active, since text sent earlier would have no widget to
        // receive it.
        if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
        if (ImGui::InputText("##text", buffer, sizeof buffer)) text = buffer;
        if (ImGui::GetIO().KeyCtrl && ImGui::IsKeyPressed(key_index(Key::S), false)) ctrl_s = true;
        ImGui::End();
    });
    ui.run_frames(2);
    ui.type_text("kN·m");
    ui.frame();
    EXPECT_EQ(text, "kN·m");
    // The middle dot takes two bytes in UTF-8, so the expected text also shows that Backspace
    // removes one character, here the m, and leaves the dot whole.
    ui.tap_key(Key::Backspace);
    EXPECT_EQ(text, "kN·");
    ui.tap_key(Key::S, {.ctrl = true});
    EXPECT_TRUE(ctrl_s);
    EXPECT_FALSE(ImGui::GetIO().KeyCtrl);
}

TEST(UiHarnessTest, RealAtlasWithEveryBakedSize) {
    UiHarness ui;
    ImGuiIO& io = ImGui::GetIO();
    // An assertion that stops the test, because the loop below indexes seven fonts.
    ASSERT_EQ(io.Fonts->Fonts.Size, 7);
    for (int i = 0; i < 7; ++i) {
        ImFont* font = io.Fonts->Fonts[i];
        EXPECT_EQ(font->FontSize, 10.0f + static_cast<float>(i));
        // The lookup without fallback returns null for a glyph that was not baked; the ordinary
        // lookup would return the fallback glyph and hide the gap.
        for (ImWchar c : {ImWchar(u'ł'), ImWchar(u'Ж'), ImWchar(u'λ'), ImWchar(u'·'), ImWchar(u'⁴'),
                          ImWchar(0x25A1), ImWchar(0xE349)})
            EXPECT_NE(font->FindGlyphNoFallback(c), nullptr)
                << "size " << font->FontSize << " U+" << std::hex << c;
    }
    EXPECT_EQ(io.FontDefault->FontSize, 13.0f);
    EXPECT_EQ(theme::small_font()->FontSize, 11.0f);
    // A request above the largest baked size, 16, gets that largest font.
    EXPECT_EQ(theme::font_for_size(40.0f)->FontSize, 16.0f);
}

TEST(UiHarnessTest, InstallingTheFontsAgainKeepsTheSharedAtlas) {
    UiHarness ui;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImFont* first = atlas->Fonts[0];
    theme::install_fonts();  // as the application state does at start-up
    // The same font pointer means the second install did not replace the fonts already in the
    // atlas.
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], first);
    EXPECT_TRUE(atlas->IsBuilt());
    EXPECT_EQ(ImGui::GetIO().FontDefault->FontSize, 13.0f);
}

TEST(UiHarnessTest, EachHarnessHasItsOwnWidgetMemory) {
    UiHarness first;
    widget_memory().store("quillvane_split_count", "", 3);
    {
        UiHarness second;
        EXPECT_FALSE(widget_memory().load<int>("quillvane_split_count"));
    }
    // Widget memory follows the current ImGui context. The inner harness made its own context
    // current, so the first one is selected again before its value is read.
    ImGui::SetCurrentContext(first.context());
    EXPECT_EQ(widget_memory().load<int>("quillvane_split_count"), 3);
}

TEST(FakesTest, DialogsAnswerInOrderAndRecordRequests) {
    FakeServices fakes;
    fakes.dialogs.answer(std::filesystem::path("/tmp/a.json"));
    Services services = fakes.services();
    const FileFilter filter{"Quillvane project", {"json"}};
    EXPECT_EQ(services.dialogs.pick_open(filter), std::filesystem::path("/tmp/a.json"));
    // Only one answer was queued and the open dialog used it up, so this request returns nothing,
    // yet it is still recorded.
    EXPECT_EQ(services.dialogs.pick_save(filter, "Untitled.json"), std::nullopt);
    ASSERT_EQ(fakes.dialogs.requests().size(), 2u);
    EXPECT_TRUE(fakes.dialogs.requests()[1].save);
    EXPECT_EQ(fakes.dialogs.requests()[1].default_name, "Untitled.json");
    EXPECT_EQ(services.pid, 4242u);
    EXPECT_EQ(services.environment.get("QUILLVANE_CONFIG_DIR"), fakes.config_dir().string());
    EXPECT_FALSE(services.environment.get("XDG_CONFIG_HOME"));
    const double start = services.clock.seconds();
    fakes.clock.advance(2.5);
    EXPECT_EQ(services.clock.seconds() - start, 2.5);
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // its existence is checked.
    std::ofstream(services.temp_directory / "x") << "x";
    const std::filesystem::path root = fakes.root.path();
    EXPECT_TRUE(std::filesystem::exists(root / "tmp" / "x"));
}

TEST(FakesTest, TempRootIsRemoved) {
    // Declared outside the block so the path can still be tested after the root's destructor has
    // run.
    std::filesystem::path kept;
    {
        TempRoot root;
        kept = root.path();
        std::filesystem::create_directories(kept / "a" / "b");
        EXPECT_TRUE(std::filesystem::exists(kept / "a" / "b"));
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace harness_ui_test
}  // namespace qv::gui::testing
