/*
 * Checks the division of a model's bending members into equal parts for analysis. subdivide_model
 * takes a model and a part count and returns a new model with a map from each original member to
 * its parts in order along the member, or a model error. The tests build small models with the
 * helpers below, divide them and compare geometry, ids, releases and loads. Exact ids matter here:
 * the first part keeps the member's id, and new nodes, members and load pieces are numbered after
 * the largest id in use at that moment.
 */
#include "analysis/refine.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <chrono>
#include <variant>

namespace qv::refine {
namespace refine_test {

using member_load::ConcentratedForce;
using member_load::LinearlyVarying;
using member_load::PartialUniform;
using member_load::Uniform;

constexpr SectionId kBeam{1};
constexpr SectionId kCable{2};  // no bending inertia

// Nodes and members are added by the tests; section 1 bends, section 2 does not.
Model base_model() {
    Model m;
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function
    // and this one returns the model.
    EXPECT_TRUE(m.add_material(Material::structural_steel(MaterialId{1})));
    EXPECT_TRUE(m.add_section(Section{shape::Rectangular{0.1, 0.2}, "R", kBeam}));
    EXPECT_TRUE(m.add_section(Section{shape::Generic{0.01, 0.0}, "G", kCable}));
    LoadCase lc;
    lc.id = LoadCaseId{1};
    lc.name = "G";
    EXPECT_TRUE(m.add_load_case(lc));
    return m;
}

// The fatal assertion leaves only this helper, so the calling test carries on after a failure.
void add_node(Model& m, std::uint64_t id, double x, double y) {
    Node n = qv::testing::node(id, x, y);
    ASSERT_TRUE(m.add_node(n));
}

// Sets no releases or member type, so tests change the returned member before adding it. The nodes
// need not exist yet.
Member make_member(std::uint64_t id, std::uint64_t start, std::uint64_t end) {
    Member mem;
    mem.id = MemberId{id};
    mem.start_node = NodeId{start};
    mem.end_node = NodeId{end};
    mem.material_id = MaterialId{1};
    mem.section_id = kBeam;
    return mem;
}

void add_load(Model& m, std::uint64_t id, std::uint64_t member, MemberLoadKind kind,
              LoadCoordinateSystem system = LoadCoordinateSystem::Global) {
    MemberLoad load;
    load.id = MemberLoadId{id};
    load.load_case_id = LoadCaseId{1};
    load.member_id = MemberId{member};
    load.coordinate_system = system;
    load.kind = kind;
    ASSERT_TRUE(m.add_member_load(load));
}

std::vector<MemberLoad> loads_of(const Model& m) {
    std::vector<MemberLoad> out;
    // The checks on loads by position rely on this map being walked in ascending id order.
    for (const auto& [id, load] : m.member_loads()) {
        out.push_back(load);
    }
    return out;
}

// A 4 m horizontal member 1 from node 1 to node 2.
Model single_beam() {
    Model m = base_model();
    add_node(m, 1, 0.0, 0.0);
    add_node(m, 2, 4.0, 0.0);
    EXPECT_TRUE(m.add_member(make_member(1, 1, 2)));
    return m;
}

TEST(SubdivideModel, CountsBelowTwoLeaveAnUnchangedCopy) {
    Model m = single_beam();
    add_load(m, 1, 1, Uniform{0.0, -1.0});
    for (const std::uint32_t parts : {0u, 1u}) {
        // Both 0 and 1 mean no division. The map still lists the member, as its own only part, so
        // callers can look it up without a special case.
        const auto out = subdivide_model(m, parts);
        ASSERT_TRUE(out) << parts;
        EXPECT_EQ(out->model, m);
        EXPECT_EQ(out->parts, (MemberPartMap{{MemberId{1}, {MemberId{1}}}}));
    }
}

TEST(SubdivideModel, AxialBarsStayWholeAndBendingMembersAreDivided) {
    Model m = base_model();
    // Eight nodes give the four members separate ends, so the node total at the end shows exactly
    // which members were divided.
    for (std::uint64_t i = 1; i <= 8; ++i) {
        add_node(m, i, static_cast<double>(i), 0.0);
    }
    Member truss = make_member(1, 1, 2);
    truss.member_type = MemberType::Truss2d;
    // Zero inertia alone does not keep a member whole, and neither do two moment releases alone;
    // this one has both. Members 3 and 4 each have just one of these traits and are divided.
    Member cable = make_member(2, 3, 4);  // pinned both ends, no inertia
    cable.section_id = kCable;
    cable.releases.start.moment = cable.releases.end.moment = true;
    Member pinned_beam = make_member(3, 5, 6);  // pinned both ends but with inertia
    pinned_beam.releases.start.moment = pinned_beam.releases.end.moment = true;
    Member stiff_no_inertia = make_member(4, 7, 8);  // zero inertia, no releases: still bends
    stiff_no_inertia.section_id = kCable;
    for (const Member& mem : {truss, cable, pinned_beam, stiff_no_inertia}) {
        ASSERT_TRUE(m.add_member(mem));
    }
    const auto out = subdivide_model(m, 3);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->parts.at(MemberId{1}), std::vector<MemberId>{MemberId{1}});
    EXPECT_EQ(out->parts.at(MemberId{2}), std::vector<MemberId>{MemberId{2}});
    // The highest member id is 4, so member 3 takes 5 and 6 and member 4 then takes 7 and 8.
    EXPECT_EQ(out->parts.at(MemberId{3}), (std::vector<MemberId>{MemberId{3}, MemberId{5}, MemberId{6}}));
    EXPECT_EQ(out->parts.at(MemberId{4}), (std::vector<MemberId>{MemberId{4}, MemberId{7}, MemberId{8}}));
    // Compared as a whole, so an undivided member must keep its end nodes and releases as well as
    // its id.
    EXPECT_EQ(*out->model.member_by_id(MemberId{1}).value(), truss);
    EXPECT_EQ(*out->model.member_by_id(MemberId{2}).value(), cable);
    EXPECT_EQ(out->model.members().size(), 8u);
    // Two members cut into three parts add two nodes each: 8 + 2 × 2 = 12.
    EXPECT_EQ(out->model.nodes().size(), 12u);
}

TEST(SubdivideModel, IdsComeInBlocksAndPartsCopyTheMember) {
    Model m = base_model();
    add_node(m, 10, 0.0, 0.0);
    // The beam's end node has a lower id than its start node, so parts have to follow the member's
    // direction rather than the order of node ids.
    add_node(m, 5, 4.0, 0.0);
    add_node(m, 6, 0.0, 3.0);
    Member column = make_member(3, 10, 6);
    Member beam = make_member(7, 10, 5);
    beam.label = "girder";
    beam.bow_imperfection = 0.01;
    beam.theory = BeamTheory::Timoshenko;
    beam.profile_id = MemberProfileId{4};
    beam.releases.start = {true, true, true};
    beam.releases.end.moment = true;
    ASSERT_TRUE(m.add_member(column));
    ASSERT_TRUE(m.add_member(beam));
    // The input is taken by reference and has to stay untouched; the copy also supplies the
    // revision for the last check.
    const Model before = m;

    const auto out = subdivide_model(m, 4);
    ASSERT_TRUE(out);
    EXPECT_EQ(m, before);
    // Member 3 first: nodes 11–13 and members 8–10; then member 7: nodes 14–16 and members 11–13.
    EXPECT_EQ(out->parts.at(MemberId{3}),
              (std::vector<MemberId>{MemberId{3}, MemberId{8}, MemberId{9}, MemberId{10}}));
    EXPECT_EQ(out->parts.at(MemberId{7}),
              (std::vector<MemberId>{MemberId{7}, MemberId{11}, MemberId{12}, MemberId{13}}));
    const Model& r = out->model;
    // The beam's nodes from start to end: the original ends with the new nodes 14 to 16 between
    // them.
    const std::uint64_t chain[] = {10, 14, 15, 16, 5};
    for (int j = 1; j <= 3; ++j) {
        const Node& n = *r.node_by_id(NodeId{chain[j]}).value();
        // A 4 m beam in four parts puts joint j at x = j. The comparison is exact, since these
        // quarter points have exact binary values.
        EXPECT_EQ(n.x, static_cast<double>(j));
        EXPECT_EQ(n.y, 0.0);
        EXPECT_FALSE(n.label);
        EXPECT_TRUE(n.metadata.empty());
    }
    // Node 12 is the second of the column's three inner nodes: 3.0 × 2 / 4 = 1.5.
    EXPECT_EQ(r.node_by_id(NodeId{12}).value()->y, 1.5);
    const std::uint64_t ids[] = {7, 11, 12, 13};
    for (int i = 0; i < 4; ++i) {
        const Member& p = *r.member_by_id(MemberId{ids[i]}).value();
        EXPECT_EQ(p.start_node, NodeId{chain[i]});
        EXPECT_EQ(p.end_node, NodeId{chain[i + 1]});
        EXPECT_EQ(p.label, beam.label);
        EXPECT_EQ(p.bow_imperfection, 0.01);
        EXPECT_EQ(p.theory, BeamTheory::Timoshenko);
        EXPECT_EQ(p.profile_id, beam.profile_id);
        // A release belongs to an end of the original member. Copied to the inner joints, it would
        // put hinges inside the member and could turn it into a mechanism.
        EXPECT_EQ(p.releases.start, i == 0 ? beam.releases.start : EndRelease{});
        EXPECT_EQ(p.releases.end, i == 3 ? beam.releases.end : EndRelease{});
    }
    // Each member costs seven edits: three nodes added, the original shortened once and three
    // members added. Two members make 14.
    EXPECT_EQ(r.revision(), before.revision() + 2 * (3 + 1 + 3));
}

TEST(SubdivideModel, LoadsAreSplitAmongTheParts) {
    struct Case {
        const char* name;
        MemberLoadKind kind;
        // The pieces are listed in the order of their new load ids, which is also their order
        // along the member.
        std::vector<std::pair<std::uint64_t, MemberLoadKind>> pieces;  // (part member, kind)
    };
    // Member 1 of 4 m in 4 parts: 1, 2, 3, 4 (nodes 3, 4, 5 inside).
    const std::vector<Case> cases = {
        {"uniform",
         Uniform{1.0, -2.0},
         {{1, Uniform{1.0, -2.0}},
          {2, Uniform{1.0, -2.0}},
          {3, Uniform{1.0, -2.0}},
          {4, Uniform{1.0, -2.0}}}},
        {"force at joint", ConcentratedForce{2.0, 0.0, -5.0}, {{3, ConcentratedForce{0.0, 0.0, -5.0}}}},
        {"force at end", ConcentratedForce{4.0, 1.0, 0.0}, {{4, ConcentratedForce{1.0, 1.0, 0.0}}}},
        {"force at start", ConcentratedForce{0.0, 1.0, 0.0}, {{1, ConcentratedForce{0.0, 1.0, 0.0}}}},
        {"partial over whole parts",
         PartialUniform{1.0, 3.0, 0.0, -3.0},
         {{2, Uniform{0.0, -3.0}}, {3, Uniform{0.0, -3.0}}}},
        {"partial inside one part",
         PartialUniform{1.25, 1.5, 0.0, -3.0},
         {{2, PartialUniform{0.25, 0.5, 0.0, -3.0}}}},
        {"sliver overlap dropped", PartialUniform{0.0, 1.0 + 1e-10, 0.0, -3.0}, {{1, Uniform{0.0, -3.0}}}},
        {"linear",
         LinearlyVarying{0.0, 4.0, 0.0, 0.0, 0.0, -8.0},
         {{1, LinearlyVarying{0.0, 1.0, 0.0, 0.0, 0.0, -2.0}},
          {2, LinearlyVarying{0.0, 1.0, 0.0, -2.0, 0.0, -4.0}},
          {3, LinearlyVarying{0.0, 1.0, 0.0, -4.0, 0.0, -6.0}},
          {4, LinearlyVarying{0.0, 1.0, 0.0, -6.0, 0.0, -8.0}}}},
    };
    // A force on a joint goes to the part that starts there, so 2.0 becomes 0.0 on part 3; at 4.0
    // no part follows, so it sits at 1.0 on part 4. A partial load becomes Uniform on a part it
    // covers fully, and 1.25 to 1.5 becomes 0.25 to 0.5 on part 2. The linear load falls by 2 per
    // metre, so part 2 runs from -2 to -4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = single_beam();
        // Local differs from the helper's default, so a piece that lost the load's coordinate
        // system would show up.
        add_load(m, 9, 1, c.kind, LoadCoordinateSystem::Local);
        const auto out = subdivide_model(m, 4);
        ASSERT_TRUE(out);
        const auto loads = loads_of(out->model);
        ASSERT_EQ(loads.size(), c.pieces.size());
        for (std::size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(loads[i].id, MemberLoadId{i + 1});  // no load remains: ids from 1
            EXPECT_EQ(loads[i].member_id, MemberId{c.pieces[i].first});
            EXPECT_EQ(loads[i].load_case_id, LoadCaseId{1});
            EXPECT_EQ(loads[i].coordinate_system, LoadCoordinateSystem::Local);
            EXPECT_EQ(loads[i].kind, c.pieces[i].second) << i;
        }
    }
}

