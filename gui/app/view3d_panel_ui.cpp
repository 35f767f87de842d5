/*
 * Gathers what the 3D view needs from the application state, paints it and feeds the response
 * back. The selection is split into node and member sets, section colors are converted and the
 * palette is built for the current theme. All of it goes into one input for the paint call, which
 * also gets the view state and the cache held in the application state.
 */
#include "gui/app/view3d_panel_ui.hpp"

#include "gui/app/app_state.hpp"
#include "gui/shell/theme.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/view3d/panel.hpp"

namespace qv::gui {

void draw_view3d_panel(AppState& state, const results::DisplayedResult& shown) {
    const Model& model = state.model();
    const Project& project = state.document.project;
    std::set<NodeId> nodes;
    std::set<MemberId> members;
    for (const SelectionItem& item : state.selection.items) {
        // Every kind but Node lands among the members, so a further selectable kind would need its
        // own branch.
        if (item.kind == SelectionItem::Kind::Node)
            nodes.insert(NodeId{item.id});
        else
            members.insert(MemberId{item.id});
    }
    std::map<SectionId, Color> section_colors;
    for (const auto& [id, rgb] : project.section_colors)
        section_colors.emplace(id, Color::rgb(rgb.r, rgb.g, rgb.b));
    const bool dark = theme::is_dark();
    const CanvasPalette palette = CanvasPalette::with_overrides(
        CanvasPalette::base(dark), dark ? state.view.appearance_dark : state.view.appearance_light);
    const viewport3d::View3dInput input{model,
                                        viewport3d::displayed_result_3d(shown, &state.view.result_transition),
                                        state.view.results_view.show_deformed,
                                        nodes,
                                        members,
                                        section_colors,
                                        project.joint_through,
                                        viewport3d::colors_from_palette(palette, dark),
                                        state.view.show_member_labels,
                                        state.view.show_grid};
    const viewport3d::View3dResponse response =
        viewport3d::paint(state.view.view3d, input, state.view3d_cache);
    // Applied after painting: the sets above were copied before, so whatever this changes in the
    // selection shows from the next call.
    viewport3d::apply_response(response, state.selection, state.panels.member_window);
}

}  // namespace qv::gui
