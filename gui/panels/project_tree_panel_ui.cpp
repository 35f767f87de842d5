/*
 * Runs the project tree for one frame on the application state, then passes the point it asks to
 * centre on to the view in use, 3D or flat.
 */
#include "gui/app/app_state.hpp"
#include "gui/panels/project_tree.hpp"
#include "gui/panels/project_tree_panel.hpp"

#include <cmath>

namespace qv::gui {

void draw_project_tree(AppState& state) {
    Project& project = state.document.project;
    panels::tree::TreeContext context{project.name,           project.model,   project.display_units,
                                      project.section_colors, state.selection, state.tools,
                                      state.messages,         std::nullopt,    std::nullopt};
    panels::tree::title(context);
    // Read only after `title` has returned, because the rows set the request while they are drawn.
    // A NaN or infinite coordinate is dropped before it reaches a view.
    if (const auto focus = context.focus_request;
        focus && std::isfinite(focus->x) && std::isfinite(focus->y)) {
        if (state.view.view_3d)
            viewport3d::request_target(state.view.view3d, focus->x, focus->y);
        else
            state.view.pending_center = *focus;
    }
}

}  // namespace qv::gui
