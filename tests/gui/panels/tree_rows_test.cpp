/*
 * Checks the node and member rows of the model tree: their text, their order and the clipped form
 * that returns part of the list. A row's text joins a name with details, namely coordinates and
 * support for a node, or end nodes and release badges for a member. The badge wording is also
 * tested on its own, since the member rows depend on it. The last test ties the clipped calls to
 * the full lists, so the exact texts need checking just once.
 */
#include "gui/panels/tree_rows.hpp"

#include "gui/tools/end_badges.hpp"
#include "panel_fixtures.hpp"

namespace qv::gui::panels::tree {
namespace tree_rows_test {

using TreeRowsTest = test::PanelTest;
using test::check;

Support fixed_support() {
    Support s;
    s.ux = s.uy = s.rz = true;
    return s;
}

TEST_F(TreeRowsTest, NodeRowTexts) {
    Model model;
    // The label is blank, so the row falls back to "N7"; the label of node 12 is used with its
    // outer spaces removed. The nodes are added out of order to show that rows are sorted by id.
    check(model.add_node(test::node(7, -0.0002, 2.5, "  ")));
    check(model.add_node(test::node(3, 4.0, 0.0)));
    check(model.add_node(test::node(12, -1.25, -0.0004, "  Top left ")));
    Support pinned;
    pinned.ux = pinned.uy = true;
    model.set_support(NodeId{3}, pinned);
    model.set_support(NodeId{12}, fixed_support());

    struct Case {
        LengthUnit unit;
        std::vector<std::string> texts;  // ascending id: 3, 7, 12
    };
    // Rounding to three decimals comes after the unit conversion. The x of node 7, -0.0002 m,
    // shows as 0.000 m without a minus sign, yet as -0.200 mm and -0.020 cm. Node 7 has no
    // support, so its text ends at the coordinates.
    const Case cases[] = {
        {LengthUnit::M,
         {"N3  (4.000 m, 0.000 m)  pinned", "N7  (0.000 m, 2.500 m)",
          "Top left  (-1.250 m, 0.000 m)  fixed"}},
        {LengthUnit::Mm,
         {"N3  (4000.000 mm, 0.000 mm)  pinned", "N7  (-0.200 mm, 2500.000 mm)",
          "Top left  (-1250.000 mm, -0.400 mm)  fixed"}},
        {LengthUnit::Cm,
         {"N3  (400.000 cm, 0.000 cm)  pinned", "N7  (-0.020 cm, 250.000 cm)",
          "Top left  (-125.000 cm, -0.040 cm)  fixed"}},
    };
    for (const Case& c : cases) {
        const auto rows = node_rows(model, c.unit);
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].kind, RowKind::Node);
            EXPECT_EQ(rows[k].text, c.texts[k]);
        }
        EXPECT_EQ(rows[0].id, 3u);
        EXPECT_EQ(rows[2].id, 12u);
    }
}

TEST_F(TreeRowsTest, MemberRowTexts) {
    Model model;
    check(model.add_node(test::node(1, 0.0, 0.0)));
    check(model.add_node(test::node(4, 6.0, 0.0, " Ridge ")));
    Member m2 = test::member(2, 1, 4);
    m2.releases.end.moment = true;
    // A missing end node is still named by its id, "N9", so the row can be shown for an incomplete
    // member.
    Member m3 = test::member(3, 4, 9);  // end node 9 does not exist
    m3.label = "   ";
    // The member type decides here, not the releases: a truss member reads "pin–pin" although its
    // release flags are untouched.
    m3.member_type = MemberType::Truss2d;  // stored rigid, shown pinned
    Member m5 = test::member(5, 4, 1);
    m5.label = " Brace\t";
    m5.releases.start.axial = true;
    m5.releases.end.axial = true;
    m5.releases.end.moment = true;
    Member m6 = test::member(6, 1, 4);
    m6.releases.start.shear = true;
    // The flags are axial, shear and moment in that order, shown as N, V and M.
    m6.releases.end = {true, true, true};
    for (const Member& m : {m2, m3, m5, m6}) check(model.add_member(m));

    const auto rows = member_rows(model);
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> texts = {
        "M2  N1 \u2013 Ridge  rigid\u2013pin",
        "M3  Ridge \u2013 N9  pin\u2013pin",
        "Brace  Ridge \u2013 N1  N slider\u2013N+M",
        "M6  N1 \u2013 Ridge  V slider\u2013N+V+M",
    };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].kind, RowKind::Member);
        EXPECT_EQ(rows[k].text, texts[k]);
    }
}

TEST_F(TreeRowsTest, EndBadges) {
    struct Case {
        EndRelease end;
        const char* badge;
    };
    // These are the eight combinations of three flags. A single release has its own word, "pin"
    // for the moment and a slider for N or V; two or more are joined by plus signs in the order N,
    // V, M.
    const Case cases[] = {
        {{false, false, false}, "rigid"},   {{false, false, true}, "pin"}, {{true, false, false}, "N slider"},
        {{false, true, false}, "V slider"}, {{true, false, true}, "N+M"},  {{true, true, false}, "N+V"},
        {{false, true, true}, "V+M"},       {{true, true, true}, "N+V+M"},
    };
    for (const Case& c : cases) EXPECT_EQ(end_releases::end_badge(c.end), c.badge);
    EXPECT_EQ(end_releases::pair_badges({false, false, false}, {false, false, true}), "rigid\u2013pin");
}

TEST_F(TreeRowsTest, ClippedRowsEqualTheSliceOfTheFullList) {
    Model model;
    // Gives 40 nodes with ids 3, 6, ... 120, so a row's index differs from its id. The 39 members
    // join neighbouring nodes, which makes that list one row shorter.
    for (std::uint64_t id = 1; id <= 40; ++id) check(model.add_node(test::node(id * 3, id * 1.5, -0.5 * id)));
    for (std::uint64_t id = 1; id < 40; ++id) check(model.add_member(test::member(id, id * 3, id * 3 + 3)));
    model.set_support(NodeId{3}, fixed_support());
    const auto all_nodes = node_rows(model, LengthUnit::Cm);
    const auto all_members = member_rows(model);
    // The reference for clipping: a range running past the end is cut short, and one starting
    // there gives an empty list.
    auto slice = [](const std::vector<TreeRow>& all, std::size_t first, std::size_t count) {
        std::vector<TreeRow> out;
        for (std::size_t k = first; k < all.size() && k < first + count; ++k) out.push_back(all[k]);
        return out;
    };
    struct Range {
        std::size_t first, count;
    };
    // The ranges sit around both list ends. {38, 5} leaves two nodes but one member, {39, 1} is
    // the last node and already past the last member, and {40, 3} is past both. {5, 0} asks for no
    // rows inside the list.
    for (const Range r : {Range{0, 5}, Range{0, 100}, Range{17, 9}, Range{38, 5}, Range{39, 1}, Range{40, 3},
                          Range{1000, 2}, Range{5, 0}}) {
        EXPECT_EQ(node_rows(model, LengthUnit::Cm, r.first, r.count), slice(all_nodes, r.first, r.count))
            << r.first << "+" << r.count;
        EXPECT_EQ(member_rows(model, r.first, r.count), slice(all_members, r.first, r.count))
            << r.first << "+" << r.count;
    }
}

}  // namespace tree_rows_test
}  // namespace qv::gui::panels::tree
