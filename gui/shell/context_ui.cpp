/*
 * Keeps one ShellContext per ImGui context by attaching it to that context's hooks. The first call
 * of shell_context creates the state and registers two hooks: one prepares the field entries as
 * each toolkit frame begins, the other deletes the state at shutdown. The repaint and recording
 * helpers reach the current context's state through the same lookup.
 */
#include "gui/shell/context_ui.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cassert>
#include <utility>

namespace qv::gui {
namespace {

// Marks the hook that owns a context's ShellContext.
constexpr ImGuiID shell_hook_owner = 0x51564753;  // "QVGS"

void destroy_shell_context(ImGuiContext*, ImGuiContextHook* hook) {
    delete static_cast<ShellContext*>(hook->UserData);
    hook->UserData = nullptr;
}

// Runs at the end of NewFrame, when MouseClicked already holds the new frame's presses and no
// control of the frame has been added yet.
void begin_shell_frame(ImGuiContext* context, ImGuiContextHook* hook) {
    if (!hook->UserData) return;
    const ImGuiIO& io = context->IO;
    const bool pointer_pressed = std::ranges::any_of(io.MouseClicked, [](bool clicked) { return clicked; });
    field_entry::begin_frame(static_cast<ShellContext*>(hook->UserData)->entries, pointer_pressed);
}

}  // namespace

ShellContext& shell_context(ImGuiContext* context) {
    assert(context != nullptr && "no ImGui context");
    for (ImGuiContextHook& hook : context->Hooks)
        if (hook.Owner == shell_hook_owner && hook.Type == ImGuiContextHookType_Shutdown && hook.UserData)
            return *static_cast<ShellContext*>(hook.UserData);
    auto* state = new ShellContext;
    const auto add_hook = [&](ImGuiContextHookType type, ImGuiContextHookCallback callback) {
        ImGuiContextHook hook;
        hook.Type = type;
        hook.Owner = shell_hook_owner;
        hook.Callback = callback;
        hook.UserData = state;
        ImGui::AddContextHook(context, &hook);
    };
    // Both hooks hold the same pointer, but only the shutdown one deletes it; it is also the one
    // the lookup above searches for.
    add_hook(ImGuiContextHookType_Shutdown, destroy_shell_context);
    add_hook(ImGuiContextHookType_NewFramePost, begin_shell_frame);
    return *state;
}

ShellContext& shell_context() { return shell_context(ImGui::GetCurrentContext()); }

void request_repaint(double at) {
    std::optional<double>& wanted = shell_context().repaint_at;
    // With 5.0 wanted, a request at 3.0 replaces it and a later one at 4.0 is ignored.
    if (!wanted || at < *wanted) wanted = at;
}

std::optional<double> take_repaint() { return std::exchange(shell_context().repaint_at, std::nullopt); }

void record_widget(RecordedWidget widget) {
    if (UiRecorder* recorder = shell_context().recorder) recorder->record(std::move(widget));
}

Rect last_item_rect() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {{min.x, min.y}, {max.x, max.y}};
}

// Has to follow the item directly, before another is submitted, because the rectangle is read from
// the toolkit's last item.
void record_choice(const std::string& label, bool selected) {
    record_widget({label,
                   WidgetKind::SegmentButton,
                   last_item_rect(),
                   true,
                   selected,
                   Color::transparent(),
                   {0.0f, {}},
                   {}});
}

ImVec4 to_imvec4(Color color) {
    const Color::Unmultiplied c = color.unmultiplied();
    return {c.r, c.g, c.b, c.a};
}

}  // namespace qv::gui
