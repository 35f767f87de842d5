/*
 * Draws the status bar from the model that status_model builds and returns at most one clicked
 * request, which the caller has to carry out. Items are laid out left to right on one line, and
 * the grid, units and prompt items depend on the width left after what was drawn just before them.
 * Each text item and button is also passed to record_widget with its text and rectangle.
 */
#include "gui/app/status_bar_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"

#include <imgui.h>

namespace qv::gui::status_bar {
namespace {

constexpr float kChipPadding = 4.0f;
constexpr float kMinPromptWidth = 48.0f;

ImU32 to_u32(Color c) { return ImGui::ColorConvertFloat4ToU32(to_imvec4(c)); }

void separator() {
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    ImGui::TextDisabled("|");
    ImGui::SameLine();
}

// A text item, framed or plain, clickable when it has an action.
bool chip(const Chip& chip, const char* id) {
    const ImVec2 text = ImGui::CalcTextSize(chip.text.c_str());
    const ImVec2 size{text.x + 2.0f * kChipPadding, ImGui::GetFrameHeight()};
    // The button only reserves the space and takes the click; the fill, frame and text are drawn
    // over its rectangle afterwards.
    const bool clicked = ImGui::InvisibleButton(id, size);
    const bool hovered = ImGui::IsItemHovered();
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList* list = ImGui::GetWindowDrawList();
    if (hovered && chip.action)
        list->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_FrameBgHovered), 3.0f);
    if (chip.framed && chip.color) list->AddRect(min, max, to_u32(chip.color->scaled(0.6f)), 3.0f, 0, 1.0f);
    const ImU32 color = chip.color ? to_u32(*chip.color) : ImGui::GetColorU32(ImGuiCol_Text);
    list->AddText({min.x + kChipPadding, min.y + (size.y - text.y) * 0.5f}, color, chip.text.c_str());
    // Passed through "%s" because SetTooltip expects a format string and a hint could contain a
    // percent sign.
    if (hovered && !chip.hint.empty()) ImGui::SetTooltip("%s", chip.hint.c_str());
    record_widget({chip.text, WidgetKind::Button, last_item_rect(), true, false,
                   chip.color.value_or(Color::transparent()),
                   chip.framed && chip.color ? Stroke{1.0f, chip.color->scaled(0.6f)}
                                             : Stroke{0.0f, Color::transparent()},
                   chip.hint});
    // A chip without an action never reports a click, so panel can copy the action without testing
    // it.
    return clicked && chip.action.has_value();
}

void label(const std::string& text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    record_widget({.label = text, .kind = WidgetKind::Button, .rect = last_item_rect()});
}

// The width left to the right of the last item.
float remaining() {
    // The content region's edge is relative to the window while the item's edge is in screen
    // coordinates, hence the added window position.
    return ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x - ImGui::GetItemRectMax().x;
}

}  // namespace

std::optional<StatusRequest> panel(const StatusRecord& record, bool dark) {
    const StatusModel m = status_model(record, dark);
    std::optional<StatusRequest> action;
    if (m.exporting) {
        label(m.exporting->text);
        if (!m.exporting->cancel.empty()) {
            ImGui::SameLine();
            if (ImGui::Button(m.exporting->cancel.c_str())) action = StatusRequest::CancelExport;
            record_widget(
                {.label = m.exporting->cancel, .kind = WidgetKind::Button, .rect = last_item_rect()});
        }
        separator();
    }
    if (chip(m.analysis, "##status_analysis")) action = m.analysis.action;
    separator();
    if (chip(m.theory, "##status_theory")) action = m.theory.action;
    separator();
    label(m.position);
    separator();
    if (chip(m.zoom, "##status_zoom")) action = m.zoom.action;
    // With 450 points left the grid is skipped and the units still pass their limit of 400; when
    // the grid is drawn, the units are measured after it.
    if (m.grid && remaining() > kGridItemWidth) {
        separator();
        label(*m.grid);
    }
    if (remaining() > kUnitsItemWidth) {
        separator();
        if (chip(m.units, "##status_units")) action = m.units.action;
    }
    // The hint takes what is left: shortened with "…" (whole on hover), dropped when not even a
    // few letters fit.
    separator();
    // The last item is now the separator's bar, and SameLine adds one spacing after it that the
    // prompt cannot use.
    const float room = remaining() - ImGui::GetStyle().ItemSpacing.x;
    if (room >= kMinPromptWidth) {
        const std::string shown = ellipsis::shortened(m.prompt, room);
        label(shown);
        ellipsis::hover_whole(m.prompt, shown);
    }
    return action;
}

}  // namespace qv::gui::status_bar
