#pragma once
// Read-only queries shared across the program: member geometry, stiffness inputs and display
// names. The Model methods are declared in model.hpp; this header adds the free helpers and the
// complete types their results need. Nothing here changes the model or its revision.

#include "core/model/model.hpp"
#include "core/model/names.hpp"
#include "core/model/section_properties.hpp"

namespace qv::geometry {

// hypot(x2 − x1, y2 − y1), without intermediate overflow or underflow.
double distance(Vec2 a, Vec2 b);

}  // namespace qv::geometry
