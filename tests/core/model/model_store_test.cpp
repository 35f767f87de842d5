/*
 * Exercises the in-memory model through its public calls and compares results as values and as
 * message text. The tests pin down a shared contract: adding checks the object's own id but not
 * the ids it refers to, replacing needs a stored id, and removing is refused while another object
 * still refers to the target. A successful edit raises the revision by one, and a refused one
 * leaves the model equal to a copy taken beforehand. Small builders at the top make minimal
 * objects, a table drives the removal refusals, and a template near the end repeats the basic add,
 * find, replace and remove cycle for the kinds that have a name.
 */
#include "core/model/model.hpp"

#include <gtest/gtest.h>

#include "tests/support/expected.hpp"
#include "tests/support/model_builder.hpp"

#include <functional>
#include <limits>
#include <map>
#include <string>

namespace qv {
namespace model_store_test {

using qv::testing::frame_member;
using qv::testing::node;

// Builds one piece of a built-up section. Leaving the material out keeps material_id empty, so
// such a part does not count as a use of a material when one is removed.
SectionPart part(SectionShape shape, std::optional<MaterialId> material = std::nullopt) {
    SectionPart p;
    p.shape = std::move(shape);
    p.material_id = material;
    return p;
}

// Sets just the id and the shape. The other fields keep their defaults, which is enough here
// because the store looks at ids and references.
Section section(std::uint64_t id, SectionShape shape) {
    Section s;
    s.id = SectionId{id};
    s.shape = std::move(shape);
    return s;
}

// Gives the case a name derived from its id, so load_case(3) is called "Case 3". Its support
// displacements start empty, and tests that need a reference to a node add one themselves.
LoadCase load_case(std::uint64_t id) {
    LoadCase c;
    c.id = LoadCaseId{id};
    c.name = "Case " + std::to_string(id);
    return c;
}

using qv::testing::outcome_text;

// Ids are proposed from 1 upwards even in an empty model, because 0 is refused as an id when an
// object is added.
TEST(ModelStore, NewModelIsEmpty) {
    const Model model;
    EXPECT_EQ(model.revision(), 0u);
    EXPECT_TRUE(model.nodes().empty());
    EXPECT_TRUE(model.supports().empty());
    EXPECT_TRUE(model.analysis().is_default());
    EXPECT_EQ(model.next_node_id(), NodeId{1});
    EXPECT_EQ(model.next_load_combination_id(), LoadCombinationId{1});
}

// The next id is computed from what is stored now, not from a counter that remembers past ids.
// With 1, 2 and 5 stored it is 6; once 5 is removed the largest is 2, so it becomes 3.
TEST(ModelStore, NextIdIsLargestPlusOneAndReusesTheFreedLargest) {
    Model model;
    for (std::uint64_t id : {1, 2, 5}) {
        ASSERT_TRUE(model.add_node(node(id)));
    }
    EXPECT_EQ(model.next_node_id(), NodeId{6});
    ASSERT_TRUE(model.remove_node(NodeId{5}));
    EXPECT_EQ(model.next_node_id(), NodeId{3});  // the gap at 3 and 4 is not filled, 5 is free
    // Stores a node under the proposed id 3, which is why the next add of node 3 must be refused
    // as a duplicate.
    ASSERT_TRUE(model.add_node(node(model.next_node_id().value)));
    EXPECT_EQ(outcome_text(model.add_node(node(3))), "node 3 already exists");
}

// Adding one to the largest 64-bit value would wrap round to 0, an invalid id. The next id
// therefore stays at the maximum, and using it when that id is taken ends in the ordinary
// duplicate error.
TEST(ModelStore, NextIdSaturatesAtTheLargestValue) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    Model model;
    // Nodes 1 and 2 are not in this model. The add still succeeds because references are not
    // checked at this point.
    ASSERT_TRUE(model.add_member(frame_member(kMax, 1, 2)));
    EXPECT_EQ(model.next_member_id(), MemberId{kMax});
    // Taken after the one successful add, so the comparison below shows that the refused add did
    // not count as an edit.
    const std::uint64_t revision = model.revision();
    EXPECT_EQ(outcome_text(model.add_member(frame_member(model.next_member_id().value, 1, 2))),
              "member 18446744073709551615 already exists");
    EXPECT_EQ(model.revision(), revision);
}

TEST(ModelStore, AddRejectsIdZeroAndDuplicatesWithoutChangingTheModel) {
    Model model;
    ASSERT_TRUE(model.add_node(node(1, 1.0, 2.0)));
    // A full copy serves as the reference, so one comparison after the three refused adds covers
    // the whole model rather than single fields.
    const Model before = model;

    EXPECT_EQ(outcome_text(model.add_node(node(0))),
              "node 0 has invalid ID 0; IDs must be positive integers");
    // Same id but other coordinates. If the add overwrote the stored node, x would read 9.0 at the
    // end instead of 1.0.
    Node duplicate = node(1, 9.0, 9.0);
    EXPECT_EQ(outcome_text(model.add_node(duplicate)), "node 1 already exists");
    EXPECT_EQ(outcome_text(model.add_load_case(load_case(0))),
              "load case 0 has invalid ID 0; IDs must be positive integers");
    EXPECT_EQ(model, before);
    EXPECT_EQ((*model.node_by_id(NodeId{1}))->x, 1.0);
}

// Adding after the largest id takes a shorter way than adding anywhere else; both must keep one
// object per id, refuse repeats wherever they fall, and share storage safely with a copy.
TEST(ModelStore, AddsInAnyIdOrderKeepTheFirstObjectOfEachId) {
    Model model;
    Model copy;
    // The order covers each position an id can fall in: 5 and 7 arrive in rising order, 6 and 1 go
    // in front of larger ids, the first 9 and first 10 are new maxima, and 2 lands between stored
    // ids. The repeats hit the current largest id (9 and the second 10) as well as smaller ones
    // (7, 1, 5).
    const int ids[] = {5, 7, 6, 1, 9, 9, 7, 1, 10, 2, 10, 5};
    std::map<NodeId, double> expected;
    for (int i = 0; i < static_cast<int>(std::size(ids)); ++i) {
        const NodeId id{static_cast<std::uint64_t>(ids[i])};
        // try_emplace leaves an existing entry alone, so the map keeps the index at which an id
        // first appeared. The returned flag says whether the store must accept this add.
        const bool fresh = expected.try_emplace(id, static_cast<double>(i)).second;
        // At index 4 the adds of 5, 7, 6 and 1 are done and 9 is still to come, so the copy must
        // stay at four nodes and revision 4.
        if (i == 4) copy = model;  // later adds must not show in the copy
        // The loop index becomes the x coordinate, which makes two adds of the same id
        // distinguishable. Id 7 must end with x = 1 from its first add, not 6 from its repeat.
        auto added = model.add_node(node(id.value, static_cast<double>(i), 0.0));
        EXPECT_EQ(added.has_value(), fresh) << ids[i];
        if (!fresh) {
            EXPECT_EQ(outcome_text(added), "node " + std::to_string(ids[i]) + " already exists");
        }
    }
    // Rebuilt from the stored nodes so that contents are compared by id, independent of the order
    // in which the collection is walked.
    std::map<NodeId, double> stored;
    for (const auto& [id, n] : model.nodes()) {
        EXPECT_EQ(n.id, id);
        stored[id] = n.x;
    }
    EXPECT_EQ(stored, expected);
    // The list holds seven distinct ids, so seven of the twelve adds succeed and the revision is
    // 7.
    EXPECT_EQ(model.revision(), expected.size());
    EXPECT_EQ(copy.nodes().size(), 4u);
    EXPECT_EQ(copy.revision(), 4u);
}

// A lookup yields either a pointer to the stored object or an error, hence the double dereference.
// Looking up id 0 reports a missing object, whereas adding id 0 reports an invalid id.
TEST(ModelStore, LookupsFindStoredObjectsAndReportMissingOnes) {
    Model model;
    ASSERT_TRUE(model.add_node(node(4, 1.5, -2.0)));
    const auto found = model.node_by_id(NodeId{4});
    ASSERT_TRUE(found);
    EXPECT_EQ((*found)->y, -2.0);
    EXPECT_EQ(outcome_text(model.node_by_id(NodeId{0})), "node 0 does not exist");
    // One lookup for each remaining kind, since each message must carry the kind's own wording,
    // such as "member profile" or "nodal load".
    EXPECT_EQ(outcome_text(model.member_by_id(MemberId{2})), "member 2 does not exist");
    EXPECT_EQ(outcome_text(model.material_by_id(MaterialId{2})), "material 2 does not exist");
    EXPECT_EQ(outcome_text(model.section_by_id(SectionId{2})), "section 2 does not exist");
    EXPECT_EQ(outcome_text(model.member_profile_by_id(MemberProfileId{2})),
              "member profile 2 does not exist");
    EXPECT_EQ(outcome_text(model.load_case_by_id(LoadCaseId{2})), "load case 2 does not exist");
    EXPECT_EQ(outcome_text(model.nodal_load_by_id(NodalLoadId{2})), "nodal load 2 does not exist");
    EXPECT_EQ(outcome_text(model.member_load_by_id(MemberLoadId{2})), "member load 2 does not exist");
    EXPECT_EQ(outcome_text(model.load_combination_by_id(LoadCombinationId{2})),
              "load combination 2 does not exist");
}

// Objects can be added in whatever order suits the caller, for example loads before the nodes they
// act on. The store accepts references to ids it does not hold.
TEST(ModelStore, AddChecksNoReferences) {
    Model model;
    Member m = frame_member(3, 10, 11);
    // Neither this profile nor nodes 10 and 11 exist in the model.
    m.profile_id = MemberProfileId{8};
    ASSERT_TRUE(model.add_member(m));
    NodalLoad load;
    load.id = NodalLoadId{1};
    load.load_case_id = LoadCaseId{5};
    load.node_id = NodeId{9};
    ASSERT_TRUE(model.add_nodal_load(load));
    EXPECT_EQ(model.revision(), 2u);
    // The stored member equals the one passed in, so an unresolved profile id changes none of its
    // fields.
    EXPECT_EQ(*model.member_by_id(MemberId{3}).value(), m);
}

TEST(ModelStore, ReplaceReturnsThePreviousObjectAndNeedsTheId) {
    Model model;
    ASSERT_TRUE(model.add_node(node(1, 0.0, 0.0)));
    // The old object is handed back on success, so a caller can restore it with another replace.
    // The swap counts as a single edit.
    const auto previous = model.replace_node(node(1, 5.0, 6.0));
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->x, 0.0);
    EXPECT_EQ((*model.node_by_id(NodeId{1}))->x, 5.0);
    EXPECT_EQ(model.revision(), 2u);

