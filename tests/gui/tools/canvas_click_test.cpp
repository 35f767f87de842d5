/*
 * Checks what clicks on the canvas do to the model, the selection, the active tool and the message
 * log. Most tests build a canvas response by hand, with its snap, hover, modifiers or drag box,
 * pass it through the fixture to handle_canvas_click and compare the state left behind. The others
 * call the support preset, load case and load placement functions directly. Clicks within a test
 * build on each other: ids, the tool's start point and the messages carry over, so their order
 * matters.
 */
#include "gui/tools/canvas_click.hpp"

#include "gui/state/messages.hpp"
#include "support/model_builder.hpp"
#include "tool_fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::tools {
namespace canvas_click_test {

using qv::testing::ModelBuilder;
using test::click_free;
using test::click_node;
using test::response_at;
namespace canvas = viewport::canvas;
namespace ml = member_load;

// GoogleTest makes a new fixture for each test, so each one starts with an empty model, an empty
// log and the default tool state.
struct ClickTest : ::testing::Test {
    ToolState tools;
    Model model;
    Selection selection;
    DisplayUnits units;
    Messages messages;

    void click(canvas::CanvasResponse r) {
        handle_canvas_click(tools, r, model, selection, units, NodalLoadDisplay::Resultant, messages);
    }
    // Returns the whole log, so comparing it with a full list also proves that no further message
    // was written.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Message& m : messages.entries()) out.push_back(m.text);
        return out;
    }
    // Needs at least one message in the log.
    Severity last_severity() const { return messages.entries().back().severity; }
};

TEST_F(ClickTest, NodeToolPlacesReusesAndRefuses) {
    tools.tool = Tool::of(ToolKind::Node);
    click(click_free(1.0, 2.0));
    // Here the snap names node 1, while the next click has a free snap and finds the node by
    // distance alone: 5e-10 m away still counts as the same place.
    click(click_node(1, 1.0, 2.0));
    click(click_free(1.0 + 5e-10, 2.0));  // within the reuse distance
    click(click_free(std::numeric_limits<double>::quiet_NaN(), 0.0));
    auto no_snap = click_free(3.0, 3.0);
    no_snap.snap.reset();  // a click without a snap result does nothing
    click(no_snap);
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Added node 1 at (1.000, 2.000) m.", "Node 1 already exists there.",
                                        "Node 1 already exists there.",
                                        "Node not added: the position is not a finite number."}));
    // Belongs to the refused NaN position, because the click without a snap wrote nothing after
    // it.
    EXPECT_EQ(last_severity(), Severity::Warning);
    EXPECT_EQ(model.nodes().size(), 1u);
}

TEST_F(ClickTest, MemberToolDrawsAChainFromTheLastEnd) {
    tools.tool = Tool::of(ToolKind::Member);
    click(click_free(0.0, 0.0));  // the start: a point, nothing added yet
    // The start is held as a position and not as a node, so beginning a member leaves the model
    // untouched until the second click.
    EXPECT_EQ(tools.tool, Tool::member_from(qv::Vec2{0.0, 0.0}));
    EXPECT_TRUE(model.nodes().empty());
    click(click_free(4.0, 0.0));
    click(click_free(4.0, 3.0));
    // The default material and section are announced once, before the first member; the second
    // member reuses them. Nodes 1, 2 and 3 come from the three clicks, in that order.
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "Created default \"Structural steel\" and \"Rectangular 200×300\" for new members.",
                  "Added member 1 from node 1 to node 2.", "Added member 2 from node 2 to node 3."}));
    // The end of member 2 is the start of the next one, which is what makes the clicks a chain.
    EXPECT_EQ(tools.tool, Tool::member_from(NodeId{3}));
    // The start node again as the end: zero length, the start stays.
    click(click_node(3, 4.0, 3.0));
    EXPECT_EQ(texts().back(), "Member not added: both ends are at the same position (zero-length member).");
    EXPECT_EQ(tools.tool, Tool::member_from(NodeId{3}));
    // Back along member 2: a duplicate.
    click(click_node(2, 4.0, 0.0));
    EXPECT_EQ(texts().back(), "Member not added: member 2 already connects these two nodes.");
    EXPECT_EQ(model.members().size(), 2u);
}

