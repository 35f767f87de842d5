/*
 * Runs small cantilever models through the static and buckling analyses and checks the outcome
 * kept, the lines logged, the bottom tab chosen and the result picked for display. The model's
 * revision ties these together: an outcome belongs to the revision it was made at, so a later edit
 * turns finished results stale and makes a failure drop out of view. Many tests therefore run
 * first, edit the model and then ask again. The buckling and display fixtures inherit the slot,
 * log and tab of the static one, and the display tests feed the outcomes of both analyses into one
 * choice.
 */
#include "gui/state/analysis_state.hpp"

#include "analysis/runnable_sets.hpp"
#include "gui/state/result_source.hpp"

#include "gui/actions/test_models.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv::gui {
namespace analysis_state_test {

using testing::add_combination;
using testing::add_node;
using testing::cantilever;
using ::testing::ElementsAre;
using testing::set_active;
using ::testing::StartsWith;

// Keeps log order, so index i here and index i in messages.entries() are the same message; tests
// rely on that to pair a text with its severity.
std::vector<std::string> texts(const Messages& messages) {
    std::vector<std::string> out;
    for (const Message& m : messages.entries()) out.push_back(m.text);
    return out;
}

// GoogleTest builds a new fixture object for each test, so every test starts with an empty slot,
// an empty log and the Messages tab.
class Solve : public ::testing::Test {
protected:
    // The expected lines are English, and the language is a setting outside the fixture that
    // another test may have changed, so it is set before each test.
    void SetUp() override { i18n::set_language(i18n::Language::En); }
    AnalysisState slot;
    Messages messages;
    BottomTab tab = BottomTab::Messages;
};

// Case 2 is inactive and drops out of the load cases, yet the combination that uses it stays. Of
// cases 1, 2 and 3 this leaves 1 and 3, with combinations 1 and 2 both listed.
TEST_F(Solve, RunnableSetsTakeActiveCasesAndEveryCombinationAscending) {
    Model model = cantilever(-1000.0, 3);
    set_active(model, LoadCaseId{2}, false);
    add_combination(model, LoadCaseId{2}, 1.5);
    add_combination(model, LoadCaseId{1}, 1.0);
    const auto sets = analysis::runnable_sets(model);
    EXPECT_THAT(sets.load_cases, ElementsAre(LoadCaseId{1}, LoadCaseId{3}));
    EXPECT_THAT(sets.combinations, ElementsAre(LoadCombinationId{1}, LoadCombinationId{2}));
}

TEST_F(Solve, NothingToRunWarnsShowsMessagesAndKeepsTheOldOutcome) {
    Model model = cantilever();
    run_analysis(model, slot, messages, tab);
    ASSERT_NE(slot.done(), nullptr);
    // The model has a single load case and no combination, so switching that case off leaves
    // nothing to run.
    set_active(model, LoadCaseId{1}, false);
    // Moved away from Messages so that the check below can tell that the refused run switched the
    // tab itself.
    tab = BottomTab::Results;
    run_analysis(model, slot, messages, tab);
    EXPECT_EQ(messages.entries().back(),
              (Message{"Analysis not run: the model has no active load cases and no load combinations.",
                       Severity::Warning}));
    EXPECT_EQ(tab, BottomTab::Messages);
    // Stale proves that the first outcome is still in the slot: had the refused run cleared it the
    // status would be None, and had it stored a new one the status would not be behind the model.
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Stale);
}

// The shown result is owned with the slot's results and outlives their replacement by the
// next run; a record the slot does not hold is not shared.
TEST_F(Solve, TheShownResultIsSharedWithTheSlot) {
    Document document{Project("Shared")};
    document.project.model = cantilever();
    run_analysis(document.project.model, slot, messages, tab);
    const auto shown = results::displayed_result(slot, BucklingState{}, document, std::nullopt,
                                                 ResultsViewSettings{}, false);
    const auto* result = std::get_if<results::ShowResult>(&shown);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->shared, nullptr);
    // The raw pointer and the owning pointer must name the same object; holding the owner is what
    // keeps the raw one valid after the slot moves on.
    EXPECT_EQ(result->shared.get(), result->results);
    EXPECT_EQ(result->shared.get(), &slot.done()->results.load_cases.begin()->second);
    // The last entry of the ordered map is the node with the highest id. Its deflection is saved
    // as a plain number to compare with after the slot has been refilled.
    const double tip = result->shared->node_displacements.rbegin()->second.uy.value();

    run_analysis(document.project.model, slot, messages, tab);  // F5 again: a new record
    // The old record is still alive through the shared pointer, so the new one cannot reuse its
    // address and different pointers really mean different records.
    EXPECT_NE(&slot.done()->results.load_cases.begin()->second, result->shared.get());
    EXPECT_EQ(result->shared->node_displacements.rbegin()->second.uy.value(), tip);

    // Sharing looks an address up among the slot's own results. A record from elsewhere, a null
    // pointer and a slot that has not run all give null instead of an owner.
    const analysis::CaseResults elsewhere;
    EXPECT_EQ(slot.share(&elsewhere), nullptr);
    EXPECT_EQ(slot.share(nullptr), nullptr);
    EXPECT_EQ(AnalysisState{}.share(result->results), nullptr);
}

