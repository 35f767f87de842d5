/*
 * Plays load drags on the canvas frame by frame, without a window. A frame is a hand-built canvas
 * response passed to load_drag_step, which edits the model and keeps the running drag in
 * ToolState; the label it paints is read back from the recording painter. A load hit is supplied
 * only in the frame that grabs the load, so later frames depend on what the earlier ones left in
 * tools. Tests that loop over several drags therefore reset tools for each pass.
 */
#include "gui/tools/load_drag.hpp"

#include "core/model/load_placement.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/canvas_click.hpp"
#include "support/model_builder.hpp"
#include "tool_fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::gui::tools {
namespace load_drag_test {

using qv::testing::ModelBuilder;
using test::response_at;
namespace canvas = viewport::canvas;
namespace ml = member_load;

// A 5 m member 1 along x from node 1 to node 2, node 7 at (0, 3), load case 1.
Model drag_model(MemberLoadKind kind) {
    // The nodal load takes the builder's default force, which the nodal test expects to survive as
    // fy = -1000. The member load has id 4 on member 1, so confusing the two ids would fail.
    return ModelBuilder()
        .node(1, 0, 0)
        .node(2, 5, 0)
        .node(7, 0, 3)
        .member(1, 1, 2)
        .load_case(1)
        .nodal_load(1, 1, 1)
        .member_load(4, 1, 1, kind)
        .model;
}

struct DragTest : ::testing::Test {
    ToolState tools;
    Model model;
    DisplayUnits units;
    std::optional<std::string> label;

    // One frame with the pointer at world (x, y); the first frame grabs `hit`.
    canvas::CanvasResponse frame(double x, double y, std::optional<canvas::LoadHit> hit = std::nullopt) {
        // The button is down in frames made here, so a drag goes on until a test builds its own
        // release. Without a hit, load_drag_step has to continue from tools.load_drag.
        auto r = response_at(x, y);
        r.load_drag = hit;
        r.primary_down = true;
        load_drag_step(tools, r, model, units);
        return r;
    }
    MemberLoadKind stored() const { return model.member_loads().at(MemberLoadId{4}).kind; }
    // Returns the first text painted, or an empty string if there is none. The downcast is
    // unchecked, so the response must carry a RecordingPainter.
    std::string painted_label(const canvas::CanvasResponse& r) const {
        for (const auto& call : static_cast<RecordingPainter&>(*r.painter).calls())
            if (const auto* text = std::get_if<paint::Text>(&call)) return text->text;
        return {};
    }
};

// The load moves in the very frame that grabs it. A later frame with no node near must neither
// send it back to node 1 nor drop the label, and only node_id may change.
TEST_F(DragTest, NodalLoadMovesToTheNodeUnderThePointer) {
    model = drag_model(ml::Uniform{0, -1});
    auto r = frame(0.0, 3.05, canvas::LoadHit{canvas::LoadHitKind::Nodal, 1});  // 5 px from node 7
    EXPECT_EQ(model.nodal_loads().at(NodalLoadId{1}).node_id, NodeId{7});
    EXPECT_EQ(painted_label(r), "N7");
    EXPECT_TRUE(tools.load_drag);
    r = frame(2.0, 2.0);  // empty canvas: it stays at node 7
    EXPECT_EQ(model.nodal_loads().at(NodalLoadId{1}).node_id, NodeId{7});
    EXPECT_EQ(painted_label(r), "N7");
    const NodalLoad& load = model.nodal_loads().at(NodalLoadId{1});
    EXPECT_EQ(load.fy, -1000.0);
    EXPECT_EQ(load.load_case_id, LoadCaseId{1});
}

TEST_F(DragTest, MemberLoadHandles) {
    struct Case {
        MemberLoadKind kind;
        canvas::LoadHitKind handle;
        double grab_x, to_x;
        MemberLoadKind after;
        std::string label;
    };
    // Points stop at the member's ends: x = 7 gives 5 and x = -1 gives 0. A dragged start or end
    // halts 0.005 m short of its partner, so the start pulled to 4 rests at 2.995. A body keeps
    // its length: grabbed at 2 and pulled to 6 it would shift by 4, but 1 … 3 m has only 2 m of
    // room and ends at 3 … 5. A handle that does not fit the kind, such as Point on a partial
    // load, starts a drag that moves nothing.
    const Case cases[] = {
        {ml::ConcentratedForce{2.0, 0, -1}, canvas::LoadHitKind::Point, 2.0, 7.0,
         ml::ConcentratedForce{5.0, 0, -1}, "x = 5.00 m"},
        {ml::ConcentratedMoment{2.0, 3}, canvas::LoadHitKind::Point, 2.0, -1.0,
         ml::ConcentratedMoment{0.0, 3}, "x = 0.00 m"},
        {ml::PartialUniform{1.0, 3.0, 0, -1}, canvas::LoadHitKind::Start, 1.0, 4.0,
         ml::PartialUniform{3.0 - 0.005, 3.0, 0, -1}, "3.00 m … 3.00 m"},
        {ml::LinearlyVarying{1.0, 3.0, 0, -1, 0, -2}, canvas::LoadHitKind::End, 3.0, 0.2,
         ml::LinearlyVarying{1.0, 1.005, 0, -1, 0, -2}, "1.00 m … 1.00 m"},
        {ml::PartialUniform{1.0, 3.0, 0, -1}, canvas::LoadHitKind::Body, 2.0, 6.0,
         ml::PartialUniform{3.0, 5.0, 0, -1}, "3.00 m … 5.00 m"},
        {ml::PartialUniform{1.0, 3.0, 0, -1}, canvas::LoadHitKind::Body, 2.0, 1.5,
         ml::PartialUniform{0.5, 2.5, 0, -1}, "0.50 m … 2.50 m"},
        {ml::Uniform{0, -1}, canvas::LoadHitKind::Body, 2.0, 4.0, ml::Uniform{0, -1}, "m"},
        {ml::PartialUniform{1.0, 3.0, 0, -1}, canvas::LoadHitKind::Point, 2.0, 4.0,
         ml::PartialUniform{1.0, 3.0, 0, -1}, "1.00 m … 3.00 m"},
    };
    for (const Case& c : cases) {
        model = drag_model(c.kind);
        // No frame here releases the button, so the previous case's drag would otherwise still be
        // running.
        tools = {};
        frame(c.grab_x, 0.0, canvas::LoadHit{c.handle, 4});
        ASSERT_TRUE(tools.load_drag) << c.kind.index();
        // The pointer leaves the member by 0.3 m; only its position along the member counts.
        const auto r = frame(c.to_x, 0.3);
        const MemberLoadKind kind = stored();
        // The kinds must match before the loop below, which indexes both component lists by the
        // size of the first.
        ASSERT_EQ(kind.index(), c.after.index());
        const auto a = ml::components(kind);
        const auto b = ml::components(c.after);
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i].value, b[i].value, 1e-12) << c.label;
        EXPECT_EQ(painted_label(r), c.label);
    }
}

