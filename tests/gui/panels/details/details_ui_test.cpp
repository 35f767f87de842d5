// The inspector in the headless harness: cards by stage and selection, the Solve button, the
// Highlights flag, and edits made through its fields, boxes and buttons.

#include "support/harness.hpp"

#include "gui/panels/details/details_ui.hpp"
#include "gui/panels/details/sections_ui.hpp"
#include "gui/shell/icons.hpp"

#include "../panel_fixtures.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <numbers>

namespace qv::gui::panels::inspector {
namespace details_ui_test {

using gui::testing::UiHarness;
using test::check;

// The tests steer the inspector by assigning the fields below and then running frames. The
// callback captures `this` and rereads the fields each time it draws, so a new stage, status or
// selection takes effect at the next frame, and a check made before that frame still sees the old
// widgets.
class InspectorUi : public test::PanelTest {
protected:
    // N1 (0, 0) pinned, N2 (4, 0), N3 (4, 3); M1 N1→N2, M2 N2→N3; load case 1.
    void SetUp() override {
        test::PanelTest::SetUp();
        check(model.add_material(test::material(1, "S235")));
        // The second material gives MemberRows something to switch to: it picks S355 for a member
        // that starts with S235.
        check(model.add_material(test::material(2, "S355")));
        check(model.add_section(test::section(1, "R 200x300")));
        check(model.add_node(test::node(1, 0.0, 0.0)));
        check(model.add_node(test::node(2, 4.0, 0.0)));
        // Node 3 stands straight above node 2, so the two members meeting at node 2 have different
        // directions, 0 and π/2. The Align to member checks depend on this geometry.
        check(model.add_node(test::node(3, 4.0, 3.0)));
        check(model.add_member(test::member(1, 1, 2)));
        check(model.add_member(test::member(2, 2, 3)));
        Support pinned;
        pinned.ux = pinned.uy = true;
        // Nodes 2 and 3 are left without a support, and the support test relies on node 2 starting
        // out as "Free".
        model.set_support(NodeId{1}, pinned);
        check(model.add_load_case(test::load_case(1, "Dead")));
        ui.set_ui([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({420, 780});
            ImGui::Begin("inspector", nullptr, ImGuiWindowFlags_NoDecoration);
            // Built afresh per frame by position, so the order here must follow the member order
            // of InspectorInputs. Neighbours of the same or convertible types could be swapped
            // without a compile error.
            InspectorInputs in{model,  units,        selection,    tools,      messages,
                               state,  results_view, grid_origin,  joints,     stage,
                               status, allow_stale,  case_results, auto_scale, false};
            // The request is latched: `solve` is set but not cleared here. Assigning the return
            // value directly would let a later frame, in which the button is not pressed, wipe out
            // the click before the test reads it.
            if (scroll_area(in)) solve = true;
            ImGui::End();
        });
    }
    // Runs frames after changing the selection so that the lookups that follow see widgets drawn
    // for the new item, not those of the previous one.
    void select(SelectionItem item) {
        selection.select_only(item);
        ui.run_frames(2);
    }
    bool shown(const std::string& label) const { return ui.find(label) != nullptr; }