    // A changed id names another object: node 2 does not exist.
    EXPECT_EQ(outcome_text(model.replace_node(node(2, 7.0, 7.0))), "node 2 does not exist");
    // The same rule for a second kind: replacing does not fall back to adding when the id is
    // missing.
    EXPECT_EQ(outcome_text(model.replace_load_case(load_case(3))), "load case 3 does not exist");
    EXPECT_EQ(model.revision(), 2u);
    EXPECT_EQ(model.nodes().size(), 1u);
}

// A model in which every kind of reference is present once.
struct InUseFixture {
    // Each table row gets its own instance and adds the referring objects itself, so rows cannot
    // affect one another.
    Model model;
    // Stores nodes 1 to 4 and material 2, the targets and neighbours used by the node and material
    // rows. EXPECT is used because the ASSERT macros return from the enclosing function and cannot
    // be used in a constructor.
    InUseFixture() {
        for (std::uint64_t id : {1, 2, 3, 4}) {
            EXPECT_TRUE(model.add_node(node(id)));
        }
        Material material;
        material.id = MaterialId{2};
        EXPECT_TRUE(model.add_material(material));
    }
};

// When several objects refer to the target, the error names just one of them. The rows place
// competing referrers in the same model to fix which one wins: for a node the order is member,
// support, nodal load, load case.
TEST(ModelStore, RemovalRefusalsFollowTheCheckOrder) {
    struct Case {
        const char* name;
        // Adds the referrers to a fresh fixture; it must leave the model in a state where the
        // removal below is refused.
        std::function<void(Model&)> setup;
        // Attempts the removal and returns its outcome as text, so rows that remove different
        // kinds can share one comparison.
        std::function<std::string(Model&)> remove;
        const char* expected;
    };
    // The builders return nothing because ASSERT needs a void function. A failed ASSERT leaves the
    // builder alone, not the whole test. The node and load case ids passed in need not exist.
    const auto add_nodal_load = [](Model& m, std::uint64_t id, std::uint64_t node_id, std::uint64_t case_id) {
        NodalLoad l;
        l.id = NodalLoadId{id};
        l.node_id = NodeId{node_id};
        l.load_case_id = LoadCaseId{case_id};
        ASSERT_TRUE(m.add_nodal_load(l));
    };
    const auto add_member_load = [](Model& m, std::uint64_t id, std::uint64_t member_id,
                                    std::uint64_t case_id) {
        MemberLoad l;
        l.id = MemberLoadId{id};
        l.member_id = MemberId{member_id};
        l.load_case_id = LoadCaseId{case_id};
        ASSERT_TRUE(m.add_member_load(l));
    };
    const auto add_combination = [](Model& m, std::uint64_t id, std::uint64_t case_id, double factor) {
        LoadCombination c;
        c.id = LoadCombinationId{id};
        // The first term names case 99, so the case under test sits in the second term. A check
        // that looked just at the first term would miss the reference.
        c.factors = {{LoadCaseId{99}, 1.0}, {LoadCaseId{case_id}, factor}};
        ASSERT_TRUE(m.add_load_combination(c));
    };
    const auto add_profile = [](Model& m, std::uint64_t id, std::uint64_t section, std::uint64_t material) {
        MemberProfile p;
        p.id = MemberProfileId{id};
        p.section_id = SectionId{section};
        p.material_id = MaterialId{material};
        ASSERT_TRUE(m.add_member_profile(p));
    };
    // The targets are fixed to node 2, load case 1 and material 2, so the setups below must refer
    // to exactly these ids.
    const auto remove_node = [](Model& m) { return outcome_text(m.remove_node(NodeId{2})); };
    const auto remove_case = [](Model& m) { return outcome_text(m.remove_load_case(LoadCaseId{1})); };
    const auto remove_material = [](Model& m) { return outcome_text(m.remove_material(MaterialId{2})); };

    const Case cases[] = {
        {"node: members first, smallest id",
         [&](Model& m) {
             // Member 9 starts at node 2 and member 7 ends there, so both ends count as uses. The
             // larger id is added first to show that the report follows id order, not insertion
             // order.
             ASSERT_TRUE(m.add_member(frame_member(9, 2, 3)));
             ASSERT_TRUE(m.add_member(frame_member(7, 1, 2)));
             m.set_support(NodeId{2}, Support{true});
             add_nodal_load(m, 1, 2, 1);
         },
         remove_node, "node 2 cannot be removed: it is used by member 7"},
        {"node: support before nodal load",
         [&](Model& m) {
             m.set_support(NodeId{2}, Support{true});
             add_nodal_load(m, 1, 2, 1);
         },
         remove_node, "node 2 cannot be removed: it is used by support at node 2"},
        {"node: nodal load before load case",
         [&](Model& m) {
             add_nodal_load(m, 4, 2, 1);
             LoadCase c = load_case(1);
             // The load case also refers to node 2, yet nodal load 4 must be named because nodal
             // loads are checked earlier.
             c.support_displacements[NodeId{2}] = {};
             ASSERT_TRUE(m.add_load_case(c));
         },
         remove_node, "node 2 cannot be removed: it is used by nodal load 4"},
        {"node: load case with a support displacement",
         [&](Model& m) {
             LoadCase c = load_case(6);
             // The entry holds default displacement values. Having the node as a key is already a
             // use, whatever the values are.
             c.support_displacements[NodeId{2}] = {};
             ASSERT_TRUE(m.add_load_case(c));
         },
         remove_node, "node 2 cannot be removed: it is used by load case 6"},
        {"member: member load",
         [&](Model& m) {
             ASSERT_TRUE(m.add_member(frame_member(1, 1, 2)));
             add_member_load(m, 3, 1, 1);
         },
         [](Model& m) { return outcome_text(m.remove_member(MemberId{1})); },
         "member 1 cannot be removed: it is used by member load 3"},
        {"material: member before profile",
         [&](Model& m) {
             Member mm = frame_member(5, 1, 2);
             // The builder gives members material 1, as it does section 1, so the material has to
             // be set explicitly to make this member a referrer.
             mm.material_id = MaterialId{2};
             ASSERT_TRUE(m.add_member(mm));
             add_profile(m, 1, 1, 2);
         },
         remove_material, "material 2 cannot be removed: it is used by member 5"},
        {"material: profile before section part",
         [&](Model& m) {
             // Profile 3 and a part of section 1 both use material 2. The profile must be named,
             // as profiles are checked before section parts.
             add_profile(m, 3, 1, 2);
             ASSERT_TRUE(m.add_section(
                 section(1, shape::BuiltUp{{part(shape::Rectangular{0.1, 0.1}, MaterialId{2})}})));
         },
         remove_material, "material 2 cannot be removed: it is used by member profile 3"},
        {"material: only a built-up part",
         [&](Model& m) {
             // Section 4 has a plain shape and so no part that could name a material. In section 9
             // the first part has none and the second uses material 2, so the search has to go
             // through all parts.
             ASSERT_TRUE(m.add_section(section(4, shape::Rectangular{1, 1})));
             ASSERT_TRUE(
                 m.add_section(section(9, shape::BuiltUp{{part(shape::Rectangular{0.1, 0.1}),
                                                          part(shape::Circular{0.1}, MaterialId{2})}})));
         },
         remove_material, "material 2 cannot be removed: it is used by section 9"},
        {"section: member before profile",
         [&](Model& m) {
             ASSERT_TRUE(m.add_section(section(1, shape::Circular{0.1})));
             add_profile(m, 1, 1, 1);
             // This member has no profile set; it refers to section 1 directly through the
             // builder's default and takes precedence over the profile.
             ASSERT_TRUE(m.add_member(frame_member(2, 1, 2)));
         },
         [](Model& m) { return outcome_text(m.remove_section(SectionId{1})); },
         "section 1 cannot be removed: it is used by member 2"},
        {"section: profile",
         [&](Model& m) {
             ASSERT_TRUE(m.add_section(section(1, shape::Circular{0.1})));
             add_profile(m, 4, 1, 1);
         },
         [](Model& m) { return outcome_text(m.remove_section(SectionId{1})); },
         "section 1 cannot be removed: it is used by member profile 4"},
        {"member profile: member",
         [&](Model& m) {
             add_profile(m, 4, 1, 1);
             Member mm = frame_member(8, 1, 2);
             mm.profile_id = MemberProfileId{4};
             ASSERT_TRUE(m.add_member(mm));
         },
         [](Model& m) { return outcome_text(m.remove_member_profile(MemberProfileId{4})); },
         "member profile 4 cannot be removed: it is used by member 8"},
        {"load case: nodal load before member load and combination",
         [&](Model& m) {
             ASSERT_TRUE(m.add_load_case(load_case(1)));
             // The referrers are added in the reverse of the check order: combination, member
             // load, nodal load. Naming the nodal load shows that the order of insertion does not
             // matter.
             add_combination(m, 1, 1, 1.5);
             add_member_load(m, 1, 1, 1);
             add_nodal_load(m, 2, 1, 1);
         },
         remove_case, "load case 1 cannot be removed: it is used by nodal load 2"},
        {"load case: member load before combination",
         [&](Model& m) {
             ASSERT_TRUE(m.add_load_case(load_case(1)));
             add_combination(m, 1, 1, 1.5);
             add_member_load(m, 6, 1, 1);
         },
         remove_case, "load case 1 cannot be removed: it is used by member load 6"},
        {"load case: a combination term with factor 0",
         [&](Model& m) {
             ASSERT_TRUE(m.add_load_case(load_case(1)));
             // A term with factor 0 contributes nothing to the combination but still refers to the
             // load case, so it blocks removal like other terms.
             add_combination(m, 2, 1, 0.0);
         },
         remove_case, "load case 1 cannot be removed: it is used by load combination 2"},
    };
    for (const Case& c : cases) {
        // Adds the row's name to failure output, since the rows share the same assertion lines.
        SCOPED_TRACE(c.name);
        InUseFixture f;
        c.setup(f.model);
        // Copied after the setup and before the removal, so the comparison covers just what the
        // refused removal might have changed.
        const Model before = f.model;
        EXPECT_EQ(c.remove(f.model), c.expected);
        EXPECT_EQ(f.model, before);
    }
}

