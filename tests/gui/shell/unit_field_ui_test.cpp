#include "support/harness.hpp"

#include "gui/shell/unit_field.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::testing {
namespace {

class UnitFieldUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.set_ui([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({500, 300});
            ImGui::Begin("fields", nullptr, ImGuiWindowFlags_NoDecoration);
            length_response = unit_field::unit_drag_value("length", length, LengthUnit::M, 3);
            unit_field::unit_drag_value("force", force, ForceUnit::KN, 3);
            unit_field::inertia_drag_value("inertia", inertia, InertiaUnit::Cm4);
            ImGui::End();
        });
        ui.run_frames(2);
    }

    void type_into(std::string_view field, std::string_view text) { ASSERT_TRUE(ui.enter_text(field, text)); }

    UiHarness ui;
    double length = 1.0 / 3.0;
    double force = 1500.0;
    double inertia = 8.36e-5;
    Response length_response;
};

TEST_F(UnitFieldUiTest, ShownFieldsNeverRewriteTheirValues) {
    ui.run_frames(5);
    EXPECT_EQ(length, 1.0 / 3.0);  // shown as 0.333 m, not rounded
    EXPECT_EQ(inertia, 8.36e-5);
    EXPECT_FALSE(length_response.changed);
    EXPECT_EQ(ui.widget("length").kind, WidgetKind::QuantityField);
}

TEST_F(UnitFieldUiTest, TypedValueWithAUnitStoresTheSiValue) {
    type_into("length", "250mm");
    EXPECT_DOUBLE_EQ(length, 0.25);
    EXPECT_FALSE(ui.widget("length").selected);  // back to showing
    type_into("force", "500 N");
    EXPECT_DOUBLE_EQ(force, 500.0);
    type_into("force", "2");
    EXPECT_DOUBLE_EQ(force, 2000.0);
    type_into("inertia", "8.36e-5 m4");
    EXPECT_DOUBLE_EQ(inertia, 8.36e-5);
}

TEST_F(UnitFieldUiTest, RefusedTextsKeepTheValue) {
    for (const char* text : {"abc", "1e400", "1,5", "3 kN", "", "NaN"}) {
        type_into("length", text);
        EXPECT_EQ(length, 1.0 / 3.0) << text;
    }
}

TEST_F(UnitFieldUiTest, AnEntryLeftUntouchedWritesNothing) {
    ASSERT_TRUE(ui.click("length"));
    ui.run_frames(2);  // the entry takes the keyboard focus
    EXPECT_TRUE(ui.widget("length").selected);
    ui.tap_key(Key::Enter);  // the shown text "0.333" unchanged
    ui.frame();
    EXPECT_EQ(length, 1.0 / 3.0);
    EXPECT_FALSE(ui.widget("length").selected);
}

TEST_F(UnitFieldUiTest, AnEntryLeftByClickingAnotherFieldKeepsWhatWasTyped) {
    // Leaving by a click on a field drawn before it or after it.
    const struct {
        const char* typed_into;
        const char* clicked;
    } cases[] = {{"force", "length"}, {"length", "force"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed_into);
        length = 1.0;
        force = 1500.0;
        ASSERT_TRUE(ui.click(c.typed_into));
        ui.run_frames(2);
        ui.tap_key(Key::A, {.ctrl = true});
        ui.type_text("2");
        ui.frame();
        ASSERT_TRUE(ui.click(c.clicked));  // no Enter
        ui.run_frames(2);
        EXPECT_FALSE(ui.widget(c.typed_into).selected);
        EXPECT_TRUE(ui.widget(c.clicked).selected);
        EXPECT_EQ(std::string_view(c.typed_into) == "length" ? length : force / 1000.0, 2.0);
        ui.tap_key(Key::Escape);
        ui.frame();
    }
}

TEST_F(UnitFieldUiTest, CtrlClickAlsoOpensTheOwnEntryAndEscapeCancels) {
    ui.set_modifiers({.ctrl = true});
    ASSERT_TRUE(ui.click("length"));
    ui.set_modifiers({});
    ui.frame();
    EXPECT_TRUE(ui.widget("length").selected);
    ui.tap_key(Key::A, {.ctrl = true});
    ui.type_text("7 m");
    ui.frame();
    ui.tap_key(Key::Escape);
    ui.frame();
    EXPECT_EQ(length, 1.0 / 3.0);
    EXPECT_FALSE(ui.widget("length").selected);
}

TEST_F(UnitFieldUiTest, DraggingMovesByTheSpeed) {
    const Rect field = ui.widget("length").rect;
    ui.move_pointer(field.center());
    ui.frame();
    ui.press();
    ui.frame();
    ui.move_pointer(field.center() + Vec2{20.0f, 0.0f});  // past the drag threshold
    ui.frame();
    ui.move_pointer(field.center() + Vec2{30.0f, 0.0f});
    ui.frame();
    ui.release();
    ui.frame();
    // 30 points at 0.1 m per point from 0.333…, kept to the field's three decimals.
    EXPECT_NEAR(length, 1.0 / 3.0 + 3.0, 1e-3);
    EXPECT_FALSE(ui.widget("length").selected);  // a drag opens no text entry
}

}  // namespace
}  // namespace qv::gui::testing
