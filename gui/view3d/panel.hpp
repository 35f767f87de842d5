#pragma once
// The 3D view in the central area: what it is given from the application state each frame and
// how its response changes the selection and the member window.

#include "gui/state/analysis_state.hpp"
#include "gui/state/result_source.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"
#include "gui/view3d/frame.hpp"
#include "gui/view3d/view3d.hpp"

#include <optional>
#include <string>

namespace qv::gui {
struct MemberWindowState;
}  // namespace qv::gui

namespace qv::viewport3d {

// The displayed result of the central view as the 3D view shows it. The scale is the manual
// factor, else the canvas's automatic one (taken from the canvas's copy of the same result when
// it holds one, else computed once per result revision and kept there).
DisplayedResult3d displayed_result_3d(const gui::results::DisplayedResult& shown,
                                      gui::ResultTransition* canvas_copy = nullptr);

// The View menu's zoom in (1.25) and zoom out (0.8): a pending factor of the 3D view while it is
// on, else of the 2D canvas; a factor already pending is multiplied.
void request_view_zoom(gui::ViewState& view, double factor);
// The View menu's fit: the 3D view's fit while it is on, else the canvas's.
void request_view_fit(gui::ViewState& view);

// A click with Shift toggles the hovered object; without Shift the selection (and its focused
// load) is replaced by the hovered object, or emptied. A double click on a member shows it in
// the member window.
void apply_response(const View3dResponse& response, gui::Selection& selection,
                    gui::MemberWindowState& member_window);

}  // namespace qv::viewport3d
