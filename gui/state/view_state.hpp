#pragma once
// The long-lived state of the central view and the geometry every canvas painter shares.
//
// Model coordinates are 64-bit floats in metres with y upwards; screen points are 32-bit floats
// with y downwards. The mapping uses the view's centre and zoom (px per m) and the canvas
// rectangle of the current frame. Nothing here fails: non-finite or non-positive zoom factors
// and non-finite centre requests are ignored, and the zoom stays within [kMinZoom, kMaxZoom], so
// every division by it is finite.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "gui/shell/appearance.hpp"
#include "gui/shell/label_placement.hpp"
#include "gui/shell/painter.hpp"
#include "gui/state/result_transition.hpp"
#include "gui/state/view_state3d.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qv::gui {

// Screen points are the painter's Vec2 and Rect; model points are qv::Vec2 (double, m).
using WorldPoint = qv::Vec2;

inline constexpr double kMinZoom = 0.1;
inline constexpr double kMaxZoom = 100000.0;

struct SnapSettings {
    float radius_px = 11.0f;  // pixel radius for snapping to a node
    bool to_nodes = true;
    bool to_grid = true;
    friend bool operator==(const SnapSettings&, const SnapSettings&) = default;
};

// Where the pointer snapped in the last canvas frame. Replaced by the hit tests and snapping of
// the canvas, which fill it in.
struct SnapResult {
    enum class Kind : std::uint8_t { Node, Grid, Free };
    Kind kind = Kind::Free;
    WorldPoint point;
    NodeId node;  // set for Kind::Node
    friend bool operator==(const SnapResult&, const SnapResult&) = default;
};

// Results view settings of the results overlay. Replaced by the results view controls.
struct ResultsViewSettings {
    std::optional<double> manual_deformation_scale;
    std::optional<LoadCombinationId> combination;  // chosen result source
    std::optional<std::uint32_t> buckling_mode;
    double diagram_size = 1.0;
    bool show_deformed = true;
    bool show_reactions = true;
    std::optional<DiagramKind> diagram_kind;  // none: no diagram
};

// A new document serial (never 0): one atomic counter for every view state of the process.
std::uint64_t next_document_serial();

// A canvas layer as last drawn, kept to be drawn again while what it is drawn from stays: `key`
// holds all of that as words. The drawing is kept once the same key comes twice in a row, so
// that a view moving in every frame only compares keys.
// Its labels are proposed again with the kept drawing.
struct KeptLayer {
    std::vector<std::uint64_t> key;
    std::vector<std::uint64_t> next_key;  // the key of this frame, built here to reuse its buffer
    std::unique_ptr<KeptDrawing> drawing;
    std::vector<CanvasLabel> labels;
};

// The model layer as kept, with the objects its drawing could not draw.
struct KeptModelLayer {
    KeptLayer layer;
    std::size_t undrawn_nodes = 0;
    std::size_t undrawn_members = 0;
};

struct ViewState {
    // The document the model belongs to: new for every view state and every project opened or
    // made, so that what is kept from one model is never drawn for another of the same revision.
    std::uint64_t document = next_document_serial();
    KeptModelLayer kept_model;                // the model layer
    KeptLayer kept_dimensions;                // the dimension lines
    KeptLayer kept_loads;                     // the loads layer
    KeptLayer kept_labels;                    // the placed labels of every layer
    viewport3d::ViewState3d view3d;           // camera, drawing style and requests of the 3D view
    std::optional<WorldPoint> pointer_world;  // m; written by the canvas each frame
    std::optional<double> drawn_grid_step;    // m; written by the grid painter
    ResultsViewSettings results_view;
    ResultTransition result_transition;
    std::optional<double> pending_zoom;        // factor, consumed by the next canvas frame
    std::optional<WorldPoint> pending_center;  // m, consumed by the next canvas frame
    std::optional<SnapResult> last_snap;
    ThemeColors appearance_light;
    ThemeColors appearance_dark;
    SnapSettings snap;
    WorldPoint center{4.0, 2.0};  // m, shown at the centre of the canvas rectangle
    double zoom = 100.0;          // px per m
    double grid_spacing = 0.5;
    WorldPoint grid_origin{0.0, 0.0};
    std::optional<Vec2> box_start;
    bool show_node_labels = true;
    bool show_member_labels = true;
    bool show_dimensions = true;
    bool show_callouts = true;
    bool show_grid = true;
    bool picking_grid_origin = false;
    bool show_loads = true;
    bool view_3d = false;
    bool fit_pending = true;
    // The last canvas frame's rectangle and the boxes of the labels it drew, its caption's
    // included; written by the canvas each frame.
    Rect canvas_rect;
    std::vector<Rect> drawn_labels;
};

// The view's centre and zoom with this frame's canvas rectangle.
struct CanvasTransform {
    WorldPoint center;
    double zoom = 100.0;
    Rect rect;

    static CanvasTransform of(const ViewState& view, Rect rect) { return {view.center, view.zoom, rect}; }
    // Computed in 64-bit floats, narrowed to 32-bit; callers skip points that are not finite.
    Vec2 to_screen(WorldPoint world) const;
    WorldPoint to_world(Vec2 screen) const;
};

// Whether both coordinates are finite.
bool is_drawable(Vec2 point);

// The room the fit leaves at the top at least (px): the caption line and the labels above the
// model's top.
inline constexpr float kFitCaptionRoom = 56.0f;
// Fits the bounding box (or the default box (−1, −1)..(10, 6) m without one) into a canvas of
// the given size and clears fit_pending. The top margin is at least kFitCaptionRoom.
void fit_view(ViewState& view, const std::optional<BoundingBox>& box, float width, float height);

// Zooms by `factor` keeping the model point under `anchor` in place; ignored unless the factor
// is finite and positive.
void zoom_about(ViewState& view, Rect rect, Vec2 anchor, double factor);

// Moves the view by a pointer movement in screen points.
void pan_by(ViewState& view, float dx, float dy);

// The wheel and pinch factor exp(0.0015 × scroll_y) × zoom_delta, or none when it is 1 within
// the double epsilon (no zoom this frame).
std::optional<double> wheel_zoom_factor(float scroll_y, float zoom_delta);

// The start of a 2D canvas frame: the fit while fit_pending, then the pending zoom (about the
// rectangle's centre) and the pending centre (when finite), both consumed.
void begin_canvas_frame(ViewState& view, const Model& model, Rect rect);

// The grid step in m: spacing × {1, 2, 5} × 10^n, the first at least 10 px apart; none while
// the grid is hidden, for a non-positive or non-finite zoom or spacing, or on overflow.
std::optional<double> grid_step(const ViewState& view);

// What replacing the project does to the view: a new document serial, both result copies and the
// kept layers dropped, grid-origin picking stopped, the origin reset and a fit of the 2D and the
// 3D view requested.
void reset_view_for_new_project(ViewState& view);

}  // namespace qv::gui
