/*
 * Turns a frame's key presses and clipboard events into commands and applies them to AppState. One
 * of shortcut_commands, entry_commands or button_commands reads the frame, depending on what holds
 * the keyboard; it walks the fixed table, marks the presses it takes as consumed and returns their
 * commands in table order. run_shortcut_commands then passes them one by one to run_command. A
 * consumed press is invisible to later entries, so the table's order decides which shortcut wins.
 */
#include "gui/app/shortcuts.hpp"
#include "gui/app/copy_paste.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/app/frame.hpp"

#include "gui/app/app_state.hpp"
#include "gui/tools/edit_commands.hpp"

#include <array>

namespace qv::gui {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kCmd{.command = true};
constexpr Modifiers kCmdShift{.shift = true, .command = true};

using C = ShortcutCommand;

constexpr Command stage(WorkflowStage s) { return {C::Stage, static_cast<std::uint8_t>(s)}; }
constexpr Command tool(ToolKind k) { return {C::Tool, static_cast<std::uint8_t>(k)}; }

// Order matters: matches ignores an extra Shift, so Ctrl+Shift+S fits both the SaveAs and the Save
// entry. SaveAs stands first and consumes the press; with Save ahead of it, SaveAs could not be
// reached. The same holds for Ctrl+Shift+Z, which must meet Redo before Undo.
constexpr std::array<Shortcut, 24> kTable{{
    {kCmdShift, Key::S, {C::SaveAs}},
    {kCmdShift, Key::Z, {C::Redo}},
    {kCmd, Key::Z, {C::Undo}},
    {kCmd, Key::Y, {C::Redo}},
    {kCmd, Key::S, {C::Save}},
    {kCmd, Key::O, {C::Open}},
    {kCmd, Key::N, {C::New}},
    {kNone, Key::F5, {C::Solve}},
    {kNone, Key::Escape, {C::Cancel}},
    {kNone, Key::Num1, stage(WorkflowStage::Geometry)},
    {kNone, Key::Num2, stage(WorkflowStage::Supports)},
    {kNone, Key::Num3, stage(WorkflowStage::Loads)},
    {kNone, Key::Num4, stage(WorkflowStage::Results)},
    {kNone, Key::N, tool(ToolKind::Node)},
    {kNone, Key::M, tool(ToolKind::Member)},
    {kNone, Key::B, tool(ToolKind::Member)},
    {kNone, Key::S, tool(ToolKind::Support)},
    {kNone, Key::L, tool(ToolKind::NodalLoad)},
    {kNone, Key::Q, tool(ToolKind::MemberLoad)},
    {kNone, Key::Delete, {C::DeleteSelected}},
    {kNone, Key::Backspace, {C::DeleteSelected}},
    {kNone, Key::Home, {C::FitView}},
    {kNone, Key::G, {C::ToggleGrid}},
    {kNone, Key::V, {C::Toggle3d}},
}};

// The 3D view ignores tool commands and keeps stage and tool as they are. Otherwise the stage
// follows the tool, except for Select, which leaves it alone.
void run_tool_command(AppState& state, ToolKind kind) {
    if (state.view.view_3d) return;
    state.pending_pick.reset();
    switch (kind) {
        case ToolKind::Select: break;
        case ToolKind::Node:
        case ToolKind::Member: state.stage = WorkflowStage::Geometry; break;
        case ToolKind::Support: state.stage = WorkflowStage::Supports; break;
        case ToolKind::NodalLoad:
        case ToolKind::MemberLoad:
            state.stage = WorkflowStage::Loads;
            state.view.show_loads = true;
            break;
    }
    state.tools.tool = Tool::of(kind);
}

// One Escape undoes a single layer: a blocking window first, then in 3D the selection, otherwise a
// pending pick, the picking of a grid origin, a load drag, and last whatever the tool has pending.
// An Escape that ends a pick therefore leaves the tool's own state untouched.
void run_cancel(AppState& state) {
    if (state.blocking_window_open()) {
        cancel_blocking_window(state);
        return;
    }
    if (state.view.view_3d) {
        state.selection.clear();
        return;
    }
    if (state.pending_pick) {
        state.pending_pick.reset();
    } else if (state.view.picking_grid_origin) {
        state.view.picking_grid_origin = false;
    } else if (tool_state::cancel_load_drag(state.tools, state.model())) {
        // the dragged load is back where it was
    } else {
        tool_state::cancel_pending(state.tools, state.selection);
    }
}

void run_command(AppState& state, const Command& command, WindowControl& window, double time) {
    switch (command.command) {
        case C::New: state.new_project(); break;
        case C::Open: state.request_file_command(PendingAction::Open, window); break;
        case C::Save: document_actions::save_project(state, time); break;
        case C::SaveAs: document_actions::save_project_as(state, time); break;
        case C::Solve:
            state.run_analysis();
            // The switch to the Results stage and the Select tool needs a current result; after a
            // run that does not give one, stage and tool stay as they were.
            if (state.results_status() == ResultsStatus::Current) {
                state.stage = WorkflowStage::Results;
                state.tools.tool = Tool::of(ToolKind::Select);
            }
            break;
        case C::Stage:
            if (command.argument > 3) break;
            state.pending_pick.reset();
            state.set_workflow_stage(static_cast<WorkflowStage>(command.argument));
            break;
        case C::Tool:
            if (command.argument <= 5) run_tool_command(state, static_cast<ToolKind>(command.argument));
            break;
        case C::Cancel: run_cancel(state); break;
        case C::DeleteSelected:
            if (!state.view.view_3d)
                selection::delete_selected(state.selection, state.model(), state.tools, state.messages);
            break;
        case C::FitView:
            // Only raises a request flag; the 2D and 3D views have separate ones, so a request for
            // one does not touch the other.
            if (state.view.view_3d)
                state.view.view3d.fit_pending = true;
            else
                state.view.fit_pending = true;
            break;
        case C::ToggleGrid: state.view.show_grid = !state.view.show_grid; break;
        case C::Toggle3d: state.view.view_3d = !state.view.view_3d; break;
        case C::Undo:
            state.tools.load_drag.reset();  // the dragged load's snapshot belongs to the undone model
            report_history_step(state.messages, false, state.history.undo(state.model(), time));
            state.inspector.notice.reset();
            break;
        case C::Redo:
            state.tools.load_drag.reset();
            report_history_step(state.messages, true, state.history.redo(state.model(), time));
            state.inspector.notice.reset();
            break;
        case C::Copy: copy_paste::copy_selection(state); break;
        case C::Paste: copy_paste::begin_paste(state); break;
    }
}

}  // namespace

