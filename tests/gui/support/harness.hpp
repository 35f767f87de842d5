#pragma once
// A headless GUI for tests: an ImGui context with the program's real font atlas and no backend,
// scripted input frame by frame, and the UI recorder of the shell widgets so that tests find and
// click widgets by their label.
//
//   UiHarness ui;
//   ui.set_ui([&] { ... draw ... });
//   ui.run_frames(2);
//   ui.click("Save");

#include "gui/platform/input_queue.hpp"
#include "gui/platform/keys.hpp"
#include "gui/shell/painter.hpp"
#include "gui/shell/ui_recorder.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ImGuiContext;
struct ImFontAtlas;

namespace qv::gui::testing {

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool super = false;
};

// Wraps `content` in an undecorated window at (0, 0) of the given size, for widget tests.
std::function<void()> in_window(std::function<void()> content, Vec2 size = {600.0f, 400.0f});

class UiHarness {
public:
    struct Options {
        Vec2 display{1280.0f, 800.0f};
        bool dark = false;        // the theme showing
        bool apply_theme = true;  // apply the default appearance before the first frame
        float time_step = 1.0f / 60.0f;
        // Bake a font atlas of this harness's own instead of sharing the one of the process.
        bool own_atlas = false;
    };
    UiHarness();
    explicit UiHarness(Options options);
    ~UiHarness();
    UiHarness(const UiHarness&) = delete;
    UiHarness& operator=(const UiHarness&) = delete;

    ImGuiContext* context() const { return context_; }

    // What every frame draws (inside NewFrame … Render).
    void set_ui(std::function<void()> ui) { ui_ = std::move(ui); }
    // Runs one frame with the input set so far; wheel and typed text apply to this frame only.
    void frame();
    void run_frames(int count);
    // Frames until two in a row lay out alike (as the event loop settles), at most `max_frames`;
    // the number run.
    int run_until_settled(int max_frames = 12);
    // One frame that draws `ui` instead of the installed one.
    void frame(const std::function<void()>& ui);

    // Input for the next frame.
    void move_pointer(Vec2 position);
    void press(int button = 0);
    void release(int button = 0);
    void wheel(float vertical, float horizontal = 0.0f);
    void key_down(Key key);
    void key_up(Key key);
    void set_modifiers(Modifiers modifiers);
    void type_text(std::string_view utf8);
    void set_time_step(float seconds);
    // Window-system events, as one poll delivers them: they pass the program's input queue, and
    // each frame takes and applies what the queue hands out for it, as the window layer does.
    void push_events(const std::vector<platform::InputEvent>& events);
    // Whether events still wait in the queue.
    bool events_waiting() const { return queue_.waiting(); }
    double time() const;

    // Scripted gestures, each running the frames it needs.
    // Pointer to the centre, press, release: three frames. A label no widget shows is looked up
    // as a hover text (icon buttons). False when nothing of either was recorded in the last frame.
    bool click(std::string_view label);
    bool click_at(Vec2 position);
    // A double click on a label (ImGui's own Ctrl+click text entry needs neither).
    bool double_click(std::string_view label);
    // Types into a text entry: a click on the label, two frames for the focus, Ctrl+A and
    // Backspace, the text, then Enter. False when nothing of that label was recorded.
    bool enter_text(std::string_view label, std::string_view text);
    // Key down for one frame, then up for one frame, with the modifiers held.
    void tap_key(Key key, Modifiers modifiers = {});

    // What the shell widgets drew in the last frame.
    const UiRecorder& recorder() const { return recorder_; }
    const RecordedWidget* find(std::string_view label) const {
        const RecordedWidget* found = recorder_.find(label);
        return found ? found : recorder_.find_by_tooltip(label);
    }
    // The label's widget, failing the test when it is missing.
    const RecordedWidget& widget(std::string_view label) const;

private:
    void begin_input();

    void apply_queued();

    platform::InputQueue queue_;
    ImGuiContext* context_ = nullptr;
    ImFontAtlas* own_atlas_ = nullptr;
    std::function<void()> ui_;
    UiRecorder recorder_;
};

}  // namespace qv::gui::testing