// On a node, a right click starts a member there, even when another start was already set. On
// empty canvas it goes back one step: from a started member to the Member tool, and from there to
// Select. The nodal load tool stays as it is.
TEST_F(ClickTest, RightClicks) {
    model = ModelBuilder().node(1, 0, 0).model;
    struct Case {
        Tool before;
        bool on_node;
        Tool after;
    };
    const Case cases[] = {
        {Tool::of(ToolKind::Support), true, Tool::member_from(NodeId{1})},
        {Tool::member_from(qv::Vec2{2, 2}), true, Tool::member_from(NodeId{1})},
        {Tool::member_from(NodeId{1}), false, Tool::of(ToolKind::Member)},  // drawing ends
        {Tool::of(ToolKind::Member), false, Tool::of(ToolKind::Select)},
        {Tool::of(ToolKind::NodalLoad), false, Tool::of(ToolKind::NodalLoad)},
        {Tool::of(ToolKind::Select), true, Tool::of(ToolKind::Select)},  // Select ignores right clicks
    };
    for (const Case& c : cases) {
        // Set anew for each case, so no case depends on the result of the one before.
        tools.tool = c.before;
        auto r = response_at(0, 0);
        r.secondary_clicked = true;
        if (c.on_node) r.context_node = NodeId{1};
        click(r);
        EXPECT_EQ(tools.tool, c.after) << static_cast<int>(c.before.kind) << c.on_node;
    }
}

TEST_F(ClickTest, SelectClicksShiftAndLoadGlyphs) {
    model = ModelBuilder()
                .node(1, 0, 0)
                .node(2, 4, 0)
                .member(1, 1, 2)
                .load_case(1)
                .nodal_load(3, 1, 2)
                .member_load(5, 1, 1, ml::Uniform{0, -1})
                .model;
    // Builds a click whose snap is always free at the origin; what gets selected depends on the
    // hover kind and id.
    const auto hover_click = [&](canvas::HoverKind kind, std::uint64_t id, bool shift) {
        auto r = click_free(0, 0);
        r.hover = {kind, id};
        r.shift_held = shift;
        return r;
    };
    click(hover_click(canvas::HoverKind::Node, 1, false));
    EXPECT_EQ(selection.items, (std::set{SelectionItem::node(NodeId{1})}));
    // A member-load glyph: exactly its member, the load focused.
    auto glyph = click_free(2, 0);
    // The id is that of the load, not of the member: load 5 sits on member 1, so the click has to
    // look the member up.
    glyph.load_hover = canvas::LoadHit{canvas::LoadHitKind::ClickOnly, 5};
    click(glyph);
    EXPECT_EQ(selection.items, (std::set{SelectionItem::member(MemberId{1})}));
    EXPECT_EQ(selection.focused_member_load, MemberLoadId{5});
    // Shift adds and removes single items and keeps the focus; Shift on nothing changes nothing.
    click(hover_click(canvas::HoverKind::Node, 2, true));
    click(hover_click(canvas::HoverKind::Member, 1, true));
    click(hover_click(canvas::HoverKind::Nothing, 0, true));
    EXPECT_EQ(selection.items, (std::set{SelectionItem::node(NodeId{2})}));
    EXPECT_EQ(selection.focused_member_load, MemberLoadId{5});
    // A nodal-load glyph selects its node; a glyph of a gone load does nothing.
    glyph.load_hover = canvas::LoadHit{canvas::LoadHitKind::Nodal, 3};
    click(glyph);
    EXPECT_EQ(selection.items, (std::set{SelectionItem::node(NodeId{2})}));
    // Node 2 was already the whole selection, so the dropped focus is what shows that the click on
    // the glyph took effect.
    EXPECT_FALSE(selection.focused_member_load);
    glyph.load_hover = canvas::LoadHit{canvas::LoadHitKind::Nodal, 99};
    click(glyph);
    EXPECT_EQ(selection.items, (std::set{SelectionItem::node(NodeId{2})}));
    // An empty canvas click clears everything.
    click(hover_click(canvas::HoverKind::Nothing, 0, false));
    EXPECT_TRUE(selection.items.empty());
    // Selecting writes no messages, not even for the glyph whose load is gone.
    EXPECT_TRUE(messages.entries().empty());
}

