// Keyboard habits of every kind of field in whole frames of the application, typed at full speed
// through the window layer's input queue: Tab commits an entry as Enter does and opens the next
// field of the same section, Shift+Tab the one before; a refused text keeps the value; Escape
// only leaves the entry; Ctrl+S, the window's close request and F5 during an entry first commit
// it. One table of fields, each run through every key sequence.

#include "app_fixture.hpp"
#include "support/harness.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "io/project_file.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {
namespace field_entry_ui_test {

using platform::CharEvent;
using platform::InputEvent;
using platform::KeyAction;
using platform::KeyEvent;
using platform::MouseButtonEvent;
using testing::FakeWindow;
using testing::UiHarness;

constexpr int kCtrl = 2;  // the window system's modifier bits
constexpr int kShift = 1;

std::vector<InputEvent> tap(Key key, int mods = 0, std::optional<unsigned> c = {}) {
    std::vector<InputEvent> events;
    if (mods & kCtrl) events.push_back(KeyEvent{key_index(Key::LeftControl), 0, KeyAction::Press, 0});
    if (mods & kShift) events.push_back(KeyEvent{key_index(Key::LeftShift), 0, KeyAction::Press, 0});
    events.push_back(KeyEvent{key_index(key), 0, KeyAction::Press, mods});
    if (c) events.push_back(CharEvent{*c});
    events.push_back(KeyEvent{key_index(key), 0, KeyAction::Release, mods});
    if (mods & kShift) events.push_back(KeyEvent{key_index(Key::LeftShift), 0, KeyAction::Release, 0});
    if (mods & kCtrl) events.push_back(KeyEvent{key_index(Key::LeftControl), 0, KeyAction::Release, 0});
    return events;
}

Key key_of(char c) {
    if (c == '.') return Key::Space;  // any key: only the character counts
    if (c == ',') return Key::Minus;
    return static_cast<Key>(std::toupper(static_cast<unsigned char>(c)));
}

// Typed text, then the keys: one burst, as one poll of the window system brings it.
std::vector<InputEvent> typed(std::string_view text, std::vector<std::vector<InputEvent>> then = {}) {
    std::vector<InputEvent> events;
    for (const char c : text) {
        const auto t = tap(key_of(c), 0, static_cast<unsigned char>(c));
        events.insert(events.end(), t.begin(), t.end());
    }
    for (const auto& keys : then) events.insert(events.end(), keys.begin(), keys.end());
    return events;
}

std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class EntryFrames : public testing::AppTest {
protected:
    // The frame of the shared fixture with a load case, a nodal load at node 3 and a roller with a
    // horizontal spring at node 2, so that every field below shows and F5 has something to solve.
    static std::string project() {
        std::string text = kFrameProject;
        text.replace(text.find("\"supports\""), std::string::npos,
                     R"("supports": [{"node_id": 1, "ux": true, "uy": true, "rz": true},
      {"node_id": 2, "ux": false, "uy": true, "rz": false, "springs": [5000000.0, 0.0, 0.0]}],
    "load_cases": [{"id": 1, "name": "Wind", "active": true}],
    "nodal_loads": [{"id": 1, "load_case_id": 1, "node_id": 3, "fx": 20000.0, "fy": 0.0, "mz": 0.0}]})");
        return text;
    }
    void start() {
        // No automatic analysis: its reply would come in a frame the thread decides, and move
        // what the clicks aim at.
        write("settings.json", R"({"auto_solve": false})");
        StartOptions o = options();
        o.project_path = write("frame.json", project());
        state = AppState::create(o);
        ui.set_ui([this] { run_frame(state, window, false); });
        ui.run_frames(2);
    }
    void drain() {
        for (int i = 0; i < 64 && ui.events_waiting(); ++i) ui.frame();
        ui.run_frames(3);
    }
    // A click on the field, then `keys` in the same poll.
    void click_then(std::string_view label, const std::vector<InputEvent>& keys) {
        const RecordedWidget* field = ui.find(label);
        ASSERT_NE(field, nullptr) << "no field " << label;
        ui.move_pointer(field->rect.center());
        ui.frame();
        ui.push_events(std::vector<InputEvent>{MouseButtonEvent{0, KeyAction::Press, 0},
                                               MouseButtonEvent{0, KeyAction::Release, 0}} +
                       keys);
        drain();
    }
    bool in_entry(std::string_view label) const {
        const RecordedWidget* field = ui.find(label);
        return field && field->selected;
    }

