#include "gui/app/app.hpp"
#include "gui/app/bottom_panel.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

ImU32 to_u32(Color c) { return IM_COL32(c.r, c.g, c.b, c.a); }

void tab_strip(AppState& state, bool dark) {
    const BottomPanelModel model = build_bottom_panel(state, {"", "", ""}, dark);
    for (const BottomTabLabel& tab : model.tabs) {
        ImGui::PushID(static_cast<int>(tab.tab));
        const ImVec2 size = ImGui::CalcTextSize(tab.label.c_str());
        if (ImGui::Selectable(tab.label.c_str(), tab.selected, 0, size)) state.panels.bottom_tab = tab.tab;
        ImGui::PopID();
        ImGui::SameLine();
    }
    for (const CountBadge& badge : model.badges) {
        const ImVec2 text = ImGui::CalcTextSize(badge.text.c_str());
        const ImVec2 pos = ImGui::GetCursorScreenPos();
        ImDrawList* draw = ImGui::GetWindowDrawList();
        draw->AddRectFilled(pos, {pos.x + text.x, pos.y + text.y}, to_u32(badge.fill), 3.0f);
        draw->AddText(pos, to_u32(badge.text_color), badge.text.c_str());
        ImGui::Dummy(text);
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", model.badge_hint.c_str());
        ImGui::SameLine();
    }
    ImGui::NewLine();
}

void messages_tab(AppState& state, bool dark) {
    const std::vector<Message>& entries = state.messages.entries();
    const bool at_bottom = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f;
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(entries.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const MessageRow row = message_row(entries[static_cast<std::size_t>(i)], {"", "", ""}, dark);
            if (row.colour) {
                ImGui::PushStyleColor(ImGuiCol_Text, to_u32(*row.colour));
                ImGui::TextUnformatted(row.tag.c_str());
                ImGui::PopStyleColor();
            } else {
                ImGui::TextUnformatted(row.tag.c_str());
            }
            ImGui::SameLine();
            ImGui::TextUnformatted(row.text->c_str());
        }
    }
    clipper.End();
    if (at_bottom) ImGui::SetScrollHereY(1.0f);
}

// A first Diagnostics list, replaced by the Diagnostics tab: the model's findings, a click
// selects and shows the object.
void diagnostics_tab(AppState& state) {
    const std::vector<Diagnostic> findings = state.validation.refresh(state.model());
    int row = 0;
    for (const Diagnostic& finding : findings) {
        ImGui::PushID(row++);
        if (ImGui::Selectable(display(finding).c_str()) && finding.entity)
            focus_diagnostic(state, *finding.entity);
        ImGui::PopID();
    }
}

}  // namespace

void draw_bottom_panel_body(AppState& state, bool dark) {
    tab_strip(state, dark);
    ImGui::Separator();
    switch (state.panels.bottom_tab) {
        case BottomTab::Messages:
            if (ImGui::BeginChild("messages_body", {0, 0}, false)) messages_tab(state, dark);
            ImGui::EndChild();
            break;
        case BottomTab::Results:
            // The Results tab's body comes with the results views.
            if (ImGui::BeginChild("results_body", {0, 0}, false)) {
            }
            ImGui::EndChild();
            break;
        case BottomTab::Diagnostics:
            if (ImGui::BeginChild("diagnostics_body", {0, 0}, false, ImGuiWindowFlags_HorizontalScrollbar))
                diagnostics_tab(state);
            ImGui::EndChild();
            break;
    }
}

}  // namespace qv::gui