TEST_F(ClickTest, BoxSelection) {
    // An L of two members: node 1 at (0, 0), node 2 at (4, 0) and node 3 at (4, 3). A member is
    // selected when both its ends lie in the box, so the box up to y = 1 takes member 1 but not
    // member 2, whose far end is at y = 3.
    model = ModelBuilder().node(1, 0, 0).node(2, 4, 0).node(3, 4, 3).member(1, 1, 2).member(2, 2, 3).model;
    struct Case {
        double x0, y0, x1, y1;
        bool shift;
        std::set<SelectionItem> before, after;
    };
    const auto N = [](std::uint64_t id) { return SelectionItem::node(NodeId{id}); };
    const auto M = [](std::uint64_t id) { return SelectionItem::member(MemberId{id}); };
    const Case cases[] = {
        {-1, -1, 5, 1, false, {N(3)}, {N(1), N(2), M(1)}},          // replaced
        {4, 3, -1, -1, false, {}, {N(1), N(2), N(3), M(1), M(2)}},  // corners in any order, bounds included
        {3, -1, 5, 1, false, {}, {N(2)}},                           // one end of a member: the node only
        {3, -1, 5, 1, true, {N(3)}, {N(2), N(3)}},                  // Shift adds
    };
    for (const Case& c : cases) {
        selection.items = c.before;
        // The load need not exist in the model; the value is there to show whether the focus
        // survives.
        selection.focused_member_load = MemberLoadId{1};
        auto r = response_at(0, 0);
        // The box is given in screen coordinates, so the model corners are converted first. The
        // last field says that the drag has ended.
        r.drag_box = canvas::DragBox{test::screen(c.x0, c.y0), test::screen(c.x1, c.y1), true};
        r.shift_held = c.shift;
        click(r);
        EXPECT_EQ(selection.items, c.after) << c.x0 << " " << c.shift;
        // A plain box drops the focused load and a Shift box keeps it, as with single clicks.
        EXPECT_EQ(selection.focused_member_load.has_value(), c.shift);
    }
    // A box still being dragged, or with another tool, selects nothing.
    selection.clear();
    // One response serves both refusals: first the Select tool with a drag still going on, then a
    // finished drag with the Node tool. The box covers all three nodes, so a selection made by
    // mistake would show.
    auto r = response_at(0, 0);
    r.drag_box = canvas::DragBox{test::screen(-1, -1), test::screen(5, 5), false};
    click(r);
    tools.tool = Tool::of(ToolKind::Node);
    r.drag_box->ended = true;
    click(r);
    EXPECT_TRUE(selection.items.empty());
}

TEST_F(ClickTest, SupportToolOnTheSnappedOrHoveredNode) {
    model = ModelBuilder().node(1, 0, 0).node(2, 4, 0).model;
    tools.tool = Tool::of(ToolKind::Support);
    tools.support_mode = {SupportPresetKind::Pinned, {}};
    tools.support_angle = 0.5;
    click(click_node(1, 0, 0));
    // The snap is free here, so only the hover names node 2; the click before it named node 1
    // through its snap.
    auto hovered = click_free(4, 0);
    hovered.hover = {canvas::HoverKind::Node, 2};
    click(hovered);
    // Neither snap nor hover gives a node, so the click ends in a hint and changes no support.
    click(click_free(2, 2));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Support updated on 1 node.", "Support updated on 1 node.",
                                                 "Click on a node to assign a support."}));
    // Pinned holds both displacements and leaves the rotation free; the angle comes from the tool
    // state.
    EXPECT_EQ(model.support_at(NodeId{2}), (Support{true, true, false, 0, 0, 0, 0.5}));
}