TEST(ModelStore, RemovalWithoutReferrersSucceeds) {
    Model model;
    ASSERT_TRUE(model.add_node(node(1)));
    ASSERT_TRUE(model.add_node(node(2)));
    ASSERT_TRUE(model.add_member(frame_member(1, 1, 2)));
    // This combination has no terms. It refers to nothing, and nothing refers to it.
    LoadCombination combination;
    combination.id = LoadCombinationId{3};
    ASSERT_TRUE(model.add_load_combination(combination));
    const std::uint64_t revision = model.revision();

    EXPECT_EQ(outcome_text(model.remove_node(NodeId{7})), "node 7 does not exist");
    EXPECT_EQ(outcome_text(model.remove_load_combination(LoadCombinationId{4})),
              "load combination 4 does not exist");
    // Failed removals of missing objects do not count as edits.
    EXPECT_EQ(model.revision(), revision);

    // The member has to go first because it ends at node 2 and would block the removal of that
    // node.
    const auto removed = model.remove_member(MemberId{1});
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->start_node, NodeId{1});
    ASSERT_TRUE(model.remove_node(NodeId{2}));
    ASSERT_TRUE(model.remove_load_combination(LoadCombinationId{3}));
    // Three removals succeeded: the member, node 2 and the combination. Node 1 is the one node
    // left.
    EXPECT_EQ(model.revision(), revision + 3);
    EXPECT_EQ(model.members().size(), 0u);
    EXPECT_EQ(model.nodes().size(), 1u);
}

