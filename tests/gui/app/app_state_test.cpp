/*
 * Follows an application state from its start options through project changes to the saving of
 * settings at exit. AppState::create reads the settings, chooses the language, logs the start
 * message and then opens a given project, so the tests read the order of the log as the order of
 * these steps. Later tests set fields of the state by hand, make one call and check what it reset
 * or kept. The suites are aliases of AppTest, which gives each test its own directory and settings
 * path.
 */
#include "gui/app/app_state.hpp"
#include "gui/app/document_actions.hpp"

#include "app_fixture.hpp"
#include "gui/app/frame.hpp"
#include "gui/i18n/log_capture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv::gui {
namespace app_state_test {

using testing::AppTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::texts;

using AppStateStart = AppTest;

// No settings file exists in the fresh directory, and that alone must not produce a warning. With
// no language stored, the system language decides.
TEST_F(AppStateStart, WithoutSettingsOnlyTheStartMessageInTheSystemLanguage) {
    StartOptions o = options();
    o.system_language = i18n::Language::De;
    const AppState state = AppState::create(o);
    EXPECT_THAT(texts(state.messages), ElementsAre("Quillvane 0.1.0 gestartet."));
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::De);
    EXPECT_EQ(state.document.project.name, "Untitled");
    EXPECT_FALSE(state.document.path);
    EXPECT_FALSE(state.is_dirty());
    EXPECT_EQ(state.title(), "Untitled — Quillvane");
}

TEST_F(AppStateStart, ABadSettingsFileGivesOneEnglishWarningBeforeTheStartMessage) {
    // The JSON breaks off after the key, so parsing fails.
    write("settings.json", "{\"language\": ");
    StartOptions o = options();
    o.system_language = i18n::Language::De;
    const AppState state = AppState::create(o);
    ASSERT_EQ(state.messages.size(), 2u);
    EXPECT_EQ(state.messages.entries()[0].severity, Severity::Warning);
    // The warning is in English although the system language is German; the start message after it
    // is already in German.
    EXPECT_THAT(state.messages.entries()[0].text, StartsWith("Settings file "));
    EXPECT_THAT(state.messages.entries()[0].text, HasSubstr("is invalid"));
    EXPECT_EQ(state.messages.entries()[1].text, "Quillvane 0.1.0 gestartet.");
    // A file that cannot be parsed leaves the defaults in force.
    EXPECT_TRUE(settings::settings_equal(state.settings, AppSettings{}));
}

TEST_F(AppStateStart, TheSettingsLanguageWinsAndTheAppearanceIsCopiedToTheView) {
    write("settings.json", R"({"language": "pl", "appearance": {"light": {"grid": [1, 2, 3]}, "dark": {}}})");
    StartOptions o = options();
    o.system_language = i18n::Language::De;
    const AppState state = AppState::create(o);
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::Pl);
    // The start message alone: a partial file, with an empty dark part, is valid and gives no
    // warning.
    ASSERT_EQ(state.messages.size(), 1u);
    EXPECT_EQ(state.view.appearance_light.grid, (RgbColor{1, 2, 3}));
    // Loading must leave both copies equal, otherwise the exit would write settings that the user
    // did not touch.
    EXPECT_TRUE(settings::settings_equal(state.settings, state.saved_settings));
}

TEST_F(AppStateStart, AProjectPathOpensAfterTheStartMessage) {
    StartOptions o = options();
    o.project_path = frame_project();
    const AppState state = AppState::create(o);
    const auto log = texts(state.messages);
    // At least three, because more lines may follow the opening message; the checks below index
    // just the first two.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Quillvane 0.1.0 started.");
    EXPECT_THAT(log[1], StartsWith("Opened "));
    EXPECT_THAT(log[1], HasSubstr("(3 nodes, 2 members)."));
    EXPECT_EQ(state.document.project.name, "Frame");
    EXPECT_EQ(state.document.path, o.project_path);
    EXPECT_FALSE(state.is_dirty());
    // The project name comes first and the file name in brackets; an untitled project has no
    // bracket part.
    EXPECT_EQ(state.title(), "Frame (frame.json) — Quillvane");
    EXPECT_FALSE(state.windows.error_text);
}

