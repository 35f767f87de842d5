#include "gui/view3d/panel.hpp"

#include "gui/app/app_state.hpp"

#include <gtest/gtest.h>

namespace qv::viewport3d {
namespace {

using gui::SelectionItem;
using Items = std::set<SelectionItem>;

TEST(View3dPanel, ClicksToggleOrReplaceTheSelection) {
    const Hover node2{HoverKind::Node, 2};
    const Hover member1{HoverKind::Member, 1};
    struct Case {
        const char* name;
        Items before;
        View3dResponse response;
        Items after;
    };
    const Items two{SelectionItem::node(NodeId{2}), SelectionItem::member(MemberId{7})};
    const std::vector<Case> cases{
        {"click replaces", two, {member1, true, false, false}, {SelectionItem::member(MemberId{1})}},
        {"click on nothing empties", two, {Hover{}, true, false, false}, {}},
        {"shift-click removes a selected object",
         two,
         {node2, true, false, true},
         {SelectionItem::member(MemberId{7})}},
        {"shift-click adds",
         two,
         {member1, true, false, true},
         {SelectionItem::node(NodeId{2}), SelectionItem::member(MemberId{1}),
          SelectionItem::member(MemberId{7})}},
        {"shift-click on nothing keeps", two, {Hover{}, true, false, true}, two},
        {"no click keeps", two, {node2, false, false, false}, two},
    };
    for (const auto& k : cases) {
        gui::Selection selection;
        selection.items = k.before;
        selection.focused_member_load = MemberLoadId{3};
        gui::MemberWindowState window;
        apply_response(k.response, selection, window);
        EXPECT_EQ(selection.items, k.after) << k.name;
        EXPECT_EQ(selection.focused_member_load.has_value(), !k.response.clicked || k.response.shift)
            << k.name;
    }
    gui::Selection selection;
    gui::MemberWindowState window;
    apply_response({member1, false, true, false}, selection, window);
    EXPECT_EQ(window.member, MemberId{1});
    apply_response({node2, false, true, false}, selection, window);
    EXPECT_EQ(window.member, MemberId{1});  // a double click on a node shows no member
}

TEST(View3dPanel, CaptionNumbers) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case k :
         {Case{250.0, "250"}, Case{12.6, "13"}, Case{10.0, "10"}, Case{2.5, "2.5"}, Case{1.0, "1"},
          Case{0.125, "0.125"}, Case{0.0005, "0.0005"}, Case{0.000123456, "0.000123"}}) {
        EXPECT_EQ(caption_number(k.value), k.text) << k.value;
    }
}

class DisplayedResultTest : public testing::Test {
protected:
    DisplayedResultTest() {
        for (std::uint64_t i = 1; i <= 2; ++i) {
            Node n;
            n.id = NodeId{i};
            n.x = 10.0 * static_cast<double>(i - 1);
            EXPECT_TRUE(model.add_node(n).has_value());
        }
        LoadCase lc;
        lc.id = LoadCaseId{1};
        lc.name = "Q";
        EXPECT_TRUE(model.add_load_case(lc).has_value());
        analysis::CaseResults r;
        r.node_displacements[NodeId{2}] = {0.003, -0.004, 0.0};  // 5 mm
        done.results.load_cases[LoadCaseId{1}] = r;
        done.revision = model.revision();
    }
    Model model;
    gui::AnalysisDone done;
    gui::ResultsViewSettings view;
};

TEST_F(DisplayedResultTest, ShownOnlyWhileCurrentWithTheScale) {
    using Kind = DisplayedResult3d::Kind;
    EXPECT_EQ(displayed_result_3d(gui::AnalysisNotRun{}, gui::BucklingState{}, view, model).kind, Kind::None);
    const auto shown = displayed_result_3d(done, gui::BucklingState{}, view, model);
    ASSERT_EQ(shown.kind, Kind::Shown);
    // 8 % of 10 m over 5 mm = 160, rounded down to 100.
    EXPECT_EQ(shown.scale, 100.0);
    EXPECT_EQ(shown.scale_text, "100");
    view.manual_deformation_scale = 7.5;
    EXPECT_EQ(displayed_result_3d(done, gui::BucklingState{}, view, model).scale, 7.5);
    gui::AnalysisDone old = done;
    old.revision = model.revision() + 1;
    EXPECT_EQ(displayed_result_3d(old, gui::BucklingState{}, view, model).kind, Kind::Stale);
    gui::AnalysisFailed failed{analysis::AnalysisError{}, model.revision()};
    EXPECT_EQ(displayed_result_3d(failed, gui::BucklingState{}, view, model).kind, Kind::Failed);
    done.results.load_cases.clear();
    EXPECT_EQ(displayed_result_3d(done, gui::BucklingState{}, view, model).kind, Kind::Missing);
}

TEST_F(DisplayedResultTest, AutomaticScaleNeedsADisplacement) {
    analysis::CaseResults still;
    EXPECT_FALSE(automatic_deformation_scale(still, model));
    still.node_displacements[NodeId{1}] = {0.0, 0.0, 0.0};
    EXPECT_FALSE(automatic_deformation_scale(still, model));
    analysis::CaseResults r;
    r.node_displacements[NodeId{2}] = {0.0, 0.02, 0.0};  // 0.8 / 0.02 = 40 → 20
    EXPECT_EQ(automatic_deformation_scale(r, model), 20.0);
}

}  // namespace
}  // namespace qv::viewport3d

namespace qv::viewport3d {
namespace {

TEST(View3dPanel, ViewMenuRequestsGoToTheViewShowing) {
    gui::ViewState view;
    view.fit_pending = false;
    view.view3d.fit_pending = false;
    request_view_zoom(view, kZoomInStep);
    request_view_zoom(view, kZoomInStep);
    EXPECT_EQ(view.pending_zoom, 1.5625);
    EXPECT_FALSE(view.view3d.pending_zoom);
    request_view_fit(view);
    EXPECT_TRUE(view.fit_pending);
    EXPECT_FALSE(view.view3d.fit_pending);
    view.view_3d = true;
    request_view_zoom(view, kZoomOutStep);
    request_view_zoom(view, kZoomInStep);
    EXPECT_EQ(view.view3d.pending_zoom, 1.0);
    EXPECT_EQ(view.pending_zoom, 1.5625);
    request_view_fit(view);
    EXPECT_TRUE(view.view3d.fit_pending);
}

}  // namespace
}  // namespace qv::viewport3d
