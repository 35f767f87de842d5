/*
 * Connects the application state with the 3D view in both directions. Going in, the displayed
 * result is reduced to a kind, with data and scale only for a result that is shown, and menu
 * requests are left as pending fields for whichever view is on. Coming back, the view's response
 * is turned into edits of the selection and the member window.
 */
#include "gui/view3d/panel.hpp"

#include "gui/canvas/caption.hpp"
#include "gui/canvas/results_overlay.hpp"
#include "gui/state/member_window_state.hpp"

#include <cmath>
#include <variant>

namespace qv::viewport3d {

DisplayedResult3d displayed_result_3d(const gui::results::DisplayedResult& shown,
                                      gui::ResultTransition* canvas_copy) {
    namespace results = gui::results;
    using Kind = DisplayedResult3d::Kind;
    DisplayedResult3d out;
    if (const auto* result = std::get_if<results::ShowResult>(&shown)) {
        if (!result->results) return out;
        out.kind = Kind::Shown;
        out.result = result->results;
        if (result->view.manual_deformation_scale) {
            out.scale = result->view.manual_deformation_scale;
        } else if (canvas_copy) {
            out.scale = gui::viewport::canvas::known_auto_scale(*canvas_copy, *result->results);
        } else {
            out.scale = gui::viewport::canvas::auto_deformation_scale(*result->results);
        }
        // The scale can still be empty here; the caption text then stays as constructed.
        if (out.scale) out.scale_text = gui::viewport::canvas::format_caption_number(*out.scale);
    } else if (std::holds_alternative<results::StaleResult>(shown)) {
        out.kind = Kind::Stale;
    } else if (std::holds_alternative<results::FailedResult>(shown)) {
        out.kind = Kind::Failed;
    } else if (std::holds_alternative<results::MissingResult>(shown)) {
        out.kind = Kind::Missing;
    } else if (std::holds_alternative<results::BucklingModeResult>(shown)) {
        out.kind = Kind::BucklingMode;
    } else if (std::holds_alternative<results::BucklingStaleResult>(shown)) {
        out.kind = Kind::BucklingStale;
    }
    return out;
}

void request_view_zoom(gui::ViewState& view, double factor) {
    if (view.view_3d) {
        request_zoom(view.view3d, factor);
    } else {
        // Two requests of 1.25 leave 1.5625 pending, and 1.25 followed by 0.8 leaves 1.
        view.pending_zoom = view.pending_zoom ? *view.pending_zoom * factor : factor;
    }
}

void request_view_fit(gui::ViewState& view) {
    if (view.view_3d)
        view.view3d.fit_pending = true;
    else
        view.fit_pending = true;
}

void apply_response(const View3dResponse& response, gui::Selection& selection,
                    gui::MemberWindowState& member_window) {
    std::optional<gui::SelectionItem> hovered;
    if (response.hover.kind == HoverKind::Node) hovered = gui::SelectionItem::node(NodeId{response.hover.id});
    if (response.hover.kind == HoverKind::Member)
        hovered = gui::SelectionItem::member(MemberId{response.hover.id});
    if (response.clicked) {
        if (response.shift) {
            // `remove` tells whether the item was selected, so `insert` runs only for one that was
            // not. With nothing hovered, a Shift click changes nothing.
            if (hovered && !selection.remove(*hovered)) selection.insert(*hovered);
        } else {
            selection.select_only(hovered);
        }
    }
    // Tested apart from the click, so one response can change the selection and the member window
    // together.
    if (response.double_clicked && response.hover.kind == HoverKind::Member)
        member_window.member = MemberId{response.hover.id};
}

}  // namespace qv::viewport3d