// The name with the byte 0xff is not valid UTF-8, so the message shows U+FFFD in its place, the
// bytes EF BF BD. The broken file is written while the table is built, before the loop starts.
TEST_F(AppStateStart, PathsThatCannotBeOpenedKeepUntitledAndShowTheError) {
    const struct {
        const char* name;
        std::filesystem::path path;
        const char* shown;
    } cases[] = {
        {"option-looking", "--help", "--help"},
        {"missing", "does-not-exist.json", "does-not-exist.json"},
        {"not UTF-8", std::filesystem::path(std::string("bad-\xff.json")), "bad-\xEF\xBF\xBD.json"},
        {"invalid JSON", write("broken.json", "{ not json"), "broken.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOptions o = options();
        o.project_path = c.path;
        const AppState state = AppState::create(o);
        // Exactly the start message and the failure, so a path that cannot be opened is reported
        // once.
        ASSERT_EQ(state.messages.size(), 2u);
        const Message& failure = state.messages.entries()[1];
        EXPECT_EQ(failure.severity, Severity::Error);
        EXPECT_THAT(failure.text, StartsWith("Could not open "));
        EXPECT_THAT(failure.text, HasSubstr(c.shown));
        // The window shows the same text as the log.
        EXPECT_EQ(state.windows.error_text, failure.text);
        EXPECT_EQ(state.document.project.name, "Untitled");
        EXPECT_FALSE(state.document.path);
    }
}

TEST_F(AppStateStart, ValidationFindingsOfAnOpenedProjectGoToTheLog) {
    // A node without members is an orphan: one warning.
    const auto path = write("orphan.json", R"({"format_version": 1, "project": {"name": "O"},
      "units": {"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m",
                "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"},
      "materials": [], "sections": [], "nodes": [{"id": 1, "x": 0.0, "y": 0.0}], "members": [],
      "supports": [], "load_cases": [], "nodal_loads": []})");
    StartOptions o = options();
    o.project_path = path;
    const AppState state = AppState::create(o);
    bool found = false;
    // The finding is searched for, not expected at a fixed place, because other messages may stand
    // around it. On failure the whole log is printed.
    for (const Message& m : state.messages.entries())
        found = found || (m.text.starts_with("FEM101: ") && m.severity == Severity::Warning);
    EXPECT_TRUE(found) << ::testing::PrintToString(texts(state.messages));
}

using AppStateProject = AppTest;

// The state is first filled with values that belong to the old project, each different from what a
// fresh project has. Without such a start the checks after the replacement would pass even if
// nothing were reset.
TEST_F(AppStateProject, ReplacingTheProjectResetsWhatDependsOnIt) {
    AppState state = AppState::create(options());
    testing::edit_model(state);
    state.history.record(state.model(), 0.0);
    state.selection.insert(SelectionItem::node(NodeId{1}));
    state.pending_pick = PasteTargetPick{};
    state.windows.editors.material = editors::MaterialEditor::new_default();
    state.tools.tool = Tool{ToolKind::Member, MemberStart{NodeId{1}}};
    state.tools.nodal_load.fy = 5.0;
    state.stage = WorkflowStage::Loads;
    state.view.fit_pending = false;
    // Bound to the live revision, so the result is up to date and goes away because of the
    // replacement, not because it is stale.
    state.analysis = AnalysisDone{{}, state.model().revision()};
    document_actions::replace_project(state, Document(Project("Next")));
    EXPECT_TRUE(state.history.undo_entries.empty());
    EXPECT_TRUE(std::holds_alternative<AnalysisNotRun>(state.analysis));
    EXPECT_TRUE(state.selection.items.empty());
    EXPECT_FALSE(state.pending_pick);
    EXPECT_FALSE(state.windows.editors.any_open());
    // The chosen tool stays, but the member begun at node 1 is dropped, since that node belonged
    // to the old project.
    EXPECT_EQ(state.tools.tool, Tool::of(ToolKind::Member));
    // The load typed for the tool goes back from 5 to its default.
    EXPECT_EQ(state.tools.nodal_load.fy, -10000.0);
    EXPECT_EQ(state.stage, WorkflowStage::Geometry);
    EXPECT_TRUE(state.view.fit_pending);
    EXPECT_FALSE(state.is_dirty());
}

TEST_F(AppStateProject, NewOnADirtyDocumentWaitsForTheUnsavedChangesWindow) {
    AppState state = AppState::create(options());
    // A clean document is replaced at once, without a question.
    state.new_project();
    EXPECT_FALSE(state.windows.pending_action);
    EXPECT_EQ(state.messages.entries().back().text, "New project.");
    testing::edit_model(state);
    EXPECT_TRUE(state.is_dirty());
    EXPECT_EQ(state.title(), "*Untitled — Quillvane");
    state.new_project();
    EXPECT_EQ(state.windows.pending_action, PendingAction::New);
    // The edited node is still there: the second request is merely stored until the user decides.
    EXPECT_EQ(state.model().nodes().size(), 1u);
}

