/*
 * Checks how members of a structural model are turned round and joined, and how their loads
 * follow. Mirroring is tested first on single load values, then reversal, which mirrors a member's
 * loads, and then merging, which reverses the second member where needed and shifts loads along
 * the longer result. Several tests count the model's revision as well as reading its contents, so
 * a missing or extra write shows up. Refused edits are compared with a copy taken beforehand,
 * because a refusal must leave no partial result behind. The fixture starts each of its tests from
 * a fresh two-member line.
 */
#include "core/model/merge.hpp"

#include <gtest/gtest.h>

#include "core/numbers.hpp"
#include "tests/support/model_builder.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace qv {
namespace merge_test {

using namespace member_load;
constexpr auto kLocal = LoadCoordinateSystem::Local;
constexpr auto kGlobal = LoadCoordinateSystem::Global;
// For mirroring, only the local system counts as turning with the member. Loads in this one and in
// the global one keep the sign of their force components.
constexpr auto kProjected = LoadCoordinateSystem::GlobalProjected;

// Nodes 1 (0, 0), 2 (3, 0), 3 (5, 0); frame members 1: 1 -> 2 and 2: 2 -> 3 with material 1 and
// section 1; load cases 1 and 2.
struct MergeModel {
    // Members 1 and 2 are 3 and 2 long, so a load moved from member 2 onto the merged member gains
    // 3.
    MergeModel() {
        add_node(1, 0, 0);
        add_node(2, 3, 0);
        add_node(3, 5, 0);
        add_member(1, 1, 2);
        add_member(2, 2, 3);
        for (std::uint64_t id : {1, 2}) {
            LoadCase lc;
            lc.id = LoadCaseId{id};
            lc.name = "case";
            // EXPECT is used because ASSERT returns from the enclosing function, which GoogleTest
            // allows only in functions that return void, not in constructors.
            EXPECT_TRUE(model.add_load_case(lc));
        }
    }

    void add_node(std::uint64_t id, double x, double y) {
        Node n = qv::testing::node(id, x, y);
        ASSERT_TRUE(model.add_node(n));
    }
    void add_member(std::uint64_t id, std::uint64_t start, std::uint64_t end) {
        Member m = qv::testing::frame_member(id, start, end);
        ASSERT_TRUE(model.add_member(m));
    }
    // The id comes from the model, so a test can add several loads and keep each id to look the
    // load up after an edit. The default arguments give a local load in case 1.
    MemberLoadId add_load(std::uint64_t member, MemberLoadKind kind, LoadCoordinateSystem cs = kLocal,
                          std::uint64_t load_case = 1) {
        MemberLoad l;
        l.id = model.next_member_load_id();
        l.load_case_id = LoadCaseId{load_case};
        l.member_id = MemberId{member};
        l.coordinate_system = cs;
        l.kind = kind;
        EXPECT_TRUE(model.add_member_load(l));
        return l.id;
    }
    // The first dereference unwraps the lookup result and the second follows the pointer inside
    // it. The member is returned by value, so it keeps its old state when the model is edited
    // later. The id must exist.
    Member member(std::uint64_t id) const { return **model.member_by_id(MemberId{id}); }
    // Changes a copy and writes the whole member back through the model, so the edit goes through
    // replace_member. The callback should leave the id alone, since that is how the member is
    // found again.
    void edit_member(std::uint64_t id, auto&& change) {
        Member m = member(id);
        change(m);
        ASSERT_TRUE(model.replace_member(m));
    }
    MemberLoad load(MemberLoadId id) const { return **model.member_load_by_id(id); }