TEST(SubdivideModel, LoadPiecesTakeIdsAfterTheRemoval) {
    // Loads 3 and 7; only the one on the divided member is replaced by pieces.
    Model m = single_beam();
    add_node(m, 3, 0.0, 5.0);
    Member truss = make_member(2, 1, 3);
    truss.member_type = MemberType::Truss2d;
    ASSERT_TRUE(m.add_member(truss));

    Model on_seven = m;
    add_load(on_seven, 3, 2, Uniform{1.0, 0.0});
    // Load 7 is removed before its pieces are numbered, so the highest id left is 3 and the pieces
    // become 4 and 5. Numbering first would have given 8 and 9.
    add_load(on_seven, 7, 1, Uniform{0.0, -1.0});
    auto out = subdivide_model(on_seven, 2);
    ASSERT_TRUE(out);
    auto loads = loads_of(out->model);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].id, MemberLoadId{3});
    EXPECT_EQ(loads[1].id, MemberLoadId{4});
    EXPECT_EQ(loads[2].id, MemberLoadId{5});

    Model on_three = m;
    // The other way round: removing load 3 leaves 7 as the highest id, so the gap at 3 is not
    // filled and the pieces become 8 and 9.
    add_load(on_three, 3, 1, Uniform{0.0, -1.0});
    add_load(on_three, 7, 2, Uniform{1.0, 0.0});
    out = subdivide_model(on_three, 2);
    ASSERT_TRUE(out);
    loads = loads_of(out->model);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].id, MemberLoadId{7});
    EXPECT_EQ(loads[1].id, MemberLoadId{8});
    EXPECT_EQ(loads[1].member_id, MemberId{1});
    EXPECT_EQ(loads[2].id, MemberLoadId{9});
    // The truss already holds member id 2, so the second half of member 1 is member 3.
    EXPECT_EQ(loads[2].member_id, MemberId{3});
}

