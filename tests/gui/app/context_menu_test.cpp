// The canvas context menu's entries by target and its member commands.

#include "gui/app/context_menu.hpp"
#include "gui/app/document_actions.hpp"

#include "../app/app_fixture.hpp"
#include "gui/app/frame.hpp"
#include "gui/shell/icons.hpp"
#include "gui/tools/end_connections.hpp"
#include "gui/tools/grid_origin.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::menus {
namespace context_menu_test {

using panels::end_releases::apply_pair;
using panels::end_releases::apply_profile;

// Each test starts from the frame project with a chain of three members. Nodes 1 to 3 and members
// 1 and 2 come from the file, and SetUp adds node 4 and member 3 directly to the model. The ids in
// the tests below rest on this numbering.
class ContextMenu : public gui::testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        state = AppState::create(options());
        document_actions::open_project_path(state, frame_project());
        // A third member: node 3 to a new node 4.
        Node n;
        n.id = NodeId{4};
        n.x = 8.0;
        n.y = 3.0;
        ASSERT_TRUE(state.model().add_node(n));
        // Copying member 2 gives the new member a material and a section that exist in the model,
        // so only its id and its two ends have to be set.
        Member m = state.model().members().at(MemberId{2});
        m.id = MemberId{3};
        m.start_node = NodeId{3};
        m.end_node = NodeId{4};
        ASSERT_TRUE(state.model().add_member(m));
    }
    // The list replaces the previous selection, so a test can call this again without carrying
    // over members from an earlier call.
    void select_members(std::initializer_list<std::uint64_t> ids) {
        state.selection.clear();
        for (const auto id : ids) state.selection.insert(SelectionItem::member(MemberId{id}));
    }
    AppState state;
    // choose_context writes the member whose window is wanted here. It stays empty when the chosen
    // entry is disabled.
    std::optional<MemberId> request;
};

TEST_F(ContextMenu, PinnedPinnedReleasesEveryMemberOfTheSelectionOnce) {
    select_members({1, 2, 3});
    EndReleases both;
    both.start.moment = both.end.moment = true;
    choose_pair(state, both);
    for (const auto& [id, member] : state.model().members()) EXPECT_EQ(member.releases, both) << id.value;
    // Choosing it again changes nothing and keeps the revision.
    const std::uint64_t revision = state.model().revision();
    choose_pair(state, both);
    EXPECT_EQ(state.model().revision(), revision);
    // A truss member already counts as pinned at both ends.
    Member truss = state.model().members().at(MemberId{1});
    truss.member_type = MemberType::Truss2d;
    truss.releases = {};
    ASSERT_TRUE(state.model().replace_member(truss));
    // apply_pair reads the present state of the members from this copy and writes to the live
    // model. In the copy member 1 is still a truss for both calls below.
    const Model before = model_clone(state.model());
    const MemberId one[] = {MemberId{1}};
    EXPECT_EQ(apply_pair(state.model(), one, before, both), 0u);
    // The result counts the changed members. Asking for no releases differs from a truss, which
    // counts as pinned at both ends, so the member is changed and becomes a Frame2d.
    EXPECT_EQ(apply_pair(state.model(), one, before, EndReleases{}), 1u);
    EXPECT_EQ(state.model().members().at(MemberId{1}).member_type, MemberType::Frame2d);
}

TEST_F(ContextMenu, ProfilesAreJudgedInTheCopyAndUnchangedMembersStay) {
    EXPECT_TRUE(profile_choices(state.model()).empty());  // no Assign profile submenu
    MemberProfile profile;
    profile.id = MemberProfileId{1};
    profile.name = "Beam";
    profile.section_id = SectionId{1};
    profile.material_id = MaterialId{1};
    // Choosing the profile also carries its theory over to the members, which the loop below
    // checks beside the profile id.
    profile.default_theory = BeamTheory::Timoshenko;
    ASSERT_TRUE(state.model().add_member_profile(profile));
    const std::vector<ProfileChoice> choices = profile_choices(state.model());
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].label, "Beam");

    select_members({1, 2});
    choose_profile(state, MemberProfileId{1});
    for (const auto id : {1, 2}) {
        const Member& m = state.model().members().at(MemberId{static_cast<std::uint64_t>(id)});
        EXPECT_EQ(m.profile_id, MemberProfileId{1});
        EXPECT_EQ(m.theory, BeamTheory::Timoshenko);
    }
    EXPECT_FALSE(state.model().members().at(MemberId{3}).profile_id);
    const std::uint64_t revision = state.model().revision();
    // Both members already have the profile, so a second choice must not count as an edit.
    choose_profile(state, MemberProfileId{1});
    EXPECT_EQ(state.model().revision(), revision);
    // A profile the copy does not have clears the reference.
    const Model before = model_clone(state.model());
    const MemberId one[] = {MemberId{1}};
    EXPECT_EQ(apply_profile(state.model(), one, before, MemberProfileId{9}), 1u);
    EXPECT_FALSE(state.model().members().at(MemberId{1}).profile_id);
}

