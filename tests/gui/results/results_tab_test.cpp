#include "gui/results/results_tab.hpp"
#include "gui/results/app_slots.hpp"
#include "gui/state/analysis_state.hpp"

#include "fixtures.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/i18n/language_guard.hpp"

#include <gtest/gtest.h>

namespace qv::results_tab {
namespace results_tab_test {

using namespace qv::results_fixtures;
using result_tables::SortDirection;

// The two-support beam with load case 1 "G" (active, or not), inactive case 2 "Q" and
// combinations 2 "ULS" and 5 "SLS".
Model with_combinations(bool case_active) {
    Model model = two_support_beam();
    LoadCase g = *model.load_case_by_id(LoadCaseId{1}).value();
    g.active = case_active;
    EXPECT_TRUE(model.replace_load_case(g));
    add_case(model, 2, "Q", false);
    add_nodal_load(model, 2, 2, 5000.0, 0.0);
    add_combination(model, 5, "SLS", {{LoadCaseId{1}, 1.0}, {LoadCaseId{2}, 1.0}});
    add_combination(model, 2, "ULS", {{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, 1.5}});
    return model;
}

TEST(ResultsTabStatus, FromTheSlotAndTheRevision) {
    const analysis::AnalysisResults results;
    const analysis::AnalysisError error{analysis::AnalysisError::ModelInvalid{}};
    struct Case {
        const char* name;
        AnalysisSlot slot;
        Status status;
        std::string text;
        TextTone tone;
        bool run;
    };
    const std::string not_run =
        "No results. Analysis > Run static analysis (F5) solves every active load case and every load "
        "combination.";
    const Case cases[] = {
        {"not run", AnalysisSlot::not_run(), Status::NotRun, not_run, TextTone::Normal, true},
        {"failed now", AnalysisSlot::failed(error, 9), Status::Failed,
         "The analysis failed: " + error.display() + ". No results exist for this model.", TextTone::Error,
         false},
        {"failed earlier", AnalysisSlot::failed(error, 7), Status::NotRun, not_run, TextTone::Normal, true},
        {"out of date", AnalysisSlot::done(results, 7), Status::OutOfDate,
         "Results are out of date: the model changed after the analysis (results are for model revision 7, "
         "the "
         "model is now at 9). Run the analysis again to see results.",
         TextTone::Warning, true},
        {"current", AnalysisSlot::done(results, 9), Status::Current, "", TextTone::Normal, false},
    };
    Model model;
    model.set_revision(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(status(c.slot, 9), c.status);
        ResultsTabState state;
        const ResultsTabView view = build_view(state, c.slot, BucklingSlot::none(), std::nullopt, model, {});
        EXPECT_EQ(view.status, c.status);
        EXPECT_EQ(view.status_text, c.text);
        EXPECT_EQ(view.status_tone, c.tone);
        EXPECT_EQ(view.run_button, c.run);
        // Nothing below the banner unless current; here the current list is empty too.
        EXPECT_TRUE(view.titles.empty());
        EXPECT_EQ(view.summary, nullptr);
        EXPECT_FALSE(view.table);
        // The Run click counts only where the button is drawn.
        results_view::BucklingModeChoice mode;
        EXPECT_EQ(apply(state, mode, view, {.run = true}).run, c.run);
    }
    EXPECT_EQ(run_button_text(), "Run analysis (F5)");
}

TEST(ResultsTabStatus, BucklingViewComesFirstWhateverTheStatus) {
    Model model = two_support_beam();
    const auto bent = buckling::run(model, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 2);
    ASSERT_TRUE(bent);
    ResultsTabState state;
    const ResultsTabView view = build_view(
        state, AnalysisSlot::not_run(), BucklingSlot::done(*bent, model.revision()), std::nullopt, model, {});
    EXPECT_TRUE(view.buckling.visible);
    EXPECT_EQ(view.status, Status::NotRun);
    // A click on "Static result" while it is chosen changes nothing.
    results_view::BucklingModeChoice mode;
    apply(state, mode, view, {.mode_item = 0});
    EXPECT_EQ(mode, std::nullopt);
}

TEST(ResultsTabSelection, FallsBackToTheFirstResultAndWritesItBack) {
    const Model model = with_combinations(true);
    const analysis::AnalysisResults results = solve(model);
    const AnalysisSlot slot = AnalysisSlot::done(results, model.revision());
    ResultsTabState state;
    state.selection = {ResultSource::Kind::Combination, 3};
    ResultsTabView view = build_view(state, slot, BucklingSlot::none(), std::nullopt, model, {});
    EXPECT_EQ(view.titles,
              (std::vector<std::string>{"Load case 1 G", "Combination 2 ULS", "Combination 5 SLS"}));
    EXPECT_EQ(view.chosen, 0u);
    EXPECT_EQ(state.selection, (ResultSource{ResultSource::Kind::LoadCase, 1}));
    ASSERT_NE(view.summary, nullptr);
    EXPECT_EQ(view.view_labels,
              (std::array<std::string, 4>{"Summary", "Displacements", "Reactions", "Member forces"}));

    // A pick in the combo takes effect from the next frame and is kept while it exists.
    results_view::BucklingModeChoice mode;
    apply(state, mode, view, {.result = 2});
    EXPECT_EQ(state.selection, (ResultSource{ResultSource::Kind::Combination, 5}));
    view = build_view(state, slot, BucklingSlot::none(), std::nullopt, model, {});
    EXPECT_EQ(view.chosen, 2u);

    // Without an active load case only the combinations are listed; the lower id is shown.
    const Model combinations_only = with_combinations(false);
    const analysis::AnalysisResults only = solve(combinations_only);
    ResultsTabState fresh;
    view = build_view(fresh, AnalysisSlot::done(only, combinations_only.revision()), BucklingSlot::none(),
                      std::nullopt, combinations_only, {});
    EXPECT_EQ(view.titles, (std::vector<std::string>{"Combination 2 ULS", "Combination 5 SLS"}));
    EXPECT_EQ(fresh.selection, (ResultSource{ResultSource::Kind::Combination, 2}));

    // An empty result list: nothing below the buckling view, the selection left alone.
    const analysis::AnalysisResults none;
    ResultsTabState empty;
    view = build_view(empty, AnalysisSlot::done(none, model.revision()), BucklingSlot::none(), std::nullopt,
                      model, {});
    EXPECT_EQ(view.status, Status::Current);
    EXPECT_TRUE(view.titles.empty());
    EXPECT_EQ(view.summary, nullptr);
    EXPECT_EQ(empty.selection.kind, ResultSource::Kind::None);
}

TEST(ResultsTabSelection, TitlesCarryThePlainIdAndTheName) {
    Model model;
    add_case(model, 12345, "Dead load");
    add_combination(model, 4, "ULS 1", {});
    struct Case {
        analysis::AnalysisTarget target;
        const char* title;
    };
    const Case cases[] = {
        {analysis::AnalysisTarget::load_case(LoadCaseId{12345}), "Load case 12345 Dead load"},
        {analysis::AnalysisTarget::combination(LoadCombinationId{4}), "Combination 4 ULS 1"},
        {analysis::AnalysisTarget::combination(LoadCombinationId{9}), "Combination 9 "},
        {analysis::AnalysisTarget::load_case(LoadCaseId{1}), "Load case 1 "},
    };
    for (const Case& c : cases) EXPECT_EQ(result_title(c.target, model), c.title);
    const qv::test::LanguageGuard language(i18n::Language::De);
    EXPECT_NE(result_title(cases[0].target, model).find("12345"), std::string::npos);
    i18n::set_language(i18n::Language::En);
}

TEST(ResultsTabViews, TablesSortAndCopyAndTheNoteOnlyUnderReactions) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    const AnalysisSlot slot = AnalysisSlot::done(results, model.revision());
    ResultsTabState state;
    results_view::BucklingModeChoice mode;
    struct Case {
        std::size_t view;
        bool table;
        bool note;
    };
    for (const Case c :
         {Case{1, true, false}, Case{2, true, true}, Case{3, true, false}, Case{0, false, false}}) {
        ResultsTabView view = build_view(state, slot, BucklingSlot::none(), mode, model, {});
        apply(state, mode, view, {.view = c.view});
        view = build_view(state, slot, BucklingSlot::none(), mode, model, {});
        EXPECT_EQ(view.table.has_value(), c.table) << c.view;
        EXPECT_EQ(view.summary != nullptr, !c.table) << c.view;
        EXPECT_EQ(view.reactions_note.has_value(), c.note) << c.view;
    }

