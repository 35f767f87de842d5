/*
 * Checks how a selection becomes a copy set, how the set is pasted into a model at an offset, and
 * how the application commands wrap both. The free functions are tested first on a small
 * cantilever: collect_copy_set gathers the objects, and paste_into_model joins nodes that
 * coincide, adds the rest on fresh ids and counts what it had to skip. The command tests then run
 * the same path through an AppState, where the clipboard, the pending pick, the paste count, the
 * selection and the messages change together. In the 3D view copy and paste act at once, while in
 * the 2D view each waits for a point given to complete_pick.
 */
#include "gui/app/copy_paste.hpp"

#include "gui/actions/test_models.hpp"
#include "gui/app/app_fixture.hpp"
#include "gui/app/shortcuts.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui {
namespace copy_paste_test {

using ::testing::ElementsAre;

// The cantilever (nodes 1 at (0, 0) and 2 at (0, 3), member 1, fixed at node 1, load case 1
// with a nodal load at node 2) with a member load on member 1 and a settlement of node 1.
Model loaded_cantilever() {
    // The result holds one object of each kind that a copy set can carry, so a kind that is
    // forgotten shows up as a wrong count in the tests below.
    Model model = testing::cantilever();
    MemberLoad load;
    load.id = MemberLoadId{1};
    load.load_case_id = LoadCaseId{1};
    load.member_id = MemberId{1};
    load.kind = member_load::Uniform{0.0, -2000.0};
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns a Model.
    EXPECT_TRUE(model.add_member_load(load));
    // Settlements are stored inside the load case, keyed by node. The case is therefore copied,
    // extended and put back as a whole.
    LoadCase load_case = **model.load_case_by_id(LoadCaseId{1});
    load_case.support_displacements[NodeId{1}] = SupportDisplacement{0.0, -0.01, 0.0};
    EXPECT_TRUE(model.replace_load_case(load_case));
    return model;
}

Selection select(std::initializer_list<SelectionItem> items) {
    Selection selection;
    for (const SelectionItem item : items) selection.insert(item);
    return selection;
}

TEST(CollectCopySet, WhatASelectionCopies) {
    const Model model = loaded_cantilever();
    // A member brings both its end nodes, and two selected nodes bring the member between them, so
    // the first two rows expect the same set. The tip alone brings its nodal load but no member,
    // because the other end is not selected, and its own position (0, 3) is the base point.
    const struct {
        const char* name;
        Selection selection;
        std::size_t nodes, members, supports, displacements, nodal_loads, member_loads;
        qv::Vec2 base;
    } cases[] = {
        {"one member: its nodes and everything on them",
         select({SelectionItem::member(MemberId{1})}),
         2,
         1,
         1,
         1,
         1,
         1,
         {0.0, 0.0}},
        {"two nodes: the member between them too",
         select({SelectionItem::node(NodeId{1}), SelectionItem::node(NodeId{2})}),
         2,
         1,
         1,
         1,
         1,
         1,
         {0.0, 0.0}},
        {"the tip alone", select({SelectionItem::node(NodeId{2})}), 1, 0, 0, 0, 1, 0, {0.0, 3.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto copy = collect_copy_set(model, c.selection);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->nodes.size(), c.nodes);
        EXPECT_EQ(copy->members.size(), c.members);
        EXPECT_EQ(copy->supports.size(), c.supports);
        EXPECT_EQ(copy->support_displacements.size(), c.displacements);
        EXPECT_EQ(copy->nodal_loads.size(), c.nodal_loads);
        EXPECT_EQ(copy->member_loads.size(), c.member_loads);
        EXPECT_EQ(copy->base_point, c.base);
    }
    EXPECT_FALSE(collect_copy_set(model, Selection{}));
    // Ids that the model does not have yield no copy set, just like an empty selection.
    EXPECT_FALSE(collect_copy_set(model, select({SelectionItem::member(MemberId{9})})));
    EXPECT_FALSE(collect_copy_set(model, select({SelectionItem::node(NodeId{9})})));
}

TEST(PasteIntoModel, JoinsAddsAndSkips) {
    const struct {
        const char* name;
        qv::Vec2 offset;
        // Changes the model between copy and paste, so that the copy refers to objects the model
        // has lost. It may be null.
        std::function<void(Model&)> before;  // after copying
        // These four are what the paste reports about itself.
        std::size_t added_nodes, added_members, skipped_members, skipped_loads;
        // These are totals in the model afterwards, originals included. Beside the original at x =
        // 5 that gives 2 + 2 nodes and 1 + 1 members. Stacked by (0, 3), the copy of node 1 lands
        // on the tip and joins it, so only the node at (0, 6) is new. Pasted onto itself the
        // support and the settlement stay single, but both loads double.
        std::size_t nodes, members, supports, nodal_loads, member_loads, displacements;
    } cases[] = {
        {"onto itself: everything joins, the loads come again",
         {0.0, 0.0},
         nullptr,
         0,
         0,
         0,
         0,
         2,
         1,
         1,
         2,
         2,
         1},
        {"beside it", {5.0, 0.0}, nullptr, 2, 1, 0, 0, 4, 2, 2, 2, 2, 2},
        {"stacked: the base joins the tip", {0.0, 3.0}, nullptr, 1, 1, 0, 0, 3, 2, 2, 2, 2, 2},
        {"within the join distance", {0.5e-6, 0.0}, nullptr, 0, 0, 0, 0, 2, 1, 1, 2, 2, 1},
        {"just outside it", {2e-6, 0.0}, nullptr, 2, 1, 0, 0, 4, 2, 2, 2, 2, 2},
        {"material deleted: member and its load skipped",
         {5.0, 0.0},
         [](Model& m) {
             // Load, member and material go in this order so that at no step an object left in the
             // model refers to a removed one.
             ASSERT_TRUE(m.remove_member_load(MemberLoadId{1}));
             ASSERT_TRUE(m.remove_member(MemberId{1}));
             // The copied member needs this material, so it is skipped and takes its load with it.
             // The nodes, the support, the nodal load and the settlement do not depend on it and
             // still arrive.
             ASSERT_TRUE(m.remove_material(MaterialId{1}));
         },
         2,
         0,
         1,
         1,
         4,
         0,
         2,
         2,
         0,
         2},
        {"load case deleted: its loads and settlements skipped",
         {5.0, 0.0},
         [](Model& m) {
             ASSERT_TRUE(m.remove_nodal_load(NodalLoadId{1}));
             ASSERT_TRUE(m.remove_member_load(MemberLoadId{1}));
             // The nodal load, the member load and the settlement all belong to this case, which
             // makes three skipped loads. The member and the support are pasted as usual.
             ASSERT_TRUE(m.remove_load_case(LoadCaseId{1}));
         },
         2,
         1,
         0,
         3,
         4,
         2,
         2,
         0,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets its own model, because both the change before the paste and the paste
        // itself alter it.
        Model model = loaded_cantilever();
        const auto copy = collect_copy_set(model, select({SelectionItem::member(MemberId{1})}));
        ASSERT_TRUE(copy);
        // This has to run after the copy was collected: the copy must still hold what the model
        // then loses.
        if (c.before) c.before(model);
        const std::uint64_t revision = model.revision();
        const auto pasted = paste_into_model(*copy, model, c.offset);
        ASSERT_TRUE(pasted);
        EXPECT_EQ(pasted->added_nodes.size(), c.added_nodes);
        EXPECT_EQ(pasted->added_members.size(), c.added_members);
        EXPECT_EQ(pasted->skipped_members, c.skipped_members);
        EXPECT_EQ(pasted->skipped_loads, c.skipped_loads);
        EXPECT_EQ(model.nodes().size(), c.nodes);
        EXPECT_EQ(model.members().size(), c.members);
        EXPECT_EQ(model.supports().size(), c.supports);
        EXPECT_EQ(model.nodal_loads().size(), c.nodal_loads);
        EXPECT_EQ(model.member_loads().size(), c.member_loads);
        // The model has no list of settlements of its own, so they are summed over the load cases.
        std::size_t displacements = 0;
        for (const auto& [id, load_case] : model.load_cases())
            displacements += load_case.support_displacements.size();
        EXPECT_EQ(displacements, c.displacements);
        EXPECT_GE(model.revision(), revision);
    }
}

TEST(PasteIntoModel, PastedObjectsCarryTheirDataOnFreshIds) {
    Model model = loaded_cantilever();
    Node tip = **model.node_by_id(NodeId{2});
    tip.label = "Tip";
    ASSERT_TRUE(model.replace_node(tip));
    const auto copy = collect_copy_set(model, select({SelectionItem::member(MemberId{1})}));
    // The offset (5, 1) moves the base from (0, 0) to (5, 1) and the tip from (0, 3) to (5, 4).
    // The new ids follow the highest ones in use, so the nodes become 3 and 4.
    const auto pasted = paste_into_model(*copy, model, {5.0, 1.0});
    ASSERT_TRUE(pasted);
    EXPECT_THAT(pasted->added_nodes, ElementsAre(NodeId{3}, NodeId{4}));
    EXPECT_THAT(pasted->added_members, ElementsAre(MemberId{2}));
    const Node& new_tip = **model.node_by_id(NodeId{4});
    EXPECT_EQ(new_tip.x, 5.0);
    EXPECT_EQ(new_tip.y, 4.0);
    EXPECT_EQ(new_tip.label, "Tip");
    const Member& member = **model.member_by_id(MemberId{2});
    EXPECT_EQ(member.start_node, NodeId{3});
    EXPECT_EQ(member.end_node, NodeId{4});
    EXPECT_TRUE(model.support_at(NodeId{3}));
    // References are translated to the new ids: the settlement of node 1 is repeated for node 3,
    // and the loads below point to node 4 and member 2.
    EXPECT_EQ((**model.load_case_by_id(LoadCaseId{1})).support_displacements.at(NodeId{3}).uy, -0.01);
    EXPECT_EQ((**model.nodal_load_by_id(NodalLoadId{2})).node_id, NodeId{4});
    EXPECT_EQ((**model.member_load_by_id(MemberLoadId{2})).member_id, MemberId{2});
}

TEST(PasteIntoModel, AProfileStaysOnlyWhileItStillMatches) {
    for (const bool matches : {true, false}) {
        Model model = loaded_cantilever();
        MemberProfile profile;
        profile.id = MemberProfileId{1};
        profile.name = "P";
        profile.section_id = SectionId{1};
        profile.material_id = MaterialId{1};
        ASSERT_TRUE(model.add_member_profile(profile));
        Member member = **model.member_by_id(MemberId{1});
        member.profile_id = profile.id;
        ASSERT_TRUE(model.replace_member(member));
        const auto copy = collect_copy_set(model, select({SelectionItem::member(MemberId{1})}));
        // The profile changes its section after the copy was taken, while the copied member keeps
        // section 1. A pasted member with that profile would claim a section it does not have, so
        // the reference is dropped.
        if (!matches) {
            Section other;
            other.id = SectionId{2};
            other.shape = shape::Rectangular{0.2, 0.2};
            ASSERT_TRUE(model.add_section(other));
            profile.section_id = other.id;
            ASSERT_TRUE(model.replace_member_profile(profile));
        }
        ASSERT_TRUE(paste_into_model(*copy, model, {5.0, 0.0}));
        EXPECT_EQ((**model.member_by_id(MemberId{2})).profile_id.has_value(), matches);
    }
}

TEST(PasteIntoModel, NonFiniteCoordinatesAreRefusedBeforeAnyChange) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = std::numeric_limits<double>::max();
    // The third offset is finite by itself and overflows only when added to the tip's y, so the
    // check has to look at the resulting coordinates as well as the offset.
    for (const qv::Vec2 offset : {qv::Vec2{inf, 0.0}, qv::Vec2{0.0, nan}, qv::Vec2{0.0, huge}}) {
        Model model = loaded_cantilever();
        Node far = **model.node_by_id(NodeId{2});
        far.y = huge;  // huge + huge overflows
        ASSERT_TRUE(model.replace_node(far));
        const auto copy = collect_copy_set(model, select({SelectionItem::member(MemberId{1})}));
        // The copy of node 1 would land on a finite point even with the huge offset. Code that
        // checked and added node by node would leave it behind, and this comparison would then
        // fail.
        const Model before = model;
        const auto pasted = paste_into_model(*copy, model, offset);
        ASSERT_FALSE(pasted);
        EXPECT_EQ(pasted.error().kind, PasteError::Kind::NonFinite);
        EXPECT_EQ(model, before);
    }
}

TEST(PasteMessages, CountsAndSkipNotes) {
    // The messages are translated, so the language is fixed before the texts are compared.
    i18n::set_language(i18n::Language::En);
    const struct {
        // The braces fill added nodes, added members, skipped members and skipped loads, in this
        // order. Singular and plural are chosen for each count separately.
        PasteOutcome outcome;
        const char* text;
    } cases[] = {
        {{}, "Pasted 0 nodes and 0 members."},
        {{{NodeId{3}}, {MemberId{2}}, 0, 0}, "Pasted 1 node and 1 member."},
        {{{NodeId{3}, NodeId{4}}, {}, 1, 1},
         "Pasted 2 nodes and 0 members. (1 member skipped: material or section deleted) 1 load of deleted "
         "load "
         "cases was not pasted."},
        {{{}, {}, 0, 3}, "Pasted 0 nodes and 0 members. 3 loads of deleted load cases were not pasted."},
    };
    for (const auto& c : cases) EXPECT_EQ(pasted_message(c.outcome), c.text);
    EXPECT_EQ(repeated_paste_offset({1.0, -2.0}, 0), (qv::Vec2{1.0, -2.0}));
    // The offset is multiplied by the number of earlier pastes plus one: after 2 pastes (1, -2)
    // becomes (3, -6).
    EXPECT_EQ(repeated_paste_offset({1.0, -2.0}, 2), (qv::Vec2{3.0, -6.0}));
    const auto max = std::numeric_limits<std::uint32_t>::max();
    // At the largest count the factor stays at that count. Adding one in 32 bits would wrap to 0
    // and put the paste back onto its source.
    EXPECT_EQ(repeated_paste_offset({1.0, 1.0}, max).x, static_cast<double>(max));
}

// Runs the commands on a whole application state whose document is the loaded cantilever. The
// model is put in directly, without opening a file.
class CopyPasteCommands : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        state.emplace(AppState::create(options()));
        state->document.project.model = loaded_cantilever();
        // The model was swapped in behind the history's back. The reset makes it the state from
        // which later changes are recorded.
        state->history.reset(state->model());
    }
    std::optional<AppState> state;
};

