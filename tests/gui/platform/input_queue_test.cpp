#include "gui/platform/input_queue.hpp"

#include "gui/platform/keys.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qv::gui::platform {
namespace input_queue_test {

KeyEvent press(Key key) { return {key_index(key), 0, KeyAction::Press, 0}; }
KeyEvent release(Key key) { return {key_index(key), 0, KeyAction::Release, 0}; }
KeyEvent repeat(Key key) { return {key_index(key), 0, KeyAction::Repeat, 0}; }

// Pushes one batch of window-system events (what one poll delivers), then runs frames until
// nothing waits; each entry is the set of keys down in that frame, as the toolkit's backend
// would leave its key-down array after the frame's events.
class Frames {
public:
    void push(const std::vector<InputEvent>& batch) {
        for (const InputEvent& e : batch) queue.push(e);
    }
    std::vector<std::set<int>> run() {
        std::vector<std::set<int>> frames;
        for (int guard = 0; guard < 100; ++guard) {
            for (const InputEvent& e : queue.take_frame()) {
                if (const auto* k = std::get_if<KeyEvent>(&e)) {
                    if (k->action == KeyAction::Press) down.insert(k->key);
                    if (k->action == KeyAction::Release) down.erase(k->key);
                }
            }
            frames.push_back(down);
            if (!queue.waiting()) return frames;
        }
        ADD_FAILURE() << "the queue never drained";
        return frames;
    }
    InputQueue queue;
    std::set<int> down;
};

std::set<int> keys(std::initializer_list<Key> list) {
    std::set<int> s;
    for (const Key k : list) s.insert(key_index(k));
    return s;
}

TEST(InputQueue, EveryTapWithinOnePollIsSeenDownForAFrameWithItsModifiers) {
    using F = std::vector<std::set<int>>;
    struct Case {
        const char* name;
        std::vector<InputEvent> batch;
        F frames;
    };
    const Key ctrl = Key::LeftControl;
    const Case cases[] = {
        {"tap", {press(Key::S), release(Key::S)}, F{keys({Key::S}), {}}},
        {"ctrl+s", {press(ctrl), press(Key::S), release(Key::S), release(ctrl)}, F{keys({ctrl, Key::S}), {}}},
        // A quick hand lets Ctrl go before the S.
        {"ctrl+s, ctrl up first",
         {press(ctrl), press(Key::S), release(ctrl), release(Key::S)},
         F{keys({ctrl, Key::S}), {}}},
        // Shift pressed after the S does not reach back to it.
        {"s, then shift",
         {press(Key::S), press(Key::LeftShift), release(Key::S), release(Key::LeftShift)},
         F{keys({Key::S}), keys({Key::LeftShift}), {}}},
        // The tapped Z is never down together with the later Ctrl, nor C without it.
        {"z, then ctrl+c",
         {press(Key::Z), release(Key::Z), press(ctrl), press(Key::C), release(Key::C), release(ctrl)},
         F{keys({Key::Z}), keys({ctrl, Key::C}), {}}},
        {"double tap",
         {press(Key::Delete), release(Key::Delete), press(Key::Delete), release(Key::Delete)},
         F{keys({Key::Delete}), {}, keys({Key::Delete}), {}}},
        // Different keys tapped one after the other share a frame only while no key changes twice.
        {"l then enter",
         {press(Key::L), release(Key::L), press(Key::Enter), release(Key::Enter)},
         F{keys({Key::L}), keys({Key::Enter}), keys({Key::Enter}), {}}},
        {"held with repeats", {press(Key::Down), repeat(Key::Down), repeat(Key::Down)}, F{keys({Key::Down})}},
    };
    for (const Case& c : cases) {
        Frames frames;
        frames.push(c.batch);
        EXPECT_EQ(frames.run(), c.frames) << c.name;
    }
}

TEST(InputQueue, AReleaseInALaterPollIsNotHeldBack) {
    Frames frames;
    frames.push({press(Key::F5)});
    EXPECT_EQ(frames.run(), (std::vector{keys({Key::F5})}));
    frames.push({repeat(Key::F5), release(Key::F5), press(Key::N)});
    EXPECT_EQ(frames.run(), (std::vector{keys({Key::N})}));
}

// Characters keep their place among the key events, so text edits apply in the order typed:
// "1", Backspace, "2" never lets the Backspace act after the "2".
TEST(InputQueue, CharactersWaitInOrderWithTheKeys) {
    InputQueue queue;
    const std::vector<InputEvent> typed = {press(Key::Num1),      CharEvent{'1'},          release(Key::Num1),
                                           press(Key::Backspace), release(Key::Backspace), press(Key::Num2),
                                           CharEvent{'2'},        release(Key::Num2)};
    for (const InputEvent& e : typed) queue.push(e);
    const std::vector<std::vector<InputEvent>> expected = {
        {press(Key::Num1), CharEvent{'1'}},
        {release(Key::Num1), press(Key::Backspace)},
        {release(Key::Backspace), press(Key::Num2), CharEvent{'2'}},
        {release(Key::Num2)},
    };
    for (const auto& frame : expected) EXPECT_EQ(queue.take_frame(), frame);
    EXPECT_FALSE(queue.waiting());
    EXPECT_TRUE(queue.take_frame().empty());
}

// What is typed after Tab, Enter or Escape, the keys that end a text entry, waits, also while the
// key is still held: "1", Tab, "2" rolled over never puts the 2 into the field the Tab left. The
// frame after the key takes nothing, so that the field a Tab opens is active when the 2 comes.
TEST(InputQueue, TypingAfterAKeyThatEndsAnEntryWaitsForTheFrameAfterNext) {
    // Typed in one burst, or with the rest arriving after the frame that took the key.
    for (const bool split : {false, true}) {
        for (const Key ends : {Key::Tab, Key::Enter, Key::KeypadEnter, Key::Escape}) {
            SCOPED_TRACE(split);
            InputQueue queue;
            for (const InputEvent& e : std::vector<InputEvent>{press(Key::Num1), CharEvent{'1'}, press(ends)})
                queue.push(e);
            const std::vector<InputEvent> rest = {press(Key::Num2), CharEvent{'2'}, release(ends),
                                                  release(Key::Num1), release(Key::Num2)};
            if (!split)
                for (const InputEvent& e : rest) queue.push(e);
            EXPECT_EQ(queue.take_frame(),
                      (std::vector<InputEvent>{press(Key::Num1), CharEvent{'1'}, press(ends)}));
            if (split)
                for (const InputEvent& e : rest) queue.push(e);
            EXPECT_TRUE(queue.waiting());
            EXPECT_TRUE(queue.take_frame().empty());
            EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{press(Key::Num2), CharEvent{'2'},
                                                                   release(ends), release(Key::Num1)}));
            // The 2 is seen down for a frame before it goes up, as every tap is.
            EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{release(Key::Num2)}));
            EXPECT_FALSE(queue.waiting());
        }
    }
}

