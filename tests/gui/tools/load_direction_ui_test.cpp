// The direction buttons in the headless harness: clicks, typed magnitudes, the components view
// and the pair of a linearly varying load, each key with its own memory.

#include "support/harness.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/tools/load_direction.hpp"
#include "gui/tools/load_direction_ui.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::gui::load_forms {
namespace load_direction_ui_test {

using gui::testing::in_window;
using gui::testing::UiHarness;

// Drives the direction buttons in a window drawn frame by frame, finding buttons by tooltip and
// fields by label. The values handed to the widgets are edited in place, so a click or typed text
// shows up in them at once, and a test can also set them itself and draw a frame to let the
// widgets catch up. Between frames the widgets keep their direction in the WidgetMemory of the
// shell context, under the key of the draw call. What is highlighted or present is read from the
// last frame drawn, so such checks need a frame after an edit.
constexpr const char* kDown = "Downwards (\u2212Y)";
constexpr const char* kUp = "Upwards (+Y)";
constexpr const char* kRight = "To the right (+X)";
constexpr const char* kLeft = "To the left (\u2212X)";

// Starts with a load of 5 N pointing down. The draw callback reads x, y and show through this on
// each frame, so a test changes the scene by assigning them. The constructor draws two frames, so
// widgets can be looked up from the first line of a test.
struct DirectionFixture : ::testing::Test {
    UiHarness ui;
    double x = 0.0;
    double y = -5.0;
    bool show = true;

    DirectionFixture() {
        ui.set_ui(in_window(
            [this] {
                direction_buttons_twin("nodal", {"Fx", "Fy"}, "F", x, y, ForceUnit::N, show);
            },
            {900.0f, 200.0f}));
        ui.run_frames(2);
    }
    bool highlighted(const char* tooltip) const { return ui.widget(tooltip).selected; }
    WidgetMemory& memory() { return shell_context(ui.context()).memory; }
};

TEST_F(DirectionFixture, ButtonsTurnTheMagnitude) {
    EXPECT_TRUE(highlighted(kDown));
    EXPECT_FALSE(highlighted(kUp));
    // The recorded label is only the arrow glyph, which is why the tests address the buttons by
    // tooltip.
    EXPECT_EQ(ui.widget(kDown).label, icons::glyph_text(Icon::ArrowDown));
    EXPECT_NE(ui.find("F"), nullptr);
    EXPECT_EQ(ui.find("Fx"), nullptr);

    struct Click {
        const char* button;
        double x, y;
    };
    // Up comes first because the load already points down. Each click turns the 5 left by the
    // click before, so a lost magnitude would also fail the later steps.
    const Click clicks[] = {{kUp, 0, 5}, {kRight, 5, 0}, {kLeft, -5, 0}, {kDown, 0, -5}};
    for (const Click& c : clicks) {
        ASSERT_TRUE(ui.click(c.button));
        EXPECT_EQ(x, c.x) << c.button;
        EXPECT_EQ(y, c.y) << c.button;
        EXPECT_FALSE(std::signbit(x) && x == 0.0) << c.button;
        EXPECT_FALSE(std::signbit(y) && y == 0.0) << c.button;
        ui.frame();  // the clicked button was drawn before its click
        EXPECT_TRUE(highlighted(c.button)) << c.button;
    }
}

TEST_F(DirectionFixture, TypedMagnitudeFollowsTheDirection) {
    // The load is set to zero so that its components no longer give a direction. Down then comes
    // from what the widget remembers or falls back to.
    x = 0.0;
    y = 0.0;
    ui.frame();
    EXPECT_TRUE(highlighted(kDown));
    ASSERT_TRUE(ui.enter_text("F", "3"));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, -3.0);
    // A unit typed with the number overrides the field's own: 2 kN in a field shown in N stores
    // 2000, laid downwards.
    ASSERT_TRUE(ui.enter_text("F", "2 kN"));
    EXPECT_EQ(y, -2000.0);
    // The assertion covers only the typing itself, which succeeds even for refused text. The
    // refusal shows in y staying at -2000 below.
    ASSERT_TRUE(ui.enter_text("F", "2 kN/m"));  // another quantity: refused
    ASSERT_TRUE(ui.enter_text("F", "inf"));
    EXPECT_EQ(y, -2000.0);
    // A negative magnitude turns the load round; the next frame shows Up with a positive value.
    ASSERT_TRUE(ui.enter_text("F", "-4"));
    EXPECT_EQ(y, 4.0);
    ui.frame();
    EXPECT_TRUE(highlighted(kUp));
    // Zero keeps the direction: typing again goes up.
    ASSERT_TRUE(ui.enter_text("F", "0"));
    ASSERT_TRUE(ui.enter_text("F", "1"));
    EXPECT_EQ(y, 1.0);
}