// An inactive case is left out as a result of its own but still feeds the combination that names
// it, so the run has no case entries and one combination entry.
TEST_F(Solve, OnlyInactiveCasesWithACombinationStillRun) {
    Model model = cantilever();
    set_active(model, LoadCaseId{1}, false);
    add_combination(model, LoadCaseId{1}, 1.35);
    run_analysis(model, slot, messages, tab);
    ASSERT_NE(slot.done(), nullptr);
    EXPECT_TRUE(slot.done()->results.load_cases.empty());
    EXPECT_EQ(slot.done()->results.combinations.size(), 1u);
    // The finished line comes first in the log. Its nouns follow the count: zero takes the plural
    // \"load cases\", one takes the singular \"combination\".
    EXPECT_EQ(texts(messages).front(),
              "Linear static analysis finished: 0 load cases, 1 combination, equilibrium checks passed.");
}

// A second-order run says so in its finished line, with the same counts; in German too.
TEST_F(Solve, ASecondOrderRunHasItsOwnFinishedLine) {
    Model model = cantilever(-1000.0, 2);
    add_combination(model, LoadCaseId{1}, 1.35);
    // The settings are copied, changed and handed back whole, so the other analysis settings keep
    // their values.
    AnalysisSettings settings = model.analysis();
    settings.order = AnalysisOrder::SecondOrder;
    model.set_analysis(settings);
    run_analysis(model, slot, messages, tab);
    ASSERT_NE(slot.done(), nullptr);
    EXPECT_EQ(texts(messages).front(),
              "Second-order analysis finished: 2 load cases, 1 combination, equilibrium checks passed.");
    i18n::set_language(i18n::Language::De);
    run_analysis(model, slot, messages, tab);
    // The text is built when the run logs it, so the German line stays German after the switch
    // back. Restoring English before the check also keeps later tests unaffected.
    i18n::set_language(i18n::Language::En);
    EXPECT_EQ(texts(messages).back(),
              "Berechnung nach Theorie II. Ordnung abgeschlossen: 2 Lastfälle, "
              "1 Kombination, Gleichgewichtskontrollen bestanden.");
}

TEST_F(Solve, SuccessLogsEachDistinctWarningOnceAndShowsResults) {
    Model model = cantilever(-1000.0, 2);
    add_node(model, 10.0, 0.0);  // two orphan nodes: the same text on two objects
    add_node(model, 20.0, 0.0);
    run_analysis(model, slot, messages, tab);
    const auto log = texts(messages);
    // One finished line plus one warning per orphan node makes three, even though two load cases
    // were solved: a warning is not repeated for each case.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0],
              "Linear static analysis finished: 2 load cases, 0 combinations, equilibrium checks passed.");
    EXPECT_THAT(log[1], StartsWith("FEM101: "));
    EXPECT_THAT(log[2], StartsWith("FEM101: "));
    // Both lines carry the same code, so they must differ in the object they name; otherwise the
    // two nodes would collapse into one distinct warning.
    EXPECT_NE(log[1], log[2]);
    EXPECT_EQ(messages.entries()[1].severity, Severity::Warning);
    EXPECT_EQ(tab, BottomTab::Results);
    EXPECT_EQ(slot.done()->revision, model.revision());
}

// Follows one slot through its states. Finished results go from Current to Stale after an edit,
// while a failure goes from Failed back to None, since it leaves no results that could be shown as
// old.
TEST_F(Solve, StatusFollowsTheLiveRevision) {
    Model model = cantilever();
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::None);
    run_analysis(model, slot, messages, tab);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Current);
    add_node(model, 5.0, 5.0);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Stale);

    Model broken = cantilever();
    // The double dereference copies the member out of the lookup, so the change takes effect only
    // once replace_member puts the copy back. That call accepts the unknown material id; it is the
    // run that rejects it.
    Member m = **broken.member_by_id(MemberId{1});
    m.material_id = MaterialId{9};
    ASSERT_TRUE(broken.replace_member(m));
    // The slot still holds the outcome of the first model here, and the failed run replaces it.
    run_analysis(broken, slot, messages, tab);
    EXPECT_EQ(slot.status(broken.revision()), AnalysisStatus::Failed);
    add_node(broken, 5.0, 5.0);
    EXPECT_EQ(slot.status(broken.revision()), AnalysisStatus::None);
}

