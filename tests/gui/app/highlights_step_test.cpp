/*
 * Checks how the highlight captions of a solved project reach the application state and the
 * canvas. Each test starts from one project, read from disk, solved and shown in the results
 * stage, then changes a single piece of view, document or deck state and looks at what follows.
 * The displayed result decides which captions exist, pins are stored in the project and so count
 * as document changes, while the deck and the caption cache sit in the application state. The
 * fixture must solve before it switches stage, because without a current result there is nothing
 * to highlight.
 */
#include "gui/app/highlights_step.hpp"
#include "gui/app/document_actions.hpp"

#include "app_fixture.hpp"
#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace highlights_step_test {

namespace rh = result_highlights;

// The pinned frame (two load cases, one combination, moment and reaction pinned), solved.
class HighlightsStep : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartOptions o = options();
        o.project_path =
            std::filesystem::path(QV_TEST_DATA_DIR).parent_path() / "gui/results/data/pinned_frame.json";
        state = AppState::create(o);
        // A failed assertion here skips the test body, so the later counts of two pins and two
        // drawn texts rest on a pin set already known.
        ASSERT_EQ(state.document.project.pinned_results,
                  (std::set<HighlightKind>{HighlightKind::Moment, HighlightKind::Reaction}));
        state.run_analysis();
        ASSERT_EQ(state.results_status(), ResultsStatus::Current);
        state.stage = WorkflowStage::Results;
    }
    AppState state;
};

TEST_F(HighlightsStep, OnlyTheCurrentStaticResultOfTheResultsStage) {
    const analysis::CaseResults* shown = highlighted_result(state);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->target, analysis::AnalysisTarget::load_case(LoadCaseId{1}));

    state.view.results_view.combination = LoadCombinationId{1};
    ASSERT_NE(highlighted_result(state), nullptr);
    EXPECT_EQ(highlighted_result(state)->target, analysis::AnalysisTarget::combination(LoadCombinationId{1}));

    state.view.results_view.buckling_mode = 0;  // a buckling mode is chosen
    EXPECT_EQ(highlighted_result(state), nullptr);
    // Each condition is undone before the next is tried, so a null result can have only one cause.
    // The stage likewise goes back to Results before the model is edited.
    state.view.results_view.buckling_mode.reset();
    state.stage = WorkflowStage::Loads;
    EXPECT_EQ(highlighted_result(state), nullptr);
    state.stage = WorkflowStage::Results;
    testing::edit_model(state);  // stale results
    EXPECT_EQ(highlighted_result(state), nullptr);
}

TEST_F(HighlightsStep, TheGoverningSearchEqualsOneOverEveryFreshCaption) {
    const analysis::AnalysisResults& all = state.analysis.done()->results;
    const DisplayUnits& units = state.document.project.display_units;
    for (const HighlightKind kind : rh::kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::optional<rh::Governing> expected;
        const auto consider = [&](const analysis::CaseResults& r) {
            const rh::Highlight h = rh::caption(kind, r, state.model(), units);
            // Values compare by magnitude and a tie goes to the later result. With -12 in a load
            // case and 12 in a combination, the combination is expected, since the loops below
            // visit load cases first. Swapping the loops or using a strict comparison would change
            // the expected target.
            if (h.anchor && (!expected || std::fabs(h.value) >= std::fabs(expected->caption.value)))
                expected = rh::Governing{r.target, h};
        };
        for (const auto& [id, r] : all.load_cases) consider(r);
        for (const auto& [id, r] : all.combinations) consider(r);
        // A new cache for each kind keeps captions built for an earlier kind out of this search.
        rh::CaptionCache cache;
        const auto found = rh::governing(kind, all, state.model(), units, cache);
        ASSERT_EQ(found.has_value(), expected.has_value());
        if (!found) continue;
        EXPECT_EQ(found->target, expected->target);
        EXPECT_EQ(found->caption, expected->caption);
    }
}