TEST(SubdivideModel, UniformLoadOnThreePartsIsDividedOnce) {
    Model m = single_beam();
    add_load(m, 1, 1, Uniform{0.0, -1.0});
    // With parts of 4/3 m, a force at 1.0 falls inside the first part and gives one piece.
    add_load(m, 2, 1, ConcentratedForce{1.0, 0.0, -1.0});
    const auto out = subdivide_model(m, 3);
    ASSERT_TRUE(out);
    const auto loads = loads_of(out->model);
    // Load 3 lies on member 1, which keeps its id after division. If the walk took in new pieces,
    // it would divide that load again and this count would be higher.
    ASSERT_EQ(loads.size(), 4u);
    // Load 1 becomes 3, 4, 5 (load 2 still holds id 2); then load 2 becomes 6.
    const std::uint64_t parts[] = {1, 2, 3};
    for (std::uint64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loads[i].id, MemberLoadId{i + 3});
        EXPECT_EQ(loads[i].member_id, MemberId{parts[i]});
        EXPECT_EQ(loads[i].kind, MemberLoadKind(Uniform{0.0, -1.0}));
    }
    EXPECT_EQ(loads[3].id, MemberLoadId{6});
    EXPECT_EQ(loads[3].member_id, MemberId{1});
}

TEST(SubdivideModel, NodalLoadsSupportsAndCasesAreKept) {
    Model m = single_beam();
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    m.set_support(NodeId{1}, fixed);
    NodalLoad p;
    p.id = NodalLoadId{1};
    p.load_case_id = LoadCaseId{1};
    p.node_id = NodeId{2};
    p.fy = -1000.0;
    ASSERT_TRUE(m.add_nodal_load(p));
    LoadCase lc = *m.load_case_by_id(LoadCaseId{1}).value();
    // Keyed by node id, like the support and the nodal load, so these entries stay valid only
    // because the original nodes keep their ids.
    lc.support_displacements[NodeId{1}] = SupportDisplacement{0.0, -0.01, 0.0};
    ASSERT_TRUE(m.replace_load_case(lc));
    LoadCombination combo;
    combo.id = LoadCombinationId{1};
    combo.factors = {{LoadCaseId{1}, 1.5}};
    ASSERT_TRUE(m.add_load_combination(combo));

    const auto out = subdivide_model(m, 5);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->model.supports(), m.supports());
    EXPECT_EQ(out->model.nodal_loads(), m.nodal_loads());
    EXPECT_EQ(out->model.load_cases(), m.load_cases());
    EXPECT_EQ(out->model.load_combinations(), m.load_combinations());
    EXPECT_EQ(out->model.analysis(), m.analysis());
}