// Keys outside the key-down array and releases of keys never pressed hold nothing up.
TEST(InputQueue, UnknownKeysAndStrayReleasesPassAtOnce) {
    InputQueue queue;
    const std::vector<InputEvent> batch = {
        KeyEvent{-1, 97, KeyAction::Press, 0},
        KeyEvent{-1, 97, KeyAction::Release, 0},
        KeyEvent{600, 0, KeyAction::Press, 0},
        KeyEvent{600, 0, KeyAction::Release, 0},
        release(Key::A),
        release(Key::A),
        press(Key::A),
    };
    for (const InputEvent& e : batch) queue.push(e);
    EXPECT_EQ(queue.take_frame(), batch);
    EXPECT_FALSE(queue.waiting());
}

// When the frames cannot keep up, a backlog is not kept without bound: one frame takes it all.
TEST(InputQueue, ABacklogBeyondTheLimitIsTakenAtOnce) {
    InputQueue queue;
    const std::size_t taps = InputQueue::kMaxWaiting / 2 + 1;
    for (std::size_t i = 0; i < taps; ++i) {
        queue.push(press(Key::Space));
        queue.push(release(Key::Space));
    }
    EXPECT_EQ(queue.take_frame().size(), 2 * taps);
    EXPECT_FALSE(queue.waiting());
    // The key is up afterwards: a new tap is held back as usual.
    queue.push(press(Key::Space));
    queue.push(release(Key::Space));
    EXPECT_EQ(queue.take_frame().size(), 1u);
    EXPECT_EQ(queue.take_frame().size(), 1u);
}

// A click and the keys typed after it in one poll: the press and the release each get a frame
// of their own and the keys wait for the frame after the release, so the widgets handle the
// click before any key is seen. Keys before a click keep their frame ahead of it.
TEST(InputQueue, KeysAfterAClickWaitForTheFrameAfterIt) {
    const MouseButtonEvent down{0, KeyAction::Press, 0};
    const MouseButtonEvent up{0, KeyAction::Release, 0};
    InputQueue queue;
    for (const InputEvent& e : std::vector<InputEvent>{down, up, press(Key::Num3), CharEvent{'3'},
                                                       release(Key::Num3), press(Key::F5)})
        queue.push(e);
    EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{down}));
    EXPECT_TRUE(queue.button_down(0));
    EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{up}));
    EXPECT_FALSE(queue.button_down(0));
    EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{press(Key::Num3), CharEvent{'3'}}));
    EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{release(Key::Num3), press(Key::F5)}));
    EXPECT_FALSE(queue.waiting());

    // N typed, then a click: N's frame first, the click in the next one.
    for (const InputEvent& e : std::vector<InputEvent>{press(Key::N), CharEvent{'n'}, down, up})
        queue.push(e);
    EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{press(Key::N), CharEvent{'n'}}));
    EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{down}));
    EXPECT_EQ(queue.take_frame(), (std::vector<InputEvent>{up}));
    // Buttons outside the toolkit's array pass at once.
    queue.push(MouseButtonEvent{7, KeyAction::Press, 0});
    queue.push(MouseButtonEvent{7, KeyAction::Release, 0});
    EXPECT_EQ(queue.take_frame().size(), 2u);
}

}  // namespace input_queue_test
}  // namespace qv::gui::platform