TEST_F(CopyPasteCommands, InTheThreeDViewRepeatedPastesStepFurtherAndOneUndoTakesEachBack) {
    AppState& s = *state;
    s.view.view_3d = true;
    // Nothing is selected yet, so this warns and leaves the clipboard empty.
    copy_paste::copy_selection(s);
    EXPECT_EQ(s.messages.entries().back(),
              (Message{"Nothing to copy: select nodes or members.", Severity::Warning}));
    EXPECT_FALSE(s.clipboard);

    s.selection.insert(SelectionItem::member(MemberId{1}));
    copy_paste::copy_selection(s);
    ASSERT_TRUE(s.clipboard);
    EXPECT_EQ(s.system_clipboard_text, "Quillvane selection: 2 nodes, 1 member");
    EXPECT_EQ(s.messages.entries().back().text, "Copied 2 nodes and 1 member.");
    for (int i = 1; i <= 3; ++i) {
        copy_paste::begin_paste(s);
        // The nodes are ordered by id and a paste numbers the tip last, so the last node is the
        // tip's newest copy. The offset grows by (1, 1) each time, which gives (1, 4), (2, 5) and
        // (3, 6).
        const Node& tip = s.model().nodes().rbegin()->second;
        EXPECT_EQ(tip.x, 1.0 * i);
        EXPECT_EQ(tip.y, 3.0 + i);
    }
    EXPECT_EQ(s.paste_count, 3u);
    EXPECT_EQ(s.messages.entries().back().text, "Pasted 2 nodes and 1 member.");
    // A paste selects what it added and drops the earlier selection. Three pastes of two nodes and
    // one member end at nodes 7 and 8 and member 4.
    EXPECT_EQ(s.selection.items,
              (std::set<SelectionItem>{SelectionItem::node(NodeId{7}), SelectionItem::node(NodeId{8}),
                                       SelectionItem::member(MemberId{4})}));

    // The three pastes so far are recorded first, so that the undo below has only the fourth one
    // to take back.
    s.history.record(s.model(), 10.0);
    const std::size_t nodes = s.model().nodes().size();
    copy_paste::begin_paste(s);
    s.history.record(s.model(), 20.0);
    ASSERT_TRUE(s.history.undo(s.model(), 30.0));
    EXPECT_EQ(s.model().nodes().size(), nodes);

    s.selection.select_only(SelectionItem::member(MemberId{1}));
    copy_paste::copy_selection(s);  // a new copy starts at one step again
    copy_paste::begin_paste(s);
    EXPECT_EQ(s.paste_count, 1u);
}

