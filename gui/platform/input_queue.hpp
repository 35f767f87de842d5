#pragma once
// Key and character events between the window system and the toolkit. The toolkit reads the
// key-down array once a frame, so a key pressed and released between two frames would never be
// seen down: a quick tap of a shortcut, of Delete or of Enter in a field would be lost. The
// window system's events therefore wait here, and each frame takes them in arrival order up to
// the first key event that would change a key a second time in that frame, or change a modifier
// (Shift, Ctrl, Alt, Super) after another key went down in it; that event and all later ones
// wait for the next frame. A tap shows as down for one frame and up in the next, and a key is
// seen with the modifiers held when it went down, also when Ctrl is let go before the S of a
// quick Ctrl+S.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <variant>
#include <vector>

namespace qv::gui::platform {

// The window system's key actions, with its values.
enum class KeyAction : std::uint8_t { Release = 0, Press = 1, Repeat = 2 };

struct KeyEvent {
    int key = 0;  // index into the toolkit's key-down array; others pass through unchecked
    int scancode = 0;
    KeyAction action = KeyAction::Press;
    int mods = 0;
    bool operator==(const KeyEvent&) const = default;
};

struct CharEvent {
    unsigned codepoint = 0;
    bool operator==(const CharEvent&) const = default;
};

using InputEvent = std::variant<KeyEvent, CharEvent>;

class InputQueue {
public:
    // Size of the toolkit's key-down array.
    static constexpr int kKeyCount = 512;
    // With more events waiting than this (the frames cannot keep up), a frame takes them all,
    // as they arrived.
    static constexpr std::size_t kMaxWaiting = 256;

    // Whether the key is one of the eight modifier keys.
    static bool is_modifier(int key);

    // An event from the window system, in arrival order.
    void push(const InputEvent& event);
    // The events the frame about to start sees, in arrival order; call once a frame.
    std::vector<InputEvent> take_frame();
    // Whether events wait for a later frame: the loop then runs that frame without waiting for
    // input.
    bool waiting() const { return !events_.empty(); }

private:
    std::deque<InputEvent> events_;
    std::bitset<kKeyCount> down_;  // keys down as handed out so far
};

}  // namespace qv::gui::platform