// The stop line counts errors only, so it says 1 although a warning is found as well. The warning
// is still logged after it, with its own severity.
TEST_F(Solve, AValidationFailureLogsOneStopThenEveryDiagnostic) {
    Model model = cantilever();
    add_node(model, 10.0, 0.0);  // a warning beside the error
    Member m = **model.member_by_id(MemberId{1});
    m.material_id = MaterialId{9};
    ASSERT_TRUE(model.replace_member(m));
    run_analysis(model, slot, messages, tab);
    const auto log = texts(messages);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Analysis failed: model validation failed with 1 error(s).");
    EXPECT_EQ(messages.entries()[0].severity, Severity::Error);
    bool error_line = false;
    bool warning_line = false;
    // Starts at 1 to skip the stop line. The loop searches by code, so the test does not depend on
    // the order in which the diagnostics follow.
    for (std::size_t i = 1; i < log.size(); ++i) {
        if (log[i].starts_with("FEM003: ")) error_line = messages.entries()[i].severity == Severity::Error;
        if (log[i].starts_with("FEM101: "))
            warning_line = messages.entries()[i].severity == Severity::Warning;
    }
    EXPECT_TRUE(error_line);
    EXPECT_TRUE(warning_line);
    // A failed static run opens Diagnostics, whereas a run with nothing to solve opens Messages
    // and a successful one opens Results.
    EXPECT_EQ(tab, BottomTab::Diagnostics);
    ASSERT_NE(slot.failed(), nullptr);
    EXPECT_EQ(slot.failed()->revision, model.revision());
}

// Only the run of stops at the very end is removed: \"a.b.\" keeps its inner stop and becomes
// \"a.b\", while \"...\" is all trailing stops and becomes empty.
TEST(TrailingStops, AreAllRemoved) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"broken...", "broken"}, {"broken.", "broken"},
                 {"broken", "broken"},    {"...", ""},
                 {"a.b.", "a.b"},         {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(without_trailing_stops(c.in), c.out) << c.in;
}

// Adds the state a buckling run writes to. Its outcome goes into a variable of its own, so the
// inherited static slot stays untouched by these tests.
class Buckling : public Solve {
protected:
    ResultsViewSettings view;
    BucklingState buckling;
};

// A default model has neither cases nor combinations, so no source can be picked and the run ends
// with one warning before any outcome is stored.
TEST_F(Buckling, NoSourceWarnsAndKeepsTheSlot) {
    Model model;
    run_buckling(model, std::nullopt, view, buckling, messages, tab);
    EXPECT_THAT(texts(messages),
                ElementsAre("There is no load case or combination to analyse for buckling."));
    EXPECT_EQ(tab, BottomTab::Messages);
    EXPECT_TRUE(std::holds_alternative<BucklingEmpty>(buckling));
}

TEST_F(Buckling, ACompressedColumnGivesAtMostFourModesAndShowsTheFirst) {
    // The sign of the load decides the test: a negative value compresses the column and gives
    // modes, while the positive one in the tension test gives none.
    Model model = cantilever(-1.0e5);
    model.set_analysis([] {
        AnalysisSettings s;
        s.member_subdivisions = 8;
        return s;
    }());
    tab = BottomTab::Messages;
    run_buckling(model, std::nullopt, view, buckling, messages, tab);
    ASSERT_NE(buckling.done(), nullptr);
    const auto& modes = buckling.done()->results.modes;
    ASSERT_FALSE(modes.empty());
    EXPECT_LE(modes.size(), kBucklingModes);
    EXPECT_EQ(view.buckling_mode, 0u);
    EXPECT_EQ(tab, BottomTab::Results);
    EXPECT_THAT(texts(messages).back(), StartsWith("Elastic buckling finished: "));
    // The expected number is formatted from the computed factor of the first mode to four
    // significant digits, so the test ties the log to the result without fixing a value.
    EXPECT_NE(texts(messages).back().find(units::format_significant(modes.front().alpha_cr, 4)),
              std::string::npos);
}

