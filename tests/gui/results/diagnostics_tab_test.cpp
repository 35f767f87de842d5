/*
 * Checks what the Diagnostics tab shows, as data and without drawing. The first tests take single
 * findings: where a click on one leads, and how its code, object text and link come out. The
 * fixture's tests then build the whole tab from an analysis state, a small model, a validation
 * cache and a filter. They settle when the analysis part and the validation part appear, which
 * rows the filter leaves, and that validation is computed again once the model's revision has
 * moved on.
 */
#include "gui/results/diagnostics_tab.hpp"

#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::diagnostics {
namespace diagnostics_tab_test {

using qv::testing::ModelBuilder;

// Nodes 1 "A" at (0, 0) and 2 at (4, 2), member 1 between them labelled "  ", member 2 "Top"
// from node 2 to node 3 at (8, 2), node 4 alone (an orphan: one warning), a nodal load on node 2
// and a member load on member 2 in case 1.
Model small_model() {
    ModelBuilder b = qv::testing::steel_and_rectangle();
    b.node(1, 0, 0).node(2, 4, 2).node(3, 8, 2).node(4, 9, 9);
    // A label of blanks counts as no label: the rows below expect "member 1" without empty
    // parentheses.
    b.member(1, 1, 2, [](Member& m) { m.label = "  "; });
    b.member(2, 2, 3, [](Member& m) { m.label = "Top"; });
    b.fixed(1).fixed(3);
    b.load_case(1).nodal_load(1, 1, 2).member_load(1, 1, 2, member_load::Uniform{0.0, -1000.0});
    Model model = std::move(b.model);
    // The node is copied out, changed and put back through replace_node. The spaces around the
    // label are deliberate, as the object text has to show it trimmed, as "(A)".
    Node a = **model.node_by_id(NodeId{1});
    a.label = " A ";
    EXPECT_TRUE(model.replace_node(a));
    return model;
}

// The error glyph comes first, then the warning glyph. Plain characters keep the expected code
// texts readable.
const SeverityGlyphs kGlyphs{"x", "!"};

// No severity is passed, because it follows from the code: Fem101 comes out as a warning and
// Fem007 as an error.
Diagnostic finding(DiagnosticCode code, std::optional<EntityRef> entity) {
    return Diagnostic::make(code, entity, "text");
}

TEST(DiagnosticsRowTarget, FindsThePlaceOfEachKind) {
    const Model model = small_model();
    using K = EntityKind;
    // A support or nodal load leads to its node, and a member load to its member. A member is
    // focused at its midpoint: member 2 runs from (4, 2) to (8, 2), which gives (6, 2). Ids that
    // do not exist and kinds without a place on the canvas give no target.
    const struct {
        K kind;
        std::uint64_t id;
        std::optional<FocusTarget> target;
    } cases[] = {
        {K::Node, 2, FocusTarget{SelectionItem::node(NodeId{2}), {4, 2}}},
        {K::Support, 1, FocusTarget{SelectionItem::node(NodeId{1}), {0, 0}}},
        {K::NodalLoad, 1, FocusTarget{SelectionItem::node(NodeId{2}), {4, 2}}},
        {K::Member, 2, FocusTarget{SelectionItem::member(MemberId{2}), {6, 2}}},
        {K::MemberLoad, 1, FocusTarget{SelectionItem::member(MemberId{2}), {6, 2}}},
        {K::Node, 9, std::nullopt},
        {K::Member, 9, std::nullopt},
        {K::NodalLoad, 9, std::nullopt},
        {K::Material, 1, std::nullopt},
        {K::Section, 1, std::nullopt},
        {K::LoadCase, 1, std::nullopt},
        {K::LoadCombination, 1, std::nullopt},
        {K::MemberProfile, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " " << c.id);
        EXPECT_EQ(row_target(model, c.kind, c.id), c.target);
    }
}

TEST(DiagnosticsRows, CodeObjectAndLink) {
    ModelBuilder b;
    b.member_load(5, 1, 9, member_load::Uniform{0.0, -1.0});  // member 9 does not exist
    Model model = small_model();
    // This model holds nothing but the load, so the row can still name "member load 5" but has no
    // member to link to.
    const Model orphan_load = std::move(b.model);
    using K = EntityKind;
    // Each case names its model, since object text and link are looked up there. The code text is
    // the glyph, two spaces and the code. A finding without an entity has an empty object and no
    // link.
    const struct {
        const Model* model;
        Diagnostic diagnostic;
        const char* code;
        TextTone tone;
        const char* hint;
        const char* object;
        bool link;
    } cases[] = {
        {&model, finding(DiagnosticCode::Fem101, EntityRef{K::Node, 4}), "!  FEM101", TextTone::Warning,
         "Orphan node", "node 4", true},
        {&model, finding(DiagnosticCode::Fem007, EntityRef{K::Support, 1}), "x  FEM007", TextTone::Error,
         "Insufficient supports", "support at node 1 (A)", true},
        {&model, finding(DiagnosticCode::Fem001, EntityRef{K::Member, 1}), "x  FEM001", TextTone::Error,
         "Zero-length member", "member 1", true},
        {&model, finding(DiagnosticCode::Fem104, EntityRef{K::Member, 2}), "!  FEM104", TextTone::Warning,
         "Duplicate member", "member 2 (Top)", true},
        {&model, finding(DiagnosticCode::Fem004, EntityRef{K::Material, 1}), "x  FEM004", TextTone::Error,
         "Invalid material or section property", "material 1", false},
        {&orphan_load, finding(DiagnosticCode::Fem003, EntityRef{K::MemberLoad, 5}), "x  FEM003",
         TextTone::Error, "Reference to a missing object", "member load 5", false},
        {&model, finding(DiagnosticCode::Fem002, std::nullopt), "x  FEM002", TextTone::Error,
         "Singular stiffness (mechanism or unrestrained motion)", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const DiagnosticRow row = diagnostic_row(c.diagnostic, *c.model, kGlyphs);
        EXPECT_EQ(row.code, c.code);
        EXPECT_EQ(row.tone, c.tone);
        EXPECT_EQ(row.code_hint, c.hint);
        EXPECT_EQ(row.object, c.object);
        EXPECT_EQ(row.link, c.link);
    }
}

// Each test gets a fresh model and an empty cache. The cache belongs to the fixture and not to
// build, so a test can build twice and see what the first call left in it.
class DiagnosticsTab : public ::testing::Test {
protected:
    Model model = small_model();
    ValidationCache cache;
    std::vector<Diagnostic> findings;

    // The default filter shows errors and warnings alike.
    DiagnosticsTabView build(const AnalysisState& analysis, DiagnosticsFilter filter = {}) {
        return build_tab(analysis, model, cache, filter, findings);
    }
    // Counts a missing table as 0 rows, so a test can compare counts without checking first. Where
    // a missing table must be told from an empty one, has_value is checked as well.
    static std::size_t rows(const std::optional<DiagnosticsTable>& table) {
        return table ? table->rows.size() : 0;
    }
};

TEST_F(DiagnosticsTab, WithoutAFailureOnlyTheValidationPart) {
    const DiagnosticsTabView view = build(AnalysisNotRun{});
    EXPECT_FALSE(view.failure_line);
    EXPECT_FALSE(view.analysis_table);
    EXPECT_TRUE(view.validation_part);
    EXPECT_EQ(view.validation_summary, "Model validation: 0 errors, 1 warning.");
    ASSERT_EQ(rows(view.validation_table), 1u);
    EXPECT_STREQ(view.validation_table->grid_id, "validation_diagnostics");
    // The table's rows are indices into its list and not findings themselves, so a row has to be
    // looked up there. The one finding is the orphan node 4.
    EXPECT_EQ((*view.validation_table->list)[view.validation_table->rows[0]].code, DiagnosticCode::Fem101);
    EXPECT_EQ(cache.revision, model.revision());
    EXPECT_EQ(view.headers, (std::array<std::string, 3>{"Code", "Object", "Message"}));
}

TEST_F(DiagnosticsTab, AFailureOfAnOlderRevisionIsNotListed) {
    const analysis::AnalysisError failure{analysis::AnalysisError::Subdivision{ModelError{}}};
    // One revision back stands for a model that was edited after the analysis failed. Such a
    // failure is dropped, and the tab looks as if no analysis had run.
    const DiagnosticsTabView old = build(AnalysisFailed{failure, model.revision() - 1});
    EXPECT_FALSE(old.failure_line);
    EXPECT_FALSE(old.analysis_table);
    EXPECT_TRUE(old.validation_part);

    const DiagnosticsTabView live = build(AnalysisFailed{failure, model.revision()});
    ASSERT_TRUE(live.failure_line);
    // The error's own trailing stops are removed before the sentence gets its full stop, so the
    // line cannot end in two.
    EXPECT_EQ(*live.failure_line, "Analysis failed: " + without_trailing_stops(failure.display()) + ".");
    EXPECT_EQ(rows(live.analysis_table), 1u);
    EXPECT_STREQ(live.analysis_table->grid_id, "analysis_diagnostics");
    EXPECT_TRUE(live.validation_part);  // a failure other than validation adds the model's findings
    EXPECT_EQ(rows(live.validation_table), 1u);
}

TEST_F(DiagnosticsTab, AValidationFailureListsItsFindingsOnce) {
    // This list differs from what validating the model gives, which is the orphan warning alone.
    // Two rows can therefore come only from the failure itself.
    const std::vector<Diagnostic> list{finding(DiagnosticCode::Fem007, std::nullopt),
                                       finding(DiagnosticCode::Fem101, EntityRef::of(NodeId{4}))};
    const AnalysisState failed = AnalysisFailed{
        analysis::AnalysisError{analysis::AnalysisError::ModelInvalid{list}}, model.revision()};
    const DiagnosticsTabView view = build(failed);
    ASSERT_TRUE(view.failure_line);
    // The number covers errors alone; the Fem101 warning in the list is left out of it.
    EXPECT_EQ(*view.failure_line, "Analysis failed: model validation failed with 1 error(s).");
    EXPECT_EQ(rows(view.analysis_table), 2u);
    EXPECT_FALSE(view.validation_part);
    EXPECT_FALSE(view.validation_table);
    EXPECT_FALSE(cache.revision);  // the validation part is not drawn, nothing is computed for it
    // The failure's list is counted in place of the model's own validation. Adding both would
    // count the orphan node twice and give two warnings.
    EXPECT_EQ(counts(failed, model, cache), (ProblemCounts{1, 1}));
}

TEST_F(DiagnosticsTab, FiltersHideRowsAndEmptyTablesButKeepTheLines) {
    const analysis::AnalysisError failure{analysis::AnalysisError::Subdivision{ModelError{}}};
    const AnalysisState failed = AnalysisFailed{failure, model.revision()};
    // The subdivision failure gives one error row and the orphan node one warning row, so each
    // switch empties exactly one table. The summary still counts the hidden warning, because the
    // filter acts on rows and not on totals.
    const struct {
        DiagnosticsFilter filter;
        std::size_t analysis_rows;
        std::size_t validation_rows;
    } cases[] = {
        {{true, true}, 1, 1},
        {{true, false}, 1, 0},
        {{false, true}, 0, 1},
        {{false, false}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.filter.show_errors << c.filter.show_warnings);
        const DiagnosticsTabView view = build(failed, c.filter);
        EXPECT_EQ(rows(view.analysis_table), c.analysis_rows);
        EXPECT_EQ(rows(view.validation_table), c.validation_rows);
        EXPECT_EQ(view.analysis_table.has_value(), c.analysis_rows > 0);  // no header without rows
        EXPECT_EQ(view.validation_table.has_value(), c.validation_rows > 0);
        EXPECT_TRUE(view.failure_line);
        EXPECT_EQ(view.validation_summary, "Model validation: 0 errors, 1 warning.");
    }
}

TEST_F(DiagnosticsTab, TheCacheFollowsTheRevision) {
    // This first build fills the cache for the old revision; without it the second build would
    // start empty and prove nothing about renewal.
    build(AnalysisNotRun{});
    Node n;
    n.id = NodeId{5};
    n.x = 20.0;
    ASSERT_TRUE(model.add_node(n));  // a second orphan
    const DiagnosticsTabView view = build(AnalysisNotRun{});
    EXPECT_EQ(view.validation_summary, "Model validation: 0 errors, 2 warnings.");
    ValidationCache fresh;
    // A cache that never saw the older model must agree, which shows that nothing from the earlier
    // revision was kept.
    EXPECT_EQ(cache.diagnostics, fresh.refresh(model));
}

}  // namespace diagnostics_tab_test
}  // namespace qv::gui::diagnostics
