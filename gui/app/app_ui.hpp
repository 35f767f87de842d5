#pragma once
// The application behind the window and the pieces its frame draws. The draw functions live in
// *_ui.cpp files; this header includes no toolkit.

#include "gui/app/app_state.hpp"
#include "gui/app/shortcuts.hpp"
#include "gui/platform/window.hpp"

#include <memory>

namespace qv::gui {

// The window's application: installs the fonts, builds the state and runs one frame per repaint.
std::unique_ptr<Application> make_application(StartOptions options);

// One frame of the update, its steps in their fixed order.
void run_frame(AppState& state, WindowControl& window, bool desktop_prefers_dark);

// This frame's key presses and clipboard events; consumed presses are then hidden from widgets.
FrameKeys collect_frame_keys();
void hide_consumed_keys(const FrameKeys& keys);

void draw_bottom_panel_body(AppState& state, bool dark);
void draw_unsaved_changes_window(AppState& state, WindowControl& window, double time);
void draw_save_question_window(AppState& state, WindowControl& window, double time);
// Whether an export may replace the existing file its added extension met.
void draw_export_question_window(AppState& state);
// What a close does about the export that still runs: wait, stop and close, or keep working.
void draw_export_close_window(AppState& state, WindowControl& window);
void draw_error_window(AppState& state);
void draw_split_window(AppState& state);
void draw_analysis_settings_window(AppState& state);
void draw_export_svg_window(AppState& state);
void draw_export_report_window(AppState& state);
void draw_settings_window(AppState& state);
void draw_units_window(AppState& state);
// The Edit menu's paste offset row: x and y length fields on the paste offset (m).
void draw_paste_offset_row(AppState& state);

}  // namespace qv::gui
