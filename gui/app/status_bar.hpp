#pragma once
// The status bar at the bottom of the window as plain texts and colours: the analysis chip, the
// analysis theory, the pointer position with its snap, zoom, grid, units and the active tool's
// prompt. Everything is recomputed from the status record each frame; four items hand back a
// request that the frame carries out.

#include "core/units/display_units.hpp"
#include "gui/shell/color.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/tool_kind.hpp"
#include "gui/state/view_state.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace qv::gui {
struct AppState;

// What the status bar may ask for; the frame carries it out even while a blocking window is open.
enum class StatusRequest : std::uint8_t {
    ShowResults = 0,
    ShowDiagnostics = 1,
    FitView = 2,
    OpenDisplayUnits = 3,
    OpenAnalysisSettings = 4,
    CancelExport = 5,
};
}  // namespace qv::gui

namespace qv::gui::status_bar {

// What the frame builds for the bar.
struct StatusRecord {
    const ViewState* view = nullptr;
    DisplayUnits units;
    ToolKind tool = ToolKind::Select;
    bool member_has_start = false;
    bool removing_supports = false;  // the support tool removes instead of assigning
    AnalysisStatus analysis = AnalysisStatus::None;
    bool second_order = false;
    bool solving = false;  // automatic re-analysis has been pending long enough to say so
    // An export that has run long enough to show its progress.
    struct Export {
        std::string file;                // the file name written
        std::optional<double> fraction;  // done, when known
        bool cancelling = false;         // asked to stop, not yet ended
    };
    std::optional<Export> exporting;
};

// The grid item needs more than this width (points) left, the units chip more than the other.
inline constexpr float kGridItemWidth = 480.0f;
inline constexpr float kUnitsItemWidth = 400.0f;

struct Chip {
    std::string text;
    std::optional<Color> color;  // none: the normal text colour
    bool framed = false;         // a frame in the colour at 60 % opacity
    std::string hint;
    std::optional<StatusRequest> action;
};

// The progress line of a running export, first in the bar, and its Cancel button.
struct ExportLine {
    std::string text;
    std::string cancel;  // empty once the export was asked to stop
};

struct StatusModel {
    std::optional<ExportLine> exporting;
    Chip analysis;
    Chip theory;
    std::string position;  // the pointer position with the snap, or the 3D projection
    Chip zoom;
    std::optional<std::string> grid;  // 3D view: none
    Chip units;
    std::string prompt;  // icon, two blanks, text
};

StatusModel status_model(const StatusRecord& record, bool dark);

// The record of the frame; `now` is the frame's input time (s).
StatusRecord status_record(const AppState& state, double now);

// The analysis chip's colour: solving blue, not run grey, stale amber, current green, failed red.
Color analysis_color(AnalysisStatus status, bool solving, bool dark);

// "X = " … "  (node 3)", with Δ offsets when the grid origin is moved, or "X = –  Y = –"
// without a pointer.
std::string position_text(const ViewState& view, LengthUnit unit);

// The grid text: "Grid: off", "Grid: 0.5 m" or "Grid: 0.5 m (shown 1 m)".
std::string grid_text(const ViewState& view, LengthUnit unit);

// "Exporting report.docx… 42 %", "Exporting drawing.svg…" or "Stopping the export of …".
ExportLine export_line(const StatusRecord::Export& exporting);

// The prompt at the end of the bar.
std::string tool_prompt(const StatusRecord& record);

// Whether the grid origin counts as (0, 0): both coordinates within 1e-12 m.
bool origin_is_zero(WorldPoint origin);

}  // namespace qv::gui::status_bar
