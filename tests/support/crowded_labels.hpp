#pragma once
// Models whose pictures crowd their labels: the tests of where the canvas and the SVG drawings
// place them.

#include "core/model/model.hpp"

namespace qv::testing {

// Two bays of 5 m and two storeys of 3.5 m in steel, fixed at the feet (nodes 1–3; 4–6 the first
// floor, 7–9 the roof, left to right): columns M1–M6 (M1–M3 below, an HEB 300), beams M7, M8
// (first floor) and M9, M10 (roof, an IPE 400). Load case 1 "Dead + wind": 10 kN along x at node
// 4 and 5 kN at node 7; 5 kN/m down on the first-floor beams and 14.5 kN/m on the roof beams. The
// largest moment is −37.90 kN·m, at the end of M9 over the middle column.
Model two_bay_frame();

// A steel member M1 from (−2, 0) to (2, 0), right over the origin, with ΔT = 20 K in load case
// 1 "Heat" and no supports.
Model member_at_origin();

}  // namespace qv::testing
