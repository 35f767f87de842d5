/*
 * Covers the texts, defaults and delete actions behind the tree's lists of materials, sections,
 * member profiles and load combinations. The first tests build rows from a model and compare them
 * with exact strings, including what is shown when a referenced object is gone. The later ones run
 * deletions and check both the returned log line and the effect on the model. Most of them start
 * from list_model, whose ids have gaps so that an id cannot be mistaken for a position.
 */
#include "gui/panels/tree_lists.hpp"

#include "gui/i18n/language_guard.hpp"
#include "panel_fixtures.hpp"

#include <functional>
#include <limits>

namespace qv::gui::panels::tree {
namespace tree_lists_test {

using TreeListsTest = test::PanelTest;
using test::check;

// Numbers the load cases from 1 in the order of the factors, so {1.35, 1.5} becomes case 1 and
// case 2.
LoadCombination terms_of(std::vector<double> factors) {
    LoadCombination c = test::combination(1, "C");
    std::uint64_t k = 1;
    for (double f : factors) c.factors.push_back({LoadCaseId{k++}, f});
    return c;
}

TEST_F(TreeListsTest, CombinationTerms) {
    struct Case {
        std::vector<double> factors;
        const char* line;
    };
    // Factors are written in plain decimals without an exponent and with enough digits to read
    // back the same double, hence the long 0.30000000000000004. A leading minus is attached to the
    // first number; later on the sign becomes the operator and the magnitude follows, so -0.5 in
    // third place reads "− 0.5". The sign is U+2212, not a hyphen, and negative zero keeps it. A
    // factor of 1 is written out.
    const Case cases[] = {
        {{}, "no load cases"},
        {{1.35, 1.5, -0.5}, "1.35 × case 1 + 1.5 × case 2 \u2212 0.5 × case 3"},
        {{1.35, -1.5, 0.5}, "1.35 × case 1 \u2212 1.5 × case 2 + 0.5 × case 3"},
        {{-1.0}, "\u22121 × case 1"},
        {{1.0}, "1 × case 1"},
        {{0.1}, "0.1 × case 1"},
        {{1e-7}, "0.0000001 × case 1"},
        {{1e21}, "1000000000000000000000 × case 1"},
        {{0.0}, "0 × case 1"},
        {{-0.0}, "\u22120 × case 1"},
        {{2.0, -0.0}, "2 × case 1 \u2212 0 × case 2"},
        {{0.30000000000000004}, "0.30000000000000004 × case 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(combination_terms(terms_of(c.factors)), c.line);

    // A case may repeat and keeps its stored order.
    LoadCombination repeat =
        test::combination(4, "R", {{LoadCaseId{3}, 1.0}, {LoadCaseId{1}, 2.0}, {LoadCaseId{3}, -1.0}});
    // The two terms for case 3 would cancel if they were summed, but each keeps its own place.
    EXPECT_EQ(combination_terms(repeat), "1 × case 3 + 2 × case 1 \u2212 1 × case 3");
}

// Profile 2 uses section 2 and material 3. Material 1 and section 5 have no profile, so a test can
// let a member alone hold on to them.
Model list_model() {
    Model model;
    check(model.add_material(test::material(1, "Structural steel")));
    check(model.add_material(test::material(3, "S235")));
    check(model.add_section(test::section(2, "IPE 300")));
    check(model.add_section(test::section(5, "Rect")));
    MemberProfile beam;
    beam.id = MemberProfileId{2};
    beam.name = "Beam IPE";
    beam.section_id = SectionId{2};
    beam.material_id = MaterialId{3};
    check(model.add_member_profile(beam));
    return model;
}

TEST_F(TreeListsTest, RowTextsAndProfileRows) {
    Model model = list_model();
    EXPECT_EQ(material_row_text(model.materials().at(MaterialId{1})), "1  Structural steel");
    EXPECT_EQ(section_row_text(model.sections().at(SectionId{2})), "2  IPE 300");

    // Colours are looked up by section id. Section 9 has a colour but is not in the model, which
    // the lost-section case below relies on.
    const SectionColors colors = {{SectionId{2}, Rgb{10, 20, 30}}, {SectionId{9}, Rgb{1, 1, 1}}};
    const MemberProfile& beam = model.member_profiles().at(MemberProfileId{2});
    EXPECT_EQ(profile_row(model, colors, beam),
              (ProfileRow{MemberProfileId{2}, "2  Beam IPE \u2014 IPE 300 \u00b7 S235", SectionId{2},
                          Rgb{10, 20, 30}}));
    // Without a colour entry the row keeps its text and simply has no colour.
    EXPECT_EQ(profile_row(model, {}, beam).color, std::nullopt);

    // Missing section: "missing" and no thumbnail (the colour entry may outlive the section).
    MemberProfile lost_section = beam;
    // The change is made to a copy that is never added to the model; profile_row takes the profile
    // as an argument and looks up just its section and material in the model.
    lost_section.section_id = SectionId{9};
    EXPECT_EQ(profile_row(model, colors, lost_section),
              (ProfileRow{MemberProfileId{2}, "2  Beam IPE \u2014 missing \u00b7 S235", std::nullopt,
                          Rgb{1, 1, 1}}));
    MemberProfile lost_material = beam;
    lost_material.material_id = MaterialId{7};
    const ProfileRow row = profile_row(model, colors, lost_material);
    EXPECT_EQ(row.text, "2  Beam IPE \u2014 IPE 300 \u00b7 missing");
    // A lost material affects the text alone: the section is still there, so its thumbnail stays.
    EXPECT_EQ(row.thumbnail, SectionId{2});

    const qv::test::LanguageGuard language(i18n::Language::De);
    // Asserts that the English word is gone without fixing the German one, so a reworded
    // translation does not break the test.
    EXPECT_EQ(profile_row(model, colors, lost_material).text.find("missing"), std::string::npos);
}

TEST_F(TreeListsTest, CombinationRowsAndAddButton) {
    Model model;
    // A combination needs something to combine, so adding one is possible once the model holds a
    // load case.
    EXPECT_FALSE(can_add_combination(model));
    EXPECT_TRUE(combination_rows(model).empty());
    EXPECT_EQ(new_combination_name(model), "Combination 1");
    check(model.add_load_case(test::load_case(1)));
    EXPECT_TRUE(can_add_combination(model));
    check(model.add_load_combination(test::combination(4, "ULS", {{LoadCaseId{1}, 1.35}})));
    check(model.add_load_combination(test::combination(2, "SLS")));
    // Rows come in ascending id order although combination 4 was added first.
    const std::vector<CombinationRow> want = {{LoadCombinationId{2}, "2  SLS", "no load cases"},
                                              {LoadCombinationId{4}, "4  ULS", "1.35 × case 1"}};
    EXPECT_EQ(combination_rows(model), want);
    // The number follows the highest id, 4, and not the count of 2, which would have given
    // "Combination 3".
    EXPECT_EQ(new_combination_name(model), "Combination 5");
}

// The defaults take the section and the material with the lowest ids and join their trimmed names.
// A blank name is left out, and "Profile" is the fallback when neither gives one.
TEST_F(TreeListsTest, NewProfileDefaults) {
    Model model;
    EXPECT_EQ(new_profile_defaults(model, {}),
              (NewProfileDefaults{std::nullopt, std::nullopt, std::nullopt, "Profile"}));
    check(model.add_material(test::material(4, " S355 ")));
    EXPECT_EQ(new_profile_defaults(model, {}).name, "S355");
    check(model.add_section(test::section(6, "HEB 200")));
    check(model.add_section(test::section(3, "  ")));
    check(model.add_material(test::material(2, "C30/37")));
    const SectionColors colors = {{SectionId{3}, Rgb{9, 8, 7}}};
    // Section 3 and material 2 win over 6 and 4 although they were added later. The section's name
    // is blank, so the material alone names the profile, while the section still supplies the
    // colour.
    EXPECT_EQ(new_profile_defaults(model, colors),
              (NewProfileDefaults{SectionId{3}, MaterialId{2}, Rgb{9, 8, 7}, "C30/37"}));
    Model both = list_model();
    EXPECT_EQ(new_profile_defaults(both, {}).name, "IPE 300 \u00b7 Structural steel");
}

TEST_F(TreeListsTest, DeletesReportTheRemovedObjectOrTheRefusal) {
    Model model = list_model();
    check(model.add_node(test::node(1, 0, 0)));
    check(model.add_node(test::node(2, 1, 0)));
    // This member holds material 1 and section 5 directly, which is why both are refused below.
    check(model.add_member(test::member(3, 1, 2, 1, 5)));
    check(model.add_load_case(test::load_case(1)));
    check(model.add_load_combination(test::combination(6, "ULS", {{LoadCaseId{1}, 1.5}})));

    struct Case {
        // Stored as a callable so that the deletion runs in the loop below and not while the table
        // is being built.
        std::function<LogLine(Model&)> remove;
        Severity severity;
        const char* id;
        const char* text;
        bool changes;
    };
    // The order matters because all cases act on the same model. Material 3 is refused while
    // profile 2 uses it; deleting that profile frees section 2 and material 3, and both can then
    // go. Combination 6 is deleted twice on purpose, the second time to get the not-found message.
    const Case cases[] = {
        {[](Model& m) { return delete_material(m, MaterialId{1}); }, Severity::Warning, "model-err-in-use",
         "material 1 cannot be removed: it is used by member 3.", false},
        {[](Model& m) { return delete_material(m, MaterialId{3}); }, Severity::Warning, "model-err-in-use",
         "material 3 cannot be removed: it is used by member profile 2.", false},
        {[](Model& m) { return delete_material(m, MaterialId{8}); }, Severity::Warning, "model-err-not-found",
         "material 8 does not exist.", false},
        {[](Model& m) { return delete_section(m, SectionId{5}); }, Severity::Warning, "model-err-in-use",
         "section 5 cannot be removed: it is used by member 3.", false},
        {[](Model& m) { return delete_member_profile(m, MemberProfileId{2}); }, Severity::Info,
         "tree-member-profile-deleted", "Deleted member profile 2 \"Beam IPE\".", true},
        {[](Model& m) { return delete_section(m, SectionId{2}); }, Severity::Info, "tree-section-deleted",
         "Deleted section 2 \"IPE 300\".", true},
        {[](Model& m) { return delete_material(m, MaterialId{3}); }, Severity::Info, "tree-material-deleted",
         "Deleted material 3 \"S235\".", true},
        {[](Model& m) { return delete_load_combination(m, LoadCombinationId{6}); }, Severity::Info,
         "load-combinations-deleted", "Deleted load combination 6 \"ULS\".", true},
        {[](Model& m) { return delete_load_combination(m, LoadCombinationId{6}); }, Severity::Warning,
         "model-err-not-found", "load combination 6 does not exist.", false},
        {[](Model& m) { return delete_member_profile(m, MemberProfileId{0}); }, Severity::Warning,
         "model-err-not-found", "member profile 0 does not exist.", false},
    };
    for (const Case& c : cases) {
        // Copied afresh for each case, since earlier deletions have already changed the model.
        const Model before = model;
        const LogLine line = c.remove(model);
        EXPECT_EQ(line.severity, c.severity) << c.text;
        EXPECT_EQ(line.id, c.id);
        // The object is gone by now, so the line has to carry the deleted name itself.
        EXPECT_EQ(line.text(), c.text);
        if (c.changes) {
            // A successful delete counts as exactly one revision, while a refusal must leave the
            // model equal to the copy.
            EXPECT_EQ(model.revision(), before.revision() + 1) << c.text;
        } else {
            EXPECT_EQ(model, before) << c.text;
        }
    }
}

TEST_F(TreeListsTest, RefusalsInAnotherLanguage) {
    Model model = list_model();
    check(model.add_node(test::node(1, 0, 0)));
    check(model.add_node(test::node(2, 1, 0)));
    check(model.add_member(test::member(3, 1, 2, 1, 5)));
    // Set before the deletion so that both making the log line and turning it into text happen in
    // French.
    const qv::test::LanguageGuard language(i18n::Language::Fr);
    const std::string text = delete_material(model, MaterialId{1}).text();
    // The object's number must survive translation; beyond that, just the absence of the English
    // phrase is checked.
    EXPECT_NE(text.find("1"), std::string::npos);
    EXPECT_EQ(text.find("cannot be removed"), std::string::npos) << text;
}

}  // namespace tree_lists_test
}  // namespace qv::gui::panels::tree
