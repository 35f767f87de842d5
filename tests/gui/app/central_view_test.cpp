/*
 * Tests how tools, picks, clicks and load drags act on the central view, without opening a window.
 * The first two tests call plain rule functions with tables of cases. The others fill in a
 * CanvasResponse by hand, pass it with an AppState to a function in central, and read the outcome
 * from the state, the return value and the texts kept by a recording painter. Both the response
 * and the painter live through a whole test, so click flags stay set and recorded calls pile up
 * until a test clears them.
 */
#include "gui/app/central_view.hpp"
#include "gui/app/document_actions.hpp"

#include "app_fixture.hpp"
#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui {
namespace central_view_test {

namespace canvas = viewport::canvas;

TEST(CentralViewRules, HoverModesPointPlacingAndStagesFollowTheTool) {
    struct Case {
        ToolKind tool;
        canvas::HoverMode hover;
        bool places_points;
        // Empty for Select, which belongs to no stage and so leaves the current one alone.
        std::optional<WorkflowStage> stage;
    };
    const Case cases[] = {
        {ToolKind::Select, canvas::HoverMode::Select, false, std::nullopt},
        {ToolKind::Node, canvas::HoverMode::Points, true, WorkflowStage::Geometry},
        {ToolKind::Member, canvas::HoverMode::Points, true, WorkflowStage::Geometry},
        {ToolKind::Support, canvas::HoverMode::Supports, false, WorkflowStage::Supports},
        {ToolKind::NodalLoad, canvas::HoverMode::Supports, false, WorkflowStage::Loads},
        {ToolKind::MemberLoad, canvas::HoverMode::Members, false, WorkflowStage::Loads},
    };
    for (const Case& c : cases) {
        // Each tool is asked twice. The second argument says whether a pick is waiting, and when
        // it is, the tool's own mode gives way.
        EXPECT_EQ(central::hover_mode(c.tool, false), c.hover);
        EXPECT_EQ(central::hover_mode(c.tool, true),
                  canvas::HoverMode::Points);  // a waiting pick places a point
        EXPECT_EQ(central::tool_places_points(c.tool, false), c.places_points);
        EXPECT_TRUE(central::tool_places_points(c.tool, true));
        EXPECT_EQ(central::stage_for_tool(c.tool), c.stage);
    }
}

TEST(CentralViewRules, TheDrawnLoadCase) {
    Model model;
    // With no load cases there is nothing to fall back on, so the result is null even though
    // showing is on.
    EXPECT_EQ(central::load_case_to_draw(model, true, std::nullopt), nullptr);
    // Added with the higher id first, so that falling back to case 2 shows the choice goes by
    // lowest id and not by order of adding.
    for (const std::uint64_t id : {4, 2}) {
        LoadCase lc;
        lc.id = LoadCaseId{id};
        lc.name = "C";
        ASSERT_TRUE(model.add_load_case(lc));
    }
    struct Case {
        bool show;
        std::optional<LoadCaseId> chosen;
        std::optional<std::uint64_t> drawn;
    };
    // In turn: showing off draws nothing, a chosen case that exists is drawn, and with no choice
    // or an unknown one (9) the lowest id, 2, is drawn.
    for (const Case c : {Case{false, LoadCaseId{4}, std::nullopt}, Case{true, LoadCaseId{4}, 4},
                         Case{true, std::nullopt, 2}, Case{true, LoadCaseId{9}, 2}}) {
        const LoadCase* drawn = central::load_case_to_draw(model, c.show, c.chosen);
        // A null result becomes an empty optional, so one comparison covers both outcomes without
        // dereferencing null.
        EXPECT_EQ(drawn ? std::optional{drawn->id.value} : std::nullopt, c.drawn);
    }
}

class CentralView : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        state = AppState::create(options());
        document_actions::open_project_path(state, frame_project());
        response.painter = painter;
        response.rect = Rect{{0.0f, 0.0f}, {400.0f, 300.0f}};
        response.zoom = 50.0;
        response.palette = CanvasPalette::base(false);
    }
    AppState state;
    // Shared with the response, so a test can read here what the functions painted through it.
    std::shared_ptr<RecordingPainter> painter = std::make_shared<RecordingPainter>();
    canvas::CanvasResponse response;
};

TEST_F(CentralView, TheThreeDViewEndsPicksAMemberStartAndALoadDrag) {
    // Several unfinished actions are set up together, so the single enter_3d call has to end them
    // all.
    state.pending_pick = PasteTargetPick{};
    state.view.picking_grid_origin = true;
    state.tools.tool = Tool{ToolKind::Member, MemberStart{NodeId{1}}};
    NodalLoad load;
    load.id = NodalLoadId{1};
    load.load_case_id = LoadCaseId{1};
    load.node_id = NodeId{2};
    LoadCase lc;
    lc.id = LoadCaseId{1};
    lc.name = "G";
    ASSERT_TRUE(state.model().add_load_case(lc));
    ASSERT_TRUE(state.model().add_nodal_load(load));
    // The drag has moved the load live; ending it writes nothing more.
    NodalLoad snapshot = load;
    // Makes the snapshot differ from the load in the model. If ending the drag wrote the snapshot
    // back, fx would become 5 and the last check would fail.
    snapshot.fx = 5.0;
    state.tools.load_drag = LoadDrag{LoadHandle::NodalArrow, load.id, snapshot, 0.0};
    central::enter_3d(state);
    EXPECT_FALSE(state.pending_pick);
    EXPECT_FALSE(state.view.picking_grid_origin);
    // The Member tool stays chosen; what goes is its start at node 1.
    EXPECT_EQ(state.tools.tool, Tool::of(ToolKind::Member));
    EXPECT_FALSE(state.tools.load_drag);
    EXPECT_EQ(state.model().nodal_loads().at(NodalLoadId{1}), load);
}

