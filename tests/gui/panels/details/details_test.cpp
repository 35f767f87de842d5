// The inspector's view models: cards by stage, the notice, section defaults, the Results view
// status, the results view controls' settings, and the node, support and member edits.

#include "gui/panels/details/details.hpp"
#include "gui/panels/details/member_section.hpp"
#include "gui/panels/details/node_section.hpp"
#include "gui/panels/details/results_view.hpp"
#include "gui/panels/details/support_rows.hpp"
#include "gui/state/load_cases.hpp"

#include "../panel_fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace qv::gui::panels::inspector {
namespace details_test {

using test::check;

constexpr double kPi = std::numbers::pi;

// Gives most of the tests below a small model with one horizontal member of 4 m and one vertical
// member of 3 m that meet at N2. Tests edit copies or the model itself; the accessors read the
// stored objects back.
class InspectorModel : public test::PanelTest {
protected:
    // Three nodes: N1 (0, 0) with a pinned support, N2 (4, 0), N3 (4, 3); M1 N1→N2, M2 N2→N3.
    void SetUp() override {
        test::PanelTest::SetUp();
        check(model.add_material(test::material(1, "S235")));
        check(model.add_material(test::material(2, "S355")));
        check(model.add_section(test::section(1, "R 200x300")));
        Section bar;
        bar.id = SectionId{2};
        bar.name = "Rod";
        // A section without bending inertia, needed to turn a member with two pins into an axial
        // bar.
        bar.shape = shape::Generic{1e-4, 0.0};
        check(model.add_section(bar));
        check(model.add_node(test::node(1, 0.0, 0.0)));
        check(model.add_node(test::node(2, 4.0, 0.0)));
        check(model.add_node(test::node(3, 4.0, 3.0)));
        check(model.add_member(test::member(1, 1, 2)));
        check(model.add_member(test::member(2, 2, 3)));
        Support pinned;
        pinned.ux = pinned.uy = true;
        model.set_support(NodeId{1}, pinned);
        check(model.add_load_case(test::load_case(1, "Dead")));
    }
    // Needs an id that exists, since at() has no answer for another one; tests with vanished nodes
    // must not call it for them.
    const Node& node(std::uint64_t id) const { return model.nodes().at(NodeId{id}); }
    const Member& member(std::uint64_t id) const { return model.members().at(MemberId{id}); }

