/*
 * Checks keyboard shortcuts in two stages: key presses and clipboard events are turned into
 * commands, and those commands are then run against an application state. The first group builds a
 * FrameKeys by hand and looks at both the returned commands and the consumed flags left on the
 * presses, with separate entry points for normal use, a text entry and a focused button. The
 * second group loads a small frame project in its fixture and feeds command lists straight to
 * run_shortcut_commands, so it does not depend on key matching. Its tests call run repeatedly on
 * one state, and each call stands for one frame.
 */
#include "gui/app/shortcuts.hpp"

#include "app_fixture.hpp"
#include "gui/app/app_state.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv::gui {
namespace shortcuts_test {

using C = ShortcutCommand;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Modifiers kNone{};
// Sets ctrl and command together. The shortcut table leaves ctrl unset in its entries, and a press
// with only mac_cmd matches nothing in the cases below, so a Ctrl press built here needs the
// command flag to be recognised.
constexpr Modifiers kCtrl{.ctrl = true, .command = true};
constexpr Modifiers kCtrlShift{.ctrl = true, .shift = true, .command = true};
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kCtrlAlt{.alt = true, .ctrl = true, .command = true};

// Tool and stage commands carry their enum value as a byte beside the command, so two tool
// commands compare equal only when the kinds match too.
Command tool(ToolKind k) { return {C::Tool, static_cast<std::uint8_t>(k)}; }
Command stage(WorkflowStage s) { return {C::Stage, static_cast<std::uint8_t>(s)}; }

// Builds the key set as a local and drops it on return, so the consumed flags are lost. Tests that
// check those flags make their own FrameKeys instead.
std::vector<Command> commands_of(std::vector<KeyPress> presses, std::vector<ClipboardEvent> events = {}) {
    FrameKeys keys{std::move(presses), std::move(events)};
    return shortcut_commands(keys);
}

TEST(ShortcutTable, HasTheTwentyFourEntriesWithoutThePlainCtrlFlag) {
    const auto table = shortcut_table();
    ASSERT_EQ(table.size(), 24u);
    // A table entry that asked for the plain ctrl flag would break the rule that matching goes by
    // the command flag.
    for (const Shortcut& entry : table) EXPECT_FALSE(entry.modifiers.ctrl);
    // Order matters for keys that share a letter. Extra Shift or Alt does not stop a match, as
    // Shift+N and Ctrl+Alt+Z show below, so Ctrl+Shift+S has to meet Save as before it can be
    // taken for Ctrl+S.
    EXPECT_EQ(table[0].command.command, C::SaveAs);
    EXPECT_EQ(table[23].command.command, C::Toggle3d);
}

// Each case goes through the table with a single press, so an expected list of one command also
// proves that no second entry matched. In a KeyPress the third value tells a press from a release
// and counts as a press when left out.
TEST(ShortcutMatching, OneKeyPressGivesOneCommand) {
    const struct {
        const char* name;
        KeyPress press;
        std::vector<Command> expected;
    } cases[] = {
        {"Ctrl+Shift+Z redoes", {Key::Z, kCtrlShift}, {{C::Redo}}},
        {"Ctrl+Z undoes", {Key::Z, kCtrl}, {{C::Undo}}},
        {"Ctrl+Y redoes", {Key::Y, kCtrl}, {{C::Redo}}},
        {"Ctrl+Shift+S is Save as only", {Key::S, kCtrlShift}, {{C::SaveAs}}},
        {"Ctrl+S saves", {Key::S, kCtrl}, {{C::Save}}},
        {"Ctrl+O opens", {Key::O, kCtrl}, {{C::Open}}},
        {"Ctrl+N is New", {Key::N, kCtrl}, {{C::New}}},
        {"N is the Node tool", {Key::N, kNone}, {tool(ToolKind::Node)}},
        {"Shift+N is still the Node tool", {Key::N, kShift}, {tool(ToolKind::Node)}},
        {"Shift+S is the Support tool", {Key::S, kShift}, {tool(ToolKind::Support)}},
        {"Alt+S is the Support tool", {Key::S, kAlt}, {tool(ToolKind::Support)}},
        {"Ctrl+Alt+Z still undoes", {Key::Z, kCtrlAlt}, {{C::Undo}}},
        {"plain Z is nothing", {Key::Z, kNone}, {}},
        {"Ctrl+M is nothing", {Key::M, kCtrl}, {}},
        {"Ctrl+F5 is nothing", {Key::F5, kCtrl}, {}},
        {"F5 solves", {Key::F5, kNone}, {{C::Solve}}},
        {"Escape cancels", {Key::Escape, kNone}, {{C::Cancel}}},
        {"1 is Geometry", {Key::Num1, kNone}, {stage(WorkflowStage::Geometry)}},
        {"4 is Results", {Key::Num4, kNone}, {stage(WorkflowStage::Results)}},
        {"M is the Member tool", {Key::M, kNone}, {tool(ToolKind::Member)}},
        {"B is the Member tool", {Key::B, kNone}, {tool(ToolKind::Member)}},
        {"L is the nodal load tool", {Key::L, kNone}, {tool(ToolKind::NodalLoad)}},
        {"Q is the member load tool", {Key::Q, kNone}, {tool(ToolKind::MemberLoad)}},
        {"Delete deletes", {Key::Delete, kNone}, {{C::DeleteSelected}}},
        {"Backspace deletes", {Key::Backspace, kNone}, {{C::DeleteSelected}}},
        {"Home fits", {Key::Home, kNone}, {{C::FitView}}},
        {"G toggles the grid", {Key::G, kNone}, {{C::ToggleGrid}}},
        {"V toggles 3D", {Key::V, kNone}, {{C::Toggle3d}}},
        {"a release is nothing", {Key::F5, kNone, false}, {}},
        {"the Mac command key is not Ctrl", {Key::Z, {.mac_cmd = true}}, {}},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since all cases share the one expectation below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commands_of({c.press}), c.expected);
    }
}