// A support has no id of its own; it belongs to a node id and there is at most one per node.
// Setting it works as add and replace in one, returning the previous support or an empty optional.
TEST(ModelStore, SupportsAreStoredUnderTheNodeId) {
    Model model;
    EXPECT_FALSE(model.support_at(NodeId{4}).has_value());
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;

    // The node need not exist; every call counts.
    EXPECT_FALSE(model.set_support(NodeId{4}, fixed).has_value());
    // The value is the same as before, but the call still raises the revision from 1 to 2.
    const auto previous = model.set_support(NodeId{4}, fixed);
    ASSERT_TRUE(previous.has_value());
    EXPECT_EQ(*previous, fixed);
    EXPECT_EQ(model.revision(), 2u);
    EXPECT_EQ(model.support_at(NodeId{4}), fixed);

    EXPECT_EQ(outcome_text(model.remove_support(NodeId{5})), "support at node 5 does not exist");
    EXPECT_EQ(model.revision(), 2u);

    LoadCase c = load_case(1);
    // A prescribed displacement at node 4 does not count as a use of the support there. Removing
    // the support succeeds and the load case keeps its entry.
    c.support_displacements[NodeId{4}] = {0.01, 0.0, 0.0};
    ASSERT_TRUE(model.add_load_case(c));
    const auto removed = model.remove_support(NodeId{4});
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, fixed);
    // Two set calls, one added load case and one removed support make four edits.
    EXPECT_EQ(model.revision(), 4u);
    EXPECT_TRUE(model.supports().empty());
    EXPECT_EQ((*model.load_case_by_id(LoadCaseId{1}))->support_displacements.size(), 1u);
}

