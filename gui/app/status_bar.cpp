/*
 * Computes what the status bar says, without drawing anything. status_record gathers the facts of
 * the frame from AppState, status_model turns them into texts, colours and click requests, and
 * panel in the UI code draws the result. The record holds a pointer to the state's view rather
 * than a copy, so it must be used while that state is alive, and the pointer must be set before
 * status_model or tool_prompt reads it.
 */
#include "gui/app/status_bar.hpp"

#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "gui/app/app_state.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"

#include <cmath>

namespace qv::gui::status_bar {
namespace {

constexpr double kOriginTolerance = 1e-12;  // m

// Three decimals right-aligned in `width` characters, never a signed zero.
std::string padded(double value, std::size_t width) {
    // NaN and infinity bypass the fixed format. The sign is stripped after rounding, so -0.0001,
    // which rounds to -0.000, shows as 0.000. The width is a minimum: 1.5 at width 9 gets four
    // blanks in front, and longer text is left uncut.
    std::string text =
        std::isfinite(value) ? units::strip_negative_zero(text::fixed(value, 3)) : text::plain(value);
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// Same number format as padded but without the blanks, for the offsets inside the brackets of
// position_text.
std::string three(double value) {
    return std::isfinite(value) ? units::strip_negative_zero(text::fixed(value, 3)) : text::plain(value);
}

std::string snap_text(const ViewState& view) {
    if (view.last_snap) {
        switch (view.last_snap->kind) {
            case SnapResult::Kind::Node:
                return icons::with_icon(
                    Icon::CircleDot,
                    i18n::tr_args("status-snap-node", {{"id", std::to_string(view.last_snap->node.value)}}));
            case SnapResult::Kind::Grid: return icons::with_icon(Icon::Grid3x3, i18n::tr("status-snap-grid"));
            // A free snap falls through to the text used when there is no snap at all.
            case SnapResult::Kind::Free: break;
        }
    }
    return i18n::tr("status-snap-free");
}

std::string spacing_text(double metres, LengthUnit unit) {
    // The factor is metres per unit: 0.5 m with a factor of 0.001 gives 500. Twelve significant
    // digits drop the rounding residue of the division, so 0.3 / 0.1 reads 3 and not
    // 2.9999999999999996.
    return units::format_significant(metres / DisplayUnit::factor(unit), 12) + " " +
           std::string(DisplayUnit::label(unit));
}

Icon tool_icon(ToolKind tool) {
    switch (tool) {
        case ToolKind::Select: return Icon::MousePointer2;
        case ToolKind::Node: return Icon::CircleDot;
        case ToolKind::Member: return Icon::Spline;
        case ToolKind::Support: return Icon::Triangle;
        case ToolKind::NodalLoad: return Icon::ArrowDownToDot;
        case ToolKind::MemberLoad: return Icon::ArrowDownWideNarrow;
    }
    return Icon::MousePointer2;
}

// Each flag counts for its own tool only: member_has_start picks between the two member prompts
// and removing_supports between the two support prompts.
const char* tool_prompt_id(ToolKind tool, bool member_has_start, bool removing_supports) {
    switch (tool) {
        case ToolKind::Select: return "status-prompt-select";
        case ToolKind::Node: return "status-prompt-node";
        case ToolKind::Member:
            return member_has_start ? "status-prompt-member-end" : "status-prompt-member-start";
        case ToolKind::Support:
            return removing_supports ? "tool-support-remove-hint" : "status-prompt-support";
        case ToolKind::NodalLoad: return "status-prompt-nodal-load";
        case ToolKind::MemberLoad: return "status-prompt-member-load";
    }
    return "status-prompt-select";
}

}  // namespace

// A NaN coordinate fails the comparison, so such an origin counts as moved and position_text shows
// offsets.
bool origin_is_zero(WorldPoint origin) {
    return std::abs(origin.x) <= kOriginTolerance && std::abs(origin.y) <= kOriginTolerance;
}

Color analysis_color(AnalysisStatus status, bool solving, bool dark) {
    // Solving wins over the stored status, so a stale or failed result shows blue while a new run
    // is pending. Dark mode takes the lighter shade of each pair.
    if (solving) return dark ? Color::hex(0x60a5fa) : Color::hex(0x1d4ed8);
    switch (status) {
        case AnalysisStatus::None: return dark ? Color::hex(0x94a3b8) : Color::hex(0x5a687c);
        case AnalysisStatus::Stale: return dark ? Color::hex(0xfbbf24) : Color::hex(0xb45309);
        case AnalysisStatus::Current: return dark ? Color::hex(0x4ade80) : Color::hex(0x15803d);
        case AnalysisStatus::Failed: return dark ? Color::hex(0xf87171) : Color::hex(0xb91c1c);
    }
    return dark ? Color::hex(0x94a3b8) : Color::hex(0x5a687c);
}

std::string position_text(const ViewState& view, LengthUnit unit) {
    if (!view.pointer_world) return "X = –  Y = –";
    const double f = DisplayUnit::factor(unit);
    const std::string symbol(DisplayUnit::label(unit));
    const WorldPoint p = *view.pointer_world;
    const WorldPoint o = view.grid_origin;
    if (origin_is_zero(o)) {
        return "X = " + padded(p.x / f, 9) + " " + symbol + "  Y = " + padded(p.y / f, 9) + " " + symbol +
               "  (" + snap_text(view) + ")";
    }
    // X and Y stay absolute; only the Δ pair is measured from the moved origin. Pointer (5, 3)
    // with origin (2, 1) in metres gives Δ 3.000, 2.000. The padded width is one character less
    // than in the short form.
    return "X = " + padded(p.x / f, 8) + " " + symbol + "  Y = " + padded(p.y / f, 8) + " " + symbol +
           "  (Δ " + three((p.x - o.x) / f) + ", " + three((p.y - o.y) / f) + " · " + snap_text(view) + ")";
}

std::string grid_text(const ViewState& view, LengthUnit unit) {
    if (!view.show_grid) return i18n::tr_args("status-grid", {{"grid", i18n::tr("status-grid-off")}});
    const std::string chosen = spacing_text(view.grid_spacing, unit);
    // The second spacing appears only when the drawn step really differs; the tolerance keeps a
    // mere rounding difference from showing the same value twice.
    if (view.drawn_grid_step && std::abs(*view.drawn_grid_step - view.grid_spacing) > 1e-12) {
        const std::string shown = i18n::tr_args(
            "status-grid-shown", {{"spacing", chosen}, {"shown", spacing_text(*view.drawn_grid_step, unit)}});
        return i18n::tr_args("status-grid", {{"grid", shown}});
    }
    return i18n::tr_args("status-grid", {{"grid", chosen}});
}

std::string tool_prompt(const StatusRecord& record) {
    const ViewState& view = *record.view;
    // The 3D view comes first, then grid origin picking; only with neither does the active tool
    // decide the prompt.
    if (view.view_3d) return icons::with_icon(Icon::Box, i18n::tr("status-prompt-3d"));
    if (view.picking_grid_origin)
        return icons::with_icon(Icon::Grid3x3, i18n::tr("status-prompt-grid-origin"));
    return icons::with_icon(
        tool_icon(record.tool),
        i18n::tr(tool_prompt_id(record.tool, record.member_has_start, record.removing_supports)));
}

StatusModel status_model(const StatusRecord& record, bool dark) {
    const ViewState& view = *record.view;
    StatusModel m;

    Icon icon = Icon::CircleDashed;
    const char* state_id = "status-analysis-not-run";
    if (record.solving) {
        icon = Icon::RefreshCw;
        state_id = "status-analysis-solving";
    } else {
        switch (record.analysis) {
            case AnalysisStatus::None: break;
            case AnalysisStatus::Stale:
                icon = Icon::ClockAlert;
                state_id = "status-analysis-stale";
                break;
            case AnalysisStatus::Current:
                icon = Icon::CircleCheck;
                state_id = "status-analysis-current";
                break;
            case AnalysisStatus::Failed:
                icon = Icon::CircleAlert;
                state_id = "status-analysis-failed";
                break;
        }
    }
    // Taken from the stored status even while solving: after a failed run the chip can say solving
    // while a click still asks for the diagnostics.
    const bool failed = record.analysis == AnalysisStatus::Failed;
    m.analysis.text =
        icons::with_icon(icon, i18n::tr_args("status-analysis", {{"status", i18n::tr(state_id)}}));
    m.analysis.color = analysis_color(record.analysis, record.solving, dark);
    m.analysis.framed = true;
    m.analysis.hint = i18n::tr(failed ? "status-analysis-hint-diagnostics" : "status-analysis-hint-results");
    m.analysis.action = failed ? StatusRequest::ShowDiagnostics : StatusRequest::ShowResults;

    m.theory.text = i18n::tr(record.second_order ? "status-second-order" : "status-first-order");
    m.theory.hint = i18n::tr("status-order-hint");
    m.theory.action = StatusRequest::OpenAnalysisSettings;

    // The grid text stays empty in 3D, and panel leaves the item out when it is empty.
    if (view.view_3d) {
        m.position = i18n::tr(view.view3d.camera.perspective ? "view3d-perspective" : "view3d-orthographic");
    } else {
        m.position = position_text(view, record.units.length);
        m.grid = grid_text(view, record.units.length);
    }

    // A non-finite zoom reads 0 rather than reaching the text as NaN.
    m.zoom.text = i18n::tr_args("status-zoom",
                                {{"percent", text::fixed(std::isfinite(view.zoom) ? view.zoom : 0.0, 0)}});
    m.zoom.hint = i18n::tr("status-zoom-hint");
    m.zoom.action = StatusRequest::FitView;

    m.units.text =
        i18n::tr_args("status-units", {{"force", std::string(DisplayUnit::label(record.units.force))},
                                       {"length", std::string(DisplayUnit::label(record.units.length))}});
    m.units.hint = i18n::tr("status-units-hint");
    m.units.action = StatusRequest::OpenDisplayUnits;

    m.prompt = tool_prompt(record);
    if (record.exporting) m.exporting = export_line(*record.exporting);
    return m;
}

ExportLine export_line(const StatusRecord::Export& exporting) {
    ExportLine line;
    if (exporting.cancelling) {
        line.text = i18n::tr_args("export-cancelling", {{"file", exporting.file}});
        // Returns with cancel still empty, which is how panel knows to leave out the button.
        return line;
    }
    // Rounded down, so 0.996 shows 99 % and 100 % appears only once the fraction reaches 1.
    if (exporting.fraction)
        line.text = i18n::tr_args(
            "export-progress-percent",
            {{"file", exporting.file}, {"percent", text::fixed(std::floor(*exporting.fraction * 100.0), 0)}});
    else
        line.text = i18n::tr_args("export-progress", {{"file", exporting.file}});
    line.cancel = i18n::tr("export-cancel");
    return line;
}

StatusRecord status_record(const AppState& state, double now) {
    StatusRecord r;
    r.view = &state.view;
    r.units = state.document.project.display_units;
    r.tool = state.tools.tool.kind;
    r.member_has_start = state.tools.tool.kind == ToolKind::Member && state.tools.tool.start.has_value();
    r.removing_supports = state.tools.support_mode.kind == SupportPresetKind::Remove;
    r.analysis = state.results_status();
    r.second_order = state.model().analysis().order == AnalysisOrder::SecondOrder;
    r.solving = state.auto_solver.shows_solving(state.settings.auto_solve, state.analysis,
                                                state.model().revision(), now);
    // A short export shows no line: the job must be unfinished and have run for at least
    // kExportNotice. Both times must come from the same clock for the difference to mean anything.
    if (const ExportJob* job = state.export_job.get();
        job && !job->finished() && now - job->started() >= kExportNotice)
        r.exporting =
            StatusRecord::Export{job->path().filename().string(), job->progress(), job->cancelling()};
    return r;
}

}  // namespace qv::gui::status_bar