    Model model;
    DisplayUnits units;
};

// ----- Frame ----------------------------------------------------------------------------------

TEST(InspectorCards, FollowTheStageResultsAndSelection) {
    using C = Card;
    struct Case {
        WorkflowStage stage;
        bool results, buckling, empty;
        std::optional<LoadCaseId> load_case;
        std::vector<Card> cards;
    };
    // In the Results stage, highlights need results that are not from buckling, and Properties
    // needs a selection. Before that stage Properties is shown even with nothing selected. The
    // load case card appears in the Supports and Loads cases but not in Results, although a case
    // is given there.
    const Case cases[] = {
        {WorkflowStage::Results, true, false, true, LoadCaseId{1}, {C::Highlights, C::ResultsView}},
        {WorkflowStage::Results,
         true,
         false,
         false,
         std::nullopt,
         {C::Highlights, C::ResultsView, C::Properties}},
        {WorkflowStage::Results, true, true, false, std::nullopt, {C::ResultsView, C::Properties}},
        {WorkflowStage::Results, false, false, true, LoadCaseId{1}, {C::ResultsView}},
        {WorkflowStage::Geometry, true, false, true, std::nullopt, {C::Properties}},
        {WorkflowStage::Supports, false, false, false, LoadCaseId{2}, {C::Properties, C::LoadCase}},
        {WorkflowStage::Loads, false, false, true, LoadCaseId{1}, {C::Properties, C::LoadCase}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cards_for({c.stage, c.results, c.buckling, c.empty, c.load_case}), c.cards)
            << static_cast<int>(c.stage) << " results " << c.results << " buckling " << c.buckling;
    }
}

TEST_F(InspectorModel, CardTitlesAndTheLoadCaseCardOfADeletedCurrentCase) {
    check(model.add_load_case(test::load_case(4, "Snow")));
    // A current case that no longer exists falls back to the lowest id.
    const auto effective = load_cases::effective_current_case(model, LoadCaseId{9});
    // Cases 1 and 4 exist and 9 does not, so the result is 1.
    ASSERT_EQ(effective, LoadCaseId{1});
    const LoadCase& dead = model.load_cases().at(LoadCaseId{1});
    EXPECT_EQ(card_title(Card::LoadCase, &dead), icons::with_icon(Icon::ListChecks, "Load case 1 Dead"));
    // A case keeping its default name shows it once.
    LoadCase unnamed = dead;
    // With the default name, or with none, the title is just "Load case 1"; appending the name
    // blindly would give "Load case 1 Load case 1".
    for (const std::string name : {"Load case 1", ""}) {
        unnamed.name = name;
        EXPECT_EQ(card_title(Card::LoadCase, &unnamed), icons::with_icon(Icon::ListChecks, "Load case 1"))
            << name;
    }
    EXPECT_EQ(card_title(Card::Properties), icons::with_icon(Icon::Pencil, "Properties"));
    // Unlike the titles, these ids carry no icon and no translated text.
    EXPECT_EQ(card_id(Card::ResultsView), "inspector_results");
    EXPECT_EQ(card_id(Card::Highlights), "inspector_highlights");
}

// A notice belongs to one object. It survives while exactly that object is selected, so a second
// selected item drops it just as another object does.
TEST(InspectorNoticeLife, StaysOnlyWhileItsObjectIsTheOneSelected) {
    const InspectorNotice notice{SelectionItem::node(NodeId{3}), "Not moved: x."};
    struct Case {
        std::vector<SelectionItem> selected;
        bool kept;
    };
    const Case cases[] = {
        {{SelectionItem::node(NodeId{3})}, true},
        {{SelectionItem::node(NodeId{4})}, false},
        {{SelectionItem::member(MemberId{3})}, false},  // same id, other kind
        {{SelectionItem::node(NodeId{3}), SelectionItem::node(NodeId{4})}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        InspectorState state{notice, false};
        // reset_notice erases the stored notice, while notice_for only reads it for a selection;
        // both must come to the same answer.
        reset_notice(state, c.selected);
        EXPECT_EQ(state.notice.has_value(), c.kept) << c.selected.size();
        EXPECT_EQ(notice_for(state, c.selected).has_value(), c.kept);
    }
    // Selecting node 4 and then node 3 again: the notice is gone for good.
    InspectorState state{notice, false};
    // The first call already erases the notice. If it were merely hidden for other selections,
    // going back to node 3 would bring it up again.
    reset_notice(state, {SelectionItem::node(NodeId{4})});
    reset_notice(state, {SelectionItem::node(NodeId{3})});
    EXPECT_FALSE(notice_for(state, {SelectionItem::node(NodeId{3})}));
}

// Sections start open when they hold something or when the stage is about them. The node list has
// a fixed order that the indices rely on: coordinates, support, springs, loads.
TEST_F(InspectorModel, SectionDefaultsByStageSupportSpringsAndLoads) {
    check(model.add_nodal_load(test::nodal_load(1, 1, 2, 0.0, -1000.0)));
    const Support free;
    // Node 2: no support, one nodal load.
    auto n2 = node_sections(WorkflowStage::Geometry, model, NodeId{2}, free, LoadCaseId{1});
    // The coordinates are open in the Geometry stage and closed for node 1 in the Loads stage
    // below.
    EXPECT_EQ(n2[0], (SectionHeader{"node_coords_sec", "Coordinates", true}));
    EXPECT_FALSE(n2[1].default_open);
    EXPECT_FALSE(n2[2].default_open);
    EXPECT_EQ(n2[3], (SectionHeader{"node_loads_sec", "Applied loads (1)", true}));
    // Node 1: a support opens its section in any stage; a settlement opens the springs.
    LoadCase dead = model.load_cases().at(LoadCaseId{1});
    // The settlement belongs to load case 1, so it opens the springs section only when that case
    // is passed. The same call without a case leaves it closed.
    dead.support_displacements[NodeId{1}] = {0.0, -0.01, 0.0};
    check(model.replace_load_case(dead));
    const Support pinned = *model.support_at(NodeId{1});
    auto n1 = node_sections(WorkflowStage::Loads, model, NodeId{1}, pinned, LoadCaseId{1});
    EXPECT_FALSE(n1[0].default_open);
    EXPECT_TRUE(n1[1].default_open);
    EXPECT_TRUE(n1[2].default_open);
    EXPECT_EQ(n1[3].title, "Applied loads (0)");
    EXPECT_TRUE(n1[3].default_open);  // Loads stage
    EXPECT_FALSE(node_sections(WorkflowStage::Loads, model, NodeId{1}, pinned, std::nullopt)[2].default_open);
    Support spring;
    // A stiffness alone is enough to open the springs, even without a load case.
    spring.ky = 1e5;
    EXPECT_TRUE(
        node_sections(WorkflowStage::Geometry, model, NodeId{3}, spring, std::nullopt)[2].default_open);
    // The Supports stage opens the support section of a node that has no support yet, so one can
    // be added.
    EXPECT_TRUE(node_sections(WorkflowStage::Supports, model, NodeId{3}, free, std::nullopt)[1].default_open);

    check(model.add_member_load(test::member_load(1, 1, 2)));
    // Member 2 carries the one load, so its loads section is open and counts 1. Splitting has no
    // content to show and stays closed.
    auto m2 = member_sections(WorkflowStage::Geometry, model, MemberId{2}, false);
    EXPECT_TRUE(m2[0].default_open);
    EXPECT_EQ(m2[1], (SectionHeader{"member_split_sec", "Split member", false}));
    EXPECT_EQ(m2[2], (SectionHeader{"member_loads_sec", "Applied loads (1)", true}));
    EXPECT_FALSE(m2[3].default_open);
    // The fourth section opens for either of two reasons: the last argument is true, or the stage
    // is Results.
    EXPECT_TRUE(member_sections(WorkflowStage::Geometry, model, MemberId{1}, true)[3].default_open);
    EXPECT_TRUE(member_sections(WorkflowStage::Results, model, MemberId{1}, false)[3].default_open);
}

TEST(InspectorResultsCard, BodyAndColoursByStatus) {
    struct Case {
        AnalysisStatus status;
        bool allow_stale;
        ResultsBody body;
        std::optional<std::string> text;
        std::uint32_t dark, light;
    };
    // Stale results show the controls only if stale ones are allowed. A failed analysis shows its
    // message even then, because there are no results to control.
    const Case cases[] = {
        {AnalysisStatus::Current, false, ResultsBody::Controls, std::nullopt, 0, 0},
        {AnalysisStatus::Stale, true, ResultsBody::Controls, std::nullopt, 0, 0},
        {AnalysisStatus::None, false, ResultsBody::NotRun,
         "No results yet: run the analysis to show the deformed shape, diagrams and reactions.", 0x94a3b8,
         0x5a687c},
        {AnalysisStatus::Stale, false, ResultsBody::Stale,
         "The model changed since the analysis: run it again to show results.", 0xfbbf24, 0xb45309},
        {AnalysisStatus::Failed, true, ResultsBody::Failed,
         "The analysis failed: see the Diagnostics tab, fix the model and run it again.", 0xf87171, 0xb91c1c},
    };
    // The language is a global setting, and the expected texts are English, so the test sets it
    // instead of relying on what ran before.
    i18n::set_language(i18n::Language::En);
    for (const Case& c : cases) {
        const ResultsBody body = results_body(c.status, c.allow_stale);
        EXPECT_EQ(body, c.body);
        const auto dark = results_status_text(body, true);
        const auto light = results_status_text(body, false);
        ASSERT_EQ(dark.has_value(), c.text.has_value());
        // The controls come without a status text, so there is nothing to read from the two
        // optionals.
        if (!c.text) continue;
        EXPECT_EQ(dark->text, *c.text);
        EXPECT_EQ(dark->color, Color::hex(c.dark));
        EXPECT_EQ(light->color, Color::hex(c.light));
    }
    EXPECT_EQ(solve_caption(), icons::with_icon(Icon::Play, "Solve"));
    EXPECT_EQ(solve_tooltip(), "Analyse every active load case and every load combination (F5)");
}

// ----- Results view controls -------------------------------------------------------------------

TEST_F(InspectorModel, ResultSourceRepairTextsAndList) {
    ResultsViewSettings view;
    // With no combination in the model the current load case is the only source, so the row would
    // offer no choice.
    EXPECT_FALSE(results_view::shows_source_row(model));
    check(model.add_load_combination(test::combination(2, "ULS")));
    check(model.add_load_combination(test::combination(5, "SLS")));
    EXPECT_TRUE(results_view::shows_source_row(model));
    EXPECT_EQ(results_view::source_closed_text(view, model), "Current load case");
    view.combination = LoadCombinationId{2};
    // A combination shows its id, two spaces and its name. The id keeps two combinations with
    // equal names apart.
    EXPECT_EQ(results_view::source_closed_text(view, model), "2  ULS");
    const auto list = results_view::source_list(view, model);
    ASSERT_EQ(list.size(), 3u);
    // The entry without an id stands for the current load case. It is not marked here because
    // combination 2 is chosen.
    EXPECT_EQ(list[0], (results_view::SourceChoice{"Current load case", std::nullopt, false}));
    EXPECT_EQ(list[1], (results_view::SourceChoice{"2  ULS", LoadCombinationId{2}, true}));
    EXPECT_EQ(list[2], (results_view::SourceChoice{"5  SLS", LoadCombinationId{5}, false}));

    // A deleted chosen combination is cleared.
    results_view::repair_source(view, model);
    // Repair leaves a combination that still exists alone. After the removal it resets the choice
    // to empty, which is the current load case again.
    EXPECT_EQ(view.combination, LoadCombinationId{2});
    ASSERT_TRUE(model.remove_load_combination(LoadCombinationId{2}));
    results_view::repair_source(view, model);
    EXPECT_EQ(view.combination, std::nullopt);

    // The size control has no use while no diagram is drawn; choosing the moment diagram brings it
    // up.
    EXPECT_FALSE(results_view::shows_diagram_size(view));
    view.diagram_kind = DiagramKind::M;
    EXPECT_TRUE(results_view::shows_diagram_size(view));
}

TEST(ResultsViewScale, AutoAndManual) {
    i18n::set_language(i18n::Language::En);
    ResultsViewSettings view;
    // Turning automatic off takes over the factor in use, so the drawing does not jump.
    results_view::set_automatic(view, false, 50.0);
    EXPECT_EQ(view.manual_deformation_scale, 50.0);  // starts where the drawing was
    results_view::set_automatic(view, true, 50.0);
    EXPECT_EQ(view.manual_deformation_scale, std::nullopt);  // the manual factor is forgotten
    // No automatic factor is known here, so the manual one starts at 1.0.
    results_view::set_automatic(view, false, std::nullopt);
    EXPECT_EQ(view.manual_deformation_scale, 1.0);

    EXPECT_EQ(results_view::automatic_text(50.0), "deformation ×50");
    // An en dash takes the place of the number when there is no factor.
    EXPECT_EQ(results_view::automatic_text(std::nullopt), "deformation ×\u2013");
    // The speed grows with the factor, here to a hundredth of it, so that large factors can be
    // dragged in reasonable steps.
    EXPECT_EQ(results_view::manual_drag_speed(200.0), 2.0);

    struct Case {
        double typed;
        std::optional<double> kept;
    };
    // Finite input is limited to the range 0.001 to 1e9, so -3 becomes 0.001 and 2e12 becomes 1e9.
    // Infinity is refused like NaN instead of being cut to the upper limit.
    const Case cases[] = {{5.0, 5.0},
                          {0.0001, 0.001},
                          {-3.0, 0.001},
                          {2e12, 1e9},
                          {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                          {std::numeric_limits<double>::infinity(), std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(results_view::clamp_manual(c.typed), c.kept) << c.typed;
}

// ----- Node section ----------------------------------------------------------------------------

TEST_F(InspectorModel, HeaderAndRename) {
    NodeHeader header = node_header(model, node(3));
    // Without a label the title uses the id, so no suffix is needed. Once the node is called C1,
    // the suffix (N3) keeps the id visible.
    EXPECT_EQ(header, (NodeHeader{"Node N3", std::nullopt, std::nullopt}));
    EXPECT_EQ(node_label_hint(NodeId{7}), "N7");
    EXPECT_EQ(node_header(model, node(1)).support, "\u00b7 pinned");

    // The blanks and the tab around the text are trimmed before it is stored.
    rename_node(model, NodeId{3}, "  C1\t");
    EXPECT_EQ(node(3).label, "C1");
    header = node_header(model, node(3));
    EXPECT_EQ(header.title, "Node C1");
    EXPECT_EQ(header.id_suffix, "(N3)");

    const std::uint64_t revision = model.revision();
    rename_node(model, NodeId{3}, "C1 ");  // the same label after trimming: no edit
    EXPECT_EQ(model.revision(), revision);
    // The no-break space is not ASCII, so trimming has to know Unicode blanks. An empty rest
    // removes the label instead of storing an empty one.
    rename_node(model, NodeId{3}, "\u00a0 ");  // Unicode blanks only: no label
    EXPECT_EQ(node(3).label, std::nullopt);
    EXPECT_EQ(node_header(model, node(3)).title, "Node N3");
    rename_node(model, NodeId{99}, "X");  // vanished: silent
    // One step since the snapshot, from clearing the label. The repeated name and the missing node
    // made no edit.
    EXPECT_EQ(model.revision(), revision + 1);
}

TEST_F(InspectorModel, MoveChecks) {
    // Has no members, so moving it cannot run into the length check.
    check(model.add_node(test::node(4, 10.0, 10.0)));  // free node
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::uint64_t node;
        double x, y;
        std::optional<std::string> refusal;  // notice text; none: moved or unchanged
        qv::Vec2 at;                         // where the node is afterwards
    };
    // The cases share one model and run in order, so a successful move is the start of the next:
    // after "just long enough" node 2 stays at (0, 2e-6). At 5e-7 from node 1 a position no longer
    // counts as taken, but member M1 would be too short; 2e-6 passes both checks.
    const Case cases[] = {
        {"onto another node", 3, 4.0, 1e-10, "Not moved: node 2 is already at that position.", {4.0, 3.0}},
        {"the first match decides: itself", 4, 10.0, 10.0 + 5e-10, std::nullopt, {10.0, 10.0 + 5e-10}},
        {"zero-length member",
         2,
         0.0,
         5e-7,
         "Not moved: both ends are at the same position (zero-length member).",
         {4.0, 0.0}},
        {"just long enough", 2, 0.0, 2e-6, std::nullopt, {0.0, 2e-6}},
        {"non-finite", 2, nan, 1.0, "Not moved: the position is not a finite number.", {0.0, 2e-6}},
        {"vanished node", 9, 1.0, 1.0, "Not moved: node 9 does not exist.", {}},
    };
    for (const Case& c : cases) {
        InspectorState state;
        // An old notice is in place before each move, so a refusal has to replace it and a success
        // has to clear it.
        state.notice = InspectorNotice{SelectionItem::node(NodeId{c.node}), "old"};
        report_move(state, NodeId{c.node}, move_node(model, NodeId{c.node}, c.x, c.y));
        if (c.refusal) {
            ASSERT_TRUE(state.notice) << c.what;
            EXPECT_EQ(state.notice->text, *c.refusal) << c.what;
            EXPECT_EQ(state.notice->object, SelectionItem::node(NodeId{c.node}));
        } else {
            EXPECT_FALSE(state.notice) << c.what;
        }
        // Node 9 does not exist, so it has no position to read.
        if (c.node != 9) {
            EXPECT_EQ(node(c.node).x, c.at.x) << c.what;
            EXPECT_EQ(node(c.node).y, c.at.y) << c.what;
        }
    }
    // The same position again: no edit, and the notice is cleared.
    const std::uint64_t revision = model.revision();
    InspectorState state;
    state.notice = InspectorNotice{SelectionItem::node(NodeId{2}), "old"};
    // These are the coordinates node 2 got in the loop, so nothing changes in the model.
    report_move(state, NodeId{2}, move_node(model, NodeId{2}, 0.0, 2e-6));
    EXPECT_FALSE(state.notice);
    EXPECT_EQ(model.revision(), revision);
}

TEST_F(InspectorModel, JointRowWritesTheJointMapOnly) {
    // M7 is not in the model. The stored choice is therefore void, and the row has to treat it as
    // automatic.
    std::map<NodeId, MemberId> joints{{NodeId{2}, MemberId{7}}};  // names no member at the node
    // One member ends at node 1 and two meet at node 2; the question which one runs through arises
    // only at the second.
    EXPECT_FALSE(shows_joint_row(model, NodeId{1}));
    EXPECT_TRUE(shows_joint_row(model, NodeId{2}));
    EXPECT_EQ(joint_choice(model, joints, NodeId{2}), std::nullopt);
    EXPECT_EQ(joint_text(model, std::nullopt), "Automatic");
    const auto list = joint_choice_list(model, NodeId{2}, MemberId{2});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], (JointChoice{"Automatic", std::nullopt, false}));
    EXPECT_EQ(list[1], (JointChoice{"M1 runs through", MemberId{1}, false}));
    EXPECT_EQ(list[2], (JointChoice{"M2 runs through", MemberId{2}, true}));

    // A copy to show at the end that the joint choice is kept beside the model and never edits it.
    const Model before = model;
    // The cleaned choice is empty, and storing an empty choice erases the entry of the node.
    store_joint_choice(joints, NodeId{2}, joint_choice(model, joints, NodeId{2}));
    EXPECT_TRUE(joints.empty());  // a stale entry disappears as soon as the row is drawn
    store_joint_choice(joints, NodeId{2}, MemberId{1});
    EXPECT_EQ(joints.at(NodeId{2}), MemberId{1});
    EXPECT_EQ(joint_choice(model, joints, NodeId{2}), MemberId{1});
    EXPECT_EQ(model, before);
}

// ----- Support rows ----------------------------------------------------------------------------

TEST(SupportPresets, DerivedFromTheFlagsAndPicked) {
    struct Case {
        bool ux, uy, rz;
        SupportPreset preset;
        const char* label;
    };
    // These are all eight combinations of the three flags. A roller is named after the direction
    // left free: RollerX holds uy and slides along X. A held rotation without both translations
    // has no preset and becomes Custom.
    const Case cases[] = {
        {false, false, false, SupportPreset::Free, "Free"},
        {true, true, true, SupportPreset::Fixed, "Fixed"},
        {true, true, false, SupportPreset::Pinned, "Pinned"},
        {false, true, false, SupportPreset::RollerX, "Roller (slides along X)"},
        {true, false, false, SupportPreset::RollerY, "Roller (slides along Y)"},
        {false, false, true, SupportPreset::Custom, "Custom"},
        {true, false, true, SupportPreset::Custom, "Custom"},
        {false, true, true, SupportPreset::Custom, "Custom"},
    };
    i18n::set_language(i18n::Language::En);
    for (const Case& c : cases) {
        Support s;
        s.ux = c.ux;
        s.uy = c.uy;
        s.rz = c.rz;
        s.kx = 5.0;  // springs and angle play no part
        s.angle = 1.0;
        EXPECT_EQ(derive_preset(s), c.preset);
        EXPECT_EQ(preset_label(derive_preset(s)), c.label);
    }
    // Custom is a result of the flags and cannot be picked, so it must not be among the offered
    // presets.
    EXPECT_EQ(std::count(kOfferedPresets.begin(), kOfferedPresets.end(), SupportPreset::Custom), 0);

    // The flags of this support match no preset, so it starts as Custom.
    Support s;
    s.rz = true;
    s.ky = 100.0;
    s.angle = 0.5;
    EXPECT_FALSE(pick_preset(s, SupportPreset::Custom));
    // Picking sets the three flags and leaves stiffness and angle alone. Springs in held
    // directions are dropped later, by commit_support.
    EXPECT_TRUE(pick_preset(s, SupportPreset::Pinned));
    EXPECT_TRUE(s.ux && s.uy && !s.rz);
    EXPECT_EQ(s.ky, 100.0);
    EXPECT_EQ(s.angle, 0.5);
    EXPECT_FALSE(pick_preset(s, SupportPreset::Pinned));  // the derived one changes nothing
    EXPECT_TRUE(pick_preset(s, SupportPreset::Free));
    EXPECT_FALSE(s.ux || s.uy || s.rz);
}

TEST_F(InspectorModel, AlignToMemberCyclesFromThirtyDegrees) {
    // Node 2: member 1 arrives horizontally (0 rad), member 2 leaves vertically (π/2).
    const std::vector<double> candidates = align_candidates(model, NodeId{2});
    // Angles are in radians, one for each distinct member direction at the node.
    ASSERT_EQ(candidates, (std::vector<double>{0.0, kPi / 2.0}));
    // 30° lies on neither candidate, so the cycle begins with the first one, 0. From there it goes
    // to π/2 and then wraps round to 0.
    double angle = 30.0 * kPi / 180.0;
    angle = next_aligned_angle(candidates, angle);
    EXPECT_EQ(angle, 0.0);
    angle = next_aligned_angle(candidates, angle);
    EXPECT_EQ(angle, kPi / 2.0);
    angle = next_aligned_angle(candidates, angle);
    EXPECT_EQ(angle, 0.0);
    // Rounding can leave an angle slightly off a candidate. 5e-5 counts as being on 0, so the next
    // one is π/2; without the tolerance the button would go to 0 first.
    EXPECT_EQ(next_aligned_angle(candidates, 5e-5), kPi / 2.0);  // within 1e-4 rad counts as on it

    // A member without a direction is skipped.
    check(model.add_node(test::node(5, 4.0, 0.0)));
    // Node 5 lies at the same point as node 2, so the new member has zero length and adds no
    // candidate.
    check(model.add_member(test::member(3, 2, 5)));
    EXPECT_EQ(align_candidates(model, NodeId{2}).size(), 2u);
    EXPECT_TRUE(align_candidates(model, NodeId{9}).empty());
}

TEST(SupportAngles, QuickLabelsAndRange) {
    EXPECT_TRUE(quick_angle_selected(kPi / 2.0, 90));
    // A tenth of a degree off must not mark the button, while π/2 computed in floating point must.
    EXPECT_FALSE(quick_angle_selected(89.9 * kPi / 180.0, 90));
    EXPECT_TRUE(quick_angle_selected(0.0, 0));
    EXPECT_EQ(quick_angle_label(270), "270\u00b0");
    // The angle is cut off at one full turn, not wrapped: 7.0 becomes 2π (about 6.283), where
    // wrapping would give about 0.717.
    EXPECT_EQ(clamp_angle(7.0), 2.0 * kPi);
    EXPECT_EQ(clamp_angle(-7.0), -2.0 * kPi);
    EXPECT_EQ(clamp_angle(1.0), 1.0);
}

TEST(SpringFields, FactorsSuffixesAndEnabling) {
    DisplayUnits units;
    units.force = ForceUnit::KN;
    units.length = LengthUnit::Mm;
    units.moment = MomentUnit::KNM;
    // From N to kN divides by 1000 and from "per m" to "per mm" divides by 1000 again, so the
    // factor is 1e-6.
    EXPECT_EQ(2.0e6 * spring_factor(units, SpringAxis::X), 2.0);  // 2.0e6 N/m reads 2 kN/mm
    EXPECT_EQ(spring_suffix(units, SpringAxis::X), " kN/mm");
    EXPECT_EQ(spring_suffix(units, SpringAxis::Rz), " kN\u00b7m/rad");
    // The rotational spring uses the moment unit alone, so 5000 N·m/rad reads 5 kN·m/rad whatever
    // the length unit is.
    EXPECT_EQ(5000.0 * spring_factor(units, SpringAxis::Rz), 5.0);
    const unit_field::FieldFormat kx = spring_field_format(units, SpringAxis::X);
    EXPECT_EQ(unit_field::display_text(2.0e6, kx), "2 kN/mm");
    EXPECT_EQ(unit_field::display_text(0.0, spring_field_format(units, SpringAxis::Rz)), "0 kN\u00b7m/rad");
    struct Typed {
        const char* text;
        std::optional<double> shown;
    };
    // A bare number is taken in the shown unit, and the same unit may be typed after it. Another
    // unit is refused, not converted, and so are negative and non-finite values.
    const Typed typed[] = {{"3", 3.0},           {"3 kN/mm", 3.0},      {"3 kN/m", std::nullopt},
                           {"-1", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}};
    for (const Typed& t : typed) EXPECT_EQ(kx.parse(t.text), t.shown) << t.text;
    Support s;
    s.uy = true;
    // A spring makes sense only in a direction that is not held. With uy held the Y field is
    // disabled and the other two stay usable.
    EXPECT_TRUE(spring_enabled(s, SpringAxis::X));
    EXPECT_FALSE(spring_enabled(s, SpringAxis::Y));
    EXPECT_TRUE(spring_enabled(s, SpringAxis::Rz));
    EXPECT_EQ(spring_name(SpringAxis::Rz), "krz");
}

TEST_F(InspectorModel, SupportCommit) {
    // Pinned on a node without support: a support with ux and uy, no springs, angle 0.
    Support copy;
    // The rows work on a copy: the pick changes the copy, and the model is touched only by
    // commit_support, which returns 1 for a change and 0 for none.
    ASSERT_TRUE(pick_preset(copy, SupportPreset::Pinned));
    EXPECT_EQ(commit_support(model, NodeId{3}, copy), 1u);
    EXPECT_EQ(model.support_at(NodeId{3}), copy);

    // Fixed on a support with kx = 1000 N/m drops the spring.
    Support spring = *model.support_at(NodeId{1});
    spring.ux = false;
    spring.kx = 1000.0;
    model.set_support(NodeId{1}, spring);
    // The pick keeps kx = 1000 in the copy. The commit sets it to 0, because a spring has no
    // effect in a direction that is held.
    ASSERT_TRUE(pick_preset(spring, SupportPreset::Fixed));
    commit_support(model, NodeId{1}, spring);
    EXPECT_EQ(model.support_at(NodeId{1})->kx, 0.0);
    EXPECT_TRUE(model.support_at(NodeId{1})->rz);

    // Unchanged: no edit.
    const std::uint64_t revision = model.revision();
    // Committing what is already stored must not raise the revision, or merely drawing the rows
    // would count as an edit.
    EXPECT_EQ(commit_support(model, NodeId{1}, *model.support_at(NodeId{1})), 0u);
    EXPECT_EQ(model.revision(), revision);

    // rz alone, then Free: nothing left, the support goes.
    Support custom;
    custom.rz = true;
    commit_support(model, NodeId{3}, custom);
    EXPECT_EQ(derive_preset(*model.support_at(NodeId{3})), SupportPreset::Custom);
    // After Free neither a flag nor a spring is left, and the commit removes the support instead
    // of storing an empty one.
    ASSERT_TRUE(pick_preset(custom, SupportPreset::Free));
    commit_support(model, NodeId{3}, custom);
    EXPECT_EQ(model.support_at(NodeId{3}), std::nullopt);

    // A spring alone keeps an elastic support.
    Support elastic;
    // No direction is held, but the stiffness still carries load, so this support has to stay.
    elastic.ky = 1e5;
    commit_support(model, NodeId{3}, elastic);
    EXPECT_EQ(model.support_at(NodeId{3}), elastic);
}

TEST_F(InspectorModel, SettlementOfTheEffectiveCase) {
    // A settlement moves a held direction in one load case, so the row needs an existing case and
    // a support that holds something. The support with only a spring at node 3 therefore does not
    // qualify.
    EXPECT_TRUE(shows_settlement(model, NodeId{1}, LoadCaseId{1}));
    EXPECT_FALSE(shows_settlement(model, NodeId{2}, LoadCaseId{1}));  // no support
    EXPECT_FALSE(shows_settlement(model, NodeId{1}, LoadCaseId{9}));  // no such case
    EXPECT_FALSE(shows_settlement(model, NodeId{1}, std::nullopt));
    Support elastic;
    elastic.kx = 10.0;
    model.set_support(NodeId{3}, elastic);
    EXPECT_FALSE(shows_settlement(model, NodeId{3}, LoadCaseId{1}));  // restrains nothing

    const LoadCase& dead = model.load_cases().at(LoadCaseId{1});
    commit_settlement(model, LoadCaseId{1}, NodeId{1}, {0.0, -0.01, 0.0});
    EXPECT_EQ(settlement_of(dead, NodeId{1}), (SupportDisplacement{0.0, -0.01, 0.0}));
    const std::uint64_t revision = model.revision();
    commit_settlement(model, LoadCaseId{1}, NodeId{1}, {0.0, -0.01, 0.0});
    EXPECT_EQ(model.revision(), revision);  // unchanged values make no edit
    // Three zeros mean no settlement, so the entry is erased rather than kept as zeros.
    commit_settlement(model, LoadCaseId{1}, NodeId{1}, {0.0, 0.0, 0.0});
    EXPECT_FALSE(model.load_cases().at(LoadCaseId{1}).support_displacements.contains(NodeId{1}));
    commit_settlement(model, LoadCaseId{9}, NodeId{1}, {1.0, 0.0, 0.0});  // vanished case: silent
    // One step since the snapshot, from erasing the entry. The repeated values and the missing
    // case made no edit.
    EXPECT_EQ(model.revision(), revision + 1);
}

// ----- Member section --------------------------------------------------------------------------

TEST_F(InspectorModel, MemberHeaderTexts) {
    units.length = LengthUnit::M;
    Member m = member(1);
    // M1 runs from (0, 0) to (4, 0), which gives 4.000 in the chosen unit, metres.
    EXPECT_EQ(member_header(model, m, units),
              (MemberHeader{"Member M1", std::nullopt,
                            "\u00b7 rigid\u2013rigid \u00b7 N1 \u2013 N2 \u00b7 L = 4.000 m"}));
    m.member_type = MemberType::Truss2d;
    // The blanks are stored with the label but trimmed in the title. The label also brings up the
    // id suffix (M1).
    m.label = " A1 ";
    check(model.replace_member(m));
    const MemberHeader truss = member_header(model, member(1), units);
    EXPECT_EQ(truss.title, "Member A1");
    EXPECT_EQ(truss.id_suffix, "(M1)");
    // The stored flags are still rigid; the header shows how a truss acts, pinned at both ends.
    EXPECT_TRUE(truss.details.starts_with("\u00b7 pin\u2013pin \u00b7"));

    Node far = node(2);
    // The infinite coordinate makes the length infinite too. The text then gives the reason
    // instead of a number.
    far.x = std::numeric_limits<double>::infinity();
    check(model.replace_node(far));
    EXPECT_EQ(member_length_text(model, MemberId{1}, units),
              "unavailable (member 1 has zero or non-finite length)");
}

TEST_F(InspectorModel, ProfileChoices) {
    // The profile differs from the members in material, section and theory, so each copied value
    // can be told from the old one.
    MemberProfile profile;
    profile.id = MemberProfileId{1};
    profile.name = "Beam";
    profile.material_id = MaterialId{2};
    profile.section_id = SectionId{2};
    profile.default_theory = BeamTheory::Timoshenko;
    check(model.add_member_profile(profile));

    // choose_profile works on the copy it is given. The model is read for the profile but not
    // changed, which the choice list at the end depends on.
    Member frame = member(1);
    EXPECT_EQ(profile_box_text(model, frame), "None");
    choose_profile(frame, MemberProfileId{1}, model);
    EXPECT_EQ(frame.profile_id, MemberProfileId{1});
    EXPECT_EQ(frame.material_id, MaterialId{2});
    EXPECT_EQ(frame.section_id, SectionId{2});
    EXPECT_EQ(frame.theory, BeamTheory::Timoshenko);
    EXPECT_EQ(profile_box_text(model, frame), "Beam");

    // None keeps material, section and theory.
    choose_profile(frame, std::nullopt, model);
    EXPECT_EQ(frame.profile_id, std::nullopt);
    EXPECT_EQ(frame.section_id, SectionId{2});
    EXPECT_EQ(frame.theory, BeamTheory::Timoshenko);

    // A truss member keeps Euler–Bernoulli.
    Member truss = member(2);
    truss.member_type = MemberType::Truss2d;
    choose_profile(truss, MemberProfileId{1}, model);
    // Material and section are taken over, but the theory is not: P1 asks for Timoshenko, and a
    // truss does not bend.
    EXPECT_EQ(truss.material_id, MaterialId{2});
    EXPECT_EQ(truss.theory, BeamTheory::EulerBernoulli);

    // A vanished profile clears the link.
    Member other = member(2);
    // The copy starts with a valid link, so an empty link afterwards shows that it was cleared and
    // not merely never set. The material stays as it was.
    other.profile_id = MemberProfileId{1};
    choose_profile(other, MemberProfileId{8}, model);
    EXPECT_EQ(other.profile_id, std::nullopt);
    EXPECT_EQ(other.material_id, MaterialId{1});

    // The stored member was never linked, since the changes above went to copies, so "None" is the
    // marked entry.
    const auto choices = profile_choices(model, member(1));
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].text, "None");
    EXPECT_TRUE(choices[0].selected);
    EXPECT_EQ(choices[1].value, MemberProfileId{1});
}

