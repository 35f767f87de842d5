/*
 * Draws the load case drop-down with ImGui and writes to the caller's `chosen` only when a line is
 * clicked. The text of the closed box and the highlighted line come from the load case state
 * helpers, so a case can be shown while `chosen` is still empty. The widget is recorded on each
 * call, open or closed.
 */
#include "gui/tools/case_combo_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/selectable_text_ui.hpp"
#include "gui/state/load_cases.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::tools {
namespace {

// ImGui takes an int as ID, so the 64-bit case id is pushed in two parts, the low 31 bits and then
// the bits above them; `pop_id` has to take off both.
void push_id(std::uint64_t id) {
    ImGui::PushID(static_cast<int>(id & 0x7fffffff));
    ImGui::PushID(static_cast<int>(id >> 31));
}
void pop_id() {
    ImGui::PopID();
    ImGui::PopID();
}

// The rectangle the next drop-down takes (an open one leaves its popup as the last item).
Rect combo_rect() {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    return Rect{{pos.x, pos.y}, {pos.x + ImGui::CalcItemWidth(), pos.y + ImGui::GetFrameHeight()}};
}

}  // namespace

void case_combo_entries(const Model& model, std::optional<LoadCaseId> highlighted,
                        std::optional<LoadCaseId>& chosen) {
    for (const panels::load_cases::CaseChoice& choice :
         panels::load_cases::case_choices(model, highlighted)) {
        // Keeps lines apart whose cases share the same text.
        push_id(choice.id.value);
        if (widgets::selectable_text(choice.text, choice.selected)) chosen = choice.id;
        pop_id();
    }
}

void case_combo(std::string_view widget_id, std::optional<LoadCaseId>& chosen, const Model& model) {
    const std::string id = "##" + std::string(widget_id);
    const std::string shown = panels::load_cases::case_combo_text(model, chosen);
    const Rect rect = combo_rect();
    const bool open = ellipsis::begin_combo(id.c_str(), shown.c_str());
    record_widget({shown, WidgetKind::Menu, rect, true, open, Color::transparent(), {0.0f, {}}, {}});
    if (open) {
        case_combo_entries(model, panels::load_cases::effective_current_case(model, chosen), chosen);
        ImGui::EndCombo();
    }
}

}  // namespace qv::gui::tools