TEST(ShortcutMatching, MatchedPressesAreConsumedAndEachEntryCountsOnce) {
    // The presses arrive as G, Z, G, F5, yet Solve comes out before ToggleGrid: results follow the
    // table's order and not the order of typing. The two G presses give one toggle, because two
    // would cancel each other out.
    FrameKeys keys{{{Key::G, kNone}, {Key::Z, kNone}, {Key::G, kNone}, {Key::F5, kNone}}, {}};
    EXPECT_THAT(shortcut_commands(keys), ElementsAre(Command{C::Solve}, Command{C::ToggleGrid}));
    EXPECT_TRUE(keys.presses[0].consumed);
    // Plain Z matches no entry and stays free for others, while the second G is consumed together
    // with the first although it adds no command.
    EXPECT_FALSE(keys.presses[1].consumed);
    EXPECT_TRUE(keys.presses[2].consumed);
    EXPECT_TRUE(keys.presses[3].consumed);
}

TEST(ShortcutMatching, ClipboardEventsFollowTheTableInEventOrder) {
    // Clipboard events come after the command from the key and are not merged: Paste, Cut, Copy,
    // Paste gives Paste, Copy, Paste. Cut has no command and is skipped.
    EXPECT_THAT(commands_of({{Key::G, kNone}}, {ClipboardEvent::Paste, ClipboardEvent::Cut,
                                                ClipboardEvent::Copy, ClipboardEvent::Paste}),
                ElementsAre(Command{C::ToggleGrid}, Command{C::Paste}, Command{C::Copy}, Command{C::Paste}));
    EXPECT_THAT(commands_of({}, {ClipboardEvent::Cut}), IsEmpty());
}

