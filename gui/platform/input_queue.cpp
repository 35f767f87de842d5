#include "gui/platform/input_queue.hpp"

#include "gui/platform/keys.hpp"

namespace qv::gui::platform {

bool InputQueue::is_modifier(int key) {
    return key >= key_index(Key::LeftShift) && key <= key_index(Key::RightSuper);
}

void InputQueue::push(const InputEvent& event) { events_.push_back(event); }

std::vector<InputEvent> InputQueue::take_frame() {
    const bool flush = events_.size() > kMaxWaiting;
    std::bitset<kKeyCount> changed;
    bool other_went_down = false;
    std::vector<InputEvent> frame;
    while (!events_.empty()) {
        if (const auto* key = std::get_if<KeyEvent>(&events_.front());
            key && key->key >= 0 && key->key < kKeyCount && key->action != KeyAction::Repeat) {
            const auto index = static_cast<std::size_t>(key->key);
            const bool down = key->action == KeyAction::Press;
            if (down != down_[index]) {
                const bool modifier = is_modifier(key->key);
                if (!flush && (changed[index] || (modifier && other_went_down))) break;
                changed[index] = true;
                down_[index] = down;
                if (down && !modifier) other_went_down = true;
            }
        }
        frame.push_back(events_.front());
        events_.pop_front();
    }
    return frame;
}

}  // namespace qv::gui::platform