    Model model;
};

// The model lives in a separate base so that the refusal table below can also build it as a plain
// local object, one for each case.
class Merge : public ::testing::Test, public MergeModel {};

// A distance a from the start becomes L - a, so an interval swaps its ends: with L = 4, 0.5 to 2
// becomes 4 - 2 = 2 to 4 - 0.5 = 3.5. Local force components change sign and the others keep
// theirs. A varying load also swaps its start and end intensities. A moment keeps its sign, while
// a thermal gradient changes sign whatever the local flag says.
TEST_F(Merge, MirroredLoadsKeepTheirPlaceAndDirection) {
    // Positions beyond this length test the clamp: a force at 5 would land at 4 - 5 = -1 and is
    // put at 0, as is one at NaN. The interval -1 to 4.5 becomes 0 to 5, since only its start is
    // clamped.
    const double L = 4.0;
    const struct {
        MemberLoadKind kind;
        bool local;
        MemberLoadKind expected;
    } cases[] = {
        {Uniform{1, -2}, true, Uniform{-1, 2}},
        {Uniform{1, -2}, false, Uniform{1, -2}},
        {Uniform{0.0, -0.0}, true, Uniform{0.0, 0.0}},
        // An asymmetric interval: both new ends come from the old ones.
        {PartialUniform{0.5, 2, 0, -5}, true, PartialUniform{2, 3.5, 0, 5}},
        {PartialUniform{0.5, 2, 1, -5}, false, PartialUniform{2, 3.5, 1, -5}},
        {PartialUniform{-1, 4.5, 0, 1}, true, PartialUniform{0, 5, 0, -1}},  // starts clamp at 0, ends do not
        {LinearlyVarying{0.5, 2, 1, 2, 3, 4}, true, LinearlyVarying{2, 3.5, -3, -4, -1, -2}},
        {LinearlyVarying{0.5, 2, 1, 2, 3, 4}, false, LinearlyVarying{2, 3.5, 3, 4, 1, 2}},
        {ConcentratedForce{1, 2, -10}, true, ConcentratedForce{3, -2, 10}},
        {ConcentratedForce{1, 2, -10}, false, ConcentratedForce{3, 2, -10}},
        {ConcentratedForce{5, 0, 1}, true, ConcentratedForce{0, 0, -1}},
        {ConcentratedForce{kNaN, 0, 1}, true, ConcentratedForce{0, 0, -1}},
        {Thermal{10, 20}, true, Thermal{10, -20}},
        {Thermal{10, 20}, false, Thermal{10, -20}},
        {ConcentratedMoment{1, 7}, true, ConcentratedMoment{3, 7}},
    };
    for (const auto& c : cases) {
        const MemberLoadKind got = mirrored(c.kind, c.local, L);
        // The rows have no names, so the pointer difference gives the row's index in the failure
        // message.
        EXPECT_EQ(got, c.expected) << "case " << (&c - cases);
    }
    // Negated zeros are positive zeros.
    const auto z = std::get<Uniform>(mirrored(Uniform{0.0, -0.0}, true, L));
    // The table cannot catch this, because -0.0 == 0.0 is true. Plain negation of qx = 0.0 would
    // give -0.0, which only the sign bit reveals.
    EXPECT_FALSE(std::signbit(z.qx));
    EXPECT_FALSE(std::signbit(z.qy));
    EXPECT_FALSE(std::signbit(std::get<Thermal>(mirrored(Thermal{0, 0.0}, false, L)).delta_t_gradient));
}

TEST_F(Merge, ReverseTurnsReleasesBowAndLoads) {
    // Starts over with one member of length 4, so that the expected positions are easy to work out
    // as 4 - a.
    model = Model{};
    add_node(1, 0, 0);
    add_node(2, 4, 0);
    add_member(1, 1, 2);
    edit_member(1, [](Member& m) {
        m.releases.start.moment = true;
        m.bow_imperfection = 0.01;
    });
    const auto partial = add_load(1, PartialUniform{1, 3, 0, -5});
    const auto force = add_load(1, ConcentratedForce{1, 0, -10}, kGlobal);
    const auto skewed = add_load(1, PartialUniform{0.5, 2, 0, -5});
    const auto projected = add_load(1, Uniform{1, 2}, kProjected);
    // Read after the setup, so that only the writes of the reversal are counted.
    const std::uint64_t before = model.revision();

    ASSERT_TRUE(reverse_member(model, MemberId{1}));
    const Member m = member(1);
    EXPECT_EQ(m.start_node, NodeId{2});
    EXPECT_EQ(m.end_node, NodeId{1});
    EXPECT_EQ(m.releases.start, EndRelease{});
    // The release moves with its physical end: the moment release set at the start is now at the
    // end. The three flags stand for axial, shear and moment, in that order.
    EXPECT_EQ(m.releases.end, (EndRelease{false, false, true}));
    // The bow is signed relative to the member's direction, so the same shape needs the opposite
    // sign once the direction turns.
    EXPECT_EQ(m.bow_imperfection, -0.01);
    // The interval 1 to 3 is symmetric about the middle of the member, so only the sign changes
    // here. The skewed load below shows that the ends move too.
    EXPECT_EQ(load(partial).kind, MemberLoadKind(PartialUniform{1, 3, 0, 5}));
    // A global force moves from 1 to 4 - 1 = 3 but still points the same way, so -10 stays -10.
    EXPECT_EQ(load(force).kind, MemberLoadKind(ConcentratedForce{3, 0, -10}));
    EXPECT_EQ(load(skewed).kind, MemberLoadKind(PartialUniform{2, 3.5, 0, 5}));
    EXPECT_EQ(load(projected).kind, MemberLoadKind(Uniform{1, 2}));
    // One step for the member and one for each of its four loads. The projected load counts as
    // well, although its value comes out unchanged.
    EXPECT_EQ(model.revision(), before + 1 + 4);

    // Twice restores the member and its loads.
    ASSERT_TRUE(reverse_member(model, MemberId{1}));
    EXPECT_EQ(member(1).start_node, NodeId{1});
    EXPECT_EQ(member(1).releases.start.moment, true);
    EXPECT_EQ(member(1).bow_imperfection, 0.01);
    EXPECT_EQ(load(skewed).kind, MemberLoadKind(PartialUniform{0.5, 2, 0, -5}));
}

TEST_F(Merge, ReverseRefusalsLeaveTheModelUnchanged) {
    // An infinite coordinate gives member 7 a length that is not finite, so L - a would have no
    // meaning. Infinity still equals itself, so the whole model can be compared after the refusal.
    add_node(9, std::numeric_limits<double>::infinity(), 0);
    add_member(7, 1, 9);
    // The model accepts a member whose end node does not exist, so reversal has to report the
    // missing node itself.
    add_member(8, 1, 42);
    add_member(10, 3, 3);  // zero length is accepted
    const Model before = model;
    const struct {
        std::uint64_t member;
        ModelError error;
    } cases[] = {
        {99, ModelError::not_found(EntityRef::of(MemberId{99}))},
        {8, ModelError::not_found(EntityRef::of(NodeId{42}))},
        {7, ModelError::degenerate_member(MemberId{7})},
    };
    for (const auto& c : cases) {
        const auto r = reverse_member(model, MemberId{c.member});
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), c.error);
        EXPECT_EQ(model, before);
    }
    EXPECT_TRUE(reverse_member(model, MemberId{10}));
    // Member 10 carries no loads, so its reversal is a single step. The sum also shows that the
    // three refusals before it did not advance the revision.
    EXPECT_EQ(model.revision(), before.revision() + 1);
}

