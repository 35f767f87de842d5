/*
 * Checks how the 3D view's responses, results and requests reach the application's state. Click
 * responses pass through apply_response into a selection and a member window, a displayed result
 * passes through displayed_result_3d to become a kind and a deformation scale, and zoom and fit
 * requests land either on the ViewState itself or on its 3D part. The fixture holds one rigidly
 * moved member whose numbers fix the expected automatic scale, and its test alters shared objects
 * step by step, so later checks build on earlier ones.
 */
#include "gui/view3d/panel.hpp"

#include "gui/app/app_state.hpp"

#include <gtest/gtest.h>

namespace qv::viewport3d {
namespace panel_test {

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
    // One node and one member, so that a shift-click on node 2 must remove the node and leave the
    // member, and a plain click must drop both kinds.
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
        // A focused load is set in each case so that the check below can tell clearing from
        // keeping: a plain click clears it, even on nothing, while a shift-click or no click
        // leaves it.
        selection.focused_member_load = MemberLoadId{3};
        gui::MemberWindowState window;
        apply_response(k.response, selection, window);
        EXPECT_EQ(selection.items, k.after) << k.name;
        EXPECT_EQ(selection.focused_member_load.has_value(), !k.response.clicked || k.response.shift)
            << k.name;
    }
    gui::Selection selection;
    gui::MemberWindowState window;
    // These responses have the double-click flag without the click flag, so the window must open
    // on the double click alone. Both share one window, which is why the node case expects member
    // 1 from the step before.
    apply_response({member1, false, true, false}, selection, window);
    EXPECT_EQ(window.member, MemberId{1});
    apply_response({node2, false, true, false}, selection, window);
    EXPECT_EQ(window.member, MemberId{1});  // a double click on a node shows no member
}

class DisplayedResultTest : public ::testing::Test {
protected:
    DisplayedResultTest() {
        // One 10 m member moving 5 mm as a whole.
        analysis::MemberDeflection d;
        d.start = {0.0, 0.0};
        d.length = 10.0;
        d.direction = {1.0, 0.0};
        // The two constant components give a displacement of √(0.003² + 0.004²) = 0.005 m at each
        // point of the member.
        d.u = PiecewisePolynomial::single_segment({0.003}, 10.0);
        d.v = PiecewisePolynomial::single_segment({-0.004}, 10.0);
        result.member_deflections[MemberId{1}] = d;
        result.target = analysis::AnalysisTarget::load_case(LoadCaseId{1});
        result.model_revision = 4;
    }
    analysis::CaseResults result;
    gui::ResultsViewSettings view;
};

TEST_F(DisplayedResultTest, EveryVariantMapsAndTheScaleIsTheCanvasOne) {
    using Kind = DisplayedResult3d::Kind;
    namespace results = gui::results;
    struct Case {
        results::DisplayedResult shown;
        Kind kind;
    };
    // The last row has a ShowResult whose result pointer is null: it must map to None, not to
    // Shown.
    const Case cases[] = {{results::NoResults{}, Kind::None},
                          {results::StaleResult{}, Kind::Stale},
                          {results::FailedResult{}, Kind::Failed},
                          {results::MissingResult{true, 2}, Kind::Missing},
                          {results::BucklingModeResult{nullptr, 0}, Kind::BucklingMode},
                          {results::BucklingStaleResult{}, Kind::BucklingStale},
                          {results::ShowResult{view, nullptr, nullptr, {}}, Kind::None}};
    for (const Case& c : cases) EXPECT_EQ(displayed_result_3d(c.shown).kind, c.kind);

    const auto shown = displayed_result_3d(results::ShowResult{view, &result, nullptr, {}});
    ASSERT_EQ(shown.kind, Kind::Shown);
    // 8 % of 10 m over 5 mm = 160, rounded down to 100.
    EXPECT_EQ(shown.scale, 100.0);
    EXPECT_EQ(shown.scale_text, "100");

    // The canvas's copy of the same result gives its cached scale.
    gui::ResultTransition copy;
    copy.current = gui::ResultCopy::of(result);
    // 50 differs from the 100 computed afresh, so the scale returned reveals which source was
    // used.
    copy.current->auto_scale = 50.0;
    EXPECT_EQ(displayed_result_3d(results::ShowResult{view, &result, nullptr, {}}, &copy).scale, 50.0);
    analysis::CaseResults later = result;
    later.model_revision = 3;  // another revision: computed afresh
    // Assigning a new copy replaces the earlier one along with its cached scale, so 50 is set
    // again. The copy now has revision 3 against the result's 4, and its 50 must be ignored.
    copy.current = gui::ResultCopy::of(later);
    copy.current->auto_scale = 50.0;
    EXPECT_EQ(displayed_result_3d(results::ShowResult{view, &result, nullptr, {}}, &copy).scale, 100.0);

    // A manual scale takes the place of the automatic one and is not rounded down to a step: 7.5
    // stays 7.5, in the text too.
    view.manual_deformation_scale = 7.5;
    const auto manual = displayed_result_3d(results::ShowResult{view, &result, nullptr, {}}, &copy);
    EXPECT_EQ(manual.scale, 7.5);
    EXPECT_EQ(manual.scale_text, "7.5");
}

}  // namespace panel_test
}  // namespace qv::viewport3d

namespace qv::viewport3d {
namespace panel_test {

TEST(View3dPanel, ViewMenuRequestsGoToTheViewShowing) {
    gui::ViewState view;
    // Both flags start cleared, so a true flag later can only come from a fit request.
    view.fit_pending = false;
    view.view3d.fit_pending = false;
    request_view_zoom(view, kZoomInStep);
    request_view_zoom(view, kZoomInStep);
    // Requests made before a frame uses them multiply: two steps of 1.25 give 1.5625.
    EXPECT_EQ(view.pending_zoom, 1.5625);
    EXPECT_FALSE(view.view3d.pending_zoom);
    request_view_fit(view);
    EXPECT_TRUE(view.fit_pending);
    EXPECT_FALSE(view.view3d.fit_pending);
    view.view_3d = true;
    request_view_zoom(view, kZoomOutStep);
    request_view_zoom(view, kZoomInStep);
    // The steps out and in are reciprocal, so one of each cancels to exactly 1.0. The 1.5625
    // requested earlier must stay where it was.
    EXPECT_EQ(view.view3d.pending_zoom, 1.0);
    EXPECT_EQ(view.pending_zoom, 1.5625);
    request_view_fit(view);
    EXPECT_TRUE(view.view3d.fit_pending);
}

}  // namespace panel_test
}  // namespace qv::viewport3d