TEST_F(InspectorModel, ProfileConsistency) {
    MemberProfile profile;
    profile.id = MemberProfileId{1};
    profile.name = "Beam";
    profile.material_id = MaterialId{1};
    profile.section_id = SectionId{1};
    check(model.add_member_profile(profile));
    struct Case {
        const char* what;
        std::optional<MemberProfileId> profile;
        MaterialId material;
        SectionId section;
        std::optional<MemberProfileId> after;
    };
    // The link stays only while the member has the material and the section of its profile; either
    // one differing removes it. A link to a profile that does not exist has nothing to compare
    // with and is left as it is.
    const Case cases[] = {
        {"consistent", MemberProfileId{1}, MaterialId{1}, SectionId{1}, MemberProfileId{1}},
        {"other material", MemberProfileId{1}, MaterialId{2}, SectionId{1}, std::nullopt},
        {"other section", MemberProfileId{1}, MaterialId{1}, SectionId{2}, std::nullopt},
        {"dangling profile left alone", MemberProfileId{5}, MaterialId{2}, SectionId{2}, MemberProfileId{5}},
        {"no profile", std::nullopt, MaterialId{2}, SectionId{1}, std::nullopt},
    };
    for (const Case& c : cases) {
        Member m = member(1);
        m.profile_id = c.profile;
        m.material_id = c.material;
        m.section_id = c.section;
        keep_profile_consistent(m, model);
        EXPECT_EQ(m.profile_id, c.after) << c.what;
    }
    // Selecting an inconsistent member makes one edit: the host commits the cleared link.
    Member stored = member(1);
    // The member links to the profile but has S355 instead of S235. The model accepts this state,
    // so the inspector has to settle it.
    stored.profile_id = MemberProfileId{1};
    stored.material_id = MaterialId{2};
    check(model.replace_member(stored));
    const std::uint64_t revision = model.revision();
    Member copy = member(1);
    keep_profile_consistent(copy, model);
    EXPECT_TRUE(commit_member(model, copy));
    EXPECT_EQ(model.revision(), revision + 1);
    // The second round starts from the cleaned member: there is no link left to clear, the copy
    // equals the stored member, and no further edit follows. Otherwise each frame would add one.
    copy = member(1);
    keep_profile_consistent(copy, model);
    EXPECT_FALSE(commit_member(model, copy));
    EXPECT_EQ(model.revision(), revision + 1);
}

