/*
 * Runs the split, merge and reverse operations on small hand-built models and checks the model,
 * the selection and the message each one leaves behind. A refused operation must leave the model
 * equal to a copy taken beforehand and post a message, while a successful one changes the model
 * and reports counts. Split and reverse apply to the whole id list or to none of it, whereas merge
 * may succeed on part of its list. The target ids are passed separately from the selection, so a
 * test can preset the selection and see whether the call replaced it. Message texts are compared
 * in full, so rewording one breaks these tests.
 */
#include "gui/tools/reshape.hpp"

#include "gui/state/messages.hpp"
#include "gui/state/tool_state.hpp"
#include "support/model_builder.hpp"

#include <gtest/gtest.h>

namespace qv::gui::tools::reshape {
namespace reshape_test {

using qv::testing::ModelBuilder;

// Builds the expected selection as a set, so neither the order nor a repeated id in the list
// affects the comparison.
std::set<SelectionItem> members_of(std::initializer_list<std::uint64_t> ids) {
    std::set<SelectionItem> out;
    for (const std::uint64_t id : ids) out.insert(SelectionItem::member(MemberId{id}));
    return out;
}

// Members 3 (4 m) and 8 (1e-9 m long) and 5 (3 m).
Model split_model() {
    // Member 8 shares no node with the other two, while members 3 and 5 both start at node 1.
    return ModelBuilder()
        .node(1, 0, 0)
        .node(2, 4, 0)
        .node(3, 10, 0)
        .node(4, 10, 1e-9)
        .node(6, 0, 3)
        .member(3, 1, 2)
        .member(8, 3, 4)
        .member(5, 1, 6)
        .model;
}

TEST(Split, AllOrNothingAcrossMembers) {
    Model model = split_model();
    // A full copy taken before the call; comparing with it shows a change anywhere that model
    // equality covers, not just in the members named.
    const Model before = model;
    Selection selection;
    selection.items = members_of({3, 8});
    Messages messages;
    // The short member comes second, so a split that worked through the list one member at a time
    // would already have cut member 3 when it failed on member 8.
    const MemberId ids[] = {MemberId{3}, MemberId{8}};
    split_selected(model, selection, ids, 4, messages);
    EXPECT_EQ(model, before);  // member 3 alone could have been split
    EXPECT_EQ(selection.items, members_of({3, 8}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].text, "Member 8 is too short to split into that many parts.");
    EXPECT_EQ(messages.entries()[0].severity, Severity::Warning);
}

TEST(Split, SelectsExactlyTheParts) {
    Model model = split_model();
    Selection selection;
    // Starts with a focused member load, so the later check that none is focused shows that the
    // split cleared it.
    selection.focus_member_load(MemberId{5}, MemberLoadId{1});
    Messages messages;
    const MemberId ids[] = {MemberId{5}};
    split_selected(model, selection, ids, 3, messages);
    // Three parts are the old id 5 plus two new members. The highest member id in the model was 8,
    // so the new ones are 9 and 10.
    EXPECT_EQ(selection.items, members_of({5, 9, 10}));
    EXPECT_FALSE(selection.focused_member_load);
    EXPECT_EQ(messages.entries().back().text, "Split 1 member into 3 parts.");
    // A freshly built model went through the same building steps, so its revision stands in for
    // the one this model had before the split.
    EXPECT_GT(model.revision(), split_model().revision());

    // Member 9 is one of the parts made above, so this also shows that a part can be split again.
    // With more than one member the text ends in "each".
    const MemberId two[] = {MemberId{3}, MemberId{9}};
    split_selected(model, selection, two, 2, messages);
    EXPECT_EQ(messages.entries().back().text, "Split 2 members into 2 parts each.");
}

TEST(Split, RefusalsBecomeOneWarning) {
    struct Case {
        std::uint64_t member;
        std::uint32_t parts;
        std::string text;
    };
    // The counts 1 and 101 lie just outside the accepted range of 2 to 100, and member 42 is not
    // in the model. Each case must give its own text even though the blocking node is present in
    // all of them.
    const Case cases[] = {
        {3, 1, "A member can be split into 2 to 100 parts, not 1."},
        {3, 101, "A member can be split into 2 to 100 parts, not 101."},
        {42, 2, "member 42 does not exist."},
        {3, 2, "Node 7 already lies where member 3 would be split; nothing was changed."},
    };
    for (const Case& c : cases) {
        Model model = split_model();
        // Node 7 sits at (2, 0), the midpoint of member 3 from (0, 0) to (4, 0), exactly where a
        // split into two parts needs its new node. It is added before the copy is taken, so it
        // belongs to the state that must survive.
        ASSERT_TRUE(model.add_node(qv::testing::node(7, 2, 0)));
        const Model before = model;
        Selection selection;
        Messages messages;
        const MemberId ids[] = {MemberId{c.member}};
        split_selected(model, selection, ids, c.parts, messages);
        EXPECT_EQ(model, before);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.entries()[0].text, c.text);
    }
}

TEST(SplitLengthLabel, CountTimesPartLengthOfTheFirstMember) {
    // Member 1 is 5 m long. Member 2 ends at node 9, which is not in the model, so no length can
    // be worked out for it.
    const Model model = ModelBuilder().node(1, 0, 0).node(2, 5, 0).member(1, 1, 2).member(2, 1, 9).model;
    const MemberId first[] = {MemberId{1}, MemberId{2}};
    const MemberId missing_node[] = {MemberId{2}};
    // 5 m in 4 parts gives 1.250 m each. Member 2 is also in the list, but its missing node does
    // no harm because the label looks at the first member.
    EXPECT_EQ(split_length_label(model, first, 4, LengthUnit::M), "4 × 1.250 m");
    // 5 m in 2 parts is 2.5 m, shown as 2500.000 mm.
    EXPECT_EQ(split_length_label(model, first, 2, LengthUnit::Mm), "2 × 2500.000 mm");
    // Without a length for the first member, or without a first member at all, there is no label
    // rather than one with a zero.
    EXPECT_FALSE(split_length_label(model, missing_node, 4, LengthUnit::M));
    EXPECT_FALSE(split_length_label(model, {}, 4, LengthUnit::M));
}

// Members 4, 7, 9 in a row along x joined by nodes 2 and 3, which nothing else uses.
ModelBuilder line() {
    // Returns the builder rather than the model, so a case can still add to it, such as a support
    // on node 2, before taking the model.
    return ModelBuilder()
        .node(1, 0, 0)
        .node(2, 1, 0)
        .node(3, 2, 0)
        .node(4, 3, 0)
        .member(4, 1, 2)
        .member(7, 2, 3)
        .member(9, 3, 4);
}

TEST(Merge, TheLowerIdSurvivesWhateverTheOrderAlongTheLine) {
    // The second order puts member 9 between 4 and 7. Members 4 and 7 then share no node until 9
    // has been merged into one of them, so the merge cannot simply join the ids in the order they
    // are passed.
    for (const auto& order : {std::vector<std::uint64_t>{4, 7, 9}, std::vector<std::uint64_t>{4, 9, 7}}) {
        Model model = ModelBuilder()
                          .node(1, 0, 0)
                          .node(2, 1, 0)
                          .node(3, 2, 0)
                          .node(4, 3, 0)
                          .member(order[0], 1, 2)
                          .member(order[1], 2, 3)
                          .member(order[2], 3, 4)
                          .model;
        Selection selection;
        Messages messages;
        const MemberId ids[] = {MemberId{4}, MemberId{7}, MemberId{9}};
        merge_selected(model, selection, ids, messages);
        EXPECT_EQ(model.members().size(), 1u);
        EXPECT_TRUE(model.members().contains(MemberId{4}));
        EXPECT_EQ(selection.items, members_of({4}));
        // Three members became one, and the count names the two that were absorbed, not the three
        // that were passed.
        EXPECT_EQ(messages.entries().back().text, "Merged 2 members into their neighbours.");
    }
}

TEST(Merge, PartialSuccessKeepsTheMergeAndReportsNoRefusal) {
    // Members 2 and 5 continue each other; member 6 turns off at node 3.
    Model model = ModelBuilder()
                      .node(1, 0, 0)
                      .node(2, 1, 0)
                      .node(3, 2, 0)
                      .node(4, 2, 1)
                      .member(2, 1, 2)
                      .member(5, 2, 3)
                      .member(6, 3, 4)
                      .model;
    Selection selection;
    Messages messages;
    const MemberId ids[] = {MemberId{2}, MemberId{5}, MemberId{6}};
    merge_selected(model, selection, ids, messages);
    // Member 2 survives the merge with 5 under the lower id. Member 6 runs at a right angle from
    // node 3, so it stays a member of its own and stays selected too.
    EXPECT_EQ(selection.items, members_of({2, 6}));
    // Member 6 could not be merged, but since one pair succeeded its refusal is not reported and
    // the success text is the sole message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].text, "Merged 1 member into its neighbour.");
}

TEST(Merge, RefusalsNameTheFirstPairTried) {
    struct Case {
        ModelBuilder builder;
        std::vector<std::uint64_t> ids;
        std::string text;
    };
    // Each case breaks one condition for merging: a joint nothing else uses, a shared node, a
    // rigid connection and a straight line. A single id is reported as a pair with itself, hence
    // "4 and 4". The release case keeps its nodes on one line, so the moment release at the end of
    // member 2 is the reason for the refusal.
    Case cases[] = {
        {line().support(2, true, true, true),
         {4, 7},
         "Node 2 is used by another member, a support or a load; nothing was merged."},
        {line(), {4, 9}, "Members 4 and 9 do not meet at a node; nothing was merged."},
        {line(), {4}, "Members 4 and 4 do not meet at a node; nothing was merged."},
        {ModelBuilder()
             .node(1, 0, 0)
             .node(2, 1, 0)
             .node(3, 2, 0)
             .member(2, 1, 2, [](Member& m) { m.releases.end.moment = true; })
             .member(3, 2, 3),
         {2, 3},
         "Members 2 and 3 are not rigidly connected to each other; nothing was merged."},
        {ModelBuilder().node(1, 0, 0).node(2, 1, 0).node(3, 2, 1).member(2, 1, 2).member(3, 2, 3),
         {2, 3},
         "Members 2 and 3 are not on one straight line; nothing was merged."},
    };
    for (Case& c : cases) {
        Model model = c.builder.model;
        const Model before = model;
        Selection selection;
        // Preset to member 4 in every case, even where the model has no such member, so any
        // rewrite of the selection from the passed ids would show.
        selection.items = members_of({4});
        Messages messages;
        std::vector<MemberId> ids;
        for (const std::uint64_t id : c.ids) ids.push_back(MemberId{id});
        merge_selected(model, selection, ids, messages);
        EXPECT_EQ(model, before);
        EXPECT_EQ(selection.items, members_of({4}));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.entries()[0].text, c.text);
        EXPECT_EQ(messages.entries()[0].severity, Severity::Warning);
    }
}

TEST(Reverse, AllOrNothingAndTheSelectionStays) {
    Model model = line().model;
    Messages messages;
    // Member 5 is missing from this model and stands between two that exist, so reversing one by
    // one would have turned member 4 before failing.
    const MemberId with_gone[] = {MemberId{4}, MemberId{5}, MemberId{7}};
    const Model before = model;
    // The call is given no selection, so it has none to change.
    reverse_selected(model, with_gone, messages);
    EXPECT_EQ(model, before);
    EXPECT_EQ(messages.entries().back().text, "member 5 does not exist.");
    const MemberId two[] = {MemberId{4}, MemberId{7}};
    reverse_selected(model, two, messages);
    // Member 4 ran from node 1 to 2 and member 7 from 2 to 3, so after swapping their ends they
    // start at 2 and 3.
    EXPECT_EQ(model.members().at(MemberId{4}).start_node, NodeId{2});
    EXPECT_EQ(model.members().at(MemberId{7}).start_node, NodeId{3});
    EXPECT_EQ(messages.entries().back().text, "Reversed 2 members.");
}

}  // namespace reshape_test
}  // namespace qv::gui::tools::reshape
