// The load editor's lists in the harness: expanding rows with the host's focus, edits written
// back with one replace, deletions and Clear all logged, Add load expanding the new load, and
// the nodal rows in polar mode.

#include "support/harness.hpp"

#include "gui/panels/load_editor_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/tools/force_input.hpp"

#include "panel_fixtures.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>

namespace qv::gui::panels::load_editor {
namespace load_editor_ui_test {

using gui::testing::UiHarness;
using test::check;
using namespace member_load;

const std::string kAdd = icons::with_icon(Icon::Plus, "Add load");
const std::string kClear = icons::with_icon(Icon::Trash2, "Clear all");

class LoadEditorUi : public test::PanelTest {
protected:
    // M1 from (0, 0) to (6, 0); case 1 with loads 1 (uniform) and 2 (force at 2 m); case 2 with
    // load 3; nodal load 4 of zero size at node 1.
    void SetUp() override {
        test::PanelTest::SetUp();
        check(model.add_node(test::node(1, 0.0, 0.0)));
        check(model.add_node(test::node(2, 6.0, 0.0)));
        check(model.add_member(test::member(1, 1, 2)));
        check(model.add_load_case(test::load_case(1, "Dead")));
        check(model.add_load_case(test::load_case(2, "Snow")));
        check(model.add_member_load(test::member_load(1, 1, 1)));
        check(model.add_member_load(test::member_load(2, 1, 1, ConcentratedForce{2.0, 0.0, -5000.0})));
        check(model.add_member_load(test::member_load(3, 2, 1)));
        check(model.add_nodal_load(test::nodal_load(4, 1, 1)));
        ui.set_ui(gui::testing::in_window(
            [this] {
                if (nodal)
                    nodal_loads_section(model, units, tools.load_case, NodeId{1}, messages);
                else
                    member_loads_section(model, units, tools, MemberId{1}, with_focus ? &focused : nullptr,
                                         messages);
            },
            {500.0f, 780.0f}));
    }
    bool shown(std::string_view label) const { return ui.find(label) != nullptr; }
    const std::string& last_message() const { return messages.entries().back().text; }

    UiHarness ui;
    Model model;
    DisplayUnits units;
    ToolState tools;
    Messages messages;
    std::optional<MemberLoadId> focused;
    bool with_focus = true;
    bool nodal = false;
};

const std::string kUniform = "LC1 · uniform 0.00 kN/m, -1.00 kN/m";
const std::string kForce = "LC1 · force at 2.000 m: 0.00 kN, -5.00 kN";

TEST_F(LoadEditorUi, RowsOfTheEffectiveCaseAndTheirButtons) {
    ui.run_frames(2);
    EXPECT_TRUE(shown(kUniform));
    EXPECT_TRUE(shown(kForce));
    EXPECT_FALSE(shown("LC2 · uniform 0.00 kN/m, -1.00 kN/m"));
    EXPECT_TRUE(shown(kClear));
    EXPECT_EQ(ui.widget(kAdd).tooltip, "uniform 0.00 kN/m, -5.00 kN/m");  // the tool's current load

    tools.load_case = LoadCaseId{2};
    ui.run_frames(2);
    EXPECT_TRUE(shown("LC2 · uniform 0.00 kN/m, -1.00 kN/m"));
    EXPECT_FALSE(shown(kClear));  // one load: no Clear all
    EXPECT_TRUE(shown(kAdd));
    // A deleted chosen case falls back to the lowest id.
    tools.load_case = LoadCaseId{9};
    ui.run_frames(2);
    EXPECT_TRUE(shown(kForce));
}

TEST_F(LoadEditorUi, HeadersExpandAndFollowTheFocus) {
    ui.run_frames(2);
    EXPECT_FALSE(shown("Global"));
    ASSERT_TRUE(ui.click(kForce));
    EXPECT_EQ(focused, MemberLoadId{2});
    ui.frame();
    EXPECT_TRUE(ui.widget(kForce).selected);
    EXPECT_TRUE(shown("Global"));
    EXPECT_FALSE(shown("Projected"));  // not for a concentrated force
    EXPECT_TRUE(shown("Local"));
    ASSERT_TRUE(ui.click(kUniform));
    EXPECT_EQ(focused, MemberLoadId{1});
    ui.frame();
    EXPECT_TRUE(shown("Projected"));
    ASSERT_TRUE(ui.click(kUniform));  // collapses and clears the focus
    EXPECT_EQ(focused, std::nullopt);

    // The host's focus expands its row.
    focused = MemberLoadId{2};
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget(kForce).selected);
    EXPECT_FALSE(ui.widget(kUniform).selected);
}

TEST_F(LoadEditorUi, EditsAreWrittenBackOnce) {
    focused = MemberLoadId{2};
    ui.run_frames(2);
    const std::uint64_t revision = model.revision();
    ASSERT_TRUE(ui.click("Local"));
    EXPECT_EQ(model.member_loads().at(MemberLoadId{2}).coordinate_system, LoadCoordinateSystem::Local);
    EXPECT_EQ(model.revision(), revision + 1);

    // A kind conversion: to a temperature change, then no direction buttons.
    ui.frame();
    ASSERT_TRUE(ui.click("Concentrated force"));
    ui.frame();
    ASSERT_TRUE(ui.click("Temperature change"));
    EXPECT_EQ(model.member_loads().at(MemberLoadId{2}).kind, MemberLoadKind(Thermal{30.0, 0.0}));
    ui.run_frames(2);
    EXPECT_FALSE(shown("Local"));

    // A position off the member is stored anyway.
    ASSERT_TRUE(ui.click("Temperature change"));
    ui.frame();
    ASSERT_TRUE(ui.click("Concentrated force"));
    ui.frame();
    ASSERT_TRUE(ui.enter_text("Position (from start node)", "9"));
    EXPECT_EQ(std::get<ConcentratedForce>(model.member_loads().at(MemberLoadId{2}).kind).position, 9.0);
}

TEST_F(LoadEditorUi, DeleteClearAllAndAddLoad) {
    focused = MemberLoadId{2};
    ui.run_frames(2);
    // Deleting another load keeps the expansion; deleting the expanded one collapses the list.
    ASSERT_TRUE(ui.click("Delete load"));  // the first row's
    EXPECT_FALSE(model.member_loads().contains(MemberLoadId{1}));
    EXPECT_EQ(last_message(), "Deleted member load 1.");
    with_focus = false;
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget(kForce).selected);
    ASSERT_TRUE(ui.click("Delete load"));
    EXPECT_FALSE(model.member_loads().contains(MemberLoadId{2}));
    ui.frame();
    EXPECT_FALSE(shown(kForce));

