#include "gui/shell/layout_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <vector>

namespace qv::gui::layout {

bool begin_window(std::string_view title, bool* open, WindowFlags flags) {
    return ImGui::Begin(std::string(title).c_str(), open, flags);
}

void end_window() { ImGui::End(); }

bool begin_option_window(std::string_view title, bool* open) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const std::string name(title);
    // A shown window that grows past the bottom of the work area moves up in the frame that
    // gives it its new size.
    ImGuiWindow* shown_before = ImGui::FindWindowByName(name.c_str());
    if (shown_before != nullptr && shown_before->WasActive) {
        const ImVec2 size = ImGui::CalcWindowNextAutoFitSize(shown_before);
        const float bottom = viewport->WorkPos.y + viewport->WorkSize.y;
        if (shown_before->Pos.y + size.y > bottom)
            ImGui::SetNextWindowPos({shown_before->Pos.x, std::max(viewport->WorkPos.y, bottom - size.y)});
    } else {
        ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    }
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImGui::GetStyleColorVec4(ImGuiCol_PopupBg));
    const bool shown = ImGui::Begin(name.c_str(), open,
                                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleColor();
    return shown;
}

void end_option_window() { ImGui::End(); }

bool begin_grid(std::string_view id) {
    if (!ImGui::BeginTable(std::string(id).c_str(), 2, ImGuiTableFlags_SizingStretchProp)) return false;
    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
    return true;
}

void end_grid() { ImGui::EndTable(); }

void grid_label(std::string_view label) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.data(), label.data() + label.size());
    ImGui::TableNextColumn();
    ImGui::SetNextItemWidth(-FLT_MIN);  // values fill their column
}

RightToLeftRow::RightToLeftRow() {
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    start_ = {cursor.x, cursor.y};
    right_ = cursor.x + ImGui::GetContentRegionAvail().x;
}

void RightToLeftRow::place(float width) {
    if (!first_) ImGui::SameLine();
    right_ -= width;
    ImGui::SetCursorScreenPos({right_ < start_.x ? start_.x : right_, start_.y});
    right_ -= ImGui::GetStyle().ItemSpacing.x;
    first_ = false;
}

void same_row() { ImGui::SameLine(); }

void same_row_if_fits(float width) {
    const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    ImGui::SameLine();
    if (ImGui::GetCursorScreenPos().x + width > right) ImGui::NewLine();
}

float button_width(std::string_view text) {
    const std::string label(text);
    return ImGui::CalcTextSize(label.c_str(), nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2.0f;
}

namespace {

constexpr float margin = 8.0f;

struct GroupScope {
    ImVec2 start;
    float width;
};

std::vector<GroupScope>& group_scopes() {
    return widget_memory().get_or("quillvane_framed_groups", "", std::vector<GroupScope>{});
}

}  // namespace

void begin_framed_group() {
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    group_scopes().push_back({start, width});
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->WorkRect.Max.x -= margin;
    window->ContentRegionRect.Max.x -= margin;
    ImGui::SetCursorScreenPos({start.x + margin, start.y + margin});
    ImGui::BeginGroup();
}

void end_framed_group() {
    ImGui::EndGroup();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->WorkRect.Max.x += margin;
    window->ContentRegionRect.Max.x += margin;
    std::vector<GroupScope>& scopes = group_scopes();
    const GroupScope scope = scopes.back();
    scopes.pop_back();
    const float bottom = ImGui::GetItemRectMax().y + margin;
    ImGui::GetWindowDrawList()->AddRect(scope.start, {scope.start.x + scope.width, bottom},
                                        ImGui::GetColorU32(ImGuiCol_Separator), 6.0f, 0, 1.0f);
    ImGui::SetCursorScreenPos({scope.start.x, bottom});
    ImGui::Dummy({scope.width, 0.0f});
}

}  // namespace qv::gui::layout