TEST_F(CentralView, PicksShowTheirBannerAndEndOnlyAtAFinitePoint) {
    // False means no pick is active. The calls below return true while a pick waits and also on
    // the call that completes or cancels it.
    EXPECT_FALSE(central::run_pick(state, response));

    state.pending_pick = CopyBasePick{};
    EXPECT_TRUE(central::run_pick(state, response));
    EXPECT_EQ(painter->texts(), std::vector<std::string>{"Click insertion point for copy (Esc to cancel)"});
    EXPECT_TRUE(state.pending_pick);

    // A paste waits for a finite point; a non-finite one leaves it waiting.
    state.pending_pick = PasteTargetPick{};
    state.clipboard = CopySet{};
    // Gives the paste something to insert: a copy of node 1.
    state.clipboard->nodes.push_back(state.model().nodes().at(NodeId{1}));
    response.primary_clicked = true;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Just x is NaN; one bad coordinate is enough to refuse the point.
    response.snap = SnapResult{SnapResult::Kind::Free, {nan, 1.0}, NodeId{}};
    // The recorder adds to what it holds, so the earlier banner has to go before the texts are
    // compared.
    painter->clear();
    EXPECT_TRUE(central::run_pick(state, response));
    EXPECT_EQ(painter->texts(), std::vector<std::string>{"Click where to paste (Esc to cancel)"});
    EXPECT_TRUE(state.pending_pick);
    // primary_clicked is still set from above, so the snap point is the one thing that changes:
    // (2, 1) is finite and completes the paste.
    response.snap = SnapResult{SnapResult::Kind::Grid, {2.0, 1.0}, NodeId{}};
    EXPECT_TRUE(central::run_pick(state, response));
    EXPECT_FALSE(state.pending_pick);

    // A secondary click cancels and nothing is painted.
    state.pending_pick = PasteTargetPick{};
    // The left click is taken back so that the right click alone decides the result.
    response.primary_clicked = false;
    response.secondary_clicked = true;
    painter->clear();
    EXPECT_TRUE(central::run_pick(state, response));
    EXPECT_FALSE(state.pending_pick);
    EXPECT_TRUE(painter->calls().empty());
}

TEST_F(CentralView, SecondaryClicksTargetAndSelectAndDoubleClicksOpenOnlyWithSelect) {
    const SelectionItem m1 = SelectionItem::member(MemberId{1});
    const SelectionItem m2 = SelectionItem::member(MemberId{2});
    // An ordinary right click sets both flags. A later step clears this one and keeps the input
    // flag, to tell a click meant for the tool from one that merely reached the widget.
    response.secondary_clicked = true;
    response.input.secondary_clicked = true;
    response.hover = {canvas::HoverKind::Member, 2};
    state.selection.insert(m1);
    auto clicks = central::select_tool_clicks(state, response);
    // Member 2 was not selected, so the right click replaces the selection of member 1 instead of
    // adding to it.
    EXPECT_EQ(state.selection.items, std::set<SelectionItem>{m2});
    EXPECT_EQ(state.context_target, m2);
    EXPECT_TRUE(clicks.attach_context_menu);
    // On a selected member the selection stays; a node under the click wins over the hover.
    state.selection.insert(m1);
    central::select_tool_clicks(state, response);
    // Members 1 and 2 are both selected now, and a right click on member 2 keeps the pair, so a
    // menu command can act on both.
    EXPECT_EQ(state.selection.items.size(), 2u);
    // The hover still names member 2, so the click has two candidates and the node has to win.
    response.context_node = NodeId{3};
    central::select_tool_clicks(state, response);
    EXPECT_EQ(state.context_target, SelectionItem::node(NodeId{3}));
    EXPECT_EQ(state.selection.items, std::set<SelectionItem>{SelectionItem::node(NodeId{3})});
    // Nothing under the click: no target.
    response.context_node.reset();
    response.hover = {};
    // The target from the previous click has to be cleared, or the menu would act on node 3
    // although the click hit nothing.
    central::select_tool_clicks(state, response);
    EXPECT_FALSE(state.context_target);

    // The click that ended a grid-origin pick reached the widget only: no context menu.
    response.secondary_clicked = false;
    EXPECT_FALSE(central::select_tool_clicks(state, response).attach_context_menu);

    response.input.secondary_clicked = false;
    response.primary_double_clicked = true;
    response.hover = {canvas::HoverKind::Member, 1};
    EXPECT_EQ(central::select_tool_clicks(state, response).member_window, MemberId{1});
    state.tools.tool = Tool::of(ToolKind::Node);
    // The response is the same as in the call before; just the tool differs, and the double click
    // no longer opens the member window.
    clicks = central::select_tool_clicks(state, response);
    EXPECT_FALSE(clicks.member_window);
}

TEST_F(CentralView, TheStageFollowsTheToolAndTheFramePreviewsIt) {
    state.stage = WorkflowStage::Results;
    state.tools.tool = Tool::of(ToolKind::Select);
    central::run_tools_and_results(state, response);
    // Select has no stage of its own, so Results stays.
    EXPECT_EQ(state.stage, WorkflowStage::Results);
    state.tools.tool = Tool::of(ToolKind::Support);
    central::run_tools_and_results(state, response);
    EXPECT_EQ(state.stage, WorkflowStage::Supports);
    // The painter was not cleared between the two calls, so a single text also shows that the
    // Select call wrote none.
    EXPECT_EQ(painter->texts(), std::vector<std::string>{"Support  (Esc)"});
}

}  // namespace central_view_test
}  // namespace qv::gui
