/*
 * Checks the pruning of two maps kept beside a model: members chosen per node, and colours per
 * section. A test builds a small model, edits it, prunes the map against the result and compares
 * what is left. Pruning erases entries and adds none, so an object that returns to the model later
 * does not get its entry back.
 */
#include "gui/app/project_maps.hpp"

#include "gui/actions/test_models.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace project_maps_test {

// The cantilever with a second member 2 from node 2 to node 3.
Model two_members() {
    Model model = testing::cantilever();
    testing::add_node(model, 4.0, 3.0);
    // The copy takes over the remaining fields of member 1, so just the id and the two ends are
    // set.
    Member member = **model.member_by_id(MemberId{1});
    member.id = MemberId{2};
    member.start_node = NodeId{2};
    member.end_node = NodeId{3};
    EXPECT_TRUE(model.add_member(member));
    return model;
}

TEST(ProjectMaps, JointEntriesGoWhenTheirMemberNoLongerFits) {
    const struct {
        const char* name;
        std::function<void(Model&)> edit;
        std::map<NodeId, MemberId> kept;
    } cases[] = {
        {"nothing changed",
         [](Model&) {},
         {{NodeId{1}, MemberId{1}}, {NodeId{2}, MemberId{1}}, {NodeId{3}, MemberId{2}}}},
        {"member deleted: every entry naming it",
         [](Model& m) { ASSERT_TRUE(m.remove_member(MemberId{1})); },
         {{NodeId{3}, MemberId{2}}}},
        {"member moved off a node",
         [](Model& m) {
             // Member 1 now runs from node 3 to node 2. The entry of node 1 names a member that no
             // longer ends there and goes, while node 3 keeps member 2 although member 1 reaches
             // it too.
             Member moved = **m.member_by_id(MemberId{1});
             moved.start_node = NodeId{3};
             ASSERT_TRUE(m.replace_member(moved));
         },
         {{NodeId{2}, MemberId{1}}, {NodeId{3}, MemberId{2}}}},
        {"member reversed: both ends stay",
         [](Model& m) {
             Member reversed = **m.member_by_id(MemberId{1});
             std::swap(reversed.start_node, reversed.end_node);
             ASSERT_TRUE(m.replace_member(reversed));
         },
         {{NodeId{1}, MemberId{1}}, {NodeId{2}, MemberId{1}}, {NodeId{3}, MemberId{2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model model = two_members();
        std::map<NodeId, MemberId> joints{
            {NodeId{1}, MemberId{1}}, {NodeId{2}, MemberId{1}}, {NodeId{3}, MemberId{2}}};
        c.edit(model);
        prune_joint_through(joints, model);
        EXPECT_EQ(joints, c.kept);
    }
}

TEST(ProjectMaps, ASectionColourGoesWithItsSectionAndDoesNotComeBack) {
    Model model = testing::cantilever();
    Section spare;
    spare.id = SectionId{2};
    spare.shape = shape::Rectangular{0.1, 0.1};
    ASSERT_TRUE(model.add_section(spare));
    std::map<SectionId, Rgb> colors{{SectionId{1}, Rgb{1, 2, 3}}, {SectionId{2}, Rgb{4, 5, 6}}};
    ASSERT_TRUE(model.remove_section(SectionId{2}));
    prune_section_colors(colors, model);
    EXPECT_EQ(colors, (std::map<SectionId, Rgb>{{SectionId{1}, Rgb{1, 2, 3}}}));
    ASSERT_TRUE(model.add_section(spare));  // as an undo brings it back
    // The first prune erased the colour, and this one has nothing to restore it from.
    prune_section_colors(colors, model);
    EXPECT_FALSE(colors.contains(SectionId{2}));
}

}  // namespace project_maps_test
}  // namespace qv::gui