// Members hold their own section and material ids even when they have a profile. Replacing the
// profile must therefore rewrite those ids in the members assigned to it, within the same edit.
TEST(ModelStore, ReplacingAProfileUpdatesItsMembersInOneStep) {
    Model model;
    MemberProfile profile;
    profile.id = MemberProfileId{1};
    profile.section_id = SectionId{1};
    profile.material_id = MaterialId{1};
    ASSERT_TRUE(model.add_member_profile(profile));
    for (std::uint64_t id : {1, 2, 3}) {
        Member m = frame_member(id, 1, 2);
        m.theory = BeamTheory::Timoshenko;
        // Member 2 stays without a profile and serves as the control that must keep section 1 and
        // material 1.
        if (id != 2) {
            m.profile_id = MemberProfileId{1};
        }
        ASSERT_TRUE(model.add_member(m));
    }
    const std::uint64_t revision = model.revision();

    profile.section_id = SectionId{5};
    profile.material_id = MaterialId{6};
    // Changed along with the section and material, but it is just a default: members keep the
    // Timoshenko theory they already have.
    profile.default_theory = BeamTheory::EulerBernoulli;
    const auto previous = model.replace_member_profile(profile);
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->section_id, SectionId{1});
    // One step covers the profile and both updated members, so the revision rises by 1 and not by
    // 3.
    EXPECT_EQ(model.revision(), revision + 1);
    for (const auto& [id, m] : model.members()) {
        const bool assigned = id != MemberId{2};
        EXPECT_EQ(m.section_id, assigned ? SectionId{5} : SectionId{1});
        EXPECT_EQ(m.material_id, assigned ? MaterialId{6} : MaterialId{1});
        EXPECT_EQ(m.theory, BeamTheory::Timoshenko);
    }

    const Model before = model;
    // No profile has id 2, so the call must fail without touching the members of profile 1.
    profile.id = MemberProfileId{2};
    EXPECT_EQ(outcome_text(model.replace_member_profile(profile)), "member profile 2 does not exist");
    EXPECT_EQ(model, before);
}