TEST_F(CopyPasteCommands, InTheTwoDViewCopyAndPasteWaitForTheirPoints) {
    AppState& s = *state;
    s.selection.insert(SelectionItem::node(NodeId{2}));
    // In the 2D view this only starts the wait for a base point. The clipboard is filled once
    // complete_pick gets a usable one.
    copy_paste::copy_selection(s);
    ASSERT_TRUE(s.pending_pick && std::holds_alternative<CopyBasePick>(*s.pending_pick));
    EXPECT_EQ(s.messages.entries().back(),
              (Message{"Click insertion point for copy (Esc to cancel)", Severity::Info}));
    EXPECT_FALSE(s.clipboard);

    copy_paste::complete_pick(s, false, qv::Vec2{std::nan(""), 0.0});  // not a point: still waiting
    EXPECT_TRUE(s.pending_pick);
    copy_paste::complete_pick(s, false, qv::Vec2{1.0, 1.0});
    EXPECT_FALSE(s.pending_pick);
    ASSERT_TRUE(s.clipboard);
    // The picked point becomes the base, not the position of the copied node, which is (0, 3).
    EXPECT_EQ(s.clipboard->base_point, (qv::Vec2{1.0, 1.0}));
    EXPECT_EQ(s.messages.entries().back().text, "Copied 1 node and 0 members.");

    copy_paste::begin_paste(s);
    ASSERT_TRUE(s.pending_pick && std::holds_alternative<PasteTargetPick>(*s.pending_pick));
    copy_paste::complete_pick(s, true, std::nullopt);  // cancelled
    EXPECT_FALSE(s.pending_pick);
    const std::size_t nodes = s.model().nodes().size();
    copy_paste::begin_paste(s);
    const double huge = std::numeric_limits<double>::max();
    const qv::Vec2 base = s.clipboard->base_point;
    // The offset is target minus base. Here huge minus -huge gives infinity, although both points
    // are finite.
    s.clipboard->base_point = {-huge, 0.0};
    copy_paste::complete_pick(s, false, qv::Vec2{huge, 0.0});  // the offset overflows: still waiting
    EXPECT_TRUE(s.pending_pick);
    EXPECT_EQ(s.model().nodes().size(), nodes);
    // The refused point left the pick open, so it can still be completed once the base is back.
    // The offset is then (4, 1) - (1, 1) = (3, 0), which moves the tip from (0, 3) to (3, 3).
    s.clipboard->base_point = base;
    copy_paste::complete_pick(s, false, qv::Vec2{4.0, 1.0});  // the copied tip lands 3 m right
    EXPECT_EQ(s.model().nodes().size(), nodes + 1);
    const Node& pasted = s.model().nodes().rbegin()->second;
    EXPECT_EQ(pasted.x, 3.0);
    EXPECT_EQ(pasted.y, 3.0);
}