TEST(SubdivideModel, ModelErrorsArePassedOn) {
    Model missing_node = base_model();
    add_node(missing_node, 1, 0.0, 0.0);
    // add_member accepts an end node that does not exist, so the gap comes to light only when
    // division looks up node 2 for its coordinates.
    ASSERT_TRUE(missing_node.add_member(make_member(1, 1, 2)));
    auto out = subdivide_model(missing_node, 2);
    ASSERT_FALSE(out);
    EXPECT_EQ(out.error(), ModelError::not_found(EntityRef::of(NodeId{2})));

    // Node ids exhausted: the next node id saturates onto an existing one.
    Model full = base_model();
    add_node(full, 1, 0.0, 0.0);
    add_node(full, UINT64_MAX, 1.0, 0.0);
    ASSERT_TRUE(full.add_member(make_member(1, 1, UINT64_MAX)));
    out = subdivide_model(full, 2);
    ASSERT_FALSE(out);
    // An exhausted id range has to end in an error, not in an existing node being overwritten or a
    // wrapped id being used.
    EXPECT_EQ(out.error().kind, ModelError::Kind::AlreadyExists);

    // Leaving whole needs no lookups, so a count of 1 succeeds on the same model.
    EXPECT_TRUE(subdivide_model(missing_node, 1));
}

