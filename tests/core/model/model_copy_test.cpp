/*
 * Checks that a copied model behaves as a separate value even where the two share storage inside.
 * Models are built repeatedly by the same function, so an edited copy can be compared with one
 * that never shared anything. Edits are made to either side, refused, made during a loop and made
 * while other threads hold copies. In each case the untouched side must stay equal to its
 * reference.
 */
#include "core/model/model.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"
#include "tests/support/portal_frame.hpp"

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qv {
namespace model_copy_test {

// A portal frame with every one of the ten collections filled.
Model every_kind() {
    // The portal frame supplies the other collections; the profile and the combination are added
    // below.
    Model model = testing::portal(2, 2);
    MemberProfile profile;
    profile.id = MemberProfileId{1};
    profile.name = "P";
    profile.section_id = model.sections().begin()->first;
    profile.material_id = model.materials().begin()->first;
    (void)model.add_member_profile(profile);
    // Ties the first member to the profile, so that a later profile edit has a member to reach.
    Member member = model.members().begin()->second;
    member.profile_id = profile.id;
    (void)model.replace_member(member);
    LoadCombination combination;
    combination.id = LoadCombinationId{1};
    combination.name = "C";
    combination.factors = {{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, 1.5}};
    (void)model.add_load_combination(combination);
    return model;
}

struct CopyEdit {
    const char* name;
    // Runs on separately built models whose results are compared, so it must depend only on the
    // model it is given and advance the revision by exactly one.
    std::function<bool(Model&)> edit;  // true when the edit succeeded
};

std::vector<CopyEdit> copy_edits() {
    return {
        {"move a node",
         [](Model& m) {
             // Takes the node by value and writes it back through the model. The metadata entry
             // also tests a container nested inside the node.
             Node n = m.nodes().begin()->second;
             n.x += 1.0;
             n.metadata["moved"] = "yes";
             return m.replace_node(n).has_value();
         }},
        {"add a node",
         [](Model& m) { return m.add_node(testing::node(m.next_node_id().value, 9.0)).has_value(); }},
        {"remove a member load",
         [](Model& m) { return m.remove_member_load(m.member_loads().begin()->first).has_value(); }},
        {"relabel a member",
         [](Model& m) {
             Member member = m.members().rbegin()->second;
             member.label = "edited";
             return m.replace_member(member).has_value();
         }},
        {"rewrite a profile and its members",
         [](Model& m) {
             // This profile is used by the first member, so the edit may reach two collections and
             // must still count as a single revision.
             MemberProfile profile = m.member_profiles().begin()->second;
             profile.section_id = SectionId{77};
             return m.replace_member_profile(profile).has_value();
         }},
        {"replace a section",
         [](Model& m) {
             Section section = m.sections().begin()->second;
             section.name = "edited";
             return m.replace_section(section).has_value();
         }},
        {"rename a material",
         [](Model& m) {
             Material material = m.materials().begin()->second;
             material.name = "edited";
             return m.replace_material(material).has_value();
         }},
        {"free a support",
         [](Model& m) {
             Support support = m.supports().begin()->second;
             support.rz = false;
             m.set_support(m.supports().begin()->first, support);
             // The result of set_support is not examined, so the edit simply reports success.
             return true;
         }},
        {"remove a support",
         [](Model& m) { return m.remove_support(m.supports().rbegin()->first).has_value(); }},
        {"deactivate a load case",
         [](Model& m) {
             LoadCase c = m.load_cases().begin()->second;
             c.active = false;
             // Fills a map inside the load case, so the nested contents must be separate between
             // the copies too.
             c.support_displacements[NodeId{1}] = SupportDisplacement{0.01, 0.0, 0.0};
             return m.replace_load_case(c).has_value();
         }},
        {"scale a nodal load",
         [](Model& m) {
             NodalLoad load = m.nodal_loads().begin()->second;
             load.fx *= 2.0;
             return m.replace_nodal_load(load).has_value();
         }},
        {"remove a combination",
         [](Model& m) { return m.remove_load_combination(LoadCombinationId{1}).has_value(); }},
        {"change the settings",
         [](Model& m) {
             // The settings are not one of the collections, so they are covered separately.
             AnalysisSettings settings = m.analysis();
             settings.max_iterations += 1;
             m.set_analysis(settings);
             return true;
         }},
    };
}

// Every edit, made to either side of a copy, shows in that side only; the other side stays equal
// to a model built on its own.
TEST(ModelCopy, AnEditShowsOnlyInTheModelItWasMadeIn) {
    // Built on its own rather than copied, so an edit that leaked through shared storage could not
    // change the reference as well.
    const Model reference = every_kind();
    for (const CopyEdit& c : copy_edits()) {
        // Adds the name of the edit to any failure inside this pass.
        SCOPED_TRACE(c.name);
        Model original = every_kind();
        Model copy = original;
        ASSERT_TRUE(c.edit(copy));
        EXPECT_EQ(original, reference);
        EXPECT_EQ(copy.revision(), reference.revision() + 1);
        // Shows what the edit does to a model that never had a copy, so a result that sharing had
        // altered would differ.
        Model edited_alone = every_kind();
        ASSERT_TRUE(c.edit(edited_alone));
        EXPECT_EQ(copy, edited_alone);

        // The second half swaps the roles: the source is edited and the new copy must stay as it
        // was.
        Model other = original;
        ASSERT_TRUE(c.edit(original));
        EXPECT_EQ(other, reference);
        EXPECT_EQ(original, edited_alone);
    }
}

// A refused edit of a copy leaves both sides as they were.
TEST(ModelCopy, ARefusedEditChangesNeitherSide) {
    const Model reference = every_kind();
    Model original = every_kind();
    Model copy = original;
    // The id is already taken, so adding the node must fail.
    EXPECT_FALSE(copy.add_node(original.nodes().begin()->second));
    EXPECT_FALSE(copy.remove_node(original.nodes().begin()->first));  // used by members
    EXPECT_FALSE(copy.replace_member(testing::frame_member(999, 1, 2)));
    EXPECT_FALSE(copy.remove_support(NodeId{999}));
    EXPECT_EQ(copy, reference);
    EXPECT_EQ(original, reference);
}

// A loop over a collection that edits the objects it visits sees every object once, and still
// runs on valid storage when the copy it shared that storage with goes away during the loop.
TEST(ModelCopy, EditsDuringALoopOverASharedCollection) {
    Model model = every_kind();
    // Held in an optional so that its lifetime can end in the middle of the loop.
    std::optional<Model> other = model;
    // Nodes are not edited in the loop, so this pointer must still be valid after the copy is
    // gone.
    const Node* first_node = *model.node_by_id(model.nodes().begin()->first);
    std::size_t visited = 0;
    // The range is taken once, so its iterators must survive every replace_member in the body.
    for (const auto& [id, member] : model.members()) {
        Member edited = member;
        edited.label = "visited";
        ASSERT_TRUE(model.replace_member(edited));
        // If the first edit moved the model to new storage, the copy could be the last owner of
        // what the loop is walking, and this would free it. Later passes find the optional already
        // empty.
        other.reset();
        ++visited;
    }
    EXPECT_EQ(visited, model.members().size());
    for (const auto& [id, member] : model.members()) EXPECT_EQ(member.label, "visited") << id.value;
    EXPECT_EQ(first_node->id, model.nodes().begin()->first);
}

// A copy read on another thread while the original is edited keeps the state it was taken in.
TEST(ModelCopy, ACopyOnAnotherThreadKeepsItsStateWhileTheOriginalIsEdited) {
    const Model reference = testing::portal(6, 2);
    Model live = testing::portal(6, 2);
    std::vector<bool> readings;
    // The copy is made here on the main thread before the reader starts, so taking it cannot race
    // with the edits below. The reader alone writes to the readings until it is joined.
    std::thread reader([copy = Model(live), &reference, &readings] {
        for (int i = 0; i < 40; ++i) readings.push_back(copy == reference);
    });
    // A second copy that the other thread drops part-way through the edits.
    std::thread dropper([copy = std::optional<Model>(live), &reference]() mutable {
        const bool same = *copy == reference;
        copy.reset();
        EXPECT_TRUE(same);
    });
    // Each pass makes four edits in four collections, so 200 passes give the 800 revisions
    // expected below.
    for (int i = 0; i < 200; ++i) {
        Node node = live.nodes().rbegin()->second;
        node.x += 0.5;
        ASSERT_TRUE(live.replace_node(node));
        Member member = live.members().begin()->second;
        member.bow_imperfection = 0.001 * i;
        ASSERT_TRUE(live.replace_member(member));
        NodalLoad load = live.nodal_loads().begin()->second;
        // A new id makes this an additional load rather than a duplicate, so the collection grows
        // by one in each pass.
        load.id = live.next_nodal_load_id();
        ASSERT_TRUE(live.add_nodal_load(load));
        live.set_support(NodeId{1}, Support{});
    }
    // Both threads must end before the readings are examined and before the locals they refer to
    // go out of scope.
    reader.join();
    dropper.join();
    EXPECT_EQ(readings, std::vector<bool>(40, true));
    EXPECT_EQ(live.revision(), reference.revision() + 800);
    EXPECT_EQ(live.nodal_loads().size(), reference.nodal_loads().size() + 200);
}

}  // namespace model_copy_test
}  // namespace qv