public:  // the field table's set-up steps reach the harness and the state
    UiHarness ui;
    FakeWindow window;
    AppState state;
};

// Two fields that follow each other in one section, what each holds in SI units, and the SI
// value of a typed 1.
struct FieldPair {
    const char* name;
    std::function<void(EntryFrames&, AppState&)> show;
    std::string first;
    std::string second;
    std::function<double(const AppState&, const Model&)> first_value;
    std::function<double(const AppState&, const Model&)> second_value;
    double unit = 1.0;
    bool document = true;   // the fields write the model (false: tool options or an editor)
    bool blocking = false;  // they lie in a window that blocks the document commands
};

const Node& node(const Model& m, std::uint64_t id) { return **m.node_by_id(NodeId{id}); }
Support support(const Model& m, std::uint64_t id) { return *m.support_at(NodeId{id}); }
const NodalLoad& nodal_load(const Model& m) { return **m.nodal_load_by_id(NodalLoadId{1}); }

std::vector<FieldPair> field_pairs() {
    const auto select = [](std::uint64_t id, WorkflowStage stage) {
        return [id, stage](EntryFrames& f, AppState& s) {
            s.set_workflow_stage(stage);
            s.selection.insert(SelectionItem::node(NodeId{id}));
            f.ui.run_frames(3);
        };
    };
    return {
        {"node tool X, Y",
         [](EntryFrames& f, AppState& s) {
             s.tools.tool = Tool::of(ToolKind::Node);
             f.ui.run_frames(3);
         },
         "node_x", "node_y", [](const AppState& s, const Model&) { return s.tools.node_x; },
         [](const AppState& s, const Model&) { return s.tools.node_y; }, 1.0, false},
        {"inspector node X, Y", select(3, WorkflowStage::Geometry), "X", "Y",
         [](const AppState&, const Model& m) { return node(m, 3).x; },
         [](const AppState&, const Model& m) { return node(m, 3).y; }, 1.0},
        // ky is disabled under the roller's vertical restraint: Tab passes over it.
        {"inspector springs kx, krz", select(2, WorkflowStage::Supports), "kx", "krz",
         [](const AppState&, const Model& m) { return support(m, 2).kx; },
         [](const AppState&, const Model& m) { return support(m, 2).krz; }, 1000.0},
        {"nodal load form Fx, Fy", select(3, WorkflowStage::Loads), "Fx", "Fy",
         [](const AppState&, const Model& m) { return nodal_load(m).fx; },
         [](const AppState&, const Model& m) { return nodal_load(m).fy; }, 1000.0},
        {"section editor width, height",
         [](EntryFrames& f, AppState& s) {
             editors::open_section_editor(s.windows.editors, s.model(), s.document.project.section_colors,
                                          s.document.project.display_units.length, SectionId{1});
             f.ui.run_frames(3);
         },
         "section_section-width", "section_section-height",
         [](const AppState& s, const Model&) { return s.windows.editors.section->width; },
         [](const AppState& s, const Model&) { return s.windows.editors.section->height; }, 0.001, false,
         true},
    };
}

class FieldTable : public EntryFrames {
protected:
    // Runs `body` once per field pair on a freshly started program.
    void for_each_pair(const std::function<void(const FieldPair&)>& body) {
        for (const FieldPair& pair : field_pairs()) {
            SCOPED_TRACE(pair.name);
            state = AppState{};
            window = FakeWindow{};
            start();
            pair.show(*this, state);
            ASSERT_NE(ui.find(pair.first), nullptr) << pair.name;
            ASSERT_NE(ui.find(pair.second), nullptr) << pair.name;
            body(pair);
            if (HasFatalFailure()) return;
        }
    }
    double first(const FieldPair& p) const { return p.first_value(state, state.model()); }
    double second(const FieldPair& p) const { return p.second_value(state, state.model()); }
};

