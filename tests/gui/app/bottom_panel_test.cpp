/*
 * Checks the data behind the bottom panel rather than its drawing: tab labels, severity badges,
 * problem counts, message rows, the jump from a diagnostic to its object, and the undo and redo
 * menu labels. The fixture's tests start from an AppState opened on the frame project. Where
 * findings are needed, a test edits that state's model, which adds warnings and moves the revision
 * on, then reads the outcome through build_bottom_panel or diagnostics::counts.
 */
#include "gui/app/bottom_panel.hpp"

#include "app_fixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace qv::gui {
namespace bottom_panel_test {

using ::testing::ElementsAre;

class BottomPanel : public testing::AppTest {
protected:
    // GoogleTest calls just the most derived SetUp, so the base fixture's has to be called by
    // hand.
    void SetUp() override {
        AppTest::SetUp();
        StartOptions o = options();
        o.project_path = frame_project();
        state = AppState::create(o);
    }
    void add_orphans(int count) {
        for (int i = 0; i < count; ++i) testing::edit_model(state);
    }
    AppState state;
};

TEST_F(BottomPanel, TabsShowTheActiveOne) {
    state.panels.bottom_tab = BottomTab::Diagnostics;
    // Glyphs go to tabs by position, followed by two spaces: the third glyph "C" and the third tab
    // give "C  Diagnostics".
    const BottomPanelModel model = build_bottom_panel(state, {"A", "B", "C"}, false);
    EXPECT_EQ(model.tabs[0].label, "A  Messages");
    EXPECT_EQ(model.tabs[1].label, "B  Results");
    EXPECT_EQ(model.tabs[2].label, "C  Diagnostics");
    EXPECT_FALSE(model.tabs[0].selected);
    EXPECT_TRUE(model.tabs[2].selected);
}

TEST_F(BottomPanel, BadgesOnlyForCountsAboveZero) {
    // The untouched frame project has no findings, so this is the zero case; a warning added to
    // that project would break this test.
    EXPECT_TRUE(build_bottom_panel(state, {}, false).badges.empty());
    add_orphans(3);  // one orphan node each: three warnings
    const BottomPanelModel light = build_bottom_panel(state, {}, false);
    // An assertion that stops the test, because badges[0] is read next and an empty list would be
    // indexed out of range.
    ASSERT_EQ(light.badges.size(), 1u);
    EXPECT_EQ(light.badges[0].text, " 3 ");
    EXPECT_EQ(light.badges[0].fill, Color::hex(0xb45309));
    EXPECT_EQ(light.badges[0].text_color, Color::hex(0xf8fafc));
    // The hint names both counts, even though the zero error count gets no badge.
    EXPECT_EQ(light.badge_hint, "0 errors, 3 warnings");
    const BottomPanelModel dark = build_bottom_panel(state, {}, true);
    EXPECT_EQ(dark.badges[0].fill, Color::hex(0xfbbf24));
    EXPECT_EQ(dark.badges[0].text_color, Color::hex(0x14181f));
}

TEST_F(BottomPanel, CountsFollowTheCacheByRevisionAndAFailedRun) {
    add_orphans(1);
    ProblemCounts counts = diagnostics::counts(state.analysis, state.model(), state.validation);
    EXPECT_EQ(counts, (ProblemCounts{0, 1}));
    // counts() refreshes the cache it is handed, so the cache now carries the model's revision.
    // That revision decides whether the next call may reuse the findings.
    EXPECT_EQ(state.validation.revision, state.model().revision());
    add_orphans(1);  // a new revision: recomputed
    counts = diagnostics::counts(state.analysis, state.model(), state.validation);
    EXPECT_EQ(counts, (ProblemCounts{0, 2}));

    // A failed run of this revision adds its findings; one of an older revision does not.
    analysis::AnalysisError failure{analysis::AnalysisError::Subdivision{ModelError{}}};
    // The failure belongs to the current revision, so its one error joins the two orphan warnings:
    // {0, 2} becomes {1, 2}.
    state.analysis = AnalysisFailed{failure, state.model().revision()};
    EXPECT_EQ(diagnostics::counts(state.analysis, state.model(), state.validation), (ProblemCounts{1, 2}));
    state.analysis = AnalysisFailed{failure, state.model().revision() - 1};
    EXPECT_EQ(diagnostics::counts(state.analysis, state.model(), state.validation), (ProblemCounts{0, 2}));

    // A failure that carries the validation findings counts alone.
    analysis::AnalysisError invalid{
        analysis::AnalysisError::ModelInvalid{{Diagnostic::make(DiagnosticCode::Fem001, std::nullopt, "x")}}};
    // The two orphan warnings are still in the model. Adding the sources would give {1, 2}, so {1,
    // 0} shows that validation is left out here.
    state.analysis = AnalysisFailed{invalid, state.model().revision()};
    EXPECT_EQ(diagnostics::counts(state.analysis, state.model(), state.validation), (ProblemCounts{1, 0}));
}

TEST_F(BottomPanel, TheCacheEqualsAFreshValidation) {
    add_orphans(2);
    ValidationCache cache;
    cache.refresh(state.model());
    testing::edit_model(state);
    // This cache has seen two revisions and the fresh one below just the last, so equality means
    // nothing stale survives a refresh.
    const auto& cached = cache.refresh(state.model());
    ValidationCache fresh;
    EXPECT_EQ(cached, fresh.refresh(state.model()));
}

TEST_F(BottomPanel, MessageRowsCarryTheSeverityTag) {
    const std::array<std::string, 3> glyphs{"i", "w", "e"};
    const struct {
        Severity severity;
        const char* tag;
        // An empty colour means the row has none of its own, as for Info in both themes.
        std::optional<Color> light;
        std::optional<Color> dark;
    } cases[] = {
        {Severity::Info, "i  INFO", std::nullopt, std::nullopt},
        {Severity::Warning, "w  WARNING", Color::hex(0xb45309), Color::hex(0xfbbf24)},
        {Severity::Error, "e  ERROR", Color::hex(0xb91c1c), Color::hex(0xf87171)},
    };
    for (const auto& c : cases) {
        const Message message{"text", c.severity};
        const MessageRow light = message_row(message, glyphs, false);
        EXPECT_EQ(light.tag, c.tag);
        EXPECT_EQ(light.colour, c.light);
        EXPECT_EQ(*light.text, "text");
        EXPECT_EQ(message_row(message, glyphs, true).colour, c.dark);
    }
}

TEST_F(BottomPanel, ADiagnosticRowSelectsAndShowsItsObject) {
    // Member 2 runs from (0, 3) to (4, 3).
    focus_diagnostic(state, EntityRef::of(MemberId{2}));
    EXPECT_EQ(state.selection.items, (std::set<SelectionItem>{SelectionItem::member(MemberId{2})}));
    // The centre is the member's midpoint: ((0 + 4) / 2, (3 + 3) / 2) = (2, 3).
    EXPECT_EQ(state.view.pending_center, (qv::Vec2{2.0, 3.0}));

    // A support stands for its node; in 3D the camera gets the focus instead.
    state.view.view_3d = true;
    // Cleared so that the check below proves the 3D path left it alone, rather than finding the
    // member's old value.
    state.view.pending_center.reset();
    focus_diagnostic(state, EntityRef{EntityKind::Support, 1});
    EXPECT_EQ(state.selection.items, (std::set<SelectionItem>{SelectionItem::node(NodeId{1})}));
    EXPECT_EQ(state.view.view3d.pending_target, (viewport3d::Vec3{0.0, 0.0, 0.0}));
    EXPECT_FALSE(state.view.pending_center);

    // An object that is gone changes nothing.
    focus_diagnostic(state, EntityRef::of(MemberId{99}));
    EXPECT_EQ(state.selection.items, (std::set<SelectionItem>{SelectionItem::node(NodeId{1})}));
    // Kinds without a place change nothing either.
    focus_diagnostic(state, EntityRef::of(MaterialId{1}));
    EXPECT_EQ(state.selection.items.size(), 1u);
}

TEST_F(BottomPanel, ANonFiniteFocusPointChangesTheSelectionButNotTheCamera) {
    Node far;
    far.id = NodeId{50};
    far.x = std::numeric_limits<double>::infinity();
    // The model accepts the infinite coordinate, so the check for finite values has to happen
    // while focusing.
    ASSERT_TRUE(state.model().add_node(far));
    state.view.view_3d = true;
    focus_diagnostic(state, EntityRef::of(NodeId{50}));
    EXPECT_EQ(state.selection.items, (std::set<SelectionItem>{SelectionItem::node(NodeId{50})}));
    EXPECT_FALSE(state.view.view3d.pending_target);
}

TEST(HistoryMenuLabel, WithAndWithoutADescription) {
    // The labels are translated and the language is global, so it is fixed before the English
    // texts are compared.
    i18n::set_language(i18n::Language::En);
    // Without a description the "-empty" key is used; with one, the other key takes it as part of
    // the text. The tab sets off the shortcut.
    EXPECT_EQ(history_menu_label("U", "menu-edit-undo", "menu-edit-undo-empty", std::nullopt, "Ctrl+Z"),
              "U  Undo\tCtrl+Z");
    EXPECT_EQ(history_menu_label("R", "menu-edit-redo", "menu-edit-redo-empty", "node 3", "Ctrl+Y"),
              "R  Redo node 3\tCtrl+Y");
}

}  // namespace bottom_panel_test
}  // namespace qv::gui
