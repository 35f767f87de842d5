#include "gui/shell/field_entry_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/field_entry.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

namespace qv::gui::field_entry {
namespace {

FieldEntries& entries() { return shell_context().entries; }

std::uint32_t current_window() { return ImGui::GetCurrentWindow()->RootWindow->ID; }

}  // namespace

bool add_field(unsigned id) {
    if (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) return false;
    return add(entries(), current_window(), id);
}

bool opens(unsigned id) { return entries().open == id; }

void end_section() { field_entry::end_section(entries(), current_window()); }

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

// A field that a Tab opens in this frame holds the keyboard already: what is typed after the Tab
// is its text, never a shortcut.
bool entry_open() {
    return (GImGui->ActiveId != 0 && GImGui->InputTextState.ID == GImGui->ActiveId) || entries().open;
}

void request_commit() { entries().commit_frame = ImGui::GetFrameCount(); }

bool refused_this_frame() { return entries().refused_frame == ImGui::GetFrameCount(); }

}  // namespace qv::gui::field_entry