// The first member keeps its id and takes over the far end of the second. The second member and
// the shared node disappear, and the call returns the id of that node. Only the outer ends are
// released here, since a release at the shared node would refuse the merge.
TEST_F(Merge, MergesContinuingMembers) {
    const auto force = add_load(2, ConcentratedForce{0.5, 0, -10});
    const auto moment = add_load(1, ConcentratedMoment{1, 3});
    edit_member(1, [](Member& m) { m.releases.start.moment = true; });
    edit_member(2, [](Member& m) { m.releases.end.axial = true; });
    const std::uint64_t before = model.revision();

    const auto removed = merge_members(model, MemberId{1}, MemberId{2});
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, NodeId{2});
    const Member m = member(1);
    EXPECT_EQ(m.start_node, NodeId{1});
    EXPECT_EQ(m.end_node, NodeId{3});
    EXPECT_EQ(m.releases.start, (EndRelease{false, false, true}));
    EXPECT_EQ(m.releases.end, (EndRelease{true, false, false}));
    EXPECT_FALSE(model.member_by_id(MemberId{2}));
    EXPECT_FALSE(model.node_by_id(NodeId{2}));
    EXPECT_EQ(load(force).member_id, MemberId{1});
    // Member 1 is 3 long, so the force at 0.5 on member 2 lands at 3 + 0.5 = 3.5.
    EXPECT_EQ(load(force).kind, MemberLoadKind(ConcentratedForce{3.5, 0, -10}));
    EXPECT_EQ(load(moment).kind, MemberLoadKind(ConcentratedMoment{1, 3}));
    // Two rewritten loads, the member removal and replacement and the node removal.
    EXPECT_EQ(model.revision(), before + 2 + 3);
}

