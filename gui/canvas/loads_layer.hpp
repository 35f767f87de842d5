#pragma once
// The loads of the shown load case: member loads stacked per member, the generated self-weight
// in a paler colour, prescribed support displacements and nodal loads; and the loads caption.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/canvas_pen.hpp"
#include "gui/canvas/canvas_types.hpp"
#include "gui/canvas/load_culling.hpp"
#include "gui/canvas/node_points.hpp"
#include "gui/shell/appearance.hpp"
#include "gui/shell/theme.hpp"
#include "gui/state/view_state.hpp"

#include <optional>
#include <string>

namespace qv::gui::viewport::canvas {

struct LoadsPaintInput {
    const Model& model;
    const CanvasTransform& view;
    const CanvasPalette& palette;
    const LoadCase* load_case = nullptr;  // nothing is drawn without one
    std::optional<LoadHit> hovered;       // Nodal: a nodal load id; otherwise a member load id
    const DisplayUnits& units;
    NodalLoadDisplay display = NodalLoadDisplay::Resultant;
    // Where the value labels are proposed (may be null: drawn at once).
    LabelBoard* labels = nullptr;
};

// `points` are the node points of this frame.
void paint_loads(Painter& painter, const LoadsPaintInput& in, const NodePoints& points);
void paint_loads(Painter& painter, const LoadsPaintInput& in);
// The same, drawn again from `kept` while the document, the model (its address and revision), the
// case, the view, the palette, the hovered load, the units, the nodal display, the language and
// whether labels are proposed are those it was drawn with.
void paint_loads(Painter& painter, const LoadsPaintInput& in, const NodePoints& points, KeptLayer& kept,
                 std::uint64_t document);

// Force arrows ending 4 px short of the node at `s`, the moment arc and their value labels; with
// `culling`, labels that meet one drawn before are left out. A label proposed to the pen's board
// may move on along its offset from the node.
void paint_nodal_load(const CanvasPen& pen, const NodalLoad& load, const DisplayUnits& units, bool components,
                      Vec2 s, LoadCulling* culling = nullptr);

// Whether the model holds a nodal load of the case.
bool has_nodal_loads(const Model& model, LoadCaseId load_case);

// The self-weight pen colour: `loads` 45 % of the way to `background`, opaque.
Color self_weight_color(const CanvasPalette& palette);

// The text of a case's prescribed support displacement ("Δx = …, Δy = …, Δθ = …"), empty when
// every value is zero or not finite.
std::string support_displacement_text(const SupportDisplacement& d, const DisplayUnits& units);

// "Loads: case {id} {name}", with "+ self-weight" when the case includes it; none without a case.
std::optional<std::string> loads_caption(const LoadCase* load_case);

}  // namespace qv::gui::viewport::canvas