    // Add load: the tool's load at mid-span, logged by the tool, its row expanded.
    ASSERT_TRUE(ui.click(kAdd));
    ASSERT_TRUE(model.member_loads().contains(MemberLoadId{4}));
    EXPECT_EQ(model.member_loads().at(MemberLoadId{4}).member_id, MemberId{1});
    EXPECT_EQ(last_message(), "Added member load 4 on member 1 (case 1).");
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget("LC1 · uniform 0.00 kN/m, -5.00 kN/m").selected);

    ASSERT_TRUE(ui.click(kAdd));
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(kClear));
    EXPECT_EQ(last_message(), "Deleted 2 load(s).");
    EXPECT_EQ(model.member_loads().size(), 1u);  // the load of case 2
}

TEST_F(LoadEditorUi, NodalRowsInPolarMode) {
    nodal = true;
    ui.run_frames(2);
    EXPECT_TRUE(shown("Fx"));
    force_input_mode::store(widget_memory(), ForceInputMode::Polar);
    ui.run_frames(2);
    ASSERT_TRUE(ui.enter_text("F", "2"));  // a zero force points down: α = −90
    const NodalLoad& load = model.nodal_loads().at(NodalLoadId{4});
    EXPECT_EQ(load.fx, 0.0);
    EXPECT_FALSE(std::signbit(load.fx));
    EXPECT_EQ(load.fy, -2000.0);

    ASSERT_TRUE(ui.click("Delete load"));
    EXPECT_TRUE(model.nodal_loads().empty());
    EXPECT_EQ(last_message(), "Deleted nodal load 4.");
    ui.run_frames(2);
    EXPECT_FALSE(shown("F"));  // no rows and no mode line without loads
    EXPECT_FALSE(shown("Fx, Fy"));
}

// Each row's delete button ends inside its row's frame (at the right edge of a nodal row's
// fields), for member and nodal rows alike (it once sat a group's offset further right, cut by the frame).
TEST_F(LoadEditorUi, DeleteButtonsStayInsideTheirRows) {
    for (const bool on_node : {false, true}) {
        nodal = on_node;
        ui.run_frames(2);
        const float content_right = 500.0f - ImGui::GetStyle().WindowPadding.x;
        int buttons = 0;
        for (const auto& w : ui.recorder().widgets()) {
            if (w.tooltip != "Delete load") continue;
            ++buttons;
            EXPECT_LE(w.rect.max.x, content_right - 4.0f) << (on_node ? "nodal" : "member");
        }
        EXPECT_EQ(buttons, on_node ? 1 : 2);
        if (on_node) {
            EXPECT_NEAR(ui.widget("Delete load").rect.max.x, ui.widget("Mz").rect.max.x, 1.0f);
        }
    }
}

}  // namespace load_editor_ui_test
}  // namespace qv::gui::panels::load_editor
