/*
 * Checks an edit history that learns of changes by comparing the model with its own snapshot.
 * Tests edit the model directly and then call record with a time in seconds; the difference
 * becomes a new step or is merged into the newest one. Undo and redo write a step's before or
 * after states into the model and pass the step between the two stacks. A saved depth marks the
 * step count at which the model matches the saved document, and merging, the cap and refused steps
 * all have to keep that mark truthful.
 */
#include "gui/actions/edit_history.hpp"

#include "gui/state/messages.hpp"
#include "io/document.hpp"
#include "test_models.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace qv::gui {
namespace edit_history_test {

using testing::cantilever;

// Replaces the whole node with a changed copy, so the model counts it as an edit. The id must
// exist, because the lookup is dereferenced unchecked. A failed assertion leaves this helper, not
// the calling test.
void move_node(Model& model, std::uint64_t id, double x) {
    Node node = **model.node_by_id(NodeId{id});
    node.x = x;
    ASSERT_TRUE(model.replace_node(node));
}

void relabel_node(Model& model, std::uint64_t id, const std::string& label) {
    Node node = **model.node_by_id(NodeId{id});
    node.label = label;
    ASSERT_TRUE(model.replace_node(node));
}

class History : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::set_language(i18n::Language::En);
        model = cantilever();
        testing::add_node(model, 5.0, 0.0);  // node 3
        testing::add_node(model, 6.0, 0.0);  // node 4
        // Built after the nodes are added, so they belong to the starting state and are not steps
        // that can be undone.
        history = EditHistory(model);
    }
    Model model;
    EditHistory history;
};

TEST_F(History, MergesFollowFieldGroupsObjectsAndTheTimeWindow) {
    using Edit = void (*)(Model&);
    // The window includes its end: a gap of 1.0 merges and 1.01 does not. A NaN gap starts a new
    // step. Node 3 starts at x 5.0, so moving it to 1.0 and back to 5.0 merges into a step that
    // changes nothing, which is removed and leaves 0. Position and label of a node are separate
    // groups, while a material's fields form one.
    const struct {
        const char* name;
        Edit first;
        Edit second;
        double gap;
        std::size_t steps;
    } cases[] = {
        {"same node, same field, within 1 s", [](Model& m) { move_node(m, 3, 1.0); },
         [](Model& m) { move_node(m, 3, 2.0); }, 0.5, 1},
        {"exactly 1 s", [](Model& m) { move_node(m, 3, 1.0); }, [](Model& m) { move_node(m, 3, 2.0); }, 1.0,
         1},
        {"pause over 1 s", [](Model& m) { move_node(m, 3, 1.0); }, [](Model& m) { move_node(m, 3, 2.0); },
         1.01, 2},
        {"label after position", [](Model& m) { move_node(m, 3, 1.0); },
         [](Model& m) { relabel_node(m, 3, "A"); }, 0.1, 2},
        {"another node", [](Model& m) { move_node(m, 3, 1.0); }, [](Model& m) { move_node(m, 4, 1.0); }, 0.1,
         2},
        {"material, any field",
         [](Model& m) {
             Material mat = **m.material_by_id(MaterialId{1});
             mat.name = "X";
             ASSERT_TRUE(m.replace_material(mat));
         },
         [](Model& m) {
             Material mat = **m.material_by_id(MaterialId{1});
             mat.density = 1.0;
             ASSERT_TRUE(m.replace_material(mat));
         },
         0.1, 1},
        {"two additions", [](Model& m) { testing::add_node(m, 9, 9); },
         [](Model& m) { testing::add_node(m, 8, 8); }, 0.1, 2},
        {"net effect cancels", [](Model& m) { move_node(m, 3, 1.0); }, [](Model& m) { move_node(m, 3, 5.0); },
         0.1, 0},
        {"NaN gap", [](Model& m) { move_node(m, 3, 1.0); }, [](Model& m) { move_node(m, 3, 2.0); }, NAN, 2},
    };
    for (const auto& c : cases) {
        // Gives each case a fresh model and an empty history; otherwise steps would add up across
        // cases.
        SetUp();
        c.first(model);
        history.record(model, 10.0);
        c.second(model);
        history.record(model, 10.0 + c.gap);
        EXPECT_EQ(history.undo_entries.size(), c.steps) << c.name;
    }
}

