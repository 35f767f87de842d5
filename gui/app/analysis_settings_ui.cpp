/*
 * Shows the analysis settings window and carries its edits to the model. Each frame starts from a
 * copy of the model's settings, lets the widgets change that copy and hands it over for
 * comparison, so the widgets never touch the model themselves. Nothing is kept between frames
 * except the flag that says whether the window is open.
 */
#include "gui/app/analysis_settings.hpp"
#include "gui/app/app_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/unit_field.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

constexpr float kNoteWrap = 380.0f;

// The list offers fixed choices, but the closed box shows the value as it is. A loaded 3e-7 is
// displayed and stays until a choice is picked, with no entry marked, because the match is exact.
bool tolerance_combo(const char* id, double& value) {
    bool changed = false;
    ImGui::SetNextItemWidth(140.0f);
    if (ellipsis::begin_combo(id, tolerance_text(value).c_str())) {
        for (const double choice : kToleranceChoices) {
            if (ImGui::Selectable(tolerance_text(choice).c_str(), choice == value)) {
                value = choice;
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    return changed;
}

// Writes back only what the user dragged, so a loaded value outside the range stays as it is.
void drag_u32(const char* id, std::uint32_t& value, std::uint32_t min, std::uint32_t max) {
    // The field edits a double, which holds every 32-bit integer exactly, so the detour loses
    // nothing.
    double edited = value;
    ImGui::SetNextItemWidth(140.0f);
    // The clamp sits under the changed test; applied in every frame, it would alter a loaded value
    // merely by showing it.
    if (unit_field::quantity_field(id, edited, unit_field::integer_format(min, max, 0.2)).changed)
        value = std::clamp(static_cast<std::uint32_t>(edited), min, max);
}

// The body edits `settings`; the caller compares it with the start of the frame.
void body(AnalysisSettings& settings) {
    ImGui::TextUnformatted(i18n::tr("analysis-settings-theory").c_str());
    // A border keeps the unselected circle visible on the light window fill.
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    // The button reports a click and does not set the value; the second argument only says which
    // circle is filled.
    if (ImGui::RadioButton(i18n::tr("analysis-first-order").c_str(),
                           settings.order == AnalysisOrder::FirstOrder))
        settings.order = AnalysisOrder::FirstOrder;
    if (ImGui::RadioButton(i18n::tr("analysis-second-order").c_str(),
                           settings.order == AnalysisOrder::SecondOrder))
        settings.order = AnalysisOrder::SecondOrder;
    ImGui::PopStyleVar();
    // The wrap position is measured from the window's left edge, not from the cursor, so the
    // cursor's offset is added to get a note 380 px wide.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kNoteWrap);
    ImGui::TextDisabled("%s", i18n::tr("analysis-settings-second-order-note").c_str());
    ImGui::PopTextWrapPos();
    ImGui::Separator();
    layout::grid("second_order_settings", [&] {
        layout::grid_row(i18n::tr("analysis-settings-max-iterations"), [&] {
            drag_u32("max_iterations", settings.max_iterations, kMinIterations, kMaxIterations);
        });
        // Label and field are drawn separately here, unlike in the other rows, so that the hover
        // test can run between them.
        layout::grid_label(i18n::tr("analysis-settings-subdivisions"));
        // The hint belongs to the label, the item drawn last.
        if (ImGui::IsItemHovered()) {
            ImGui::BeginTooltip();
            // The tooltip is a window of its own, so the wrap position set for the note does not
            // apply to it.
            ImGui::PushTextWrapPos(kNoteWrap);
            ImGui::TextUnformatted(i18n::tr("analysis-settings-subdivisions-hint").c_str());
            ImGui::PopTextWrapPos();
            ImGui::EndTooltip();
        }
        drag_u32("subdivisions", settings.member_subdivisions, kMinSubdivisions, kMaxSubdivisions);
        layout::grid_row(i18n::tr("analysis-settings-displacement-tolerance"),
                         [&] { tolerance_combo("##dtol", settings.displacement_tolerance); });
        layout::grid_row(i18n::tr("analysis-settings-residual-tolerance"),
                         [&] { tolerance_combo("##rtol", settings.residual_tolerance); });
    });
}

}  // namespace

void draw_analysis_settings_window(AppState& state) {
    // A copy, so that the model still holds the values from the start of the frame when the two
    // are compared.
    AnalysisSettings working = state.model().analysis();
    bool open = true;
    layout::option_window(i18n::tr("analysis-settings-title") + "###analysis_settings", &open,
                          [&] { body(working); });
    // Runs whether or not the window was closed in this frame, so an edit made in the same frame
    // is kept.
    apply_analysis_settings(state.model(), working);
    state.windows.analysis_settings_window_open = open;
}

}  // namespace qv::gui