TEST_F(FieldTable, TabCommitsAndOpensTheNextFieldAndShiftTabThePreviousOne) {
    for_each_pair([&](const FieldPair& p) {
        // "1" Tab "2" Enter: one value in each field, never 12 in the first.
        click_then(p.first, typed("1", {tap(Key::Tab)}) + typed("2", {tap(Key::Enter)}));
        EXPECT_DOUBLE_EQ(first(p), 1.0 * p.unit);
        EXPECT_DOUBLE_EQ(second(p), 2.0 * p.unit);
        EXPECT_FALSE(in_entry(p.first));
        EXPECT_FALSE(in_entry(p.second));

        // Shift+Tab from the second field goes back to the first.
        click_then(p.second, typed("3", {tap(Key::Tab, kShift)}) + typed("4", {tap(Key::Enter)}));
        EXPECT_DOUBLE_EQ(second(p), 3.0 * p.unit);
        EXPECT_DOUBLE_EQ(first(p), 4.0 * p.unit);

        // Tab from the second commits it as well.
        click_then(p.second, typed("5", {tap(Key::Tab)}));
        EXPECT_DOUBLE_EQ(second(p), 5.0 * p.unit);
        EXPECT_FALSE(in_entry(p.first));
        EXPECT_FALSE(in_entry(p.second));
    });
}

TEST_F(FieldTable, ARefusedTextKeepsTheValueAndTabStillMovesOn) {
    for_each_pair([&](const FieldPair& p) {
        const double before = first(p);
        click_then(p.first, typed("3,5", {tap(Key::Tab)}) + typed("6", {tap(Key::Enter)}));
        EXPECT_EQ(first(p), before);
        EXPECT_NE(ui.widget(p.first).fill.a, 0);  // shown in the error colour
        EXPECT_DOUBLE_EQ(second(p), 6.0 * p.unit);
    });
}

TEST_F(FieldTable, EscapeOnlyLeavesTheEntry) {
    for_each_pair([&](const FieldPair& p) {
        const double before = first(p);
        const ToolKind tool = state.tools.tool.kind;
        const std::size_t selected = state.selection.items.size();
        const bool editor = state.windows.editors.section.has_value();
        click_then(p.first, typed("7", {tap(Key::Escape)}));
        EXPECT_EQ(first(p), before);
        EXPECT_FALSE(in_entry(p.first));
        // The same press stepped no tool back, cleared no selection and closed no window.
        EXPECT_EQ(state.tools.tool.kind, tool);
        EXPECT_EQ(state.selection.items.size(), selected);
        EXPECT_EQ(state.windows.editors.section.has_value(), editor);
        // The next Escape is the shortcut's again.
        ui.push_events(tap(Key::Escape));
        drain();
        if (editor)
            EXPECT_FALSE(state.windows.editors.section.has_value());
        else
            EXPECT_TRUE(state.tools.tool.kind != tool || state.selection.items.size() != selected);
    });
}

TEST_F(FieldTable, CtrlSDuringAnEntrySavesTheTypedValue) {
    for_each_pair([&](const FieldPair& p) {
        const std::size_t messages = state.messages.size();
        click_then(p.first, typed("8", {tap(Key::S, kCtrl)}));
        EXPECT_DOUBLE_EQ(first(p), 8.0 * p.unit);
        EXPECT_FALSE(in_entry(p.first));
        const std::vector<std::string> log = testing::texts(state.messages);
        const bool saved = log.size() > messages && log.back().starts_with("Saved ");
        // A blocking window drops the document commands, as it does without an entry.
        EXPECT_EQ(saved, !p.blocking);
        if (p.document && saved) {
            EXPECT_FALSE(state.is_dirty());
            const auto reloaded = io::load_project(dir() / "frame.json");
            ASSERT_TRUE(reloaded);
            EXPECT_DOUBLE_EQ(p.first_value(state, reloaded->model), 8.0 * p.unit);
        }
    });
}

TEST_F(FieldTable, ClosingDuringAnEntryAsksWithTheTypedValue) {
    for_each_pair([&](const FieldPair& p) {
        click_then(p.first, typed("9"));
        window.close_request = true;
        ui.frame();
        window.close_request = false;
        EXPECT_TRUE(window.cancelled);  // held back until the entry committed
        ui.run_frames(2);
        EXPECT_DOUBLE_EQ(first(p), 9.0 * p.unit);
        if (p.document) {
            // The typed value makes the document dirty: the unsaved-changes question asks.
            EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
            EXPECT_EQ(window.close_asks, 0);
        } else {
            EXPECT_FALSE(state.windows.pending_action);
            EXPECT_EQ(window.close_asks, 1);
        }
    });
}