// Each opener acts on a fresh WindowsState, so one window alone must be enough to block. The last
// part shows the opposite: the analysis settings window and the member window may stay open while
// the user works on.
TEST_F(AppStateProject, BlockingWindows) {
    AppState state = AppState::create(options());
    EXPECT_FALSE(state.blocking_window_open());
    const std::function<void(WindowsState&)> openers[] = {
        [](WindowsState& w) { w.pending_action = PendingAction::Quit; },
        [](WindowsState& w) { w.error_text = "e"; },
        [](WindowsState& w) { w.about_open = true; },
        [](WindowsState& w) { w.settings_window_open = true; },
        [](WindowsState& w) { w.units_window_open = true; },
        [](WindowsState& w) { w.split_window_open = true; },
        [](WindowsState& w) { w.truss_window.emplace(); },
        [](WindowsState& w) { w.export_svg_window.emplace(); },
        [](WindowsState& w) { w.export_report_window.emplace(); },
        [](WindowsState& w) { w.editors.combination = editors::CombinationEditor{}; },
    };
    for (const auto& open : openers) {
        WindowsState windows;
        open(windows);
        state.windows = windows;
        EXPECT_TRUE(state.blocking_window_open());
    }
    state.windows = WindowsState{};
    state.windows.analysis_settings_window_open = true;
    state.panels.member_window.member = MemberId{1};
    EXPECT_FALSE(state.blocking_window_open());
}

// A tool survives the switch if it suits the new stage: Member stays in Geometry, while Support
// falls back to Select. Supports and Loads bring their own tool in place of Node, but Loads leaves
// Select alone. In the 3D view those two stages keep the tool as it was, and Results goes to
// Select.
TEST_F(AppStateProject, StageSwitchesChangeTheTool) {
    const struct {
        ToolKind before;
        WorkflowStage stage;
        bool view_3d;
        ToolKind after;
    } cases[] = {
        {ToolKind::Support, WorkflowStage::Geometry, false, ToolKind::Select},
        {ToolKind::MemberLoad, WorkflowStage::Geometry, false, ToolKind::Select},
        {ToolKind::Member, WorkflowStage::Geometry, false, ToolKind::Member},
        {ToolKind::Node, WorkflowStage::Supports, false, ToolKind::Support},
        {ToolKind::Node, WorkflowStage::Supports, true, ToolKind::Node},
        {ToolKind::Node, WorkflowStage::Loads, false, ToolKind::MemberLoad},
        {ToolKind::Select, WorkflowStage::Loads, false, ToolKind::Select},
        {ToolKind::NodalLoad, WorkflowStage::Loads, false, ToolKind::NodalLoad},
        {ToolKind::Support, WorkflowStage::Loads, true, ToolKind::Support},
        {ToolKind::Node, WorkflowStage::Results, false, ToolKind::Select},
    };
    for (const auto& c : cases) {
        AppState state = AppState::create(options());
        state.tools.tool = Tool::of(c.before);
        state.view.view_3d = c.view_3d;
        // Starts hidden, so a visible load display after the switch must come from the stage; it
        // also holds for the Loads case in the 3D view.
        state.view.show_loads = false;
        state.set_workflow_stage(c.stage);
        EXPECT_EQ(state.tools.tool.kind, c.after) << static_cast<int>(c.stage);
        EXPECT_EQ(state.stage, c.stage);
        EXPECT_EQ(state.view.show_loads, c.stage == WorkflowStage::Loads);
    }
}

TEST_F(AppStateProject, SolveWithNothingToRunWarns) {
    AppState state = AppState::create(options());
    state.run_analysis();
    EXPECT_EQ(state.messages.entries().back().severity, Severity::Warning);
    EXPECT_EQ(state.messages.entries().back().text,
              "Analysis not run: the model has no active load cases and no load combinations.");
    // A refused run leaves no failed result behind, so the state still counts as not run.
    EXPECT_TRUE(std::holds_alternative<AnalysisNotRun>(state.analysis));
}

// The frame project has nodes 1 to 3, members 1 and 2, section 1 and material 1. References to
// node 7, section 9 and material 5 therefore point at nothing and must go, while member 2 and the
// colour of section 1 stay.
TEST_F(AppStateProject, PruningForgetsDeletedObjects) {
    StartOptions o = options();
    o.project_path = frame_project();
    AppState state = AppState::create(o);
    state.selection.insert(SelectionItem::member(MemberId{2}));
    state.selection.insert(SelectionItem::node(NodeId{7}));
    state.document.project.section_colors[SectionId{1}] = Rgb{1, 2, 3};
    state.document.project.section_colors[SectionId{9}] = Rgb{1, 2, 3};
    state.document.project.joint_through[NodeId{2}] = MemberId{1};  // starts or ends at node 2
    // Both objects exist here, yet the entry must go: member 2 runs from node 2 to node 3, so it
    // cannot be the through member at node 1. Pruning checks the connection, not just the ids.
    state.document.project.joint_through[NodeId{1}] = MemberId{2};  // does not touch node 1
    state.windows.editors.section =
        editors::SectionEditor::from_section(Section{shape::Circular{0.1}, "S", SectionId{9}, false});
    state.tools.member_material = MaterialId{5};
    state.prune_missing_references();
    EXPECT_EQ(state.selection.items, (std::set<SelectionItem>{SelectionItem::member(MemberId{2})}));
    EXPECT_EQ(state.document.project.section_colors.size(), 1u);
    EXPECT_EQ(state.document.project.joint_through.size(), 1u);
    EXPECT_TRUE(state.document.project.joint_through.contains(NodeId{2}));
    // An open editor of a missing section is closed, so it cannot write to an id that is gone.
    EXPECT_FALSE(state.windows.editors.section);
    EXPECT_FALSE(state.tools.member_material);
}