TEST_F(History, ANaNPositionNeverCancelsOut) {
    move_node(model, 3, NAN);
    history.record(model, 0.0);
    // NaN is unequal to itself, so comparing values cannot show that a step ending in NaN has no
    // effect. The two moves merge and the step stays.
    move_node(model, 3, NAN);
    history.record(model, 0.1);
    ASSERT_EQ(history.undo_entries.size(), 1u);
    EXPECT_EQ(history.undo_entries.back().first.changes.size(), 1u);  // NaN before and after: still a change
}

TEST_F(History, ARevisionChangeWithEqualContentRecordsNothingButTakesTheRevision) {
    // Both moves happen before one record, so x goes from 5.0 to 1.0 and back while the revision
    // moves on.
    move_node(model, 3, 1.0);
    move_node(model, 3, 5.0);
    history.record(model, 0.0);
    EXPECT_TRUE(history.undo_entries.empty());
    EXPECT_EQ(history.snapshot.revision(), model.revision());
}

TEST_F(History, ForceMergeIgnoresTheTimeAndRedoneStepsMergeOnlyWithIt) {
    history.force_merge = true;
    move_node(model, 3, 1.0);
    history.record(model, 0.0);
    move_node(model, 3, 2.0);
    // 100 s is far outside the time window, so the flag alone causes this merge.
    history.record(model, 100.0);
    EXPECT_EQ(history.undo_entries.size(), 1u);
    history.force_merge = false;
    // The outer optional is empty when there is nothing to undo; the inner value tells whether the
    // step succeeded.
    ASSERT_TRUE(history.undo(model, 101.0)->has_value());
    ASSERT_TRUE(history.redo(model, 101.0)->has_value());
    // Same node and field, 0.1 s after the redo: this would merge if the newest step had not been
    // redone.
    move_node(model, 3, 3.0);
    history.record(model, 101.1);
    EXPECT_EQ(history.undo_entries.size(), 2u);  // a redone step never merges by time
}

TEST_F(History, NoMergeIntoTheSavedStepAndUndoReturnsToClean) {
    move_node(model, 3, 1.0);
    history.record(model, 0.0);
    history.mark_saved(model, 0.1);
    Document document{Project("P")};
    // Close enough in time to merge, but merging would change the step that leads to the saved
    // state, and undo could then no longer stop at x 1.0.
    move_node(model, 3, 2.0);
    history.record(model, 0.2);
    EXPECT_EQ(history.undo_entries.size(), 2u);
    EXPECT_FALSE(history.at_saved_position(model));
    ASSERT_TRUE(history.undo(model, 0.3)->has_value());
    EXPECT_TRUE(history.at_saved_position(model));
    EXPECT_EQ((**model.node_by_id(NodeId{3})).x, 1.0);
}

TEST_F(History, TheCapDropsTheOldestAndTheSavedStateBecomesUnreachable) {
    // Additions do not merge, so this makes 201 steps, more than the cap holds. The saved state is
    // the one before the first step, and once that step is dropped no number of undos leads back
    // to it.
    for (int i = 1; i <= 201; ++i) {
        testing::add_node(model, i, 0.0);
        history.record(model, i * 10.0);
    }
    EXPECT_EQ(history.undo_entries.size(), kHistoryCap);
    EXPECT_FALSE(history.saved_depth);
    EXPECT_FALSE(history.at_saved_position(model));
}