TEST_F(Merge, ReversesASecondMemberThatRunsTheOtherWay) {
    edit_member(2, [](Member& m) {
        m.start_node = NodeId{3};
        m.end_node = NodeId{2};
        m.releases.start.shear = true;  // the outer end, at node 3
    });
    const auto force = add_load(2, ConcentratedForce{0.5, 0, -10});   // 1.5 from node 2
    const auto partial = add_load(2, PartialUniform{0, 0.5, 0, -1});  // 1.5 to 2 from node 2
    const std::uint64_t before = model.revision();

    ASSERT_TRUE(merge_members(model, MemberId{1}, MemberId{2}));
    EXPECT_EQ(member(1).start_node, NodeId{1});
    EXPECT_EQ(member(1).end_node, NodeId{3});
    // The reversal carries the shear release from the start of member 2 to its end, which then
    // becomes the end of the merged member.
    EXPECT_EQ(member(1).releases.end, (EndRelease{false, true, false}));
    // Two steps: reversing the member of length 2 gives 2 - 0.5 = 1.5 and turns the local -10 into
    // 10, then the shift by 3 gives 4.5.
    EXPECT_EQ(load(force).kind, MemberLoadKind(ConcentratedForce{4.5, 0, 10}));
    // Reversal turns 0 to 0.5 into 1.5 to 2, and the shift by 3 gives 4.5 to 5.
    EXPECT_EQ(load(partial).kind, MemberLoadKind(PartialUniform{4.5, 5, 0, 1}));
    // Reversal (1 + 2 loads), two rewritten loads, three member and node edits.
    EXPECT_EQ(model.revision(), before + 3 + 2 + 3);
}

// The order of the arguments decides which id survives, not which span comes first. Member 2 is
// passed first and begins at the shared node, so member 1 goes in front of it and the loads of the
// surviving member are the ones that shift.
TEST_F(Merge, FirstMemberMeetingAtItsStartTakesTheSecondsSpanFirst) {
    const auto on_first = add_load(2, ConcentratedForce{0.5, 1, 0});
    const auto on_second = add_load(1, PartialUniform{1, 2, 0, -3});
    ASSERT_TRUE(merge_members(model, MemberId{2}, MemberId{1}));
    EXPECT_EQ(member(2).start_node, NodeId{1});
    EXPECT_EQ(member(2).end_node, NodeId{3});
    EXPECT_FALSE(model.member_by_id(MemberId{1}));
    // The load on the surviving member moves by the length of member 1, from 0.5 to 3.5.
    EXPECT_EQ(load(on_first).kind, MemberLoadKind(ConcentratedForce{3.5, 1, 0}));
    // This span already begins at the new start, so the interval stays and only the member id
    // changes.
    EXPECT_EQ(load(on_second).kind, MemberLoadKind(PartialUniform{1, 2, 0, -3}));
    EXPECT_EQ(load(on_second).member_id, MemberId{2});
}

