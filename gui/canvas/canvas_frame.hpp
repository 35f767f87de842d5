#pragma once
// One frame of the 2D canvas: the view requests and this frame's pan and zoom, the snap point
// and the hovered object, the cursor, load hover and drag, the drag-select box, the painting of
// the whole scene in its fixed order, the caption line and the canvas's own clicks. The toolkit
// side (canvas_ui.cpp) only gathers the input and provides the painter.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/canvas_types.hpp"
#include "gui/platform/window.hpp"
#include "gui/shell/appearance.hpp"
#include "gui/shell/theme.hpp"
#include "gui/state/result_source.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"
#include "io/project.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::viewport::canvas {

// What the central view hands over besides the view state, the model and the selection.
struct CanvasContext {
    const DisplayUnits* units = nullptr;
    const LoadCase* load_case = nullptr;  // the case drawn; none when loads are hidden or none exist
    NodalLoadDisplay nodal_load_display = NodalLoadDisplay::Resultant;
    const std::map<SectionId, Rgb>* section_colors = nullptr;
    bool tool_places_points = false;  // member or node tool, or a copy or paste pick waiting
    const results::DisplayedResult* displayed_result = nullptr;  // none shows no results
};

// The pointer and widget state of one frame, in screen points.
struct CanvasInput {
    Rect rect;
    bool hovered = false;              // the pointer is over the canvas
    std::optional<Vec2> hover_pos;     // the pointer while it hovers the canvas
    std::optional<Vec2> latest_pos;    // the pointer's latest known position
    std::optional<Vec2> interact_pos;  // the pointer while the canvas is hovered or pressed
    std::optional<Vec2> press_origin;  // where the current press started
    Vec2 delta;                        // pointer movement of this frame
    bool primary_down = false;
    bool secondary_down = false;
    bool middle_down = false;
    bool dragged = false;             // the canvas is being dragged (a press moved past the threshold)
    bool drag_started = false;        // … and that happened this frame
    bool primary_drag_ended = false;  // a primary drag ended this frame
    bool clicked = false;             // a click (press and release without drag) on the canvas
    bool primary_clicked = false;
    bool primary_double_clicked = false;
    bool secondary_clicked = false;
    float scroll_y = 0.0f;  // points
    float zoom_delta = 1.0f;
    bool alt = false;
    bool shift = false;
    bool dark = false;
    double time = 0.0;
};

struct DragBox {
    Vec2 start;
    Vec2 end;
    bool ended = false;
    friend bool operator==(const DragBox&, const DragBox&) = default;
};

struct CanvasResponse {
    std::optional<NodeId> context_node;
    std::optional<double> snap_grid_step;
    Hover hover;
    std::optional<SnapResult> snap;
    std::optional<LoadHit> load_hover;
    std::optional<LoadHit> load_drag;
    std::shared_ptr<Painter> painter;  // previews are painted on it afterwards
    CanvasInput input;                 // the widget's state this frame
    Rect rect;
    WorldPoint center;
    double zoom = 0.0;
    CanvasPalette palette{};
    std::optional<Vec2> pointer_pos;
    std::optional<DragBox> drag_box;
    bool primary_clicked = false;
    bool primary_double_clicked = false;
    bool secondary_clicked = false;
    bool primary_down = false;
    bool primary_drag_ended = false;
    bool alt_held = false;
    bool shift_held = false;
    CursorShape cursor = CursorShape::Default;
    std::string caption;             // the caption line's pieces, one per line
    std::vector<Rect> drawn_labels;  // the boxes of the labels drawn, the caption's included
    bool animating = false;          // a results blend runs: paint again soon
    std::size_t undrawn_nodes = 0;
    std::size_t undrawn_members = 0;

    CanvasTransform transform() const { return CanvasTransform{center, zoom, rect}; }
};

// The model summary of the caption line.
std::string model_summary(const Model& model, std::size_t undrawn_nodes, std::size_t undrawn_members);

// Runs steps 2 to 20 of a canvas frame on `painter` (which the response then holds).
CanvasResponse run_canvas_frame(std::shared_ptr<Painter> painter, ViewState& view, const Model& model,
                                const Selection& selection, HoverMode hover_mode,
                                const CanvasContext& context, const CanvasInput& input);

// The 2D canvas in the current toolkit window: takes the free area, gathers the input and runs
// the frame (UI library only).
CanvasResponse show(ViewState& view, const Model& model, const Selection& selection, HoverMode hover_mode,
                    const CanvasContext& context);

}  // namespace qv::gui::viewport::canvas
