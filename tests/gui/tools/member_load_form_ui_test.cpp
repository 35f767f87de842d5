// The member load form in the headless harness: the rows it shows in each input mode, and the
// remembered angles of each vector, each load and the tool template.

#include "support/harness.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/tools/force_input_ui.hpp"
#include "gui/tools/member_load_form_ui.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace qv::gui::load_forms {
namespace member_load_form_ui_test {

using gui::testing::in_window;
using gui::testing::UiHarness;

// Hosts a form below the mode toggle. Tests assign `body`, which is called again in every frame,
// so it can be swapped between frames; it captures test locals by reference, so no frame may run
// once they are gone.
struct FormFixture : ::testing::Test {
    UiHarness ui;
    DisplayUnits units;
    std::function<void()> body;

    FormFixture() {
        // The units are set to the base ones, so a number typed without a unit is stored
        // unchanged.
        units.distributed_load = DistributedLoadUnit::NPerM;
        units.force = ForceUnit::N;
        units.moment = MomentUnit::NM;
        units.length = LengthUnit::M;
        ui.set_ui(in_window(
            [this] {
                tools::force_input_mode_toggle();
                if (body) body();
            },
            {700.0f, 600.0f}));
    }
    // Switches to magnitude and angle input. The ASSERT leaves only this helper, so a failed click
    // does not stop the calling test.
    void polar() {
        ui.run_frames(2);
        ASSERT_TRUE(ui.click("F, \u03b1"));
        ui.frame();
    }
    // One form in its grid.
    static void in_grid(MemberLoadKind& kind, LoadCoordinateSystem axes, std::string_view key,
                        const DisplayUnits& units) {
        // The same key names the grid and the form's remembered angles.
        layout::grid(member_load_grid_id(key),
                     [&] { member_load_form(kind, suffixes_for(axes), key, units); });
    }
};

TEST_F(FormFixture, LinearlyVaryingInPolarModeEditsEachEndApart) {
    MemberLoadKind kind = member_load::LinearlyVarying{0.0, 4.0, 0.0, -1.0, 0.0, -2.0};
    body = [&] { in_grid(kind, LoadCoordinateSystem::Local, "tool_member_load", units); };
    polar();
    EXPECT_NE(ui.find("Start (from start node)"), nullptr);
    EXPECT_NE(ui.find("q at start"), nullptr);
    EXPECT_NE(ui.find("q at end"), nullptr);
    // One angle field for the start vector and one for the end.
    EXPECT_EQ(ui.recorder().find_all("\u03b1").size(), 2u);
    EXPECT_EQ(ui.find("qx at start"), nullptr);

    // The start vector's "right" preset: the end vector stays.
    const RecordedWidget* right =
        ui.recorder().find_by_tooltip("Point at 0\u00b0");  // the first: the start's
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(ui.click_at(right->rect.center()));
    const auto& k = std::get<member_load::LinearlyVarying>(kind);
    // The start vector (0, -1) has magnitude 1, so turning it to 0 degrees gives (1, 0). The end
    // vector (0, -2) must not turn with it.
    EXPECT_EQ(k.qx_start, 1.0);
    EXPECT_EQ(k.qy_start, 0.0);
    EXPECT_EQ(k.qx_end, 0.0);
    EXPECT_EQ(k.qy_end, -2.0);

    ASSERT_TRUE(ui.enter_text("End (from start node)", "9.5"));  // beyond the member: kept
    EXPECT_EQ(k.end, 9.5);
}

// A zero load has no direction of its own, so the form remembers an angle per key and uses it once
// a magnitude is typed. An angle shared between keys would send the second load up as well.
TEST_F(FormFixture, EachLoadAndTheTemplateKeepTheirOwnAngles) {
    MemberLoadKind tool = member_load::Uniform{0.0, 0.0};
    MemberLoadKind first = member_load::Uniform{0.0, 0.0};
    MemberLoadKind second = member_load::Uniform{0.0, 0.0};
    // `shown` and `shown_id` are read by the body in each frame and must change together, or one
    // load would be edited under another's key.
    MemberLoadKind* shown = &first;
    MemberLoadId shown_id{1};
    body = [&] {
        layout::grid(member_load_grid_id(shown_id), [&] {
            member_load_form(*shown, suffixes_for(LoadCoordinateSystem::Global), shown_id, units);
        });
    };
    polar();
    ASSERT_TRUE(ui.click("Point at 90\u00b0"));
    ASSERT_TRUE(ui.enter_text("q", "0"));  // a zero load remembers "up"
    // The second load opened after it points down, as does the template.
    shown = &second;
    shown_id = MemberLoadId{2};
    ui.frame();
    ASSERT_TRUE(ui.enter_text("q", "3"));
    // A key without a remembered angle points down, so typing 3 stores -3.
    EXPECT_EQ(std::get<member_load::Uniform>(second).qy, -3.0);
    body = [&] { in_grid(tool, LoadCoordinateSystem::Global, "tool_member_load", units); };
    ui.frame();
    ASSERT_TRUE(ui.enter_text("q", "4"));
    EXPECT_EQ(std::get<member_load::Uniform>(tool).qy, -4.0);
    // Back to the first load: F = 2 goes up.
    shown = &first;
    shown_id = MemberLoadId{1};
    body = [&] {
        layout::grid(member_load_grid_id(shown_id), [&] {
            member_load_form(*shown, suffixes_for(LoadCoordinateSystem::Global), shown_id, units);
        });
    };
    ui.frame();
    ASSERT_TRUE(ui.enter_text("q", "2"));
    // Compared exactly: a plain floating-point cosine of 90 degrees, scaled by 2, would leave
    // about 1.2e-16 here, not zero.
    EXPECT_EQ(std::get<member_load::Uniform>(first).qx, 0.0);
    EXPECT_EQ(std::get<member_load::Uniform>(first).qy, 2.0);
}

// A moment has a single value and a temperature load two scalars, so the input mode must not alter
// their rows. The first pass runs in component mode, the second after the switch.
TEST_F(FormFixture, MomentAndTemperatureRowsInBothModes) {
    MemberLoadKind moment = member_load::ConcentratedMoment{1.0, 500.0};
    MemberLoadKind thermal = member_load::Thermal{0.0, 0.0};
    body = [&] {
        in_grid(moment, LoadCoordinateSystem::Global, "moment", units);
        in_grid(thermal, LoadCoordinateSystem::Local, "thermal", units);
    };
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) polar();
        ui.run_frames(2);
        EXPECT_NE(ui.find("Position (from start node)"), nullptr);
        EXPECT_NE(ui.find("Mz"), nullptr);
        EXPECT_EQ(ui.find("\u03b1"), nullptr);
        EXPECT_EQ(ui.find("q"), nullptr);
        EXPECT_EQ(ui.find("Fx"), nullptr);
    }
    // A typed unit overrides the field's own: -2 kN*m is stored as -2000 N*m.
    ASSERT_TRUE(ui.enter_text("Mz", "-2 kN*m"));
    EXPECT_EQ(std::get<member_load::ConcentratedMoment>(moment).mz, -2000.0);
    ASSERT_TRUE(ui.enter_text("\u0394T uniform", "-15"));
    ASSERT_TRUE(ui.enter_text("\u0394T +y face \u2212 \u2212y face", "8 K"));
    ASSERT_TRUE(ui.enter_text("\u0394T uniform", "inf"));  // refused
    // The refused "inf" leaves the earlier -15 in place.
    EXPECT_EQ(std::get<member_load::Thermal>(thermal), (member_load::Thermal{-15.0, 8.0}));
}

}  // namespace member_load_form_ui_test
}  // namespace qv::gui::load_forms
