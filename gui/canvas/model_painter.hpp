#pragma once
// Painting the structure: the coordinate axes, members with their release markers, supports,
// nodes and the node and member labels, in that order.

#include "core/model/model.hpp"
#include "gui/canvas/canvas_pen.hpp"
#include "gui/canvas/canvas_types.hpp"
#include "gui/canvas/node_points.hpp"
#include "gui/shell/theme.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"
#include "io/project.hpp"

#include <cstddef>
#include <map>
#include <vector>

namespace qv::gui::viewport::canvas {

inline constexpr float kLabelCellWidth = 30.0f;
inline constexpr float kLabelCellHeight = 14.0f;

struct ModelPaintInput {
    const Model& model;
    const CanvasTransform& view;
    const CanvasPalette& palette;
    const Selection& selection;
    Hover hover;
    const std::map<SectionId, Rgb>* section_colors = nullptr;
    bool show_node_labels = true;
    bool show_member_labels = true;
    LabelBoard* labels = nullptr;  // when set, the labels are proposed to it instead of drawn
};

// Objects that could not be drawn (missing nodes, non-finite coordinates or screen points).
struct UndrawnCounts {
    std::size_t nodes = 0;
    std::size_t members = 0;
    friend bool operator==(const UndrawnCounts&, const UndrawnCounts&) = default;
};

// The X and Y axes through the model origin, with arrows and letters when the origin is inside.
// With `labels`, the letters are proposed there (they give way to every other label) instead of
// drawn.
void paint_axes(Painter& painter, const CanvasTransform& view, const CanvasPalette& palette,
                LabelBoard* labels = nullptr);

// The boxes of the axis arrows (drawn only while the origin is inside), added to `boxes`.
void axes_boxes(std::vector<Rect>& boxes, const CanvasTransform& view);

// Each returns what it could not draw; `points` are the node points of this frame.
std::size_t paint_members(Painter& painter, const ModelPaintInput& in, const NodePoints& points);
void paint_supports(Painter& painter, const ModelPaintInput& in, const NodePoints& points);
std::size_t paint_nodes(Painter& painter, const ModelPaintInput& in, const NodePoints& points);
void paint_labels(Painter& painter, const ModelPaintInput& in, const NodePoints& points);

// Members, supports, nodes and labels in that order.
UndrawnCounts paint_model(Painter& painter, const ModelPaintInput& in, const NodePoints& points);
// The same, drawn again from `kept` (its labels proposed again, its counts returned) while the
// document, the model (its address and revision), the view, the palette, the selection, the
// hover, the section colours, the label switches and the language are those it was drawn with.
UndrawnCounts paint_model(Painter& painter, const ModelPaintInput& in, const NodePoints& points,
                          KeptModelLayer& kept, std::uint64_t document);

// The screen normal of a member label: up the screen, to the right for a vertical member.
Vec2 member_label_normal(Vec2 u);

}  // namespace qv::gui::viewport::canvas
