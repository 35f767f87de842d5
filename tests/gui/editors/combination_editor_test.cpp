// The load combination editor: its default name, Add case, the checks, the fields' texts and OK.

#include "gui/editors/combination_editor.hpp"

#include "core/numbers.hpp"
#include "editor_fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace qv::gui::editors {
namespace combination_editor_test {

using test::check;
using test::last;
using CombinationEditorTest = test::EditorTest;

// Sets the id and name alone; the other members keep the defaults of LoadCase.
LoadCase load_case(std::uint64_t id, std::string name) {
    LoadCase c;
    c.id = LoadCaseId{id};
    c.name = std::move(name);
    return c;
}

// Leaves description and sway at their defaults. Without factors the combination has no terms: the
// model stores such a one, although the editor's own checks demand at least one load case.
LoadCombination combination(std::uint64_t id, std::string name, std::vector<CombinationFactor> factors = {}) {
    LoadCombination c;
    c.id = LoadCombinationId{id};
    c.name = std::move(name);
    c.factors = std::move(factors);
    return c;
}

// EXPECT_TRUE rather than ASSERT_TRUE, because ASSERT macros return without a value and so do not
// compile in a function that returns a Model. The cases are named after their ids, for example
// "Case 2".
Model with_cases(std::initializer_list<std::uint64_t> ids) {
    Model model;
    for (const std::uint64_t id : ids) {
        EXPECT_TRUE(model.add_load_case(load_case(id, "Case " + std::to_string(id))));
    }
    return model;
}

CombinationFactor term(std::uint64_t id, double factor) { return {LoadCaseId{id}, factor}; }

TEST_F(CombinationEditorTest, ANewEditorIsNamedAfterTheNextId) {
    Model model;
    // In a model without combinations the next id is 1.
    CombinationEditor editor = default_combination_name(model);
    EXPECT_EQ(editor.name, "Combination 1");
    // Ids 1 to 3 stay free, yet the name below becomes "Combination 5": the next id follows the
    // largest one in use and does not fill gaps.
    check(model.add_load_combination(combination(4, "ULS")));
    editor = default_combination_name(model);
    EXPECT_TRUE(editor.mode.is_new());
    EXPECT_EQ(editor.name, "Combination 5");
    EXPECT_TRUE(editor.description.empty());
    EXPECT_TRUE(editor.factors.empty());
    EXPECT_EQ(editor.sway_imperfection, 0.0);
    // The missing terms are the sole problem, so the generated name and a sway of 0 pass the
    // checks as they stand.
    EXPECT_EQ(editor.validate(model), std::vector<std::string>{"add at least one load case"});
    // No load case to add.
    EXPECT_EQ(editor.next_unused_case(model), std::nullopt);
    // With no case to offer, add_case leaves the table as it is instead of adding an empty row.
    editor.add_case(model);
    EXPECT_TRUE(editor.factors.empty());
}

TEST_F(CombinationEditorTest, AddCaseTakesTheLowestCaseNotInTheTable) {
    const Model model = with_cases({1, 2, 3});
    CombinationEditor editor = default_combination_name(model);
    for (int i = 0; i < 4; ++i) editor.add_case(model);  // the fourth finds nothing left
    // A new row starts with factor 1.0. Rows 1, 2 and 3 come from the first three calls.
    EXPECT_EQ(editor.factors, (std::vector{term(1, 1.0), term(2, 1.0), term(3, 1.0)}));
    EXPECT_EQ(editor.next_unused_case(model), std::nullopt);
    // The argument is a row index counted from 0, not a case id: index 1 is the row of case 2.
    editor.remove_term(1);
    EXPECT_EQ(editor.factors, (std::vector{term(1, 1.0), term(3, 1.0)}));
    // Case 2 is free again and is the lowest free one. Its row goes to the end, so the table keeps
    // the order of adding and is not sorted by id.
    editor.add_case(model);
    EXPECT_EQ(editor.factors, (std::vector{term(1, 1.0), term(3, 1.0), term(2, 1.0)}));
    // An index past the end is ignored; the three rows stay.
    editor.remove_term(7);  // no such row
    EXPECT_EQ(editor.factors.size(), 3u);

    // A term on a missing case does not count as using a case of the model.
    const Model sparse = with_cases({2, 5});
    CombinationEditor gaps = default_combination_name(sparse);
    // Case 5 is used and case 9 is not in the model, which leaves 2 as the lowest free case.
    // Counting rows against the number of cases would wrongly find none left, as there are two of
    // both.
    gaps.factors = {term(9, 1.0), term(5, 2.0)};
    EXPECT_EQ(gaps.next_unused_case(sparse), LoadCaseId{2});
}

TEST_F(CombinationEditorTest, Problems) {
    const Model model = with_cases({1, 2, 3});
    // The limit is strict on both sides: 0.5 and -0.5 are refused, 0.4999 passes. 30 degrees is
    // about 0.5236 rad and so too large. NaN and the infinities get this same message, not one of
    // their own.
    const std::string sway = "The sway imperfection must be smaller than 0.5 rad in magnitude.";
    using V = std::vector<std::string>;
    // Each row edits an editor that is valid beforehand, with case 1 at factor 1.0, and lists the
    // expected problems in the order validate reports them. The lambdas capture nothing, which
    // lets them convert to the plain function pointer.
    const struct {
        const char* what;
        void (*edit)(CombinationEditor&);
        V problems;
    } cases[] = {
        {"one term", [](CombinationEditor&) {}, V{}},
        {"blank name and no terms",
         [](CombinationEditor& e) {
             // A space, a no-break space and a tab: the no-break space counts as blank too, so
             // nothing is left of the name.
             e.name = " \u00a0\t";
             e.factors.clear();
         },
         V{"a name is required", "add at least one load case"}},
        {"sway 0.5 rad", [](CombinationEditor& e) { e.sway_imperfection = 0.5; }, V{sway}},
        {"sway -0.5 rad", [](CombinationEditor& e) { e.sway_imperfection = -0.5; }, V{sway}},
        {"sway 30 degrees", [](CombinationEditor& e) { e.sway_imperfection = std::numbers::pi / 6.0; },
         V{sway}},
        {"sway NaN", [](CombinationEditor& e) { e.sway_imperfection = kNaN; }, V{sway}},
        {"sway -infinity", [](CombinationEditor& e) { e.sway_imperfection = -kInf; }, V{sway}},
        {"sway 0.4999 rad", [](CombinationEditor& e) { e.sway_imperfection = 0.4999; }, V{}},
        {"sway 1/200", [](CombinationEditor& e) { e.sway_imperfection = 1.0 / 200.0; }, V{}},
        {"factors 0 and negative",
         [](CombinationEditor& e) {
             // A factor has to be finite, nothing more; zero and negative values are valid.
             e.factors = {term(1, 0.0), term(2, -1.5)};
         },
         V{}},
        {"case twice",
         [](CombinationEditor& e) {
             e.factors = {term(1, 1.0), term(1, 2.0)};
         },
         V{"load case 1 is listed more than once"}},
        {"case three times",
         [](CombinationEditor& e) {
             // Three rows of case 1 give one message, not two, and the row of case 2 between them
             // shows that repeats are found when they are not neighbours.
             e.factors = {term(1, 1.0), term(2, 1.0), term(1, 2.0), term(1, 3.0)};
         },
         V{"load case 1 is listed more than once"}},
        {"missing case",
         [](CombinationEditor& e) {
             e.factors = {term(1, 1.0), term(7, 1.0)};
         },
         V{"load case 7 does not exist"}},
        {"infinite factor of case 3",
         [](CombinationEditor& e) {
             // The message names the case id, 3, and not the row, which is the second.
             e.factors = {term(1, 1.35), term(3, kInf)};
         },
         V{"the factor of load case 3 is not a finite number"}},
        {"everything at once, in order",
         [](CombinationEditor& e) {
             e.name = "";
             e.sway_imperfection = 1.0;
             // After name and sway the rows are checked in table order, and within a row the order
             // is missing case, factor, repeat. Row 1 gives missing and not finite, row 2 missing
             // and repeated, row 3 not finite. A missing case is thus reported for both of its
             // rows, a repeated one once.
             e.factors = {term(8, kNaN), term(8, 1.0), term(2, -kInf)};
         },
         V{"a name is required", sway, "load case 8 does not exist",
           "the factor of load case 8 is not a finite number", "load case 8 does not exist",
           "load case 8 is listed more than once", "the factor of load case 2 is not a finite number"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh editor per row keeps one edit from leaking into the next.
        CombinationEditor editor = default_combination_name(model);
        // Takes case 1 with factor 1.0, which makes the untouched editor valid.
        editor.add_case(model);
        c.edit(editor);
        EXPECT_EQ(editor.validate(model), c.problems);
        // OK stores only without problems.
        Model target = model;
        Messages messages;
        // apply runs the checks itself, so a caller that skips validate still cannot store a
        // combination with problems.
        EXPECT_EQ(editor.apply(target, messages), c.problems.empty());
        EXPECT_EQ(target.load_combinations().size(), c.problems.empty() ? 1u : 0u);
        // A combination stopped by the checks logs nothing. That differs from a refusal by the
        // model, which logs an error.
        EXPECT_EQ(messages.size(), c.problems.empty() ? 1u : 0u);
    }
}

TEST_F(CombinationEditorTest, OkAddsANewCombinationTrimmed) {
    Model model = with_cases({1, 2});
    check(model.add_load_combination(combination(3, "SLS")));
    // At this point the next id is 4, and the editor's default name is built from it.
    CombinationEditor editor = default_combination_name(model);
    editor.name = "  ULS 1 ";
    editor.description = " \t ";
    editor.factors = {term(1, 1.35), term(2, 1.5)};
    editor.sway_imperfection = 1.0 / 200.0;
    // The id is taken at OK: another combination stored meanwhile moves it on.
    check(model.add_load_combination(combination(4, "Other")));
    Messages messages;
    // Id 4 is taken by now, so the combination is stored as 5. An id fixed when the editor opened
    // would collide here.
    ASSERT_TRUE(editor.apply(model, messages));
    // The description of expected stays unset, so the comparison also proves that a description of
    // blanks is stored as none and not as an empty text.
    LoadCombination expected = combination(5, "ULS 1", {term(1, 1.35), term(2, 1.5)});
    expected.sway_imperfection = 1.0 / 200.0;
    EXPECT_EQ(model.load_combinations().at(LoadCombinationId{5}), expected);
    EXPECT_EQ(last(messages), (Message{"Load combination 5 \"ULS 1\" saved.", Severity::Info}));

    // to_combination builds the value without touching the model, so the trimming can be checked
    // without another save.
    editor.description = "  wind leading ";
    EXPECT_EQ(editor.to_combination(LoadCombinationId{5}).description, "wind leading");
}

TEST_F(CombinationEditorTest, OkOnAnOpenedCombination) {
    Model model = with_cases({1, 2});
    // The terms are out of id order, so sorting them on opening or saving would fail the
    // comparisons below.
    LoadCombination stored = combination(2, "ULS", {term(2, 1.5), term(1, 1.35)});
    stored.description = "main";
    stored.sway_imperfection = 0.004;
    check(model.add_load_combination(stored));
    Messages messages;

    // Unchanged: saved, no revision.
    const CombinationEditor unchanged = CombinationEditor::from_combination(stored);
    EXPECT_EQ(unchanged.mode, EditorMode<LoadCombinationId>::edit(LoadCombinationId{2}));
    EXPECT_EQ(unchanged.factors, stored.factors);  // same order
    // Read after the setup has written to the model, so that a difference can come from apply
    // alone.
    std::uint64_t revision = model.revision();
    // True although nothing is written: to the user an unchanged save is still a success, and it
    // is logged as one.
    ASSERT_TRUE(unchanged.apply(model, messages));
    EXPECT_EQ(model.revision(), revision);
    EXPECT_EQ(last(messages), (Message{"Load combination 2 \"ULS\" saved.", Severity::Info}));

    // A file may hold an empty description: unchanged as well.
    LoadCombination empty_description = stored;
    empty_description.id = LoadCombinationId{3};
    empty_description.description = "";
    check(model.add_load_combination(empty_description));
    revision = model.revision();
    // A blank description is otherwise stored as none, so comparing that with the stored empty
    // text would find a change where the user made none.
    ASSERT_TRUE(CombinationEditor::from_combination(empty_description).apply(model, messages));
    EXPECT_EQ(model.revision(), revision);

    // Only the description changed: one replacement.
    CombinationEditor edited = CombinationEditor::from_combination(stored);
    edited.description = "changed";
    ASSERT_TRUE(edited.apply(model, messages));
    // revision still holds the value read before the previous apply, which added nothing; one more
    // therefore means exactly one write.
    EXPECT_EQ(model.revision(), revision + 1);
    EXPECT_EQ(model.load_combinations().at(LoadCombinationId{2}).description, "changed");
    EXPECT_EQ(model.load_combinations().at(LoadCombinationId{2}).factors, stored.factors);
}

TEST_F(CombinationEditorTest, ARefusedAddOrReplaceKeepsTheWindowOpen) {
    Model model = with_cases({1});
    // Deleted while the editor was open.
    check(model.add_load_combination(combination(2, "ULS", {term(1, 1.0)})));
    // The editor outlives the stored combination, which is removed below, so it has to work on its
    // own copy of the values.
    const CombinationEditor editor =
        CombinationEditor::from_combination(model.load_combinations().at(LoadCombinationId{2}));
    EXPECT_FALSE(editor.is_orphan(model));
    ASSERT_TRUE(model.remove_load_combination(LoadCombinationId{2}));
    EXPECT_TRUE(editor.is_orphan(model));
    Messages messages;
    const std::uint64_t revision = model.revision();
    // The editor is valid and unchanged, yet apply fails: being unchanged counts as success just
    // while the combination still exists.
    EXPECT_FALSE(editor.apply(model, messages));
    EXPECT_EQ(last(messages),
              (Message{"Load combination not saved: load combination 2 does not exist.", Severity::Error}));
    EXPECT_EQ(model.revision(), revision);

    // The next id saturates at the largest id, which is taken.
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    // Adding one to this id would wrap around to 0. The next id stays at the largest value
    // instead, and the add is refused as a duplicate.
    check(model.add_load_combination(combination(kLargest, "Last", {term(1, 1.0)})));
    CombinationEditor fresh = default_combination_name(model);
    fresh.add_case(model);
    // A new editor has no stored combination behind it that could have been deleted, so it is no
    // orphan even though its save will fail.
    EXPECT_FALSE(fresh.is_orphan(model));
    EXPECT_FALSE(fresh.apply(model, messages));
    EXPECT_EQ(last(messages).severity, Severity::Error);
    EXPECT_EQ(last(messages).text, "Load combination not saved: load combination " +
                                       std::to_string(kLargest) + " already exists.");
    // "Last" is still the one combination; the refused add left no trace.
    EXPECT_EQ(model.load_combinations().size(), 1u);
}

TEST_F(CombinationEditorTest, CaseAndFieldTexts) {
    Model model = with_cases({1});
    check(model.add_load_case(load_case(2, "Live")));
    // Two spaces separate id and name; the UI tests look entries up by this exact text.
    EXPECT_EQ(case_entry_text(model, LoadCaseId{2}), "2  Live");
    EXPECT_EQ(case_entry_text(model, LoadCaseId{7}), "7 (missing)");
    EXPECT_EQ(case_list(model),
              (std::vector<CaseChoice>{{LoadCaseId{1}, "1  Case 1"}, {LoadCaseId{2}, "2  Live"}}));

    // Factors show at most four decimals without trailing zeros: 1.23456 becomes 1.2346. -0.00001
    // rounds to zero and shows as "0", without a minus sign.
    const struct {
        double factor;
        const char* text;
    } factors[] = {{1.35, "1.35"}, {1.5, "1.5"},        {0.0, "0"},
                   {-1.5, "-1.5"}, {1.23456, "1.2346"}, {-0.00001, "0"}};
    for (const auto& f : factors) EXPECT_EQ(unit_field::display_text(f.factor, factor_format()), f.text);
    EXPECT_EQ(factor_format().parse(" 1.35 "), 1.35);
    // A factor has no unit, so a typed one makes the whole text invalid instead of being dropped.
    EXPECT_EQ(factor_format().parse("1.35 kN"), std::nullopt);

    // 1/200 rad in each display unit; the field holds rad.
    const double sway = 1.0 / 200.0;
    // Two decimals in each unit: 0.005 rad rounds up to 0.01, while 0.005 · 180/π = 0.2865 gives
    // 0.29 deg.
    EXPECT_EQ(unit_field::display_text(sway, sway_format(RotationUnit::Rad)), "0.01 rad");
    EXPECT_EQ(unit_field::display_text(sway, sway_format(RotationUnit::Mrad)), "5.00 mrad");
    EXPECT_EQ(unit_field::display_text(sway, sway_format(RotationUnit::Deg)), "0.29 deg");
    // parse returns the number in the display unit, here 5. Multiplying by the unit's factor gives
    // rad, 5 · 0.001 = 0.005.
    const auto typed = sway_format(RotationUnit::Mrad).parse("5");
    ASSERT_TRUE(typed);
    EXPECT_DOUBLE_EQ(*typed * DisplayUnit::factor(RotationUnit::Mrad), sway);
}

}  // namespace combination_editor_test
}  // namespace qv::gui::editors
