/*
 * Converts the grid origin between metres and the display unit, and starts or cancels picking it
 * on the canvas.
 */
#include "gui/tools/grid_origin.hpp"

#include <cmath>

namespace qv::gui::toolbar {

bool grid_origin_reset_enabled(WorldPoint origin) {
    // Comparisons with NaN are false, so the negated test keeps reset enabled for a NaN
    // coordinate.
    return !(std::abs(origin.x) <= 1e-12 && std::abs(origin.y) <= 1e-12);
}

double grid_origin_shown(double metres, LengthUnit unit) { return metres / DisplayUnit::factor(unit); }

void set_grid_origin_coordinate(double& metres, double shown, LengthUnit unit) {
    const double value = shown * DisplayUnit::factor(unit);
    // Tested after the conversion, so a product that overflows is refused too.
    if (std::isfinite(value)) metres = value;
}

void start_grid_origin_pick(ViewState& view) { view.picking_grid_origin = true; }

void reset_grid_origin(ViewState& view) {
    view.picking_grid_origin = false;
    view.grid_origin = {0.0, 0.0};
}

}  // namespace qv::gui::toolbar