TEST_F(Buckling, TensionOnlyHasNoModesAndClearsTheShownMode) {
    Model model = cantilever(+1.0e5);
    // A mode left over from an earlier run; it has to be gone afterwards because the new outcome
    // has no modes to point at.
    view.buckling_mode = 2;
    run_buckling(model, std::nullopt, view, buckling, messages, tab);
    EXPECT_THAT(texts(messages), ElementsAre("No critical load factor: no member is in compression."));
    EXPECT_FALSE(view.buckling_mode);
    // No compression is a completed run with an empty answer, not a failure, so the outcome is
    // stored as done.
    ASSERT_NE(buckling.done(), nullptr);
}

TEST_F(Buckling, AFailureLogsEveryDiagnosticAsAnError) {
    Model model = cantilever(-1.0e5);
    // An orphan node gives only a warning in a static run. Here it sits beside the unknown section
    // id to show that a buckling failure logs its diagnostics as errors without exception.
    add_node(model, 10.0, 0.0);
    Member m = **model.member_by_id(MemberId{1});
    m.section_id = SectionId{7};
    ASSERT_TRUE(model.replace_member(m));
    tab = BottomTab::Results;
    run_buckling(model, std::nullopt, view, buckling, messages, tab);
    ASSERT_GE(messages.size(), 3u);
    EXPECT_THAT(messages.entries()[0].text, StartsWith("Elastic buckling failed: "));
    for (const Message& m : messages.entries()) EXPECT_EQ(m.severity, Severity::Error) << m.text;
    // Unlike a failed static run, which opens Diagnostics, a failed buckling run opens Messages,
    // where its diagnostics were logged.
    EXPECT_EQ(tab, BottomTab::Messages);
    EXPECT_TRUE(std::holds_alternative<BucklingFailed>(buckling));
}

TEST(ResultSource, PrecedenceOfCombinationCurrentCaseAndFirstCase) {
    Model model = cantilever(-1000.0, 3);
    // Case 1 is inactive but is still the expected fallback below, since activity decides what is
    // run and not what may be picked.
    set_active(model, LoadCaseId{1}, false);
    add_combination(model, LoadCaseId{2}, 1.0);
    using results::SourceCombination;
    using results::SourceLoadCase;
    const struct {
        std::optional<std::uint64_t> combination;
        std::optional<std::uint64_t> current;
        results::ResultSource want;
    } cases[] = {
        {1, 3, SourceCombination{LoadCombinationId{1}}},
        {9, 3, SourceLoadCase{LoadCaseId{3}}},  // deleted combination: the current case
        {9, 8, SourceLoadCase{LoadCaseId{1}}},  // then the lowest-id case, inactive or not
        {std::nullopt, std::nullopt, SourceLoadCase{LoadCaseId{1}}},
    };
    for (const auto& c : cases) {
        ResultsViewSettings view;
        if (c.combination) view.combination = LoadCombinationId{*c.combination};
        std::optional<LoadCaseId> current;
        if (c.current) current = LoadCaseId{*c.current};
        EXPECT_EQ(results::pick_result_source(model, current, view), c.want);
    }
    // With no cases and no combinations, every step of the fallback runs out and the answer is an
    // explicit \"none\".
    EXPECT_EQ(results::pick_result_source(Model{}, std::nullopt, ResultsViewSettings{}),
              results::ResultSource{results::SourceNone{}});
}

// Holds everything the display choice depends on. The tests change one of these members at a time
// and ask again through shown(), which computes the answer afresh on each call.
class Displayed : public Solve {
protected:
    void SetUp() override {
        // Overriding SetUp hides the base version, so it is called by hand; without it the
        // language would not be reset.
        Solve::SetUp();
        Model model = cantilever(-1.0e5, 2);
        add_combination(model, LoadCaseId{1}, 1.0);
        document.project.model = model;
    }
    Model& model() { return document.project.model; }
    results::DisplayedResult shown(bool allow_stale = false) {
        return results::displayed_result(slot, buckling, document, current, view, allow_stale);
    }
    Document document{Project("P")};
    BucklingState buckling;
    ResultsViewSettings view;
    std::optional<LoadCaseId> current;
};

