/*
 * Draws the Diagnostics tab with Dear ImGui and returns the entity whose link was clicked in this
 * frame, if there is one. Each call of tab builds a new view, draws the two switches and then
 * passes the failure and validation tables to draw_table. The switches write into the caller's
 * filter after the view is built, so a change reaches the tables on the next call. Widgets are
 * recorded directly after they are drawn, because the recording reads the rectangle of the last
 * item.
 */
#include "gui/results/diagnostics_tab_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/fonts.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/theme.hpp"
#include "gui/shell/theme_ui.hpp"

#include <imgui.h>

namespace qv::gui::diagnostics {
namespace {

// Scales channels from 0–255 to ImGui's 0–1, so 51 becomes 0.2; alpha is fixed at opaque.
ImVec4 to_imgui(const RgbColor& c) { return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f); }

ImVec4 tone_vec(TextTone tone, bool dark) {
    const std::optional<RgbColor> colour = tone_color(tone, dark);
    // A tone without a colour of its own takes the text colour of the current ImGui style.
    return colour ? to_imgui(*colour) : ImGui::GetStyleColorVec4(ImGuiCol_Text);
}

void record(const std::string& label, WidgetKind kind, bool selected, const std::string& tooltip) {
    RecordedWidget widget;
    widget.label = label;
    widget.kind = kind;
    widget.rect = last_item_rect();
    widget.selected = selected;
    widget.tooltip = tooltip;
    record_widget(std::move(widget));
}

// Unformatted output keeps a percent sign in a message from being read as a format code, and the
// end pointer spares ImGui the search for the terminator.
void text(const std::string& s) { ImGui::TextUnformatted(s.c_str(), s.c_str() + s.size()); }

// `wrap` off for table headers: a fitted column takes its width from the text, so a wrapped
// header would shrink it to a letter.
void strong(const std::string& s, std::optional<ImVec4> colour = std::nullopt, bool wrap = true) {
    // Each push has a pop under the same condition further down; ImGui's colour, font and wrap
    // stacks must be balanced when the function returns.
    if (colour) ImGui::PushStyleColor(ImGuiCol_Text, *colour);
    ImGui::PushFont(theme::font_for_size(14.0f));  // a size above the body text
    if (wrap) ImGui::PushTextWrapPos(0.0f);
    text(s);
    if (wrap) ImGui::PopTextWrapPos();
    ImGui::PopFont();
    if (colour) ImGui::PopStyleColor();
}

bool check_box(const std::string& label, const char* id, bool& value, ImVec4 colour) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    // ImGui hides what follows "##" but uses it for the widget's identity, so the two boxes stay
    // distinct even if a translation gives them equal labels.
    const bool changed = ImGui::Checkbox((label + "##" + id).c_str(), &value);
    ImGui::PopStyleColor();
    // Recorded after the checkbox has run, so `value` already includes a click of this frame.
    record(label, WidgetKind::SegmentButton, value, {});
    return changed;
}

// A text that acts as a link: the accent colour, underlined while hovered.
bool link(const std::string& label, const std::string& hint) {
    const ImVec4 colour = to_imvec4(UiPalette::for_ui().accent);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    text(label);
    ImGui::PopStyleColor();
    const bool hovered = ImGui::IsItemHovered();
    // Plain text has no pressed state; this is true in the frame the left button goes down over
    // the text, not on release.
    const bool clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
    if (hovered) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        // The underline runs along the bottom edge of the text's rectangle, from its left to its
        // right corner.
        ImGui::GetWindowDrawList()->AddLine({min.x, max.y}, max, ImGui::GetColorU32(colour));
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        ImGui::SetTooltip("%s", hint.c_str());
    }
    record(label, WidgetKind::Button, false, hint);
    return clicked;
}

