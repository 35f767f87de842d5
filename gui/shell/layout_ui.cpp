/*
 * Wraps ImGui windows, tables, rows and groups so that their layout adapts to the room at hand.
 * Grids, wide tables and framed groups push a scope on a stack in widget memory at begin and pop
 * it at end, so calls in between see the innermost one. Grids and wide tables also store what they
 * measured under their ImGui id, and the next begin with that id reads it, so the layout follows
 * the content one frame late. Their end may be called only after a begin that returned true, while
 * a window's end follows its begin whatever it returned.
 */
#include "gui/shell/layout_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string>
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
    // The size comes from the content last laid out. With the work area's bottom at 1000, a window
    // at 700 that needs 400 moves up to 600; one taller than the work area stops at its top.
    if (shown_before != nullptr && shown_before->WasActive) {
        const ImVec2 size = ImGui::CalcWindowNextAutoFitSize(shown_before);
        const float bottom = viewport->WorkPos.y + viewport->WorkSize.y;
        if (shown_before->Pos.y + size.y > bottom)
            ImGui::SetNextWindowPos({shown_before->Pos.x, std::max(viewport->WorkPos.y, bottom - size.y)});
    } else {
        ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    }
    // Begin draws the background, so the colour is popped right after it and does not reach the
    // contents.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImGui::GetStyleColorVec4(ImGuiCol_PopupBg));
    const bool shown = ImGui::Begin(name.c_str(), open,
                                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleColor();
    return shown;
}

void end_option_window() { ImGui::End(); }

namespace {

// What one open grid must remember until end_grid; `padded` tells it that a style variable is
// still to be popped.
struct GridScope {
    std::string key;
    bool stacked = false;
    bool padded = false;
    bool equal_columns = false;
    bool label_line = false;  // the row's label stands on a line of its own
    float widest_label = 0.0f;
};

std::vector<GridScope>& grid_scopes() {
    return widget_memory().get_or("quillvane_grids", "", std::vector<GridScope>{});
}

void hover_tooltip(std::string_view text) {
    if (text.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
}

}  // namespace

bool begin_grid(std::string_view id, const Vec2* cell_padding, bool equal_columns) {
    const std::string name(id);
    GridScope scope{std::to_string(ImGui::GetID(name.c_str())), false, cell_padding != nullptr,
                    equal_columns};
    if (cell_padding)
        ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(cell_padding->x, cell_padding->y));
    const float padding = ImGui::GetStyle().CellPadding.x;
    // Two columns have four paddings: with a widest label of 100 and a padding of 4, the grid
    // stacks once the room is less than 116 + kMinValueWidth. Without a stored width, as on the
    // first frame, it has two columns.
    if (const std::optional<float> widest = widget_memory().load<float>("quillvane_grid_label", scope.key))
        scope.stacked = *widest + 4.0f * padding + kMinValueWidth > ellipsis::room();
    const bool open = scope.stacked ? ImGui::BeginTable(name.c_str(), 1, ImGuiTableFlags_SizingStretchProp)
                      : scope.equal_columns
                          ? ImGui::BeginTable(name.c_str(), 2)
                          : ImGui::BeginTable(name.c_str(), 2, ImGuiTableFlags_SizingStretchProp);
    if (!open) {
        // The caller skips end_grid after a false, so the padding is undone here.
        if (cell_padding) ImGui::PopStyleVar();
        return false;
    }
    if (scope.stacked) {
        ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
    } else if (!scope.equal_columns) {
        ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
    }
    grid_scopes().push_back(std::move(scope));
    return true;
}

void end_grid() {
    ImGui::EndTable();
    std::vector<GridScope>& scopes = grid_scopes();
    const GridScope scope = scopes.back();
    scopes.pop_back();
    widget_memory().store("quillvane_grid_label", scope.key, scope.widest_label);
    if (scope.padded) ImGui::PopStyleVar();
}

bool grid_stacked() {
    const std::vector<GridScope>& scopes = grid_scopes();
    return !scopes.empty() && scopes.back().stacked;
}

void grid_label_cell(std::string_view label) {
    std::vector<GridScope>& scopes = grid_scopes();
    GridScope* scope = scopes.empty() ? nullptr : &scopes.back();
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    // Reset for each row, so that a row without a label does not inherit the state of the one
    // before.
    if (scope) scope->label_line = false;
    if (label.empty()) return;
    // The full label is measured in the stacked form too, so the grid can return to two columns
    // when there is room.
    const float width = ImGui::CalcTextSize(label.data(), label.data() + label.size()).x;
    if (scope) scope->widest_label = std::max(scope->widest_label, width);
    if (scope && scope->stacked) {
        ellipsis::text(label);
        scope->label_line = true;
    } else {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label.data(), label.data() + label.size());
    }
}

