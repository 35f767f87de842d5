/*
 * Tests the truss generator in two stages. truss_geometry turns the parameters into indexed nodes,
 * members and supports, or an error text, without needing a model; generate_truss then puts such a
 * truss into a Model, selects it and reports the counts in Messages. The geometry tests fix the
 * index order, and the generation tests build on it: in an empty model, index i becomes id i + 1.
 * The last two tests cover a second run over the same place and a failure halfway through.
 */
#include "gui/tools/truss_gen.hpp"

#include "gui/state/messages.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::tools::truss_gen {
namespace truss_gen_test {

// Span, height and origin keep their defaults, and the coordinates expected below depend on them.
TrussParams params(TrussStyle style, std::uint64_t panels) {
    TrussParams p;
    p.style = style;
    p.panels = panels;
    return p;
}

TEST(TrussGeometry, CountsPerStyleAndPanelCount) {
    struct Case {
        TrussStyle style;
        std::uint64_t panels;
        std::size_t nodes, members;
    };
    // With n panels a parallel truss has n + 1 nodes in each chord, 2n chord members, n + 1
    // verticals and n diagonals: 6 panels give 14 nodes and 12 + 7 + 6 = 25 members. Warren has
    // only n top nodes, so 13 nodes and 6 + 5 + 12 = 23 members. Pitched and bowstring trusses
    // have no top nodes at the ends. 99 panels are cut to 40, giving 82 nodes, and a pitched 39 is
    // raised to 40, giving 41 + 39 = 80.
    const Case cases[] = {
        {TrussStyle::Pratt, 6, 14, 25},           {TrussStyle::Howe, 6, 14, 25},
        {TrussStyle::WarrenVerticals, 6, 14, 25}, {TrussStyle::Warren, 6, 13, 23},
        {TrussStyle::Pratt, 5, 12, 21},           {TrussStyle::Pratt, 0, 6, 9},           // clamped to 2
        {TrussStyle::Pratt, 99, 82, 161},         {TrussStyle::PitchedPratt, 5, 12, 21},  // raised to 6
        {TrussStyle::PitchedHowe, 39, 80, 157},   {TrussStyle::Bowstring, 2, 4, 5},       // king post
    };
    for (const Case& c : cases) {
        // A panel count out of range is adjusted, not refused, so every case must yield a
        // geometry.
        const auto g = truss_geometry(params(c.style, c.panels));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->nodes.size(), c.nodes) << style_label(c.style) << c.panels;
        EXPECT_EQ(g->members.size(), c.members) << style_label(c.style) << c.panels;
    }
}

TEST(TrussGeometry, PlacesAndOrders) {
    const auto warren = truss_geometry(params(TrussStyle::Warren, 6));
    // The seven bottom nodes come first, so top nodes start at index 7. Panels are 2 wide and each
    // top node sits over the middle of one: x = 1, 3, up to 11.
    for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(warren->nodes[7 + j].x, 1.0 + 2.0 * j);

    const auto bow = truss_geometry(params(TrussStyle::Bowstring, 6));
    // The top chord is a parabola of rise 2: at the fraction t of the span the height is 4 · 2 ·
    // t(1 − t), so t = 1/6 gives 10/9 and t = 1/2 gives 2.
    const double heights[] = {10.0 / 9, 16.0 / 9, 2.0, 16.0 / 9, 10.0 / 9};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(bow->nodes[7 + i].y, heights[i], 1e-12);

    // Pratt with 5 panels: the middle panel (i = 2) takes the rising form B(2)–T(3).
    const auto pratt = truss_geometry(params(TrussStyle::Pratt, 5));
    // Members are ordered as 2 · 5 chord members, 6 verticals, then the diagonals by panel, so
    // index 18 is the diagonal of panel 2. Bottom nodes are 0 to 5, and T(i) is 6 + i.
    EXPECT_EQ(pratt->members[2 * 5 + 6 + 2], (TrussMember{2, 6 + 3, false}));
    EXPECT_EQ(pratt->members[2 * 5 + 6 + 0], (TrussMember{6 + 0, 1, false}));  // falls towards mid-span
    // Chord members alternate, bottom then top for each panel. The flag is true for chord members
    // and false for the diagonals above.
    EXPECT_EQ(pratt->members[0], (TrussMember{0, 1, true}));
    EXPECT_EQ(pratt->members[1], (TrussMember{6, 7, true}));

    const auto supports = truss_geometry(params(TrussStyle::Pratt, 6))->supports;
    ASSERT_EQ(supports.size(), 2u);
    // Supports name nodes by index: 0 and 6 are the two ends of the bottom chord, which become ids
    // 1 and 7 in an empty model.
    EXPECT_EQ(supports[0], (TrussSupport{0, Support{true, true, false}}));
    EXPECT_EQ(supports[1], (TrussSupport{6, Support{false, true, false}}));
}

