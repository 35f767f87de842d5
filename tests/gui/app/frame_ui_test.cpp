// Whole frames of the application in the headless harness: shortcuts from real key input, the
// Escape order, the close request with the unsaved-changes window, and blocked requests.

#include "app_fixture.hpp"
#include "support/harness.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cctype>
#include <limits>
#include <optional>
#include <vector>

namespace qv::gui {
namespace frame_ui_test {

using testing::FakeWindow;
using testing::UiHarness;

// Gives the caption by which the tests look up a widget drawn with an icon: glyph, two spaces,
// text. The spacing has to match the drawn caption, or ui.find and ui.click come back empty.
std::string with_icon(Icon icon, const char* text) { return icons::glyph_text(icon) + "  " + text; }

// Drives run_frame inside the harness with a fake window. A test changes state between frames,
// runs frames or sends input, then reads state and window back.
class AppFrames : public testing::AppTest {
protected:
    // The frame callback captures this, so every frame uses the members as they are at that
    // moment: a test may set after_frame before or after start, assign a new state, or call start
    // again in a loop. The two frames at the end let a test look up widgets right away.
    void start(std::optional<std::filesystem::path> project = std::nullopt) {
        StartOptions o = options();
        o.project_path = std::move(project);
        state = AppState::create(o);
        ui.set_ui([this] {
            run_frame(state, window, false);
            after_frame();
        });
        ui.run_frames(2);
    }
    // The close request of the next frame only.
    void close_request() {
        window.close_request = true;
        // Cleared so that a refusal left from an earlier request does not count for this one.
        window.cancelled = false;
        ui.frame();
        // Read before the request flag is taken back, so closed tells the outcome of this one
        // frame.
        closed = window.closed();
        window.close_request = false;
    }