void grid_value_cell(bool fill_value) {
    std::vector<GridScope>& scopes = grid_scopes();
    GridScope* scope = scopes.empty() ? nullptr : &scopes.back();
    if (scope && scope->stacked) {
        // Without a label line the value takes the row the label cell opened, which leaves no
        // blank line.
        if (scope->label_line) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
        }
    } else {
        ImGui::TableNextColumn();
    }
    if (fill_value) ImGui::SetNextItemWidth(-FLT_MIN);
}

void grid_label(std::string_view label, std::string_view tooltip, bool fill_value) {
    grid_label_cell(label);
    // ImGui's hover test concerns the last item, so it must run before the value cell; with an
    // empty label that would be an earlier item.
    if (!label.empty()) hover_tooltip(tooltip);
    grid_value_cell(fill_value);
}

namespace {

struct WideTableScope {
    std::string key;
    bool scrolls = false;
};

std::vector<WideTableScope>& wide_table_scopes() {
    return widget_memory().get_or("quillvane_wide_tables", "", std::vector<WideTableScope>{});
}

}  // namespace

bool begin_wide_table(std::string_view id, int columns, int flags) {
    const std::string name(id);
    WideTableScope scope{std::to_string(ImGui::GetID(name.c_str())), false};
    const std::optional<Vec2> size = widget_memory().load<Vec2>("quillvane_wide_table", scope.key);
    // The half pixel keeps rounding from switching the scrolling on: a width of 600 fits a room of
    // 599.6 but scrolls in 599.4.
    scope.scrolls = size && size->x > ellipsis::room() + 0.5f;
    if (scope.scrolls) {
        // Room for the table and the scrollbar below it: a table 200 high with a bar of 14 gets
        // 215.
        const float height = size->y + ImGui::GetStyle().ScrollbarSize + 1.0f;
        ImGui::BeginChild((name + "_scroll").c_str(), {0.0f, height}, false,
                          ImGuiWindowFlags_HorizontalScrollbar);
    }
    const ImVec2 outer = scope.scrolls ? ImVec2(size->x, 0.0f) : ImVec2(0.0f, 0.0f);
    if (!ImGui::BeginTable(name.c_str(), columns, flags, outer)) {
        // EndChild is due even though the table did not open, as the child was begun.
        if (scope.scrolls) ImGui::EndChild();
        return false;
    }
    wide_table_scopes().push_back(std::move(scope));
    return true;
}

void end_wide_table() {
    // The width the columns want (not the region's width they were squeezed into).
    const float wanted = ImGui::GetCurrentTable()->ColumnsAutoFitWidth;
    ImGui::EndTable();
    std::vector<WideTableScope>& scopes = wide_table_scopes();
    const WideTableScope scope = scopes.back();
    scopes.pop_back();
    // Read while the table is still the last item; EndChild would put the child in its place.
    const ImVec2 size = ImGui::GetItemRectSize();
    widget_memory().store("quillvane_wide_table", scope.key, Vec2{wanted, size.y});
    if (scope.scrolls) ImGui::EndChild();
}

void set_item_width(float width) {
    ImGui::SetNextItemWidth(std::min(width, ImGui::GetContentRegionAvail().x));
}

RightToLeftRow::RightToLeftRow() {
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    start_ = {cursor.x, cursor.y};
    right_ = cursor.x + ImGui::GetContentRegionAvail().x;
}

// Works leftwards from the right edge: from 500 with a spacing of 8, widths 80 and 60 start at 420
// and 352. A position left of the row's start is held at the start.
void RightToLeftRow::place(float width) {
    if (!first_) ImGui::SameLine();
    right_ -= width;
    ImGui::SetCursorScreenPos({right_ < start_.x ? start_.x : right_, start_.y});
    right_ -= ImGui::GetStyle().ItemSpacing.x;
    first_ = false;
}

void same_row() { ImGui::SameLine(); }

void same_row_if_fits(float width) {
    // Taken before SameLine, while the cursor is on the new line. With the edge at 300, an item of
    // 80 that would start at 230 reaches 310 and goes to the next line.
    const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    ImGui::SameLine();
    if (ImGui::GetCursorScreenPos().x + width > right) ImGui::NewLine();
}

float button_width(std::string_view text) {
    const std::string label(text);
    // `true` leaves out the part of the label after "##", which ImGui does not show.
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
    // Contents that fill the width stop short of the frame: of 300, the two margins leave 284.
    // end_framed_group adds the same amount back, so it must run in the same window.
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
    // The group is the last item here, and its height is known only now, so the frame is drawn
    // after its contents.
    const float bottom = ImGui::GetItemRectMax().y + margin;
    ImGui::GetWindowDrawList()->AddRect(scope.start, {scope.start.x + scope.width, bottom},
                                        ImGui::GetColorU32(ImGuiCol_Separator), 6.0f, 0, 1.0f);
    ImGui::SetCursorScreenPos({scope.start.x, bottom});
    // Moving the cursor alone claims no space; the empty item makes the frame's width and lower
    // margin count in the layout.
    ImGui::Dummy({scope.width, 0.0f});
}

}  // namespace qv::gui::layout
