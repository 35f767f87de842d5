#pragma once
// The member window's step of the frame (UI library).

namespace qv::gui {

struct AppState;

// The selection-follow step, then the window over the application state with the case results of
// the displayed result source while they belong to the live revision.
void draw_member_window(AppState& state);

}  // namespace qv::gui