TEST_F(DirectionFixture, InclinedLoadsShowComponentsUntilLaidOntoTheDirection) {
    // Neither component is zero, so no button fits. The length is 5, which is the magnitude
    // expected once the load is laid onto a direction.
    x = 3.0;
    y = 4.0;
    ui.frame();
    EXPECT_NE(ui.find("Fx"), nullptr);
    EXPECT_EQ(ui.find("F"), nullptr);
    for (const char* b : {kDown, kUp, kRight, kLeft}) EXPECT_FALSE(highlighted(b)) << b;
    // This refers to a widget of the frame just recorded, so it is checked before the click and
    // the next frame.
    const RecordedWidget& toggle = ui.widget("Fx, Fy");
    EXPECT_TRUE(toggle.selected);
    EXPECT_EQ(toggle.tooltip,
              "Enter signed components instead, for an inclined load or one with both components");
    ASSERT_TRUE(ui.click("Fx, Fy"));  // laid onto the remembered direction, Down, magnitude 5
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, -5.0);
    ui.frame();
    EXPECT_TRUE(highlighted(kDown));
    EXPECT_EQ(ui.find("Fx"), nullptr);

    // The components view chosen on an axis load stays until clicked off, which changes nothing.
    ASSERT_TRUE(ui.click("Fx, Fy"));
    ui.frame();
    EXPECT_NE(ui.find("Fx"), nullptr);
    // The load (0, -5) lies on an axis again, so only the remembered choice keeps the component
    // fields open. Further frames must not drop it.
    ui.run_frames(2);
    EXPECT_NE(ui.find("Fx"), nullptr);
    ASSERT_TRUE(ui.enter_text("Fx", "1.5"));
    EXPECT_EQ(x, 1.5);
    // Fx goes back to 0 before the view is switched off. With (1.5, -5) the load would be
    // inclined, and leaving the view would lay its length of about 5.22 onto Down instead of
    // leaving it alone.
    ASSERT_TRUE(ui.enter_text("Fx", "0"));
    ASSERT_TRUE(ui.click("Fx, Fy"));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, -5.0);
    ui.frame();
    EXPECT_NE(ui.find("F"), nullptr);
    // The flag is false again after the view was switched off, and the direction is still the one
    // the load had.
    EXPECT_EQ(load_direction_memory(memory(), "nodal"), (DirectionMemory{false, LoadDirection::Down}));
}

// The load (2, 0) lies on an axis and would otherwise get the buttons, so it is the show argument
// alone that leaves just the two component fields, with the values unchanged.
TEST_F(DirectionFixture, WithoutDirectionsOnlyTheComponents) {
    show = false;
    x = 2.0;
    y = 0.0;
    ui.run_frames(2);
    EXPECT_NE(ui.find("Fx"), nullptr);
    EXPECT_NE(ui.find("Fy"), nullptr);
    EXPECT_EQ(ui.find(kDown), nullptr);
    EXPECT_EQ(ui.find("F"), nullptr);
    EXPECT_EQ(x, 2.0);
}