TEST(PresetSupport, EachPresetAndTheRemoveMarker) {
    Support spring;
    spring.ky = 1000.0;
    // A custom support that restrains nothing gives nullopt, the same as the Remove preset.
    Support empty;
    struct Case {
        SupportPreset preset;
        std::optional<Support> support;
    };
    // The angle passed in ends up in each support that is returned, the custom one included.
    // RollerX leaves x free and holds y; RollerY does the reverse.
    const Case cases[] = {
        {{SupportPresetKind::Fixed, {}}, Support{true, true, true, 0, 0, 0, 0.25}},
        {{SupportPresetKind::RollerX, {}}, Support{false, true, false, 0, 0, 0, 0.25}},
        {{SupportPresetKind::RollerY, {}}, Support{true, false, false, 0, 0, 0, 0.25}},
        {{SupportPresetKind::Custom, spring}, Support{false, false, false, 0, 1000, 0, 0.25}},
        {{SupportPresetKind::Custom, empty}, std::nullopt},
        {{SupportPresetKind::Remove, {}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preset_support(c.preset, 0.25), c.support) << static_cast<int>(c.preset.kind);
}

TEST_F(ClickTest, NodalLoadToolCreatesTheFirstCase) {
    model = ModelBuilder().node(1, 0, 0).model;
    tools.tool = Tool::of(ToolKind::NodalLoad);
    // The zero load is refused before a load case is made, so the refusal leaves no empty case
    // behind.
    tools.nodal_load = {0.0, 0.0, 0.0};
    click(click_node(1, 0, 0));
    EXPECT_EQ(texts().back(), "Load not added: every component is zero.");
    EXPECT_TRUE(model.load_cases().empty());
    // Back to the default load, which has a component other than zero and is therefore accepted.
    tools.nodal_load = {};
    click(click_node(1, 0, 0));
    click(click_free(3, 3));
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "Load not added: every component is zero.", "Created load case 1 for the new load.",
                  "Added nodal load 1 at node 1 (case 1).", "Click on a node to load it."}));
    EXPECT_EQ(model.load_cases().at(LoadCaseId{1}).name, "Load case 1");
    // The case made for the load also becomes the chosen one, so later loads go into it.
    EXPECT_EQ(tools.load_case, LoadCaseId{1});
}

TEST(EnsureLoadCase, ChosenThenLowestThenNew) {
    Messages messages;
    Model model = ModelBuilder().load_case(2).load_case(5).model;
    ToolState tools;
    EXPECT_EQ(ensure_load_case(tools, model, messages), LoadCaseId{2});
    EXPECT_FALSE(tools.load_case);  // the lowest case is used, not chosen
    tools.load_case = LoadCaseId{5};
    EXPECT_EQ(ensure_load_case(tools, model, messages), LoadCaseId{5});
    tools.load_case = LoadCaseId{9};  // gone
    // A chosen case that is no longer in the model is passed over, and the lowest existing one, 2,
    // is used.
    EXPECT_EQ(ensure_load_case(tools, model, messages), LoadCaseId{2});
    EXPECT_TRUE(messages.entries().empty());
}

TEST(AddNodalLoadAt, TargetsAndPerNodeRefusals) {
    Model model = ModelBuilder().node(1, 0, 0).node(2, 1, 0).model;
    ToolState tools;
    Messages messages;
    // With no existing node among the targets there is one message for the whole call, and no load
    // case is made.
    const NodeId missing[] = {NodeId{8}, NodeId{9}};
    add_nodal_load_at(tools, missing, model, messages);
    EXPECT_EQ(messages.entries().back().text, "Load not added: target node does not exist.");
    EXPECT_TRUE(model.load_cases().empty());
    const NodeId some[] = {NodeId{1}, NodeId{9}, NodeId{2}};
    add_nodal_load_at(tools, some, model, messages);
    // One refusal from the first call, then the new load case and one message for each of the
    // three targets. The missing node 9 does not stop node 2 from getting its load.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages.entries()[3].text, "Load not added: node 9 does not exist.");
    EXPECT_EQ(messages.entries()[4].text, "Added nodal load 2 at node 2 (case 1).");
}