TEST_F(AppStateProject, MessagesAreMirroredToTheLog) {
    // The capture must exist before the first message, or that line would be lost. Its argument is
    // the log target that the mirrored lines carry.
    const test::LogCapture capture("quillvane::messages");
    Messages messages;
    messages.info("a");
    messages.warning("b");
    messages.error("c");
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages.entries()[1], (Message{"b", Severity::Warning}));
    EXPECT_THAT(capture.lines(), ElementsAre("info quillvane::messages: a", "warning quillvane::messages: b",
                                             "error quillvane::messages: c"));
}

TEST_F(AppStateProject, TheStartMessageReachesTheLog) {
    // Set up before create, because the start message is logged inside that call.
    const test::LogCapture capture("quillvane::messages");
    const AppState state = AppState::create(options());
    EXPECT_THAT(capture.lines(), ElementsAre("info quillvane::messages: Quillvane 0.1.0 started."));
}

}  // namespace app_state_test
}  // namespace qv::gui

namespace qv::gui {
namespace app_state_test {

using AppStateExit = testing::AppTest;

// The first save finds the settings equal to the saved copy and creates no file. Changing one
// field is enough for the second to write it.
TEST_F(AppStateExit, UnchangedSettingsAreNotWrittenChangedOnesAre) {
    AppState state = AppState::create(options());
    save_settings_now(state);
    EXPECT_FALSE(std::filesystem::exists(dir() / "settings.json"));
    state.settings.member_window_on_click = true;
    save_settings_now(state);
    EXPECT_TRUE(std::filesystem::exists(dir() / "settings.json"));
    EXPECT_EQ(state.messages.size(), 1u);  // no warning
}

TEST_F(AppStateExit, AFailedSettingsSaveIsReported) {
    StartOptions o = options();
    // The first part of this path is made a regular file on the next line, so no directory can be
    // created below it and the save must fail, whatever rights the user has.
    o.settings_path = dir() / "missing-dir" / "file-not-dir" / "settings.json";
    testing::AppTest::write("missing-dir", "a file where a directory should be");
    AppState state = AppState::create(o);
    // Counted after the start, so messages from reading the odd path do not matter; the failed
    // save must add exactly one.
    const std::size_t before = state.messages.size();
    // A change is needed, since unchanged settings are not written and the save could not fail.
    state.settings.auto_solve = false;
    save_settings_now(state);
    ASSERT_EQ(state.messages.size(), before + 1);
    EXPECT_EQ(state.messages.entries().back().severity, Severity::Warning);
    EXPECT_TRUE(state.messages.entries().back().text.starts_with("Settings not saved: "));
}

}  // namespace app_state_test
}  // namespace qv::gui

namespace qv::gui {
namespace app_state_test {

using LoadDragLifetime = testing::AppTest;

// A drag of the old project must not rewrite a load of the new one that happens to share its id.
TEST_F(LoadDragLifetime, ReplacingTheProjectOrUndoingEndsALoadDrag) {
    // Builds a new state per use, with a drag of nodal load 1 under way. The load exists just in
    // the drag, not in the model, which is enough because the tests look at the drag alone.
    const auto with_drag = [&] {
        AppState state = AppState::create(options());
        NodalLoad load;
        load.id = NodalLoadId{1};
        state.tools.load_drag = LoadDrag{LoadHandle::NodalArrow, load.id, load, 0.0};
        return state;
    };
    {
        AppState state = with_drag();
        document_actions::replace_project(state, Document(Project("Next")));
        EXPECT_FALSE(state.tools.load_drag);
    }
    // Nothing was recorded in the history, so there is no step to undo or redo, and the drag must
    // end all the same. This keeps a held load from being written back over a model that the
    // history has changed.
    for (const tools::ToolbarAction action : {tools::ToolbarAction::Undo, tools::ToolbarAction::Redo}) {
        AppState state = with_drag();
        perform_bar_request(state, action, tools::ToolbarAction::None, 0.0);
        EXPECT_FALSE(state.tools.load_drag);
    }
}

}  // namespace app_state_test
}  // namespace qv::gui