TEST_F(HighlightsStep, ShowItSwitchesTheShownResult) {
    // A combination takes precedence over the load case, as the first test shows, so showing a
    // load case must also clear the combination. Starting with one set makes that step visible.
    state.view.results_view.combination = LoadCombinationId{1};
    show_highlight_target(state, analysis::AnalysisTarget::load_case(LoadCaseId{2}));
    EXPECT_FALSE(state.view.results_view.combination);
    EXPECT_EQ(state.tools.load_case, LoadCaseId{2});
    EXPECT_EQ(highlighted_result(state)->target, analysis::AnalysisTarget::load_case(LoadCaseId{2}));
    show_highlight_target(state, analysis::AnalysisTarget::combination(LoadCombinationId{1}));
    EXPECT_EQ(highlighted_result(state)->target, analysis::AnalysisTarget::combination(LoadCombinationId{1}));
}

TEST_F(HighlightsStep, PinMakesTheDocumentDirtyAndUnpinningCleansIt) {
    EXPECT_FALSE(state.is_dirty());
    Project& project = state.document.project;
    rh::HighlightDeck& deck = state.highlight_deck;
    deck.index = 0;  // the deflection
    const rh::BodyView view = rh::body_view(*highlighted_result(state), project.model, project.display_units,
                                            &state.analysis.done()->results, deck, project.pinned_results,
                                            state.highlight_captions);
    // The click handler receives the pin set but no application state, so the dirty mark must come
    // from the project's content. Both clicks use the same view, and the second one removes the
    // pin that the first one added.
    rh::apply_clicks(view, {.pin = true}, deck, project.pinned_results, state.view.results_view);
    EXPECT_TRUE(project.pinned_results.contains(HighlightKind::Deflection));
    EXPECT_TRUE(state.is_dirty());
    EXPECT_EQ(state.title().front(), '*');
    rh::apply_clicks(view, {.pin = true}, deck, project.pinned_results, state.view.results_view);
    EXPECT_FALSE(state.is_dirty());
}

TEST_F(HighlightsStep, ANewDocumentEmptiesTheCaptionCacheAndKeepsTheDeck) {
    state.highlight_deck = {3, false};
    // One caption is built on purpose: a count of zero after the replacement would prove nothing
    // if the cache had been empty before.
    state.highlight_captions.caption(HighlightKind::Moment, *highlighted_result(state), state.model(),
                                     state.document.project.display_units);
    EXPECT_EQ(state.highlight_captions.builds(), 1u);
    document_actions::replace_project(state, Document(Project("Untitled")));
    EXPECT_EQ(state.highlight_captions.builds(), 0u);
    EXPECT_EQ(state.highlight_deck.index, 3u);
    EXPECT_FALSE(state.highlight_deck.active);
}

TEST_F(HighlightsStep, CalloutsAskForARepaintOnlyWhileAPulseIsOnScreen) {
    viewport::canvas::CanvasResponse canvas;
    auto painter = std::make_shared<RecordingPainter>();
    canvas.painter = painter;
    canvas.rect = {{0.0f, 0.0f}, {800.0f, 600.0f}};
    canvas.center = {3.0, 1.5};
    canvas.zoom = 60.0;
    canvas.palette = CanvasPalette::base(false);
    testing::FakeWindow window;
    state.highlight_deck = {1, true};
    paint_result_callouts(state, canvas, window);
    EXPECT_EQ(window.repaints, (std::vector<double>{0.033}));
    EXPECT_EQ(painter->texts().size(), 2u);  // the moment and the reaction

    // Both recorders are emptied so that the checks below see the second paint alone.
    painter->clear();
    window.repaints.clear();
    // An inactive deck ends the pulse and the view switch hides the pins. Both are needed for a
    // paint with no calls at all.
    state.highlight_deck.active = false;
    state.view.show_callouts = false;  // pins are kept but not drawn
    paint_result_callouts(state, canvas, window);
    EXPECT_TRUE(window.repaints.empty());
    EXPECT_TRUE(painter->calls().empty());
    EXPECT_EQ(state.document.project.pinned_results.size(), 2u);
}

}  // namespace highlights_step_test
}  // namespace qv::gui
