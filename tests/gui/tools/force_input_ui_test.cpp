// The force input mode toggle and the vector editor driven through the headless harness: typed
// magnitudes and angles, presets, refused texts and the remembered angle of each key.

#include "support/harness.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/tools/force_input_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <string>

namespace qv::gui::load_forms {
namespace force_input_ui_test {

using gui::testing::in_window;
using gui::testing::UiHarness;

struct Vector {
    double x = 0.0;
    double y = 0.0;
};

struct VectorEditorFixture : ::testing::Test {
    UiHarness ui;
    Vector a;                // key "a", N/m
    Vector b;                // key "b", N
    bool a_changed = false;  // any frame reported a change of a
    bool show_b = false;

    VectorEditorFixture() {
        ui.set_ui(in_window([this] {
            tools::force_input_mode_toggle();
            layout::grid("vectors", [&] {
                a_changed |= vector_editor("a", {"qx", "qy"}, "q", a.x, a.y, DistributedLoadUnit::NPerM);
                if (show_b) vector_editor("b", {"Fx", "Fy"}, "F", b.x, b.y, ForceUnit::KN);
            });
        }));
        ui.run_frames(2);
    }
    WidgetMemory& memory() { return shell_context(ui.context()).memory; }
    void polar() {
        ASSERT_TRUE(ui.click("F, \u03b1"));
        ui.frame();
    }
};

TEST_F(VectorEditorFixture, ToggleSwitchesEveryEditorAndStoresOnlyAChoice) {
    // Nothing stored: the component fields.
    EXPECT_TRUE(ui.widget("Fx, Fy").selected);
    EXPECT_FALSE(ui.widget("F, \u03b1").selected);
    EXPECT_EQ(ui.widget("F, \u03b1").tooltip, "Enter forces as a magnitude and an angle");
    EXPECT_NE(ui.find("qx"), nullptr);
    EXPECT_EQ(ui.find("q"), nullptr);
    EXPECT_FALSE(memory().find<ForceInputMode>(force_input_mode::kMemoryId));

    ASSERT_TRUE(ui.click("Fx, Fy"));  // the mode already shown: nothing is written
    EXPECT_FALSE(memory().find<ForceInputMode>(force_input_mode::kMemoryId));

    show_b = true;
    polar();
    EXPECT_EQ(force_input_mode::load(memory()), ForceInputMode::Polar);
    EXPECT_TRUE(ui.widget("F, \u03b1").selected);
    EXPECT_EQ(ui.find("qx"), nullptr);
    EXPECT_NE(ui.find("q"), nullptr);
    EXPECT_NE(ui.find("F"), nullptr);  // the other editor follows the one mode
    EXPECT_EQ(ui.recorder().find_all("\u03b1").size(), 2u);
    // A zero vector with nothing remembered points down.
    EXPECT_EQ(a.x, 0.0);
    EXPECT_EQ(a.y, 0.0);
}

TEST_F(VectorEditorFixture, ComponentsAreTypedInTheDisplayUnit) {
    ASSERT_TRUE(ui.enter_text("qy", "-2.5"));
    EXPECT_EQ(a.y, -2.5);
    ASSERT_TRUE(ui.enter_text("qx", "3 kN/m"));  // another unit of the same quantity
    EXPECT_EQ(a.x, 3000.0);
    for (const char* refused : {"5 kN", "inf", "nan", "x"}) {
        ASSERT_TRUE(ui.enter_text("qx", refused));
        EXPECT_EQ(a.x, 3000.0) << refused;
    }
    EXPECT_EQ(a.y, -2.5);
}

TEST_F(VectorEditorFixture, TypedMagnitudeAndAngle) {
    polar();
    EXPECT_FALSE(a_changed);
    ASSERT_TRUE(ui.enter_text("q", "5"));
    EXPECT_TRUE(a_changed);
    EXPECT_EQ(a.x, 0.0);
    EXPECT_EQ(a.y, -5.0);
    EXPECT_FALSE(std::signbit(a.x));

    struct Step {
        const char* angle;
        double stored;
        double x;
        double y;
    };
    const Step steps[] = {
        {"180", 180.0, -5.0, 0.0},
        {"270", -90.0, 0.0, -5.0},
        {"-180", 180.0, -5.0, 0.0},
        {"90\u00b0", 90.0, 0.0, 5.0},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(ui.enter_text("\u03b1", s.angle));
        EXPECT_EQ(a.x, s.x) << s.angle;
        EXPECT_EQ(a.y, s.y) << s.angle;
        EXPECT_FALSE((a.x == 0.0 && std::signbit(a.x)) || (a.y == 0.0 && std::signbit(a.y))) << s.angle;
        EXPECT_EQ(memory().load<double>(kAngleMemoryId, "a"), s.stored) << s.angle;
    }
    ASSERT_TRUE(ui.enter_text("\u03b1", "45"));
    EXPECT_NEAR(a.x, 5.0 * std::cos(45.0 * kRadiansPerDegree), 1e-12);
    EXPECT_NEAR(a.y, 5.0 * std::sin(45.0 * kRadiansPerDegree), 1e-12);

    // Refused texts leave the vector alone.
    const Vector before = a;
    for (const char* refused : {"inf", "1e999", "10 kN"}) {
        ASSERT_TRUE(ui.enter_text("\u03b1", refused));
        ASSERT_TRUE(ui.enter_text("q", refused));
    }
    EXPECT_EQ(a.x, before.x);
    EXPECT_EQ(a.y, before.y);

    // A negative magnitude flips the direction and reappears positive, turned by 180°.
    ASSERT_TRUE(ui.enter_text("\u03b1", "0"));
    ASSERT_TRUE(ui.enter_text("q", "-2"));
    EXPECT_EQ(a.x, -2.0);
    EXPECT_EQ(a.y, 0.0);
    EXPECT_EQ(polar_view(memory(), "a", a.x, a.y).angle, 180.0);
}

TEST_F(VectorEditorFixture, PresetsPointTheVectorAtOnce) {
    polar();
    a = {0.0, -4.0};
    ui.frame();
    struct Preset {
        const char* hint;
        double x;
        double y;
    };
    const Preset presets[] = {
        {"Point at 0\u00b0", 4.0, 0.0},
        {"Point at 90\u00b0", 0.0, 4.0},
        {"Point at 180\u00b0", -4.0, 0.0},
        {"Point at -90\u00b0", 0.0, -4.0},
    };
    for (const Preset& p : presets) {
        ASSERT_TRUE(ui.click(p.hint)) << p.hint;
        EXPECT_EQ(a.x, p.x) << p.hint;
        EXPECT_EQ(a.y, p.y) << p.hint;
    }
}

TEST_F(VectorEditorFixture, EachKeyRemembersTheAngleOfItsZeroVector) {
    show_b = true;
    polar();
    // Vector a: up, then F = 0, then back to 10: still up.
    ASSERT_TRUE(ui.click("Point at 90\u00b0"));
    ASSERT_TRUE(ui.enter_text("q", "10"));
    EXPECT_EQ(a.y, 10.0);
    ASSERT_TRUE(ui.enter_text("q", "0"));
    EXPECT_EQ(a.y, 0.0);
    ASSERT_TRUE(ui.enter_text("q", "10"));
    EXPECT_EQ(a.x, 0.0);
    EXPECT_EQ(a.y, 10.0);
    // Vector b kept its own default: typing F = 3 (kN) points it down.
    ASSERT_TRUE(ui.enter_text("F", "3"));
    EXPECT_EQ(b.x, 0.0);
    EXPECT_EQ(b.y, -3000.0);
    EXPECT_EQ(memory().load<double>(kAngleMemoryId, "a"), 90.0);
    EXPECT_EQ(memory().load<double>(kAngleMemoryId, "b"), -90.0);
}

TEST_F(VectorEditorFixture, DrawingAloneChangesNothing) {
    a = {1.25, -7.5};
    polar();
    ui.run_frames(3);
    EXPECT_EQ(a.x, 1.25);
    EXPECT_EQ(a.y, -7.5);
    EXPECT_FALSE(a_changed);
    EXPECT_FALSE(memory().find<double>(kAngleMemoryId, "a"));  // nothing edited, nothing stored
}

}  // namespace force_input_ui_test
}  // namespace qv::gui::load_forms