TEST(SubdivideModel, LargeModelsAreDividedInLinearTime) {
    // A 10,000-member chain with a load on each member; a quadratic walk would take minutes.
    Model m = base_model();
    constexpr std::uint64_t kMembers = 10'000;
    for (std::uint64_t i = 0; i <= kMembers; ++i) {
        add_node(m, i + 1, static_cast<double>(i), 0.0);
    }
    for (std::uint64_t i = 1; i <= kMembers; ++i) {
        ASSERT_TRUE(m.add_member(make_member(i, i, i + 1)));
        add_load(m, i, i, Uniform{0.0, -1.0});
    }
    // Only the division is timed, not the building of the model, and a steady clock is not moved
    // by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const auto out = subdivide_model(m, 4);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->model.members().size(), 4 * kMembers);
    // 10,001 original nodes plus three new ones per member: 10,001 + 30,000 = 40,001.
    EXPECT_EQ(out->model.nodes().size(), 4 * kMembers + 1);
    EXPECT_EQ(out->model.member_loads().size(), 4 * kMembers);
    // New member ids start at 10,001 and are given out three per member, so the last member's last
    // part is 10,000 + 3 × 10,000 = 40,000.
    EXPECT_EQ(out->parts.at(MemberId{kMembers}).back(), MemberId{4 * kMembers});
    // A loose bound, so that slow machines pass while quadratic growth does not.
    EXPECT_LT(seconds, 20.0);
}

}  // namespace refine_test
}  // namespace qv::refine