TEST_F(Displayed, StaticSlotStates) {
    EXPECT_TRUE(std::holds_alternative<results::NoResults>(shown()));
    run_analysis(model(), slot, messages, tab);
    auto show = shown();
    ASSERT_TRUE(std::holds_alternative<results::ShowResult>(show));
    // With no combination and no current case selected, the first case is picked. Comparing
    // addresses shows that the answer points into the slot's record and is not a copy.
    EXPECT_EQ(std::get<results::ShowResult>(show).results,
              &slot.done()->results.load_cases.at(LoadCaseId{1}));
    // The units are pointed to inside the document, so the document has to outlive the displayed
    // result.
    EXPECT_EQ(std::get<results::ShowResult>(show).units, &document.project.display_units);

    view.combination = LoadCombinationId{1};
    EXPECT_EQ(std::get<results::ShowResult>(shown()).results,
              &slot.done()->results.combinations.at(LoadCombinationId{1}));
    // Despite its name, this lookup follows the selected combination too, and so agrees with the
    // displayed result.
    EXPECT_EQ(results::current_case_results(slot, model(), current, view, false),
              &slot.done()->results.combinations.at(LoadCombinationId{1}));

    // The edit moves the revision past the one that was solved. The same results are then reported
    // as stale, or shown anyway when the caller allows it.
    add_node(model(), 9.0, 9.0);
    EXPECT_TRUE(std::holds_alternative<results::StaleResult>(shown()));
    EXPECT_TRUE(std::holds_alternative<results::ShowResult>(shown(true)));
    EXPECT_EQ(results::current_case_results(slot, model(), current, view, false), nullptr);
    EXPECT_NE(results::current_case_results(slot, model(), current, view, true), nullptr);
}

// The source is chosen from the model and then looked up in the results. Case 2 exists but was
// inactive during the run, so the answer is \"missing, id 2\" and not the results of case 1 under
// the wrong heading.
TEST_F(Displayed, MissingEntriesNeverFallBack) {
    set_active(model(), LoadCaseId{2}, false);
    run_analysis(model(), slot, messages, tab);
    current = LoadCaseId{2};
    auto missing = shown();
    ASSERT_TRUE(std::holds_alternative<results::MissingResult>(missing));
    EXPECT_FALSE(std::get<results::MissingResult>(missing).is_combination);
    EXPECT_EQ(std::get<results::MissingResult>(missing).id, 2u);
    EXPECT_EQ(results::current_case_results(slot, model(), current, view, false), nullptr);

    add_combination(model(), LoadCaseId{1}, 2.0);  // after the run: no entry
    view.combination = LoadCombinationId{2};
    // The model has changed since the run, so stale results are allowed here; the lookup then gets
    // as far as finding no entry for combination 2.
    missing = shown(true);
    ASSERT_TRUE(std::holds_alternative<results::MissingResult>(missing));
    EXPECT_TRUE(std::get<results::MissingResult>(missing).is_combination);
    EXPECT_EQ(results::current_case_results(slot, model(), current, view, true), nullptr);
}

TEST_F(Displayed, AFailureShowsOnlyForItsRevision) {
    Member m = **model().member_by_id(MemberId{1});
    m.material_id = MaterialId{9};
    ASSERT_TRUE(model().replace_member(m));
    run_analysis(model(), slot, messages, tab);
    EXPECT_TRUE(std::holds_alternative<results::FailedResult>(shown()));
    // Any edit may have cured the failure, so it is no longer reported. Allowing stale results
    // changes nothing, as a failed run left none.
    add_node(model(), 9.0, 9.0);
    EXPECT_TRUE(std::holds_alternative<results::NoResults>(shown(true)));
}

// No static run has been made at first, so whenever the buckling result steps aside the static
// side answers NoResults.
TEST_F(Displayed, BucklingModesComeFirstWhileCurrent) {
    run_buckling(model(), current, view, buckling, messages, tab);
    ASSERT_NE(buckling.done(), nullptr);
    const std::size_t modes = buckling.done()->results.modes.size();
    ASSERT_GT(modes, 0u);

    view.buckling_mode = 0;
    EXPECT_TRUE(std::holds_alternative<results::BucklingModeResult>(shown()));
    // Modes count from zero, so an index equal to their number is one past the last. With 4 modes
    // the valid indices are 0 to 3 and 4 falls through.
    view.buckling_mode = static_cast<std::uint32_t>(modes);  // past the modes: the static result
    EXPECT_TRUE(std::holds_alternative<results::NoResults>(shown()));

    view.buckling_mode = 0;
    add_node(model(), 9.0, 9.0);
    EXPECT_TRUE(std::holds_alternative<results::BucklingStaleResult>(shown()));
    run_analysis(model(), slot, messages, tab);  // current static results win over stale modes
    EXPECT_TRUE(std::holds_alternative<results::ShowResult>(shown()));
}

}  // namespace analysis_state_test
}  // namespace qv::gui
