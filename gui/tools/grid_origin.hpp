#pragma once
// The grid origin popup's rules: the coordinates in the display length unit, Pick on canvas and
// Reset (0, 0). The origin moves the snapping grid, never the model.

#include "core/units/display_units.hpp"
#include "gui/state/view_state.hpp"

namespace qv::gui::toolbar {

// Reset is offered while either coordinate is farther than 1e-12 m from 0; an origin that is not
// finite can always be reset.
bool grid_origin_reset_enabled(WorldPoint origin);

// A coordinate in the display unit, and a typed value written back in metres; a value that is
// not finite is refused and the coordinate stays.
double grid_origin_shown(double metres, LengthUnit unit);
void set_grid_origin_coordinate(double& metres, double shown, LengthUnit unit);

// Pick on canvas: the next canvas click places the origin.
void start_grid_origin_pick(ViewState& view);
// Reset: stops a pick and puts the origin back at (0, 0).
void reset_grid_origin(ViewState& view);

}  // namespace qv::gui::toolbar