TEST_F(CopyPasteCommands, AStageKeyDropsAPendingPick) {
    AppState& s = *state;
    s.selection.insert(SelectionItem::node(NodeId{2}));
    copy_paste::copy_selection(s);
    ASSERT_TRUE(s.pending_pick);
    testing::FakeWindow window;
    const Command stage_key{ShortcutCommand::Stage, 1};
    // Changing the stage by key ends the wait for a point, so a later click on the canvas is not
    // taken as the base of the copy.
    run_shortcut_commands(s, std::span(&stage_key, 1), window, 0.0);
    EXPECT_FALSE(s.pending_pick);
    EXPECT_EQ(s.stage, WorkflowStage::Supports);
}

TEST_F(CopyPasteCommands, ARefusedPasteKeepsTheSelectionAndTheCount) {
    AppState& s = *state;
    s.view.view_3d = true;
    s.selection.insert(SelectionItem::member(MemberId{1}));
    copy_paste::copy_selection(s);
    // Set after the copy, so that the paste itself meets the bad offset.
    s.paste_offset = {std::numeric_limits<double>::infinity(), 0.0};
    const Model before = s.model();
    copy_paste::begin_paste(s);
    EXPECT_EQ(s.messages.entries().back(),
              (Message{"Paste failed: paste offset produces non-finite coordinates.", Severity::Error}));
    EXPECT_EQ(s.model(), before);
    // A refused paste must not count as a step; otherwise the next good one would land one offset
    // too far.
    EXPECT_EQ(s.paste_count, 0u);
    EXPECT_EQ(s.selection.items, (std::set<SelectionItem>{SelectionItem::member(MemberId{1})}));
}

}  // namespace copy_paste_test
}  // namespace qv::gui