// A uniform load covers its whole member, so it can stay uniform only if both members carry the
// same one. The twins must agree in load case, coordinate system and value. A uniform load without
// a twin becomes a partial load over its old span: 0 to 3 for member 1, 3 to 5 for member 2.
TEST_F(Merge, EqualUniformAndThermalLoadsBecomeOne) {
    const auto u1 = add_load(1, Uniform{0, -2});
    const auto u2 = add_load(2, Uniform{-0.0, -2});  // -0 equals +0
    const auto other_case = add_load(2, Uniform{0, -2}, kLocal, 2);
    const auto other_axes = add_load(1, Uniform{0, -4}, kGlobal);
    const auto unequal = add_load(2, Uniform{0, -5}, kGlobal);
    const auto t1 = add_load(1, Thermal{10, 5});
    const auto t2 = add_load(2, Thermal{10, 5});
    const std::uint64_t before = model.revision();

    ASSERT_TRUE(merge_members(model, MemberId{1}, MemberId{2}));
    // The load of the first member survives as the common one, and its twin on the second is
    // removed.
    EXPECT_EQ(load(u1).kind, MemberLoadKind(Uniform{0, -2}));
    EXPECT_FALSE(model.member_load_by_id(u2));
    EXPECT_EQ(load(t1).kind, MemberLoadKind(Thermal{10, 5}));
    EXPECT_FALSE(model.member_load_by_id(t2));
    EXPECT_EQ(load(other_case).kind, MemberLoadKind(PartialUniform{3, 5, 0, -2}));
    EXPECT_EQ(load(other_axes).kind, MemberLoadKind(PartialUniform{0, 3, 0, -4}));
    EXPECT_EQ(load(unequal).kind, MemberLoadKind(PartialUniform{3, 5, 0, -5}));
    for (auto id : {u1, other_case, other_axes, unequal, t1}) EXPECT_EQ(load(id).member_id, MemberId{1});
    // Two twins removed, five loads rewritten, three member and node edits.
    EXPECT_EQ(model.revision(), before + 2 + 5 + 3);
    EXPECT_EQ(model.member_loads().size(), 5u);
}

// A thermal load has no interval, so unlike a uniform load it cannot be limited to its old span.
// Without an equal partner the merge has to be refused.
TEST_F(Merge, UnpairedThermalLoadRefusesTheWholeMerge) {
    add_load(1, Uniform{0, -2});
    add_load(2, Thermal{10, 5});
    // Member 2 runs the other way, so the merge would need a reversal. Had that been written
    // before the refusal, the comparison with the copy would fail.
    edit_member(2, [](Member& m) {
        m.start_node = NodeId{3};
        m.end_node = NodeId{2};
    });
    const Model before = model;
    const auto r = merge_members(model, MemberId{1}, MemberId{2});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), MergeError::of(MergeError::Kind::ThermalDiffers, MemberId{1}, MemberId{2}));
    EXPECT_EQ(model, before);

    model = before;
    // With both members loaded the values still have to agree: a gradient of 6 matches neither 5
    // nor the -5 that reversal makes of it.
    add_load(1, Thermal{10, 6});
    const Model with_other = model;
    EXPECT_EQ(merge_members(model, MemberId{1}, MemberId{2}).error().kind, MergeError::Kind::ThermalDiffers);
    EXPECT_EQ(model, with_other);
}

