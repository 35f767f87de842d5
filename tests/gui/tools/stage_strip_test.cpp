// The stage strips' rules without the toolkit: tools per stage, tool buttons, the grid spacing
// field per unit, the labels toggle, Add node and when Solve is offered.

#include "gui/tools/stage_strip.hpp"

#include "gui/shell/icons.hpp"
#include "gui/state/messages.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::tools {
namespace stage_strip_test {

TEST(StageStrip, ToolsAndRowOfEachStage) {
    using K = ToolKind;
    // The kinds are listed in the order of the buttons, because the vectors are compared element
    // by element.
    struct Case {
        WorkflowStage stage;
        std::vector<ToolKind> kinds;
        bool wraps;
    };
    const Case cases[] = {
        {WorkflowStage::Geometry, {K::Select, K::Node, K::Member}, false},
        {WorkflowStage::Supports, {K::Select, K::Support}, true},
        {WorkflowStage::Loads, {K::Select, K::NodalLoad, K::MemberLoad}, true},
        {WorkflowStage::Results, {}, false},
    };
    for (const Case& c : cases) {
        const auto kinds = stage_tool_kinds(c.stage);
        EXPECT_EQ(std::vector<ToolKind>(kinds.begin(), kinds.end()), c.kinds) << static_cast<int>(c.stage);
        EXPECT_EQ(stage_strip_wraps(c.stage), c.wraps);
    }
    // The second argument says whether the tool can be used now. With false the hover text gives
    // the reason instead of the tool's own tooltip.
    EXPECT_EQ(tool_button_hover(ToolKind::Node, false), "Editing tools work in the 2D view (press V)");
    EXPECT_EQ(tool_button_hover(ToolKind::Node, true), tool_kind::tooltip(ToolKind::Node));
    EXPECT_EQ(tool_button_caption(ToolKind::Member), icons::with_icon(Icon::Spline, "Member"));
}

// Choosing the kind that is already active must change nothing, or the start node picked for a new
// member would be lost. Going to another tool and back does drop it, so Member then begins without
// a start node.
TEST(StageStrip, ClickingTheActiveToolKeepsAMemberStart) {
    ToolState tools;
    tools.tool = Tool::member_from(NodeId{3});
    choose_tool(tools, ToolKind::Member);
    EXPECT_EQ(tools.tool, Tool::member_from(NodeId{3}));
    choose_tool(tools, ToolKind::Select);
    EXPECT_EQ(tools.tool, Tool::of(ToolKind::Select));
    choose_tool(tools, ToolKind::Member);
    EXPECT_EQ(tools.tool, Tool::of(ToolKind::Member));
}

TEST(StageStrip, GridSpacingFieldInEachLengthUnit) {
    // The spacing is stored in metres, while the field's value, limits and drag speed are in the
    // display unit. The typed value is in that unit too, and the stored one is what remains in
    // metres after limiting.
    struct Case {
        LengthUnit unit;
        double shown, min, max, speed;
        double typed, stored;
    };
    // The limits are 0.01 m and 100 m in every unit. Typing 250 m is cut to 100, 0.5 cm is 0.005 m
    // and is raised to 0.01, and 10 mm is exactly the lower limit and is kept.
    const Case cases[] = {
        {LengthUnit::M, 0.5, 0.01, 100.0, 0.01, 250.0, 100.0},
        {LengthUnit::Cm, 50.0, 1.0, 10000.0, 1.0, 0.5, 0.01},
        {LengthUnit::Mm, 500.0, 10.0, 100000.0, 10.0, 10.0, 0.01},
    };
    for (const Case& c : cases) {
        const GridSpacingField f = grid_spacing_field(0.5, c.unit);
        EXPECT_DOUBLE_EQ(f.shown, c.shown);
        EXPECT_EQ(f.min, c.min);
        EXPECT_EQ(f.max, c.max);
        EXPECT_EQ(f.speed, c.speed);
        ViewState view;
        set_grid_spacing_shown(view, c.typed, c.unit);
        EXPECT_DOUBLE_EQ(view.grid_spacing, c.stored) << static_cast<int>(c.unit);
        // Comparisons with a NaN are false, so limiting alone could let it through; it has to be
        // refused separately. The spacing set just before must remain.
        set_grid_spacing_shown(view, std::numeric_limits<double>::quiet_NaN(), c.unit);
        EXPECT_DOUBLE_EQ(view.grid_spacing, c.stored);  // not a number: unchanged
    }
}

TEST(StageStrip, LabelsToggleFollowsEitherKindAndSetsBoth) {
    struct Case {
        bool nodes, members;
        bool selected;
        bool after;  // both flags after one click
    };
    // The toggle counts as selected when either kind of label is on, and a click sets both flags
    // to the opposite of that. A mixed state therefore always goes to both off.
    const Case cases[] = {
        {true, true, true, false},
        {true, false, true, false},  // node labels shown, member labels hidden: one click hides both
        {false, true, true, false},
        {false, false, false, true},
    };
    for (const Case& c : cases) {
        ViewState view;
        view.show_node_labels = c.nodes;
        view.show_member_labels = c.members;
        EXPECT_EQ(labels_selected(view), c.selected);
        toggle_labels(view);
        EXPECT_EQ(view.show_node_labels, c.after);
        EXPECT_EQ(view.show_member_labels, c.after);
    }
    // Relies on node labels being on in a new view. The first click hides both kinds and the
    // second shows both, so the earlier mix is not remembered.
    ViewState view;
    view.show_member_labels = false;
    toggle_labels(view);
    toggle_labels(view);  // a second click shows both
    EXPECT_TRUE(view.show_node_labels && view.show_member_labels);
}

TEST(StageStrip, AddNodeInDisplayUnitsReusesAndRefuses) {
    Model model;
    Messages messages;
    ToolState tools;
    // The fields hold display units: 250 cm and -40 cm become 2.5 m and -0.4 m in the model. The
    // value 2.5 is exact in binary and compared exactly, while -0.4 is not and is compared with a
    // tolerance.
    tools.node_x = 250.0;
    tools.node_y = -40.0;
    add_node_from_fields(tools, model, LengthUnit::Cm, messages);
    ASSERT_EQ(model.nodes().size(), 1u);
    EXPECT_EQ(model.nodes().begin()->second.x, 2.5);
    EXPECT_DOUBLE_EQ(model.nodes().begin()->second.y, -0.4);
    EXPECT_EQ(messages.entries().back().text, "Added node 1 at (250.000, -40.000) cm.");
    // The same fields again find the node made above, so no second node is stacked on it and the
    // message names the existing one.
    add_node_from_fields(tools, model, LengthUnit::Cm, messages);
    EXPECT_EQ(model.nodes().size(), 1u);
    EXPECT_EQ(messages.entries().back().text, "Node 1 already exists there.");
    EXPECT_EQ(tools.node_x, 250.0);  // the fields keep their values

    tools.node_x = std::numeric_limits<double>::infinity();
    // The revision is read before the refused call, so an equal value afterwards shows that the
    // model was not touched.
    const std::uint64_t revision = model.revision();
    add_node_from_fields(tools, model, LengthUnit::M, messages);
    EXPECT_EQ(model.revision(), revision);
    EXPECT_EQ(messages.entries().back().severity, Severity::Warning);
    // With a start position of 0, rfind can match at the beginning alone, so this checks the
    // prefix and leaves the wording of the reason open.
    EXPECT_EQ(messages.entries().back().text.rfind("Node not added: ", 0), 0u);
}

// Current results are the one status that withholds Solve. A failed run still offers it, so it can
// be started again.
TEST(StageStrip, SolveIsOfferedUnlessTheResultsAreCurrent) {
    EXPECT_TRUE(solve_offered(AnalysisStatus::None));
    EXPECT_TRUE(solve_offered(AnalysisStatus::Stale));
    EXPECT_FALSE(solve_offered(AnalysisStatus::Current));
    EXPECT_TRUE(solve_offered(AnalysisStatus::Failed));
}

}  // namespace stage_strip_test
}  // namespace qv::gui::tools