// Two widgets share one window and one memory, so only their keys keep the directions apart. Both
// start at zero, which means that a typed magnitude is signed purely by the direction remembered
// for its key.
TEST(DirectionKeys, EachKeyKeepsItsOwnDirection) {
    UiHarness ui;
    double udl_x = 0.0, udl_y = 0.0, force_x = 0.0, force_y = 0.0;
    ui.set_ui(in_window(
        [&] {
            direction_buttons("member_udl", {"qx", "qy"}, "q", udl_x, udl_y, DistributedLoadUnit::KNPerM,
                              true);
            direction_buttons_twin("member_force", {"Fx", "Fy"}, "F", force_x, force_y, ForceUnit::KN, true);
        },
        {900.0f, 200.0f}));
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(kUp));  // the first Up: the distributed load's
    ASSERT_TRUE(ui.enter_text("q", "2"));
    ASSERT_TRUE(ui.enter_text("F", "3"));
    // 2 kN/m is stored as 2000 N/m, upwards after the click. The force was typed later but still
    // goes down, so the Up of the other key did not reach it.
    EXPECT_EQ(udl_y, 2000.0);
    EXPECT_EQ(force_y, -3000.0);
    const WidgetMemory& memory = shell_context(ui.context()).memory;
    EXPECT_EQ(load_direction_memory(memory, "member_udl").direction, LoadDirection::Up);
    EXPECT_EQ(load_direction_memory(memory, "member_force").direction, LoadDirection::Down);
}

// Starts with a pair that points down at both ends, 2 N/m at the start and 5 N/m at the end. As in
// the single-load fixture, the callback reads the members on each frame, so tests may assign them
// directly.
struct PairFixture : ::testing::Test {
    UiHarness ui;
    double x1 = 0.0, y1 = -2.0, x2 = 0.0, y2 = -5.0;
    bool show = true;

    PairFixture() {
        ui.set_ui(in_window(
            [this] {
                direction_pair_buttons("member_varying", x1, y1, x2, y2, DistributedLoadUnit::NPerM, show);
            },
            {900.0f, 200.0f}));
        ui.run_frames(2);
    }
};

TEST_F(PairFixture, ButtonsAndIntensities) {
    EXPECT_TRUE(ui.widget(kDown).selected);
    EXPECT_NE(ui.find("q1"), nullptr);
    EXPECT_NE(ui.find("q2"), nullptr);
    // Turning the pair keeps both intensities and changes only their direction: -2 and -5 become 2
    // and 5.
    ASSERT_TRUE(ui.click(kUp));
    EXPECT_EQ(y1, 2.0);
    EXPECT_EQ(y2, 5.0);
    // Typing one intensity must leave the other end alone, hence the check that y1 is still 2.
    ASSERT_TRUE(ui.enter_text("q2", "7"));
    EXPECT_EQ(y2, 7.0);
    EXPECT_EQ(y1, 2.0);

    // The pair is moved onto X by hand. The highlight has to follow the values to Right, although
    // Up was the last button clicked.
    x1 = 2.0;
    x2 = 4.0;
    y1 = y2 = 0.0;
    ui.frame();
    EXPECT_TRUE(ui.widget(kRight).selected);
    ASSERT_TRUE(ui.click(kDown));
    EXPECT_EQ(y1, -2.0);
    EXPECT_EQ(y2, -4.0);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);
    // Testing the sign bit alone is enough, as both values were just found to be zero.
    EXPECT_FALSE(std::signbit(x1) || std::signbit(x2));
    EXPECT_EQ(load_pair_direction(shell_context(ui.context()).memory, "member_varying"), LoadDirection::Down);
}

TEST_F(PairFixture, MixedPairsShowOnlyTheYIntensities) {
    x1 = 1.0;
    y1 = 0.0;
    x2 = 0.0;
    y2 = 2.0;
    // Erased after the values became mixed and before the next frame, so an entry left by frames
    // with the downward pair cannot reach the last check. Erasing first and drawing the old values
    // again could bring it back.
    shell_context(ui.context()).memory.erase(kDirectionPairMemoryId, "member_varying");
    ui.run_frames(2);
    EXPECT_EQ(ui.find(kDown), nullptr);
    EXPECT_EQ(ui.find("q1"), nullptr);
    // The pair becomes (1, 3) and (0, 2), which is still mixed, so the edit does not bring the
    // direction buttons into play.
    ASSERT_TRUE(ui.enter_text("qy1", "3"));
    EXPECT_EQ(y1, 3.0);
    EXPECT_EQ(x1, 1.0);  // kept though not shown
    // Nothing is stored while the pair is mixed.
    EXPECT_FALSE(
        shell_context(ui.context()).memory.find<LoadDirection>(kDirectionPairMemoryId, "member_varying"));
}

}  // namespace load_direction_ui_test
}  // namespace qv::gui::load_forms
