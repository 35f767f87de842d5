// The internal forces section in the harness: the Solve button without results, the hint without
// the member's diagrams, and the per-member probe station kept in widget memory.

#include "support/harness.hpp"

#include "gui/panels/details/details.hpp"
#include "gui/panels/member_forces_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"

#include "panel_fixtures.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::panels::member_forces {
namespace member_forces_ui_test {

using gui::testing::UiHarness;

class MemberForcesUi : public test::PanelTest {
protected:
    void SetUp() override {
        test::PanelTest::SetUp();
        for (const std::uint64_t id : {1, 2}) {
            analysis::MemberDiagrams d;
            d.axial = PiecewisePolynomial::single_segment({1000.0 * double(id)}, 4.0);
            d.shear = PiecewisePolynomial::single_segment({2000.0, -1000.0}, 4.0);  // 2 kN − x kN/m
            d.moment = PiecewisePolynomial::single_segment({0.0}, 4.0);
            d.length = 4.0;
            results.member_diagrams[MemberId{id}] = d;
        }
        ui.set_ui(gui::testing::in_window([this] {
            if (show(shown_results, units, member)) ++solve_clicks;
        }));
    }
    std::optional<double> station(std::uint64_t id) const {
        return widget_memory().load<double>(kStationId, std::to_string(id));
    }

    UiHarness ui;
    analysis::CaseResults results;
    const analysis::CaseResults* shown_results = &results;
    DisplayUnits units;
    MemberId member{1};
    int solve_clicks = 0;
};

TEST_F(MemberForcesUi, SolveOnlyWithoutResults) {
    const std::string solve = icons::with_icon(Icon::Play, "Solve");
    shown_results = nullptr;
    ui.run_frames(2);
    ASSERT_TRUE(ui.find(solve));
    EXPECT_EQ(ui.widget(solve).tooltip, inspector::solve_tooltip());
    EXPECT_TRUE(ui.widget(solve).tooltip.ends_with(" (F5)"));
    ASSERT_TRUE(ui.click(solve));
    EXPECT_EQ(solve_clicks, 1);

    // Results without the member: the hint alone.
    shown_results = &results;
    member = MemberId{7};
    ui.run_frames(2);
    EXPECT_FALSE(ui.find(solve));
    EXPECT_FALSE(ui.find("L/2"));
    EXPECT_FALSE(station(7));
}

TEST_F(MemberForcesUi, StationPerMemberSurvivesSelection) {
    ui.run_frames(2);
    EXPECT_EQ(station(1), 0.5);  // the middle first
    ASSERT_TRUE(ui.click("L"));
    EXPECT_EQ(station(1), 1.0);

    member = MemberId{2};
    ui.run_frames(2);
    EXPECT_EQ(station(2), 0.5);
    ASSERT_TRUE(ui.click("0"));
    EXPECT_EQ(station(2), 0.0);

    member = MemberId{1};
    ui.run_frames(2);
    EXPECT_EQ(station(1), 1.0);
    ASSERT_TRUE(ui.click("L/2"));
    EXPECT_EQ(station(1), 0.5);

    // A remembered value out of range is clamped and written back; a unit switch keeps it.
    widget_memory().store(kStationId, "1", 3.0);
    units.length = LengthUnit::Mm;
    ui.run_frames(2);
    EXPECT_EQ(station(1), 1.0);
    EXPECT_EQ(ui.widget("member_station").tooltip, "%.3f mm");
}

}  // namespace member_forces_ui_test
}  // namespace qv::gui::panels::member_forces