// During a text entry only the commands that act on the document are taken from the keys; the
// field keeps the rest, its own Ctrl+Z and the clipboard keys among them.
TEST(ShortcutMatching, AnEntryKeepsAllButTheDocumentCommands) {
    // The list mixes presses the entry gives up with presses it keeps, so one call shows both
    // sides. Ctrl+O and Ctrl+N stand after F5 here but come out before Solve, again by table
    // order.
    FrameKeys keys{{{Key::S, kCtrlShift},
                    {Key::Z, kCtrl},
                    {Key::N, kNone},
                    {Key::F5, kNone},
                    {Key::Escape, kNone},
                    {Key::C, kCtrl, true, true},
                    {Key::O, kCtrl},
                    {Key::Delete, kNone},
                    {Key::N, kCtrl}},
                   {ClipboardEvent::Copy}};
    EXPECT_THAT(entry_commands(keys),
                ElementsAre(Command{C::SaveAs}, Command{C::Open}, Command{C::New}, Command{C::Solve}));
    std::vector<bool> consumed;
    for (const KeyPress& press : keys.presses) consumed.push_back(press.consumed);
    // The true values belong to Ctrl+Shift+S, F5, Ctrl+O and Ctrl+N. An unconsumed press remains
    // available to the text field, and for Ctrl+C the Copy event gives no command either.
    EXPECT_THAT(consumed, ElementsAre(true, false, false, true, false, false, true, false, true));
    // Plain Ctrl+S is tried on its own, so that Save cannot be confused with the Save as press
    // above.
    FrameKeys save{{{Key::S, kCtrl}}, {}};
    EXPECT_THAT(entry_commands(save), ElementsAre(Command{C::Save}));
}

// A focused button keeps the plain keys (no stage, tool, Delete or Escape) and lets the Ctrl
// shortcuts, F5 and the clipboard events run.
TEST(ShortcutMatching, AFocusedButtonKeepsOnlyThePlainKeys) {
    FrameKeys keys{{{Key::S, kCtrlShift},
                    {Key::Z, kCtrl},
                    {Key::N, kNone},
                    {Key::Num3, kNone},
                    {Key::F5, kNone},
                    {Key::Escape, kNone},
                    {Key::C, kCtrl, true, true},
                    {Key::Delete, kNone},
                    {Key::N, kCtrl}},
                   {ClipboardEvent::Copy}};
    // Compared with a text entry, Undo and Copy now pass. The plain N, 3, Escape and Delete give
    // nothing and stay with the button.
    EXPECT_THAT(button_commands(keys), ElementsAre(Command{C::SaveAs}, Command{C::Undo}, Command{C::New},
                                                   Command{C::Solve}, Command{C::Copy}));
    std::vector<bool> consumed;
    for (const KeyPress& press : keys.presses) consumed.push_back(press.consumed);
    // Ctrl+C ends up consumed here, unlike during a text entry, and Copy still appears once in the
    // commands.
    EXPECT_THAT(consumed, ElementsAre(true, true, false, false, true, false, true, false, true));
}

// Starts each test from the same loaded project, which the tests below rely on having three nodes,
// two members and the name "Frame".
class ShortcutCommands : public testing::AppTest {
protected:
    void SetUp() override {
        // The override hides the base version, so the base set-up has to be called explicitly, and
        // it runs before the options are taken.
        AppTest::SetUp();
        StartOptions o = options();
        o.project_path = frame_project();
        state = AppState::create(o);
    }
    // State and window persist between calls within one test, so what one frame leaves open or
    // selected is what the next one meets.
    void run(std::vector<Command> commands) { run_shortcut_commands(state, commands, window, 1.0); }

    AppState state;
    testing::FakeWindow window;
};

TEST_F(ShortcutCommands, ABlockingWindowDropsEverythingButCancel) {
    state.windows.about_open = true;
    // None of these commands is queued for later: after the window closes, the solve, the tool and
    // the 3D view have still not happened.
    run({{C::ToggleGrid}, {C::Solve}, tool(ToolKind::Node), {C::Toggle3d}});
    EXPECT_TRUE(state.view.show_grid);
    EXPECT_FALSE(state.view.view_3d);
    EXPECT_EQ(state.tools.tool.kind, ToolKind::Select);
    EXPECT_TRUE(std::holds_alternative<AnalysisNotRun>(state.analysis));
    // Blocking is judged again for each command and not once for the whole list.
    run({{C::Cancel}, {C::ToggleGrid}});
    EXPECT_FALSE(state.windows.about_open);
    EXPECT_FALSE(state.view.show_grid);  // the window closed, so the later command ran
}

