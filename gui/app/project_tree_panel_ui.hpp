#pragma once
// The entry of the project tree for the frame (UI library). Kept apart from the tree's own
// header so that the frame sees no more than this one call.

namespace qv::gui {

struct AppState;

// The left panel's content for the frame: the tree over the application state. A focus request
// becomes the 2D view's pending centre, or the 3D camera's target, when both coordinates are
// finite. Edit and Add requests wait for the editor windows.
void draw_project_tree(AppState& state);

}  // namespace qv::gui
