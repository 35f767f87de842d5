#pragma once
// A buckling mode drawn as dashed lines over the model, scaled so that its largest translation
// is 8 % of the model's extent, with the caption naming the mode and its load factor.

#include "analysis/buckling.hpp"
#include "core/model/model.hpp"
#include "gui/shell/theme.hpp"
#include "gui/state/view_state.hpp"

#include <optional>
#include <string>

namespace qv::gui::viewport::canvas {

// None (and nothing drawn) when `mode` is not below the number of modes. The shape's points are
// kept in `kept` while the mode, its results and the model stay; members whose shape lies
// wholly off the canvas are not drawn.
std::optional<std::string> paint_buckling_mode(Painter& painter, const Model& model,
                                               const CanvasTransform& view, const CanvasPalette& palette,
                                               const buckling::BucklingResults& results, std::uint32_t mode,
                                               std::optional<BucklingShape>* kept = nullptr);

}  // namespace qv::gui::viewport::canvas
