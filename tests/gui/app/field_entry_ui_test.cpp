// Keyboard habits of every kind of field in whole frames of the application, typed at full speed
// through the window layer's input queue: Tab commits an entry as Enter does and moves on to the
// next control of the window, Shift+Tab to the one before; a refused text keeps the value; Escape
// only leaves the entry; Ctrl+S, the window's close request and F5 during an entry first commit
// it. One table of fields, each run through every key sequence; one table of windows walked with
// Tab past the last field of a section, through their buttons and round their end.

#include "app_fixture.hpp"
#include "support/harness.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "io/project_file.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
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
    void start(const std::string& text = project()) {
        // No automatic analysis: its reply would come in a frame the thread decides, and move
        // what the clicks aim at.
        write("settings.json", R"({"auto_solve": false})");
        StartOptions o = options();
        o.project_path = write("frame.json", text);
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
    bool document = true;        // the fields write the model (false: tool options or an editor)
    bool blocking = false;       // they lie in a window that blocks the document commands
    bool enter_reopens = false;  // Enter runs the row's action and opens the first field again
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
         [](const AppState& s, const Model&) { return s.tools.node_y; }, 1.0, false, false, true},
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
        EXPECT_EQ(in_entry(p.first), p.enter_reopens);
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

// The windows whose last field of a section a Tab leaves: from that field, each control a Tab
// reaches in turn (buttons and check boxes among them), the last one a field again, round the
// window's end where the walk passes it. Typing lands in each: a field takes the text, a button
// keeps the keys from the shortcuts and Enter presses it.
struct TabWalk {
    const char* name;
    std::function<void(EntryFrames&, AppState&)> show;
    std::vector<std::string> path;
    std::function<double(const AppState&)> first_value;   // of path[0], in the unit typed
    std::function<bool(const AppState&)> last_took_4;     // path.back() holds the typed 4
    std::function<bool(const AppState&)> second_pressed;  // what Enter on path[1] did
};

const member_load::Uniform& uniform_load(const AppState& s) {
    return std::get<member_load::Uniform>((**s.model().member_load_by_id(MemberLoadId{1})).kind);
}

std::vector<TabWalk> tab_walks() {
    return {
        {"node tool",
         [](EntryFrames& f, AppState& s) {
             s.tools.tool = Tool::of(ToolKind::Node);
             f.ui.run_frames(3);
         },
         {"node_y", icons::with_icon(Icon::Plus, "Add node"), icons::glyph_text(Icon::Grid3x3),
          "grid_spacing"},
         [](const AppState& s) { return s.tools.node_y; },
         [](const AppState& s) { return s.view.grid_spacing == 4.0; },
         [](const AppState& s) {
             return testing::texts(s.messages).back().ends_with(" at (0.000, 1.000) m.");
         }},
        {"material editor",
         [](EntryFrames& f, AppState& s) {
             editors::open_material_editor(s.windows.editors, s.model(), MaterialId{1});
             f.ui.run_frames(3);
         },
         {"material_thermal_expansion", icons::with_icon(Icon::X, "Cancel"),
          icons::with_icon(Icon::Check, "Apply"), "Name"},
         [](const AppState& s) { return s.windows.editors.material->thermal_expansion * 1e6; },
         [](const AppState& s) { return s.windows.editors.material->name == "4"; },
         [](const AppState& s) { return !s.windows.editors.material; }},
        {"section editor",
         [](EntryFrames& f, AppState& s) {
             editors::open_section_editor(s.windows.editors, s.model(), s.document.project.section_colors,
                                          s.document.project.display_units.length, SectionId{1});
             f.ui.run_frames(3);
         },
         {"section_section-height", "Rotated 90° (minor axis)", icons::with_icon(Icon::X, "Cancel"),
          icons::with_icon(Icon::Check, "Apply"), "Name"},
         [](const AppState& s) { return s.windows.editors.section->height * 1000.0; },
         [](const AppState& s) { return s.windows.editors.section->name == "4"; },
         [](const AppState& s) { return s.windows.editors.section->rotated_90; }},
        {"member load editor",
         [](EntryFrames& f, AppState& s) {
             s.set_workflow_stage(WorkflowStage::Loads);
             s.selection.insert(SelectionItem::member(MemberId{2}));
             s.selection.focused_member_load = MemberLoadId{1};
             f.ui.run_frames(3);
         },
         {"qY", icons::with_icon(Icon::Plus, "Add load"), icons::glyph_text(Icon::Trash2), "Fx, Fy", "F, α",
          "qX"},
         [](const AppState& s) { return uniform_load(s).qy / 1000.0; },
         [](const AppState& s) { return uniform_load(s).qx == 4000.0; },
         [](const AppState& s) { return s.model().member_loads().size() == 2; }},
    };
}

