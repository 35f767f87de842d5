/*
 * Draws one frame of the tab with ImGui and passes the clicks on. `show` lets `build_view` compute
 * the frame first, hands its parts to the draw functions, and calls `apply` once after the last of
 * them. The draw functions take their view as const and only note what was clicked in one shared
 * `ResultsTabClicks`. The tab's state therefore stays fixed while a frame is drawn, and a click
 * shows its effect from the next frame.
 */
#include "gui/results/results_tab_ui.hpp"

#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/fonts.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

namespace qv::results_tab {
namespace {

// Scales each component from 0..255 to ImGui's 0..1 and makes the colour opaque: 0xfb becomes 251
// / 255, about 0.984.
ImVec4 to_imgui(const RgbColor& c) { return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f); }

// Wrapped text in the tone's colour.
void toned_text(const std::string& text, TextTone tone, bool dark) {
    const std::optional<RgbColor> colour = tone_color(tone, dark);
    // Normal has no colour of its own, so nothing is pushed and the current style shows. The push
    // and the pop test the same constant, which keeps ImGui's style stack balanced.
    if (colour) ImGui::PushStyleColor(ImGuiCol_Text, to_imgui(*colour));
    // Position 0 wraps at the right edge of the content region. The text is drawn unformatted, so
    // a percent sign in it appears as it stands.
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
    ImGui::PopTextWrapPos();
    if (colour) ImGui::PopStyleColor();
}

// Small, weak (dimmed) wrapped text.
void weak_text(const std::string& text) {
    ImGui::PushFont(gui::theme::font_for_size(static_cast<float>(gui::fonts::small_size)));
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

// A selectable label sized to its text, reported to the UI recorder of tests.
bool selectable(const std::string& label, bool selected,
                gui::WidgetKind kind = gui::WidgetKind::SegmentButton) {
    // The explicit width lets several selectables share a row; a width of 0 would stretch each one
    // to the right edge.
    const bool clicked =
        ImGui::Selectable(label.c_str(), selected, 0, ImVec2(ImGui::CalcTextSize(label.c_str()).x, 0.0f));
    gui::RecordedWidget widget;
    widget.label = std::string(gui::visible_label(label));
    widget.kind = kind;
    // Reads the item submitted last, so no other item may come between the selectable and this
    // line.
    widget.rect = gui::last_item_rect();
    widget.selected = selected;
    gui::record_widget(std::move(widget));
    return clicked;
}

void plain_text(const std::string& text) { ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size()); }

// Starts the next item of a row that wraps: on the same line while `width` still fits.
void wrap_item(bool first, float width) {
    if (first) return;
    ImGui::SameLine();
    // The content region is relative to the window while the cursor is in screen coordinates, so
    // the window position is added.
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    // With the right edge at 400 and the cursor at 350, a width of 60 would end at 410 and moves
    // to a new line; a width of 50 just fits.
    if (ImGui::GetCursorScreenPos().x + width > right) ImGui::NewLine();
}

bool run_button() {
    return gui::widgets::themed_button(
               gui::ButtonTone::Primary, true,
               {.text = gui::icons::with_icon(gui::Icon::Play, run_button_text()), .tooltip = {}})
        .clicked;
}

void status_row(const ResultsTabView& view, bool dark, ResultsTabClicks& clicks) {
    toned_text(view.status_text, view.status_tone, dark);
    // The flag is tested first, so without it the button is not even drawn.
    if (view.run_button && run_button()) clicks.run = true;
}

void header_row(const ResultsTabView& view, ResultsTabClicks& clicks) {
    // Needs at least one title; `show` checks that before calling.
    const std::string& preview = view.titles[view.chosen];
    // Leaves 40 pixels beside the text and never goes below 160: a 100 pixel title gives 160, a
    // 200 pixel title gives 240.
    ImGui::SetNextItemWidth(std::max(160.0f, ImGui::CalcTextSize(preview.c_str()).x + 40.0f));
    if (gui::ellipsis::begin_combo("##results_source", preview.c_str())) {
        for (std::size_t i = 0; i < view.titles.size(); ++i) {
            // The index in the ID keeps entries apart even when their labels are equal.
            ImGui::PushID(static_cast<int>(i));
            if (selectable(view.titles[i], i == view.chosen, gui::WidgetKind::Menu)) clicks.result = i;
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    ImGui::SameLine();
    ImGui::SeparatorEx(ImGuiSeparatorFlags_Vertical);
    for (std::size_t i = 0; i < view.view_labels.size(); ++i) {
        ImGui::SameLine();
        // Entry 0 is the Summary, selected while no table is shown; the tables follow, shifted by
        // one, so the kind with value 1 selects entry 2.
        const bool selected =
            i == 0 ? !view.shown : view.shown && static_cast<std::size_t>(*view.shown) + 1 == i;
        ImGui::PushID(static_cast<int>(i));
        if (selectable(view.view_labels[i], selected)) clicks.view = i;
        ImGui::PopID();
    }
}

}  // namespace

void draw_buckling_panel(const results_view::BucklingPanelView& view, bool dark, ResultsTabClicks& clicks) {
    // A hidden panel leaves no trace, not even the separator below it.
    if (!view.visible) return;
    plain_text(view.title);
    if (view.summary) toned_text(*view.summary, TextTone::Normal, dark);
    if (view.no_compression) toned_text(*view.no_compression, TextTone::Normal, dark);
    for (std::size_t i = 0; i < view.selector.size(); ++i) {
        const results_view::ModeItem& item = view.selector[i];
        const float width = ImGui::CalcTextSize(item.label.c_str()).x;
        wrap_item(i == 0, width);
        ImGui::PushID(static_cast<int>(i));
        // A click on the mode already selected is not reported, unlike in the source combo and the
        // view selector.
        if (selectable(item.label, item.selected) && !item.selected) clicks.mode_item = i;
        ImGui::PopID();
    }
    if (view.note) weak_text(*view.note);
    if (view.message) toned_text(*view.message, view.message_tone, dark);
    ImGui::Separator();
}

void draw_summary(const results_summary::SummaryView& view) {
    ImGui::PushTextWrapPos(0.0f);
    plain_text(view.analysis_line);
    ImGui::PopTextWrapPos();
    if (ImGui::BeginTable("summary", 2, ImGuiTableFlags_SizingFixedFit)) {
        for (const results_summary::SummaryRow& row : view.maxima) {
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            plain_text(row.label);
            ImGui::TableSetColumnIndex(1);
            plain_text(row.value);
        }
        ImGui::EndTable();
    }
    weak_text(view.equilibrium_line);
}

// Draws the buttons above the table, then the header, the visible rows and the footer. The count
// returned leaves out header and footer, and is 0 when ImGui skips the table.
std::size_t draw_table(const TableView& view, ResultsTabClicks& clicks) {
    std::size_t drawn = 0;
    if (gui::widgets::themed_button(
            gui::ButtonTone::Secondary, true,
            {.text = gui::icons::with_icon(gui::Icon::Copy, view.copy_label), .tooltip = view.copy_hint})
            .clicked)
        clicks.copy = true;
    if (view.unsorted_button) {
        ImGui::SameLine();
        if (gui::widgets::themed_button(gui::ButtonTone::Secondary, true,
                                        {.text = view.unsorted_label, .tooltip = {}})
                .clicked)
            clicks.unsorted = true;
    }

    const result_tables::ResultTable& table = *view.table;
    // ImGui needs at least one column, even for a table without headers.
    const int columns = static_cast<int>(std::max<std::size_t>(table.headers.size(), 1));
    ImGui::PushID("result_table");
    // The kind is part of the ID, so ImGui keeps a separate scroll position for each table.
    ImGui::PushID(static_cast<int>(view.kind));
    const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollX | ImGuiTableFlags_ScrollY |
                                  ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_SizingFixedFit;
    // The table fills the tab, leaving the reactions note its line.
    const float line = ImGui::GetTextLineHeightWithSpacing();
    const float below =
        view.kind == ResultTableKind::Reactions ? line + ImGui::GetStyle().ItemSpacing.y : 0.0f;
    // At least three lines stay visible in a low panel: with a line of 20, a spacing of 4 and 50
    // available, Reactions would get 26 and is raised to 60.
    const float height = std::max(ImGui::GetContentRegionAvail().y - below, 3.0f * line);
    if (ImGui::BeginTable("table_hscroll", columns, flags, ImVec2(0.0f, height))) {
        for (std::size_t c = 0; c < view.headers.size(); ++c) {
            const float header = ImGui::CalcTextSize(view.headers[c].c_str()).x;
            // The widths come from the prepared texts, not from the rows drawn: the clipper
            // submits only visible rows, and widths taken from those would change while scrolling.
            const float body =
                c < view.widest->size() ? ImGui::CalcTextSize((*view.widest)[c].c_str()).x : 0.0f;
            ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, std::max(header, body));
        }
        // Keeps the header row in place while the body scrolls. ImGui wants the columns and the
        // freeze set up before the first row.
        ImGui::TableSetupScrollFreeze(0, 1);
        ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
        for (std::size_t c = 0; c < view.headers.size(); ++c) {
            ImGui::TableSetColumnIndex(static_cast<int>(c));
            ImGui::PushID(static_cast<int>(c));
            // The table sorts nothing by itself: a click on a header cell is reported.
            ImGui::TableHeader(view.headers[c].c_str());
            if (ImGui::IsItemClicked(ImGuiMouseButton_Left)) clicks.header = c;
            // The "%s" keeps percent signs in the hint from being read as format codes.
            if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", view.sort_hint.c_str());
            gui::RecordedWidget widget;
            widget.label = view.headers[c];
            widget.rect = gui::last_item_rect();
            widget.tooltip = view.sort_hint;
            gui::record_widget(std::move(widget));
            ImGui::PopID();
        }
        const std::vector<std::size_t>& order = *view.order;
        ImGuiListClipper clipper;
        // Only the rows in view are submitted, which keeps the cost of a frame low for long
        // tables; the clipper relies on all rows having the same height.
        clipper.Begin(static_cast<int>(order.size()));
        while (clipper.Step()) {
            for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
                // `r` is a display position; `order` turns it into the index of the row as built.
                const result_tables::TableRow& row = table.rows[order[static_cast<std::size_t>(r)]];
                ImGui::TableNextRow();
                ++drawn;
                for (std::size_t c = 0; c < row.size() && c < static_cast<std::size_t>(columns); ++c) {
                    ImGui::TableSetColumnIndex(static_cast<int>(c));
                    plain_text(row[c].text);
                }
            }
        }
        // Comes after the clipper has moved the cursor past the last row, so the footer ends the
        // list under any sort order and scrolls with it.
        if (table.footer) {
            ImGui::TableNextRow();
            for (std::size_t c = 0; c < table.footer->size() && c < static_cast<std::size_t>(columns); ++c) {
                ImGui::TableSetColumnIndex(static_cast<int>(c));
                plain_text((*table.footer)[c].text);
            }
        }
        ImGui::EndTable();
    }
    ImGui::PopID();
    ImGui::PopID();
    return drawn;
}

bool show(ResultsTabState& state, const AnalysisSlot& analysis, const BucklingSlot& buckling,
          results_view::BucklingModeChoice& mode, const Model& model, const DisplayUnits& units, bool dark) {
    // The view points into the cache inside `state`, so `build_view` must not run again before
    // `apply` has used the view.
    const ResultsTabView view = build_view(state, analysis, buckling, mode, model, units);
    ResultsTabClicks clicks;
    draw_buckling_panel(view.buckling, dark, clicks);
    // The buckling panel above is drawn in any status; the static results below it only while they
    // are current.
    if (view.status != Status::Current) {
        status_row(view, dark, clicks);
    } else if (!view.titles.empty()) {
        header_row(view, clicks);
        ImGui::Separator();
        if (view.summary) draw_summary(*view.summary);
        if (view.table) draw_table(*view.table, clicks);
        if (view.reactions_note) weak_text(*view.reactions_note);
    }
    const ClickOutcome outcome = apply(state, mode, view, clicks);
    if (outcome.clipboard) ImGui::SetClipboardText(outcome.clipboard->c_str());
    return outcome.run;
}

}  // namespace qv::results_tab
