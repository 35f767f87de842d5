/*
 * Pins down the commands through which the GUI tools edit a Model: finding or creating nodes,
 * adding members, supports and loads, deleting a selection, and wording the messages shown
 * afterwards. Each test builds a small Model with ModelBuilder, runs a command on it and compares
 * the returned value or refusal, then looks at the model for side effects. An edit that is refused
 * or changes nothing has to leave the model alone, which is checked through its revision or
 * against a copy taken beforehand. Tables that run an editing command build a new model for each
 * row, so rows do not depend on one another.
 */
#include "gui/tools/edit_commands.hpp"

#include "core/numbers.hpp"
#include "gui/state/messages.hpp"
#include "support/model_builder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::tools {
namespace edit_commands_test {

using qv::testing::ModelBuilder;
using Kind = EditRefusal::Kind;

// A bare point, which may or may not coincide with an existing node. Together with node() it lets
// one table mix both ways of giving a member end.
MemberStart at(double x, double y) { return qv::Vec2{x, y}; }
MemberStart node(std::uint64_t id) { return NodeId{id}; }

// No profile and default releases; tests overwrite what they need. Timoshenko matters, because the
// axial bar test expects the command to replace it with Euler–Bernoulli.
NewMemberTemplate steel_template() {
    return {std::nullopt, MaterialId{1}, SectionId{1}, {}, BeamTheory::Timoshenko};
}

// The rows bracket the tolerance: a point 5e-10 m from node 3 reuses it, one 2e-9 m away gets a
// new node.
TEST(FindOrCreateNode, ReusesTheLowestIdWithinTheToleranceElseAddsOne) {
    struct Case {
        double x, y;
        std::optional<FoundNode> found;  // none: refused as not finite
    };
    const Case cases[] = {
        {3.0 + 5e-10, 0.0, FoundNode{NodeId{3}, false}},  // 5e-10 m away
        {5.0, 0.0, FoundNode{NodeId{2}, false}},          // nodes 2 and 4 both there: lower id
        {3.0 + 2e-9, 0.0, FoundNode{NodeId{5}, true}},    // outside the tolerance
        {kNaN, 0.0, std::nullopt},
        {0.0, kInf, std::nullopt},
    };
    for (const Case& c : cases) {
        // Nodes 2 and 4 are 5e-10 m apart, so a search at (5, 0) has two candidates and must
        // settle on the lower id. The highest id in use is 4, which is why a created node is
        // expected to be 5.
        Model model = ModelBuilder().node(2, 5, 0).node(3, 3, 0).node(4, 5, 5e-10).model;
        const std::uint64_t revision = model.revision();
        const auto found = find_or_create_node(model, c.x, c.y);
        if (!c.found) {
            ASSERT_FALSE(found) << c.x;
            EXPECT_EQ(found.error(), EditRefusal::position_non_finite());
            EXPECT_EQ(model.revision(), revision);
            continue;
        }
        ASSERT_TRUE(found) << c.x;
        EXPECT_EQ(*found, *c.found) << c.x;
        // Only a creation counts as an edit: the revision rises by exactly one, and reusing a node
        // leaves it as it was.
        EXPECT_EQ(model.revision(), revision + (c.found->created ? 1 : 0));
        if (c.found->created) {
            const Node& n = model.nodes().at(found->id);
            // The coordinate is stored exactly as given, 3.0 + 2e-9, and is not snapped to the
            // nearby node 3.
            EXPECT_EQ(n.x, c.x);
            EXPECT_FALSE(n.label);
            EXPECT_TRUE(n.metadata.empty());
        }
    }
}

// The order is visible where a row breaks two rules. Nodes 3 (NaN) and 9 (missing) are given in
// both orders, and the refusal always belongs to the start. From node 1 to itself the answer is
// zero length, without a duplicate being reported.
TEST(CheckNewMember, RefusalsInTheirOrder) {
    // Nodes 1 (0,0), 2 (4,0), 3 (NaN x); member 4 runs from node 2 to node 1.
    const Model model = ModelBuilder().node(1, 0, 0).node(2, 4, 0).node(3, kNaN, 0).member(4, 2, 1).model;
    struct Case {
        MemberStart start, end;
        std::optional<EditRefusal> refusal;
    };
    // The shortest allowed member is longer than the node tolerance: points 5e-7 m apart are too
    // far apart to share a node, yet still count as zero length. In the overflow row both points
    // are finite, but their difference of 2e308 exceeds the largest double, so the length becomes
    // infinite.
    const Case cases[] = {
        {node(1), node(2), EditRefusal::duplicate(MemberId{4})},   // the other direction
        {node(1), at(4, 0), EditRefusal::duplicate(MemberId{4})},  // a point on node 2
        {node(1), node(1), EditRefusal::zero_length()},            // same node: not a duplicate
        {at(0, 0), at(5e-7, 0), EditRefusal::zero_length()},
        {node(3), node(9), EditRefusal::position_non_finite()},  // the start is tested first
        {node(9), node(3), EditRefusal::rejected(ModelError::not_found(EntityRef::of(NodeId{9})))},
        {at(-1e308, 0), at(1e308, 0), EditRefusal::position_non_finite()},  // the distance overflows
        {at(7, 7), node(1), std::nullopt},  // no node at the point: no duplicate possible
        {node(1), at(0, 3), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto checked = check_new_member(model, c.start, c.end);
        if (c.refusal) {
            ASSERT_FALSE(checked);
            EXPECT_EQ(checked.error(), *c.refusal);
        } else {
            EXPECT_TRUE(checked);
        }
    }
}

// Mixes an existing start node with a bare end point, so one call has to create node 2 and then
// member 1 that refers to it.
TEST(AddMemberBetween, CreatesPointEndsAndTakesTheTemplate) {
    Model model = ModelBuilder().node(1, 0, 0).model;
    NewMemberTemplate templ = steel_template();
    templ.profile = MemberProfileId{7};
    templ.releases.end.moment = true;
    const auto id = add_member_between(model, node(1), at(3, 4), templ);
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, MemberId{1});
    const Member& m = model.members().at(*id);
    EXPECT_EQ(m.start_node, NodeId{1});
    EXPECT_EQ(m.end_node, NodeId{2});
    EXPECT_EQ(model.nodes().at(NodeId{2}).x, 3.0);
    // The test adds no profile 7, so this shows the template's id being carried over to the member
    // as it is.
    EXPECT_EQ(m.profile_id, MemberProfileId{7});
    EXPECT_EQ(m.releases, templ.releases);
    EXPECT_EQ(m.theory, BeamTheory::Timoshenko);
    EXPECT_EQ(m.member_type, MemberType::Frame2d);
    EXPECT_EQ(m.bow_imperfection, 0.0);

    // A refusal after the check leaves nothing; the check's refusal comes back as it is.
    const Model before = model;
    // The point (3, 4) is now node 2, so this asks for member 1 again in the opposite direction.
    EXPECT_EQ(add_member_between(model, at(3, 4), node(1), templ).error(),
              EditRefusal::duplicate(MemberId{1}));
    EXPECT_EQ(model, before);
}

TEST(AddMemberBetween, AnAxialBarGetsEulerBernoulli) {
    // A pinned-pinned member of a section without bending inertia carries only axial force.
    Model model =
        ModelBuilder().material(qv::testing::steel(1)).section(qv::testing::generic(1, 0.01, 0.0)).model;
    NewMemberTemplate templ = steel_template();
    // Both end moments have to be released for the member to be pinned-pinned; together with the
    // zero inertia of section 1 that makes it an axial bar.
    templ.releases.start.moment = templ.releases.end.moment = true;
    const auto id = add_member_between(model, at(0, 0), at(1, 0), templ);
    ASSERT_TRUE(id);
    EXPECT_EQ(model.members().at(*id).theory, BeamTheory::EulerBernoulli);
}

// The return value counts the nodes whose support really changed, not the nodes passed in.
// Prescribed displacements have to follow the support, since a settlement only makes sense in a
// restrained direction.
TEST(ApplySupportToNodes, CountsChangesAndFollowsSettlements) {
    Support fixed{true, true, true};
    Support roller_ux{true, false, false};
    // Builds a new model for each block. Both load cases move node 1, but case 1 only in uy, while
    // case 2 has all three components. A change of support can therefore empty one entry and
    // merely trim the other.
    const auto make = [&] {
        Model model = ModelBuilder().node(1, 0, 0).node(2, 1, 0).node(3, 2, 0).fixed(1).model;
        LoadCase c;
        c.id = LoadCaseId{1};
        c.name = "Dead";
        c.support_displacements[NodeId{1}] = {0.0, -0.01, 0.0};
        EXPECT_TRUE(model.add_load_case(c));
        LoadCase d = c;
        d.id = LoadCaseId{2};
        d.support_displacements[NodeId{1}] = {0.002, -0.01, 0.001};
        EXPECT_TRUE(model.add_load_case(d));
        return model;
    };
    {
        // Fixed → roller restraining ux: case 1 loses its entry, case 2 keeps only ux.
        Model model = make();
        const NodeId nodes[] = {NodeId{1}};
        EXPECT_EQ(apply_support_to_nodes(model, nodes, roller_ux), 1u);
        EXPECT_EQ(model.support_at(NodeId{1}), roller_ux);
        EXPECT_FALSE(model.load_cases().at(LoadCaseId{1}).support_displacements.contains(NodeId{1}));
        // Only ux is still restrained, so {0.002, -0.01, 0.001} becomes {0.002, 0, 0}. The same
        // trimming turns case 1 into all zeros, and such an entry is dropped instead of being
        // kept.
        EXPECT_EQ(model.load_cases().at(LoadCaseId{2}).support_displacements.at(NodeId{1}),
                  (SupportDisplacement{0.002, 0.0, 0.0}));
    }
    {
        // Remove on three nodes of which one has a support; a missing node is skipped.
        Model model = make();
        const NodeId nodes[] = {NodeId{1}, NodeId{2}, NodeId{3}, NodeId{9}};
        EXPECT_EQ(apply_support_to_nodes(model, nodes, std::nullopt), 1u);
        EXPECT_TRUE(model.supports().empty());
        // Without a support no component is restrained, so even the full entry of case 2
        // disappears.
        EXPECT_TRUE(model.load_cases().at(LoadCaseId{2}).support_displacements.empty());
    }
    {
        // The same support again and a missing node change nothing, revision included.
        Model model = make();
        const std::uint64_t revision = model.revision();
        const NodeId nodes[] = {NodeId{1}, NodeId{9}};
        // The support passed equals the one the builder's fixed(1) gave the node, so it is
        // recognised as no change.
        EXPECT_EQ(apply_support_to_nodes(model, nodes, fixed), 0u);
        EXPECT_EQ(model.revision(), revision);
    }
}

TEST(DeleteSelection, RemovesWhatHangsOnTheNodesInReferenceOrder) {
    // Node 2 carries member 1 (one member load), a support, two nodal loads and a settlement.
    Model model = ModelBuilder()
                      .node(1, 0, 0)
                      .node(2, 4, 0)
                      .node(3, 8, 0)
                      .member(1, 1, 2)
                      .member(2, 1, 3)
                      .fixed(2)
                      .load_case(1,
                                 [](LoadCase& c) {
                                     c.support_displacements[NodeId{2}] = {0, -0.01, 0};
                                 })
                      .nodal_load(1, 1, 2)
                      .nodal_load(2, 1, 2)
                      .member_load(1, 1, 1, member_load::Uniform{0, -1})
                      .model;
    Selection selection;
    selection.insert(SelectionItem::node(NodeId{2}));
    selection.insert(SelectionItem::member(MemberId{1}));  // also attached to node 2: deleted once
    // The counts are nodes, members, supports, nodal loads and member loads, in that order. Member
    // 1 is reached both through the selection and through node 2, but counts once. Member 2 runs
    // from node 1 to node 3 and survives.
    EXPECT_EQ(delete_selection(model, selection), (DeleteCounts{1, 1, 1, 2, 1}));
    EXPECT_EQ(model.nodes().size(), 2u);
    EXPECT_EQ(model.members().size(), 1u);
    // The settlement goes with its node although DeleteCounts has no field for it.
    EXPECT_TRUE(model.load_cases().at(LoadCaseId{1}).support_displacements.empty());
    // A count of one takes the singular; other counts, zero included, take the plural.
    EXPECT_EQ(deleted_message(DeleteCounts{1, 1, 1, 2, 1}),
              "Deleted 1 node, 1 member, 1 support, 2 nodal loads, 1 member load.");
}

// Deletion spreads from a node to its members but not back: node 2 loses both members here and
// still stays.
TEST(DeleteSelection, MembersKeepTheirNodes) {
    Model model =
        ModelBuilder().node(1, 0, 0).node(2, 4, 0).node(3, 8, 0).member(1, 1, 2).member(2, 2, 3).model;
    Selection selection;
    selection.insert(SelectionItem::member(MemberId{1}));
    selection.insert(SelectionItem::member(MemberId{2}));
    EXPECT_EQ(delete_selection(model, selection), (DeleteCounts{0, 2, 0, 0, 0}));
    EXPECT_EQ(model.nodes().size(), 3u);
}

TEST(DeleteAction, LogsCountsOnlyWithNodesOrMembersSelected) {
    Model model = ModelBuilder().node(1, 0, 0).node(2, 4, 0).member(1, 1, 2).model;
    ToolState tools;
    // The member tool is halfway through a member that starts at node 1, the node deleted below.
    tools.tool = Tool::member_from(NodeId{1});
    Messages messages;
    Selection selection;
    selection.focused_member_load = MemberLoadId{1};  // a focus alone does not count
    // With no items selected the call must not log a message full of zeros.
    selection::delete_selected(selection, model, tools, messages);
    EXPECT_EQ(messages.size(), 0u);

    selection.insert(SelectionItem::node(NodeId{1}));
    selection.insert(SelectionItem::node(NodeId{7}));  // missing: skipped silently
    // Member 1 is not selected but hangs on node 1, so it is deleted and counted too.
    selection::delete_selected(selection, model, tools, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].text,
              "Deleted 1 node, 1 member, 0 supports, 0 nodal loads, 0 member loads.");
    EXPECT_EQ(messages.entries()[0].severity, Severity::Info);
    EXPECT_TRUE(selection.items.empty());
    EXPECT_FALSE(selection.focused_member_load);
    // A remembered start node that no longer exists would make the next click refer to a missing
    // node, so the tool falls back to its state before the first click.
    EXPECT_EQ(tools.tool, Tool::of(ToolKind::Member));  // the start node is gone
}