TEST_F(FieldTable, F5DuringAnEntrySolvesWithTheTypedValue) {
    const auto runs = [&] {
        std::size_t n = 0;
        for (const std::string& text : testing::texts(state.messages))
            n += text.starts_with("Linear static analysis finished");
        return n;
    };
    for_each_pair([&](const FieldPair& p) {
        const std::size_t before = runs();
        click_then(p.first, typed("5", {tap(Key::F5)}));
        EXPECT_DOUBLE_EQ(first(p), 5.0 * p.unit);
        EXPECT_FALSE(in_entry(p.first));
        // A blocking window drops F5; otherwise the results are those of the model with the
        // typed value.
        EXPECT_EQ(runs(), before + (p.blocking ? 0 : 1));
        if (!p.blocking) {
            EXPECT_EQ(state.results_status(), ResultsStatus::Current);
        }
    });
}

// A click on the canvas while the inspector's X field holds "2": the value goes to node 3, whose
// field it was, before the click selects anything else.
TEST_F(EntryFrames, ACanvasClickCommitsTheEntryFirst) {
    start();
    state.selection.insert(SelectionItem::node(NodeId{3}));
    ui.run_frames(3);
    click_then("X", typed("2"));
    ASSERT_TRUE(in_entry("X"));
    const ImGuiWindow* canvas = ImGui::FindWindowByName("central_area");
    ASSERT_NE(canvas, nullptr);
    ui.click_at({canvas->Pos.x + 12.0f, canvas->Pos.y + canvas->Size.y * 0.5f});
    ui.run_frames(2);
    EXPECT_EQ(node(state.model(), 3).x, 2.0);
    EXPECT_EQ(node(state.model(), 2).x, 0.0);
}

// A refused text with Ctrl+S or a close request waiting: the field shows the refusal and nothing
// else happens, so the typed text is never lost behind a save or a closed window.
TEST_F(EntryFrames, ARefusedEntryDropsWhatWaitedForIt) {
    start();
    state.selection.insert(SelectionItem::node(NodeId{3}));
    ui.run_frames(3);
    const std::size_t messages = state.messages.size();
    click_then("X", typed("3,5", {tap(Key::S, kCtrl)}));
    EXPECT_EQ(state.messages.size(), messages);
    click_then("X", typed("3,5"));
    window.close_request = true;
    ui.frame();
    window.close_request = false;
    ui.run_frames(2);
    EXPECT_EQ(window.close_asks, 0);
    EXPECT_FALSE(state.windows.pending_action);
    EXPECT_EQ(node(state.model(), 3).x, 4.0);
}

// Escape closes an open menu, drop-down list or popup first, and does nothing else; a window the
// Escape order closes goes with the first Escape that neither a field nor a popup took.
TEST_F(EntryFrames, EscapeClosesTheOpenPopupThenTheWindow) {
    start();
    ASSERT_TRUE(ui.click("File"));
    ASSERT_TRUE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel));
    state.tools.tool = Tool::of(ToolKind::Node);
    ui.tap_key(Key::Escape);
    EXPECT_FALSE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel));
    EXPECT_EQ(state.tools.tool.kind, ToolKind::Node);
    ui.tap_key(Key::Escape);
    EXPECT_EQ(state.tools.tool.kind, ToolKind::Select);

    // The export window: the first Escape leaves its field's entry, the second closes it.
    state.windows.export_svg_window = SvgExportDialog{};
    ui.run_frames(3);
    click_then("export_width", typed("5"));
    ASSERT_TRUE(in_entry("export_width"));
    ui.push_events(tap(Key::Escape));
    drain();
    EXPECT_FALSE(in_entry("export_width"));
    EXPECT_TRUE(state.windows.export_svg_window);
    ui.push_events(tap(Key::Escape));
    drain();
    EXPECT_FALSE(state.windows.export_svg_window);
}

}  // namespace field_entry_ui_test
}  // namespace qv::gui
