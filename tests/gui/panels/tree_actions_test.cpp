/*
 * Exercises what happens when a row of the model tree is clicked, double-clicked or deleted from
 * its menu. The functions under test change a Selection passed in by reference, and the gesture
 * and centring calls also return an optional point for the view to move to. The tests share one
 * small model in which node 2 is the hub, so that deleting it reaches every kind of object that
 * can depend on a node here.
 */
#include "gui/panels/tree_actions.hpp"

#include "panel_fixtures.hpp"

namespace qv::gui::panels::tree {
namespace tree_actions_test {

using TreeActionsTest = test::PanelTest;
using test::check;

const SelectionItem kN1 = SelectionItem::node(NodeId{1});
const SelectionItem kN2 = SelectionItem::node(NodeId{2});
const SelectionItem kN3 = SelectionItem::node(NodeId{3});
const SelectionItem kM4 = SelectionItem::member(MemberId{4});

// Node 2 joins members 4 and 5 and carries the support and the nodal load, while member load 7
// sits on member 5. Deleting node 2 therefore removes all of these, the member load by way of its
// member.
Model actions_model() {
    Model model;
    check(model.add_node(test::node(1, 0, 0)));
    check(model.add_node(test::node(2, 6, 2)));
    check(model.add_node(test::node(3, 10, 2)));
    check(model.add_member(test::member(4, 1, 2)));
    check(model.add_member(test::member(5, 2, 3)));
    Support s;
    s.ux = s.uy = true;
    model.set_support(NodeId{2}, s);
    check(model.add_load_case(test::load_case(1)));
    check(model.add_nodal_load(test::nodal_load(1, 1, 2, 0, -1000)));
    check(model.add_member_load(test::member_load(7, 1, 5)));
    return model;
}

// Shift-click toggles one item and keeps the focused member load. A plain click replaces the whole
// selection and drops that focus, even if the row was already selected. A double-click does the
// same and also returns the point to centre on: for member 4, from (0, 0) to (6, 2), the midpoint
// (3, 1). RowGesture::None leaves everything as it was.
TEST_F(TreeActionsTest, ClicksOnRows) {
    const Model model = actions_model();
    struct Case {
        std::set<SelectionItem> before;
        bool focused;
        SelectionItem item;
        RowGesture gesture;
        std::set<SelectionItem> after;
        bool focus_kept;
        std::optional<qv::Vec2> focus;
    };
    const Case cases[] = {
        {{kN1, kN2, kN3}, true, kN2, RowGesture::ShiftClick, {kN1, kN3}, true, std::nullopt},
        {{kN1}, true, kN3, RowGesture::ShiftClick, {kN1, kN3}, true, std::nullopt},
        {{kN1, kN3}, true, kM4, RowGesture::Click, {kM4}, false, std::nullopt},
        {{kM4}, false, kM4, RowGesture::Click, {kM4}, false, std::nullopt},
        {{kN1, kN2}, true, kM4, RowGesture::DoubleClick, {kM4}, false, qv::Vec2{3.0, 1.0}},
        {{}, false, kN3, RowGesture::DoubleClick, {kN3}, false, qv::Vec2{10.0, 2.0}},
        {{kN1}, true, kN2, RowGesture::None, {kN1}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        Selection selection;
        selection.items = c.before;
        // Load 7 exists in the model, so a lost focus comes from the gesture and not from a
        // dangling id.
        if (c.focused) selection.focused_member_load = MemberLoadId{7};
        const auto focus = apply_row_gesture(selection, model, c.item, c.gesture);
        EXPECT_EQ(selection.items, c.after);
        EXPECT_EQ(selection.focused_member_load.has_value(), c.focus_kept);
        EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(TreeActionsTest, FocusPointsOfMissingObjects) {
    Model model = actions_model();
    // The model accepts a member whose end node 42 does not exist. Such a member can be selected
    // but has no midpoint, which differs from member 8, which is not there at all.
    check(model.add_member(test::member(9, 1, 42)));
    EXPECT_EQ(focus_point(model, SelectionItem::node(NodeId{8})), std::nullopt);
    EXPECT_EQ(focus_point(model, SelectionItem::member(MemberId{9})), std::nullopt);
    EXPECT_EQ(focus_point(model, SelectionItem::member(MemberId{8})), std::nullopt);
    Selection selection;
    EXPECT_EQ(center_on(selection, model, SelectionItem::member(MemberId{9})), std::nullopt);
    // The item is selected even though there is no point to centre on.
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{SelectionItem::member(MemberId{9})}));
}

TEST_F(TreeActionsTest, DeleteFromTheRowMenuActsOnTheClickedObjectOnly) {
    Model model = actions_model();
    ToolState tools;
    Messages messages;
    Selection selection;
    // Three nodes are selected but the menu was opened on node 2, so nodes 1 and 3 must survive.
    // The selection still ends up empty, including the two nodes that remain in the model.
    selection.items = {kN1, kN2, kN3};
    selection.focused_member_load = MemberLoadId{7};
    delete_object(selection, model, tools, messages, kN2);
    EXPECT_TRUE(model.node_by_id(NodeId{1}).has_value());
    EXPECT_TRUE(model.node_by_id(NodeId{3}).has_value());
    EXPECT_FALSE(model.node_by_id(NodeId{2}).has_value());
    EXPECT_TRUE(model.members().empty());
    EXPECT_TRUE(model.nodal_loads().empty());
    EXPECT_TRUE(model.member_loads().empty());
    EXPECT_TRUE(selection.items.empty());
    EXPECT_FALSE(selection.focused_member_load.has_value());
    // One summary message covers the whole cascade, with singular and plural chosen per count.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].severity, Severity::Info);
    EXPECT_EQ(messages.entries()[0].text,
              "Deleted 1 node, 2 members, 1 support, 1 nodal load, 1 member load.");
}

}  // namespace tree_actions_test
}  // namespace qv::gui::panels::tree
