// When the event loop may wait: a few frames after input, and more while the layout changes.

#include "gui/platform/frame_settling.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qv::gui {
namespace frame_settling_test {

// Runs frames with the given layouts (the last one repeated) until the loop would wait; the
// number of frames drawn without waiting.
int frames_until_idle(FrameSettling& settling, const std::vector<std::uint64_t>& layouts) {
    int drawn = 0;
    for (;;) {
        const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(drawn), layouts.size() - 1);
        settling.after_frame(layouts[k]);
        if (!settling.take_frame()) return drawn;
        settling.after_wait(false, false);
        ++drawn;
        if (drawn > 100) return drawn;
    }
}

TEST(FrameSettling, DrawsOnWhileTheLayoutChangesAndStopsWhenItHolds) {
    const struct {
        const char* name;
        std::vector<std::uint64_t> layouts;
        int frames;
    } cases[] = {
        {"a still layout: the input frames only", {7}, FrameSettling::kInputFrames},
        // Frames 4 to 6 still change; frame 7 lays out as frame 6 did.
        {"a table fitting its columns over seven frames", {1, 2, 3, 4, 5, 6, 7}, 7},
        {"a layout that never settles: bounded",
         {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2},
         FrameSettling::kInputFrames + FrameSettling::kMaxLayoutFrames},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSettling settling;
        EXPECT_EQ(frames_until_idle(settling, c.layouts), c.frames);
    }
}

TEST(FrameSettling, InputRenewsTheFramesAndABusyFieldDrawsOneAtATime) {
    FrameSettling settling;
    EXPECT_EQ(frames_until_idle(settling, {1}), FrameSettling::kInputFrames);
    settling.after_wait(true, false);
    EXPECT_EQ(frames_until_idle(settling, {1}), FrameSettling::kInputFrames);
    settling.after_wait(false, true);
    settling.after_frame(1);
    EXPECT_TRUE(settling.take_frame());
    settling.after_frame(1);
    EXPECT_FALSE(settling.take_frame());
}

// A key polled during the last frame of a round is taken by the frame after it: that frame and
// a whole round more are drawn, as after a wait that returned.
TEST(FrameSettling, InputTakenAtTheEndOfARoundStartsAnother) {
    FrameSettling settling;
    for (int i = 0; i < FrameSettling::kInputFrames; ++i) {
        settling.after_frame(1);
        ASSERT_TRUE(settling.take_frame());
        settling.after_wait(false, false);
    }
    settling.after_frame(1);
    settling.took_input();
    EXPECT_EQ(frames_until_idle(settling, {1}), FrameSettling::kInputFrames);
}

}  // namespace frame_settling_test
}  // namespace qv::gui