TEST_F(Merge, RefusalsNameTheirReasonAndChangeNothing) {
    using K = MergeError::Kind;
    const MemberId m1{1}, m2{2};
    // Each setup changes one thing in a model that would otherwise merge, or the arguments name a
    // pair that cannot. A function is stored rather than a finished model, so that every case
    // starts afresh.
    struct Case {
        const char* what;
        std::function<void(MergeModel&)> setup;
        MemberId first, second;
        MergeError error;
    };
    // The node stays at its default for reasons that concern the members alone.
    const auto of = [&](K k, NodeId n = {}) { return MergeError::of(k, m1, m2, n); };
    const NodeId n2{2};
    const std::vector<Case> cases = {
        {"first missing", [](MergeModel&) {}, MemberId{9}, m2,
         MergeError::wrap(ModelError::not_found(EntityRef::of(MemberId{9})))},
        {"second missing", [](MergeModel&) {}, m1, MemberId{9},
         MergeError::wrap(ModelError::not_found(EntityRef::of(MemberId{9})))},
        {"itself", [](MergeModel&) {}, m1, m1, MergeError::of(K::NotAdjacent, m1, m1)},
        {"apart",
         [](MergeModel& t) {
             // Member 3 touches member 2 at node 3 but has no node in common with member 1.
             t.add_node(4, 9, 0);
             t.add_member(3, 3, 4);
         },
         m1, MemberId{3}, MergeError::of(K::NotAdjacent, m1, MemberId{3})},
        {"both nodes shared", [](MergeModel& t) { t.add_member(3, 2, 1); }, m1, MemberId{3},
         MergeError::of(K::NotAdjacent, m1, MemberId{3})},
        {"third member",
         [](MergeModel& t) {
             // Removing node 2 would leave this third member without its start node.
             t.add_node(4, 3, 4);
             t.add_member(3, 2, 4);
         },
         m1, m2, of(K::NodeInUse, n2)},
        {"support", [](MergeModel& t) { t.model.set_support(NodeId{2}, Support{.uy = true}); }, m1, m2,
         of(K::NodeInUse, n2)},
        {"nodal load",
         [](MergeModel& t) {
             NodalLoad l;
             l.id = NodalLoadId{1};
             l.load_case_id = LoadCaseId{1};
             l.node_id = NodeId{2};
             ASSERT_TRUE(t.model.add_nodal_load(l));
         },
         m1, m2, of(K::NodeInUse, n2)},
        {"support displacement",
         [](MergeModel& t) {
             LoadCase lc = **t.model.load_case_by_id(LoadCaseId{2});
             // An entry with default values is enough: the node's presence as a key already counts
             // as use.
             lc.support_displacements[NodeId{2}] = {};
             ASSERT_TRUE(t.model.replace_load_case(lc));
         },
         m1, m2, of(K::NodeInUse, n2)},
        {"material",
         [](MergeModel& t) { t.edit_member(2, [](Member& m) { m.material_id = MaterialId{2}; }); }, m1, m2,
         of(K::PropertiesDiffer)},
        {"section", [](MergeModel& t) { t.edit_member(2, [](Member& m) { m.section_id = SectionId{2}; }); },
         m1, m2, of(K::PropertiesDiffer)},
        {"type",
         [](MergeModel& t) { t.edit_member(2, [](Member& m) { m.member_type = MemberType::Truss2d; }); }, m1,
         m2, of(K::PropertiesDiffer)},
        {"profile",
         [](MergeModel& t) { t.edit_member(1, [](Member& m) { m.profile_id = MemberProfileId{1}; }); }, m1,
         m2, of(K::PropertiesDiffer)},
        {"theory",
         [](MergeModel& t) { t.edit_member(1, [](Member& m) { m.theory = BeamTheory::Timoshenko; }); }, m1,
         m2, of(K::PropertiesDiffer)},
        {"hinge on first",
         [](MergeModel& t) { t.edit_member(1, [](Member& m) { m.releases.end.moment = true; }); }, m1, m2,
         of(K::NotRigidlyConnected, n2)},
        {"slide on second",
         [](MergeModel& t) { t.edit_member(2, [](Member& m) { m.releases.start.axial = true; }); }, m1, m2,
         of(K::NotRigidlyConnected, n2)},
        {"bow", [](MergeModel& t) { t.edit_member(2, [](Member& m) { m.bow_imperfection = 0.01; }); }, m1, m2,
         of(K::BowImperfection)},
        {"NaN bow", [](MergeModel& t) { t.edit_member(1, [](Member& m) { m.bow_imperfection = kNaN; }); }, m1,
         m2, of(K::BowImperfection)},
        {"right angle",
         [](MergeModel& t) {
             // Member 2 now points straight up from (3, 0).
             ASSERT_TRUE(t.model.replace_node(Node{NodeId{3}, 3, 2, {}, {}}));
         },
         m1, m2, of(K::NotCollinear)},
        {"folds back",
         [](MergeModel& t) {
             // Node 3 lies on the line of member 1, but member 2 runs back over it from 3 to 1.
             // Being parallel is not enough; the directions must agree as well.
             ASSERT_TRUE(t.model.replace_node(Node{NodeId{3}, 1, 0, {}, {}}));
         },
         m1, m2, of(K::NotCollinear)},
        {"zero length",
         [](MergeModel& t) {
             // Both ends of member 2 now coincide, so it has no direction to compare.
             ASSERT_TRUE(t.model.replace_node(Node{NodeId{3}, 3, 0, {}, {}}));
         },
         m1, m2, of(K::NotCollinear)},
        {"NaN coordinate",
         [](MergeModel& t) {
             // Ordered comparisons with NaN are false, so a check that refused only on a large
             // offset would let this through.
             ASSERT_TRUE(t.model.replace_node(Node{NodeId{3}, kNaN, 0, {}, {}}));
         },
         m1, m2, of(K::NotCollinear)},
        {"outer node missing",
         [](MergeModel& t) { t.edit_member(2, [](Member& m) { m.end_node = NodeId{8}; }); }, m1, m2,
         MergeError::wrap(ModelError::not_found(EntityRef::of(NodeId{8})))},
    };
    for (const Case& c : cases) {
        MergeModel fixture;
        c.setup(fixture);
        // Gives a partial merge something to rewrite, so that the load comparison below can detect
        // it.
        fixture.add_load(1, PartialUniform{1, 2, 0, -1});
        const Model before = fixture.model;
        const auto r = merge_members(fixture.model, c.first, c.second);
        ASSERT_FALSE(r) << c.what;
        EXPECT_EQ(r.error(), c.error) << c.what << ": " << to_string(r.error());
        // A model holding a NaN never equals itself; compare what a partial merge would touch.
        EXPECT_EQ(fixture.model.revision(), before.revision()) << c.what;
        EXPECT_EQ(fixture.model.member_loads(), before.member_loads()) << c.what;
        EXPECT_EQ(fixture.model.members().size(), before.members().size()) << c.what;
        EXPECT_EQ(fixture.model.nodes().size(), before.nodes().size()) << c.what;
        // The prefix in the case name selects the comparison, so a new case that puts a NaN in the
        // model needs a name that starts with it.
        if (!std::string_view(c.what).starts_with("NaN")) {
            EXPECT_EQ(fixture.model, before) << c.what;
        }
    }
}

