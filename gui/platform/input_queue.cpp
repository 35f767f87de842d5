/*
 * Hands queued input out in frame-sized batches, in arrival order, ending a batch before an event
 * that would hide or blur a change already in it. Key and button states persist between calls, so
 * only real transitions split batches. Once more than kMaxWaiting events wait, splitting is
 * dropped and everything is returned at once.
 */
#include "gui/platform/input_queue.hpp"

#include "gui/platform/keys.hpp"

#include <utility>

namespace qv::gui::platform {

bool InputQueue::is_modifier(int key) {
    // Relies on the key indices from LeftShift to RightSuper being contiguous and holding only
    // modifiers.
    return key >= key_index(Key::LeftShift) && key <= key_index(Key::RightSuper);
}

bool InputQueue::ends_entry(int key) {
    return key == key_index(Key::Tab) || key == key_index(Key::Enter) || key == key_index(Key::KeypadEnter) ||
           key == key_index(Key::Escape);
}

void InputQueue::push(const InputEvent& event) { events_.push_back(event); }

std::vector<InputEvent> InputQueue::take_frame() {
    const bool flush = events_.size() > kMaxWaiting;
    // The call after an entry-ending key returns an empty frame; the exchange clears the flag, so
    // this delay lasts one call.
    if (std::exchange(entry_ended_, false) && !flush) return {};
    std::bitset<kKeyCount> changed;
    std::bitset<kButtonCount> buttons_changed;
    bool other_went_down = false;
    bool typed = false;           // a key or character event taken in this frame
    bool button_changed = false;  // a button went down or up in this frame
    std::vector<InputEvent> frame;
    bool entry_ended = false;  // a key that ends a text entry went down in this frame
    while (!events_.empty()) {
        if (!flush && entry_ended) break;
        const InputEvent& event = events_.front();
        if (const auto* key = std::get_if<KeyEvent>(&event)) {
            if (!flush && button_changed) break;
            if (key->key >= 0 && key->key < kKeyCount && key->action != KeyAction::Repeat) {
                const auto index = static_cast<std::size_t>(key->key);
                const bool down = key->action == KeyAction::Press;
                if (down != down_[index]) {
                    const bool modifier = is_modifier(key->key);
                    // A press and release of the same key land in separate frames, and a modifier
                    // that changes after another key went down waits, so it cannot alter that
                    // key's meaning.
                    if (!flush && (changed[index] || (modifier && other_went_down))) break;
                    changed[index] = true;
                    down_[index] = down;
                    if (down && !modifier) other_went_down = true;
                    if (down && ends_entry(key->key)) entry_ended = true;
                }
            }
            typed = true;
        } else if (std::holds_alternative<CharEvent>(event)) {
            if (!flush && button_changed) break;
            typed = true;
        } else if (const auto* button = std::get_if<MouseButtonEvent>(&event);
                   button && button->button >= 0 && button->button < kButtonCount &&
                   button->action != KeyAction::Repeat) {
            const auto index = static_cast<std::size_t>(button->button);
            const bool down = button->action == KeyAction::Press;
            if (down != buttons_down_[index]) {
                // Likewise a click's press and release are split, and a button change waits behind
                // keys or characters already taken.
                if (!flush && (typed || buttons_changed[index])) break;
                buttons_changed[index] = true;
                buttons_down_[index] = down;
                button_changed = true;
            }
        }
        // Each break above comes before any state is updated, so the event left at the front is
        // judged afresh next time.
        frame.push_back(event);
        events_.pop_front();
    }
    // Also when the keys typed after it have not arrived yet.
    entry_ended_ = entry_ended && !flush;
    return frame;
}

}  // namespace qv::gui::platform