class TabWalks : public EntryFrames {
protected:
    static std::string project() {
        std::string text = EntryFrames::project();
        text.insert(text.rfind('}'), R"(, "member_loads": [{"id": 1, "load_case_id": 1, "member_id": 2,
      "coordinate_system": "global", "load": {"type": "uniform", "qx": 0.0, "qy": -10000.0}}])");
        return text;
    }
    // Whether a control of that label holds the keyboard: a button focused, a field in entry.
    bool landed(std::string_view label) const {
        return std::ranges::any_of(ui.recorder().find_all(label), [](const RecordedWidget* w) {
            return w->focused || (w->kind == WidgetKind::QuantityField && w->selected);
        });
    }
    void keys(const std::vector<InputEvent>& events) {
        ui.push_events(events);
        drain();
    }
};

TEST_F(TabWalks, TabPastTheLastFieldMovesOnThroughTheWindowAndShiftTabComesBack) {
    for (const TabWalk& walk : tab_walks()) {
        SCOPED_TRACE(walk.name);
        state = AppState{};
        window = FakeWindow{};
        start(project());
        walk.show(*this, state);
        const WorkflowStage stage = state.stage;
        const ToolKind tool = state.tools.tool.kind;
        const std::vector<std::string>& path = walk.path;

        click_then(path[0], typed("1", {tap(Key::Tab)}));
        for (std::size_t i = 1; i < path.size(); ++i) {
            EXPECT_TRUE(landed(path[i])) << path[i];
            // "3" and "n" on a button are no stage and no tool; the last field takes the 4.
            keys(i + 1 < path.size() ? typed("3n", {tap(Key::Tab)}) : typed("4", {tap(Key::Enter)}));
        }
        EXPECT_TRUE(walk.last_took_4(state));
        EXPECT_EQ(state.stage, stage);
        EXPECT_EQ(state.tools.tool.kind, tool);

        // The same way back, and the first field takes what is typed then.
        click_then(path.back(), {});
        for (std::size_t i = path.size() - 1; i-- > 0;) {
            keys(tap(Key::Tab, kShift));
            EXPECT_TRUE(landed(path[i])) << path[i];
        }
        keys(typed("5", {tap(Key::Enter)}));
        EXPECT_DOUBLE_EQ(walk.first_value(state), 5.0);

        // Enter on the control after the field presses it.
        click_then(path[0], typed("1", {tap(Key::Tab)}));
        keys(tap(Key::Enter));
        EXPECT_TRUE(walk.second_pressed(state));
    }
}

// Add node reached by Tab holds the keyboard: Enter presses it, Ctrl+Z still undoes, a typed 3 is
// no stage; Escape lets it go, and the 3 is the stage shortcut again.
TEST_F(TabWalks, AFocusedButtonKeepsThePlainKeysUntilEscape) {
    start();
    state.tools.tool = Tool::of(ToolKind::Node);
    ui.run_frames(3);
    const std::string add = icons::with_icon(Icon::Plus, "Add node");
    click_then("node_x", typed("6", {tap(Key::Tab)}) + typed("0", {tap(Key::Tab)}));
    ASSERT_TRUE(ui.widget(add).focused);
    keys(tap(Key::Enter));
    EXPECT_EQ(state.model().nodes().size(), 4u);
    keys(tap(Key::Z, kCtrl) + typed("3"));
    EXPECT_EQ(state.model().nodes().size(), 3u);
    EXPECT_EQ(state.stage, WorkflowStage::Geometry);
    EXPECT_TRUE(ui.widget(add).focused);
    keys(tap(Key::Escape));
    EXPECT_FALSE(ui.widget(add).focused);
    EXPECT_EQ(state.tools.tool.kind, ToolKind::Node);  // the Escape was the button's
    keys(typed("3"));
    EXPECT_EQ(state.stage, WorkflowStage::Loads);
}

// Enter in the node tool's X or Y adds the node only with a text the field takes: a refused one
// adds none at the old coordinates.
TEST_F(EntryFrames, EnterInTheNodeFieldsAddsTheNodeOnlyWithATakenText) {
    start();
    state.tools.tool = Tool::of(ToolKind::Node);
    ui.run_frames(3);
    click_then("node_x", typed("3,5", {tap(Key::Enter)}));
    EXPECT_EQ(state.model().nodes().size(), 3u);
    click_then("node_x", typed("3.5", {tap(Key::Enter)}));
    EXPECT_EQ(testing::texts(state.messages).back(), "Added node 4 at (3.500, 0.000) m.");
    EXPECT_TRUE(in_entry("node_x"));  // open for the next node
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