TEST_F(History, UndoAndRedoOrderKeepsReferencesValid) {
    // The new member and load both refer to node 5. Undo must remove them before the node, and
    // redo must add the node before them, or the model would refuse the step.
    testing::add_node(model, 7.0, 0.0);  // node 5
    Member m = **model.member_by_id(MemberId{1});
    m.id = MemberId{2};
    m.start_node = NodeId{4};
    m.end_node = NodeId{5};
    ASSERT_TRUE(model.add_member(m));
    NodalLoad load;
    load.id = NodalLoadId{2};
    load.load_case_id = LoadCaseId{1};
    load.node_id = NodeId{5};
    ASSERT_TRUE(model.add_nodal_load(load));
    const Model after = model;
    history.record(model, 0.0);
    ASSERT_EQ(history.newest_undo_label(), "add 3 objects");
    const auto undone = history.undo(model, 1.0);
    ASSERT_TRUE(undone && *undone) << to_string(undone->error());
    EXPECT_EQ(**undone, "add 3 objects");
    EXPECT_FALSE(model.node_by_id(NodeId{5}));
    EXPECT_FALSE(model.member_by_id(MemberId{2}));
    const auto redone = history.redo(model, 2.0);
    ASSERT_TRUE(redone && *redone);
    EXPECT_EQ(model.nodes(), after.nodes());
    EXPECT_EQ(model.members(), after.members());
    EXPECT_EQ(model.nodal_loads(), after.nodal_loads());
    // The content is the same as before the undo, but redo counts as a new edit, so the revision
    // goes up and does not return to its old value.
    EXPECT_GT(model.revision(), after.revision());
}

TEST_F(History, ANewEditEmptiesRedo) {
    move_node(model, 3, 1.0);
    history.record(model, 0.0);
    ASSERT_TRUE(history.undo(model, 1.0));
    // Deliberately not recorded: redo itself has to notice the edit, drop the undone step and
    // report that there is nothing to redo.
    move_node(model, 4, 1.0);
    EXPECT_FALSE(history.redo(model, 1.1));
    EXPECT_TRUE(history.redo_entries.empty());
}

TEST_F(History, SettingsAreReplacedWholeAndLabelled) {
    AnalysisSettings s;
    s.order = AnalysisOrder::SecondOrder;
    model.set_analysis(s);
    history.record(model, 0.0);
    EXPECT_EQ(history.newest_undo_label(), "change the analysis settings");
    ASSERT_TRUE(history.undo(model, 1.0));
    // The step holds the settings from before and after, so undo brings back the earlier order.
    EXPECT_EQ(model.analysis().order, AnalysisOrder::FirstOrder);
}

TEST(HistoryLabels, NameTheStep) {
    i18n::set_language(i18n::Language::En);
    // A missing before state means an addition, a missing after state a deletion, and both present
    // an edit. A plain node serves as the snapshot for every kind, because the label depends on
    // the reference and on which states are present.
    const auto change = [](EntityKind kind, std::uint64_t id, bool before, bool after) {
        EntityChange c{{kind, id}, std::nullopt, std::nullopt};
        if (before) c.before = EntitySnapshot{Node{}};
        if (after) c.after = EntitySnapshot{Node{}};
        return c;
    };
    // One object is named, several are counted. Several changes of the same sort keep their verb,
    // and a mixture of addition and deletion becomes an edit. Settings are named only when no
    // object changed: the support case has both and its label leaves the settings out. A support
    // is named by its node.
    const struct {
        std::vector<EntityChange> changes;
        bool settings;
        const char* label;
    } cases[] = {
        {{change(EntityKind::Node, 3, false, true)}, false, "add node 3"},
        {{change(EntityKind::Support, 4, true, false)}, true, "delete support at node 4"},
        {{change(EntityKind::Member, 2, true, true)}, false, "edit member 2"},
        {{change(EntityKind::Node, 1, false, true), change(EntityKind::Node, 2, false, true)},
         false,
         "add 2 objects"},
        {{change(EntityKind::Node, 1, true, false), change(EntityKind::Member, 2, true, false)},
         false,
         "delete 2 objects"},
        {{change(EntityKind::Node, 1, false, true), change(EntityKind::Member, 2, true, false)},
         false,
         "edit 2 objects"},
        {{}, true, "change the analysis settings"},
        {{}, false, "nothing"},
    };
    for (const auto& c : cases) {
        HistoryEntry entry;
        entry.changes = c.changes;
        if (c.settings) entry.settings_change = SettingsChange{};
        EXPECT_EQ(entry.label(), c.label);
    }
}

