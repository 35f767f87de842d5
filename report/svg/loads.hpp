#pragma once
// The loads layer: nodal forces and moments, prescribed support displacements and member loads of
// one load case, each labelled in the display units. Loads on one member are stacked outward.

#include "core/model/ids.hpp"
#include "core/units/display_units.hpp"
#include "report/svg/page.hpp"

namespace qv {
class Model;
}

namespace qv::svg {

// <g id="loads"> with the case's nodal loads, support displacements and member loads, each group
// in ascending id. The load case need not exist (then no support displacements are drawn).
void loads_group(SvgWriter& writer, const Model& model, LoadCaseId load_case, const PageTransform& transform,
                 const DisplayUnits& units, const DrawingPalette& palette);

}  // namespace qv::svg
