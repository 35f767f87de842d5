/*
 * Checks how split_member divides a straight member into equal parts inside a Model. Each test
 * builds a small model through the SplitModel helpers, splits a member, and then compares the new
 * nodes, the members, the redistributed loads and the model's revision count. The first part keeps
 * the id of the member, and later parts and nodes get fresh ids. A refused split must leave the
 * model as it was, so those tests compare it with a copy or with its revision.
 */
#include "core/model/split.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <cmath>
#include <limits>

namespace qv {
namespace split_test {

using namespace member_load;

// Wraps a Model with short builders. Members refer to material 4, section 5 and profile 6 and
// loads to load case 3, none of which are added; adding succeeds regardless, so these ids serve
// only to show that they are carried over.
struct SplitModel {
    void add_node(std::uint64_t id, double x, double y) {
        Node n = qv::testing::node(id, x, y);
        // In a helper, ASSERT_TRUE leaves only the helper and not the calling test.
        ASSERT_TRUE(model.add_node(n));
    }
    void add_member(std::uint64_t id, std::uint64_t start, std::uint64_t end) {
        Member m;
        m.id = MemberId{id};
        m.start_node = NodeId{start};
        m.end_node = NodeId{end};
        m.material_id = MaterialId{4};
        m.section_id = SectionId{5};
        m.profile_id = MemberProfileId{6};
        m.theory = BeamTheory::Timoshenko;
        m.label = "girder";
        ASSERT_TRUE(model.add_member(m));
    }
    MemberLoadId add_load(std::uint64_t member, MemberLoadKind kind,
                          LoadCoordinateSystem cs = LoadCoordinateSystem::Global) {
        MemberLoad l;
        // Ids come from the model itself, so in a fresh model the loads count up from 1, which
        // lets tests name the ids a split will hand out.
        l.id = model.next_member_load_id();
        l.load_case_id = LoadCaseId{3};
        l.member_id = MemberId{member};
        l.coordinate_system = cs;
        l.kind = kind;
        // EXPECT and not ASSERT, because ASSERT returns without a value and works only in void
        // functions.
        EXPECT_TRUE(model.add_member_load(l));
        return l.id;
    }
    // The first dereference opens the lookup result, the second reaches the entity. Neither is
    // checked, so the id must exist.
    const Member& member(std::uint64_t id) const { return **model.member_by_id(MemberId{id}); }
    const MemberLoad& load(MemberLoadId id) const { return **model.member_load_by_id(id); }