    UiHarness ui;
    Model model;
    DisplayUnits units;
    Selection selection;
    ToolState tools;
    Messages messages;
    InspectorState state;
    ResultsViewSettings results_view;
    WorldPoint grid_origin{0.0, 0.0};
    std::map<NodeId, MemberId> joints;
    WorkflowStage stage = WorkflowStage::Geometry;
    AnalysisStatus status = AnalysisStatus::None;
    bool allow_stale = false;
    // Not owned; null means there are no results. Tests point it at a local object, which has to
    // outlive the frames drawn with it.
    const analysis::CaseResults* case_results = nullptr;
    std::optional<double> auto_scale;
    bool solve = false;
};

const std::string kHighlights = icons::with_icon(Icon::Sparkles, "Highlights");
const std::string kResults = icons::with_icon(Icon::Table, "Results view");
const std::string kProperties = icons::with_icon(Icon::Pencil, "Properties");
// Composed from the id and name of the load case added in SetUp; changing either there breaks this
// lookup.
const std::string kLoadCase = icons::with_icon(Icon::ListChecks, "Load case 1 Dead");

TEST_F(InspectorUi, CardsPerStageAndSelection) {
    // A default-constructed result is enough, since the table only depends on whether the pointer
    // is set.
    const analysis::CaseResults results;
    struct Case {
        WorkflowStage stage;
        bool results;
        std::optional<SelectionItem> item;
        std::vector<std::string> present, absent;
    };
    // The rows run in order on one harness and one InspectorState, so what a row leaves in that
    // state carries over to the next. Rows two and three differ only in having results, which adds
    // Highlights; row four adds a selection, which brings Properties into the Results stage.
    const Case cases[] = {
        {WorkflowStage::Geometry, false, std::nullopt, {kProperties, kLoadCase}, {kResults, kHighlights}},
        {WorkflowStage::Results, false, std::nullopt, {kResults}, {kProperties, kHighlights, kLoadCase}},
        {WorkflowStage::Results, true, std::nullopt, {kHighlights, kResults}, {kProperties}},
        {WorkflowStage::Results,
         true,
         SelectionItem::member(MemberId{1}),
         {kHighlights, kResults, kProperties},
         {kLoadCase}},
        {WorkflowStage::Supports,
         false,
         SelectionItem::node(NodeId{2}),
         {kProperties, kLoadCase, "Coordinates", "Support & restraints", "Springs & settlement", "Automatic"},
         {}},
        {WorkflowStage::Loads,
         false,
         SelectionItem::member(MemberId{1}),
         {"Profile & material", "Split member", "Applied loads (0)", "Internal forces (N / V / M)"},
         {"Coordinates"}},
    };
    for (const Case& c : cases) {
        stage = c.stage;
        // Pointer and status move together, so no row shows results with a status that denies
        // them.
        case_results = c.results ? &results : nullptr;
        status = c.results ? AnalysisStatus::Current : AnalysisStatus::None;
        selection.select_only(c.item);
        ui.run_frames(2);
        // A label counts as present if either lookup finds it, while the absence check below uses
        // the widget lookup alone.
        for (const std::string& label : c.present)
            EXPECT_TRUE(shown(label) || ui.recorder().find(label, false))
                << label << " stage " << int(c.stage);
        for (const std::string& label : c.absent)
            EXPECT_FALSE(shown(label)) << label << " stage " << int(c.stage);
    }
}

TEST_F(InspectorUi, NothingSelectedAndVanishedObjectsDrawNoSection) {
    // Id 9 was not added to the model, so it acts like an object deleted while still selected: the
    // Properties card stays, but the section inside it is left out.
    select(SelectionItem::node(NodeId{9}));
    EXPECT_TRUE(shown(kProperties));
    EXPECT_FALSE(shown("Coordinates"));
    select(SelectionItem::member(MemberId{9}));
    EXPECT_FALSE(shown("Profile & material"));
}

TEST_F(InspectorUi, SolveButtonByStatusAndTheHighlightsFlag) {
    stage = WorkflowStage::Results;
    const std::string caption = icons::with_icon(Icon::Play, "Solve");
    struct Case {
        AnalysisStatus status;
        bool allow_stale;
        bool button;
    };
    // The button and the result controls exclude each other, hence the paired checks in the loop.
    // The two Stale rows show allow_stale deciding: false asks for a new solve, true keeps the
    // controls.
    const Case cases[] = {{AnalysisStatus::None, false, true},
                          {AnalysisStatus::Failed, false, true},
                          {AnalysisStatus::Stale, false, true},
                          {AnalysisStatus::Stale, true, false},
                          {AnalysisStatus::Current, false, false}};
    for (const Case& c : cases) {
        status = c.status;
        allow_stale = c.allow_stale;
        ui.run_frames(2);
        EXPECT_EQ(shown(caption), c.button) << int(c.status);
        EXPECT_EQ(shown("Auto"), !c.button) << int(c.status);  // the controls instead
    }
    // The last row left the status at Current, which has no button to click.
    status = AnalysisStatus::None;
    ui.run_frames(2);
    EXPECT_FALSE(solve);
    ASSERT_TRUE(ui.click(caption));
    EXPECT_TRUE(solve);

    // The Highlights card: drawn open with case results on display, not while a buckling mode is
    // shown; outside the Results stage the flag keeps its value.
    const analysis::CaseResults results;
    case_results = &results;
    status = AnalysisStatus::Current;
    ui.run_frames(2);
    // No click came before this, so drawing the card itself has set the flag.
    EXPECT_TRUE(state.highlights_open);
    ASSERT_TRUE(ui.click(kHighlights));  // collapsed
    EXPECT_FALSE(state.highlights_open);
    ASSERT_TRUE(ui.click(kHighlights));
    EXPECT_TRUE(state.highlights_open);
    stage = WorkflowStage::Geometry;
    ui.run_frames(2);
    EXPECT_TRUE(state.highlights_open);
    stage = WorkflowStage::Results;
    // Zero is a real mode index here, not "none": it is enough to remove the card. Unlike the
    // change of stage above, this also drops the flag.
    results_view.buckling_mode = 0;
    ui.run_frames(2);
    EXPECT_FALSE(shown(kHighlights));
    EXPECT_FALSE(state.highlights_open);
}

TEST_F(InspectorUi, AutoToManualAtScaleFifty) {
    stage = WorkflowStage::Results;
    status = AnalysisStatus::Current;
    auto_scale = 50.0;
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget("Auto").selected);
    // Leaving Auto starts the manual scale from the current automatic value, 50, so the drawn
    // deformation does not jump.
    ASSERT_TRUE(ui.click("Auto"));
    EXPECT_EQ(results_view.manual_deformation_scale, 50.0);
    EXPECT_TRUE(shown("manual_deformation_scale"));
    ASSERT_TRUE(ui.enter_text("manual_deformation_scale", "1e12"));
    EXPECT_EQ(results_view.manual_deformation_scale, 1e9);  // kept within the range
    // The second click empties the optional instead of storing a number, which is what makes the
    // scale automatic again.
    ASSERT_TRUE(ui.click("Auto"));
    EXPECT_EQ(results_view.manual_deformation_scale, std::nullopt);

