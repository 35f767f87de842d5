/*
 * Turns the application state into what the 2D canvas or 3D view should show, and turns the canvas
 * response back into state changes. The small query functions run before painting and choose hover
 * mode, load case and results. Afterwards run_pick gets the response first. When it returns false,
 * select_tool_clicks stores the context target and run_tools_and_results edits the model and
 * paints the overlays. They share AppState, so a tool change made by one step is seen by the next.
 */
#include "gui/app/central_view.hpp"

#include "gui/app/copy_paste.hpp"
#include "gui/canvas/hit_test.hpp"
#include "gui/canvas/member_probe.hpp"
#include "gui/canvas/pick_banner.hpp"
#include "gui/canvas/tool_preview.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/tools/canvas_click.hpp"

#include <cmath>

namespace qv::gui::central {

namespace canvas = viewport::canvas;

canvas::HoverMode hover_mode(ToolKind tool, bool pick_waiting) {
    using canvas::HoverMode;
    // A waiting pick outranks the tool, so a copy started with the Select tool still gets point
    // hovering.
    if (pick_waiting) return HoverMode::Points;
    switch (tool) {
        case ToolKind::Member:
        case ToolKind::Node: return HoverMode::Points;
        case ToolKind::Select: return HoverMode::Select;
        case ToolKind::Support:
        case ToolKind::NodalLoad: return HoverMode::Supports;
        case ToolKind::MemberLoad: return HoverMode::Members;
    }
    return HoverMode::Select;
}

bool tool_places_points(ToolKind tool, bool pick_waiting) {
    return pick_waiting || tool == ToolKind::Member || tool == ToolKind::Node;
}

const LoadCase* load_case_to_draw(const Model& model, bool show_loads,
                                  const std::optional<LoadCaseId>& chosen) {
    if (!show_loads) return nullptr;
    if (chosen) {
        // A chosen id that is no longer in the model falls through to the first case. With cases 2
        // and 5 and a chosen 7, case 2 is drawn. The returned pointer refers into the model, so it
        // must not be kept across edits.
        if (const auto found = model.load_case_by_id(*chosen)) return *found;
    }
    if (!model.load_cases().empty()) return &model.load_cases().begin()->second;
    return nullptr;
}

bool stale_allowed(const AppState& state) {
    return state.auto_solver.allow_stale(state.settings.auto_solve, state.analysis, state.model().revision());
}

results::DisplayedResult displayed(const AppState& state) {
    return results::displayed_result(state.analysis, state.buckling, state.document, state.tools.load_case,
                                     state.view.results_view, stale_allowed(state));
}

std::optional<WorkflowStage> stage_for_tool(ToolKind tool) {
    switch (tool) {
        case ToolKind::Node:
        case ToolKind::Member: return WorkflowStage::Geometry;
        case ToolKind::Support: return WorkflowStage::Supports;
        case ToolKind::NodalLoad:
        case ToolKind::MemberLoad: return WorkflowStage::Loads;
        case ToolKind::Select: return std::nullopt;
    }
    // Reached only by a value outside the listed tools, since each listed case returns.
    return std::nullopt;
}

void enter_3d(AppState& state) {
    state.view.picking_grid_origin = false;
    state.pending_pick.reset();
    state.tools.load_drag.reset();  // the load stays where the drag put it
    // Only the started member is forgotten; the member tool itself stays active for the return to
    // 2D.
    if (state.tools.tool.kind == ToolKind::Member) state.tools.tool.start.reset();
}

bool run_pick(AppState& state, const canvas::CanvasResponse& response) {
    if (!state.pending_pick) return false;
    if (response.secondary_clicked) {
        copy_paste::complete_pick(state, true, std::nullopt);
        return true;
    }
    const bool paste = std::holds_alternative<PasteTargetPick>(*state.pending_pick);
    canvas::paint_pick_banner(response, i18n::tr(paste ? "edit-paste-pick-target" : "edit-copy-pick-base"));
    // Without a snap there is no target, so a primary click is ignored. Returning true still keeps
    // the click from the editing tools.
    if (!response.snap) return true;
    const WorldPoint point = response.snap->point;
    if (paste && state.clipboard && !(state.clipboard->nodes.empty() && state.clipboard->members.empty()))
        canvas::paint_paste_preview(response, *state.clipboard, point);  // none for a non-finite offset
    // The marker is drawn from the snapped point, so a non-finite coordinate is kept out of the
    // screen transform.
    if (response.painter && std::isfinite(point.x) && std::isfinite(point.y))
        canvas::paint_snap_marker(*response.painter, response.transform(), response.palette, *response.snap);
    // A non-finite target, or one that would move the copy by a non-finite offset, keeps waiting.
    if (response.primary_clicked) copy_paste::complete_pick(state, false, qv::Vec2{point.x, point.y});
    return true;
}

SelectClicks select_tool_clicks(AppState& state, const canvas::CanvasResponse& response) {
    SelectClicks out;
    if (state.tools.tool.kind != ToolKind::Select) return out;
    if (response.primary_double_clicked && response.hover.kind == canvas::HoverKind::Member)
        out.member_window = MemberId{response.hover.id};
    if (response.secondary_clicked) {
        std::optional<SelectionItem> target;
        // The node reported for the context click wins over the hovered item, so a member is
        // targeted only when that field is empty.
        if (response.context_node)
            target = SelectionItem::node(*response.context_node);
        else if (response.hover.kind == canvas::HoverKind::Node)
            target = SelectionItem::node(NodeId{response.hover.id});
        else if (response.hover.kind == canvas::HoverKind::Member)
            target = SelectionItem::member(MemberId{response.hover.id});
        // A secondary click inside a multiple selection keeps it whole, so Copy and Delete act on
        // all of it. A click on an unselected item selects just that item.
        if (target && !state.selection.contains(*target)) state.selection.select_only(target);
        // Stored even when empty: an empty target is what makes the menu show its canvas entries.
        state.context_target = target;
    }
    // The secondary click that ended a grid-origin pick reaches the widget but not the response.
    out.attach_context_menu = !(response.input.secondary_clicked && !response.secondary_clicked);
    return out;
}

void run_tools_and_results(AppState& state, const canvas::CanvasResponse& response) {
    const Project& project = state.document.project;
    tools::handle_canvas_click(state.tools, response, state.model(), state.selection, project.display_units,
                               state.settings.nodal_load_display, state.messages);
    // Painted after the click handling, so the preview reflects a start point or drag changed in
    // this same frame.
    canvas::paint_tool_preview(state.tools, response, state.model(), project.display_units,
                               state.settings.nodal_load_display);
    if (const auto stage = stage_for_tool(state.tools.tool.kind)) state.stage = *stage;
    // The probe reads case results, so it is left out in buckling mode as well as outside the
    // Results stage.
    if (state.tools.tool.kind != ToolKind::Select || state.stage != WorkflowStage::Results ||
        state.view.results_view.buckling_mode)
        return;
    const analysis::CaseResults* results = results::current_case_results(
        state.analysis, state.model(), state.tools.load_case, state.view.results_view, stale_allowed(state));
    if (!results) return;
    canvas::paint_member_probe(response, *results, state.model(), project.display_units);
}

}  // namespace qv::gui::central