    // Starts as an empty lambda rather than an empty std::function, because the frame callback
    // calls it without a check and calling an empty std::function throws.
    std::function<void()> after_frame = [] {};
    UiHarness ui;
    FakeWindow window;
    AppState state;
    bool closed = false;
};

// The inspector's X field of a selected node, clicked once and typed into at full speed: the keys
// sent in the same poll as the click and those after it go to the entry; no shortcut but the
// document commands (field_entry_ui_test) acts while it is open, Escape included (it only leaves
// the entry); a decimal comma is refused.
class TypedFields : public AppFrames {
protected:
    // The events of one key tap, with the character between press and release as when typing. Any
    // nonzero mods also wraps the tap in a left Control press and release, so it is meant for Ctrl
    // alone: tap(Key::Z, 2) gives Control down, Z down, Z up, Control up, and tap(Key::N, 0, 'n')
    // gives N down, the character, N up.
    static std::vector<platform::InputEvent> tap(Key key, int mods = 0, std::optional<unsigned> c = {}) {
        std::vector<platform::InputEvent> events;
        const bool ctrl = mods != 0;
        if (ctrl)
            events.push_back(
                platform::KeyEvent{key_index(Key::LeftControl), 0, platform::KeyAction::Press, 0});
        events.push_back(platform::KeyEvent{key_index(key), 0, platform::KeyAction::Press, mods});
        if (c) events.push_back(platform::CharEvent{*c});
        events.push_back(platform::KeyEvent{key_index(key), 0, platform::KeyAction::Release, mods});
        if (ctrl)
            events.push_back(
                platform::KeyEvent{key_index(Key::LeftControl), 0, platform::KeyAction::Release, 0});
        return events;
    }
    // Turns a string into taps, three events per character, so "3.5" makes nine. The cast relies
    // on Key values being upper-case character codes: 'n' becomes 'N' and so Key::N, while digits,
    // comma and point stay as they are.
    static std::vector<platform::InputEvent> text(std::string_view typed) {
        std::vector<platform::InputEvent> events;
        for (const char c : typed) {
            // The inner cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char can hold.
            const auto t = tap(static_cast<Key>(std::toupper(static_cast<unsigned char>(c))), 0,
                               static_cast<unsigned char>(c));
            events.insert(events.end(), t.begin(), t.end());
        }
        return events;
    }
    // Runs frames until the queued input is used up, since one frame need not take all of it. The
    // cap of 64 ends the loop if the queue never empties, and the two further frames let the last
    // event show in the widgets and the state.
    void drain() {
        for (int i = 0; i < 64 && ui.events_waiting(); ++i) ui.frame();
        ui.run_frames(2);
    }
    // A click on the X field with `then` in the same poll.
    void click_x(std::vector<platform::InputEvent> then) {
        // The pointer gets a frame of its own before the press, so the field is already hovered
        // when the button goes down.
        ui.move_pointer(ui.widget("X").rect.center());
        ui.frame();
        std::vector<platform::InputEvent> events = {
            platform::MouseButtonEvent{0, platform::KeyAction::Press, 0},
            platform::MouseButtonEvent{0, platform::KeyAction::Release, 0}};
        events.insert(events.end(), then.begin(), then.end());
        // Click and keys are pushed together, so the keys are queued before any frame has had a
        // chance to open the entry.
        ui.push_events(events);
        drain();
    }
    // Selecting node 3 brings up the inspector's X field, which click_x then finds by its caption.
    // The project passed in has to contain that node.
    void start_with_node_3() {
        start(frame_project());
        state.selection.insert(SelectionItem::node(NodeId{3}));
        ui.run_frames(3);
        ASSERT_NE(ui.find("X"), nullptr);
    }
    // Reads the model and not the field, so text that is typed but not committed does not show
    // here. The lookup is dereferenced unchecked: node 3 must exist.
    double node_3_x() const { return (*state.model().node_by_id(NodeId{3}))->x; }
};

// Covers both timings of typing. "3,5" with Enter comes in the same poll as the click and must
// leave x at its initial 4.0 and close the entry; "3.5" with Enter comes after the entry is open
// and must set x to 3.5.
TEST_F(TypedFields, ACommaIsRefusedAndAPointTakenAlsoTypedWithTheClick) {
    start_with_node_3();
    const WorkflowStage stage = state.stage;
    const ToolKind tool = state.tools.tool.kind;
    std::vector<platform::InputEvent> comma = text("3,5");
    const auto enter = tap(Key::Enter);
    comma.insert(comma.end(), enter.begin(), enter.end());
    click_x(comma);
    EXPECT_EQ(node_3_x(), 4.0);
    EXPECT_EQ(state.stage, stage);  // "3" would pick the Loads stage
    EXPECT_EQ(state.tools.tool.kind, tool);
    EXPECT_FALSE(ui.widget("X").selected);
    EXPECT_NE(ui.widget("X").fill.a, 0);  // shown in the error colour

    std::vector<platform::InputEvent> point = text("3.5");
    point.insert(point.end(), enter.begin(), enter.end());
    // Opens the entry with no keys and drains the queue, so the text pushed next meets an entry
    // that is already open.
    click_x({});
    ui.push_events(point);  // in a later poll
    drain();
    EXPECT_EQ(node_3_x(), 3.5);
}

// Every case clicks into the field, taps one key in the same poll and compares stage, tool, view,
// model revision and selection with the values from just before. The message count is taken once
// ahead of the loop, so no case may add a message.
TEST_F(TypedFields, NoOtherShortcutActsWhileAnEntryIsOpen) {
    start_with_node_3();
    const int ctrl = 2;  // the window system's Ctrl modifier bit
    // The plain letters and digits carry a character event as real typing does; Delete, Escape and
    // the Ctrl combinations carry none.
    const struct {
        const char* name;
        std::vector<platform::InputEvent> keys;
    } cases[] = {
        {"N", tap(Key::N, 0, 'n')},    {"M", tap(Key::M, 0, 'm')},    {"S", tap(Key::S, 0, 's')},
        {"L", tap(Key::L, 0, 'l')},    {"Q", tap(Key::Q, 0, 'q')},    {"1", tap(Key::Num1, 0, '1')},
        {"2", tap(Key::Num2, 0, '2')}, {"3", tap(Key::Num3, 0, '3')}, {"4", tap(Key::Num4, 0, '4')},
        {"V", tap(Key::V, 0, 'v')},    {"Delete", tap(Key::Delete)},  {"Ctrl+Z", tap(Key::Z, ctrl)},
        {"Ctrl+Y", tap(Key::Y, ctrl)}, {"Ctrl+C", tap(Key::C, ctrl)}, {"Ctrl+V", tap(Key::V, ctrl)},
        {"Escape", tap(Key::Escape)},
    };
    // An edit for Ctrl+Z to undo: x = 5 typed into the field.
    std::vector<platform::InputEvent> five = text("5");
    const auto enter = tap(Key::Enter);
    five.insert(five.end(), enter.begin(), enter.end());
    // Enter commits the value, which moves node 3 from 4 to 5 and leaves a step in the history.
    // Without it the Ctrl+Z case would pass even if the shortcut ran, as there would be nothing to
    // undo.
    click_x(five);
    ASSERT_EQ(node_3_x(), 5.0);
    const std::size_t messages = state.messages.entries().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkflowStage stage = state.stage;
        const ToolKind tool = state.tools.tool.kind;
        // The revision also catches edits that leave x alone, such as an added or deleted member.
        const std::uint64_t revision = state.model().revision();
        const bool view_3d = state.view.view_3d;
        click_x(c.keys);
        EXPECT_EQ(state.stage, stage) << c.name;
        EXPECT_EQ(state.tools.tool.kind, tool) << c.name;
        EXPECT_EQ(state.view.view_3d, view_3d) << c.name;
        EXPECT_EQ(state.model().revision(), revision) << c.name;
        EXPECT_TRUE(state.selection.contains(SelectionItem::node(NodeId{3}))) << c.name;
        EXPECT_EQ(state.messages.entries().size(), messages)
            << c.name << ": " << testing::texts(state.messages).back();
        EXPECT_FALSE(state.windows.pending_action) << c.name;
        // Escape leaves the entry; any other key leaves it open until Escape.
        if (std::string_view(c.name) != "Escape") {
            EXPECT_TRUE(ui.widget("X").selected) << c.name;
            // Leaving with Escape drops what was typed: in case "1" a 1 goes into the entry, yet x
            // is still 5.0 afterwards. It also closes the entry, so the next case starts with a
            // fresh click.
            ui.push_events(tap(Key::Escape));
            drain();
        }
        EXPECT_FALSE(ui.widget("X").selected) << c.name;
        EXPECT_EQ(node_3_x(), 5.0) << c.name;
    }
}

// The fake window keeps the titles it is sent. The two frames of start add one entry and the frame
// after the edit adds a second with a leading star, so a size of 2 also shows that a frame with an
// unchanged title sends nothing.
TEST_F(AppFrames, TheTitleFollowsTheDocument) {
    start(frame_project());
    ASSERT_FALSE(window.titles.empty());
    EXPECT_EQ(window.titles.back(), "Frame (frame.json) — Quillvane");
    testing::edit_model(state);
    ui.frame();
    EXPECT_EQ(window.titles.back(), "*Frame (frame.json) — Quillvane");
    EXPECT_EQ(window.titles.size(), 2u);  // sent only on changes
}

// The cases run in order on one state, so a new case has to fit what the earlier ones leave
// behind. None of those before Ctrl+N edits the model, which is why that one starts a new project
// at once instead of asking about unsaved changes.
TEST_F(AppFrames, ShortcutKeysBecomeCommands) {
    start();
    const struct {
        const char* name;
        Key key;
        testing::Modifiers modifiers;
        std::function<bool(const AppState&)> check;
    } cases[] = {
        {"G toggles the grid", Key::G, {}, [](const AppState& s) { return !s.view.show_grid; }},
        {"Shift+N picks the Node tool",
         Key::N,
         {.shift = true},
         [](const AppState& s) { return s.tools.tool.kind == ToolKind::Node; }},
        {"L shows loads in the Loads stage",
         Key::L,
         {},
         [](const AppState& s) {
             // L has to switch three things together: the tool, the stage and the display of
             // loads.
             return s.tools.tool.kind == ToolKind::NodalLoad && s.stage == WorkflowStage::Loads &&
                    s.view.show_loads;
         }},
        {"F5 on an empty model warns",
         Key::F5,
         {},
         [](const AppState& s) { return s.messages.entries().back().severity == Severity::Warning; }},
        {"Ctrl+N on a clean document starts a new one",
         Key::N,
         {.ctrl = true},
         [](const AppState& s) { return s.messages.entries().back().text == "New project."; }},
        {"Escape steps the tool back",
         Key::Escape,
         {},
         [](const AppState& s) { return s.tools.tool.kind == ToolKind::Select; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.tap_key(c.key, c.modifiers);
        EXPECT_TRUE(c.check(state));
    }
}

// after_frame runs inside the same ImGui frame, after the application, so it sees the keys a
// widget drawn there would see. G is a shortcut and must be gone by then. A is bound to nothing
// here and must still arrive, which proves that the probe works.
TEST_F(AppFrames, ConsumedKeysReachNoWidget) {
    bool g_seen = false;
    bool a_seen = false;
    after_frame = [&] {
        // Collected with "or" because a press is reported in a single frame, while a tap may span
        // several.
        g_seen = g_seen || ImGui::IsKeyPressed(key_index(Key::G));
        a_seen = a_seen || ImGui::IsKeyPressed(key_index(Key::A));
    };
    start();
    ui.tap_key(Key::G);
    ui.tap_key(Key::A);
    EXPECT_FALSE(state.view.show_grid);
    EXPECT_FALSE(g_seen);
    EXPECT_TRUE(a_seen);
}

// The document commands (F5, Ctrl+S, …) wait for the entry instead: field_entry_ui_test.
TEST_F(AppFrames, ATextFieldKeepsItsKeys) {
    std::string text = "abc";
    bool focus = true;
    after_frame = [&] {
        ImGui::SetNextWindowPos({400, 300});
        ImGui::Begin("text_test", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
        char buffer[32] = {};
        // One byte less than the buffer is copied, so the zero from the initialisation stays as
        // the terminator.
        text.copy(buffer, sizeof buffer - 1);
        // Focus is asked for in the first frame only. Taking focus this way selects the whole
        // text, so one Backspace empties "abc".
        if (focus) ImGui::SetKeyboardFocusHere();
        focus = false;
        if (ImGui::InputText("##field", buffer, sizeof buffer)) text = buffer;
        ImGui::End();
    };
    start(frame_project());
    // Gives Backspace something to delete should it reach the shortcuts: the member count checked
    // below would then drop from 2 to 1.
    state.selection.insert(SelectionItem::member(MemberId{1}));
    ui.frame();
    const std::size_t messages = state.messages.size();
    ui.tap_key(Key::G);
    ui.tap_key(Key::Backspace);
    EXPECT_EQ(text, "");  // Backspace deleted the selected text, not the selected member
    ui.tap_key(Key::Z, {.ctrl = true});
    EXPECT_EQ(text, "abc");  // the field's own undo
    EXPECT_EQ(state.messages.size(), messages);
    EXPECT_TRUE(state.view.show_grid);
    EXPECT_EQ(state.model().members().size(), 2u);
    // Equal revisions show that Ctrl+Z did not touch the document and that no edit is waiting to
    // enter the history.
    EXPECT_EQ(state.model().revision(), state.history.snapshot.revision());

    // Once the field lets go of the keyboard, the shortcuts work again.
    after_frame = [] {};
    // Two frames are needed: the first no longer submits the field, and ImGui releases an active
    // item when the following frame begins and finds it was not submitted.
    ui.frame();
    ui.frame();
    ui.tap_key(Key::G);
    EXPECT_FALSE(state.view.show_grid);
}

TEST_F(AppFrames, EscapeClosesTheErrorWindowBeforeTheAboutWindow) {
    start();
    // The error window is open for as long as error_text holds a value, so setting the text opens
    // it and closing it empties the optional.
    state.windows.error_text = "Could not open x: y";
    state.windows.about_open = true;
    ui.frame();
    EXPECT_TRUE(ui.find(with_icon(Icon::Check, "OK")));
    // One Escape closes one window. With both open the first press takes the error and leaves the
    // About window for the second.
    ui.tap_key(Key::Escape);
    EXPECT_FALSE(state.windows.error_text);
    EXPECT_TRUE(state.windows.about_open);
    ui.tap_key(Key::Escape);
    EXPECT_FALSE(state.windows.about_open);
}

TEST_F(AppFrames, TheErrorWindowEndsWithItsOkButton) {
    start();
    state.windows.error_text = "first";
    ui.frame();
    state.windows.error_text = "second";  // a newer error replaces the text
    ui.frame();
    // A single OK is enough after two errors, since both texts went into the same optional and the
    // second replaced the first.
    ASSERT_TRUE(ui.click(with_icon(Icon::Check, "OK")));
    EXPECT_FALSE(state.windows.error_text);
}

// The close is refused in the very frame it arrives and kept as a pending Quit; the window with
// the three answers is looked up one frame later.
TEST_F(AppFrames, CloseWithUnsavedChangesAsksAndCancelKeepsRunning) {
    start(frame_project());
    testing::edit_model(state);
    close_request();
    EXPECT_FALSE(closed);
    EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
    ui.frame();
    ASSERT_TRUE(ui.find(with_icon(Icon::Save, "Save")));
    EXPECT_TRUE(ui.find(with_icon(Icon::Trash2, "Discard changes")));

    // Requests are dropped while the window is open.
    ui.tap_key(Key::F5);
    ui.tap_key(Key::G);
    EXPECT_TRUE(state.view.show_grid);
    // F5 started no analysis, neither while the window was open nor before.
    EXPECT_TRUE(std::holds_alternative<AnalysisNotRun>(state.analysis));

    ASSERT_TRUE(ui.click(with_icon(Icon::X, "Cancel")));
    EXPECT_FALSE(state.windows.pending_action);
    // close_asks counts the closes the application itself asks for. Cancel must ask for none,
    // whereas discarding asks for one.
    EXPECT_EQ(window.close_asks, 0);
    close_request();  // a later close asks again
    EXPECT_FALSE(closed);
    EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
}

// Here start gets no project path. After the failed save the quit is neither pending nor
// confirmed, and the node added by edit_model is still in the model, so the user keeps both the
// program and the work.
TEST_F(AppFrames, SaveThatFailsDropsTheQuit) {
    start();
    testing::edit_model(state);
    close_request();
    ui.frame();
    ASSERT_TRUE(ui.click(with_icon(Icon::Save, "Save")));
    EXPECT_FALSE(state.windows.pending_action);
    EXPECT_EQ(window.close_asks, 0);
    EXPECT_FALSE(state.close_confirmed);
    EXPECT_EQ(state.model().nodes().size(), 1u);
}

// Quitting takes two steps: the button sets close_confirmed and asks the window to close, and the
// close request that follows passes because of that confirmation. The second close_request plays
// the part of that follow-up.
TEST_F(AppFrames, DiscardConfirmsAndTheNextCloseGoesThrough) {
    start();
    testing::edit_model(state);
    close_request();
    ui.frame();
    ASSERT_TRUE(ui.click(with_icon(Icon::Trash2, "Discard changes")));
    EXPECT_EQ(window.close_asks, 1);
    EXPECT_TRUE(state.close_confirmed);
    close_request();
    EXPECT_TRUE(closed);
}

// A close while an export runs asks in a window of its own; each of its buttons does its answer.
TEST_F(AppFrames, TheExportQuestionOfACloseAnswersByItsButtons) {
    using End = testing::HeldExport::End;
    const struct {
        const char* button;
        Icon icon;
        int closes;  // close requests once the export has ended
        bool export_stopped;
    } cases[] = {
        {"Wait, then close", Icon::LogOut, 1, false},
        {"Stop and close", Icon::Square, 1, true},
        {"Keep working", Icon::X, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Every case gets a new state and a new window, so close_asks counts from 0. The document
        // is left unedited, which keeps the unsaved-changes question out of the way.
        start();
        window = FakeWindow{};
        // Holds the export in its running state until end is called, so the test decides when it
        // finishes.
        testing::HeldExport held;
        held.start(state, dir() / "drawing.svg");
        close_request();
        EXPECT_FALSE(closed);
        ui.frame();
        ASSERT_TRUE(ui.find(with_icon(Icon::LogOut, "Wait, then close")));
        EXPECT_TRUE(ui.find(with_icon(Icon::X, "Keep working")));
        ASSERT_TRUE(ui.click(with_icon(c.icon, c.button)));
        // Has to be read before the export ends, because export_job is empty afterwards.
        EXPECT_EQ(state.export_job->cancelling(), c.export_stopped);
        if (c.icon == Icon::LogOut) {
            // Waiting: the question stays, without its Wait button, until the export has ended.
            ui.frame();
            EXPECT_FALSE(ui.find(with_icon(Icon::LogOut, "Wait, then close")));
            EXPECT_TRUE(ui.find(with_icon(Icon::Square, "Stop and close")));
            EXPECT_EQ(window.close_asks, 0);
        }
        // The export ends as written in all three cases, even the one told to stop, so the number
        // of closes depends on the chosen answer and not on how the export went.
        held.end(state, End::Written);
        ui.frame();
        EXPECT_EQ(window.close_asks, c.closes);
        EXPECT_FALSE(state.windows.export_close);
        EXPECT_FALSE(state.export_job);
    }
}

// Ctrl+N on an edited document does not clear it but leaves New pending. Escape then acts like
// Cancel: the one node from edit_model is still there.
TEST_F(AppFrames, EscapeDropsThePendingAction) {
    start();
    testing::edit_model(state);
    ui.tap_key(Key::N, {.ctrl = true});
    EXPECT_EQ(state.windows.pending_action, PendingAction::New);
    ui.tap_key(Key::Escape);
    EXPECT_FALSE(state.windows.pending_action);
    EXPECT_EQ(state.model().nodes().size(), 1u);
}

TEST_F(AppFrames, MenusOpenTheWindows) {
    start(frame_project());
    ASSERT_TRUE(ui.click("Analysis"));
    ASSERT_TRUE(ui.click(with_icon(Icon::Settings, "Analysis settings…")));
    EXPECT_TRUE(state.windows.analysis_settings_window_open);
    ASSERT_TRUE(ui.click("Geometry"));
    // Splitting needs a selected member, so the item is drawn but disabled until member 1 is
    // selected below.
    EXPECT_FALSE(ui.widget(with_icon(Icon::Scissors, "Split selected members…")).enabled);
    state.selection.insert(SelectionItem::member(MemberId{1}));
    ui.frame();
    ui.frame();
    ASSERT_TRUE(ui.click("Geometry"));
    ASSERT_TRUE(ui.click(with_icon(Icon::Scissors, "Split selected members…")));
    EXPECT_TRUE(state.windows.split_window_open);
}

TEST_F(AppFrames, GenerateTrussFromTheGeometryMenuFitsAnEmptyModel) {
    start();
    ASSERT_TRUE(ui.click("Geometry"));
    ASSERT_TRUE(ui.click(with_icon(Icon::Spline, "Generate truss…")));
    ASSERT_TRUE(state.windows.truss_window);
    // The window opens with default settings; the counts of nodes and members checked below follow
    // from these defaults.
    EXPECT_EQ(*state.windows.truss_window, TrussWindowState{});
    ui.run_frames(2);
    // Both flags are cleared by hand, so that a set flag after the click can only come from
    // generating the truss.
    state.view.fit_pending = false;
    state.view.view3d.fit_pending = false;
    ASSERT_TRUE(ui.click(editors::truss_window::generate_caption()));
    EXPECT_FALSE(state.windows.truss_window);
    // The 14 nodes go with the 25 members in the message below: 2 × 14 − 3 = 25, the member count
    // of a simple plane truss.
    EXPECT_EQ(state.model().nodes().size(), 14u);
    EXPECT_TRUE(state.view.view3d.fit_pending);
    EXPECT_EQ(state.messages.entries().back().text,
              "Generated Pratt (parallel chords) truss: 14 nodes, 25 members.");
    // Not offered while another window is open.
    state.windows.units_window_open = true;
    ui.frame();
    ASSERT_TRUE(ui.click("Geometry"));
    EXPECT_FALSE(ui.widget(with_icon(Icon::Spline, "Generate truss…")).enabled);
}

TEST_F(AppFrames, TheTreeOpensTheEditorsWhoseApplyIsOneUndoStep) {
    start(frame_project());
    ASSERT_TRUE(ui.click(with_icon(Icon::Plus, "Add section…")));
    ASSERT_TRUE(state.windows.editors.section);
    EXPECT_TRUE(state.blocking_window_open());
    ui.run_frames(2);
    // Both counts are taken with the editor already open, so the differences of 1 belong to Apply
    // alone and opening the editor is not counted.
    const std::size_t sections = state.model().sections().size();
    const std::size_t steps = state.history.undo_entries.size();
    ASSERT_TRUE(ui.click(with_icon(Icon::Check, "Apply")));
    EXPECT_FALSE(state.windows.editors.section);
    EXPECT_EQ(state.model().sections().size(), sections + 1);
    EXPECT_EQ(state.history.undo_entries.size(), steps + 1);

    // The tree's material row opens that material; Escape closes the editor unsaved.
    const Material& first = state.model().materials().begin()->second;
    // The button is found by its tooltip, and several rows may have one like it; the check of the
    // editor's mode below confirms that this one belongs to the first material.
    const RecordedWidget* edit = ui.recorder().find_by_tooltip("Edit");  // the row's edit button
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ui.click_at(edit->rect.center()));
    ASSERT_TRUE(state.windows.editors.material);
    EXPECT_EQ(state.windows.editors.material->mode, editors::EditorMode<MaterialId>::edit(first.id));
    ui.tap_key(Key::Escape);
    EXPECT_FALSE(state.windows.editors.any_open());
    // The header is clicked only when the button is not drawn, since a click on an open group
    // would fold it. The "(0)" is part of the caption and holds while the project has no profiles.
    if (!ui.find(with_icon(Icon::Plus, "Add profile…"))) {
        ASSERT_TRUE(ui.click("Member profiles (0)"));
    }
    ASSERT_TRUE(ui.click(with_icon(Icon::Plus, "Add profile…")));
    EXPECT_TRUE(state.windows.editors.profile);
}

TEST_F(AppFrames, TheTreeOpensTheCombinationEditor) {
    start(frame_project());
    // Put straight into the model so that the combination editor has a case to offer for its "Add
    // case" button.
    LoadCase dead;
    dead.id = LoadCaseId{1};
    dead.name = "Dead";
    ASSERT_TRUE(state.model().add_load_case(dead));
    ui.run_frames(2);
    // The tree scrolls down to its load combinations.
    ui.move_pointer(ui.widget(with_icon(Icon::Plus, "Add section…")).rect.center());
    ui.frame();
    ui.wheel(-20.0f);
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::Plus, "Add load combination…")));
    ASSERT_TRUE(state.windows.editors.combination);
    EXPECT_EQ(state.windows.editors.combination->name, "Combination 1");
    EXPECT_TRUE(state.blocking_window_open());
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::Plus, "Add case")));
    ui.frame();  // the new row moves OK down
    // Read just before OK, so the one new step is that click's own and not due to the load case
    // added earlier.
    const std::size_t steps = state.history.undo_entries.size();
    ASSERT_TRUE(ui.click(with_icon(Icon::Check, "OK")));
    EXPECT_FALSE(state.windows.editors.combination);
    ASSERT_TRUE(state.model().load_combination_by_id(LoadCombinationId{1}));
    EXPECT_EQ(state.history.undo_entries.size(), steps + 1);

    // Deleting the combination closes its editor.
    editors::open_combination_editor(state.windows.editors, state.model(), LoadCombinationId{1});
    ASSERT_TRUE(state.windows.editors.combination);
    // Removed behind the editor's back; the next frame must notice that its combination is gone
    // and close it.
    ASSERT_TRUE(state.model().remove_load_combination(LoadCombinationId{1}));
    ui.frame();
    EXPECT_FALSE(state.windows.editors.combination);
}