// For trusses, neither releases at the shared node nor a different theory stand in the way. The
// same settings on frame members are refused in the table above.
TEST_F(Merge, TrussMembersMayBeReleasedAndDifferInTheory) {
    edit_member(1, [](Member& m) {
        m.member_type = MemberType::Truss2d;
        m.releases.end.moment = true;
    });
    edit_member(2, [](Member& m) {
        m.member_type = MemberType::Truss2d;
        m.theory = BeamTheory::Timoshenko;
        m.releases.start.moment = true;
    });
    EXPECT_TRUE(merge_members(model, MemberId{1}, MemberId{2}));
}

TEST_F(Merge, CollinearityToleratesOffsetsBelowOneNanometre) {
    // The first merge removes node 2 and member 2, so the second half needs this copy to start
    // again.
    const Model straight = model;
    // Node 2 moves off the line between its neighbours by half the tolerance of 1e-9; the second
    // offset, 1e-8, is ten times the tolerance.
    ASSERT_TRUE(model.replace_node(Node{NodeId{2}, 3, 5e-10, {}, {}}));
    EXPECT_TRUE(merge_members(model, MemberId{1}, MemberId{2}));
    model = straight;
    ASSERT_TRUE(model.replace_node(Node{NodeId{2}, 3, 1e-8, {}, {}}));
    EXPECT_EQ(merge_members(model, MemberId{1}, MemberId{2}).error().kind, MergeError::Kind::NotCollinear);
}

}  // namespace merge_test
}  // namespace qv

namespace qv {
namespace merge_test {

// A wrapped model error keeps its own text, without naming the two merged members. The node
// appears only where the reason concerns one.
TEST(MergeErrorText, NamesTheMembersAndTheNode) {
    using K = MergeError::Kind;
    const MemberId a{1}, b{2};
    const struct {
        MergeError error;
        const char* text;
    } cases[] = {
        {MergeError::wrap(ModelError::not_found(EntityRef::of(MemberId{9}))), "member 9 does not exist"},
        {MergeError::of(K::NotAdjacent, a, b), "members 1 and 2 do not share exactly one node"},
        {MergeError::of(K::NodeInUse, a, b, NodeId{5}), "node 5 is used by more than the two members"},
        {MergeError::of(K::NotRigidlyConnected, a, b, NodeId{5}),
         "members 1 and 2 are not rigidly connected at node 5"},
        {MergeError::of(K::ThermalDiffers, a, b), "members 1 and 2 have different thermal loads"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_string(c.error), c.text);
}

}  // namespace merge_test
}  // namespace qv
