/*
 * Runs ImGui without a window or renderer so that tests can drive the interface frame by frame. A
 * UiHarness owns a context and a recorder, which the shell context points to while the harness
 * lives. Input set directly or queued as platform events takes effect in the next frame, and tests
 * then look up recorded widgets by label to click or type into them. The methods that touch ImGui
 * first make the harness's own context current, since ImGui works on one global context.
 */
#include "support/harness.hpp"

#include "gui/platform/frame_settling.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>

namespace qv::gui::testing {
namespace {

// Bakes the program's atlas into `atlas` (through a context of its own, as install_fonts works
// on the current context).
void bake(ImFontAtlas* atlas) {
    // The caller's context is remembered and restored, so baking can happen in the middle of other
    // ImGui work. The baking context is given the atlas and does not own it, so destroying the
    // context leaves the atlas alive.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* baking = ImGui::CreateContext(atlas);
    ImGui::SetCurrentContext(baking);
    theme::install_fonts();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Asking for the pixels is what builds the atlas; the pixels themselves are not used. Nothing
    // uploads a texture here, so the id is just a value other than null.
    atlas->GetTexDataAsAlpha8(&pixels, &width, &height);
    atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
    ImGui::DestroyContext(baking);
    ImGui::SetCurrentContext(previous);
}

// Baking takes a good part of a second, so the tests of one process share one atlas; it is not
// changed after baking.
ImFontAtlas* shared_atlas() {
    // Initialised on first use and kept until the process ends, so contexts may refer to it
    // without regard to their own lifetime.
    static ImFontAtlas* atlas = [] {
        auto* baked = new ImFontAtlas;
        bake(baked);
        return baked;
    }();
    return atlas;
}

}  // namespace

std::function<void()> in_window(std::function<void()> content, Vec2 size) {
    return [content = std::move(content), size] {
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize({size.x, size.y});
        ImGui::Begin("test window", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        if (content) content();
        // ImGui wants End after each Begin, whatever Begin returned, so its result is not
        // consulted.
        ImGui::End();
    };
}

UiHarness::UiHarness() : UiHarness(Options{}) {}

UiHarness::UiHarness(Options options) {
    ImFontAtlas* atlas = shared_atlas();
    if (options.own_atlas) {
        // For tests that need an atlas apart from the shared one; the destructor deletes it.
        own_atlas_ = new ImFontAtlas;
        bake(own_atlas_);
        atlas = own_atlas_;
    }
    context_ = ImGui::CreateContext(atlas);
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Without file names ImGui neither reads nor writes settings and logs, so one test cannot
    // leave window positions behind for the next.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = {options.display.x, options.display.y};
    // ImGui's clock moves by this fixed step per frame, which makes time in tests independent of
    // the machine's speed.
    io.DeltaTime = options.time_step;
    // The key map of the window layer: ImGui's named keys at the window layer's codes.
    io.KeyMap[ImGuiKey_Tab] = key_index(Key::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = key_index(Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = key_index(Key::Right);
    io.KeyMap[ImGuiKey_UpArrow] = key_index(Key::Up);
    io.KeyMap[ImGuiKey_DownArrow] = key_index(Key::Down);
    io.KeyMap[ImGuiKey_PageUp] = key_index(Key::PageUp);
    io.KeyMap[ImGuiKey_PageDown] = key_index(Key::PageDown);
    io.KeyMap[ImGuiKey_Home] = key_index(Key::Home);
    io.KeyMap[ImGuiKey_End] = key_index(Key::End);
    io.KeyMap[ImGuiKey_Insert] = key_index(Key::Insert);
    io.KeyMap[ImGuiKey_Delete] = key_index(Key::Delete);
    io.KeyMap[ImGuiKey_Backspace] = key_index(Key::Backspace);
    io.KeyMap[ImGuiKey_Space] = key_index(Key::Space);
    io.KeyMap[ImGuiKey_Enter] = key_index(Key::Enter);
    io.KeyMap[ImGuiKey_Escape] = key_index(Key::Escape);
    io.KeyMap[ImGuiKey_KeyPadEnter] = key_index(Key::KeypadEnter);
    io.KeyMap[ImGuiKey_A] = key_index(Key::A);
    io.KeyMap[ImGuiKey_C] = key_index(Key::C);
    io.KeyMap[ImGuiKey_V] = key_index(Key::V);
    io.KeyMap[ImGuiKey_X] = key_index(Key::X);
    io.KeyMap[ImGuiKey_Y] = key_index(Key::Y);
    io.KeyMap[ImGuiKey_Z] = key_index(Key::Z);

    io.FontDefault = theme::font_for_size(13.0f);

    ShellContext& shell = shell_context();
    // Points into this object, so the destructor has to clear it before the recorder is gone.
    shell.recorder = &recorder_;
    theme::set_dark(options.dark);
    if (options.apply_theme) theme::apply_appearance(Appearance{});
}

UiHarness::~UiHarness() {
    ImGui::SetCurrentContext(context_);
    shell_context().recorder = nullptr;
    // The context goes before the atlas it refers to. With the shared atlas in use, the delete
    // below acts on null and does nothing.
    ImGui::DestroyContext(context_);
    delete own_atlas_;
}

void UiHarness::frame() { frame(ui_); }

void UiHarness::frame(const std::function<void()>& ui) {
    ImGui::SetCurrentContext(context_);
    // The order matters: the recorder starts afresh before widgets are drawn, and queued input is
    // applied before NewFrame, which is where ImGui turns key and button states into presses and
    // releases.
    recorder_.begin_frame();
    apply_queued();
    ImGui::NewFrame();
    if (ui) ui();
    ImGui::Render();
    ImGuiIO& io = ImGui::GetIO();
    // wheel() adds to these amounts, so they are zeroed to confine a turn to a single frame.
    io.MouseWheel = 0.0f;
    io.MouseWheelH = 0.0f;
}

void UiHarness::push_events(const std::vector<platform::InputEvent>& events) {
    for (const platform::InputEvent& event : events) queue_.push(event);
}

void UiHarness::apply_queued() {
    ImGuiIO& io = ImGui::GetIO();
    for (const platform::InputEvent& event : queue_.take_frame()) {
        if (const auto* key = std::get_if<platform::KeyEvent>(&event)) {
            // The code is used as an index into KeysDown below, so codes outside the table, such
            // as a negative one for an unknown key, are dropped.
            if (key->key < 0 || key->key >= platform::InputQueue::kKeyCount) continue;
            // A repeat leaves the key as it is; ImGui makes its own repeats from the time a key is
            // held.
            if (key->action != platform::KeyAction::Repeat)
                io.KeysDown[key->key] = key->action == platform::KeyAction::Press;
            // Modifiers are worked out anew from both sides of the keyboard, so letting go of the
            // left Ctrl while the right one is held keeps KeyCtrl set.
            const auto down = [&](Key a, Key b) {
                return io.KeysDown[key_index(a)] || io.KeysDown[key_index(b)];
            };
            io.KeyCtrl = down(Key::LeftControl, Key::RightControl);
            io.KeyShift = down(Key::LeftShift, Key::RightShift);
            io.KeyAlt = down(Key::LeftAlt, Key::RightAlt);
            io.KeySuper = down(Key::LeftSuper, Key::RightSuper);
        } else if (const auto* c = std::get_if<platform::CharEvent>(&event)) {
            io.AddInputCharacter(c->codepoint);
        } else if (const auto* b = std::get_if<platform::MouseButtonEvent>(&event)) {
            if (b->button >= 0 && b->button < platform::InputQueue::kButtonCount)
                io.MouseDown[b->button] = queue_.button_down(b->button);
        }
    }
}

void UiHarness::run_frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

int UiHarness::run_until_settled(int max_frames) {
    // Empty at first, so a single frame never counts as settled. With layouts A, B, B the result
    // is 3. A result of max_frames may mean either that the last frame settled or that none did.
    std::optional<std::uint64_t> last;
    for (int i = 1; i <= max_frames; ++i) {
        frame();
        const std::uint64_t layout = layout_signature();
        if (last == layout) return i;
        last = layout;
    }
    return max_frames;
}

void UiHarness::move_pointer(Vec2 position) {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().MousePos = {position.x, position.y};
}

void UiHarness::press(int button) {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().MouseDown[button] = true;
}

void UiHarness::release(int button) {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().MouseDown[button] = false;
}

void UiHarness::wheel(float vertical, float horizontal) {
    ImGui::SetCurrentContext(context_);
    // Added rather than assigned, so several turns before a frame sum up.
    ImGui::GetIO().MouseWheel += vertical;
    ImGui::GetIO().MouseWheelH += horizontal;
}

void UiHarness::key_down(Key key) {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().KeysDown[key_index(key)] = true;
}

void UiHarness::key_up(Key key) {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().KeysDown[key_index(key)] = false;
}

void UiHarness::set_modifiers(Modifiers modifiers) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.KeyCtrl = modifiers.ctrl;
    io.KeyShift = modifiers.shift;
    io.KeyAlt = modifiers.alt;
    io.KeySuper = modifiers.super;
    // The key states are set along with the flags because apply_queued derives the flags from the
    // keys; a queued key event would otherwise clear them. The left key stands for both sides.
    io.KeysDown[key_index(Key::LeftControl)] = modifiers.ctrl;
    io.KeysDown[key_index(Key::LeftShift)] = modifiers.shift;
    io.KeysDown[key_index(Key::LeftAlt)] = modifiers.alt;
    io.KeysDown[key_index(Key::LeftSuper)] = modifiers.super;
}

void UiHarness::type_text(std::string_view utf8) {
    ImGui::SetCurrentContext(context_);
    // Copied into a string because ImGui expects a terminating null, which a string_view need not
    // have.
    ImGui::GetIO().AddInputCharactersUTF8(std::string(utf8).c_str());
}

void UiHarness::set_time_step(float seconds) {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().DeltaTime = seconds;
}

double UiHarness::time() const {
    ImGui::SetCurrentContext(context_);
    return ImGui::GetTime();
}

bool UiHarness::click_at(Vec2 position) {
    // Three frames: one to let the widget see the pointer over it, one with the button down and
    // one with it up. Pressing and releasing within one frame would leave ImGui no change to see.
    move_pointer(position);
    frame();
    press();
    frame();
    release();
    frame();
    return true;
}

bool UiHarness::click(std::string_view label) {
    // Looks in the widgets recorded by the last frame, so a frame must have run before. The centre
    // is worked out before click_at draws again, as a new frame restarts the recorder and the
    // pointer should not be used after it.
    const RecordedWidget* target = find(label);
    if (!target) return false;
    return click_at(target->rect.center());
}

bool UiHarness::double_click(std::string_view label) {
    const RecordedWidget* target = find(label);
    if (!target) return false;
    move_pointer(target->rect.center());
    frame();
    // The two presses are two frames apart. ImGui's default limit for a double click is 0.3 s, so
    // the time step has to stay below 0.15 s.
    for (int i = 0; i < 2; ++i) {
        press();
        frame();
        release();
        frame();
    }
    return true;
}

bool UiHarness::enter_text(std::string_view label, std::string_view text) {
    if (!click(label)) return false;
    // Gives the field time to become active before the keys arrive. Ctrl+A and Backspace then
    // remove the old text, the typed characters are taken in by the next frame, and Enter commits
    // them. An empty text leaves the field cleared.
    run_frames(2);
    tap_key(Key::A, {.ctrl = true});
    tap_key(Key::Backspace);
    type_text(text);
    frame();
    tap_key(Key::Enter);
    frame();
    return true;
}

void UiHarness::tap_key(Key key, Modifiers modifiers) {
    // Modifiers are held for the frames of both press and release and lifted afterwards, so a Ctrl
    // from one tap does not turn the next key into a shortcut.
    set_modifiers(modifiers);
    key_down(key);
    frame();
    key_up(key);
    frame();
    set_modifiers({});
}

const RecordedWidget& UiHarness::widget(std::string_view label) const {
    const RecordedWidget* found = find(label);
    if (!found) {
        // Marks the test as failed without ending it and returns an empty widget, so callers may
        // use the reference without checking for null.
        ADD_FAILURE() << "no widget labelled \"" << label << "\" in the last frame";
        static const RecordedWidget none;
        return none;
    }
    return *found;
}

}  // namespace qv::gui::testing