    // The Show row with the closed text of the chosen combination; a deleted one is cleared.
    EXPECT_FALSE(shown("Current load case"));
    check(model.add_load_combination(test::combination(2, "ULS")));
    results_view.combination = LoadCombinationId{2};
    ui.run_frames(2);
    ASSERT_TRUE(shown("2  ULS"));
    // results_view still holds id 2 after the removal; it is drawing the panel that resets the
    // choice.
    ASSERT_TRUE(model.remove_load_combination(LoadCombinationId{2}));
    ui.run_frames(2);
    EXPECT_EQ(results_view.combination, std::nullopt);
}

TEST_F(InspectorUi, NodeLabelAndMoveThroughTheFields) {
    // The model keeps metres whatever the display unit, so 2000 typed in millimetres is stored as
    // 2.0.
    units.length = LengthUnit::Mm;
    stage = WorkflowStage::Geometry;
    select(SelectionItem::node(NodeId{3}));
    ASSERT_TRUE(ui.enter_text("Symbol / label", "  C1  "));
    EXPECT_EQ(model.nodes().at(NodeId{3}).label, "C1");
    ASSERT_TRUE(ui.enter_text("X", "2000"));  // in the field's mm
    EXPECT_EQ(model.nodes().at(NodeId{3}).x, 2.0);
    EXPECT_FALSE(state.notice);

    // Onto node 2: refused with the notice under the node, which stays where it was.
    ASSERT_TRUE(ui.enter_text("X", "4 m"));
    ASSERT_TRUE(ui.enter_text("Y", "0"));
    EXPECT_EQ(model.nodes().at(NodeId{3}).y, 3.0);
    ASSERT_TRUE(state.notice);
    EXPECT_EQ(state.notice->text, "Not moved: node 2 is already at that position.");
    // A foreign unit is refused by the field: no move, the notice stays.
    ASSERT_TRUE(ui.enter_text("Y", "3 kN"));
    EXPECT_EQ(model.nodes().at(NodeId{3}).y, 3.0);
    ASSERT_TRUE(state.notice);
    // Another selection clears it.
    select(SelectionItem::node(NodeId{2}));
    EXPECT_FALSE(state.notice);

    // The grid-origin button.
    ASSERT_TRUE(ui.click("Set grid (0, 0) here"));
    EXPECT_EQ(grid_origin, (WorldPoint{4.0, 0.0}));
}

TEST_F(InspectorUi, SupportRowsCommitOnce) {
    stage = WorkflowStage::Supports;
    select(SelectionItem::node(NodeId{2}));
    EXPECT_FALSE(shown("Align to member"));  // no angle rows for a free support
    // The current choice is the caption of the closed list, so clicking it opens the list; the
    // frame after it draws the entries before they are looked up.
    ASSERT_TRUE(ui.click("Free"));
    ui.frame();
    EXPECT_FALSE(shown("Custom"));  // never offered
    ASSERT_TRUE(ui.click("Pinned"));
    Support pinned;
    pinned.ux = pinned.uy = true;
    EXPECT_EQ(model.support_at(NodeId{2}), pinned);

    // The angle rows appear; Align to member cycles 0, π/2 from 30°.
    ui.frame();
    ASSERT_TRUE(shown("Align to member"));
    ASSERT_TRUE(ui.enter_text("support_angle", "30"));
    // Degrees are converted to radians with rounding, hence the tolerance; the aligned and preset
    // angles below are compared exactly.
    EXPECT_NEAR(model.support_at(NodeId{2})->angle, std::numbers::pi / 6.0, 1e-15);
    // 30° matches neither member, so the first click goes to member 1 along x, angle 0, and the
    // next to the vertical member 2, angle π/2.
    ASSERT_TRUE(ui.click("Align to member"));
    EXPECT_EQ(model.support_at(NodeId{2})->angle, 0.0);
    ASSERT_TRUE(ui.click("Align to member"));
    EXPECT_EQ(model.support_at(NodeId{2})->angle, std::numbers::pi / 2.0);
    EXPECT_TRUE(ui.widget("90\u00b0").selected);
    ASSERT_TRUE(ui.click("180\u00b0"));
    EXPECT_EQ(model.support_at(NodeId{2})->angle, std::numbers::pi);

    // Springs: disabled on restrained directions; kx = 2.0e6 N/m in kN and mm.
    units.length = LengthUnit::Mm;
    ui.run_frames(2);
    // Clicked only when closed, because a click on an open section would collapse it and hide the
    // fields.
    if (!shown("kx")) {
        ASSERT_TRUE(ui.click("Springs & settlement"));
    }
    EXPECT_FALSE(ui.widget("kx").enabled);
    EXPECT_FALSE(ui.widget("ky").enabled);
    EXPECT_TRUE(ui.widget("krz").enabled);
    ASSERT_TRUE(ui.click("Ux"));  // release ux
    EXPECT_TRUE(ui.widget("kx").enabled);
    ASSERT_TRUE(ui.enter_text("kx", "2"));
    EXPECT_EQ(model.support_at(NodeId{2})->kx, 2.0e6);
    // The typing itself succeeds; the refusal shows only in the stored value staying as it was.
    ASSERT_TRUE(ui.enter_text("kx", "-5"));  // no negative stiffness
    EXPECT_EQ(model.support_at(NodeId{2})->kx, 2.0e6);

    // Settlement of the effective case: Δx disabled (ux free), Δy set and set back to zero.
    units.displacement = LengthUnit::Mm;
    ui.run_frames(2);
    EXPECT_FALSE(ui.widget("settlement_ux").enabled);
    EXPECT_TRUE(ui.widget("settlement_uy").enabled);
    EXPECT_FALSE(ui.widget("settlement_rz").enabled);
    ASSERT_TRUE(ui.enter_text("settlement_uy", "-10"));
    EXPECT_EQ(model.load_cases().at(LoadCaseId{1}).support_displacements.at(NodeId{2}),
              (SupportDisplacement{0.0, -0.01, 0.0}));
    ASSERT_TRUE(ui.enter_text("settlement_uy", "0"));
    // A settlement of all zeros removes the node's entry instead of storing zeros.
    EXPECT_FALSE(model.load_cases().at(LoadCaseId{1}).support_displacements.contains(NodeId{2}));

    // Drawing alone edits nothing.
    const std::uint64_t revision = model.revision();
    ui.run_frames(3);
    EXPECT_EQ(model.revision(), revision);
}

TEST_F(InspectorUi, MemberRows) {
    stage = WorkflowStage::Geometry;
    select(SelectionItem::member(MemberId{2}));
    ASSERT_TRUE(ui.enter_text("Symbol / label", " B2 "));
    EXPECT_EQ(model.members().at(MemberId{2}).label, "B2");
    ASSERT_TRUE(ui.click("Timoshenko"));
    EXPECT_EQ(model.members().at(MemberId{2}).theory, BeamTheory::Timoshenko);
    units.displacement = LengthUnit::Mm;
    ASSERT_TRUE(ui.enter_text("bow", "12.34"));
    EXPECT_DOUBLE_EQ(model.members().at(MemberId{2}).bow_imperfection, 0.01234);
    // Text that parses to no finite number must leave the old value alone.
    ASSERT_TRUE(ui.enter_text("bow", "nan"));
    EXPECT_DOUBLE_EQ(model.members().at(MemberId{2}).bow_imperfection, 0.01234);
    // A drag of 10 points at 0.1 mm per point keeps the offset from the shown 12.3 mm.
    const Rect bow = ui.widget("bow").rect;
    // Each pointer step gets its own frame, so that hover, press, movement and release are seen
    // one after another.
    ui.move_pointer(bow.center());
    ui.frame();
    ui.press();
    ui.frame();
    ui.move_pointer(bow.center() + Vec2{6.0f, 0.0f});  // past the drag threshold
    ui.frame();
    ui.move_pointer(bow.center() + Vec2{10.0f, 0.0f});
    ui.frame();
    ui.release();
    ui.frame();
    // 12.34 mm plus 10 × 0.1 mm is 13.34 mm. Starting from the rounded text would give 13.3 mm,
    // which the tolerance rejects.
    EXPECT_NEAR(model.members().at(MemberId{2}).bow_imperfection, 0.01334, 1e-12);
    ASSERT_TRUE(ui.click("S235"));
    ui.frame();
    ASSERT_TRUE(ui.click("S355"));
    EXPECT_EQ(model.members().at(MemberId{2}).material_id, MaterialId{2});

    // A truss member hides the theory and bow rows.
    Member truss = model.members().at(MemberId{2});
    truss.member_type = MemberType::Truss2d;
    check(model.replace_member(truss));
    ui.run_frames(2);
    EXPECT_FALSE(shown("Timoshenko"));
    EXPECT_FALSE(shown("bow"));
    const std::uint64_t revision = model.revision();
    ui.run_frames(3);
    EXPECT_EQ(model.revision(), revision);
}

TEST_F(InspectorUi, MemberEndConnectionRows) {
    stage = WorkflowStage::Geometry;
    select(SelectionItem::member(MemberId{1}));
    EXPECT_TRUE(ui.widget("Rigid\u2013Rigid").selected);
    ASSERT_TRUE(ui.click("Pinned\u2013Rigid"));
    // A pinned end releases only the moment; axial and shear forces still pass through. The first
    // element of the pair is the start of the member, so swapping moves the hinge to the other
    // end.
    const EndRelease hinge{.axial = false, .shear = false, .moment = true};
    EXPECT_EQ(model.members().at(MemberId{1}).releases, (EndReleases{hinge, EndRelease{}}));
    ASSERT_TRUE(ui.click("Swap ends"));
    EXPECT_EQ(model.members().at(MemberId{1}).releases, (EndReleases{EndRelease{}, hinge}));

    // A truss member reads as pinned at both ends; another pair makes it a frame member.
    Member truss = model.members().at(MemberId{2});
    truss.member_type = MemberType::Truss2d;
    check(model.replace_member(truss));
    select(SelectionItem::member(MemberId{2}));
    EXPECT_TRUE(ui.widget("Pinned\u2013Pinned").selected);
    const std::uint64_t revision = model.revision();
    ui.run_frames(3);
    EXPECT_EQ(model.revision(), revision);  // shown, not written
    ASSERT_TRUE(ui.click("Rigid\u2013Rigid"));
    EXPECT_EQ(model.members().at(MemberId{2}).member_type, MemberType::Frame2d);
    EXPECT_EQ(model.members().at(MemberId{2}).releases, EndReleases{});
    // Member type and releases change in a single edit, so the revision rises by exactly one.
    EXPECT_EQ(model.revision(), revision + 1);
}

// Needs no model or fixture: the toggles work on plain flags held by the caller, captured by
// reference and drawn in a bare window.
TEST(RestraintToggles, EachClickFlipsItsFlagAndSetsChanged) {
    UiHarness ui;
    bool ux = true, uy = false, rz = false, changed = false;
    ui.set_ui(gui::testing::in_window([&] { panels::restraint_toggles(ux, uy, rz, changed); }));
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget("Ux").selected);
    EXPECT_FALSE(ui.widget("Uy").selected);
    EXPECT_FALSE(changed);  // no click: nothing changes
    ASSERT_TRUE(ui.click("Ux"));
    EXPECT_FALSE(ux);
    EXPECT_TRUE(changed);
    // The toggles raise this flag but do not lower it, so it is reset here to prove that the next
    // click sets it on its own.
    changed = false;
    ASSERT_TRUE(ui.click("Rz"));
    EXPECT_TRUE(rz);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(uy);
    changed = true;  // stays as the caller left it without a click
    ui.run_frames(2);
    EXPECT_TRUE(changed);
}

}  // namespace details_ui_test
}  // namespace qv::gui::panels::inspector