// Positions are computed from the load as grabbed, not from the previous frame. Adding up clamped
// steps would lose the part cut off at the ends: the path below would finish at 1.7 … 3.7 m
// instead of back at 1 … 3 m.
TEST_F(DragTest, MovesComeFromTheSnapshotWithoutDrift) {
    model = drag_model(ml::PartialUniform{1.0, 3.0, 0, -1});
    frame(2.0, 0.0, canvas::LoadHit{canvas::LoadHitKind::Body, 4});
    for (const double x : {2.7, 4.9, 0.1, 3.3, 2.0}) frame(x, 0.0);
    EXPECT_EQ(stored(), MemberLoadKind(ml::PartialUniform{1.0, 3.0, 0, -1}));
}

TEST_F(DragTest, StationsSnapToTheGridUnlessAltIsHeld) {
    for (const bool alt : {false, true}) {
        model = drag_model(ml::ConcentratedForce{0.2, 0, -1});
        tools = {};
        frame(0.2, 0.0, canvas::LoadHit{canvas::LoadHitKind::Point, 4});
        // Built by hand because frame() sets neither the grid step nor the Alt key.
        auto r = response_at(1.53, 0.0);  // 3 px from the 1.5 m station at 100 px/m
        r.primary_down = true;
        r.snap_grid_step = 0.5;
        r.alt_held = alt;
        load_drag_step(tools, r, model, units);
        const double position = std::get<ml::ConcentratedForce>(stored()).position;
        // The snapped station is the exact grid value, while the free one is compared with a
        // tolerance.
        if (alt)
            EXPECT_NEAR(position, 1.53, 1e-6);
        else
            EXPECT_EQ(position, 1.5);
    }
}