// The largest 64-bit count, 18446744073709551615, is shown as 2^63 - 1; a plain conversion to a
// signed number would give -1.
TEST(DeletedMessage, CountsAboveTheSignedRangeSaturate) {
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(deleted_message(DeleteCounts{huge, 0, 0, 0, 0}),
              "Deleted 9223372036854775807 nodes, 0 members, 0 supports, 0 nodal loads, 0 member loads.");
}

TEST(AddNodalLoad, ChecksInOrder) {
    struct Case {
        double fx, fy, mz;
        std::uint64_t node, load_case;
        std::optional<LoadRefusal> refusal;
    };
    // Negative zero counts as zero. The rows with node 9 and load case 9 both missing show the
    // order: finite values first, then the node, then the load case.
    const Case cases[] = {
        {0.0, -0.0, 0.0, 1, 1, LoadRefusal::all_zero()},
        {kNaN, 0.0, 0.0, 1, 1, LoadRefusal::value_non_finite()},  // the finite test comes first
        {1.0, 0.0, kInf, 9, 9, LoadRefusal::value_non_finite()},
        {1.0, 0.0, 0.0, 9, 9, LoadRefusal::rejected(ModelError::not_found(EntityRef::of(NodeId{9})))},
        {1.0, 0.0, 0.0, 1, 9, LoadRefusal::rejected(ModelError::not_found(EntityRef::of(LoadCaseId{9})))},
        {0.0, 0.0, 5.0, 1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        Model model = ModelBuilder().node(1, 0, 0).load_case(1).nodal_load(4, 1, 1).model;
        const Model before = model;
        const auto added = add_nodal_load(model, LoadCaseId{c.load_case}, NodeId{c.node}, c.fx, c.fy, c.mz);
        if (c.refusal) {
            ASSERT_FALSE(added);
            EXPECT_EQ(added.error(), *c.refusal);
            EXPECT_EQ(model, before);
        } else {
            ASSERT_TRUE(added);
            // The model already holds nodal load 4, so the new one gets the next id, 5.
            EXPECT_EQ(*added, NodalLoadId{5});
            // The only accepted row is the pure moment, so a fixed 5.0 can be compared here.
            EXPECT_EQ(model.nodal_loads().at(*added).mz, 5.0);
        }
    }
}

TEST(AddMemberLoad, ChecksAndFitOnTheMember) {
    namespace ml = member_load;
    using R = LoadRefusal;
    // Positions may pass the end of the 5 m member by a small tolerance: 5e-10 m beyond is
    // accepted, 2e-9 m is not, and a start at -1e-9 m still passes. A partial load from 2.0 to 2.0
    // has no length and is refused as outside the member.
    struct Case {
        MemberLoadKind kind;
        std::uint64_t member;
        std::optional<LoadRefusal> refusal;
    };
    // Member 1 is 5 m long; member 2 has a node missing.
    const Case cases[] = {
        {ml::Thermal{0.0, 0.0}, 1, R::all_zero()},
        {ml::ConcentratedMoment{2.0, 0.0}, 1, R::all_zero()},                 // positions are not compared
        {ml::PartialUniform{kNaN, 1.0, 0.0, 0.0}, 1, R::value_non_finite()},  // finite before zero
        {ml::PartialUniform{2.0, 2.0, 0.0, -1.0}, 1, R::outside_member()},
        {ml::ConcentratedForce{5.0 + 5e-10, 0.0, -1.0}, 1, std::nullopt},
        {ml::ConcentratedForce{5.0 + 2e-9, 0.0, -1.0}, 1, R::outside_member()},
        {ml::LinearlyVarying{-1e-9, 5.0, 0, 0, 0, -1}, 1, std::nullopt},
        {ml::Uniform{0.0, -1.0}, 2, R::rejected(ModelError::not_found(EntityRef::of(NodeId{9})))},
        {ml::Uniform{0.0, -1.0}, 3, R::rejected(ModelError::not_found(EntityRef::of(MemberId{3})))},
    };
    for (const Case& c : cases) {
        // Member 2 ends at node 9, which is never added. The refusal for it names that node and
        // not the member, while member 3 does not exist and is named itself.
        Model model =
            ModelBuilder().node(1, 0, 0).node(2, 5, 0).member(1, 1, 2).member(2, 1, 9).load_case(1).model;
        const Model before = model;
        const auto added =
            add_member_load(model, LoadCaseId{1}, MemberId{c.member}, LoadCoordinateSystem::Local, c.kind);
        if (c.refusal) {
            // The variant index tells which kind of load failed; several rows share a kind.
            ASSERT_FALSE(added) << c.kind.index();
            EXPECT_EQ(added.error(), *c.refusal) << c.kind.index();
            EXPECT_EQ(model, before);
        } else {
            ASSERT_TRUE(added) << c.kind.index();
            EXPECT_EQ(model.member_loads().at(*added).kind, c.kind);
        }
    }
    // The load case is looked up after the member.
    Model model = ModelBuilder().node(1, 0, 0).node(2, 5, 0).member(1, 1, 2).model;
    // The member and the load values are valid here, so the missing load case 3 is the only ground
    // for refusal.
    EXPECT_EQ(
        add_member_load(model, LoadCaseId{3}, MemberId{1}, LoadCoordinateSystem::Global, ml::Uniform{0, 1})
            .error(),
        R::rejected(ModelError::not_found(EntityRef::of(LoadCaseId{3}))));
}

// The refusal texts are fragments without a capital or full stop, and the message functions wrap
// them into sentences.
TEST(RefusalTexts, ToolTextsOrTheCoresEnglish) {
    EXPECT_EQ(edit_refusal_text(EditRefusal::position_non_finite()), "the position is not a finite number");
    EXPECT_EQ(member_not_added_message(EditRefusal::duplicate(MemberId{12345})),
              "Member not added: member 12345 already connects these two nodes.");
    EXPECT_EQ(
        node_not_added_message(EditRefusal::rejected(ModelError::already_exists(EntityRef::of(NodeId{4})))),
        "Node not added: node 4 already exists.");
    EXPECT_EQ(load_not_added_message(LoadRefusal::outside_member()),
              "Load not added: a position lies outside the member, or the loaded length is empty.");
    EXPECT_EQ(load_refusal_text(LoadRefusal::rejected(ModelError::not_found(EntityRef::of(LoadCaseId{2})))),
              "load case 2 does not exist");
    // Coordinates come in metres and are converted before rounding to three decimals, so -0.0001 m
    // is still visible as -0.010 cm.
    EXPECT_EQ(node_added_message(NodeId{3}, 1.5, -0.0001, LengthUnit::Cm),
              "Added node 3 at (150.000, -0.010) cm.");
    // In metres the same value rounds to zero, and the minus sign must go with it instead of
    // showing -0.000.
    EXPECT_EQ(node_added_message(NodeId{1}, -0.0001, 2.0, LengthUnit::M),
              "Added node 1 at (0.000, 2.000) m.");
    EXPECT_EQ(node_exists_message(NodeId{3}), "Node 3 already exists there.");
}

}  // namespace edit_commands_test
}  // namespace qv::gui::tools
