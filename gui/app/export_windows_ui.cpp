// The Export SVG and Export report windows.

#include "gui/app/export_windows_ui.hpp"

#include "core/units/format.hpp"
#include "gui/app/app_ui.hpp"
#include "gui/app/option_controls_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

using controls::with_icon;

// A page size in whole pixels between the bounds.
unit_field::FieldFormat page_size_format(double min, double max) {
    unit_field::FieldFormat format = unit_field::plain_format(0, 1.0, "px");
    format.min = min;
    format.max = max;
    return format;
}

// Dear ImGui needs one EndDisabled for each BeginDisabled. Both helpers test the same flag, so
// pass the same value to the begin and the end, and do not change it in between.
void disabled_scope_begin(bool enabled) {
    if (!enabled) ImGui::BeginDisabled();
}
void disabled_scope_end(bool enabled) {
    if (!enabled) ImGui::EndDisabled();
}

// Writes to the theme only on a click. A click on Color updates the theme before the Print button
// tests it, so Print is already drawn unselected in that frame. After a click on Print, the Color
// button drawn earlier catches up in the next frame.
void theme_row(ExportTheme& theme) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("export-theme").c_str());
    ImGui::SameLine();
    if (widgets::segment_button(theme == ExportTheme::Color, i18n::tr("export-theme-color")).clicked)
        theme = ExportTheme::Color;
    ImGui::SameLine();
    if (widgets::segment_button(theme == ExportTheme::Print, i18n::tr("export-theme-print")).clicked)
        theme = ExportTheme::Print;
}

// The question about an existing file was answered Replace: the export goes on.
bool answered(const AppState& state, ExportKind kind) {
    // A question still waiting for its answer has replace unset, and one raised by the other
    // window has another kind. Both give false, as does no question at all.
    const std::optional<ExportQuestion>& question = state.windows.export_question;
    return question && question->kind == kind && question->replace;
}

}  // namespace

namespace export_rows {

void figure_theme(bool enabled, ExportTheme& theme) {
    // The row edits a copy that is stored back only when enabled, so nothing that happens in the
    // disabled row can alter the caller's theme.
    ExportTheme edited = theme;
    disabled_scope_begin(enabled);
    theme_row(edited);
    disabled_scope_end(enabled);
    if (enabled) theme = edited;
}

void report_buckling(bool available, bool& include) {
    // The ticked state drawn is separate from the stored choice. With include true and no result,
    // the box shows unticked while include stays true, and the tick returns once a result is
    // available.
    controls::checkbox(i18n::tr("report-buckling"), include, available && include, available);
    if (!available) controls::hover_text(i18n::tr("report-buckling-none"));
}

void svg_results(bool enabled, bool& deformed, bool& reactions, std::optional<svg::DiagramKind>& diagram) {
    disabled_scope_begin(enabled);
    controls::checkbox(i18n::tr("export-deformed"), deformed, deformed, enabled);
    controls::checkbox(i18n::tr("export-reactions"), reactions, reactions, enabled);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("export-diagram").c_str());
    struct Choice {
        std::string label;
        std::optional<svg::DiagramKind> kind;
    };
    // The empty optional is a choice of its own. Two empty optionals compare equal, so the first
    // button shows as selected while no diagram is chosen.
    const Choice choices[] = {{i18n::tr("export-diagram-none"), std::nullopt},
                              {"N", svg::DiagramKind::AxialForce},
                              {"V", svg::DiagramKind::ShearForce},
                              {"M", svg::DiagramKind::BendingMoment}};
    for (const Choice& choice : choices) {
        ImGui::SameLine();
        // The click is also tested against enabled, so the stored diagram does not rest on the
        // disabled scope alone.
        if (widgets::segment_button(diagram == choice.kind, choice.label).clicked && enabled)
            diagram = choice.kind;
    }
    disabled_scope_end(enabled);
}

}  // namespace export_rows

