/*
 * Draws the shared option controls with ImGui and records the check boxes. A filled group is drawn
 * in two halves: the begin call notes where it starts and narrows the window's content area, and
 * the end call undoes that and paints the frame once the content's size is known. The two calls
 * must therefore be paired within the same window.
 */
#include "gui/app/option_controls_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <vector>

namespace qv::gui::controls {

std::string with_icon(Icon icon, std::string_view id) {
    return icons::glyph_text(icon) + "  " + i18n::tr(id);
}

bool checkbox(std::string_view label, bool& value, bool shown, bool enabled) {
    const std::string text(label);
    // ImGui toggles this copy, so the caller's value changes only in the branch below.
    bool ticked = shown;
    if (!enabled) ImGui::BeginDisabled();
    const bool clicked = ImGui::Checkbox(text.c_str(), &ticked);
    if (!enabled) ImGui::EndDisabled();
    RecordedWidget widget;
    widget.label = std::string(visible_label(text));
    widget.kind = WidgetKind::SegmentButton;
    widget.rect = last_item_rect();
    widget.enabled = enabled;
    widget.selected = shown;
    widget.fill = Color::transparent();
    record_widget(widget);
    if (clicked && enabled) {
        // Flips the stored value rather than copying the tick: with `shown` false and `value`
        // true, a click makes `value` false.
        value = !value;
        return true;
    }
    return false;
}

void hover_text(std::string_view text) {
    // The precision argument bounds the read, since a string_view need not end in a null
    // character.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%.*s", static_cast<int>(text.size()), text.data());
}

namespace {

struct GroupStart {
    ImVec2 start;
    float margin;
};

// Begin and end are separate calls, so the start and margin wait here in between; the end call
// takes the latest entry.
std::vector<GroupStart>& groups() {
    return widget_memory().get_or("quillvane_filled_groups", "", std::vector<GroupStart>{});
}

}  // namespace

void begin_filled_group(float margin) {
    const ImVec2 start = ImGui::GetCursorScreenPos();
    groups().push_back({start, margin});
    // The content ends a margin before the right edge, so the group never widens the window.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->WorkRect.Max.x -= margin;
    window->ContentRegionRect.Max.x -= margin;
    // The content goes to channel 1 first; the background follows in channel 0, which the merge
    // places underneath.
    ImGui::GetWindowDrawList()->ChannelsSplit(2);
    ImGui::GetWindowDrawList()->ChannelsSetCurrent(1);
    ImGui::SetCursorScreenPos({start.x + margin, start.y + margin});
    ImGui::BeginGroup();
}

void end_filled_group() {
    ImGui::EndGroup();
    std::vector<GroupStart>& open = groups();
    // Needs a matching begin_filled_group, as back() requires a non-empty vector.
    const GroupStart group = open.back();
    open.pop_back();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->WorkRect.Max.x += group.margin;
    window->ContentRegionRect.Max.x += group.margin;
    // EndGroup made the whole group the last item, so this is the content's lower right corner.
    const ImVec2 max = ImGui::GetItemRectMax();
    const ImVec2 end{max.x + group.margin, max.y + group.margin};
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->ChannelsSetCurrent(0);
    const float rounding = ImGui::GetStyle().FrameRounding;
    list->AddRectFilled(group.start, end, ImGui::GetColorU32(ImGuiCol_WindowBg), rounding);
    list->AddRect(group.start, end, ImGui::GetColorU32(ImGuiCol_Border), rounding, 0, 1.0f);
    list->ChannelsMerge();
    // The dummy item claims the whole frame for the layout: start (10, 10), margin 8 and content
    // up to (110, 50) give an item of 108 by 48.
    ImGui::SetCursorScreenPos(group.start);
    ImGui::Dummy({end.x - group.start.x, end.y - group.start.y});
}

}  // namespace qv::gui::controls