TEST_F(ShortcutCommands, NewOnADirtyDocumentBlocksTheRestOfTheFrame) {
    testing::edit_model(state);
    // New does not replace a changed document at once but leaves a pending action. That action
    // blocks from this moment, so the ToggleGrid behind it in the same list is dropped.
    run({{C::New}, {C::ToggleGrid}});
    EXPECT_EQ(state.windows.pending_action, PendingAction::New);
    EXPECT_TRUE(state.view.show_grid);
    // Cancel answers the question with no: the pending action goes and the document keeps its
    // content.
    run({{C::Cancel}});
    EXPECT_FALSE(state.windows.pending_action);
    EXPECT_EQ(state.document.project.name, "Frame");
}

// Opens everything at once and then counts how far each Escape gets. The list of predicates below
// is the expected closing order, with the error text first and the editors last.
TEST_F(ShortcutCommands, EscapeClosesBlockingWindowsOneAtATimeInOrder) {
    WindowsState& w = state.windows;
    w.editors.material = editors::MaterialEditor::new_default();
    w.editors.section = editors::SectionEditor::new_default(LengthUnit::Mm);
    w.export_report_window.emplace();
    w.export_svg_window.emplace();
    w.truss_window.emplace();
    w.split_window_open = true;
    w.units_window_open = true;
    w.settings_window_open = true;
    w.about_open = true;
    w.pending_action = PendingAction::Quit;
    w.error_text = "boom";
    w.analysis_settings_window_open = true;  // not in the order and not blocking

    // The predicates capture the window state by reference, so they read its current values on
    // each round and not those at the time the list was made.
    const std::vector<std::function<bool()>> still_open = {
        [&] { return w.error_text.has_value(); },
        [&] { return w.pending_action.has_value(); },
        [&] { return w.about_open; },
        [&] { return w.settings_window_open; },
        [&] { return w.units_window_open; },
        [&] { return w.split_window_open; },
        [&] { return w.truss_window.has_value(); },
        [&] { return w.export_svg_window.has_value(); },
        [&] { return w.export_report_window.has_value(); },
        [&] { return w.editors.any_open(); },
    };
    for (std::size_t i = 0; i < still_open.size(); ++i) {
        SCOPED_TRACE(i);
        run({{C::Cancel}});
        // After round i the entries 0 to i must be closed and the later ones open. With i = 2, for
        // example, the error, the pending action and the about window are gone and the settings
        // window is still there. A single Escape that closed two windows would fail here.
        for (std::size_t j = 0; j < still_open.size(); ++j) EXPECT_EQ(still_open[j](), j > i) << j;
    }
    EXPECT_FALSE(w.editors.material || w.editors.section);  // all four at once
    EXPECT_TRUE(w.analysis_settings_window_open);
    // The analysis settings window is still open at this point, so this also shows that it does
    // not count as blocking.
    EXPECT_FALSE(state.blocking_window_open());
}

TEST_F(ShortcutCommands, EscapeClosingSettingsSavesThem) {
    state.windows.settings_window_open = true;
    state.settings.auto_solve = false;
    // Closing by Escape must save just as the window's own close button does, and the saved copy
    // in the state must follow, since it is compared with the live settings.
    run({{C::Cancel}});
    EXPECT_TRUE(std::filesystem::exists(dir() / "settings.json"));
    EXPECT_TRUE(settings::settings_equal(state.saved_settings, state.settings));
}

