#pragma once
// The read-only 3D view as the central panel draws it (UI library): one call per frame paints
// the view into the remaining space of the current window and reports what the pointer did.
// Nothing here edits the model; the caller applies clicks to the selection.

#include "gui/view3d/frame.hpp"

namespace qv::viewport3d {

struct View3dResponse {
    Hover hover;
    bool clicked = false;  // a primary click on the view this frame
    bool double_clicked = false;
    bool shift = false;
};

// Paints one frame (camera requests and gestures applied first) and returns the response.
View3dResponse paint(ViewState3d& view, const View3dInput& input, View3dCache& cache);

// The toolbar over the top-left corner of `view_rect`; returns the rectangle it occupies.
// Its area swallows presses and drags, so they do not reach the view below.
ViewRect controls_overlay(ViewState3d& view, const ViewRect& view_rect, bool show_ghost_toggle);

}  // namespace qv::viewport3d