TEST(AddMemberLoadAt, FitsTheTemplateToEachMember) {
    // Member 1 is 4 m, member 2 is 6 m long.
    const auto make = [] {
        // A new model for each case, so that the single load found afterwards is the one just
        // placed.
        return ModelBuilder()
            .node(1, 0, 0)
            .node(2, 4, 0)
            .node(3, 4, 6)
            .member(1, 1, 2)
            .member(2, 2, 3)
            .load_case(1)
            .model;
    };
    struct Case {
        MemberLoadKind templ;
        std::uint64_t member;
        std::optional<double> station;
        MemberLoadKind placed;
    };
    // Point loads take the given station, limited to the member: 9.0 on 4 m becomes 4.0. Without a
    // station, one that lies beyond the end moves to the middle. A distributed load from 0 to 4 is
    // stretched over the 6 m of member 2, with 1e-10 taken as 0 and the station ignored, while one
    // from 1 to 4 keeps its range.
    const Case cases[] = {
        {ml::ConcentratedForce{6.0, 0, -1}, 1, std::nullopt,
         ml::ConcentratedForce{2.0, 0, -1}},  // to mid-span
        {ml::ConcentratedForce{3.0, 0, -1}, 1, std::nullopt,
         ml::ConcentratedForce{3.0, 0, -1}},  // fits: stays
        {ml::ConcentratedForce{6.0, 0, -1}, 1, 1.3, ml::ConcentratedForce{1.3, 0, -1}},
        {ml::ConcentratedMoment{1.0, 5}, 1, 9.0, ml::ConcentratedMoment{4.0, 5}},  // station clamped
        {ml::PartialUniform{0.0, 4.0, 0, -1}, 2, std::nullopt, ml::PartialUniform{0.0, 6.0, 0, -1}},
        {ml::LinearlyVarying{1e-10, 4.0, 0, -1, 0, -2}, 2, 3.0, ml::LinearlyVarying{0.0, 6.0, 0, -1, 0, -2}},
        {ml::PartialUniform{1.0, 4.0, 0, -1}, 2, std::nullopt, ml::PartialUniform{1.0, 4.0, 0, -1}},
    };
    for (const Case& c : cases) {
        Model model = make();
        ToolState tools;
        tools.member_load = c.templ;
        Messages messages;
        const MemberId members[] = {MemberId{c.member}};
        // The flag tells whether a station was given; the 0.0 passed without one is only a filler.
        add_member_load_at(tools, members, c.station.has_value(), model, messages, c.station.value_or(0.0));
        ASSERT_EQ(model.member_loads().size(), 1u) << messages.entries().back().text;
        EXPECT_EQ(model.member_loads().begin()->second.kind, c.placed) << c.templ.index();
        EXPECT_EQ(model.member_loads().begin()->second.coordinate_system, LoadCoordinateSystem::Global);
        // The fitting works on a copy: the tool's template stays as it was, ready for a member of
        // another length.
        EXPECT_EQ(tools.member_load, c.templ);
    }
}

TEST_F(ClickTest, MemberLoadToolUsesTheStationUnderThePointer) {
    model = ModelBuilder().node(1, 0, 0).node(2, 4, 0).member(1, 1, 2).load_case(1).model;
    tools.tool = Tool::of(ToolKind::MemberLoad);
    tools.member_load = ml::ConcentratedForce{0.0, 0.0, -1000.0};
    const auto over_member = [&](double x, bool grid, bool alt) {
        auto r = click_free(x, 0.0);
        r.hover = {canvas::HoverKind::Member, 1};
        // Left unset when the grid is off; the station then follows the pointer.
        if (grid) r.snap_grid_step = 0.5;
        r.alt_held = alt;
        return r;
    };
    click(over_member(1.53, true, false));   // 3 px from the 1.5 m grid station: snapped
    click(over_member(1.53, true, true));    // Alt: where the pointer projects
    click(over_member(1.53, false, false));  // no grid snapping: no station snapping either
    click(click_free(9.0, 9.0));
    std::vector<double> positions;
    // Matching positions to clicks relies on the loads being visited in the order in which they
    // were added.
    for (const auto& [id, load] : model.member_loads())
        positions.push_back(std::get<ml::ConcentratedForce>(load.kind).position);
    ASSERT_EQ(positions.size(), 3u);
    // A snapped station is compared exactly, while the projected ones below get a tolerance for
    // rounding.
    EXPECT_EQ(positions[0], 1.5);
    EXPECT_NEAR(positions[1], 1.53, 1e-6);
    EXPECT_NEAR(positions[2], 1.53, 1e-6);
    EXPECT_EQ(texts().back(), "Click on a member to load it.");
    // This is the first message because the model already has load case 1, so none had to be
    // created.
    EXPECT_EQ(texts()[0], "Added member load 1 on member 1 (case 1).");
}

}  // namespace canvas_click_test
}  // namespace qv::gui::tools