TEST_F(History, ReportTexts) {
    Messages messages;
    // An empty outcome means there was no step to take, and it logs nothing.
    report_history_step(messages, false, std::nullopt);
    EXPECT_EQ(messages.size(), 0u);
    report_history_step(messages, false, HistoryOutcome{std::string("add node 3")});
    report_history_step(messages, true, HistoryOutcome{std::string("edit member 2")});
    // A refused step logs the model's own reason and tells the user that the history is gone.
    report_history_step(messages, false,
                        HistoryOutcome{std::unexpected(
                            ModelError::in_use(EntityRef::of(NodeId{4}), EntityRef::of(MemberId{7})))});
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages.entries()[0], (Message{"Undid add node 3.", Severity::Info}));
    EXPECT_EQ(messages.entries()[1], (Message{"Redid edit member 2.", Severity::Info}));
    EXPECT_EQ(
        messages.entries()[2],
        (Message{
            "Undo failed: node 4 cannot be removed: it is used by member 7. The edit history was cleared.",
            Severity::Error}));
}

// A refused step must not make the document look saved, nor leave half its writes behind.
TEST_F(History, ARefusedUndoKeepsTheLiveModelAndTheDirtyState) {
    // Run for both states, since clearing the history must neither lose a saved mark nor create
    // one.
    for (const bool at_saved : {false, true}) {
        SetUp();
        move_node(model, 3, 1.0);
        history.record(model, 0.0);
        if (at_saved) history.mark_saved(model, 0.5);
        // Hand-made: moves node 4 back, then removes node 1, which member 1 still uses.
        HistoryEntry bad;
        Node node4 = **model.node_by_id(NodeId{4});
        Node moved = node4;
        moved.x = 42.0;
        // With no before state this reads as an addition, so undoing it means removing node 1.
        bad.changes.push_back(
            {{EntityKind::Node, 1}, std::nullopt, EntitySnapshot{**model.node_by_id(NodeId{1})}});
        // Undoing this alone would succeed and set x to 42.0, so a write left behind by the
        // refused step would show in the comparison with live.
        bad.changes.push_back({{EntityKind::Node, 4}, EntitySnapshot{moved}, EntitySnapshot{node4}});
        history.undo_entries.emplace_back(bad, 0.6);
        // The hand-made step adds one to the depth, so the mark is moved up to keep the present
        // state the saved one.
        if (at_saved) history.saved_depth = history.undo_entries.size();
        const Model live = model;
        const auto outcome = history.undo(model, 1.0);
        // There was a step to undo, and it was refused.
        ASSERT_TRUE(outcome && !*outcome);
        EXPECT_EQ(outcome->error().kind, ModelError::Kind::InUse);
        EXPECT_EQ(model, live) << "partial writes reached the live model";
        EXPECT_TRUE(history.undo_entries.empty());
        EXPECT_TRUE(history.redo_entries.empty());
        // An empty history has depth 0, so a mark left at 0 would make unsaved work look saved.
        // The mark is therefore kept only if the model was at the saved state before the refusal.
        EXPECT_EQ(history.at_saved_position(model), at_saved);
        EXPECT_EQ(history.saved_depth.has_value(), at_saved);
        Document document{Project("P")};
        document.project.model = model;
        // An unsaved model with a nonzero revision must still be reported as dirty after the
        // history is cleared.
        EXPECT_EQ(document.is_dirty(history.at_saved_position(model)), !at_saved && model.revision() != 0);
    }
}

}  // namespace edit_history_test
}  // namespace qv::gui
