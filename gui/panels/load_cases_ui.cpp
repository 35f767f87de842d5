/*
 * Draws the load case list in the project tree and the detail grid for one case. Both work in the
 * same way: a stored case is copied, the widgets edit the copy, and commit_case_edit receives the
 * two versions. Adding and deleting wait until the rows are drawn, and their results go to the
 * message log. The radio buttons show the effective case, while a click writes the caller's
 * current one.
 */
#include "gui/i18n/i18n.hpp"
#include "gui/panels/load_cases_panel.hpp"
#include "gui/panels/tree_sections.hpp"
#include "gui/panels/tree_widgets_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/field_entry_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/state/load_cases.hpp"

#include "gui/shell/layout_ui.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>

#include <string>
#include <vector>

namespace qv::gui::panels::load_cases {

namespace {

// ImGui takes int ids, so a 64-bit id is pushed in two parts. An id of 5 pushes 5 and 0, while
// 2147483653 (2^31 + 5) pushes 5 and 1, so the two do not collide. Each call needs one pop_id.
void push_id(std::uint64_t id) {
    ImGui::PushID(static_cast<int>(id & 0x7fffffff));
    ImGui::PushID(static_cast<int>(id >> 31));
}
void pop_id() {
    ImGui::PopID();
    ImGui::PopID();
}

void hover_text(const std::string& text) {
    // The test applies to the item submitted last, so call this right after the widget it
    // explains.
    if (!ImGui::IsItemHovered()) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.c_str());
    ImGui::EndTooltip();
}

// The rectangle the next drop-down takes (an open one leaves its popup as the last item).
Rect combo_rect() {
    // CalcItemWidth honours a pending SetNextItemWidth, so call this after the width is set and
    // before the drop-down is begun.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    return Rect{{pos.x, pos.y}, {pos.x + ImGui::CalcItemWidth(), pos.y + ImGui::GetFrameHeight()}};
}

// A check box reported to the UI recorder under its label.
void checkbox(const std::string& label, bool& value) {
    ellipsis::checkbox(label, &value);
    // Recorded after the widget, so a click in this frame is already in the reported value.
    record_choice(label, value);
}

// One row; sets `delete_request` when its delete button is clicked.
void case_row(const LoadCase& stored, const LoadCaseRow& row, LoadCase& edited,
              std::optional<LoadCaseId>& current, std::optional<LoadCaseId>& delete_request) {
    push_id(stored.id.value);
    // The top is taken before anything is drawn, because the delete button is later placed
    // relative to it.
    const float row_top = ImGui::GetCursorScreenPos().y;
    // row.current was worked out before the rows were drawn, so the mark follows a click on the
    // next frame.
    if (ImGui::RadioButton("##current", row.current)) current = stored.id;
    record_choice("current " + row.id_text, row.current);
    hover_text(i18n::tr("load-cases-current-hint"));
    ImGui::SameLine();
    tree::struck_label(row.id_text, row.inactive, row.hover);
    ImGui::SameLine();

    const ImGuiStyle& style = ImGui::GetStyle();
    const float button =
        ImGui::CalcTextSize(icons::glyph_text(Icon::Trash2).c_str()).x + style.FramePadding.x * 2.0f;
    // The name field takes what the delete button and one gap leave over. With 200 available, a
    // glyph of 14, padding 4 and spacing 8, it gets 200 − 22 − 8 = 170. The lower bound of 1
    // matters because ImGui reads negative widths as an offset from the right edge.
    const float field = std::max(1.0f, ImGui::GetContentRegionAvail().x - button - style.ItemSpacing.x);
    ImGui::SetNextItemWidth(field);
    field_entry::text_input("##name", nullptr, edited.name);
    ImGui::SameLine();
    // Moves the button down by half the difference between frame and font height, 4 for a frame of
    // 22 and a font of 14, which lines the glyph up with the text in the field.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(
        ImVec2(at.x, row_top + (ImGui::GetFrameHeight() - ImGui::GetFontSize()) * 0.5f));
    if (tree::delete_button("delete", i18n::tr("load-cases-delete"))) delete_request = stored.id;
    pop_id();
}

}  // namespace

