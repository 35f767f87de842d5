// The unsaved-changes, error and split members windows.

#include "gui/app/app.hpp"
#include "gui/app/frame.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/tools/reshape.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

constexpr ImGuiWindowFlags kDialogFlags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_AlwaysAutoResize |
                                          ImGuiWindowFlags_NoSavedSettings;
constexpr float kTextWrap = 420.0f;

void centre_next_window(ImGuiCond cond) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->GetCenter(), cond, {0.5f, 0.5f});
}

// The danger tone of the footer's destructive button. Replaced by the shared dialog footer.
bool danger_button(const std::string& label) {
    ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(0xb9, 0x1c, 0x1c, 0xff));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(0xdc, 0x26, 0x26, 0xff));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(0x99, 0x1b, 0x1b, 0xff));
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(0xf8, 0xfa, 0xfc, 0xff));
    const bool clicked = ImGui::Button(label.c_str());
    ImGui::PopStyleColor(4);
    return clicked;
}

std::string titled(const char* id, const char* window_id) { return i18n::tr(id) + "###" + window_id; }

}  // namespace

void draw_unsaved_changes_window(AppState& state, WindowControl& window, double time) {
    centre_next_window(ImGuiCond_Always);
    std::optional<UnsavedChoice> choice;
    if (ImGui::Begin(titled("file-unsaved-title", "unsaved_changes").c_str(), nullptr, kDialogFlags)) {
        ImGui::PushTextWrapPos(kTextWrap);
        ImGui::TextUnformatted(
            i18n::tr_args("file-unsaved-text", {{"name", state.document.project.name}}).c_str());
        ImGui::PopTextWrapPos();
        ImGui::Spacing();
        if (ImGui::Button(i18n::tr("file-unsaved-save").c_str())) choice = UnsavedChoice::Save;
        ImGui::SameLine();
        if (ImGui::Button(i18n::tr("file-unsaved-cancel").c_str())) choice = UnsavedChoice::Cancel;
        ImGui::SameLine();
        if (danger_button(i18n::tr("file-unsaved-discard"))) choice = UnsavedChoice::Discard;
    }
    ImGui::End();
    if (choice) apply_unsaved_choice(state, *choice, window, time);
}

void draw_error_window(AppState& state) {
    centre_next_window(ImGuiCond_Always);
    bool ok = false;
    if (ImGui::Begin(titled("file-error-title", "error_window").c_str(), nullptr, kDialogFlags)) {
        ImGui::PushTextWrapPos(kTextWrap);
        ImGui::TextUnformatted(state.windows.error_text->c_str());
        ImGui::PopTextWrapPos();
        ImGui::Spacing();
        ok = ImGui::Button(i18n::tr("file-error-ok").c_str());
    }
    ImGui::End();
    if (ok) state.windows.error_text.reset();
}

void draw_split_window(AppState& state) {
    const std::vector<MemberId> members = reshape::selected_members(state.selection);
    centre_next_window(ImGuiCond_Appearing);
    bool open = true;
    bool done = false;
    if (ImGui::Begin(titled("split-title", "split_members").c_str(), &open, kDialogFlags)) {
        // The split form of the editing tools replaces this parts count and button.
        ImGuiStorage* storage = ImGui::GetStateStorage();
        const ImGuiID key = ImGui::GetID("quillvane_split_count");
        int parts = storage->GetInt(key, 2);
        ImGui::TextUnformatted(i18n::tr("split-parts").c_str());
        ImGui::SameLine();
        ImGui::SetNextItemWidth(120.0f);
        if (ImGui::InputInt("##split_parts", &parts)) storage->SetInt(key, parts);
        ImGui::SameLine();
        if (ImGui::Button(i18n::tr("split-button").c_str())) {
            reshape::split_selected(state.model(), state.selection, members,
                                    parts < 0 ? 0u : static_cast<std::uint32_t>(parts), state.messages);
            done = true;
        }
        ImGui::Spacing();
        if (ImGui::Button(i18n::tr("dialog-cancel").c_str())) done = true;
    }
    ImGui::End();
    if (!open || done) state.windows.split_window_open = false;
}

}  // namespace qv::gui
