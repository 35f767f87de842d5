#pragma once
// How many frames the event loop draws before it waits again. After input (or a wait that
// returned) a few frames let hover and animation states settle; beyond those, frames go on while
// the layout still changes from one frame to the next (a table or group sized from the previous
// frame), until two frames in a row lay out alike, at most kMaxLayoutFrames more.

#include <cstdint>
#include <optional>

namespace qv::gui {

class FrameSettling {
public:
    static constexpr int kInputFrames = 4;
    static constexpr int kMaxLayoutFrames = 8;

    // After a frame was drawn, with the signature of its layout.
    void after_frame(std::uint64_t layout);
    // Whether the next frame is drawn without waiting; counts it.
    bool take_frame();
    // After a frame that took input (keys, characters, buttons, pointer moves, wheel turns):
    // kInputFrames more follow it, also when a poll at the end of a round brought the input.
    void took_input();
    // After the wait (or poll): `woke` when input arrived or a wait returned, `busy` while a text
    // field is edited or a button held (a frame at a time then).
    void after_wait(bool woke, bool busy);

private:
    int frames_ = kInputFrames;
    int layout_frames_ = kMaxLayoutFrames;
    std::optional<std::uint64_t> last_layout_;
};

// The layout of the current ImGui context's last frame as one number: the places and content
// sizes of the windows drawn and the column widths of the tables drawn (UI library).
std::uint64_t layout_signature();

}  // namespace qv::gui
