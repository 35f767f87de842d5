/*
 * Draws the combination editor window and passes the user's actions to the CombinationEditor
 * state. In each frame the fields and the term table edit the draft directly, then a pending
 * removal and Add case are carried out, and only then is the draft validated. The problems shown
 * and the state of OK therefore match what was edited in that frame. The model is written only
 * through the editor's apply(), and show() returns false once the window should close.
 */
#include "gui/editors/combination_editor_ui.hpp"

#include "gui/editors/editor_widgets_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

namespace qv::gui::editors {
namespace {

constexpr float kTextWidth = 260.0f;
constexpr float kMinWidth = 380.0f;

// Refers to the item drawn last, so it must be called straight after the label or field it
// explains.
void hover_text(const std::string& text) {
    if (!ImGui::IsItemHovered()) return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(380.0f);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

void fields(CombinationEditor& editor, const DisplayUnits& units) {
    layout::grid("combination_fields", [&] {
        layout::grid_label(i18n::tr("dialog-name"));
        text_field(i18n::tr("dialog-name"), "combination_name", editor.name, kTextWidth);
        layout::grid_label(i18n::tr("combination-description"));
        text_field(i18n::tr("combination-description"), "combination_description", editor.description,
                   kTextWidth);
        const std::string hint = i18n::tr("combination-sway-hint");
        layout::grid_label(i18n::tr("combination-sway"));
        // Called once for the label and once for the field, so the hint appears over either.
        hover_text(hint);
        ImGui::SetNextItemWidth(kTextWidth);
        unit_field::quantity_field("combination_sway", editor.sway_imperfection, sway_format(units.rotation));
        hover_text(hint);
    });
}

// The terms; the row whose remove button was pressed, if any.
std::optional<std::size_t> factor_table(CombinationEditor& editor, const Model& model) {
    std::optional<std::size_t> removed;
    // ImGui allows EndTable only after a BeginTable that returned true, hence the early return
    // here.
    if (!ImGui::BeginTable("combination_factors", 3, ImGuiTableFlags_SizingFixedFit)) return removed;
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(i18n::tr("combination-factor").c_str());
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(i18n::tr("combination-load-case").c_str());
    ImGui::TableNextColumn();
    // Read once for all rows. `entries` keeps the same order, so a clicked index also finds the
    // case id.
    const std::vector<CaseChoice> cases = case_list(model);
    std::vector<std::string> entries;
    for (const CaseChoice& choice : cases) entries.push_back(choice.text);
    const std::string remove = i18n::tr("combination-remove");
    for (std::size_t row = 0; row < editor.factors.size(); ++row) {
        CombinationFactor& term = editor.factors[row];
        // Scopes the ids by row; the delete buttons share one caption and would otherwise collide.
        ImGui::PushID(static_cast<int>(row));
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::SetNextItemWidth(110.0f);
        unit_field::quantity_field("combination_factor_" + std::to_string(row), term.factor, factor_format());
        ImGui::TableNextColumn();
        // Stays empty for a term whose case is gone; the combo then shows the missing-case text
        // with no entry selected.
        std::optional<std::size_t> selected;
        for (std::size_t i = 0; i < cases.size(); ++i)
            if (cases[i].id == term.load_case_id) selected = i;
        if (const auto clicked = combo("combination_case" + std::to_string(row),
                                       case_entry_text(model, term.load_case_id), entries, selected, 200.0f))
            term.load_case_id = cases[*clicked].id;
        ImGui::TableNextColumn();
        // Only noted here: erasing inside the loop would shift the terms still to be drawn and
        // invalidate `term`.
        if (widgets::delete_button(remove).clicked) removed = row;
        ImGui::PopID();
    }
    ImGui::EndTable();
    return removed;
}

bool body(CombinationEditor& editor, Model& model, const DisplayUnits& units, Messages& messages) {
    fields(editor, units);
    ImGui::Separator();
    // Comes before the Add case button, so a case freed by the removal can be added again in the
    // same frame.
    if (const auto removed = factor_table(editor, model)) editor.remove_term(*removed);
    ButtonOptions add;
    add.text = icons::with_icon(Icon::Plus, i18n::tr("combination-add-case"));
    // Enabled only while some load case is unused; with none left, add_case would do nothing.
    if (widgets::themed_button(ButtonTone::Secondary, editor.next_unused_case(model).has_value(), add)
            .clicked)
        editor.add_case(model);
    const std::vector<std::string> problems = editor.validate(model);
    problem_list(problems);
    ImGui::PushFont(theme::small_font());
    // Wraps at a fixed width from the cursor, so that the long note does not depend on the
    // window's width.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kMinWidth);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The "%s" keeps a percent sign in the translated note from being read as a format.
    ImGui::TextWrapped("%s", i18n::tr("combination-note").c_str());
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();
    ImGui::PopFont();
    const FooterResult footer = editor_footer(problems.empty(), ok_caption());
    // The result means "stay open", the reverse of apply(): a successful save gives false and
    // closes, while a refusal gives true and keeps the draft for correction.
    if (footer.apply) return !editor.apply(model, messages);
    return !footer.cancel;
}

}  // namespace

bool show(CombinationEditor& editor, Model& model, const DisplayUnits& units, Messages& messages) {
    const std::string title =
        editor.mode.is_new()
            ? i18n::tr("combination-new-title")
            : i18n::tr_args("combination-title", {{"id", std::to_string(editor.mode.id.value)}});
    // Keeps the window open in a frame where the body is not run.
    bool open = true;
    editor_window(
        title, "combination_editor", [&] { open = body(editor, model, units, messages); }, kMinWidth);
    return open;
}

}  // namespace qv::gui::editors
