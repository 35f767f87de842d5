/*
 * Draws the results view controls and writes their changes straight into the view settings; the
 * model is only read. The stored combination is repaired first, so the source row never offers a
 * closed text for one that is gone. The rows below then depend on the settings: the size slider
 * needs a chosen diagram, and the deformation row shows either the automatic scale or a field for
 * the manual factor.
 */
#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/results_view.hpp"
#include "gui/panels/details/sections_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/unit_field.hpp"

#include <imgui.h>

namespace qv::gui::results_view {

namespace {

void source_row(ResultsViewSettings& view, const Model& model, const std::string& closed) {
    ImGui::AlignTextToFramePadding();
    ellipsis::text(i18n::tr("results-show"));
    ImGui::SameLine();
    if (panels::inspector::begin_choice_box("result_source", closed, -FLT_MIN)) {
        // Built once before the loop, so a click that changes the combination does not alter the
        // selected marks of the lines still to be drawn.
        const std::vector<SourceChoice> list = source_list(view, model);
        for (std::size_t k = 0; k < list.size(); ++k)
            if (panels::inspector::choice_line(list[k].text, list[k].selected, k))
                view.combination = list[k].value;
        panels::inspector::end_choice_box();
    }
}

void deformation_row(ResultsViewSettings& view, std::optional<double> auto_scale) {
    bool automatic = !view.manual_deformation_scale;
    const std::string label = i18n::tr("results-auto-scale");
    // Runs only on a click. Calling it in every frame would set the manual factor back to the
    // automatic scale each time.
    if (ellipsis::checkbox(label, &automatic)) set_automatic(view, automatic, auto_scale);
    record_choice(label, automatic);
    ImGui::SameLine();
    // Asks the setting again instead of using the state from before the checkbox, so a click swaps
    // the text and the field in the same frame.
    if (!view.manual_deformation_scale) {
        layout::same_row_if_fits(ImGui::CalcTextSize(automatic_text(auto_scale).c_str()).x);
        ellipsis::text(automatic_text(auto_scale));
        return;
    }
    ImGui::TextUnformatted(i18n::tr("results-deformation-manual").c_str());
    ImGui::SameLine();
    double factor = *view.manual_deformation_scale;
    unit_field::FieldFormat format;
    format.factor = 1.0;
    format.significant = true;
    format.digits = 6;
    // Taken from the factor at the start of the frame, so the speed grows and shrinks with the
    // value during a drag.
    format.speed = manual_drag_speed(factor);
    format.parse = [](std::string_view text) { return unit_field::parse_number(text); };
    ImGui::SetNextItemWidth(-FLT_MIN);
    if (unit_field::quantity_field("manual_deformation_scale", factor, format).changed) {
        // An entry that is not finite is dropped and the previous factor stays; one outside the
        // range is stored at the nearer limit.
        if (const auto kept = clamp_manual(factor)) view.manual_deformation_scale = *kept;
    }
}

}  // namespace

void controls(ResultsViewSettings& view, std::optional<double> auto_scale, const Model& model) {
    repair_source(view, model);
    if (shows_source_row(model)) source_row(view, model, source_closed_text(view, model));
    if (shows_diagram_size(view)) {
        double size = view.diagram_size;
        // The slider leaves room for its text beside it (a long translation included).
        const std::string label = i18n::tr("results-diagram-size");
        const float avail = ImGui::GetContentRegionAvail().x;
        const float beside = ImGui::CalcTextSize(label.c_str()).x + ImGui::GetStyle().ItemSpacing.x;
        // Takes at most 60 % of the width, less when the label needs more, but at least 60 points.
        // With 300 available, a label needing 100 gives min(180, 200) = 180, one needing 200 gives
        // 100, and one needing 280 would leave 20 and gets 60.
        ImGui::SetNextItemWidth(std::max(60.0f, std::min(avail * 0.6f, avail - beside)));
        if (unit_field::slider_field("diagram_size", size, kMinDiagramSize, kMaxDiagramSize, "%.2f",
                                     unit_field::plain_format(2, 0.01))
                .changed)
            view.diagram_size = size;
        ImGui::SameLine();
        ImGui::TextUnformatted(label.c_str());
    }
    // Drawn without a chosen diagram as well, since the deformation scale does not depend on one.
    deformation_row(view, auto_scale);
    panels::inspector::small_weak_text(i18n::tr("results-diagram-note"), true);
}

}  // namespace qv::gui::results_view