// The striped three-column grid of one table; rows outside the view are skipped.
std::optional<EntityRef> draw_table(const DiagnosticsTable& table, const Model& model,
                                    const std::array<std::string, 3>& headers, const SeverityGlyphs& glyphs,
                                    const std::string& focus_hint, bool dark) {
    std::optional<EntityRef> clicked;
    constexpr ImGuiTableFlags flags =
        ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_SizingFixedFit;
    // EndTable may be called only when BeginTable returned true, hence the return before any table
    // call.
    if (!ImGui::BeginTable(table.grid_id, 3, flags)) return clicked;
    // These names are never displayed; the visible headers are the translated texts drawn by hand
    // below, in the font of strong().
    ImGui::TableSetupColumn("code", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("object", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("message", ImGuiTableColumnFlags_WidthStretch);
    ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
    for (int c = 0; c < 3; ++c) {
        ImGui::TableSetColumnIndex(c);
        strong(headers[static_cast<std::size_t>(c)], std::nullopt, false);
    }
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(table.rows.size()));
    // Builds rows just for the range the clipper asks for, which spares the model lookups and
    // strings of rows out of view. There are two levels of index: with rows {0, 2}, drawn row 1
    // shows list[2].
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const Diagnostic& d = (*table.list)[table.rows[static_cast<std::size_t>(i)]];
            const DiagnosticRow row = diagnostic_row(d, model, glyphs);
            ImGui::PushID(i);
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            ImGui::PushStyleColor(ImGuiCol_Text, tone_vec(row.tone, dark));
            text(row.code);
            ImGui::PopStyleColor();
            // The hover test refers to the last item, so it must follow the code text before
            // anything else is drawn.
            if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", row.code_hint.c_str());
            record(row.code, WidgetKind::Button, false, row.code_hint);
            ImGui::TableSetColumnIndex(1);
            if (row.link) {
                // `link` is set only when the diagnostic has an entity, so a click yields a filled
                // value. The loop goes on after a click, so the rest of the table is still drawn.
                if (link(row.object, focus_hint)) clicked = d.entity;
            } else if (!row.object.empty()) {
                text(row.object);
            }
            ImGui::TableSetColumnIndex(2);
            // A wrap position of 0 means the right edge of the column, so long messages break
            // inside the stretching third column.
            ImGui::PushTextWrapPos(0.0f);
            text(d.message);
            ImGui::PopTextWrapPos();
            ImGui::PopID();
        }
    }
    clipper.End();
    ImGui::EndTable();
    return clicked;
}

}  // namespace

std::optional<EntityRef> tab(const AnalysisState& analysis, const Model& model, ValidationCache& cache,
                             DiagnosticsFilter& filter, bool dark) {
    // Must live until both tables are drawn: for a failure other than validation, the analysis
    // table points into this vector.
    std::vector<Diagnostic> findings;
    const DiagnosticsTabView view = build_tab(analysis, model, cache, filter, findings);
    const SeverityGlyphs glyphs{icons::glyph_text(Icon::CircleX), icons::glyph_text(Icon::TriangleAlert)};
    const std::string& focus_hint = view.focus_hint;
    const ImVec4 error = tone_vec(TextTone::Error, dark);
    text(view.show_label);
    ImGui::SameLine();
    check_box(view.errors_label, "diagnostics_errors", filter.show_errors, error);
    ImGui::SameLine();
    check_box(view.warnings_label, "diagnostics_warnings", filter.show_warnings,
              tone_vec(TextTone::Warning, dark));

    // Kept apart so that both tables are drawn in full before a result is chosen; the analysis
    // table wins if both report a click.
    std::optional<EntityRef> from_analysis, from_validation;
    if (view.failure_line) {
        strong(*view.failure_line, error);
        if (view.analysis_table)
            from_analysis = draw_table(*view.analysis_table, model, view.headers, glyphs, focus_hint, dark);
        // The gap separates two parts, so it is left out after a validation failure, where no
        // second part follows.
        if (view.validation_part) ImGui::Dummy({0.0f, 8.0f});
    }
    if (view.validation_part) {
        strong(view.validation_summary);
        if (view.validation_table)
            from_validation =
                draw_table(*view.validation_table, model, view.headers, glyphs, focus_hint, dark);
    }
    return from_analysis ? from_analysis : from_validation;
}

}  // namespace qv::gui::diagnostics
