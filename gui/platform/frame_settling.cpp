/*
 * Keeps two countdowns, one of frames to draw without waiting and one of extra frames for a
 * changing layout; input refills both.
 */
#include "gui/platform/frame_settling.hpp"

#include <algorithm>

namespace qv::gui {

void FrameSettling::after_frame(std::uint64_t layout) {
    const bool changed = last_layout_ && *last_layout_ != layout;
    last_layout_ = layout;
    // Extras come singly, once the first countdown is spent, so a never-settling layout still
    // stops.
    if (changed && frames_ == 0 && layout_frames_ > 0) {
        frames_ = 1;
        --layout_frames_;
    }
}

bool FrameSettling::take_frame() {
    if (frames_ <= 0) return false;
    --frames_;
    return true;
}

void FrameSettling::took_input() {
    frames_ = kInputFrames;
    layout_frames_ = kMaxLayoutFrames;
}

void FrameSettling::after_wait(bool woke, bool busy) {
    if (busy) {
        frames_ = std::max(frames_, 1);
    } else if (woke) {
        frames_ = kInputFrames;
        layout_frames_ = kMaxLayoutFrames;
    }
}

}  // namespace qv::gui