TEST_F(AppFrames, QuitFromTheMenuClosesACleanDocumentAndAsksForADirtyOne) {
    start();
    ASSERT_TRUE(ui.click("File"));
    ASSERT_TRUE(ui.click(with_icon(Icon::LogOut, "Quit")));
    EXPECT_EQ(window.close_asks, 1);
    EXPECT_TRUE(state.close_confirmed);

    // The first half left close_confirmed set, so the second half begins with a new state. The
    // frame callback picks it up by itself, but the window lives on and its counter has to be
    // reset by hand.
    AppState dirty = AppState::create(options());
    state = std::move(dirty);
    window.close_asks = 0;
    testing::edit_model(state);
    ui.frame();
    ASSERT_TRUE(ui.click("File"));
    ASSERT_TRUE(ui.click(with_icon(Icon::LogOut, "Quit")));
    EXPECT_EQ(window.close_asks, 0);
    EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
}

TEST_F(AppFrames, SplitWindowSplitsTheSelectedMembers) {
    start(frame_project());
    state.selection.insert(SelectionItem::member(MemberId{1}));
    state.windows.split_window_open = true;
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::Scissors, "Split")));
    EXPECT_FALSE(state.windows.split_window_open);
    // One member gives way to two parts: 2 − 1 + 2 = 3.
    EXPECT_EQ(state.model().members().size(), 3u);
    EXPECT_EQ(state.messages.entries().back().text, "Split 1 member into 2 parts.");
}