// Sets up all the things Escape can step back from in the 2D view at once. The five presses must
// then undo them one by one: the pending pick, the grid origin pick, the started member, the tool
// and at last the selection.
TEST_F(ShortcutCommands, EscapeWithoutWindowsStepsBackInTheTwoDView) {
    state.selection.insert(SelectionItem::node(NodeId{1}));
    state.tools.tool = Tool{ToolKind::Member, MemberStart{NodeId{1}}};
    state.view.picking_grid_origin = true;
    state.pending_pick = CopyBasePick{};

    run({{C::Cancel}});
    EXPECT_FALSE(state.pending_pick);
    EXPECT_TRUE(state.view.picking_grid_origin);
    run({{C::Cancel}});
    EXPECT_FALSE(state.view.picking_grid_origin);
    EXPECT_TRUE(state.tools.tool.start);
    run({{C::Cancel}});
    // The first step on the tool drops only the start node; the Member tool itself stays active
    // until the next Escape.
    EXPECT_EQ(state.tools.tool, Tool::of(ToolKind::Member));
    run({{C::Cancel}});
    EXPECT_EQ(state.tools.tool, Tool::of(ToolKind::Select));
    EXPECT_FALSE(state.selection.items.empty());
    run({{C::Cancel}});
    EXPECT_TRUE(state.selection.items.empty());
}

TEST_F(ShortcutCommands, EscapeDuringALoadDragPutsTheLoadBackThenStepsTheToolBack) {
    LoadCase load_case;
    load_case.id = LoadCaseId{1};
    load_case.name = "G";
    ASSERT_TRUE(state.model().add_load_case(load_case));
    NodalLoad load;
    load.id = NodalLoadId{1};
    load.load_case_id = load_case.id;
    load.node_id = NodeId{2};
    load.fy = -1000.0;
    ASSERT_TRUE(state.model().add_nodal_load(load));
    // The drag has moved the load to node 3 already.
    state.tools.load_drag = LoadDrag{LoadHandle::NodalArrow, load.id, load, 0.0};
    NodalLoad moved = load;
    moved.node_id = NodeId{3};
    ASSERT_TRUE(state.model().replace_nodal_load(moved));
    state.tools.tool = Tool::of(ToolKind::Node);

    run({{C::Cancel}});
    EXPECT_FALSE(state.tools.load_drag);
    EXPECT_EQ(state.model().nodal_loads().at(load.id).node_id, NodeId{2});
    // The Escape is used up by the drag, so the tool must not change in the same press.
    EXPECT_EQ(state.tools.tool.kind, ToolKind::Node);
    run({{C::Cancel}});
    EXPECT_EQ(state.tools.tool.kind, ToolKind::Select);
    // With the drag record gone, a further Escape has nothing to restore and leaves the load
    // alone.
    EXPECT_EQ(state.model().nodal_loads().at(load.id).node_id, NodeId{2});
}

// In the 3D view Escape goes straight to the selection and passes over the tool, so the Node tool
// survives while the selected member and the focused load are cleared.
TEST_F(ShortcutCommands, EscapeInThreeDClearsTheSelection) {
    state.view.view_3d = true;
    state.tools.tool = Tool::of(ToolKind::Node);
    state.selection.insert(SelectionItem::member(MemberId{1}));
    state.selection.focused_member_load = MemberLoadId{3};
    run({{C::Cancel}});
    EXPECT_TRUE(state.selection.items.empty());
    EXPECT_FALSE(state.selection.focused_member_load);
    EXPECT_EQ(state.tools.tool.kind, ToolKind::Node);
}

