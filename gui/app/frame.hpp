#pragma once
// The steps of the per-frame update that need no GUI toolkit: panel layout and animation, the
// theme check, the close request, the unsaved-changes decision, the history step and the
// window title. The frame itself (frame_ui.cpp) calls them in its fixed order.

#include "gui/app/app_state.hpp"
#include "gui/app/status_bar.hpp"
#include "gui/shell/painter.hpp"
#include "gui/tools/toolbar_action.hpp"

#include <optional>

namespace qv::gui {

class WindowControl;

inline constexpr float kMinBarHeight = 20.0f;
inline constexpr float kMinBottomHeight = 20.0f;
inline constexpr float kMinSideWidth = 96.0f;
inline constexpr float kPanelAnimationSeconds = 1.0f / 12.0f;
// What the central area keeps at least when panels grow.
inline constexpr float kMinCentralSize = 64.0f;
// While an export runs the window draws this often (s) to show its progress.
inline constexpr double kExportRepaint = 0.2;

// The rectangles of the panels below the menu bar; an empty rectangle for a hidden panel.
struct PanelLayout {
    Rect toolbar;
    Rect stage_strip;
    Rect status_bar;
    Rect bottom;
    Rect tree;
    Rect inspector;
    Rect central;
};

struct BarHeights {
    float menu = kMinBarHeight;
    float toolbar = kMinBarHeight;
    float stage_strip = kMinBarHeight;
    float status = kMinBarHeight;
    Vec2 central_padding;  // the central area's padding on each side, around the canvas
};

// Top bars stack downwards, the status bar and the bottom panel upwards, both full width; the
// side panels take the height between, each at its width times its shown fraction; the rest
// is the central area. Sizes are clamped to their ranges and to what the window leaves; the
// bottom and side panels not sized by the user give way, down to their smallest, so that the
// canvas inside the central area keeps half the window's height and width.
PanelLayout layout_panels(Rect screen, const BarHeights& bars, const PanelsState& panels);

// Moves a shown fraction towards 1 (open) or 0 by dt over the animation time.
float animate_shown(float shown, bool open, float dt);
// Whether a side panel is still moving.
bool panels_animating(const PanelsState& panels);

// Whether the dark style is wanted: the theme mode, or the desktop's preference for System.
bool wants_dark(ThemeMode mode, bool desktop_prefers_dark);
// The theme inputs now; the frame applies the theme when they differ from the last applied.
AppliedAppearance theme_inputs(const AppSettings& settings, bool desktop_prefers_dark);
bool theme_needs_apply(const std::optional<AppliedAppearance>& applied, const AppliedAppearance& now);

// Carries out the toolbar's action, or the strip's when the toolbar's is None; both are dropped
// while a blocking window is open.
void perform_bar_request(AppState& state, tools::ToolbarAction toolbar, tools::ToolbarAction strip,
                         double time);

// Carries out what the status bar asks for, even while a blocking window is open.
void perform_status_request(AppState& state, StatusRequest request);

// The project tree's point to look at: the 3D camera's focus (finite points only) or the 2D
// view's pending centre.
void perform_tree_request(AppState& state, qv::Vec2 point);

// The inspector's Solve, dropped while a blocking window is open.
void perform_inspector_request(AppState& state, bool solve);

// The automatic re-analysis poll: drains the worker's replies and submits a due job.
void poll_auto_solve(AppState& state, WindowControl& window, double now);

// The export poll: a finished export's outcome becomes its message; a running one asks for the
// repaints that show its progress. A close held back for the export then goes ahead, unless the
// export failed: the error window shows and the close is dropped.
void poll_export(AppState& state, WindowControl& window);

// A close request while a field holds a text entry is cancelled and waits for the entry's commit
// (run_waiting_actions). Otherwise, with unsaved changes and no confirmation it is cancelled and
// becomes the pending Quit. Otherwise, while an export runs that was not asked to stop, it is
// cancelled and asks about the export (ExportCloseQuestion); else it goes ahead.
void handle_close_request(AppState& state, WindowControl& window);

enum class ExportCloseChoice : std::uint8_t { Wait = 0, Stop = 1, KeepWorking = 2 };

// The answer to the export question of a close: Wait closes the window once the export has ended
// (poll_export), Stop asks the export to stop and closes now (the exit waits for the stop and
// logs it), Keep working drops the close. A close that goes ahead after the model changed under
// the question asks about unsaved changes again.
void apply_export_close_choice(AppState& state, ExportCloseChoice choice, WindowControl& window);
// Keep working: the question goes, and a later close asks about unsaved changes again.
void drop_export_close(AppState& state);

// The end of a frame in which document actions waited for a field's entry, which has committed
// by now: a refused text drops them (the field shows the refusal, nothing else happens); else the
// shortcut commands run in order and a waiting close asks about unsaved changes or closes the
// window.
void run_waiting_actions(AppState& state, WindowControl& window, double time, bool refused);

enum class UnsavedChoice : std::uint8_t { Save = 0, Discard = 1, Cancel = 2 };

// The decision of the unsaved-changes window: the pending action is cleared first; Save runs
// the action only after a successful save, Discard at once, Cancel drops it.
void apply_unsaved_choice(AppState& state, UnsavedChoice choice, WindowControl& window, double time);

// The history step: the merge flag follows a load drag, then the change is recorded.
void record_history(AppState& state, double time);

// The recovery copy step, after the history step: writes, pauses or deletes the copy as due and
// asks for the repaint that meets the next deadline.
void recovery_copy_step(AppState& state, double time, WindowControl& window);

// Sends the title when it differs from the last one sent.
void update_title(AppState& state, WindowControl& window);

// What the Settings window reports in a frame it was shown.
struct SettingsWindowOutcome {
    bool open = true;            // false: closed by its close button
    bool units_clicked = false;  // the display units button
    bool done_clicked = false;
};
// After the Settings window: the view's colour copies follow the settings, the language follows
// the setting (or the system), the units button opens the display units window, and a close or
// Done closes the window and saves the settings.
void after_settings_window(AppState& state, const SettingsWindowOutcome& outcome);

// After the paste offset row: a changed offset resets the count of consecutive pastes, so the
// next paste lands one offset away.
void after_paste_offset_row(AppState& state, qv::Vec2 before);

}  // namespace qv::gui
