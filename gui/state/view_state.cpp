/*
 * Maps between model metres and screen pixels for the 2D canvas and changes the centre and zoom
 * that define the mapping. Requests wait in ViewState as fit_pending, pending_zoom and
 * pending_center until begin_canvas_frame applies them. It should therefore run before a
 * CanvasTransform is taken for the frame, or that transform holds the old centre and zoom. A fit
 * and zoom_about both pass the new zoom through one clamp, while panning and zooming about a point
 * divide pixel distances by it.
 */
#include "gui/state/view_state.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace qv::gui {
namespace {

double clamp_zoom(double zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }

}  // namespace

Vec2 CanvasTransform::to_screen(WorldPoint world) const {
    const Vec2 c = rect.center();
    // The offset from the view centre is scaled in doubles and narrowed only at the end, so large
    // model coordinates lose no precision before the subtraction. The y term is subtracted because
    // model y grows upwards and screen y downwards.
    const double sx = static_cast<double>(c.x) + zoom * (world.x - center.x);
    const double sy = static_cast<double>(c.y) - zoom * (world.y - center.y);
    return {static_cast<float>(sx), static_cast<float>(sy)};
}

WorldPoint CanvasTransform::to_world(Vec2 screen) const {
    const Vec2 c = rect.center();
    return {center.x + (static_cast<double>(screen.x) - c.x) / zoom,
            center.y - (static_cast<double>(screen.y) - c.y) / zoom};
}

bool is_drawable(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

void fit_view(ViewState& view, const std::optional<BoundingBox>& box, float width, float height) {
    const WorldPoint min = box ? box->min : WorldPoint{-1.0, -1.0};
    const WorldPoint max = box ? box->max : WorldPoint{10.0, 6.0};
    const float margin = std::min(0.2f * std::min(width, height), 124.0f);
    // The caption line and the labels above the top of the model keep clear of each other.
    const float top = std::max(margin, kFitCaptionRoom);
    // The floor of 1 px keeps the zoom positive on a tiny canvas: at a height of 60 and a width of
    // 100 the margin is 12 and the top 56, which leaves -8.
    const double usable_x = std::max(width - 2.0f * margin, 1.0f);
    const double usable_y = std::max(height - margin - top, 1.0f);
    // A single node or a straight horizontal or vertical model has a zero extent, and 1 m stands
    // in so that the division stays finite.
    const double extent_x = std::max(max.x - min.x, 1.0);
    const double extent_y = std::max(max.y - min.y, 1.0);
    view.zoom = clamp_zoom(std::min(usable_x / extent_x, usable_y / extent_y));
    // On a 200 by 200 canvas the margin is 40 and the top 56. The default box then gets a zoom of
    // about 10.9 and the centre (4.5, 2.5), whose y rises by 8 / 10.9, about 0.73 m.
    view.center = {(min.x + max.x) / 2.0, (min.y + max.y) / 2.0};
    // Moved down by half the extra room at the top.
    if (top > margin) view.center.y += static_cast<double>(top - margin) * 0.5 / view.zoom;
    view.fit_pending = false;
}

void zoom_about(ViewState& view, Rect rect, Vec2 anchor, double factor) {
    if (!std::isfinite(factor) || !(factor > 0.0)) return;
    // The offsets below use the clamped zoom, so at a limit both terms cancel and the view does
    // not drift.
    const double new_zoom = clamp_zoom(view.zoom * factor);
    const Vec2 c = rect.center();
    const double dx = static_cast<double>(anchor.x - c.x);
    const double dy = static_cast<double>(anchor.y - c.y);
    // The anchor's distance from the centre in metres shrinks or grows with the zoom, and the
    // centre takes up the difference. For an anchor 100 px to the right, going from 100 to 200 px
    // per m moves the centre by 1 - 0.5 = 0.5 m.
    view.center.x += dx / view.zoom - dx / new_zoom;
    view.center.y += -dy / view.zoom + dy / new_zoom;
    view.zoom = new_zoom;
}

void pan_by(ViewState& view, float dx, float dy) {
    // The centre moves against the pointer in x, so the model follows the drag; the y sign is
    // opposite because the axes differ.
    view.center.x -= static_cast<double>(dx) / view.zoom;
    view.center.y += static_cast<double>(dy) / view.zoom;
}

std::optional<double> wheel_zoom_factor(float scroll_y, float zoom_delta) {
    const double factor = std::exp(0.0015 * static_cast<double>(scroll_y)) * static_cast<double>(zoom_delta);
    // Written as a negated comparison so that a NaN factor also gives no zoom.
    if (!(std::abs(factor - 1.0) > std::numeric_limits<double>::epsilon())) return std::nullopt;
    return factor;
}

void begin_canvas_frame(ViewState& view, const Model& model, Rect rect) {
    // The fit goes first because it overwrites both zoom and centre, which would undo the two
    // requests below.
    if (view.fit_pending) fit_view(view, model.bounding_box(), rect.width(), rect.height());
    if (const auto zoom = view.pending_zoom) {
        view.pending_zoom.reset();
        zoom_about(view, rect, rect.center(), *zoom);
    }
    if (const auto center = view.pending_center) {
        view.pending_center.reset();
        if (std::isfinite(center->x) && std::isfinite(center->y)) view.center = *center;
    }
}

std::optional<double> grid_step(const ViewState& view) {
    const double zoom = view.zoom;
    const double spacing = view.grid_spacing;
    if (!view.show_grid) return std::nullopt;
    if (!std::isfinite(zoom) || !(zoom > 0.0) || !std::isfinite(spacing) || !(spacing > 0.0))
        return std::nullopt;
    for (double k = 1.0; std::isfinite(k); k *= 10.0) {
        for (const double multiple : {1.0, 2.0, 5.0}) {
            // With a spacing of 0.5 m and a zoom of 3 px per m, the steps 0.5, 1 and 2.5 give 1.5,
            // 3 and 7.5 px, and 5 m is the first to pass with 15 px.
            const double step = multiple * spacing * k;
            if (zoom * step >= 10.0) return step;
        }
    }
    return std::nullopt;
}

std::uint64_t next_document_serial() {
    static std::atomic<std::uint64_t> last{0};
    // fetch_add returns the value before the addition, so the first serial is 1. Relaxed order is
    // enough because only uniqueness matters and no other data is published with it.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void reset_view_for_new_project(ViewState& view) {
    view.document = next_document_serial();
    view.kept_model = KeptModelLayer{};
    view.kept_dimensions = KeptLayer{};
    view.kept_loads = KeptLayer{};
    view.kept_labels = KeptLayer{};
    view.result_transition = ResultTransition{};
    view.picking_grid_origin = false;
    view.grid_origin = {0.0, 0.0};
    view.fit_pending = true;
    view.view3d.fit_pending = true;
}

}  // namespace qv::gui