TEST_F(ContextMenu, EntriesByTargetAndTheirEnablingWhileModal) {
    state.context_target = SelectionItem::node(NodeId{2});
    std::vector<MenuEntry> head = target_items(state, true);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].text, icons::with_icon(Icon::Spline, "Draw member from here"));
    state.context_target = SelectionItem::member(MemberId{1});
    // With false the entry is still listed but disabled, so the menu keeps its shape while a
    // window blocks the canvas.
    head = target_items(state, false);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].text, icons::with_icon(Icon::Pencil, "Member window…"));
    EXPECT_FALSE(head[0].enabled);
    state.context_target.reset();
    EXPECT_TRUE(target_items(state, true).empty());

    for (const MenuEntry& e : selection_context_items(state, false)) EXPECT_FALSE(e.enabled) << e.text;
    const std::vector<MenuEntry> canvas = canvas_context_items(state, false);
    EXPECT_FALSE(find_entry(canvas, static_cast<std::uint8_t>(ContextAction::Paste))->enabled);
    // Fit stays available while modal, in contrast to Paste and the entries for the selection.
    EXPECT_TRUE(find_entry(canvas, static_cast<std::uint8_t>(ContextAction::Fit))->enabled);
    const MenuEntry* grid = find_entry(canvas, static_cast<std::uint8_t>(ContextAction::Grid));
    EXPECT_EQ(grid->text, "Show grid");  // a plain check box
    EXPECT_EQ(grid->kind, EntryKind::Check);
    EXPECT_TRUE(add_load_item().enabled);

    // While modal a disabled entry does nothing when chosen.
    state.windows.about_open = true;
    state.context_target = SelectionItem::member(MemberId{1});
    // The same call with the same target follows once the About window is closed. Only that flag
    // differs, so the empty request comes from the blocking window and not from the target.
    choose_context(state, ContextAction::MemberWindow, request);
    EXPECT_FALSE(request);
    state.windows.about_open = false;
    choose_context(state, ContextAction::MemberWindow, request);
    EXPECT_EQ(request, MemberId{1});
}

TEST_F(ContextMenu, DrawMemberStartsTheMemberToolAtTheNode) {
    state.context_target = SelectionItem::node(NodeId{2});
    // The command sets the stage as well as the tool: the member tool starts at node 2 and the
    // workflow moves to Geometry.
    choose_context(state, ContextAction::DrawMember, request);
    EXPECT_EQ(state.tools.tool, Tool::member_from(NodeId{2}));
    EXPECT_EQ(state.stage, WorkflowStage::Geometry);
}

TEST_F(ContextMenu, AddLoadTurnsLoadsOnAndDeleteRemovesTheSelection) {
    state.view.show_loads = false;
    select_members({2});
    // One selected member gets one load. The loads were hidden before, so the command also has to
    // switch their display on.
    choose_context(state, ContextAction::AddLoad, request);
    EXPECT_TRUE(state.view.show_loads);
    ASSERT_EQ(state.model().member_loads().size(), 1u);
    EXPECT_EQ(state.model().member_loads().begin()->second.member_id, MemberId{2});

    // The load on member 2 goes together with the member; otherwise it would refer to a member
    // that no longer exists.
    choose_context(state, ContextAction::DeleteSelected, request);
    EXPECT_FALSE(state.model().member_by_id(MemberId{2}));
    EXPECT_TRUE(state.model().member_loads().empty());

    state.view.show_grid = true;
    choose_context(state, ContextAction::Grid, request);
    EXPECT_FALSE(state.view.show_grid);
}

TEST(GridOrigin, ResetIsOfferedBeyond1e12AndForAnOriginThatIsNotFinite) {
    // The limit is exclusive and applies to the size of a coordinate: -1e-12 offers no reset,
    // -2e-12 does. NaN compares false with every limit, so a plain "greater than" test would miss
    // it.
    const struct {
        WorldPoint origin;
        bool enabled;
    } cases[] = {
        {{0.0, 0.0}, false},  {{1e-13, 0.0}, false}, {{0.0, -1e-12}, false},
        {{0.001, 0.0}, true}, {{0.0, -2e-12}, true}, {{std::numeric_limits<double>::quiet_NaN(), 0.0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolbar::grid_origin_reset_enabled(c.origin), c.enabled)
            << c.origin.x << ", " << c.origin.y;
}

TEST(GridOrigin, CoordinatesInTheDisplayUnitAndTypedValuesInMetres) {
    EXPECT_DOUBLE_EQ(toolbar::grid_origin_shown(0.25, LengthUnit::Cm), 25.0);
    double x = 0.25;
    // The typed number is in the display unit and the stored one in metres: 100 cm becomes 1.0.
    toolbar::set_grid_origin_coordinate(x, 100.0, LengthUnit::Cm);
    EXPECT_DOUBLE_EQ(x, 1.0);
    toolbar::set_grid_origin_coordinate(x, std::numeric_limits<double>::infinity(), LengthUnit::M);
    EXPECT_DOUBLE_EQ(x, 1.0);  // refused

    ViewState view;
    view.grid_origin = {1.0, 2.0};
    toolbar::start_grid_origin_pick(view);
    EXPECT_TRUE(view.picking_grid_origin);
    // Resetting also ends a pick that is under way; otherwise the next click on the canvas could
    // move the origin again.
    toolbar::reset_grid_origin(view);
    EXPECT_FALSE(view.picking_grid_origin);
    EXPECT_EQ(view.grid_origin, (WorldPoint{0.0, 0.0}));
}

}  // namespace context_menu_test
}  // namespace qv::gui::menus