TEST_F(InspectorModel, ConnectionChanges) {
    EndReleases none;
    EndReleases pinned;
    pinned.start.moment = pinned.end.moment = true;

    // Rigid–Rigid on a truss member: a frame member without releases.
    Member truss = member(1);
    truss.member_type = MemberType::Truss2d;
    truss.releases.start.axial = true;  // stored flags of a truss member are never shown
    // A truss acts as pinned at both ends, so the stored axial flag does not show.
    EXPECT_EQ(effective_releases(truss), pinned);
    Member changed = truss;
    apply_releases(changed, none, model);
    EXPECT_EQ(changed.member_type, MemberType::Frame2d);
    // The stored axial flag has to go as well; on a frame member it would take effect.
    EXPECT_EQ(changed.releases, none);
    // Pinned–Pinned on it changes nothing.
    changed = truss;
    // The choice equals the effective releases, so nothing is written, and even the stored axial
    // flag is left in place.
    apply_releases(changed, pinned, model);
    EXPECT_EQ(changed, truss);

    // Pinned–Pinned on a frame member whose section has no bending inertia: an axial bar.
    Member rod = member(2);
    rod.section_id = SectionId{2};
    rod.theory = BeamTheory::Timoshenko;
    rod.bow_imperfection = 0.004;
    // The missing inertia alone does not hide theory and bow; they go only when both ends are
    // pinned too.
    EXPECT_TRUE(shows_theory_rows(model, rod));
    apply_releases(rod, pinned, model);
    // An axial bar has no use for either value, so both are reset and their rows hidden. Left
    // alone, they would stay in the model where the user cannot see them.
    EXPECT_EQ(rod.theory, BeamTheory::EulerBernoulli);
    EXPECT_EQ(rod.bow_imperfection, 0.0);
    EXPECT_FALSE(shows_theory_rows(model, rod));
    // With bending inertia the theory and bow stay.
    Member beam = member(2);
    beam.theory = BeamTheory::Timoshenko;
    beam.bow_imperfection = 0.004;
    apply_releases(beam, pinned, model);
    EXPECT_EQ(beam.theory, BeamTheory::Timoshenko);
    EXPECT_EQ(beam.bow_imperfection, 0.004);
}

