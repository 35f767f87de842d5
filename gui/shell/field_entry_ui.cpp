#include "gui/shell/field_entry_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/field_entry.hpp"
#include "gui/shell/theme.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

namespace qv::gui::field_entry {
namespace {

FieldEntries& entries() { return shell_context().entries; }

std::uint32_t current_window() { return ImGui::GetCurrentWindow()->RootWindow->ID; }

bool key_pressed(ImGuiKey key, bool repeat = false) {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), repeat);
}

// A ring in the accent colour just outside the item's frame.
void paint_focus_mark(const ImRect& item) {
    constexpr float kGap = 2.0f;
    constexpr float kWidth = 2.0f;
    const float out = kGap + kWidth * 0.5f;
    ImGui::GetWindowDrawList()->AddRect({item.Min.x - out, item.Min.y - out},
                                        {item.Max.x + out, item.Max.y + out},
                                        ImGui::GetColorU32(to_imvec4(UiPalette::for_ui().accent)),
                                        ImGui::GetStyle().FrameRounding + out, 0, kWidth);
}

}  // namespace

bool add_field(unsigned id) {
    if (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) return false;
    return add(entries(), current_window(), id);
}

bool opens(unsigned id) { return entries().open == id; }

void open_again(unsigned id) { entries().reopen = id; }

unsigned last_item() { return GImGui->LastItemData.ID; }

ButtonKeys button_keys() {
    const ImGuiLastItemData& item = GImGui->LastItemData;
    FieldEntries& e = entries();
    // As the fields: one that is disabled or clipped away (a strip's closed "…" menu) is passed over.
    if ((item.InFlags & ImGuiItemFlags_Disabled) || !ImGui::IsItemVisible()) {
        if (e.focus == item.ID) e.focus.reset();
        return {};
    }
    ButtonKeys keys;
    keys.focused = add_button(e, current_window(), item.ID);
    if (!keys.focused) return keys;
    paint_focus_mark(item.Rect);
    const ImGuiIO& io = ImGui::GetIO();
    if (!io.KeyCtrl && key_pressed(ImGuiKey_Tab, true)) {
        e.tab = TabRequest{item.ID, io.KeyShift};
        // The toolkit's own tabbing would move its navigation focus as well.
        ImGui::NavMoveRequestCancel();
    }
    if (key_pressed(ImGuiKey_Escape)) e.focus.reset();
    keys.pressed =
        key_pressed(ImGuiKey_Enter) || key_pressed(ImGuiKey_KeyPadEnter) || key_pressed(ImGuiKey_Space);
    return keys;
}

ButtonKeys check_box_keys(bool& value) {
    const ButtonKeys keys = button_keys();
    if (keys.pressed) value = !value;
    return keys;
}

bool leaves_entry(unsigned id) {
    FieldEntries& e = entries();
    // The toolkit's own tabbing stays out of an entry: Tab is the field order's.
    if (GImGui->ActiveId == id) GImGui->ActiveIdUsingKeyInputMask |= ImU64{1} << ImGuiKey_Tab;
    const ImGuiIO& io = ImGui::GetIO();
    const bool tab = !io.KeyCtrl && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Tab));
    if (tab) e.tab = TabRequest{id, io.KeyShift};
    if (!tab && e.commit_frame != ImGui::GetFrameCount()) return false;
    ImGui::ClearActiveID();
    return true;
}

void activate_text_input(unsigned id) {
    // As the toolkit does for a keyboard activation: the text input opens in this frame, its text
    // selected, and takes the characters of this frame.
    GImGui->NavActivateId = GImGui->NavActivateInputId = id;
    GImGui->NavActivateFlags = ImGuiActivateFlags_PreferInput;
}

void note_refused() { entries().refused_frame = ImGui::GetFrameCount(); }

bool text_input(const char* label, const char* hint, std::string& text) {
    const ImGuiID id = ImGui::GetID(label);
    if (add_field(id) && GImGui->ActiveId != id) activate_text_input(id);
    // Neither does the toolkit's tabbing move into it nor out of it (the completion flag keeps
    // Tab for the field): Tab is the field order's.
    ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);
    const bool changed = ImGui::InputTextWithHint(label, hint, &text, ImGuiInputTextFlags_CallbackCompletion);
    ImGui::PopItemFlag();
    if (ImGui::IsItemActive()) leaves_entry(id);
    return changed;
}

// A control that a Tab moves to in this frame holds the keyboard already: what is typed after the
// Tab is its text (or the focused button's keys), never a shortcut.
bool entry_open() {
    const FieldEntries& e = entries();
    return (GImGui->ActiveId != 0 && GImGui->InputTextState.ID == GImGui->ActiveId) || e.open || e.focus;
}

bool button_focused() { return entries().focus.has_value(); }

void request_commit() { entries().commit_frame = ImGui::GetFrameCount(); }

bool refused_this_frame() { return entries().refused_frame == ImGui::GetFrameCount(); }

}  // namespace qv::gui::field_entry
