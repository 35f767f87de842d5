#include "support/harness.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/shortcuts.hpp"
#include "gui/shell/unit_field.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace qv::gui::testing {
namespace unit_field_ui_test {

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

// What a quick hand sends: each character as key press, character, key release (the window
// system's key codes of letters and digits are their upper-case ASCII codes, "," is 44, "." 46),
// then Enter. An empty text is a Backspace, which clears the selected text of the entry.
std::vector<platform::InputEvent> typed(std::string_view text) {
    using platform::KeyAction;
    using platform::KeyEvent;
    std::vector<platform::InputEvent> events;
    const auto tap = [&](int key, std::optional<unsigned> c) {
        events.push_back(KeyEvent{key, 0, KeyAction::Press, 0});
        if (c) events.push_back(platform::CharEvent{*c});
        events.push_back(KeyEvent{key, 0, KeyAction::Release, 0});
    };
    if (text.empty()) tap(key_index(Key::Backspace), std::nullopt);
    for (const char c : text) tap(std::toupper(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
    tap(key_index(Key::Enter), std::nullopt);
    return events;
}

std::vector<platform::InputEvent> click_events() {
    return {platform::MouseButtonEvent{0, platform::KeyAction::Press, 0},
            platform::MouseButtonEvent{0, platform::KeyAction::Release, 0}};
}

// One field in a window of its own, drawn in the program's order: shortcuts first, only while no
// entry holds the keyboard. Counts the frames in which a key reached a shortcut.
class TypingScene {
public:
    template <class Draw>
    explicit TypingScene(Draw draw) {
        ui.set_ui(in_window([this, draw] {
            if (!ImGui::GetIO().WantTextInput) {
                FrameKeys keys = collect_frame_keys();
                if (!shortcut_commands(keys).empty()) ++shortcut_frames;
            }
            draw();
        }));
        ui.run_frames(2);
    }

    // Sends `press` and the typed `text`, in the same poll or in the frame after; `between`
    // runs in that frame.
    void send(std::vector<platform::InputEvent> press, std::string_view text, bool same_poll,
              const std::function<void()>& between = {}) {
        if (same_poll) {
            const auto keys = typed(text);
            press.insert(press.end(), keys.begin(), keys.end());
        }
        drain(press);
        if (!same_poll) {
            ui.frame();
            if (between) between();
            drain(typed(text));
        }
        ui.run_frames(2);
    }

    UiHarness ui;
    int shortcut_frames = 0;

private:
    void drain(const std::vector<platform::InputEvent>& events) {
        ui.push_events(events);
        for (int i = 0; i < 64 && ui.events_waiting(); ++i) ui.frame();
    }
};

// Every kind of number field, one click and the typed text at full speed, sent in the same poll
// as the click or in the next frame: the value is the typed one in SI or stays, and no key of
// the text ever reaches a shortcut ("3", "1", "m" and "e" are ones or lie near them).
TEST(NumberFieldTyping, TypedTextsAreTakenOrRefusedAndNeverReachTheShortcuts) {
    struct Kind {
        const char* id;
        double start;
        unit_field::FieldFormat format;
    };
    unit_field::FieldFormat angle = unit_field::plain_format(1, 1.0, "\u00b0", false);
    angle.min = -180.0;
    angle.max = 180.0;
    const Kind kinds[] = {
        {"length", 1.0, unit_field::fixed_format(LengthUnit::M, 3)},
        {"force", 1500.0, unit_field::fixed_format(ForceUnit::KN, 3)},
        {"ratio", 0.3, unit_field::plain_format(3, 0.01)},
        {"count", 4.0, unit_field::integer_format(1.0, 100.0, 0.2)},
        {"angle", 10.0, angle},
    };
    const double same = std::nan("");  // the value stays
    const struct {
        const char* text;
        double expected[5];  // per kind, SI
    } inputs[] = {
        {"3,5", {same, same, same, same, same}}, {"1,5e3", {same, same, same, same, same}},
        {"3.5", {3.5, 3500.0, 3.5, same, 3.5}},  {"250mm", {0.25, same, same, same, same}},
        {"2e", {same, same, same, same, same}},  {"", {same, same, same, same, same}},
        {"7", {7.0, 7000.0, 7.0, 7.0, 7.0}},
    };
    for (const bool same_poll : {true, false}) {
        for (const auto& input : inputs) {
            for (std::size_t k = 0; k < std::size(kinds); ++k) {
                const Kind& kind = kinds[k];
                const std::string name = std::string(kind.id) + " \"" + input.text + "\"" +
                                         (same_poll ? " with the click" : " after the click");
                double value = kind.start;
                TypingScene scene([&] { unit_field::quantity_field(kind.id, value, kind.format); });
                UiHarness& ui = scene.ui;
                ui.move_pointer(ui.widget(kind.id).rect.center());
                ui.frame();
                scene.send(click_events(), input.text, same_poll);
                const double expected = std::isnan(input.expected[k]) ? kind.start : input.expected[k];
                EXPECT_DOUBLE_EQ(value, expected) << name;
                EXPECT_EQ(scene.shortcut_frames, 0) << name;
                EXPECT_FALSE(ui.widget(kind.id).selected) << name << ": the entry stayed open";
                // A refused text shows the field in the error colour.
                const bool refused = std::isnan(input.expected[k]);
                EXPECT_EQ(ui.widget(kind.id).fill.a != 0, refused) << name;
            }
        }
    }
}

// A slider's Ctrl+click entry reads the text with the field's parser (a comma is refused, not
// dropped) and holds the value to the slider's range; the keys never reach a shortcut, and the
// click itself does not move the slider. A plain click moves it and opens no entry.
TEST(SliderFieldTyping, CtrlClickEntryTakesOrRefusesTheTypedText) {
    const double same = std::nan("");
    const struct {
        const char* text;
        double expected;
    } inputs[] = {{"3,5", same}, {"35", 35.0}, {"35 %", 35.0}, {"250", 100.0}, {"abc", same}, {"", same}};
    const auto slider_at = [](const RecordedWidget& w, float fraction) {
        return Vec2{w.rect.min.x + fraction * w.rect.width(), w.rect.center().y};
    };
    for (const bool same_poll : {true, false}) {
        for (const auto& input : inputs) {
            const std::string name =
                std::string("\"") + input.text + "\"" + (same_poll ? " with the click" : " after the click");
            double value = 50.0;
            TypingScene scene([&] {
                unit_field::slider_field("dimming", value, 0.0, 100.0, "%.0f %%",
                                         unit_field::plain_format(0, 1.0, "%"));
            });
            UiHarness& ui = scene.ui;
            ui.move_pointer(slider_at(ui.widget("dimming"), 0.8f));
            ui.frame();
            // Ctrl held over the click, released before the text.
            const int ctrl = key_index(Key::LeftControl);
            std::vector<platform::InputEvent> press = {
                platform::KeyEvent{ctrl, 0, platform::KeyAction::Press, 0}};
            for (const auto& click : click_events()) press.push_back(click);
            press.push_back(platform::KeyEvent{ctrl, 0, platform::KeyAction::Release, 0});
            scene.send(press, input.text, same_poll,
                       [&] { EXPECT_EQ(value, 50.0) << name << ": the click moved the slider"; });
            EXPECT_DOUBLE_EQ(value, std::isnan(input.expected) ? 50.0 : input.expected) << name;
            EXPECT_EQ(scene.shortcut_frames, 0) << name;
            EXPECT_FALSE(ui.widget("dimming").selected) << name << ": the entry stayed open";
            EXPECT_EQ(ui.widget("dimming").fill.a != 0, std::isnan(input.expected)) << name;

            // A plain click moves the slider to where it was clicked and opens no entry.
            ASSERT_TRUE(ui.click_at(slider_at(ui.widget("dimming"), 0.25f)));
            ui.run_frames(2);
            EXPECT_NEAR(value, 25.0, 3.0) << name;
            EXPECT_FALSE(ui.widget("dimming").selected) << name;
        }
    }
}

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

}  // namespace unit_field_ui_test
}  // namespace qv::gui::testing
