// The member-load tool options of the tool panel in the headless harness: the case row, the axes
// row per kind, the kind combo's change, the apply button and the all-zero refusal.

#include "support/harness.hpp"
#include "support/model_builder.hpp"

#include "gui/shell/icons.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/load_options.hpp"
#include "gui/tools/tool_panel_ui.hpp"

#include <gtest/gtest.h>

namespace qv::gui::tools {
namespace load_options_ui_test {

namespace ml = member_load;
using gui::testing::in_window;
using gui::testing::UiHarness;

// The model starts with a 6 m member but no load case, so a test can watch the first load create
// one.
struct MemberLoadOptionsUi : ::testing::Test {
    UiHarness ui;
    ToolState tools;
    Model model = qv::testing::ModelBuilder().node(1, 0, 0).node(2, 6, 0).member(1, 1, 2).model;
    Selection selection;
    DisplayUnits units;
    Messages messages;

    // The panel reads the fixture's members through `this` whenever it is drawn. A test may
    // therefore change them directly, but has to run a frame before the widgets show it.
    MemberLoadOptionsUi() {
        tools.tool = Tool::of(ToolKind::MemberLoad);
        ui.set_ui(
            in_window([this] { tool_panel(tools, model, selection, units, messages); }, {600.0f, 700.0f}));
        ui.run_frames(2);
    }
    // Has to equal the button's full label, icon and selection count included, because widgets are
    // looked up by text.
    std::string apply(std::size_t count) {
        return icons::with_icon(Icon::Check, "Apply to selected members (" + std::to_string(count) + ")");
    }
    bool shown(std::string_view label) const { return ui.find(label) != nullptr; }
};

TEST_F(MemberLoadOptionsUi, WithoutCaseOrSelectionTheButtonWaitsAndTheFirstLoadMakesTheCase) {
    EXPECT_FALSE(ui.widget(apply(0)).enabled);
    EXPECT_TRUE(shown("Global X/Y"));
    EXPECT_TRUE(shown("Projected"));
    EXPECT_TRUE(shown("Local x/y"));
    EXPECT_TRUE(shown("Uniform, whole member"));
    selection.insert(SelectionItem::member(MemberId{1}));
    // Redraws the button with a count of 1; the click below looks for that label.
    ui.frame();
    EXPECT_EQ(tools.member_load_length, 6.0);  // the span follows the selected member
    ASSERT_TRUE(ui.click(apply(1)));
    ASSERT_EQ(model.member_loads().size(), 1u);
    EXPECT_EQ(model.load_cases().size(), 1u);
    // The case is created before the load that needs it, and the messages keep that order.
    EXPECT_EQ(messages.entries().front().text, "Created load case 1 for the new load.");
    EXPECT_EQ(messages.entries().back().text, "Added member load 1 on member 1 (case 1).");
    ui.frame();
    EXPECT_TRUE(shown("1  Load case 1"));  // the case row now has its combo
}

TEST_F(MemberLoadOptionsUi, KindComboChangesTheTemplateAndTheAxesFollowTheKind) {
    tools.member_load_axes = LoadCoordinateSystem::GlobalProjected;
    ASSERT_TRUE(ui.click("Uniform, whole member"));
    ui.frame();
    // The text may appear more than once while the list is open, so the widget recorded last is
    // clicked.
    ASSERT_TRUE(ui.click_at(ui.recorder().find_all("Concentrated force").back()->rect.center()));
    ui.frame();
    // Nothing is selected, so the reference span is still 4 m and the force lands at 2 m. Unlike
    // the bare kind change, the panel also replaces the axes that no longer fit.
    EXPECT_EQ(tools.member_load, MemberLoadKind(ml::ConcentratedForce{2.0, 0.0, -5000.0}));
    EXPECT_EQ(tools.member_load_axes, LoadCoordinateSystem::Global);
    EXPECT_FALSE(shown("Projected"));
    tools.member_load = ml::Thermal{30, 0};
    ui.frame();
    EXPECT_FALSE(shown("Global X/Y"));
}

TEST_F(MemberLoadOptionsUi, AnAllZeroTemplateAddsNothingWithOneWarning) {
    tools.member_load = ml::Uniform{0.0, 0.0};
    selection.insert(SelectionItem::member(MemberId{1}));
    ui.frame();
    ASSERT_TRUE(ui.click(apply(1)));
    EXPECT_TRUE(model.member_loads().empty());
    // The model has no load case, so a single entry also shows that none was announced for the
    // refused load.
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries().back().severity, Severity::Warning);
    EXPECT_EQ(messages.entries().back().text.rfind("Load not added: ", 0), 0u);
}

}  // namespace load_options_ui_test
}  // namespace qv::gui::tools
