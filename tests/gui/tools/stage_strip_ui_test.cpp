// The stage strips in the headless harness: what each stage and tool shows, the 3D view's
// disabled controls with their reasons, Add node, the Results strip's Solve and the Loads strip's
// entry, apply buttons and Clear loads.

#include "support/harness.hpp"
#include "support/model_builder.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/canvas_click.hpp"
#include "gui/tools/load_options.hpp"
#include "gui/tools/stage_strip.hpp"

#include <gtest/gtest.h>

namespace qv::gui::tools {
namespace stage_strip_ui_test {

namespace ml = member_load;
using gui::testing::UiHarness;

// Holds all the state the strip works on. The callback reads these fields again in every frame, so
// a test changes a field, runs a frame and then looks at the recorded widgets.
struct StageStripUi : ::testing::Test {
    UiHarness ui;
    ToolState tools;
    ViewState view;
    // One member of 4 m with two nodal loads and one member load in load case 1, which makes the
    // count of 3 that Clear loads must show.
    Model model = qv::testing::ModelBuilder()
                      .node(1, 0, 0)
                      .node(2, 4, 0)
                      .member(1, 1, 2)
                      .load_case(1)
                      .nodal_load(1, 1, 1)
                      .nodal_load(2, 1, 2)
                      .member_load(1, 1, 1, ml::Uniform{0, -1})
                      .model;
    Selection selection;
    DisplayUnits units;
    Messages messages;
    WorkflowStage stage = WorkflowStage::Geometry;
    AnalysisStatus status = AnalysisStatus::None;
    ToolbarAction action = ToolbarAction::None;