// Changes reach into nested data, a metadata map and a label inside a built-up shape, because
// shared storage would show up there first.
TEST(ModelStore, CopiesAreIndependent) {
    Model model;
    ASSERT_TRUE(model.add_node(node(1)));
    SectionPart top = part(shape::Rectangular{0.2, 0.1});
    top.label = "top";
    ASSERT_TRUE(model.add_section(section(1, shape::BuiltUp{{top}})));
    Model copy = model;
    EXPECT_EQ(copy.revision(), model.revision());
    EXPECT_EQ(copy, model);

    Node moved = node(1, 3.0, 4.0);
    moved.metadata["k"] = "v";
    ASSERT_TRUE(copy.replace_node(moved));
    // The two dereferences go through the lookup result and the pointer to the stored section, and
    // the assignment copies it. Editing the label then changes a local value until replace_section
    // stores it.
    Section section = **copy.section_by_id(SectionId{1});
    std::get<shape::BuiltUp>(section.shape).parts[0].label = "changed";
    ASSERT_TRUE(copy.replace_section(section));

    EXPECT_EQ((*model.node_by_id(NodeId{1}))->x, 0.0);
    EXPECT_TRUE((*model.node_by_id(NodeId{1}))->metadata.empty());
    EXPECT_EQ(std::get<shape::BuiltUp>((*model.section_by_id(SectionId{1}))->shape).parts[0].label, "top");
    // Both models start at the same revision; the two replacements count in the copy alone.
    EXPECT_EQ(copy.revision(), model.revision() + 2);
}

