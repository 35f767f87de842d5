#pragma once
// The 3D view in the central area, drawn from the application state (UI library).

#include "gui/state/result_source.hpp"

namespace qv::gui {

struct AppState;

// Draws the 3D view into the central area and applies its response.
void draw_view3d_panel(AppState& state, const results::DisplayedResult& shown);

}  // namespace qv::gui
