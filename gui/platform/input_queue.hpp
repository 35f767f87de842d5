#pragma once
// Key, character and mouse button events between the window system and the toolkit. The toolkit
// reads its key-down and button-down arrays once a frame, so a key pressed and released between
// two frames would never be seen down: a quick tap of a shortcut, of Delete or of Enter in a
// field would be lost. The window system's events therefore wait here, and each frame takes them
// in arrival order up to the first event that must wait for the next frame:
// - a key or button event that would change a key or button a second time in that frame;
// - a modifier (Shift, Ctrl, Alt, Super) changing after another key went down in it, so a key is
//   seen with the modifiers held when it went down, also when Ctrl is let go before the S of a
//   quick Ctrl+S;
// - a key or character event after a button changed in that frame, and a button change after a
//   key or character event in it. A click is handled by the widgets of its frame before any key
//   typed after it is seen: the text entry a click opens already holds the keyboard when the
//   keys arrive, so none of them reaches a shortcut;
// - any event after a press of Tab, Enter, keypad Enter or Escape, the keys that end a text entry:
//   what is typed after them belongs to the next field (or to no field), also when the key is
//   still held. The frame after such a press takes no event at all: the field a Tab opens becomes
//   active in it, and a text input reads its keys only from the frame after its first.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <variant>
#include <vector>

namespace qv::gui::platform {

// The window system's key and button actions, with its values.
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

struct MouseButtonEvent {
    int button = 0;  // 0 left, 1 right, 2 middle, …; others pass through unchecked
    KeyAction action = KeyAction::Press;
    int mods = 0;
    bool operator==(const MouseButtonEvent&) const = default;
};

using InputEvent = std::variant<KeyEvent, CharEvent, MouseButtonEvent>;

class InputQueue {
public:
    // Size of the toolkit's key-down array.
    static constexpr int kKeyCount = 512;
    // Size of the toolkit's button-down array.
    static constexpr int kButtonCount = 5;
    // With more events waiting than this (the frames cannot keep up), a frame takes them all,
    // as they arrived.
    static constexpr std::size_t kMaxWaiting = 256;

    // Whether the key is one of the eight modifier keys.
    static bool is_modifier(int key);
    // Whether the key ends a text entry: Tab, Enter, keypad Enter, Escape.
    static bool ends_entry(int key);

    // An event from the window system, in arrival order.
    void push(const InputEvent& event);
    // The events the frame about to start sees, in arrival order; call once a frame.
    std::vector<InputEvent> take_frame();
    // Whether events wait for a later frame: the loop then runs that frame without waiting for
    // input.
    bool waiting() const { return !events_.empty(); }
    // Pointer moves, wheel turns and the pointer entering or leaving the window reach the
    // toolkit directly; noting them tells the loop that a poll brought input.
    void note_pointer() { pointer_moved_ = true; }
    // Whether the pointer was noted since the last call.
    bool take_pointer() { return std::exchange(pointer_moved_, false); }
    // Whether the button is down after the events taken so far.
    bool button_down(int button) const {
        return button >= 0 && button < kButtonCount && buttons_down_[static_cast<std::size_t>(button)];
    }

private:
    std::deque<InputEvent> events_;
    std::bitset<kKeyCount> down_;  // keys down as handed out so far
    std::bitset<kButtonCount> buttons_down_;
    bool pointer_moved_ = false;
    bool entry_ended_ = false;  // the last frame ended with a key that ends a text entry
};

}  // namespace qv::gui::platform
