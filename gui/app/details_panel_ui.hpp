#pragma once
// The entry of the inspector for the frame (UI library).

namespace qv::gui {

struct AppState;

// The right panel's content for the frame: the inspector over the application state, with the
// analysis status, the allow-stale rule, the case results on display and their automatic
// deformation scale worked out first. Returns the Solve request (the frame drops it while a
// blocking window is open).
bool draw_inspector(AppState& state);

}  // namespace qv::gui