    Model model;
};

class Split : public ::testing::Test, public SplitModel {};

TEST_F(Split, PartsGetNewIdsAndKeepTheMembersProperties) {
    add_node(1, 0, 0);
    add_node(2, 6, 3);
    add_node(9, -5, -5);
    // Member 7 runs from node 1 to 2 and is the one split; member 12 runs from node 9 to 1 and
    // must stay as it is.
    for (std::uint64_t id : {7, 12}) add_member(id, id == 7 ? 1 : 9, id == 7 ? 2 : 1);
    Member m = member(7);
    m.releases.start.moment = true;
    m.releases.end = {true, true, true};
    m.bow_imperfection = 0.02;
    ASSERT_TRUE(model.replace_member(m));
    // Taken after replace_member, so that only the changes made by the split are counted.
    const std::uint64_t before = model.revision();

    const auto split = split_member(model, MemberId{7}, 3);
    ASSERT_TRUE(split) << to_string(split.error());
    // New ids continue after the highest in use, 9 for nodes and 12 for members, and do not fill
    // the gaps below.
    EXPECT_EQ(split->new_nodes, (std::vector<NodeId>{NodeId{10}, NodeId{11}}));
    EXPECT_EQ(split->members, (std::vector<MemberId>{MemberId{7}, MemberId{13}, MemberId{14}}));
    const Node& n10 = **model.node_by_id(NodeId{10});
    const Node& n11 = **model.node_by_id(NodeId{11});
    // The thirds of the way from (0, 0) to (6, 3) are (2, 1) and (4, 2).
    EXPECT_EQ(n10.x, 2.0);
    EXPECT_EQ(n10.y, 1.0);
    EXPECT_EQ(n11.x, 4.0);
    EXPECT_EQ(n11.y, 2.0);
    EXPECT_FALSE(n10.label);
    EXPECT_TRUE(n10.metadata.empty());

    // The releases stay at the two outer ends of the original member. The ends at the new nodes
    // get none, as a hinge there would change the structure.
    const struct {
        std::uint64_t id, start, end;
        EndReleases releases;
    } parts[] = {
        {7, 1, 10, {{false, false, true}, {}}},
        {13, 10, 11, {}},
        {14, 11, 2, {{}, {true, true, true}}},
    };
    for (const auto& p : parts) {
        const Member& part = member(p.id);
        EXPECT_EQ(part.start_node, NodeId{p.start}) << p.id;
        EXPECT_EQ(part.end_node, NodeId{p.end}) << p.id;
        EXPECT_EQ(part.releases, p.releases) << p.id;
        // The bow of 0.02 belonged to the undivided member and is not handed on to any part.
        EXPECT_EQ(part.bow_imperfection, 0.0) << p.id;
        EXPECT_EQ(part.material_id, MaterialId{4});
        EXPECT_EQ(part.section_id, SectionId{5});
        EXPECT_EQ(part.profile_id, MemberProfileId{6});
        EXPECT_EQ(part.theory, BeamTheory::Timoshenko);
        EXPECT_EQ(part.member_type, MemberType::Frame2d);
        EXPECT_EQ(part.label, std::optional<std::string>("girder"));
    }
    // Two nodes, one replaced and two added members; no loads.
    EXPECT_EQ(model.revision(), before + 5);
    // Shares node 1 with the split member, yet keeps its own ends.
    EXPECT_EQ(member(12).start_node, NodeId{9});
}

TEST_F(Split, LoadsMoveOntoTheParts) {
    add_node(1, 0, 0);
    add_node(2, 4, 0);
    add_member(1, 1, 2);
    add_node(3, 0, 5);
    add_member(2, 1, 3);
    // The member is 4 long and cut into 4, so each part covers a length of 1. The loads below get
    // ids 1 to 4 in this order.
    const auto uniform = add_load(1, Uniform{0, -2}, LoadCoordinateSystem::Local);
    const auto force = add_load(1, ConcentratedForce{2, 0, -10});
    // Spans 0.5 to 1.5 and so crosses the cut at 1: part 0 keeps 0.5 to 1 under the old id, and
    // part 1 gets 0 to 0.5 in its own coordinates under a new one.
    const auto partial = add_load(1, PartialUniform{0.5, 1.5, 1, 2});
    const auto elsewhere = add_load(2, Uniform{1, 1});
    const std::uint64_t before = model.revision();

    const auto split = split_member(model, MemberId{1}, 4);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->members, (std::vector<MemberId>{MemberId{1}, MemberId{3}, MemberId{4}, MemberId{5}}));
    // The uniform load keeps its id on part 0 and gets new ids on parts 1 to 3, after the
    // loads that already exist.
    EXPECT_EQ(load(uniform).member_id, MemberId{1});
    EXPECT_EQ(load(uniform).kind, MemberLoadKind(Uniform{0, -2}));
    // Ids follow the order of the original loads: the uniform load takes 5 to 7 for its three
    // further parts before the partial load takes 8.
    const struct {
        std::uint64_t load;
        std::uint64_t member;
        MemberLoadKind kind;
    } added[] = {
        {5, 3, Uniform{0, -2}},
        {6, 4, Uniform{0, -2}},
        {7, 5, Uniform{0, -2}},
        {8, 3, PartialUniform{0, 0.5, 1, 2}},
    };
    for (const auto& a : added) {
        const MemberLoad& l = load(MemberLoadId{a.load});
        EXPECT_EQ(l.member_id, MemberId{a.member}) << a.load;
        EXPECT_EQ(l.kind, a.kind) << a.load;
        EXPECT_EQ(l.load_case_id, LoadCaseId{3});
    }
    // The copies take over the coordinate system too; the default of the helper would have been
    // Global.
    EXPECT_EQ(load(MemberLoadId{5}).coordinate_system, LoadCoordinateSystem::Local);
    // A force at the middle goes to the later part at its start.
    EXPECT_EQ(load(force).member_id, MemberId{4});
    // Position 2 on the member becomes 0 on the third part, which starts there; the force
    // components stay.
    EXPECT_EQ(load(force).kind, MemberLoadKind(ConcentratedForce{0, 0, -10}));
    EXPECT_EQ(load(partial).member_id, MemberId{1});
    EXPECT_EQ(load(partial).kind, MemberLoadKind(PartialUniform{0.5, 1, 1, 2}));
    EXPECT_EQ(load(elsewhere).member_id, MemberId{2});
    EXPECT_EQ(model.member_loads().size(), 8u);
    // 3 nodes, 4 members, 3 replaced and 4 added loads.
    EXPECT_EQ(model.revision(), before + 3 + 4 + 3 + 4);
}

TEST_F(Split, ALoadBeyondTheMemberIsRemoved) {
    add_node(1, 0, 0);
    add_node(2, 4, 0);
    add_member(1, 1, 2);
    // Covers 5 to 6 on a member 4 long, so it overlaps no part and has nowhere to go.
    const auto outside = add_load(1, PartialUniform{5, 6, 0, 1});
    ASSERT_TRUE(split_member(model, MemberId{1}, 2));
    EXPECT_FALSE(model.member_load_by_id(outside));
}

TEST_F(Split, RefusalsChangeNothing) {
    add_node(1, 0, 0);
    add_node(2, 4, 0);
    // Lies 5e-10 from (2, 0), the point where halving member 1 would put its new node.
    add_node(3, 2, 0.0000000005);
    add_node(4, 1e-7, 0);
    add_node(5, std::numeric_limits<double>::infinity(), 0);
    add_node(6, 10, 10);
    add_node(7, 10, 30);
    add_member(1, 1, 2);
    add_member(2, 1, 4);
    add_member(3, 1, 1);
    add_member(4, 1, 5);
    // The model accepts a member whose end node does not exist, so split_member has to find that
    // out itself.
    add_member(5, 1, 42);
    add_member(6, 6, 7);
    add_load(1, Uniform{0, 1});
    // A zero length is reported as too short with length 0.0, while an infinite one is a
    // degenerate member. Member 2 is 1e-7 long, and a hundredth of that is refused.
    const struct {
        std::uint64_t member;
        std::uint32_t parts;
        SplitError error;
    } cases[] = {
        {1, 1, SplitError::part_count(1)},
        {1, 101, SplitError::part_count(101)},
        {1, 0, SplitError::part_count(0)},
        {99, 2, SplitError::wrap(ModelError::not_found(EntityRef::of(MemberId{99})))},
        {5, 2, SplitError::wrap(ModelError::not_found(EntityRef::of(NodeId{42})))},
        {4, 2, SplitError::wrap(ModelError::degenerate_member(MemberId{4}))},
        {3, 2, SplitError::too_short(MemberId{3}, 0.0)},
        {2, 100, SplitError::too_short(MemberId{2}, 1e-7 / 100)},
        {1, 2, SplitError::node_in_the_way(MemberId{1}, NodeId{3})},
    };
    // Comparing with a full copy catches a node or member left behind by a split that was given up
    // halfway.
    const Model before = model;
    for (const auto& c : cases) {
        const auto r = split_member(model, MemberId{c.member}, c.parts);
        ASSERT_FALSE(r) << c.member << " " << c.parts;
        EXPECT_EQ(r.error(), c.error) << to_string(r.error());
        EXPECT_EQ(model, before);
    }

    // A NaN length is degenerate too (a model holding a NaN never equals itself).
    add_node(8, std::numeric_limits<double>::quiet_NaN(), 0);
    add_member(7, 8, 6);
    // Equality is no use once a NaN is stored, so an unchanged revision and node count stand in
    // for it.
    const std::uint64_t revision = model.revision();
    const auto r = split_member(model, MemberId{7}, 2);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SplitError::wrap(ModelError::degenerate_member(MemberId{7})));
    EXPECT_EQ(model.revision(), revision);
    EXPECT_EQ(model.nodes().size(), 8u);
}