TEST_F(InspectorModel, MemberCommitAndBoxTexts) {
    Member copy = member(1);
    // No material has id 7. The box says "missing", and the commit below still stores the id,
    // because it does not check what it refers to.
    copy.material_id = MaterialId{7};
    EXPECT_EQ(material_box_text(model, copy), "missing");
    EXPECT_EQ(section_box_text(model, copy), "R 200x300");
    EXPECT_EQ(material_choices(model, member(1)).front(), (Choice<MaterialId>{"S235", MaterialId{1}, true}));
    EXPECT_EQ(member_label_hint(MemberId{4}), "M4");

    const std::uint64_t revision = model.revision();
    // The copy equals the stored member, so there is nothing to write. The host can thus commit
    // after each frame without making edits.
    EXPECT_FALSE(commit_member(model, member(1)));  // equal: no edit
    EXPECT_TRUE(commit_member(model, copy));
    EXPECT_EQ(member(1).material_id, MaterialId{7});
    Member gone = copy;
    gone.id = MemberId{9};
    EXPECT_FALSE(commit_member(model, gone));  // vanished: nothing
    // Of the three commits, only the one with the changed material made an edit.
    EXPECT_EQ(model.revision(), revision + 1);
}

}  // namespace details_test
}  // namespace qv::gui::panels::inspector