void list(Model& model, std::optional<LoadCaseId> effective, std::optional<LoadCaseId>& current,
          Messages& messages) {
    // The rows are drawn from a copy, so edits made during the frame never disturb the walk.
    std::vector<LoadCase> cases;
    cases.reserve(model.load_cases().size());
    for (const auto& entry : model.load_cases()) cases.push_back(entry.second);
    if (cases.empty()) tree::empty_label(i18n::tr("load-cases-empty"));

    // Deletion is only noted during the walk and carried out after it, once the remaining rows and
    // the add button are drawn.
    std::optional<LoadCaseId> delete_request;
    for (const LoadCase& stored : cases) {
        const LoadCaseRow row{stored.id, std::to_string(stored.id.value), effective == stored.id,
                              !stored.active, case_hover_text(stored)};
        // The row edits this second copy, which leaves `stored` as the unedited side for the
        // commit.
        LoadCase edited = stored;
        case_row(stored, row, edited, current, delete_request);
        (void)commit_case_edit(model, stored, edited);
    }

    if (tree::icon_label_button(Icon::Plus, i18n::tr("load-cases-add")))
        log(messages, add_load_case(model, current));
    if (delete_request) log(messages, delete_load_case(model, *delete_request));
}

void title_row(Model& model, std::optional<LoadCaseId>& current, Messages& messages) {
    const auto effective = effective_current_case(model, current);
    // The index depends on the order in which section_headers returns its entries; reordering them
    // there means changing it here.
    if (!tree::section_header(tree::section_headers(model)[5])) return;
    ImGui::PushID("load_cases");
    list(model, effective, current, messages);
    ImGui::PopID();
}

void case_details(Model& model, const DisplayUnits& units, LoadCaseId id) {
    const auto found = model.load_case_by_id(id);
    if (!found) return;
    // A copy and not a reference, so that the commit at the end compares against values the model
    // cannot change meanwhile.
    const LoadCase stored = **found;
    LoadCase edited = stored;
    if (layout::begin_grid("case_details", nullptr, true)) {
        layout::grid_label(i18n::tr("load-cases-category"), {}, false);
        push_id(id.value);
        ImGui::SetNextItemWidth(-1.0f);
        // The text is taken before the list is drawn, so a newly picked category appears in the
        // closed box on the next frame.
        const std::string shown = category_label(edited.category);
        const Rect rect = combo_rect();
        const bool open = ellipsis::begin_combo("##case_category", shown.c_str());
        record_widget({shown, WidgetKind::Menu, rect, true, open, Color::transparent(), {0.0f, {}}, {}});
        if (open) {
            for (std::size_t k = 0; k < kCategoryChoices.size(); ++k) {
                const auto choice = kCategoryChoices[k];
                // Position ids keep the lines apart even if two categories were to share a
                // translated text.
                ImGui::PushID(static_cast<int>(k));
                if (tree::selectable_text(category_label(choice), choice == edited.category))
                    edited.category = choice;
                ImGui::PopID();
            }
            // ImGui allows EndCombo only after a begin that returned true, so it stays inside this
            // branch.
            ImGui::EndCombo();
        }
        pop_id();

        layout::grid_label({}, {}, false);
        checkbox(i18n::tr("load-cases-active"), edited.active);
        hover_text(i18n::tr("load-cases-active-hint"));

        layout::grid_label({}, {}, false);
        checkbox(i18n::tr("load-cases-self-weight"), edited.include_self_weight);
        hover_text(i18n::tr("load-cases-self-weight-hint"));

        // The same hint serves both the label and the value cell, hence the shared string.
        const std::string sway_hint = i18n::tr("load-cases-sway-hint");
        layout::grid_label_cell(i18n::tr("load-cases-sway"));
        hover_text(sway_hint);
        layout::grid_value_cell(false);
        ImGui::SetNextItemWidth(-1.0f);
        unit_field::unit_drag_value("sway", edited.sway_imperfection, units.rotation, 2);
        hover_text(sway_hint);
        layout::end_grid();
    }
    (void)commit_case_edit(model, stored, edited);
}

}  // namespace qv::gui::panels::load_cases