TEST_F(Split, PartCountAndLengthLimitsAreInclusive) {
    add_node(1, 0, 0);
    add_node(2, 1e-7, 0);
    add_node(3, 0, 1);
    add_node(4, 4, 1);
    // 2e-6 beside the point (2, 1) where member 2 is halved, against the 5e-10 that is refused
    // above.
    add_node(5, 2, 1.000002);  // near, but not in the way
    add_member(1, 1, 2);
    add_member(2, 3, 4);
    // Parts of 1e-7 / 99, about 1.01e-9, are just long enough, whereas 100 parts of the same
    // member are refused.
    const auto short_split = split_member(model, MemberId{1}, 99);
    ASSERT_TRUE(short_split);
    EXPECT_EQ(short_split->new_nodes.size(), 98u);
    EXPECT_EQ(short_split->members.size(), 99u);
    const auto near = split_member(model, MemberId{2}, 2);
    ASSERT_TRUE(near);
    EXPECT_EQ((**model.node_by_id(near->new_nodes[0])).x, 2.0);
    // Member 2 is by now only the first half of the original, so this makes parts of 2 / 100 =
    // 0.02.
    const auto hundred = split_member(model, MemberId{2}, 100);
    ASSERT_TRUE(hundred);
    EXPECT_EQ(hundred->members.front(), MemberId{2});
    // The two members at the start plus one less than the part count for each split: 2 + 98 + 1 +
    // 99 = 200.
    EXPECT_EQ(model.members().size(), 2u + 98u + 1u + 99u);
}

}  // namespace split_test
}  // namespace qv

namespace qv {
namespace split_test {

// Lengths are written out without an exponent, so 5e-10 appears as 0.0000000005, and a wrapped
// model error supplies the message itself.
TEST(SplitErrorText, NamesCountsLengthsAndNodes) {
    EXPECT_EQ(to_string(SplitError::part_count(101)), "a member is split into 2 to 100 parts, not 101");
    EXPECT_EQ(to_string(SplitError::too_short(MemberId{3}, 5e-10)),
              "member 3 is too short to split: parts of 0.0000000005 m");
    EXPECT_EQ(to_string(SplitError::node_in_the_way(MemberId{3}, NodeId{8})),
              "node 8 lies where member 3 would be split");
    EXPECT_EQ(to_string(SplitError::wrap(ModelError::degenerate_member(MemberId{3}))),
              "member 3 has zero or non-finite length");
}

}  // namespace split_test
}  // namespace qv
