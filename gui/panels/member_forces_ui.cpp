/*
 * Draws one member's internal forces and carries the probe station from frame to frame. `show`
 * first settles which body applies; with values it draws the summary table, loads the stored
 * fraction, lets `station_picks` change it, stores it and evaluates the diagrams there. The
 * fraction in widget memory is the state that lasts between frames, keyed by the member id. The
 * texts and the conversions come from the functions without drawing, so this code decides layout
 * and order.
 */
#include "gui/panels/member_forces_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/details.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::panels::member_forces {

namespace {

void dimmed(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ellipsis::wrapped(text);
    ImGui::PopStyleColor();
}

void text(std::string_view value) { ImGui::TextUnformatted(value.data(), value.data() + value.size()); }

// A value's name in a fitted column: on one line, since the column takes its width from it.
void dimmed_name(std::string_view name) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    text(name);
    ImGui::PopStyleColor();
}

// Refers to the item drawn last, so it must directly follow the text it explains.
void tooltip(const std::string& value) {
    if (!ImGui::IsItemHovered()) return;
    ImGui::BeginTooltip();
    text(value);
    ImGui::EndTooltip();
}

bool small_button(const char* label) {
    const bool clicked = ImGui::SmallButton(label);
    // The rectangle is that of the last item, so the record has to be made before anything else is
    // drawn.
    record_widget(
        {label, WidgetKind::Button, last_item_rect(), true, false, Color::transparent(), {0.0f, {}}, {}});
    return clicked;
}

// Serves as the suffix of the table ids and as the storage key of the fraction, which keeps the
// state of two members apart.
std::string member_key(MemberId member) { return std::to_string(member.value); }

}  // namespace

void summary_table(const analysis::MemberDiagrams& diagrams, const DisplayUnits& units, MemberId member) {
    const std::string id = "member_internal_summary" + member_key(member);
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(3.0f, 1.5f));
    // The end call belongs inside the branch, since a table that did not begin must not be ended.
    // The style variable is popped on both paths.
    if (layout::begin_wide_table(id, 5, ImGuiTableFlags_SizingFixedFit)) {
        // The header needs no `TableNextRow`, because the first `TableNextColumn` opens a row
        // itself. The data rows below start theirs explicitly.
        for (const char* header :
             {"member-forces-col-qty", "member-forces-col-start", "member-forces-col-end",
              "member-forces-col-min", "member-forces-col-max"}) {
            ImGui::TableNextColumn();
            text(i18n::tr(header));
        }
        for (const SummaryRow& row : summary_rows(diagrams, units)) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            text(row.quantity);
            ImGui::TableNextColumn();
            text(row.start);
            ImGui::TableNextColumn();
            text(row.end);
            ImGui::TableNextColumn();
            text(row.min);
            tooltip(row.min_at);
            ImGui::TableNextColumn();
            text(row.max);
            tooltip(row.max_at);
        }
        layout::end_wide_table();
    }
    ImGui::PopStyleVar();
}

double station_picks(double t, double length_m, LengthUnit unit) {
    ImGui::AlignTextToFramePadding();
    ellipsis::text(i18n::tr("member-forces-station"));
    struct Pick {
        const char* label;
        double t;
    };
    for (const Pick pick : {Pick{"0", 0.0}, Pick{"L/2", 0.5}, Pick{"L", 1.0}}) {
        // The width is known before the button is drawn: its label plus the frame padding on both
        // sides. That is what decides whether it still fits on the row.
        layout::same_row_if_fits(ImGui::CalcTextSize(pick.label).x + 2.0f * ImGui::GetStyle().FramePadding.x);
        // A click replaces `t` before the slider is set up, so the slider shows the picked station
        // in the same frame.
        if (small_button(pick.label)) t = pick.t;
    }
    const double length_display = display_length(length_m, unit);
    // The slider works in display units: a fraction of 0.5 on a length of 5 puts it at 2.5.
    double x = t * length_display;
    std::string format = "%.3f " + std::string(DisplayUnit::label(unit));
    ImGui::SetNextItemWidth(-1.0f);
    // Converted back only when the slider reports a change. Otherwise `t` keeps its exact value
    // and picks up no rounding from the trip through the display length.
    if (unit_field::slider_field("member_station", x, 0.0, length_display, format.c_str(),
                                 unit_field::shown_format(unit, 3))
            .changed)
        t = fraction_from_slider(t, x, length_display);
    return t;
}

void value_row(std::string_view name, std::string_view value) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    dimmed_name(name);
    ImGui::TableNextColumn();
    text(value);
}

void station_values(const MemberStationResult& station, const DisplayUnits& units, MemberId member) {
    const std::string id = "member_station_values" + member_key(member);
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(5.0f, 1.5f));
    if (layout::begin_wide_table(id, 2, ImGuiTableFlags_SizingFixedFit)) {
        for (const ValueRow& row : station_rows(station, units)) value_row(row.name, row.value);
        layout::end_wide_table();
    }
    ImGui::PopStyleVar();
}

bool show(const analysis::CaseResults* results, const DisplayUnits& units, MemberId member) {
    switch (forces_body(results, member)) {
        case ForcesBody::NoResults: {
            dimmed(no_results_text());
            ButtonOptions solve{inspector::solve_caption()};
            solve.tooltip = inspector::solve_tooltip();
            return widgets::themed_button(ButtonTone::Primary, true, solve).clicked;
        }
        // Results exist here, so solving is not offered and the section can report no click.
        case ForcesBody::NoDiagram: dimmed(no_results_text()); return false;
        case ForcesBody::Values: break;
    }
    // `forces_body` has just confirmed the entry, so `at` finds it.
    const analysis::MemberDiagrams& diagrams = results->member_diagrams.at(member);
    // Deflections are looked up separately, as a member can have diagrams without one; a null
    // pointer stands for that case.
    const auto deflection = results->member_deflections.find(member);
    const analysis::MemberDeflection* deflected =
        deflection == results->member_deflections.end() ? nullptr : &deflection->second;

    summary_table(diagrams, units, member);
    ImGui::Dummy({0.0f, 6.0f});

    WidgetMemory& memory = widget_memory();
    const std::string key = member_key(member);
    // The loaded value is clamped or defaulted first and written back each frame, so an unusable
    // stored number is replaced.
    double t = station_fraction(memory.load<double>(kStationId, key));
    t = station_picks(t, diagrams.length, units.length);
    memory.store(kStationId, key, t);

    // The fraction becomes metres here: 0.25 of a 5 m member is probed at 1.25 m. Without a
    // station result the values table is left out.
    if (const auto station = result_at_station(diagrams, deflected, diagrams.length * t))
        station_values(*station, units, member);
    return false;
}

}  // namespace qv::gui::panels::member_forces