TEST_F(AppFrames, TheSplitCountIsSharedAndKeptWithinItsRange) {
    start(frame_project());
    state.selection.insert(SelectionItem::member(MemberId{1}));
    // The count lives in the widget memory and not in AppState. The stored 500 is above the limit,
    // and drawing the window must bring the stored value itself down to 100; the 3 stored later is
    // within the range and is used as it is.
    widget_memory().store<int>("quillvane_split_count", "", 500);
    state.windows.split_window_open = true;
    ui.run_frames(2);
    EXPECT_EQ(widget_memory().load<int>("quillvane_split_count"), 100);
    widget_memory().store<int>("quillvane_split_count", "", 3);
    ui.run_frames(1);
    ASSERT_TRUE(ui.click(with_icon(Icon::Scissors, "Split")));
    EXPECT_EQ(state.messages.entries().back().text, "Split 1 member into 3 parts.");
    // With no member selected the window closes by itself.
    state.selection.clear();
    state.windows.split_window_open = true;
    ui.run_frames(1);
    EXPECT_FALSE(state.windows.split_window_open);
}

// NaN compares unequal even to itself, so a window that looks for changes by comparing old and new
// settings could see one in every frame, raising the revision and adding undo steps without any
// input.
TEST_F(AppFrames, AnAnalysisSettingsWindowOnANaNToleranceChangesNothing) {
    start();
    AnalysisSettings loaded;
    loaded.residual_tolerance = std::numeric_limits<double>::quiet_NaN();
    state.model().set_analysis(loaded);
    // Lets the frame take in the new settings before the revision and the undo count are read, so
    // later differences come from the open window.
    ui.frame();
    const std::uint64_t revision = state.model().revision();
    const std::size_t entries = state.history.undo_entries.size();
    state.windows.analysis_settings_window_open = true;
    // Several frames, because a repeated false change would show up frame after frame.
    ui.run_frames(5);
    EXPECT_TRUE(state.windows.analysis_settings_window_open);
    EXPECT_EQ(state.model().revision(), revision);
    EXPECT_EQ(state.history.undo_entries.size(), entries);
}

