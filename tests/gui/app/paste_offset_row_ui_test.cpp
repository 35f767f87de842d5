/*
 * Draws the paste offset row in a small window and drives it with simulated clicks and keys to see
 * which typed texts change the state. The fixture redraws the row from the shared state on each
 * frame, type_into edits one field, and the test then reads the state back.
 */
#include "app_fixture.hpp"
#include "support/harness.hpp"

#include "gui/app/app_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui {
namespace paste_offset_row_ui_test {

class PasteOffsetRow : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        state = AppState::create(options());
        ui.set_ui([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({600, 200});
            ImGui::Begin("edit_menu", nullptr, ImGuiWindowFlags_NoDecoration);
            draw_paste_offset_row(state);
            ImGui::End();
        });
        ui.run_frames(2);
    }
    void type_into(std::string_view field, std::string_view text) {
        ASSERT_TRUE(ui.click(field));
        ui.frame();
        // Ctrl+A and Backspace empty the field first, so the typed text replaces the old value
        // instead of being added to it.
        ui.tap_key(Key::A, {.ctrl = true});
        ui.tap_key(Key::Backspace);
        ui.type_text(text);
        ui.frame();
        ui.tap_key(Key::Enter);
        ui.frame();
    }

    testing::UiHarness ui;
    AppState state;
};

TEST_F(PasteOffsetRow, ATypedOffsetInMillimetresIsStoredInMetresAndResetsTheCount) {
    state.paste_count = 4;
    ui.run_frames(3);
    EXPECT_EQ(state.paste_count, 4u);  // only shown: nothing changes
    type_into("paste_offset_x", "500 mm");
    EXPECT_DOUBLE_EQ(state.paste_offset.x, 0.5);
    EXPECT_DOUBLE_EQ(state.paste_offset.y, 1.0);
    EXPECT_EQ(state.paste_count, 0u);
    // A nonzero count makes a wrongful reset visible.
    state.paste_count = 2;
    type_into("paste_offset_y", "words");  // refused: unchanged
    EXPECT_DOUBLE_EQ(state.paste_offset.y, 1.0);
    EXPECT_EQ(state.paste_count, 2u);
}

}  // namespace paste_offset_row_ui_test
}  // namespace qv::gui
