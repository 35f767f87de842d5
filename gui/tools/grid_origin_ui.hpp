#pragma once
// The grid origin popup's body (UI library); this header includes no toolkit. The Geometry
// stage strip places it inside its grid origin entry:
//   toolbar::grid_origin_entry(x, y, picking, in_menu, [&] { toolbar::grid_origin_popup(view, unit); });

#include "gui/tools/grid_origin.hpp"

namespace qv::gui::toolbar {

// X₀ and Y₀ fields, a separator, Pick on canvas and Reset (0, 0); both buttons close the popup.
void grid_origin_popup(ViewState& view, LengthUnit unit);
// One labelled coordinate field: three decimals, 0.05 per point, the unit symbol as suffix.
void grid_origin_field(const char* label, double& metres, LengthUnit unit);

}  // namespace qv::gui::toolbar