TEST(ModelStore, AnalysisSettingsAreReplacedWhole) {
    Model model;
    AnalysisSettings settings;
    settings.order = AnalysisOrder::SecondOrder;
    // Returns no previous value and needs no id, as a model has a single set of analysis settings.
    // It counts as one edit like the others.
    model.set_analysis(settings);
    EXPECT_EQ(model.analysis(), settings);
    EXPECT_EQ(model.revision(), 1u);
}

}  // namespace model_store_test
}  // namespace qv

namespace qv {
namespace model_store_test {

// The five operations of one stored kind, driven the same way for all nine.
template <class T, class Id>
struct KindOps {
    // Shown in failure output, because the assertions in exercise() are shared by the kinds.
    const char* name;
    Model::Lookup<T> (Model::*lookup)(Id) const;
    Id (Model::*next)() const;
    Model::Edit (Model::*add)(T);
    // Replace and remove both hand back the object that was stored before, or the reason for
    // refusal. Add has nothing to return besides success or failure.
    std::expected<T, ModelError> (Model::*replace)(T);
    std::expected<T, ModelError> (Model::*remove)(Id);
};

// Runs one object through its whole life in a fresh model. T must be default constructible,
// comparable, and have id and name fields, since the name is what gets changed.
template <class T, class Id>
void exercise(const KindOps<T, Id>& ops) {
    SCOPED_TRACE(ops.name);
    Model model;
    EXPECT_EQ((model.*ops.next)(), Id{1});
    T object{};
    object.id = Id{1};
    ASSERT_TRUE((model.*ops.add)(object));
    EXPECT_EQ(model.revision(), 1u);
    EXPECT_EQ((model.*ops.next)(), Id{2});
    ASSERT_TRUE((model.*ops.lookup)(Id{1}));
    EXPECT_EQ(*(model.*ops.lookup)(Id{1}).value(), object);

    // Four refused calls follow: a duplicate add, an add with id 0, and a replace and a remove of
    // a missing id. One comparison then shows that none left a trace.
    const Model before = model;
    EXPECT_EQ((model.*ops.add)(object).error().kind, ModelError::Kind::AlreadyExists);
    T zero{};
    // A default object has id 0. Taking the kind from a default Id lets the template build the
    // expected error without knowing which kind it is testing.
    EXPECT_EQ((model.*ops.add)(zero).error(), ModelError::invalid_id(EntityRef::of(Id{}).kind));
    T other{};
    other.id = Id{2};
    EXPECT_EQ((model.*ops.replace)(other).error(), ModelError::not_found(EntityRef::of(Id{2})));
    EXPECT_EQ((model.*ops.remove)(Id{2}).error(), ModelError::not_found(EntityRef::of(Id{2})));
    EXPECT_EQ(model, before);

    T changed = object;
    changed.name = "changed";
    // Replace must return the original and the later remove must return the changed version, so
    // each yields what was stored just before the call.
    EXPECT_EQ((model.*ops.replace)(changed), object);
    EXPECT_EQ((*(model.*ops.lookup)(Id{1}))->name, "changed");
    EXPECT_EQ((model.*ops.remove)(Id{1}), changed);
    // One add, one replace and one remove; the refused calls in between are not counted.
    EXPECT_EQ(model.revision(), 3u);
    EXPECT_EQ((model.*ops.lookup)(Id{1}).error(), ModelError::not_found(EntityRef::of(Id{1})));
    // The collection is empty again, so numbering starts over at 1.
    EXPECT_EQ((model.*ops.next)(), Id{1});
}

// Passing the member functions explicitly catches an operation wired to the wrong collection: an
// object added to one kind would not be found by another kind's lookup.
TEST(ModelStore, EveryKindCountsItsEditsAndKeepsItsOwnCollection) {
    exercise(KindOps<Material, MaterialId>{"material", &Model::material_by_id, &Model::next_material_id,
                                           &Model::add_material, &Model::replace_material,
                                           &Model::remove_material});
    exercise(KindOps<Section, SectionId>{"section", &Model::section_by_id, &Model::next_section_id,
                                         &Model::add_section, &Model::replace_section,
                                         &Model::remove_section});
    exercise(KindOps<MemberProfile, MemberProfileId>{
        "member profile", &Model::member_profile_by_id, &Model::next_member_profile_id,
        &Model::add_member_profile, &Model::replace_member_profile, &Model::remove_member_profile});
    exercise(KindOps<LoadCase, LoadCaseId>{"load case", &Model::load_case_by_id, &Model::next_load_case_id,
                                           &Model::add_load_case, &Model::replace_load_case,
                                           &Model::remove_load_case});
    exercise(KindOps<LoadCombination, LoadCombinationId>{
        "load combination", &Model::load_combination_by_id, &Model::next_load_combination_id,
        &Model::add_load_combination, &Model::replace_load_combination, &Model::remove_load_combination});
}

// Kinds without a name field: the same checks through another field.
TEST(ModelStore, NodesMembersAndLoadsKeepTheirOwnCollections) {
    Model model;
    ASSERT_TRUE(model.add_node(node(1, 1.0, 1.0)));
    // All four objects use id 1, which is allowed because ids need to be unique just within a
    // kind. The member starts and ends at node 1, which the store accepts.
    ASSERT_TRUE(model.add_member(frame_member(1, 1, 1)));
    NodalLoad nodal;
    nodal.id = NodalLoadId{1};
    ASSERT_TRUE(model.add_nodal_load(nodal));
    MemberLoad distributed;
    distributed.id = MemberLoadId{1};
    // This link makes the removal of member 1 fail further down until the load is gone.
    distributed.member_id = MemberId{1};
    ASSERT_TRUE(model.add_member_load(distributed));
    EXPECT_EQ(model.revision(), 4u);
    EXPECT_EQ(model.nodes().size(), 1u);
    EXPECT_EQ(model.members().size(), 1u);
    EXPECT_EQ(model.nodal_loads().size(), 1u);
    EXPECT_EQ(model.member_loads().size(), 1u);
    EXPECT_EQ(model.next_member_id(), MemberId{2});
    EXPECT_EQ(model.next_nodal_load_id(), NodalLoadId{2});
    EXPECT_EQ(model.next_member_load_id(), MemberLoadId{2});

    nodal.fx = 5.0;
    EXPECT_EQ(model.replace_nodal_load(nodal)->fx, 0.0);
    distributed.kind = member_load::Thermal{1.0, 2.0};
    EXPECT_TRUE(model.replace_member_load(distributed));
    // Node 2 does not exist, so replacing, like adding, does not check references. The returned
    // old member still ends at node 1.
    Member longer = frame_member(1, 1, 2);
    EXPECT_EQ(model.replace_member(longer)->end_node, NodeId{1});
    // Four adds and three replacements.
    EXPECT_EQ(model.revision(), 7u);

    EXPECT_EQ(outcome_text(model.remove_member(MemberId{1})),
              "member 1 cannot be removed: it is used by member load 1");
    // From here the order matters: the load must go before its member, and the member before node
    // 1.
    ASSERT_TRUE(model.remove_member_load(MemberLoadId{1}));
    ASSERT_TRUE(model.remove_member(MemberId{1}));
    ASSERT_TRUE(model.remove_nodal_load(NodalLoadId{1}));
    ASSERT_TRUE(model.remove_node(NodeId{1}));
    EXPECT_EQ(model.revision(), 11u);
    // Four more removals bring the count to 11. The expected model is empty but carries that
    // revision, so equality means that no removed object left anything behind.
    EXPECT_EQ(model, [] {
        Model empty;
        empty.set_revision(11);
        return empty;
    }());
}

}  // namespace model_store_test
}  // namespace qv