// Three grabs are refused before one succeeds: wrong tool, a part that only takes clicks, and a
// load id the model lacks.
TEST_F(DragTest, StartsOnlyWithTheSelectToolAndEndsWithTheDrag) {
    model = drag_model(ml::ConcentratedForce{2.0, 0, -1});
    tools.tool = Tool::of(ToolKind::MemberLoad);
    frame(2.0, 0.0, canvas::LoadHit{canvas::LoadHitKind::Point, 4});
    EXPECT_FALSE(tools.load_drag);
    tools.tool = Tool::of(ToolKind::Select);
    frame(2.0, 0.0, canvas::LoadHit{canvas::LoadHitKind::ClickOnly, 4});  // not a draggable part
    EXPECT_FALSE(tools.load_drag);
    frame(2.0, 0.0, canvas::LoadHit{canvas::LoadHitKind::Point, 99});  // no such load
    EXPECT_FALSE(tools.load_drag);
    frame(2.0, 0.0, canvas::LoadHit{canvas::LoadHitKind::Point, 4});
    ASSERT_TRUE(tools.load_drag);
    EXPECT_EQ(tools.load_drag->grab_station, 2.0);
    auto released = response_at(4.0, 0.0);
    released.primary_down = true;
    // The end flag wins although the button still reads as down. The step returns false, clears
    // the drag and ignores this frame's pointer, so the load stays at 2 and does not jump to 4.
    released.primary_drag_ended = true;
    EXPECT_FALSE(load_drag_step(tools, released, model, units));
    EXPECT_FALSE(tools.load_drag);
    EXPECT_EQ(std::get<ml::ConcentratedForce>(stored()).position, 2.0);  // where the last frame put it
}

TEST_F(DragTest, ABodyLongerThanItsMemberStaysWhereItIs) {
    // 0 … 5.5 m on a member shortened to 5 m: the range of the move is empty.
    model = drag_model(ml::PartialUniform{0.0, 5.5, 0, -1});
    frame(2.0, 0.0, canvas::LoadHit{canvas::LoadHitKind::Body, 4});
    // Read after the grab, so only the two moves are judged. The shift would have to be at least 0
    // and at most 5 - 5.5 = -0.5, which no value meets, and the model must then stay unedited.
    const std::uint64_t revision = model.revision();
    frame(4.0, 0.0);
    frame(0.5, 0.0);
    EXPECT_EQ(stored(), MemberLoadKind(ml::PartialUniform{0.0, 5.5, 0, -1}));
    EXPECT_EQ(model.revision(), revision);
}

TEST_F(DragTest, ADragWhoseLoadChangedMemberOrKindEnds) {
    for (const bool change_member : {true, false}) {
        model = drag_model(ml::ConcentratedForce{2.0, 0, -1});
        ASSERT_TRUE(model.add_member(qv::testing::frame_member(2, 1, 7)));
        tools = {};
        frame(2.0, 0.0, canvas::LoadHit{canvas::LoadHitKind::Point, 4});
        MemberLoad other = model.member_loads().at(MemberLoadId{4});
        if (change_member)
            other.member_id = MemberId{2};
        else
            other.kind = ml::PartialUniform{0.0, 1.0, 0, -1};
        // The load is replaced between two frames, as another edit during the drag might do. The
        // next frame has to drop the drag and leave the replacement alone, not write station 3
        // into it.
        ASSERT_TRUE(model.replace_member_load(other));
        frame(3.0, 0.0);
        EXPECT_FALSE(tools.load_drag);
        EXPECT_EQ(model.member_loads().at(MemberLoadId{4}), other);
    }
}

TEST_F(DragTest, AContinuingDragSkipsTheRightClick) {
    model = drag_model(ml::ConcentratedForce{2.0, 0, -1});
    Selection selection;
    Messages messages;
    frame(2.0, 0.0, canvas::LoadHit{canvas::LoadHitKind::Point, 4});
    // The Select tool is needed to start a drag but not to continue one, so the load still follows
    // the pointer to 3.
    tools.tool = Tool::of(ToolKind::Member);  // a shortcut during the drag
    auto r = response_at(3.0, 0.0);
    r.primary_down = true;
    r.secondary_clicked = true;
    r.context_node = NodeId{1};
    handle_canvas_click(tools, r, model, selection, units, NodalLoadDisplay::Resultant, messages);
    EXPECT_EQ(tools.tool, Tool::of(ToolKind::Member));
    EXPECT_EQ(std::get<ml::ConcentratedForce>(stored()).position, 3.0);
    // With the drag over, the same response reaches the right-click handling, and the Member tool
    // takes node 1 as its start.
    r.primary_down = false;  // the drag stopped: the right click counts again
    handle_canvas_click(tools, r, model, selection, units, NodalLoadDisplay::Resultant, messages);
    EXPECT_EQ(tools.tool, Tool::member_from(NodeId{1}));
}

}  // namespace load_drag_test
}  // namespace qv::gui::tools
