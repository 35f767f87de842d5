/*
 * Draws the project tree through a context built anew on each call, then acts on the requests the
 * tree left in it. An editor request opens the editor for its kind of object, and a focus request
 * moves whichever view is in use, 2D or 3D. Both requests start out empty, so none carries over
 * from one frame to the next.
 */
#include "gui/app/project_tree_panel_ui.hpp"
#include "gui/app/app_state.hpp"
#include "gui/panels/project_tree_ui.hpp"

#include <cmath>

namespace qv::gui {
namespace {

// An Edit or Add click of the tree: the editor of that kind is replaced by one on the object.
void open_editor(AppState& state, const panels::tree::EditorRequest& request) {
    using Kind = panels::tree::EditorRequest::Kind;
    const Project& project = state.document.project;
    EditorWindows& windows = state.windows.editors;
    // The request's id is a bare value; the kind decides which ID type it is wrapped in. Without
    // an id the editor is opened with nullopt instead of an existing object.
    switch (request.kind) {
        case Kind::Material:
            editors::open_material_editor(windows, project.model,
                                          request.id ? std::optional(MaterialId{*request.id}) : std::nullopt);
            break;
        case Kind::Section:
            editors::open_section_editor(windows, project.model, project.section_colors,
                                         project.display_units.section_dimension,
                                         request.id ? std::optional(SectionId{*request.id}) : std::nullopt);
            break;
        case Kind::MemberProfile:
            editors::open_profile_editor(
                windows, project.model, project.section_colors,
                request.id ? std::optional(MemberProfileId{*request.id}) : std::nullopt);
            break;
        case Kind::LoadCombination:
            editors::open_combination_editor(
                windows, project.model,
                request.id ? std::optional(LoadCombinationId{*request.id}) : std::nullopt);
            break;
    }
}

}  // namespace

void draw_project_tree(AppState& state) {
    Project& project = state.document.project;
    panels::tree::TreeContext context{project.name,           project.model,   project.display_units,
                                      project.section_colors, state.selection, state.tools,
                                      state.messages,         std::nullopt,    std::nullopt};
    // Has to run before the two checks below, as both requests are still empty until the tree has
    // been drawn.
    panels::tree::title(context);
    if (context.editor_request) open_editor(state, *context.editor_request);
    // One NaN or infinite coordinate drops the whole request, and the view stays where it was.
    if (const auto focus = context.focus_request;
        focus && std::isfinite(focus->x) && std::isfinite(focus->y)) {
        if (state.view.view_3d)
            viewport3d::request_target(state.view.view3d, focus->x, focus->y);
        else
            state.view.pending_center = *focus;
    }
}

}  // namespace qv::gui
