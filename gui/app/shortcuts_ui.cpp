#include "gui/app/app.hpp"
#include "gui/platform/keys.hpp"

#include <imgui.h>

namespace qv::gui {

FrameKeys collect_frame_keys() {
    const ImGuiIO& io = ImGui::GetIO();
    const Modifiers held{
        .alt = io.KeyAlt, .ctrl = io.KeyCtrl, .shift = io.KeyShift, .mac_cmd = false, .command = io.KeyCtrl};
    FrameKeys keys;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        const int index = platform::key_index(key);
        if (index < 0 || !ImGui::IsKeyPressed(index, true)) continue;
        // 1.86 has no clipboard events: the platform's Ctrl+C, Ctrl+V and Ctrl+X stand for them.
        if (held.command && !held.shift && !held.alt && (key == Key::C || key == Key::V || key == Key::X)) {
            keys.events.push_back(key == Key::C   ? ClipboardEvent::Copy
                                  : key == Key::V ? ClipboardEvent::Paste
                                                  : ClipboardEvent::Cut);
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
        const int index = platform::key_index(press.key);
        if (index < 0) continue;
        io.KeysDown[index] = false;
        io.KeysDownDuration[index] = -1.0f;
        io.KeysDownDurationPrev[index] = -1.0f;
    }
}

}  // namespace qv::gui