namespace export_windows {

// Draws one frame of the form and edits the dialog record in place. A displayed buckling mode
// replaces the rows for loads and results, whose stored values stay untouched meanwhile. The two
// flags are only ever moved one way here, so the caller must start them as confirm false and
// keep_open true.
void svg_body(SvgExportDialog& dialog, const exports::SvgFacts& facts, bool& confirm, bool& keep_open) {
    controls::checkbox(i18n::tr("export-labels"), dialog.labels);
    if (facts.buckling_mode) {
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 420.0f);
        // The mode index counts from 0 and is shown counting from 1, so index 0 reads as mode 1.
        // The cast comes before the addition, which keeps the sum in 64 bits.
        ImGui::TextUnformatted(
            i18n::tr_args("export-buckling-mode",
                          {{"mode", static_cast<std::int64_t>(facts.buckling_mode->index) + 1},
                           {"alpha", units::format_significant(facts.buckling_mode->alpha, 4)}})
                .c_str());
        ImGui::PopTextWrapPos();
    } else {
        if (facts.combination_displayed) {
            // A throwaway value stands behind this box, so the user's choice in dialog.loads is
            // kept for when a load case is displayed again.
            bool unticked = false;
            controls::checkbox(i18n::tr("export-loads"), unticked, false, false);
            controls::hover_text(i18n::tr("export-loads-combination-hint"));
        } else {
            controls::checkbox(i18n::tr("export-loads"), dialog.loads);
        }
        export_rows::svg_results(facts.results_available, dialog.deformed, dialog.reactions, dialog.diagram);
        // The translated text goes through "%s" because TextDisabled takes a format string, and a
        // percent sign in a translation would otherwise be read as a conversion.
        if (!facts.results_available) ImGui::TextDisabled("%s", i18n::tr("export-no-results").c_str());
    }
    theme_row(dialog.theme);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("export-page").c_str());
    ImGui::SameLine();
    ImGui::TextUnformatted(i18n::tr("export-width").c_str());
    ImGui::SameLine();
    const double width_min = 240.0, height_min = 200.0, size_max = 10000.0;
    ImGui::SetNextItemWidth(90.0f);
    unit_field::quantity_field("export_width", dialog.page_width, page_size_format(width_min, size_max));
    ImGui::SameLine();
    ImGui::TextUnformatted("\u00d7");
    ImGui::SameLine();
    ImGui::TextUnformatted(i18n::tr("export-height").c_str());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90.0f);
    unit_field::quantity_field("export_height", dialog.page_height, page_size_format(height_min, size_max));
    DialogFooter footer;
    footer.primary_caption = with_icon(Icon::ImageDown, "export-confirm");
    // The exporting fact also covers a question waiting for its answer. The button is then
    // disabled, and the export goes on through answered() in the window function instead.
    footer.primary_enabled = !facts.exporting;
    footer.second_caption = with_icon(Icon::X, "export-cancel");
    const FooterClicks clicks = widgets::dialog_footer(footer);
    if (clicks.primary) confirm = true;
    if (clicks.second) keep_open = false;
}

void report_body(ReportExportDialog& dialog, const exports::ReportFacts& facts, bool& confirm,
                 bool& keep_open) {
    // Tells the user beforehand whether confirming will first run the analysis, which
    // export_report does when the results are not current and there is something to run.
    ImGui::TextUnformatted(
        i18n::tr(facts.results_current ? "report-results-current" : "report-results-will-run").c_str());
    controls::checkbox(i18n::tr("report-figures"), dialog.figures);
    // Drawn after the figures box, so ticking or unticking that box enables or disables the theme
    // in the same frame.
    export_rows::figure_theme(dialog.figures, dialog.theme);
    export_rows::report_buckling(facts.buckling_available, dialog.buckling);
    DialogFooter footer;
    footer.primary_caption = with_icon(Icon::FileText, "export-confirm");
    footer.primary_enabled = !facts.exporting;
    footer.second_caption = with_icon(Icon::X, "export-cancel");
    const FooterClicks clicks = widgets::dialog_footer(footer);
    if (clicks.primary) confirm = true;
    if (clicks.second) keep_open = false;
}

}  // namespace export_windows

// Call only while export_svg_window holds a record, since it is dereferenced unchecked. The record
// is taken out of the state, edited as a local copy and put back at the end unless the window is
// to close, so leaving the slot empty is what closes it.
void draw_export_svg_window(AppState& state) {
    SvgExportDialog dialog = *state.windows.export_svg_window;
    state.windows.export_svg_window.reset();
    const exports::SvgFacts facts = exports::svg_facts(state);
    bool confirm = false;
    bool keep_open = true;
    // Dear ImGui forms the window's identity from the part after "###" alone, so the translated
    // title can change with the language while the window keeps its position and state.
    layout::option_window(i18n::tr("export-title") + "###export_svg", nullptr,
                          [&] { export_windows::svg_body(dialog, facts, confirm, keep_open); });
    // The file dialog opens only after the body is drawn. Cancelled and Asked leave keep_open as
    // it was, so the form survives a dismissed file dialog and waits behind a question. A Replace
    // answer enters here without a new click on the button.
    if ((confirm || answered(state, ExportKind::Svg)) &&
        exports::export_svg(state, dialog, facts, ImGui::GetTime()) == exports::ExportStep::Attempted)
        keep_open = false;
    if (keep_open) state.windows.export_svg_window = dialog;
}

// Follows the same take out, draw and put back cycle as the SVG window, with the same need for a
// filled slot on entry.
void draw_export_report_window(AppState& state) {
    ReportExportDialog dialog = *state.windows.export_report_window;
    state.windows.export_report_window.reset();
    const exports::ReportFacts facts = exports::report_facts(state);
    bool confirm = false;
    bool keep_open = true;
    layout::option_window(i18n::tr("report-title") + "###export_report", nullptr,
                          [&] { export_windows::report_body(dialog, facts, confirm, keep_open); });
    // Unlike the SVG export, this call is not given the facts read above, because it may run the
    // analysis and has to read them afresh. A failed analysis also counts as Attempted and closes
    // the window.
    if ((confirm || answered(state, ExportKind::Report)) &&
        exports::export_report(state, dialog, exports::solve_with_app, ImGui::GetTime()) ==
            exports::ExportStep::Attempted)
        keep_open = false;
    if (keep_open) state.windows.export_report_window = dialog;
}

}  // namespace qv::gui
