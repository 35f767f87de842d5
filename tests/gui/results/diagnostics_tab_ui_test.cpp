// The Diagnostics tab in the headless GUI harness: an object link returns its object, the
// severity switches hide the rows.

#include "gui/results/diagnostics_tab_ui.hpp"

#include "support/harness.hpp"
#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::diagnostics {
namespace diagnostics_tab_ui_test {

using gui::testing::UiHarness;

TEST(DiagnosticsTabUi, ALinkReturnsItsObjectAndTheSwitchesHideRows) {
    Model model = qv::testing::cantilever().model;
    ASSERT_TRUE(model.add_node(qv::testing::node(7, 9.0, 9.0)));  // an orphan: one warning
    const analysis::AnalysisError failure{analysis::AnalysisError::Subdivision{ModelError{}}};
    const AnalysisState analysis = AnalysisFailed{failure, model.revision()};
    ValidationCache cache;
    DiagnosticsFilter filter;
    std::optional<EntityRef> clicked;
    UiHarness ui;
    ui.set_ui(gui::testing::in_window(
        [&] {
            if (const auto entity = tab(analysis, model, cache, filter, false)) clicked = entity;
        },
        {900.0f, 500.0f}));
    ui.run_frames(2);
    ASSERT_NE(ui.find("node 7"), nullptr);
    EXPECT_EQ(ui.widget("node 7").tooltip, "Select and show on the canvas");
    EXPECT_NE(ui.recorder().find_by_tooltip("Orphan node"), nullptr);  // the code's hover text
    ASSERT_TRUE(ui.click("node 7"));
    EXPECT_EQ(clicked, EntityRef::of(NodeId{7}));

    ASSERT_TRUE(ui.click("warnings"));
    EXPECT_FALSE(filter.show_warnings);
    ui.run_frames(1);
    EXPECT_EQ(ui.find("node 7"), nullptr);
    EXPECT_EQ(ui.recorder().find_by_tooltip("Orphan node"), nullptr);
    ASSERT_TRUE(ui.click("errors"));
    EXPECT_FALSE(filter.show_errors);
}

}  // namespace diagnostics_tab_ui_test
}  // namespace qv::gui::diagnostics