    StageStripUi() {
        // Set explicitly because the tests expect metres, for example in the message for an added
        // node.
        units.length = LengthUnit::M;
        ui.set_ui(gui::testing::in_window(
            [this] {
                // The result is overwritten in every frame, so an action survives here until the
                // next frame and no longer.
                action = stage_tool_strip(tools, view, model, selection, units, messages, stage, status);
            },
            {1600.0f, 120.0f}));
        // Draws the strip before the test body starts, so widgets can be looked up straight away.
        ui.run_frames(2);
    }
    // Sets the stage and tool directly, without going through the buttons. Leaving out the tool
    // resets it to Select, and a member start that was under way is dropped.
    void show(WorkflowStage next, ToolKind tool = ToolKind::Select) {
        stage = next;
        tools.tool = Tool::of(tool);
        ui.run_frames(2);
    }
    // A null result from find means that no widget with this label was recorded, so this is the
    // way to check for absence.
    bool shown(std::string_view label) const { return ui.find(label) != nullptr; }
};

TEST_F(StageStripUi, EachStageShowsItsToolButtonsWithTooltips) {
    struct Case {
        WorkflowStage stage;
        std::vector<ToolKind> present;
        std::vector<ToolKind> absent;
    };
    const Case cases[] = {
        {WorkflowStage::Geometry, {ToolKind::Select, ToolKind::Node, ToolKind::Member}, {ToolKind::Support}},
        {WorkflowStage::Supports, {ToolKind::Select, ToolKind::Support}, {ToolKind::Node}},
        {WorkflowStage::Loads,
         {ToolKind::Select, ToolKind::NodalLoad, ToolKind::MemberLoad},
         {ToolKind::Member}},
        {WorkflowStage::Results, {}, {ToolKind::Select}},
    };
    for (const Case& c : cases) {
        show(c.stage);
        for (const ToolKind k : c.present) {
            const RecordedWidget& w = ui.widget(tool_button_caption(k));
            EXPECT_EQ(w.tooltip, tool_kind::tooltip(k));
            // show() was called without a tool, so Select is active and must be the one
            // highlighted button among those present.
            EXPECT_EQ(w.selected, k == ToolKind::Select);
            EXPECT_TRUE(w.enabled);
        }
        for (const ToolKind k : c.absent) EXPECT_FALSE(shown(tool_button_caption(k)));
    }
    // The last case left the Results stage showing, which has no tool buttons, so Geometry has to
    // come back before the click.
    show(WorkflowStage::Geometry);
    ASSERT_TRUE(ui.click(tool_button_caption(ToolKind::Node)));
    EXPECT_EQ(tools.tool.kind, ToolKind::Node);
}

TEST_F(StageStripUi, GeometryControlsPerToolAndAddNode) {
    const std::string remove = icons::with_icon(Icon::Trash2, "Delete selected");
    const std::string add = icons::with_icon(Icon::Plus, "Add node");
    show(WorkflowStage::Geometry);
    EXPECT_FALSE(ui.widget(remove).enabled);
    EXPECT_FALSE(shown(add));
    EXPECT_EQ(ui.widget("grid_spacing").enabled, true);
    // The selection is changed behind the strip's back, so one more frame is needed before the
    // Delete button reflects it.
    selection.insert(SelectionItem::node(NodeId{1}));
    ui.frame();
    EXPECT_TRUE(ui.widget(remove).enabled);

    // With the Node tool the strip swaps the delete button for the coordinate fields and Add node,
    // although node 1 is still selected.
    show(WorkflowStage::Geometry, ToolKind::Node);
    EXPECT_FALSE(shown(remove));
    EXPECT_TRUE(shown("node_x"));
    // Only x is set; y keeps its starting value of 0, which gives (7.000, 0.000) in the message.
    // The model had nodes 1 and 2, so the new one is 3.
    tools.node_x = 7.0;
    ASSERT_TRUE(ui.click(add));
    EXPECT_EQ(messages.entries().back().text, "Added node 3 at (7.000, 0.000) m.");
    EXPECT_EQ(model.nodes().size(), 3u);

    show(WorkflowStage::Geometry, ToolKind::Member);
    EXPECT_TRUE(shown("None (material and section)"));
    EXPECT_TRUE(shown("Options…"));
}

TEST_F(StageStripUi, TheThreeDViewDisablesToolsAndGridButNotTheGridToggle) {
    // Set before show(), so the frames run there already draw the strip for the 3D view.
    view.view_3d = true;
    show(WorkflowStage::Geometry, ToolKind::Node);
    const RecordedWidget& node = ui.widget(tool_button_caption(ToolKind::Node));
    EXPECT_FALSE(node.enabled);
    EXPECT_EQ(node.tooltip, "Editing tools work in the 2D view (press V)");
    EXPECT_FALSE(shown("node_x"));  // tool controls are left out
    EXPECT_FALSE(ui.widget("grid_spacing").enabled);
    const RecordedWidget& labels = ui.widget(icons::glyph_text(Icon::Tag));
    EXPECT_FALSE(labels.enabled);
    EXPECT_EQ(labels.tooltip, "Applies to the 2D view (press V)");
    const RecordedWidget& grid = ui.widget(icons::glyph_text(Icon::Grid3x3));
    EXPECT_TRUE(grid.enabled);
    EXPECT_EQ(grid.tooltip, "Show grid (G)");
    // The grid toggle is the control that keeps working in the 3D view: it starts switched on, so
    // one click hides the grid.
    ASSERT_TRUE(ui.click(icons::glyph_text(Icon::Grid3x3)));
    EXPECT_FALSE(view.show_grid);
    // The button is disabled, so the click's return value is not checked. What counts is that the
    // tool is still Node.
    ui.click(tool_button_caption(ToolKind::Select));
    EXPECT_EQ(tools.tool.kind, ToolKind::Node);
}

TEST_F(StageStripUi, ResultsStripOffersSolveByStatusAndTheCaseSelector) {
    const std::string solve = icons::with_icon(Icon::Play, "Solve");
    struct Case {
        AnalysisStatus status;
        bool offered;
    };
    for (const Case c : {Case{AnalysisStatus::None, true}, Case{AnalysisStatus::Stale, true},
                         Case{AnalysisStatus::Current, false}, Case{AnalysisStatus::Failed, true}}) {
        // The status is set first, because show() runs the frames that read it.
        status = c.status;
        show(WorkflowStage::Results);
        EXPECT_EQ(shown(solve), c.offered) << static_cast<int>(c.status);
    }
    status = AnalysisStatus::Stale;
    show(WorkflowStage::Results);
    ASSERT_TRUE(shown("1  Dead"));
    // The fixture's callback overwrites its action in every frame, so a later frame of the same
    // click could replace Solve with None. This callback records an action when it is not None,
    // which keeps the click visible after the harness has finished it.
    ToolbarAction seen = ToolbarAction::None;
    ui.set_ui(gui::testing::in_window(
        [&] {
            const ToolbarAction a =
                stage_tool_strip(tools, view, model, selection, units, messages, stage, status);
            if (a != ToolbarAction::None) seen = a;
        },
        {1600.0f, 120.0f}));
    ASSERT_TRUE(ui.click(solve));
    EXPECT_EQ(seen, ToolbarAction::Solve);

    ASSERT_TRUE(ui.click("M"));
    EXPECT_EQ(view.results_view.diagram_kind, DiagramKind::M);
    // Reactions are shown at the start, so one click turns them off.
    ASSERT_TRUE(ui.click("Reactions"));
    EXPECT_FALSE(view.results_view.show_reactions);

    // Without load cases the selector goes away altogether, instead of staying as an empty "none"
    // entry.
    model = Model{};
    ui.run_frames(2);
    EXPECT_FALSE(shown("1  Dead"));
    EXPECT_FALSE(shown("none  "));
}

TEST_F(StageStripUi, LoadsStripEntryPerToolAndApplyButtons) {
    // The count is part of the caption, so this label matches when exactly one node is selected
    // and not otherwise.
    const std::string to_nodes = icons::with_icon(Icon::Check, "Apply to selected nodes (1)");
    show(WorkflowStage::Loads, ToolKind::NodalLoad);
    EXPECT_TRUE(shown("1  Dead"));
    EXPECT_FALSE(shown(to_nodes));
    EXPECT_FALSE(shown("Options…"));  // the nodal entry has no options menu
    selection.insert(SelectionItem::node(NodeId{2}));
    ui.frame();
    ASSERT_TRUE(ui.click(to_nodes));
    // Two nodal loads came with the fixture and applying to node 2 adds the third.
    EXPECT_EQ(model.nodal_loads().size(), 3u);
    // The loads are ordered by id, so the last one is the load just added. Its force comes from
    // the tool's starting template, which this test has not changed.
    EXPECT_EQ(model.nodal_loads().rbegin()->second.fy, -10000.0);

    show(WorkflowStage::Loads, ToolKind::MemberLoad);
    EXPECT_TRUE(shown("Options…"));
    EXPECT_TRUE(shown("Global X/Y"));
    // A temperature load has no direction, so the axes choice disappears and the temperature field
    // takes the place of the force fields.
    tools.member_load = ml::Thermal{30, 0};
    ui.frame();
    EXPECT_TRUE(shown("stage_delta_t"));
    EXPECT_FALSE(shown("Global X/Y"));
    // The number in the button's label is the index of the load kind, which the next check
    // compares with the template now held by the tool.
    ASSERT_TRUE(ui.click("member_load_kind_4"));  // concentrated moment: axes and Mz
    EXPECT_EQ(member_load_kind_index(tools.member_load), 4u);
    ui.frame();
    EXPECT_TRUE(shown("Global X/Y"));
    EXPECT_TRUE(shown("stage_load_mz"));

    // Projected on a uniform template, then a concentrated force: the axes become global.
    tools.member_load = ml::Uniform{0, -5000};
    // Projected axes are offered for a uniform load but not for a concentrated force. Switching
    // the kind must therefore also correct the stored axes, or the tool would keep a choice its
    // own list no longer contains.
    tools.member_load_axes = LoadCoordinateSystem::GlobalProjected;
    ui.frame();
    EXPECT_TRUE(shown("Projected"));
    ASSERT_TRUE(ui.click("member_load_kind_3"));
    ui.frame();
    EXPECT_EQ(tools.member_load_axes, LoadCoordinateSystem::Global);
    // Opens the list of axes, whose entries are drawn in the following frame. Local is offered and
    // Projected is not.
    ASSERT_TRUE(ui.click("Global X/Y"));
    ui.frame();
    EXPECT_FALSE(shown("Projected"));
    EXPECT_TRUE(shown("Local x/y"));
}

TEST_F(StageStripUi, ClearLoadsShowsItsCountAndHidesInTheThreeDView) {
    const std::string trash = icons::glyph_text(Icon::Trash2);
    show(WorkflowStage::Loads, ToolKind::NodalLoad);
    const RecordedWidget& clear = ui.widget(trash);
    // The two nodal loads and the member load are counted together, whichever load tool is active.
    EXPECT_EQ(clear.tooltip, "Clear loads\nDelete all 3 load(s) in Dead (Ctrl+Z to undo)");
    view.view_3d = true;
    ui.frame();
    // In the 3D view this strip leaves out Clear loads and the entry fields, while the load case
    // stays available.
    EXPECT_FALSE(shown(trash));
    EXPECT_FALSE(shown("Fx"));
    EXPECT_TRUE(shown("1  Dead"));  // the toggle and the case combo stay
    view.view_3d = false;
    ui.frame();
    ASSERT_TRUE(ui.click(trash));
    EXPECT_TRUE(model.nodal_loads().empty());
    EXPECT_TRUE(model.member_loads().empty());
    EXPECT_EQ(messages.entries().back().text, "Deleted 3 load(s).");
    ui.frame();
    // With the case empty there is nothing left to clear, so the button goes away rather than
    // showing a count of 0.
    EXPECT_FALSE(shown(trash));
}

// The first load of a model without load cases makes its case: the strip's items stay where they
// were at 1280 points wide, with either load tool and the apply button shown; only the case combo
// and Clear loads are new.
TEST_F(StageStripUi, TheFirstLoadCaseMovesNoItemOfTheLoadsStrip) {
    const NodeId nodes[] = {NodeId{2}};
    const MemberId members[] = {MemberId{1}};
    // Each case adds its load through the same functions a canvas click uses, not through the
    // strip. The fixture is passed in as an argument, and the target is what must be selected for
    // the apply button to appear.
    const struct {
        ToolKind tool;
        SelectionItem target;
        std::function<void(StageStripUi&)> add_first_load;
    } cases[] = {
        {ToolKind::NodalLoad, SelectionItem::node(nodes[0]),
         [&](StageStripUi& t) { add_nodal_load_at(t.tools, nodes, t.model, t.messages); }},
        {ToolKind::MemberLoad, SelectionItem::member(members[0]),
         [&](StageStripUi& t) { add_member_load_at(t.tools, members, false, t.model, t.messages, 0.0); }},
    };
    // Replaces the fixture's 1600 point window with a narrower one, where an extra item would be
    // more likely to push others along or onto another row.
    ui.set_ui(gui::testing::in_window(
        [this] { stage_tool_strip(tools, view, model, selection, units, messages, stage, status); },
        {1280.0f, 120.0f}));
    for (const auto& c : cases) {
        SCOPED_TRACE(tool_button_caption(c.tool));
        // Rebuilt for each case, because the load added by the previous one has already created a
        // load case.
        model = qv::testing::ModelBuilder().node(1, 0, 0).node(2, 4, 0).member(1, 1, 2).model;
        selection.clear();
        // Selecting the target makes the apply button appear, so its position is compared as well.
        selection.insert(c.target);
        show(WorkflowStage::Loads, c.tool);
        // Copied by value, so the old positions are still there after the next frames have
        // recorded new ones.
        const std::vector<RecordedWidget> before = ui.recorder().widgets();
        c.add_first_load(*this);
        // Adding the load must have made its own load case; without that the comparison below
        // would prove nothing.
        ASSERT_EQ(model.load_cases().size(), 1u);
        ui.run_frames(2);
        EXPECT_TRUE(shown("1  Load case 1"));
        // Goes through the items that were there before, so the new case combo and Clear loads are
        // not compared. Items are matched by label and only their top left corner has to stay, so
        // a change of width alone is not noticed.
        for (const RecordedWidget& item : before) {
            const RecordedWidget* now = ui.find(item.label);
            ASSERT_NE(now, nullptr) << item.label;
            EXPECT_EQ(now->rect.min.x, item.rect.min.x) << item.label;
            EXPECT_EQ(now->rect.min.y, item.rect.min.y) << item.label;
        }
    }
}

}  // namespace stage_strip_ui_test
}  // namespace qv::gui::tools