    // Reactions: click the Ry header twice, then copy.
    apply(state, mode, build_view(state, slot, BucklingSlot::none(), mode, model, {}), {.view = 2});
    ResultsTabView view = build_view(state, slot, BucklingSlot::none(), mode, model, {});
    EXPECT_EQ(view.reactions_note, "Σ: sum of the reactions; Mz summed about the global origin.");
    EXPECT_FALSE(view.table->unsorted_button);
    apply(state, mode, view, {.header = 2});
    view = build_view(state, slot, BucklingSlot::none(), mode, model, {});
    EXPECT_EQ(view.table->headers[2], "Ry [kN] ^");
    EXPECT_TRUE(view.table->unsorted_button);
    // The copy of a frame uses the order that frame shows; the second click counts from the next.
    const ClickOutcome outcome = apply(state, mode, view, {.copy = true, .header = 2});
    ASSERT_TRUE(outcome.clipboard);
    EXPECT_EQ(*outcome.clipboard, result_tables::to_tsv(*view.table->table, 2, SortDirection::Ascending));
    EXPECT_EQ(state.sorts[1], (TableSort{2, SortDirection::Descending}));
    view = build_view(state, slot, BucklingSlot::none(), mode, model, {});
    EXPECT_EQ(view.table->headers[2], "Ry [kN] v");
    EXPECT_EQ(view.table->headers[0], "Support");
    // The other tables keep their own sort.
    EXPECT_EQ(state.sorts[0].direction, SortDirection::Unsorted);
    apply(state, mode, view, {.unsorted = true});
    EXPECT_EQ(state.sorts[1], (TableSort{2, SortDirection::Unsorted}));
    view = build_view(state, slot, BucklingSlot::none(), mode, model, {});
    EXPECT_FALSE(view.table->unsorted_button);
    // Unsorted while not shown is no click at all.
    apply(state, mode, view, {.unsorted = true});
    EXPECT_EQ(state.sorts[1], (TableSort{2, SortDirection::Unsorted}));
}

TEST(ResultsTabViews, ResetForANewDocument) {
    ResultsTabState state;
    state.selection = {ResultSource::Kind::Combination, 4};
    state.sorts[2] = {3, SortDirection::Descending};
    state.table = ResultTableKind::MemberForces;
    state = ResultsTabState{};
    EXPECT_EQ(state.selection.kind, ResultSource::Kind::None);
    for (const TableSort& sort : state.sorts) EXPECT_EQ(sort.direction, SortDirection::Unsorted);
    EXPECT_FALSE(state.table);
    EXPECT_EQ(state.cache.counts().tables, 0u);
}

// The cached views equal fresh builds after every change of what they show, and are not rebuilt
// while nothing changed.
TEST(ResultsTabCache, EqualsAFreshBuild) {
    Model model = with_combinations(true);
    const analysis::AnalysisResults results = solve(model);
    ResultsTabState state;
    results_view::BucklingModeChoice mode;
    DisplayUnits units;
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        const ResultsTabView view = build_view(state, AnalysisSlot::done(results, model.revision()),
                                               BucklingSlot::none(), mode, model, units);
        const analysis::CaseResults& result = *view.results[view.chosen];
        if (!view.table) {
            EXPECT_NE(view.summary, nullptr);
            if (view.summary) {
                EXPECT_EQ(*view.summary, results_summary::build(result, units));
            }
            return view;
        }
        const result_tables::ResultTable fresh = result_tables::build(view.table->kind, result, model, units);
        EXPECT_EQ(*view.table->table, fresh);
        EXPECT_EQ(*view.table->order,
                  result_tables::sorted_order(fresh, view.table->sort.column, view.table->sort.direction));
        return view;
    };
    ResultsTabView view = check("summary");
    check("summary again");
    EXPECT_EQ(state.cache.counts().summaries, 1u);
    apply(state, mode, view, {.view = 3});
    view = check("member forces");
    view = check("member forces again");
    EXPECT_EQ(state.cache.counts().tables, 1u);
    apply(state, mode, view, {.header = 6});
    view = check("sorted by M max");
    EXPECT_EQ(state.cache.counts().tables, 1u);
    EXPECT_EQ(state.cache.counts().orders, 2u);
    apply(state, mode, view, {.result = 1});
    view = check("another result");
    units.force = ForceUnit::N;
    view = check("other units");
    const qv::test::LanguageGuard language(i18n::Language::De);
    view = check("other language");
    i18n::set_language(i18n::Language::En);
    view = check("back in English");
    // A relabelled member raises the model revision; the results go out of date, nothing is built.
    Member m = *model.member_by_id(MemberId{1}).value();
    m.label = "girder";
    ASSERT_TRUE(model.replace_member(m));
    const ResultsTabView stale = build_view(state, AnalysisSlot::done(results, model.revision() - 1),
                                            BucklingSlot::none(), mode, model, units);
    EXPECT_EQ(stale.status, Status::OutOfDate);
    // Results for the new revision (same records, so only the revisions tell) show the label.
    analysis::AnalysisResults relabelled = results;
    for (auto& [id, r] : relabelled.load_cases) r.model_revision = model.revision();
    for (auto& [id, r] : relabelled.combinations) r.model_revision = model.revision();
    view = build_view(state, AnalysisSlot::done(relabelled, model.revision()), BucklingSlot::none(), mode,
                      model, units);
    EXPECT_EQ((*view.table->table).rows[0][0].text, "girder");
    EXPECT_EQ(state.cache.counts().tables, 6u);
}