TEST(TrussGeometry, ParameterChecksInOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double span, height, x;
        std::string error;
    };
    // 1e-4 is above zero and still refused, so the smallest accepted span is larger than that. The
    // second case has a bad span and a bad origin and reports the span, which proves the order of
    // the checks; it also shows that NaN counts as not positive.
    const Case cases[] = {
        {1e-4, 2.0, 0.0, "Span must be positive."},
        {nan, 2.0, nan, "Span must be positive."},
        {12.0, -1.0, 0.0, "Height must be positive."},
        {12.0, 2.0, std::numeric_limits<double>::infinity(), "Origin must be finite."},
    };
    for (const Case& c : cases) {
        TrussParams p;
        p.span = c.span;
        p.height = c.height;
        p.origin_x = c.x;
        EXPECT_EQ(truss_geometry(p).error(), c.error);
    }
}

TEST(TrussReleases, ByConnectionMode) {
    EndReleases pinned;
    pinned.start.moment = pinned.end.moment = true;
    EXPECT_EQ(member_releases(TrussConnections::PinJointed, true), pinned);
    // The flag tells chord members from the others. With continuous chords it decides the result:
    // a chord member gets no releases, while any other is released for moment at both ends.
    EXPECT_EQ(member_releases(TrussConnections::ContinuousChords, true), EndReleases{});
    EXPECT_EQ(member_releases(TrussConnections::ContinuousChords, false), pinned);
    EXPECT_EQ(member_releases(TrussConnections::RigidFrame, false), EndReleases{});
}

TEST(GenerateTruss, InsertsInGeometryOrderAndTwiceAddsNothing) {
    Model model;
    ToolState tools;
    Selection selection;
    Messages messages;
    const TrussParams p;  // the window's defaults
    const auto counts = generate_truss(p, model, tools, selection, messages);
    ASSERT_TRUE(counts);
    EXPECT_EQ(*counts, (TrussCounts{14, 25}));
    EXPECT_EQ(messages.entries().back().text,
              "Generated Pratt (parallel chords) truss: 14 nodes, 25 members.");
    // Ids follow the geometry: node 8 is T(0), member 2 the first top chord.
    EXPECT_EQ(model.nodes().at(NodeId{8}).y, 2.0);
    EXPECT_EQ(model.members().at(MemberId{2}).start_node, NodeId{8});
    // The default connection mode pins every member, the chords included.
    for (const auto& [id, member] : model.members()) EXPECT_TRUE(member.releases.is_pinned_pinned());
    EXPECT_EQ(model.support_at(NodeId{1}), (Support{true, true, false}));
    EXPECT_EQ(model.support_at(NodeId{7}), (Support{false, true, false}));
    // The selection holds everything just generated: 14 nodes + 25 members = 39.
    EXPECT_EQ(selection.items.size(), 39u);

    // Gives the right end a different support, so that the second run has something to replace.
    model.set_support(NodeId{7}, Support{true, true, true});
    const Model before_members = model;
    const auto again = generate_truss(p, model, tools, selection, messages);
    EXPECT_EQ(*again, (TrussCounts{0, 0}));
    // Only the members are compared, because the second run does change the support at node 7.
    EXPECT_EQ(model.members(), before_members.members());
    EXPECT_EQ(model.support_at(NodeId{7}), (Support{false, true, false}));  // replaced
    EXPECT_EQ(selection.items.size(), 14u);                                 // the reused nodes, no members
    EXPECT_EQ(messages.entries().back().text, "Generated Pratt (parallel chords) truss: 0 nodes, 0 members.");
}

TEST(GenerateTruss, ARefusalKeepsThePartialResult) {
    Model model;
    ToolState tools;
    Selection selection;
    Messages messages;
    TrussParams p;
    // Origin and span are each finite and so pass the parameter checks; their sum exceeds the
    // largest double, and the failure comes only when nodes are inserted.
    p.origin_x = 1.7e308;  // the right end overflows to infinity
    p.span = 1.7e308;
    const auto counts = generate_truss(p, model, tools, selection, messages);
    ASSERT_FALSE(counts);
    EXPECT_EQ(counts.error(), "the position is not a finite number");
    // Nodes inserted before the refusal stay, with no rollback, and members are added only after
    // the nodes. A caller must not take an error to mean that the model is unchanged.
    EXPECT_FALSE(model.nodes().empty());
    EXPECT_TRUE(model.members().empty());
}

}  // namespace truss_gen_test
}  // namespace qv::gui::tools::truss_gen
