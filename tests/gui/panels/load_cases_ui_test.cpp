// The load case details block and the load case choice list in the headless harness.

#include "support/harness.hpp"

#include "gui/panels/load_cases_panel.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/tools/case_combo_ui.hpp"
#include "panel_fixtures.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

namespace qv::gui::panels::load_cases {
namespace load_cases_ui_test {

using gui::testing::UiHarness;
using gui::tools::case_combo;
using gui::tools::case_combo_entries;
using test::check;

struct CaseUiFixture : ::testing::Test {
    UiHarness ui;
    Model model;
    DisplayUnits units;
    std::optional<LoadCaseId> chosen;
    std::function<void()> body;

    CaseUiFixture() {
        check(model.add_load_case(test::load_case(1, "Dead")));
        LoadCase snow = test::load_case(4, "Snow");
        snow.category = LoadCategory::Snow;
        check(model.add_load_case(snow));
        ui.set_ui([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({400, 400});
            ImGui::Begin("cases", nullptr, ImGuiWindowFlags_NoDecoration);
            if (body) body();
            ImGui::End();
        });
    }
    const LoadCase& snow() const { return model.load_cases().at(LoadCaseId{4}); }
};

TEST_F(CaseUiFixture, DetailsEditTheCaseInTheSameFrame) {
    body = [this] { case_details(model, units, LoadCaseId{4}); };
    ui.run_frames(3);
    const std::uint64_t revision = model.revision();
    ui.run_frames(3);
    EXPECT_EQ(model.revision(), revision);  // drawing alone edits nothing
    EXPECT_TRUE(ui.widget("active").selected);
    EXPECT_FALSE(ui.widget("self-weight").selected);

    ASSERT_TRUE(ui.click("active"));
    EXPECT_FALSE(snow().active);
    ASSERT_TRUE(ui.click("self-weight"));
    EXPECT_TRUE(snow().include_self_weight);
    EXPECT_EQ(model.revision(), revision + 2);

    ASSERT_TRUE(ui.click("Snow"));  // the category drop-down shows the case's category
    ui.frame();
    ASSERT_TRUE(ui.click_at(ui.recorder().find_all("\u2014").back()->rect.center()));
    EXPECT_EQ(snow().category, std::nullopt);
    ui.frame();
    ASSERT_TRUE(ui.click("\u2014"));  // the drop-down, recorded before its choices
    ui.frame();
    ASSERT_TRUE(ui.click("Wind"));
    EXPECT_EQ(snow().category, LoadCategory::Wind);
    EXPECT_EQ(snow().name, "Snow");

    // A missing case draws nothing and changes nothing.
    body = [this] { case_details(model, units, LoadCaseId{9}); };
    const Model before = model;
    ui.run_frames(2);
    EXPECT_EQ(model, before);
    EXPECT_EQ(ui.find("active"), nullptr);
}

TEST_F(CaseUiFixture, ChoicesSetTheChosenCase) {
    body = [this] { case_combo_entries(model, LoadCaseId{4}, chosen); };
    ui.run_frames(2);
    const RecordedWidget* dead = ui.find("1  Dead");
    const RecordedWidget* snow_line = ui.find("4  Snow");
    ASSERT_NE(dead, nullptr);
    ASSERT_NE(snow_line, nullptr);
    EXPECT_FALSE(dead->selected);
    EXPECT_TRUE(snow_line->selected);
    ASSERT_TRUE(ui.click("1  Dead"));
    EXPECT_EQ(chosen, LoadCaseId{1});
}

TEST_F(CaseUiFixture, ComboShowsTheEffectiveCase) {
    chosen = LoadCaseId{77};  // stale: the lowest-id case is shown
    body = [this] { case_combo("case", chosen, model); };
    ui.run_frames(2);
    EXPECT_EQ(chosen, LoadCaseId{77});  // shown, not written back
    ASSERT_TRUE(ui.click("1  Dead"));
    ui.frame();
    EXPECT_EQ(chosen, LoadCaseId{77});  // opening the list picks nothing
    ui.frame();
    ASSERT_TRUE(ui.click("4  Snow"));
    EXPECT_EQ(chosen, LoadCaseId{4});
    ui.frame();
    EXPECT_NE(ui.find("4  Snow"), nullptr);

    // Without load cases the closed box reads "none" and the choice stays as it was.
    Model empty;
    body = [&] { case_combo("case", chosen, empty); };
    ui.run_frames(2);
    EXPECT_NE(ui.find("none"), nullptr);
    EXPECT_EQ(chosen, LoadCaseId{4});
}

}  // namespace load_cases_ui_test
}  // namespace qv::gui::panels::load_cases
