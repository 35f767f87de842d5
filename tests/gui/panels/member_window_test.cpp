// The member window's rules and texts: following the selection, the title, the default place,
// the header, the geometry line and the loads count.

#include "gui/panels/member_window.hpp"

#include "gui/shell/icons.hpp"

#include "panel_fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::gui::panels::member_window {
namespace member_window_test {

using test::check;

// Each case plays its steps on one window state, so what an earlier step left behind is part of
// what the next one expects.
TEST(MemberWindow, FollowsTheSelection) {
    const SelectionItem m1 = SelectionItem::member(MemberId{1}), m2 = SelectionItem::member(MemberId{2});
    const SelectionItem n1 = SelectionItem::node(NodeId{1});
    struct Step {
        std::vector<SelectionItem> items;
        bool on_click;
        std::optional<std::uint64_t> shown;
    };
    // An empty start means that the window is closed. An empty shown in a step means that it must
    // be closed after that step.
    struct Case {
        const char* name;
        std::optional<std::uint64_t> start;
        std::vector<Step> steps;
    };
    // The on_click flag decides only whether a closed window opens. With the flag off, selecting
    // member 2 leaves a closed window closed but moves one that shows member 1 to member 2.
    const Case cases[] = {
        {"on click opens on one member",
         std::nullopt,
         {{{m1}, true, 1}, {{m2}, true, 2}, {{}, true, std::nullopt}}},
        {"without the setting a member opens nothing", std::nullopt, {{{m1}, false, std::nullopt}}},
        {"without the setting an open window switches", 1, {{{m2}, false, 2}}},
        {"a node or two members leave it alone",
         1,
         {{{n1}, true, 1}, {{m1, m2}, true, 1}, {{n1, m2}, true, 1}}},
        // The same selection again changes nothing, even after the window was moved elsewhere.
        {"an unchanged selection is not seen again", std::nullopt, {{{m1}, true, 1}, {{m1}, true, 1}}},
        {"an empty selection closes it", 2, {{{m1}, false, 1}, {{}, false, std::nullopt}}},
    };
    for (const Case& c : cases) {
        // The slot lives through all steps of the case, while the Selection below is built anew
        // for each step.
        MemberWindowState slot;
        if (c.start) slot.member = MemberId{*c.start};
        int k = 0;
        for (const Step& step : c.steps) {
            Selection selection;
            for (const SelectionItem& item : step.items) selection.insert(item);
            follow_selection(slot, selection, step.on_click);
            const std::optional<MemberId> want =
                step.shown ? std::optional(MemberId{*step.shown}) : std::optional<MemberId>();
            EXPECT_EQ(slot.member, want) << c.name << " step " << k++;
        }
    }
    // A request that opened another member is kept while the selection stays as it was.
    MemberWindowState slot;
    // The first call opens member 1. The slot is then set to 5 by hand, and the second call with
    // the same selection must not pull it back to 1.
    Selection selection;
    selection.insert(m1);
    follow_selection(slot, selection, true);
    slot.member = MemberId{5};
    follow_selection(slot, selection, true);
    EXPECT_EQ(slot.member, MemberId{5});
}

TEST(MemberWindow, DefaultPlacement) {
    struct Case {
        Rect screen;
        Vec2 want;
    };
    // x is the right edge minus 700, but at least 24 from the left edge, and y is the top edge
    // plus 90. So 1280 - 700 = 580. A width of 600 would give -100 and yields 24 instead. The
    // shifted screen gives 1100 - 700 = 400 and 50 + 90 = 140.
    const Case cases[] = {
        {{{0.0f, 0.0f}, {1280.0f, 800.0f}}, {580.0f, 90.0f}},
        {{{0.0f, 0.0f}, {600.0f, 500.0f}}, {24.0f, 90.0f}},  // narrow: 24 points from the left
        {{{100.0f, 50.0f}, {1100.0f, 850.0f}}, {400.0f, 140.0f}},
    };
    for (const Case& c : cases) {
        const Vec2 at = default_position(c.screen);
        // Exact comparison works because these whole numbers have exact float values.
        EXPECT_EQ(at.x, c.want.x);
        EXPECT_EQ(at.y, c.want.y);
    }
}

class MemberWindowTexts : public test::PanelTest {
protected:
    // Nodes 3 and 4 share one position, which gives member 10 its zero length. The model accepts
    // member 11 although node 99 does not exist, so the texts have to cope with a dangling end.
    // Member 9 carries one load in each of the two cases, member 7 one load, and member 8 none.
    void SetUp() override {
        test::PanelTest::SetUp();
        check(model.add_node(test::node(1, 0.0, 0.0)));
        check(model.add_node(test::node(2, 0.0, 3.0, "Top")));
        check(model.add_node(test::node(3, 4.0, 3.0)));
        check(model.add_node(test::node(4, 4.0, 3.0)));
        check(model.add_member(test::member(7, 1, 2)));  // upwards
        check(model.add_member(test::member(8, 2, 1)));  // downwards
        check(model.add_member(test::member(9, 2, 3)));
        check(model.add_member(test::member(10, 3, 4)));   // zero length
        check(model.add_member(test::member(11, 1, 99)));  // a missing end node
        check(model.add_load_case(test::load_case(1)));
        check(model.add_load_case(test::load_case(2)));
        check(model.add_member_load(test::member_load(1, 1, 9)));
        check(model.add_member_load(test::member_load(2, 2, 9)));
        check(model.add_member_load(test::member_load(3, 1, 7)));
    }
    // The double dereference checks nothing, so pass only ids that SetUp added. The result refers
    // to the member inside the model, and tests copy it before changing fields.
    const Member& member(std::uint64_t id) const { return **model.member_by_id(MemberId{id}); }
    Model model;
    DisplayUnits units;
};

TEST_F(MemberWindowTexts, TitleAndHeader) {
    Member labelled = member(7);
    // The spaces around the label are trimmed in both title and header. With a label the header
    // adds the id as "(M7)"; without one, M7 becomes the name and the second field stays empty.
    // Node 1 has no label and reads N1, while node 2 reads Top.
    labelled.label = " C1 ";
    EXPECT_EQ(title(labelled), "Member C1");
    EXPECT_EQ(header(model, labelled), (Header{"C1", "(M7)", "rigid–rigid", "N1 – Top"}));
    EXPECT_EQ(title(member(7)), "Member M7");
    EXPECT_EQ(header(model, member(7)), (Header{"M7", std::nullopt, "rigid–rigid", "N1 – Top"}));

    // A truss member reads pinned at both ends whatever it stores.
    Member truss = member(9);
    truss.member_type = MemberType::Truss2d;
    EXPECT_EQ(header(model, truss).badges, "pin–pin");
    truss.releases.start.axial = true;
    EXPECT_EQ(header(model, truss).badges, "pin–pin");
}

TEST_F(MemberWindowTexts, GeometryLine) {
    struct Case {
        std::uint64_t member;
        LengthUnit unit;
        std::string want;
    };
    // The angle runs from start node to end node: member 7 goes from (0, 0) up to (0, 3) and gives
    // 90°, and member 8 is the same line reversed and gives -90°. Zero length, a missing end node
    // and an unknown member (12) all give the same text.
    const Case cases[] = {
        {7, LengthUnit::M, "L = 3.000 m   θ = 90.0°"},
        {8, LengthUnit::M, "L = 3.000 m   θ = -90.0°"},
        {9, LengthUnit::Mm, "L = 4000.000 mm   θ = 0.0°"},
        {10, LengthUnit::M, "missing"},
        {11, LengthUnit::M, "missing"},
        {12, LengthUnit::M, "missing"},
    };
    for (const Case& c : cases) {
        // Each row sets its own length unit, so the rows do not depend on their order.
        units.length = c.unit;
        EXPECT_EQ(geometry_line(model, MemberId{c.member}, units), c.want) << c.member;
    }
}

TEST_F(MemberWindowTexts, SectionTitlesCountLoadsOfEveryCase) {
    // Member 9 has load 1 in case 1 and load 2 in case 2, so the count is 2 whatever case is
    // current. A member without loads still shows its count as (0).
    EXPECT_EQ(loads_title(model, MemberId{9}),
              icons::with_icon(Icon::ArrowDownWideNarrow, "Member loads (2)"));
    EXPECT_EQ(loads_title(model, MemberId{8}),
              icons::with_icon(Icon::ArrowDownWideNarrow, "Member loads (0)"));
    EXPECT_EQ(properties_title(), icons::with_icon(Icon::Pencil, "Structure and properties"));
    EXPECT_EQ(results_title(), icons::with_icon(Icon::Table, "Results"));
}

}  // namespace member_window_test
}  // namespace qv::gui::panels::member_window