TEST_F(ShortcutCommands, ToolShortcutsSetTheStage) {
    const struct {
        ToolKind kind;
        WorkflowStage stage;
    } cases[] = {
        {ToolKind::Select, WorkflowStage::Supports}, {ToolKind::Node, WorkflowStage::Geometry},
        {ToolKind::Member, WorkflowStage::Geometry}, {ToolKind::Support, WorkflowStage::Supports},
        {ToolKind::NodalLoad, WorkflowStage::Loads}, {ToolKind::MemberLoad, WorkflowStage::Loads},
    };
    for (const auto& c : cases) {
        // Resets everything a tool shortcut may touch, so no case profits from the one before.
        // Select is expected to stay at Supports because it keeps the current stage, and Supports
        // is the stage set here.
        state.stage = WorkflowStage::Supports;
        state.view.show_loads = false;
        state.pending_pick = PasteTargetPick{};
        state.tools.tool = Tool{ToolKind::Member, MemberStart{qv::Vec2{1, 1}}};
        run({tool(c.kind)});
        // The started member from the set-up must be gone, so the shortcut installs a fresh tool
        // even when the Member tool was already active.
        EXPECT_EQ(state.tools.tool, Tool::of(c.kind));
        EXPECT_EQ(state.stage, c.stage);
        EXPECT_FALSE(state.pending_pick);
        // Only the two load tools turn the display of loads on; the others leave it off.
        EXPECT_EQ(state.view.show_loads, c.stage == WorkflowStage::Loads);
    }
    state.view.view_3d = true;
    run({tool(ToolKind::Node)});
    // The last case left MemberLoad active, so seeing it again means the Node shortcut was ignored
    // in 3D.
    EXPECT_EQ(state.tools.tool.kind, ToolKind::MemberLoad);
}

TEST_F(ShortcutCommands, ViewCommands) {
    state.view.fit_pending = false;
    run({{C::FitView}, {C::ToggleGrid}});
    EXPECT_TRUE(state.view.fit_pending);
    EXPECT_FALSE(state.view.show_grid);
    run({{C::Toggle3d}});
    EXPECT_TRUE(state.view.view_3d);
    // Each view has its own fit flag. Both are cleared after the switch, so that whatever the
    // toggle itself did to them cannot pass for the effect of FitView.
    state.view.fit_pending = false;
    state.view.view3d.fit_pending = false;
    run({{C::FitView}});
    EXPECT_FALSE(state.view.fit_pending);
    EXPECT_TRUE(state.view.view3d.fit_pending);
}

TEST_F(ShortcutCommands, DeleteRemovesTheSelectionOnlyInTwoD) {
    state.selection.insert(SelectionItem::member(MemberId{2}));
    state.view.view_3d = true;
    // In 3D the command does nothing, and the selection stays so that the same command can delete
    // it after the switch back to 2D.
    run({{C::DeleteSelected}});
    EXPECT_EQ(state.model().members().size(), 2u);
    state.view.view_3d = false;
    run({{C::DeleteSelected}});
    EXPECT_EQ(state.model().members().size(), 1u);
    EXPECT_TRUE(state.selection.items.empty());
    // Only the start of the message is compared. Deleting one member takes no node with it, hence
    // the 0 nodes.
    EXPECT_TRUE(state.messages.entries().back().text.starts_with("Deleted 0 nodes, 1 member"));
}

TEST_F(ShortcutCommands, UndoAndRedoReport) {
    run({{C::Undo}});
    // Taken before the edit, so the later comparison shows that edit and undo together add exactly
    // one message.
    const std::size_t before = state.messages.size();  // nothing to undo: no message
    testing::edit_model(state);
    run({{C::Undo}});
    EXPECT_EQ(state.model().nodes().size(), 3u);
    ASSERT_EQ(state.messages.size(), before + 1);
    EXPECT_EQ(state.messages.entries().back().text, "Undid add node 4.");
    // Undoing the only change returns to the loaded state, which counts as unchanged; redo makes
    // the document dirty again.
    EXPECT_FALSE(state.is_dirty());
    run({{C::Redo}});
    EXPECT_EQ(state.model().nodes().size(), 4u);
    EXPECT_EQ(state.messages.entries().back().text, "Redid add node 4.");
    EXPECT_TRUE(state.is_dirty());
}

TEST_F(ShortcutCommands, PasteWaitsForATargetOnlyWithAClipboard) {
    run({{C::Paste}});
    EXPECT_FALSE(state.pending_pick);
    // Even a copy set without content is enough, because what counts is that the clipboard holds a
    // value at all.
    state.clipboard = CopySet{};
    run({{C::Paste}});
    EXPECT_TRUE(state.pending_pick && std::holds_alternative<PasteTargetPick>(*state.pending_pick));
}

}  // namespace shortcuts_test
}  // namespace qv::gui
