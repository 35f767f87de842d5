#pragma once
// Dimension chains: below the structure between the distinct node x coordinates, left of it
// between the distinct y coordinates, with ticks and lengths in the display length unit.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/shell/theme.hpp"
#include "gui/state/view_state.hpp"

#include <string>
#include <vector>

namespace qv::gui::viewport::canvas {

// The finite values ascending, each more than 1e-6 from the one kept before it.
std::vector<double> dimension_stations(std::vector<double> values);

// Two stations: one chain; 3 to 12: all of them, then the overall chain; 13 or more: only the
// overall chain.
std::vector<std::vector<double>> dimension_chains(const std::vector<double>& stations);

// "2.5 m": three decimals with trailing zeros and a trailing point removed.
std::string format_dimension(LengthUnit unit, double length);

// With `labels`, the length texts are proposed there instead of drawn.
void paint_dimension_lines(Painter& painter, const Model& model, const CanvasTransform& view,
                           const CanvasPalette& palette, const DisplayUnits& units,
                           LabelBoard* labels = nullptr);
// The same, drawn again from `kept` while the document, the model (its address and revision), the
// view, the label colour and the length unit are those it was drawn with.
void paint_dimension_lines(Painter& painter, const Model& model, const CanvasTransform& view,
                           const CanvasPalette& palette, const DisplayUnits& units, KeptLayer& kept,
                           std::uint64_t document, LabelBoard* labels);

}  // namespace qv::gui::viewport::canvas
