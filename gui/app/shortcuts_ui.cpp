/*
 * Bridges ImGui's key state and the shortcut code: collect_frame_keys samples the frame's presses,
 * and hide_consumed_keys erases those that a shortcut took, so it must run after matching and
 * before the widgets read their keys.
 */
#include "gui/app/app_ui.hpp"

#include <imgui.h>

namespace qv::gui {

FrameKeys collect_frame_keys() {
    const ImGuiIO& io = ImGui::GetIO();
    const Modifiers held{
        .alt = io.KeyAlt, .ctrl = io.KeyCtrl, .shift = io.KeyShift, .mac_cmd = false, .command = io.KeyCtrl};
    FrameKeys keys;
    for (const Key key : kShortcutKeys) {
        // Key repeat is on, so holding Ctrl+Z keeps undoing.
        if (!ImGui::IsKeyPressed(key_index(key), true)) continue;
        // 1.86 has no clipboard events: the platform's Ctrl+C, Ctrl+V and Ctrl+X stand for them.
        if (held.command && !held.shift && !held.alt && (key == Key::C || key == Key::V || key == Key::X)) {
            keys.events.push_back(key == Key::C   ? ClipboardEvent::Copy
                                  : key == Key::V ? ClipboardEvent::Paste
                                                  : ClipboardEvent::Cut);
            // Marked consumed at once, so that no table entry takes the key as well.
            keys.presses.push_back({key, held, true, true});
            continue;
        }
        keys.presses.push_back({key, held, true, false});
    }
    return keys;
}

void hide_consumed_keys(const FrameKeys& keys) {
    ImGuiIO& io = ImGui::GetIO();
    for (const KeyPress& press : keys.presses) {
        if (!press.consumed) continue;
        const int index = key_index(press.key);
        io.KeysDown[index] = false;
        // ImGui treats a negative duration as a key that is up.
        io.KeysDownDuration[index] = -1.0f;
        io.KeysDownDurationPrev[index] = -1.0f;
    }
}

}  // namespace qv::gui