// The summary of a results slot's record is built from that record's digest, once per result,
// and equals a fresh build; the next run's records start their own digests.
TEST(ResultsTabCache, TheSlotsSummaryComesFromItsRecordsDigest) {
    const Model model = with_combinations(true);
    gui::AnalysisState analysis;
    gui::Messages messages;
    gui::BottomTab tab = gui::BottomTab::Messages;
    gui::run_analysis(model, analysis, messages, tab);
    ASSERT_NE(analysis.done(), nullptr);
    ResultsTabState state;
    results_view::BucklingModeChoice mode;
    const DisplayUnits units;
    const auto shown = [&] {
        const ResultsTabView view =
            build_view(state, analysis_slot(analysis), BucklingSlot::none(), mode, model, units);
        EXPECT_NE(view.summary, nullptr);
        if (view.summary) {
            EXPECT_EQ(*view.summary, results_summary::build(*view.results[view.chosen], units));
        }
        return view;
    };
    ResultsTabView view = shown();
    EXPECT_EQ(analysis.done()->digests.size(), 1u);
    apply(state, mode, view, {.result = 1});
    shown();
    EXPECT_EQ(analysis.done()->digests.size(), 2u);
    EXPECT_EQ(state.cache.counts().summaries, 2u);

    // F5: new records of the same revision, which keep the old ones' digests (same revision, same
    // numbers). A record at the address of the old one is taken for it and its summary kept; any
    // other summary is built from the kept digest, equal to a fresh build (shown checks).
    gui::run_analysis(model, analysis, messages, tab);
    EXPECT_EQ(analysis.done()->digests.size(), 2u);
    shown();
    EXPECT_EQ(analysis.done()->digests.size(), 2u);
    EXPECT_LE(state.cache.counts().summaries, 3u);
}

}  // namespace results_tab_test
}  // namespace qv::results_tab
