#pragma once
// What the inspector's Highlights section and the callouts over the 2D canvas read of the
// application state, and where their outcomes go.

#include "gui/app/app_state.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/platform/window.hpp"

namespace qv::gui {

// The result the highlights describe: in the Results stage, with no buckling mode chosen, the
// current static result of the result source; none otherwise.
const analysis::CaseResults* highlighted_result(const AppState& state);

// "Show it": the governing result becomes the shown one.
void show_highlight_target(AppState& state, const analysis::AnalysisTarget& target);

// The body of the Highlights section (UI library). The inspector calls it while the section is
// open and `highlighted_result` is set, and sets `highlight_deck.active` every frame to whether
// the section is open and shown.
void draw_highlights_body(AppState& state);

// The pinned callouts and the pulse over this frame's 2D canvas, when `highlighted_result` is set;
// the pins are left out while the View menu's callouts are off. Asks for a repaint after 33 ms
// while a pulse is on screen.
void paint_result_callouts(AppState& state, const viewport::canvas::CanvasResponse& canvas,
                           WindowControl& window);

}  // namespace qv::gui