std::span<const Shortcut> shortcut_table() { return kTable; }

bool matches(const Shortcut& entry, const KeyPress& press) {
    const Modifiers& want = entry.modifiers;
    const Modifiers& held = press.modifiers;
    if (!press.pressed || press.key != entry.key) return false;
    if ((want.alt && !held.alt) || (want.ctrl && !held.ctrl) || (want.shift && !held.shift) ||
        (want.mac_cmd && !held.mac_cmd))
        return false;
    // Compared both ways, unlike the other modifiers: with Ctrl+S held, the plain S entry fails
    // here, so saving does not also switch to the support tool. Shift+N, by contrast, still picks
    // the node tool.
    return want.command == held.command;
}

namespace {

bool acts_on_document(ShortcutCommand command) {
    return command == C::Save || command == C::SaveAs || command == C::Open || command == C::New ||
           command == C::Solve;
}

// For each entry of the table that `wanted` takes, in order: consumes every matching press and
// appends the entry's command once.
template <class Wanted>
std::vector<Command> consume_matches(FrameKeys& keys, Wanted wanted) {
    std::vector<Command> commands;
    for (const Shortcut& entry : kTable) {
        if (!wanted(entry)) continue;
        bool matched = false;
        // The loop runs on after a match, so two presses of the same shortcut in a frame give one
        // command and neither leaks to a widget. M and B are separate entries, though, and pressed
        // together they give two Member commands.
        for (KeyPress& press : keys.presses) {
            if (press.consumed || !matches(entry, press)) continue;
            press.consumed = true;
            matched = true;
        }
        if (matched) commands.push_back(entry.command);
    }
    return commands;
}

void append_clipboard_commands(const FrameKeys& keys, std::vector<Command>& commands) {
    for (ClipboardEvent event : keys.events) {
        if (event == ClipboardEvent::Copy) commands.push_back({C::Copy});
        if (event == ClipboardEvent::Paste) commands.push_back({C::Paste});
    }
}

}  // namespace

std::vector<Command> shortcut_commands(FrameKeys& keys) {
    std::vector<Command> commands = consume_matches(keys, [](const Shortcut&) { return true; });
    append_clipboard_commands(keys, commands);
    return commands;
}

std::vector<Command> entry_commands(FrameKeys& keys) {
    // collect_frame_keys delivers Ctrl+C, Ctrl+V and Ctrl+X already consumed; clearing the flag
    // lets them pass hide_consumed_keys and reach the field. This has to happen before matching,
    // or it would also wipe the marks set there.
    for (KeyPress& press : keys.presses) press.consumed = false;  // the clipboard keys are the field's
    return consume_matches(keys,
                           [](const Shortcut& entry) { return acts_on_document(entry.command.command); });
}

std::vector<Command> button_commands(FrameKeys& keys) {
    std::vector<Command> commands = consume_matches(keys, [](const Shortcut& entry) {
        return entry.modifiers.command || entry.command.command == C::Solve;
    });
    append_clipboard_commands(keys, commands);
    return commands;
}

// The order of the branches is the order in which stacked windows close, one for each call. With
// an error text over an open settings window, the first Escape clears the error and the second
// closes the settings. When none of the named windows is open, the editors are closed together.
void cancel_blocking_window(AppState& state) {
    WindowsState& w = state.windows;
    if (w.error_text) {
        w.error_text.reset();
    } else if (w.save_question) {
        w.save_question.reset();
    } else if (w.export_question) {
        w.export_question.reset();
    } else if (w.export_close) {
        drop_export_close(state);
    } else if (w.pending_action) {
        w.pending_action.reset();
    } else if (w.about_open) {
        w.about_open = false;
    } else if (w.settings_window_open) {
        w.settings_window_open = false;
        save_settings_now(state);
    } else if (w.units_window_open) {
        w.units_window_open = false;
    } else if (w.split_window_open) {
        w.split_window_open = false;
    } else if (w.truss_window) {
        w.truss_window.reset();
    } else if (w.export_svg_window) {
        w.export_svg_window.reset();
    } else if (w.export_report_window) {
        w.export_report_window.reset();
    } else {
        w.editors.close_all();
    }
}

void run_shortcut_commands(AppState& state, std::span<const Command> commands, WindowControl& window,
                           double time) {
    for (const Command& command : commands) {
        // Checked anew before each command, because an earlier one may open or close a window. If
        // Escape and 1 arrive together and Escape closes the last window, the stage change after
        // it still runs.
        if (state.blocking_window_open() && command.command != C::Cancel) continue;
        run_command(state, command, window, time);
    }
}

}  // namespace qv::gui