TEST_F(AppFrames, TheBottomPanelTabsAndBadges) {
    start(frame_project());
    ASSERT_TRUE(ui.click(with_icon(Icon::Stethoscope, "Diagnostics")));
    EXPECT_EQ(state.panels.bottom_tab, BottomTab::Diagnostics);
    // The badge is drawn with a space on either side of its number and is missing altogether when
    // there is nothing to report.
    EXPECT_FALSE(ui.find(" 1 "));
    testing::edit_model(state);  // an orphan node: one warning
    ui.frame();
    ASSERT_TRUE(ui.find(" 1 "));
    EXPECT_EQ(ui.widget(" 1 ").tooltip, "0 errors, 1 warning");
}

// tree_open changes at once, while tree_shown follows over several frames: still above 0 after the
// first and exactly 0 after ten more. While it moves, a frame has to ask for the next one, or an
// idle window would stop halfway.
TEST_F(AppFrames, HidingASidePanelAnimatesWithRepaints) {
    start();
    state.panels.tree_open = false;
    window.repaints.clear();
    ui.frame();
    EXPECT_GT(state.panels.tree_shown, 0.0f);
    EXPECT_FALSE(window.repaints.empty());
    ui.run_frames(10);
    EXPECT_EQ(state.panels.tree_shown, 0.0f);
    // Emptied again, so the list covers just the one frame after the animation has ended.
    window.repaints.clear();
    ui.frame();
    EXPECT_TRUE(window.repaints.empty());  // idle: no repaint asked
}

}  // namespace frame_ui_test
}  // namespace qv::gui
