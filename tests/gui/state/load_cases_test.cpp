/*
 * Exercises the logic behind the load case list: finding the effective current case, building
 * rows, labels and choices, and adding, deleting and editing cases. The current case is an
 * optional id kept outside the model, so it can go stale when the model changes, and several tests
 * pass such an id on purpose. Functions that change the model are checked twice, by the returned
 * value or log line and by the state of the model afterwards. Expected texts are English unless a
 * test switches the language.
 */
#include "gui/state/load_cases.hpp"

#include "gui/i18n/language_guard.hpp"
#include "gui/panels/panel_fixtures.hpp"

#include <functional>
#include <limits>

namespace qv::gui::panels::load_cases {
namespace load_cases_test {

using LoadCasesTest = test::PanelTest;
using test::check;

// The ids 2, 5 and 7 leave gaps, so that tests can ask for cases that do not exist, such as 3 or
// 4. Node 1 and member 1 are there to carry the loads that tests add later. Changing an id, a flag
// or a category here breaks the expected rows and messages below.
Model cases_model() {
    Model model;
    check(model.add_node(test::node(1, 0, 0)));
    check(model.add_node(test::node(2, 5, 0)));
    check(model.add_member(test::member(1, 1, 2)));
    LoadCase dead = test::load_case(2, "Dead");
    dead.category = LoadCategory::Dead;
    dead.include_self_weight = true;
    // Only the name says wind: no category is set here, and the rows below expect a dash for it.
    LoadCase wind = test::load_case(5, "Wind");
    wind.active = false;
    LoadCase plain = test::load_case(7, "");
    plain.active = false;
    plain.include_self_weight = true;
    plain.category = LoadCategory::Custom;
    for (const LoadCase& c : {dead, wind, plain}) check(model.add_load_case(c));
    return model;
}

TEST_F(LoadCasesTest, EffectiveCurrentCase) {
    const Model model = cases_model();
    struct Case {
        std::optional<LoadCaseId> stored;
        std::optional<LoadCaseId> effective;
    };
    // A stored id is kept while its case exists, even an inactive one such as 5 or 7. An empty or
    // unknown id falls back to case 2, the lowest id.
    const Case cases[] = {
        {LoadCaseId{5}, LoadCaseId{5}}, {LoadCaseId{7}, LoadCaseId{7}},
        {std::nullopt, LoadCaseId{2}},  {LoadCaseId{3}, LoadCaseId{2}},  // stale
        {LoadCaseId{0}, LoadCaseId{2}},
    };
    for (const Case& c : cases) EXPECT_EQ(effective_current_case(model, c.stored), c.effective);
    // With no cases there is nothing to fall back to, so even a stored id gives an empty result.
    EXPECT_EQ(effective_current_case(Model{}, LoadCaseId{1}), std::nullopt);
}

TEST_F(LoadCasesTest, RowsShowTheCurrentCaseAndInactiveIds) {
    const Model model = cases_model();
    // The two flags are current and inactive, in that order. The last text joins category,
    // "inactive" and "self-weight" with middle dots and leaves out what does not apply, except
    // that a missing category still shows as a dash.
    const std::vector<LoadCaseRow> want = {
        {LoadCaseId{2}, "2", true, false, "Dead \u00b7 self-weight"},
        {LoadCaseId{5}, "5", false, true, "\u2014 \u00b7 inactive"},
        {LoadCaseId{7}, "7", false, true, "Custom \u00b7 inactive \u00b7 self-weight"},
    };
    // A stale current case never leaves the list without a selected radio button.
    EXPECT_EQ(load_case_rows(model, LoadCaseId{99}), want);
    const auto rows = load_case_rows(model, LoadCaseId{7});
    EXPECT_FALSE(rows[0].current);
    EXPECT_TRUE(rows[2].current);
}

TEST_F(LoadCasesTest, CategoryLabels) {
    EXPECT_EQ(category_label(std::nullopt), "\u2014");
    std::vector<std::string> labels;
    // The order matters as well as the words: the empty choice comes first, then the named
    // categories.
    for (auto c : kCategoryChoices) labels.push_back(category_label(c));
    EXPECT_EQ(labels, (std::vector<std::string>{"\u2014", "Dead", "Live", "Snow", "Wind", "Custom"}));
    // From here on labels are looked up in German: the dash must stay as it is, while a real
    // category must change.
    const qv::test::LanguageGuard language(i18n::Language::De);
    EXPECT_EQ(category_label(std::nullopt), "\u2014");
    EXPECT_NE(category_label(LoadCategory::Live), "Live");
}

TEST_F(LoadCasesTest, ChoicesAndComboText) {
    const Model model = cases_model();
    // The text is the id, two spaces and the name. An empty name leaves the spaces at the end, as
    // in "7  ".
    const std::vector<CaseChoice> want = {
        {LoadCaseId{2}, "2  Dead", false}, {LoadCaseId{5}, "5  Wind", true}, {LoadCaseId{7}, "7  ", false}};
    EXPECT_EQ(case_choices(model, LoadCaseId{5}), want);
    EXPECT_EQ(case_choices(model, std::nullopt)[1].selected, false);
    EXPECT_EQ(case_combo_text(model, LoadCaseId{5}), "5  Wind");
    // Case 4 does not exist, so the combo names the fallback case 2 instead of showing a blank.
    EXPECT_EQ(case_combo_text(model, LoadCaseId{4}), "2  Dead");
    EXPECT_EQ(case_combo_text(Model{}, std::nullopt), "none");
}

// The current id is passed by reference and overwritten on success, whether it was empty or
// already named a case.
TEST_F(LoadCasesTest, AddMakesTheNewCaseCurrent) {
    Model model;
    std::optional<LoadCaseId> current;
    const LogLine first = add_load_case(model, current);
    EXPECT_EQ(first.severity, Severity::Info);
    EXPECT_EQ(first.text(), "Added load case 1.");
    EXPECT_EQ(current, LoadCaseId{1});
    const LoadCase& created = model.load_cases().at(LoadCaseId{1});
    LoadCase want = test::load_case(1, "Load case 1");
    // The expected case must carry no description, whatever the fixture fills in.
    want.description = std::nullopt;
    EXPECT_EQ(created, want);
    EXPECT_TRUE(created.active);
    EXPECT_FALSE(created.include_self_weight);
    // Standard gravity in m/s², pointing down along negative y.
    EXPECT_EQ(created.gravity, (qv::Vec2{0.0, -9.80665}));

    current = LoadCaseId{1};
    // The new id is one above the highest in use: with cases 1 and 9 it is 10, and the gap from 2
    // to 8 is not filled.
    check(model.add_load_case(test::load_case(9)));
    EXPECT_EQ(add_load_case(model, current).text(), "Added load case 10.");
    EXPECT_EQ(current, LoadCaseId{10});
    EXPECT_EQ(model.load_cases().at(LoadCaseId{10}).name, "Load case 10");

    // The default name is translated too, and it is stored in the model at creation. The id goes
    // on counting as before, to 11.
    const qv::test::LanguageGuard language(i18n::Language::Pl);
    EXPECT_NE(add_load_case(model, current).text(), "Added load case 11.");
    EXPECT_NE(model.load_cases().at(LoadCaseId{11}).name, "Load case 11");
}

TEST_F(LoadCasesTest, AddFailsWhenNoIdIsLeft) {
    Model model;
    // The highest 64-bit id is taken, so highest plus one does not exist. The add must not wrap
    // round to 0; it reports the highest id as a duplicate and leaves both the model and the
    // current case alone.
    check(model.add_load_case(test::load_case(std::numeric_limits<std::uint64_t>::max())));
    std::optional<LoadCaseId> current = LoadCaseId{std::numeric_limits<std::uint64_t>::max()};
    const Model before = model;
    const LogLine line = add_load_case(model, current);
    EXPECT_EQ(line.severity, Severity::Warning);
    EXPECT_EQ(line.id, "model-err-duplicate");
    EXPECT_EQ(line.text(), "load case 18446744073709551615 already exists.");
    EXPECT_EQ(model, before);
    EXPECT_EQ(current, LoadCaseId{std::numeric_limits<std::uint64_t>::max()});
}

TEST_F(LoadCasesTest, DeleteCascadesOverTheCaseLoads) {
    Model model = cases_model();
    // The fixture arguments begin with the load id, then the case, then the node or member. Case 2
    // thus owns nodal load 4 and member loads 3, 6 and 8, while nodal load 5 and member load 9
    // belong to cases 5 and 7 and must survive.
    check(model.add_nodal_load(test::nodal_load(4, 2, 1, 1.0)));
    check(model.add_nodal_load(test::nodal_load(5, 5, 1, 1.0)));  // another case
    for (std::uint64_t id : {3, 6, 8}) check(model.add_member_load(test::member_load(id, 2, 1)));
    check(model.add_member_load(test::member_load(9, 7, 1)));

    const LogLine line = delete_load_case(model, LoadCaseId{2});
    EXPECT_EQ(line.severity, Severity::Info);
    EXPECT_EQ(line.text(), "Deleted load case 2 with 1 nodal load and 3 member loads.");
    EXPECT_FALSE(model.load_cases().contains(LoadCaseId{2}));
    EXPECT_EQ(model.nodal_loads().size(), 1u);
    EXPECT_EQ(model.member_loads().size(), 1u);
    EXPECT_TRUE(model.nodal_loads().contains(NodalLoadId{5}));
    EXPECT_TRUE(model.member_loads().contains(MemberLoadId{9}));

    // Nodal load 5 outlived the first delete and is counted here. The zero count of member loads
    // is still written out, in the plural.
    const LogLine none = delete_load_case(model, LoadCaseId{5 + 0});
    EXPECT_EQ(none.severity, Severity::Info);
    EXPECT_EQ(none.text(), "Deleted load case 5 with 1 nodal load and 0 member loads.");
}

// Only a fragment of each text is compared, so the rest of the translated sentence may change
// freely.
TEST_F(LoadCasesTest, DeleteCountsFollowEachLanguage) {
    struct Case {
        i18n::Language language;
        std::size_t nodal;
        const char* expect_fragment;
    };
    // French counts 0 as singular, English as plural.
    const Case cases[] = {{i18n::Language::En, 0, "0 nodal loads"},
                          {i18n::Language::Fr, 0, "0 charge nodale"},
                          {i18n::Language::Fr, 1, "1 charge nodale"},
                          {i18n::Language::Fr, 2, "2 charges nodales"}};
    for (const Case& c : cases) {
        Model model = cases_model();
        // Load ids start at 1 because 0 is not a valid id.
        for (std::size_t k = 0; k < c.nodal; ++k) check(model.add_nodal_load(test::nodal_load(k + 1, 5, 1)));
        i18n::set_language(c.language);
        const std::string text = delete_load_case(model, LoadCaseId{5}).text();
        EXPECT_NE(text.find(c.expect_fragment), std::string::npos) << text;
    }
}

TEST_F(LoadCasesTest, DeleteRefusedWhileACombinationUsesTheCase) {
    Model model = cases_model();
    check(model.add_nodal_load(test::nodal_load(1, 5, 1)));
    // Combination 8 is added before 3, yet the refusal names 3: the lowest id is reported, not the
    // first one added.
    check(model.add_load_combination(test::combination(8, "B", {{LoadCaseId{5}, 0.0}})));
    check(
        model.add_load_combination(test::combination(3, "A", {{LoadCaseId{2}, 1.0}, {LoadCaseId{5}, -1.0}})));
    // The copy also holds nodal load 1 of case 5, so the comparison shows that a refusal does not
    // leave the case's loads half deleted.
    const Model before = model;
    const LogLine refused = delete_load_case(model, LoadCaseId{5});
    EXPECT_EQ(refused.severity, Severity::Warning);
    EXPECT_EQ(refused.text(), "load case 5 cannot be removed: it is used by load combination 3.");
    EXPECT_EQ(model, before);

    const LogLine missing = delete_load_case(model, LoadCaseId{4});
    EXPECT_EQ(missing.severity, Severity::Warning);
    EXPECT_EQ(missing.text(), "load case 4 does not exist.");
    EXPECT_EQ(model, before);
}

// Deleting gets only the model and the id, so the caller's current id goes stale. Reading it
// through effective_current_case then moves on to case 5, although that case is inactive.
TEST_F(LoadCasesTest, DeleteLeavesTheCurrentCaseToThePruning) {
    Model model = cases_model();
    std::optional<LoadCaseId> current = LoadCaseId{2};
    (void)delete_load_case(model, *current);
    EXPECT_EQ(current, LoadCaseId{2});
    EXPECT_EQ(effective_current_case(model, current), LoadCaseId{5});
}

// The commit compares the case as it was with the edited copy and returns whether it wrote to the
// model. An unchanged copy must not raise the revision, and one edit raises it by exactly one.
TEST_F(LoadCasesTest, EditsCommitOnlyWhenSomethingChanged) {
    Model model = cases_model();
    const LoadCase original = model.load_cases().at(LoadCaseId{5});
    const std::uint64_t revision = model.revision();
    EXPECT_FALSE(commit_case_edit(model, original, original));
    EXPECT_EQ(model.revision(), revision);

    LoadCase renamed = original;
    renamed.name = "";  // an empty name is accepted
    EXPECT_TRUE(commit_case_edit(model, original, renamed));
    EXPECT_EQ(model.load_cases().at(LoadCaseId{5}).name, "");
    EXPECT_EQ(model.revision(), revision + 1);

    struct Edit {
        std::function<void(LoadCase&)> apply;
    };
    // Each edit touches one field alone, so a field left out of the comparison would make its own
    // edit fail.
    const Edit edits[] = {{[](LoadCase& c) { c.category = LoadCategory::Snow; }},
                          {[](LoadCase& c) { c.active = !c.active; }},
                          {[](LoadCase& c) { c.include_self_weight = !c.include_self_weight; }},
                          {[](LoadCase& c) { c.sway_imperfection = 0.005; }},
                          {[](LoadCase& c) { c.support_displacements[NodeId{1}].uy = -0.01; }}};
    for (const Edit& e : edits) {
        // Read again on each pass, because the previous edit has already changed the stored case.
        const LoadCase before = model.load_cases().at(LoadCaseId{5});
        LoadCase edited = before;
        e.apply(edited);
        EXPECT_TRUE(commit_case_edit(model, before, edited));
        EXPECT_EQ(model.load_cases().at(LoadCaseId{5}), edited);
    }
}

// NaN never equals itself, so a plain comparison would see a change on every call and raise the
// revision each frame.
TEST_F(LoadCasesTest, AnUntouchedNaNIsNoEdit) {
    Model model = cases_model();
    LoadCase odd = model.load_cases().at(LoadCaseId{2});
    odd.sway_imperfection = std::numeric_limits<double>::quiet_NaN();
    odd.support_displacements[NodeId{1}].rz = std::numeric_limits<double>::quiet_NaN();
    // Stores the NaN values directly, without going through commit_case_edit.
    ASSERT_TRUE(model.replace_load_case(odd).has_value());
    const std::uint64_t revision = model.revision();
    const LoadCase copy = model.load_cases().at(LoadCaseId{2});
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(commit_case_edit(model, copy, copy));
    EXPECT_EQ(model.revision(), revision);
    // Only the sway value is mended; the NaN in the support displacement stays, and the real
    // change must still be noticed beside it.
    LoadCase fixed = copy;
    fixed.sway_imperfection = 0.0;
    EXPECT_TRUE(commit_case_edit(model, copy, fixed));
}

// Unlike add_load_case, this returns the id itself, or an error, and takes no current case. The
// numbering is the same: 3 is taken, so 4 follows.
TEST_F(LoadCasesTest, CreateLoadCaseGivesTheId) {
    Model model;
    check(model.add_load_case(test::load_case(3)));
    const auto created = create_load_case(model);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(*created, LoadCaseId{4});
    EXPECT_EQ(model.load_cases().at(LoadCaseId{4}).name, "Load case 4");
}

}  // namespace load_cases_test
}  // namespace qv::gui::panels::load_cases
